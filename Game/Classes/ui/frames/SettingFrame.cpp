/*
 * Binds the controls of a settings page and an account page and switches between the two.
 * SetFrameTab records the tab, shows its page and has _initAccountBind fill the account list. A
 * tap on a row stores it in m_pSelectedAccount and raises an alert; DoAccountBind then reads the
 * name back from that row and, by the tab and the row's tag, binds or changes the account. _initUI
 * stops at the first control it cannot find, so later members may be null.
 */
#include "ui/frames/SettingFrame.h"

#include "core/app/GameLogic.h"
#include "core/app/Language.h"
#include "core/app/VersionManager.h"
#include "data/legacy/StaticDB.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "platform/PlatformImpl.h"
#include "platform/account/AuthManager.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/AlertFrame.h"
#include "ui/frames/FrameControls.h"

#include <string_view>

namespace
{
constexpr int kMailRows = 4;
constexpr char kOnlyLiveSupportLanguage = 2;

constexpr unsigned kSettingsTitle = 1701;
constexpr unsigned kMusicText = 1702;
constexpr unsigned kSoundText = 1703;
constexpr unsigned kLanguageText = 1704;
constexpr unsigned kVersionText = 10;
constexpr unsigned kCopyrightText = 11;
constexpr unsigned kMailText = 12;
// One text for each mail row: _setText reads it with n - 1, so the array must stay kMailRows long.
constexpr unsigned kMailRowTexts[kMailRows] = {34063, 34064, 34065, 34066};
constexpr unsigned kForumText = 34074;
constexpr unsigned kLanguageRowText = 34078;
constexpr unsigned kTermsText = 34080;
constexpr unsigned kSubmitBugText = 34081;
constexpr unsigned kPrivacyText = 34082;
constexpr unsigned kLiveSupportText = 34083;
constexpr unsigned kBindText = 34096;
constexpr unsigned kChangeText = 34098;
constexpr unsigned kGuestAccountText = 34110;

std::string mailRow(int n)
{
    return "Canvas_" + std::to_string(n);
}

// True when the rows for binding and changing an account are to stay hidden: for the language of
// third-party accounts, or for a game with accounts of its own.
bool hidesAccounts()
{
    return g_Lang == kLangThirdPartyAccounts || ServiceConfig::singleton()->hasOwnAccounts(g_GameID);
}

} // namespace

SettingFrame::SettingFrame() : FormBase("setting.xml")
{
    m_center = true;
    m_mutex = true;
}

