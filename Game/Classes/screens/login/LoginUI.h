// The first screen. It asks for the account as soon as it is built, follows the login road in its status line, and then
// shows the progress of loading. Neither the back key nor a reload closes it.
#pragma once

#include "Engine/input/Keypad.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/dialog/UIDialog.h"
#include "ui/text/CUITextEditor.h"

class LoginUI : public UIDialog<LoginUI>, public engine::KeypadDelegate, public CUITextFieldDelegate
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/login.ccbi";

    LoginUI();

    // Both act at once, whatever the argument. A screen that is showing is not rebuilt.
    void showUI(bool immediately) override;
    void closeUI(bool immediately) override;
    int getUILevel() override { return 20; }
    void OnGameReloaded() override {}

    // The status line.
    void setLoginTips(const std::string& textKey);
    void setLoginTips(const TextInfo& text);
    void updateVerson();

    // Swaps the status line for the progress and a tip, for good: the first screen is not rebuilt until it closes.
    void onEnterLoading();
    void onSetLoadPercent(float percent);

    // Opens the support page in the browser.
    void onChatButtonClicked();

    // For an edition whose layout shows the account field, with its enter button.
    void updateAccount();
    void keyEnterClicked() override;
    // A field with a length limit takes digits only.
    bool onTextFieldInsertText(CUITextFieldTTF* sender, std::string_view text) override;

    // Both play the layout's entrance, the first only once.
    void doLoginEffect();
    void delayPlay();

private:
    void bindController(UIMembers& members) override;
    void initData() override;

    void autoConnect();
    void onEnterButtonClicked();
    // The screen's labels are bitmap-font labels: one of another kind is left as the layout has it.
    Widget label(std::string_view name) const;

    engine::Ref<C9ScaleSpritePorgress> m_loadingBar;
    engine::WeakRef<CUITextEditor> m_pTextInput;
    bool m_entrancePlayed = false;
};
