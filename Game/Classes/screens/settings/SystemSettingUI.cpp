/*
 * Binds the buttons of the settings screen to actions that go to the audio, account, URL and
 * platform managers. A tap either acts at once, as the switches and web pages do, or builds a list
 * of entries for a small menu. The menus go through _showMenu, which keeps at most one under the
 * root node, found by SC_MENU_UI_TAG, so opening one replaces another. The screen stores no state
 * of its own: switch pictures, version and account id are read from the managers.
 */
#include "screens/settings/SystemSettingUI.h"

#include "Engine/base/Director.h"
#include "core/UrlFormat.h"
#include "core/app/Language.h"
#include "core/app/VersionManager.h"
#include "core/audio/AudioManager.h"
#include "data/settings/UrlConfig.h"
#include "platform/DeviceID.h"
#include "platform/OpenUrl.h"
#include "platform/PlatformImpl.h"
#include "platform/account/AuthManager.h"
#include "screens/login/LoadingUI.h"
#include "screens/login/LoginUI.h"
#include "screens/settings/GoogleAccountUI.h"
#include "ui/notices/WebUI.h"

#include <algorithm>

namespace
{
// The longest addresses of the feedback and forum pages; a longer one is cut.
constexpr size_t kFeedbackUrlMax = 1023;
constexpr size_t kForumUrlMax = 511;

constexpr const char* kBindGoogleKey = "s_setting_binding_account_ggp";
constexpr const char* kGuestAccountKey = "s_setting_account_device";
constexpr const char* kLoginGoogleKey = "s_setting_login_ggp";

// The support mail's subjects, in the menu's order.
constexpr std::array kMailCategories = {"mail_purchasing_issue", "mail_game_bug", "mail_suggestion", "mail_else"};

const char* switchPicture(bool on)
{
    return on ? SystemSettingUI::kSwitchOnPicture : SystemSettingUI::kSwitchOffPicture;
}

// The address holds the access key, so it is never logged.
void openInBrowser(const std::string& url)
{
    OpenUrl::open_url(url.c_str());
}

SSString textWith(const char* key, const Format_Argument_T& value)
{
    return SSString::fromFormat(textOf(key), value);
}

tSocialMenuInfo entry(const char* key, std::function<void()> action)
{
    return {.text = localised(key), .callback = std::move(action)};
}
} // namespace

void SystemSettingUI::bindController(UIMembers& members)
{
    members.localise({"m_pTextTitle", "m_pTextLanguage", "m_pTextMusic", "m_pTextSound", "m_pTextWeb",
                      "m_pTextCoupleback", "m_pTextForum", "m_pTextHelp", "m_pTextLogOff", "m_pTextFanpage",
                      "m_pTextOther", "m_pTextBindingAccount", "m_pTextChallengeAccount", "m_pTextAccountTxt",
                      "m_pTextChat", "m_pTextMail"});
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnMusic", [this] { _switchMusic(); });
    members.onTap("m_pBtnSound", [this] { _switchSoundEffect(); });
    members.onTap("m_pBtnWeb", [this] { _openOfficial(); });
    members.onTap("m_pBtnCoupleback", [this] { _openFeedback(); });
    // Judged when the controls are bound: a bound account gets a disabled button and no handler,
    // so the binding menu cannot be opened from it.
    if (AuthManager::singleton()->IsBound())
        members["m_pBtnBindingAccount"].setEnabled(false, true);
    else
        members.onTap("m_pBtnBindingAccount", [this] { _bindingAccount(); });
    members.onTap("m_pBtnChallengeAccount", [this] { _switchAccount(); });
    members.onTap("m_pBtnHelp", [this] { _openHelp(); });
    members.onTap("m_pBtnLogOff", [this] { _logout(); });
    members.onTap("m_pBtnFBFanpage", [this] { onFBFanpageClick(); });
    members.onTap("m_pBtnOther", [this] { onOtherClick(); });
    members["m_pTextInfo"].format(VersionManager::singleton()->GetVersion());
    members["m_pTextAccount"].format(SSString::fromInteger64(AuthManager::singleton()->GetQUVID()));
    members.onTap("m_pBtnChat", [] { LoginUI::singleton()->onChatButtonClicked(); });
    members.onTap("m_pBtnMail", [this] { onMailButtonClicked(); });
}