void SettingFrame::_initUI()
{
    BaseFrame::_initUI();
    D_Frame* const layout = m_pFrame.get();
    // Each control needs the one before it: the first that is missing ends the binding.
    if (!(m_pCloseCtrl = frame::find(layout, "CloseImg")))
        return;
    frame::onRelease(m_pCloseCtrl, this, &SettingFrame::_clickEvt);
    if (!(m_pBackCtrl = frame::find(layout, "BackImg")))
        return;
    frame::onRelease(m_pBackCtrl, this, &SettingFrame::_clickEvt);
    if (!(m_pTitleLabel = frame::find<D_Label>(layout, "TitleLabel")))
        return;
    // Only a title drawn without a bitmap font is turned black; a bitmap font keeps the colour it
    // has.
    if (m_pTitleLabel->GetBmpFont().empty())
        m_pTitleLabel->SetColor({0, 0, 0});
    if (!(m_pMainCanvas = frame::find<D_Canvas>(layout, "MainCanvas")) ||
        !(m_pIdLabel = frame::find<D_Label>(m_pMainCanvas, "QuvCanvs.IdLabel")) ||
        !(m_pEmailMenu = frame::find<D_Canvas>(layout, "CanvasEmailMenu")))
        return;

    // A row of the settings page, with its handler and, when given, the text of its "TxtLabel".
    const auto row = [this](const char* name, unsigned text = 0) {
        auto* canvas = frame::find<D_Canvas>(m_pMainCanvas, name);
        frame::onRelease(canvas, this, &SettingFrame::_clickEvt);
        if (canvas && text)
            frame::setText(frame::find(canvas, "TxtLabel"), GetTextInfo(text));
        return canvas;
    };

    if (!(m_pForumCanvas = row("ForumCanvs", kForumText)))
        return;
    // Without a forum address the row is still looked up and bound, because a null here would end
    // the binding of everything after it; it is only hidden.
    if (g_strForumUrl.empty())
        m_pForumCanvas->setVisible(false);

    for (int n = 1; n <= kMailRows; ++n)
    {
        D_Control* mail = frame::find(m_pEmailMenu, mailRow(n));
        if (!mail)
            return;
        // Canvas_1 to Canvas_4 get the tags 0 to 3, the range that _mailClickEvt accepts.
        mail->setTag(n - 1);
        frame::onRelease(mail, this, &SettingFrame::_mailClickEvt);
    }

    if (!(m_pEmailCanvas = row("EmailCanvs")))
        return;
    m_pEmailCanvas->setVisible(false);
    if (!(m_pMusicCanvas = row("MusicCanvs")) || !(m_pMusicSwitch = frame::find(m_pMusicCanvas, "BtnCanvs")))
        return;
    frame::onRelease(m_pMusicSwitch, this, &SettingFrame::_clickEvt);
    if (!(m_pSoundCanvas = row("SoundCanvs")) || !(m_pSoundSwitch = frame::find(m_pSoundCanvas, "BtnCanvs")))
        return;
    frame::onRelease(m_pSoundSwitch, this, &SettingFrame::_clickEvt);
    // Found directly and not through row(), so this row gets no release handler here and its text
    // is set separately.
    if (!(m_pLangCanvas = frame::find<D_Canvas>(m_pMainCanvas, "LangCanvs")))
        return;
    frame::setText(frame::find(m_pLangCanvas, "TxtLabel"), GetTextInfo(kLanguageRowText));

    if (!(m_pLiveSupportCanvas = row("LiveSupportCanvs", kLiveSupportText)))
        return;
    m_pLiveSupportCanvas->setVisible(g_Lang == kOnlyLiveSupportLanguage);
    if (!(m_pTermsCanvas = row("TermsServiceCanvs", kTermsText)) ||
        !(m_pPrivacyCanvas = row("PrivacyPalicyCanvs", kPrivacyText)))
        return;
    if (g_Lang == kLangThirdPartyAccounts)
        m_pPrivacyCanvas->setVisible(false);
    if (!(m_pSubmitBugCanvas = row("SubMitBugCanvs", kSubmitBugText)) || !(m_pNotificationCanvas = row("GCMCanvs")))
        return;
    m_pNotificationCanvas->setVisible(false);

    if (!(m_pBindCanvas = row("QuvCanvs.BindCanvs", kBindText)) ||
        !(m_pChangeCanvas = row("QuvCanvs.ChangeCanvs", kChangeText)))
        return;
    if (hidesAccounts())
    {
        m_pBindCanvas->setVisible(false);
        m_pChangeCanvas->setVisible(false);
    }

    // The account page comes last and may be absent: the settings page is already bound by then,
    // and _initAccountBind adds no rows without a list.
    if ((m_pAccountBindCanvas = frame::find<D_Canvas>(layout, "AccountBindCanvas")))
        m_pAccountList = frame::find<D_ListBox>(m_pAccountBindCanvas, "ListBoxAccountBind");
}

void SettingFrame::_setText()
{
    BaseFrame::_setText();
    frame::setText(frame::find(m_pMainCanvas, "MusicCanvs.TxtLabel"), GetTextInfo(kMusicText));
    frame::setText(frame::find(m_pMainCanvas, "SoundCanvs.TxtLabel"), GetTextInfo(kSoundText));
    // _langInit writes the name of the current language into this same label, so running _setText
    // after it puts the general text back.
    frame::setText(frame::find(m_pMainCanvas, "LangCanvs.LangLabel"), GetTextInfo(kLanguageText));
    frame::setText(frame::find(m_pMainCanvas, "InfoCanvs.Version"),
                   std::string(GetTextInfo(kVersionText)) + " " + VersionManager::singleton()->GetVersion());
    frame::setText(frame::find(m_pMainCanvas, "InfoCanvs.CopyRight"), GetTextInfo(kCopyrightText));
    const ServiceConfig* service = ServiceConfig::singleton();
    frame::setText(frame::find(m_pMainCanvas, "InfoCanvs.Mail"),
                   service->hasOwnAccounts(g_GameID) ? service->getOwnAccountsMail() : GetTextInfo(kMailText));
    for (int n = 1; n <= kMailRows; ++n)
        frame::setText(frame::find(m_pEmailMenu, mailRow(n) + ".Label"), GetTextInfo(kMailRowTexts[n - 1]));
}

void SettingFrame::_clickEvt(D_Control*) {}

// The four mail rows all open the same support address; the tag only confirms that the control is
// one of them.
void SettingFrame::_mailClickEvt(D_Control* control)
{
    if (control && control->getTag() >= 0 && control->getTag() < kMailRows)
        PlatformImpl::getInstance()->BrowserToJump(g_strLiveChatSupportUrl.c_str());
}

