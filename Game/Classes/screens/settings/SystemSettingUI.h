// The settings of the city: music and sound switches (stored on the server), the version and account id, the game's
// web pages, support by mail and chat, and binding or switching the account. Most controls open a small menu of
// choices beside themselves.
#pragma once

#include "ui/dialog/CUISocialMenu.h"
#include "ui/dialog/UIDialog.h"

class SystemSettingUI : public UIDialog<SystemSettingUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/setting.ccbi";
    // The tag, and the z-order, of the one menu.
    static constexpr int SC_MENU_UI_TAG = 1024;

    static constexpr const char* kSwitchOnPicture = "resource/ui/button/button_setting_selected.png";
    static constexpr const char* kSwitchOffPicture = "resource/ui/button/button_setting_unselected.png";

    void _switchMusic();
    void _switchSoundEffect();
    void _openOfficial();
    void _openFeedback();
    void _openHelp();
    void _openForum();
    void openQuestRaiderUrl();
    void onOtherClick();
    void onPrivacyPolicyClick();
    void onTermsOfServiceClick();
    void onFBFanpageClick();
    void _bindingAccount();
    void _switchAccount();
    void _logout();
    void onMailButtonClicked();
    // Hides the menu.
    void removeMenuUIChild();

    // Beside the anchor, inside the window. Without an anchor, nothing is shown.
    void addSociaMenu(engine::Node* anchor, const CUISocialMenu::Entries& entries);

private:
    void bindController(UIMembers& members) override;
    void initControls() override;

    void _showMenu(engine::Node* anchor, const CUISocialMenu::Entries& entries);
    void _openWebPage(const char* url, const char* titleKey);
};
