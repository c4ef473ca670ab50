/*
 * Adds a web view beside the area's node, under the same parent, and keeps a weak reference to it
 * so that close can take it away again.
 */
#include "screens/notices/WebArea.h"

#include "platform/CCControlWebView.h"

void WebArea::show(engine::Node* area, const char* address)
{
    engine::Node* parent = area ? area->getParent() : nullptr;
    if (!parent || !address || !*address)
        return;
    CCControlWebView* webView = CCControlWebView::create({area->getPosition(), area->getContentSize()}, parent);
    if (!webView)
        return;
    webView->updateURL(address);
    parent->addChild(webView);
    m_webView = webView;
}

void WebArea::close()
{
    if (m_webView)
        m_webView->removeFromParent();
    m_webView = nullptr;
}
