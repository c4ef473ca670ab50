#include "screens/notices/WebNotices.h"

#include "core/UrlFormat.h"
#include "data/settings/UrlConfig.h"
#include "platform/account/AuthManager.h"

void WebNoticeUI::onPopWindow()
{
    if (!isVisible())
        showUI(false);
}

void WebNoticeUI::bindController(UIMembers& members)
{
    members.onTap("m_pCloseButton", [this] { onCloseCliecked(); });
    members["m_pTextTitle"].localise();
}

void WebNoticeUI::initControls()
{
    m_page.show(members().find("m_pListView"), pageAddress().c_str());
}

// Only the button moves the queue on: the back key ends the notices for now.
void WebNoticeUI::onCloseCliecked()
{
    closeUI(false);
    CPopWindowManager::singleton()->onCloseWindow();
}

std::string CWebAnnounceUI::pageAddress() const
{
    const char* address = UrlConfig::singleton()->getAnnounceUrl();
    return address ? address : "";
}

std::string CWebActivityUI::pageAddress() const
{
    const char* address = UrlConfig::singleton()->getActivityUrl();
    // The key goes in percent-encoded, so that no character of it can change what the address asks for.
    return address ? address + percentEncode(AuthManager::singleton()->GetAccessKey()) : "";
}