void SettingFrame::SetFrameTab(E_SettingFrameTab tab)
{
    m_tab = tab;
    m_pSelectedAccount = nullptr;
    const bool accountPage = tab == E_SettingFrameTab_Bind || tab == E_SettingFrameTab_Change;
    frame::setVisible(m_pMainCanvas, !accountPage);
    frame::setVisible(m_pAccountBindCanvas, accountPage);
    frame::setVisible(m_pBackCtrl, accountPage);
    const unsigned title = tab == E_SettingFrameTab_Bind     ? kBindText
                           : tab == E_SettingFrameTab_Change ? kChangeText
                                                             : kSettingsTitle;
    SetTitle(GetTextInfo(title));
    // Runs last because it reads the m_tab set above to decide whether to fill the list and with
    // which rows.
    _initAccountBind();
}

void SettingFrame::_initAccountBind()
{
    if (m_pAccountList)
        m_pAccountList->RemoveAll();
    // The selection names a row of the old filling, so it is dropped along with the rows, ahead of
    // the early return for the settings tab.
    m_pSelectedAccount = nullptr;
    if (m_tab == E_SettingFrameTab_Setting || !m_pAccountList)
        return;
    const auto addRow = [this](int tag, const std::string& name) {
        D_Canvas* row = m_pAccountList->Append(false);
        D_Control* item = frame::find(row, "ItemCanvas");
        frame::setTag(item, tag);
        frame::onRelease(item, this, &SettingFrame::_accountSelectedEvt);
        frame::setText(frame::find(row, "LabelName"), name);
    };
    // Changing may also lead to the guest account, which gets the first row; binding offers only
    // the device's accounts.
    if (m_tab == E_SettingFrameTab_Change)
        addRow(kGuestRow, GetTextInfo(kGuestAccountText));
    const std::string accounts = PlatformImpl::getInstance()->GMailAccount();
    // The views point into accounts, which therefore has to outlive the loop. "a;;b" gives the
    // rows a and b: the first cut leaves ";b", whose empty name adds no row, and the last name has
    // no ';' and takes all that is left.
    std::string_view rest = accounts;
    while (!rest.empty())
    {
        const size_t end = rest.find(';');
        const std::string_view name = rest.substr(0, end);
        if (!name.empty())
            addRow(kGoogleRow, std::string(name));
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
    }
}

void SettingFrame::_accountSelectedEvt(D_Control* control)
{
    if (!control || !m_pAccountList || !m_pAccountList->IsClicked())
        return;
    m_pSelectedAccount = control->GetCanvas();
    // The alert is told 0 for binding and 1 for changing, while the row stays selected for
    // DoAccountBind.
    AlertFrame::singleton()->Show(E_AlertType::AccountBind, {m_tab == E_SettingFrameTab_Bind ? 0 : 1}, this);
}

void SettingFrame::DoAccountBind()
{
    if (!m_pSelectedAccount)
        return;
    // The label's text is used as the account name, so it has to stay exactly as addRow wrote it.
    // The device's accounts all share the tag kGoogleRow; only the guest row is told apart by its
    // tag.
    const std::string name = frame::getText(frame::find(m_pSelectedAccount, "LabelName"));
    AuthManager* auth = AuthManager::singleton();
    if (m_tab == E_SettingFrameTab_Bind)
        auth->BindGMailAccount(name.c_str());
    else if (const D_Control* item = frame::find(m_pSelectedAccount, "ItemCanvas"); item && item->getTag() == kGuestRow)
        auth->ChangeAccountByGuest();
    else
        auth->ChangeAccountByGMail(name.c_str());
}

// Only ever hides the row: an account that is no longer bound does not bring it back.
void SettingFrame::UnDisplayBindCanvs()
{
    if (m_pBindCanvas && AuthManager::singleton()->IsBound())
        m_pBindCanvas->setVisible(false);
}

void SettingFrame::_listBoxClickEvt(D_Control* control)
{
    if (!control || !m_pLangList || !m_pLangList->IsClicked())
        return;
    Close();
    GameLogic::singleton()->LangChange(static_cast<char>(control->getTag()));
}

void SettingFrame::_langInit()
{
    // Without a record the row keeps the text and picture it had.
    if (const T_LangInfo* language = StaticDB::singleton()->GetLangInfo(static_cast<unsigned char>(g_Lang)))
    {
        frame::setText(frame::find(m_pLangCanvas, "LangLabel"), language->name);
        frame::setImage(frame::find(m_pLangCanvas, "Img"), language->icon);
    }
}
