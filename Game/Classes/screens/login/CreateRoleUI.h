// Lets a player without a name type one or roll one. It stays open until the server has accepted the name.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/text/CUITextEditor.h"

class CreateRoleUI : public UIDialog<CreateRoleUI>, public CUITextFieldDelegate
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/intitle.ccbi";

    // Refuses, whole, a text that would make the name too long.
    bool onTextFieldInsertText(CUITextFieldTTF* sender, std::string_view text) override;

private:
    void bindController(UIMembers& members) override;
    void initData() override;

    void onRandNameButtonClicked();
    void onCreateButtonClicked();

    engine::WeakRef<CUITextEditor> m_pTextIntitle;
};
