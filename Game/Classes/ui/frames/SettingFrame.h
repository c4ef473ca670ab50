// The older settings frame: music, sound and language rows, support links, and a page that lists the device's
// accounts to bind the game to, or to change to. Nothing makes it on the game's road, so its pointer stays null there;
// its switches and links have no handler of their own.
#pragma once

#include "ui/frames/FormBase.h"

class D_Canvas;
class D_ListBox;

enum E_SettingFrameTab : int
{
    E_SettingFrameTab_Setting = 0,
    E_SettingFrameTab_Bind = 1,
    E_SettingFrameTab_Change = 2
};

class SettingFrame : public FormBase
{
public:
    // The rows of the account page.
    static constexpr int kGuestRow = 0;
    static constexpr int kGoogleRow = 1;

    SettingFrame();

    // Hides the bind row once the account is bound.
    void UnDisplayBindCanvs();
    void SetFrameTab(E_SettingFrameTab tab);
    E_SettingFrameTab GetFrameTab() const { return m_tab; }
    // Binds the selected account, or changes to it; the alert's confirmation calls it.
    void DoAccountBind();
    D_Canvas* GetSelectedAccount() const { return m_pSelectedAccount; }

protected:
    void _initUI() override;
    void _setText() override;
    void _clickEvt(D_Control* control);
    void _mailClickEvt(D_Control* control);
    void _accountSelectedEvt(D_Control* control);
    void _listBoxClickEvt(D_Control* control);
    void _initAccountBind();
    void _langInit();

private:
    D_Label* m_pIdLabel = nullptr;
    D_Control* m_pBackCtrl = nullptr;
    D_Canvas* m_pMainCanvas = nullptr;
    D_Canvas* m_pAccountBindCanvas = nullptr;
    D_ListBox* m_pAccountList = nullptr;
    D_Canvas* m_pSelectedAccount = nullptr;
    D_Canvas* m_pEmailMenu = nullptr;
    D_Canvas* m_pMusicCanvas = nullptr;
    D_Canvas* m_pSoundCanvas = nullptr;
    D_Canvas* m_pLangCanvas = nullptr;
    D_Control* m_pMusicSwitch = nullptr;
    D_Control* m_pSoundSwitch = nullptr;
    D_Canvas* m_pEmailCanvas = nullptr;
    // No operation binds it, so a language chosen here never arrives.
    D_ListBox* m_pLangList = nullptr;
    D_Canvas* m_pForumCanvas = nullptr;
    D_Canvas* m_pLiveSupportCanvas = nullptr;
    D_Canvas* m_pTermsCanvas = nullptr;
    D_Canvas* m_pPrivacyCanvas = nullptr;
    D_Canvas* m_pSubmitBugCanvas = nullptr;
    D_Canvas* m_pNotificationCanvas = nullptr;
    D_Canvas* m_pBindCanvas = nullptr;
    D_Canvas* m_pChangeCanvas = nullptr;
    E_SettingFrameTab m_tab = E_SettingFrameTab_Setting;
};

// Null unless a settings frame has been made.
inline SettingFrame* g_pSettingFrame = nullptr;
