/*
 * Carries the login screen through two phases. initData empties the status line, hides the
 * progress labels, starts listening for keys and schedules autoConnect, which puts the request to
 * GameLogic; setLoginTips fills the status line meanwhile. onEnterLoading turns to the second
 * phase, in which onSetLoadPercent moves the percent label and the bar together.
 */
#include "screens/login/LoginUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/UrlFormat.h"
#include "core/app/GameLogic.h"
#include "core/app/LocalFiles.h"
#include "core/app/VersionManager.h"
#include "core/audio/AudioManager.h"
#include "data/settings/UrlConfig.h"
#include "platform/DeviceID.h"
#include "platform/OpenUrl.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "ui/D_UI.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Long enough to fall into a later frame, by when start-up has finished.
constexpr int kAutoConnectDelayMs = 2;
constexpr std::uint16_t kLoadingSound = 135;
constexpr size_t kSupportLinkMax = 1023;

void scaleToCoverWindow(engine::Node* picture)
{
    if (!picture)
        return;
    const engine::Size size = picture->getContentSize();
    const engine::Size window = D_UI::GetScreenSize();
    // The larger ratio covers both directions: a 1000 x 500 picture in a 1200 x 800 window has
    // ratios 1.2 and 1.6, and 1.6 makes it 1600 x 800. The size test keeps an empty picture from
    // dividing by zero.
    if (size.width > 0 && size.height > 0)
        picture->setScale(std::max(window.width / size.width, window.height / size.height));
}
} // namespace

LoginUI::LoginUI()
{
    setAutoClosable(false);
}

void LoginUI::showUI(bool /*immediately*/)
{
    if (!isVisible())
        CUIDialogManager::showUI(true);
}

void LoginUI::closeUI(bool /*immediately*/)
{
    // Undoes the addDelegate of initData, so that a closed screen gets no more keys.
    engine::KeypadDispatcher::shared().removeDelegate(this);
    CUIDialogManager::closeUI(true);
}

void LoginUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnEnter", [this] { onEnterButtonClicked(); });
    members.onTap("m_pBtnChat", [this] { onChatButtonClicked(); });
    members.localise({"m_pTextBtn", "m_pTextChat"});
    members["m_playerHide"].hide();
    scaleToCoverWindow(members.find("m_pImgBg"));
    m_loadingBar = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pImgLoadingProgress"));
    m_pTextInput = members.find<CUITextEditor>("m_pTextInput");
}

void LoginUI::initData()
{
    if (m_loadingBar)
        m_loadingBar->setPercentage(0);
    label("m_pTextLoginHint").hide();
    label("m_pTextPro").hide();
    label("m_pTextLoginInfo").setText(SSString());
    updateVerson();
    engine::KeypadDispatcher::shared().addDelegate(this);
    m_delayCaller = DelayCaller::callOnce([this] { autoConnect(); }, kAutoConnectDelayMs);
}

void LoginUI::autoConnect()
{
    GameLogic::singleton()->RequestQuvID();
}

void LoginUI::setLoginTips(const std::string& textKey)
{
    // A tip for a hidden screen is dropped, not kept for later.
    if (isVisible())
        setLoginTips(localised(textKey));
}

void LoginUI::setLoginTips(const TextInfo& text)
{
    if (isVisible())
        label("m_pTextLoginInfo").format(text.m_sText).show();
}

void LoginUI::updateVerson()
{
    label("m_pTextVersion").format(VersionManager::singleton()->GetVersion());
}

void LoginUI::onEnterLoading()
{
    member("m_playerHide").hide();
    label("m_pTextPro").show();
    label("m_pTextLoginHint").show();
    label("m_pTextLoginInfo").hide();
    const std::vector<TextInfo>& tips = TextConfigManager::singleton()->getTipsConfigList();
    // The test also guards the remainder, which is undefined for a size of 0.
    if (!tips.empty())
        label("m_pTextLoginHint").format(tips[static_cast<size_t>(lrand48()) % tips.size()].m_sText);
    AudioManager::singleton()->PlayEffect(kLoadingSound);
}

void LoginUI::onSetLoadPercent(float percent)
{
    // The label takes whole percent and the bar a fraction: 45.7 gives 45 and 0.457.
    label("m_pTextPro").format(static_cast<int>(percent));
    if (m_loadingBar)
        m_loadingBar->setPercentage(percent / 100);
}

// The link holds the access key, so it is never logged. The support service expects the device in this spelling.
void LoginUI::onChatButtonClicked()
{
    // Spaces become hyphens before the text is passed as verbatim, so "My Phone" goes out as
    // "My-Phone".
    const SSString device = SSString(DeviceID::getDeviceInfo()).replace(" ", "-").replace("&", "&amp;");
    const AuthManager* account = AuthManager::singleton();
    const std::string link =
        cutUrl(formatUrl(g_strLiveChatSupportUrl, {account->GetAccessKey(), account->GetQUVID(),
                                                   GetMainPlayer()->GetName(), UrlArgument::verbatim(device.view())}),
               kSupportLinkMax);
    OpenUrl::open_url(link.c_str());
}

Widget LoginUI::label(std::string_view name) const
{
    const Widget found = member(name);
    // For a label of another kind the caller gets an empty Widget, so the methods above chain
    // their calls without a test of their own.
    return found.as<engine::LabelBMFont>() ? found : Widget();
}

void LoginUI::updateAccount()
{
    const std::int64_t userId = GetMainPlayer()->GetUserId();
    if (m_pTextInput && userId > 0)
        m_pTextInput->setString(std::to_string(userId));
}

void LoginUI::keyEnterClicked()
{
    // bindController and onEnterLoading hide this member, and while it stays hidden the enter key
    // does nothing.
    if (member("m_playerHide").isVisible())
        onEnterButtonClicked();
}

void LoginUI::onEnterButtonClicked()
{
    if (!m_pTextInput)
        return;
    autoConnect();
    SaveLocalFile();
}

bool LoginUI::onTextFieldInsertText(CUITextFieldTTF* sender, std::string_view text)
{
    const auto* editor = dynamic_cast<CUITextEditor*>(sender);
    // Returning false lets the text in: a field with a negative limit takes whatever is typed.
    if (!editor || editor->getLengthLimit() < 0)
        return false;
    const bool isFull = std::ssize(editor->getString()) >= editor->getLengthLimit();
    return isFull || text.find_first_of("0123456789") == std::string_view::npos;
}

void LoginUI::doLoginEffect()
{
    // exchange hands back the old value while it sets the flag: false on the first call, which
    // plays, and true on later ones.
    if (!std::exchange(m_entrancePlayed, true))
        delayPlay();
}

void LoginUI::delayPlay()
{
    playUIAnimation("run");
}
