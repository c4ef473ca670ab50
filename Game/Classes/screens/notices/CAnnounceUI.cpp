/*
 * Puts a notice page between the player and the login. The type given to show picks the page
 * address, the title and which group of buttons can be seen. The close, update, forum and Facebook
 * buttons end the game through GameLogic, the last three after their web address; the chat button
 * opens its address and leaves the dialog up. Refusing an update resets the connection step,
 * connects to the login server and closes the dialog.
 */
#include "screens/notices/CAnnounceUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/UrlFormat.h"
#include "core/app/GameLogic.h"
#include "core/app/VersionManager.h"
#include "data/settings/UrlConfig.h"
#include "platform/OpenUrl.h"
#include "platform/account/AuthManager.h"

#include <strings.h>

namespace
{
constexpr size_t kForumUrlMax = 511;

bool isWebAddress(const std::string& url)
{
    const auto hasScheme = [&url](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return hasScheme("http://") || hasScheme("https://");
}

void onCloseCliecked()
{
    GameLogic::singleton()->Exit();
}

// The address comes from the server list, and must not start anything but the browser.
void onUpdateCliecked()
{
    const std::string& url = VersionManager::singleton()->getUpdateUrl();
    if (isWebAddress(url))
        OpenUrl::open_url(url.c_str());
    // Outside the test above: the game ends even when the address is refused and no browser
    // starts.
    GameLogic::singleton()->Exit();
}

void onForumLinkCliecked()
{
    // The key goes in percent-encoded, through the checked formatter; the address has room for 511 characters.
    OpenUrl::open_url(
        cutUrl(formatUrl(g_strForumUrl, {AuthManager::singleton()->GetAccessKey()}), kForumUrlMax).c_str());
    GameLogic::singleton()->Exit();
}

void onFaceBookCliecked()
{
    OpenUrl::open_url(g_strFackBookUrl.c_str());
    GameLogic::singleton()->Exit();
}

void onChatCliecked()
{
    OpenUrl::open_url(g_strSubmitBugUrl.c_str());
}
} // namespace

CAnnounceUI::CAnnounceUI()
{
    setAutoClosable(false);
}

void CAnnounceUI::show(eAnnounceType type)
{
    // Set before showUI, as initControls and initData choose the page, the title and the buttons
    // by it.
    m_eAnnounceType = type;
    showUI(false);
}

void CAnnounceUI::bindController(UIMembers& members)
{
    for (const char* button : {"m_pBtnClose_Update", "m_pBtnCloseForce", "m_pBtnClose_Maintain"})
        members.onTap(button, onCloseCliecked);
    members.onTap("m_pBtnUpdateForce", onUpdateCliecked);
    members.onTap("m_pBtnUpdate", onUpdateCliecked);
    members.onTap("m_pBtnDoNotUpdate", [this] { onNoUpdateCliecked(); });
    members.onTap("m_pBtnForum", onForumLinkCliecked);
    members.onTap("m_pBtnFB", onFaceBookCliecked);
    members.onTap("m_pBtnLiveChat", onChatCliecked);
    members.localise({"m_pTextBtnUpdate", "m_pTextBtnDoNotUpdate", "m_pTextBtnUpdateForce", "m_pTextBtnFB",
                      "m_pTextBtnForum", "m_pTextCloseMaintain", "m_pTextCloseUpdate", "m_pTextClose_Update"});
}

void CAnnounceUI::initControls()
{
    const UrlConfig* urls = UrlConfig::singleton();
    const bool isMaintenance = m_eAnnounceType == eAnnounceType::Maintenance;
    // Every type other than Maintenance gets the update page.
    m_page.show(members().find("m_pLayerWeb"), isMaintenance ? urls->getMaintainUrl() : urls->getUpdateUrl());
}

void CAnnounceUI::initData()
{
    const bool isMaintenance = m_eAnnounceType == eAnnounceType::Maintenance;
    // The title is a bitmap-font label: one of another kind keeps its layout's text.
    if (const Widget title = member("m_pTextTitle"); title.as<engine::LabelBMFont>())
        title.setTextKey(isMaintenance ? "s_system_maintain_title" : "s_system_update_title");
    // At most one of the three layers is visible; the type None shows none of them.
    member("m_pLayerMaintain").setVisible(isMaintenance);
    member("m_pLayerUpdate").setVisible(m_eAnnounceType == eAnnounceType::OptionalUpdate);
    member("m_pLayerUpdateForce").setVisible(m_eAnnounceType == eAnnounceType::ForcedUpdate);
}

void CAnnounceUI::onNoUpdateCliecked()
{
    // The step is back at Idle before the login server is connected to, and the dialog closes
    // last.
    GameLogic::singleton()->SetConSrvStep(E_ConSrvStep::Idle, /*clearList*/ false);
    GameLogic::singleton()->ConnectLoginSrv();
    closeUI(false);
}