void SystemSettingUI::initControls()
{
    const AudioManager* audio = AudioManager::singleton();
    member("m_pImgMusic").setPicture(switchPicture(audio->isMusicOn()));
    member("m_pImgSound").setPicture(switchPicture(audio->areEffectsOn()));
}

void SystemSettingUI::_switchMusic()
{
    AudioManager* audio = AudioManager::singleton();
    audio->SetPlayBackgroundAudio(!audio->isMusicOn());
    // The state is read back from the manager, so the picture shows what it holds after the call
    // and not what was asked for.
    member("m_pImgMusic").setPicture(switchPicture(audio->isMusicOn()));
}

void SystemSettingUI::_switchSoundEffect()
{
    AudioManager* audio = AudioManager::singleton();
    audio->SetPlayEffectAudion(!audio->areEffectsOn());
    member("m_pImgSound").setPicture(switchPicture(audio->areEffectsOn()));
}

void SystemSettingUI::_openOfficial()
{
    // The address is a localised text, so each language can name its own page. The screen stays
    // open.
    openInBrowser(textOf("s_setting_web_address").str());
}

void SystemSettingUI::_openFeedback()
{
    if (const char* pattern = UrlConfig::singleton()->getCouplebackUrl())
    {
        const SSString device = SSString(DeviceID::getDeviceInfo()).replace(" ", "-").replace("&", "&amp;");
        // The pattern comes from a file: only its placeholders are filled, in order, and each value is encoded.
        openInBrowser(cutUrl(formatUrl(pattern, {AuthManager::singleton()->GetAccessKey(), device.str(),
                                                 VersionManager::singleton()->GetVersion(), int{g_Lang}}),
                             kFeedbackUrlMax));
    }
    closeUI(true);
}

void SystemSettingUI::_openForum()
{
    // Cut after formatting, so kForumUrlMax bounds the address with the encoded key in it. Unlike
    // feedback, this leaves the screen open.
    openInBrowser(cutUrl(formatUrl(g_strForumUrl, {AuthManager::singleton()->GetAccessKey()}), kForumUrlMax));
}

void SystemSettingUI::openQuestRaiderUrl()
{
    openInBrowser(UrlConfig::singleton()->getSuggestionUrl());
    closeUI(true);
}

void SystemSettingUI::_openWebPage(const char* url, const char* titleKey)
{
    // Only the page depends on the address; a null one still closes the screen. WebUI is given
    // this screen before closeUI runs.
    if (url)
        WebUI::singleton()->openUrl(url, this, titleKey);
    closeUI(true);
}

void SystemSettingUI::onPrivacyPolicyClick()
{
    _openWebPage(UrlConfig::singleton()->getPrivacyPolicy(), "privacy_policy_url_title");
}

void SystemSettingUI::onTermsOfServiceClick()
{
    _openWebPage(UrlConfig::singleton()->getTersOfService(), "terms_of_service_title");
}

void SystemSettingUI::onFBFanpageClick()
{
    openInBrowser(g_strFackBookUrl);
    closeUI(true);
}

void SystemSettingUI::_openHelp()
{
    addSociaMenu(members().find("m_pBtnHelp"), {entry("s_setting_forum", [this] { _openForum(); }),
                                                entry("s_setting_suggestion", [this] { openQuestRaiderUrl(); })});
}

void SystemSettingUI::onOtherClick()
{
    addSociaMenu(members().find("m_pBtnOther"),
                 {entry("s_setting_privacy_policy", [this] { onPrivacyPolicyClick(); }),
                  entry("s_setting_terms_of_service", [this] { onTermsOfServiceClick(); })});
}

void SystemSettingUI::_bindingAccount()
{
    // The menu has a single entry. It only opens the account list; the request itself waits for
    // the confirmation in GoogleAccountUI::setBindingAccount.
    addSociaMenu(members().find("m_pBtnBindingAccount"),
                 {entry(kBindGoogleKey, [] { GoogleAccountUI::singleton()->showGoogleUI(ACCOUNT_TYPE::Bind); })});
}

