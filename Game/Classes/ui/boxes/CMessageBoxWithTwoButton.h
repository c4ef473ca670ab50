// The message box that asks to confirm or cancel. CMessageBoxMgr owns it.
#pragma once

#include "ui/boxes/CMessageBoxBase.h"

class CMessageBoxWithTwoButton : public CMessageBoxBase
{
public:
    using Callback = std::function<void(eMessageBoxEvent)>;

    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/message_box_2.ccbi";
    const char* getCCBIPath() override { return SC_CCB_FILE_PATH; }

    // initControls reads this copy, so it has to be set before the controls are filled.
    void setParam(const twoButtonParam& param) { m_param = param; }
    // Must be set again for each showing, since onClose drops it.
    void setFunCall(const Callback& callback) { m_callback = callback; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void onClose() override;
    void report(eMessageBoxEvent event) override;

    twoButtonParam m_param;
    // May be empty: report then calls nothing, and onClick still closes the box.
    Callback m_callback;
};
