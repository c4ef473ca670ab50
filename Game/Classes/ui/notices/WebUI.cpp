/*
 * Opens a page in a native web view that is created over the dialog's web area on first need and
 * removed as the dialog closes. Further calls to openUrl while it is open load the new address
 * into the same view.
 */
#include "ui/notices/WebUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "platform/CCControlWebView.h"

void WebUI::openUrl(const char* url, CUIDialogManager* parent, const char* titleKey)
{
    // Showing comes first, because the title and the web area are looked up in the dialog's
    // layout.
    if (!isVisible())
        showUI(true);
    // Replaced on each call, so a null parent also clears the one from an earlier page.
    m_parent = parent;
    if (const Widget title = member("m_pTextTitle"); titleKey && title.as<engine::LabelBMFont>())
        title.setTextKey(titleKey);

    if (engine::Node* area = m_webView ? nullptr : members().find("m_pLayerWeb"))
    {
        m_webView = CCControlWebView::create({area->convertToWorldSpace({}), area->getContentSize()}, nullptr);
        area->addChild(m_webView);
    }
    if (m_webView)
        m_webView->updateURL(url);
}

void WebUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBackButton", [this] { _back(); });
}

void WebUI::_back()
{
    closeUI(true);
    if (m_parent)
        m_parent->showUI(true);
}

// The native view cannot fade with the dialog, so it goes before the animation.
void WebUI::_removeWeb()
{
    if (m_webView)
        m_webView->removeWebView();
    // Once this is empty, the next openUrl builds a new view.
    m_webView.reset();
}
