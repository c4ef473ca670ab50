// Halts the login road when the server list reports maintenance or a newer client. Only declining an optional update
// lets the login go on; the back key does not close it.
#pragma once

#include "core/app/AnnounceType.h"
#include "screens/notices/WebArea.h"
#include "ui/dialog/UIDialog.h"

class CAnnounceUI : public UIDialog<CAnnounceUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/system_maintain.ccbi";

    CAnnounceUI();

    void show(eAnnounceType type);
    int getUILevel() override { return 41; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override { m_page.close(); }

    void onNoUpdateCliecked();

    eAnnounceType m_eAnnounceType = eAnnounceType::None;
    WebArea m_page;
};