void SystemSettingUI::_switchAccount()
{
    // The guest entry sends its request straight away, while the Google entry first opens the
    // account list, where the switch is confirmed and the overlay started.
    addSociaMenu(members().find("m_pBtnChallengeAccount"),
                 {entry(kGuestAccountKey,
                        [] {
                            // Only a request that went out will end the overlay.
                            if (AuthManager::singleton()->ChangeAccountByGuest())
                                LoadingUI::singleton()->playStart();
                        }),
                  entry(kLoginGoogleKey, [] { GoogleAccountUI::singleton()->showGoogleUI(ACCOUNT_TYPE::Switch); })});
}

void SystemSettingUI::_logout()
{
    PlatformImpl::getInstance()->SwitchAccount();
}

void SystemSettingUI::onMailButtonClicked()
{
    // A tap that arrives while the screen is hidden makes no menu.
    if (!isVisible())
        return;
    const long long accountId = AuthManager::singleton()->GetQUVID();
    // The parts that are the same for each subject are put together once; the loop only sets the
    // category line between head and tail.
    const SSString head = textOf("mail_sign_time_zone") + textOf("mail_sign_game_name") +
                          textWith("mail_sign_version", VersionManager::singleton()->getNewestVersion()) +
                          textWith("mail_sign_quvid", SSString::fromInteger64(accountId));
    const SSString tail =
        textWith("mail_sign_language", "EN_US") + textOf("mail_sign_device_info") + textOf("mail_sign_os_version");

    CUISocialMenu::Entries entries;
    for (const char* category : kMailCategories)
    {
        const SSString subject = textOf(category);
        const SSString body = head + textWith("mail_sign_category", subject) + tail;
        // Subject and body are captured by value, as these locals are gone by the time an entry is
        // tapped.
        entries.push_back({.text = localised(category), .callback = [this, subject, body] {
                               OpenUrl::sendMailForQuv(textOf("mail_address").c_str(), subject.c_str(), body.c_str());
                               removeMenuUIChild();
                           }});
    }
    // Unlike the other menus, this one shows even without its anchor.
    _showMenu(members().find("m_pBtnMail"), entries);
}

void SystemSettingUI::addSociaMenu(engine::Node* anchor, const CUISocialMenu::Entries& entries)
{
    if (anchor)
        _showMenu(anchor, entries);
}

void SystemSettingUI::_showMenu(engine::Node* anchor, const CUISocialMenu::Entries& entries)
{
    engine::Node* root = getRootNode();
    // Made before the old menu is removed, so when there is no root or the creation fails, the
    // current menu stays as it is.
    CUISocialMenu* menu = root ? CUISocialMenu::create(entries) : nullptr;
    if (!menu)
        return;
    if (engine::Node* old = root->getChildByTag(SC_MENU_UI_TAG))
        old->removeFromParent();
    root->addChild(menu, SC_MENU_UI_TAG, SC_MENU_UI_TAG);

    // Without an anchor this keeps its default value, and the clamping below still applies.
    engine::Point centre;
    if (anchor)
    {
        const engine::Size size = anchor->getContentSize();
        centre = anchor->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    const engine::Size size = menu->getContentSize();
    const engine::Point anchorPoint = menu->isIgnoreAnchorPointForPosition() ? engine::Point() : menu->getAnchorPoint();
    // Puts the menu's left edge at the anchor's centre and centres it vertically. For a 200 by 100
    // menu and a centre of (300, 200), an ignored anchor point gives (300, 150) and one of (0.5,
    // 0.5) gives (400, 200): the same rectangle.
    engine::Point place(centre.x + size.width * anchorPoint.x, centre.y - size.height * (0.5f - anchorPoint.y));
    const engine::Size window = engine::Director::shared().getWinSize();
    // An x of 850 with a menu 200 wide in a window of 960 becomes 760. The upper bound is applied
    // last and wins: a menu 1000 wide gets x = -40, although the lower bound is 0.
    place.x = std::min(std::max(place.x, 0.0f), window.width - size.width);
    place.y = std::min(std::max(place.y, 0.0f), window.height - size.height);
    // The sums above are in world space, but a child's position counts in its parent's space.
    menu->setPosition(root->convertToNodeSpace(place));
}

void SystemSettingUI::removeMenuUIChild()
{
    // The menu is hidden, not removed: the mail entries call this from the menu's own callback.
    // The next _showMenu takes the old node out.
    if (engine::Node* root = getRootNode())
        Widget(root->getChildByTag(SC_MENU_UI_TAG)).hide();
}
