/*
 * Places a web view, which Java draws, over the area of a Control node. Creation converts the
 * node's rectangle to screen pixels and hands it to Java; the address is set later through
 * updateURL, and the destructor removes the view with the node.
 */
#include "platform/CCControlWebView.h"

#include "Engine/base/View.h"
#include "platform/PackageClasses.h"

CCControlWebView* CCControlWebView::create(const engine::Rect& rect, engine::Node* parent)
{
    auto* webView = engine::make<CCControlWebView>();
    return webView->initWithRect(rect, parent) ? webView : nullptr;
}

CCControlWebView::~CCControlWebView()
{
    removeWebView();
}

bool CCControlWebView::initWithRect(const engine::Rect& rect, engine::Node* parent)
{
    if (!Control::init())
        return false;
    setPosition(rect.origin);
    setContentSize(rect.size);

    // Java counts pixels from the top left.
    const engine::View& view = engine::View::shared();
    const float scale = view.getScale();
    const engine::Size size = rect.size * scale;
    // Without a parent, the rectangle is taken to be in world coordinates already.
    const engine::Point origin = parent ? parent->convertToWorldSpace(rect.origin) : rect.origin;
    const float left = scale * origin.x;
    // At scale 2, design height 640, y 100 and height 200, the top is 1280 - 200 - 400 = 680.
    const float top = scale * view.getDesignSize().height - scale * origin.y - size.height;
    packageClass(kWebViewClass)
        .call("setWebView", {static_cast<int>(left), static_cast<int>(top), static_cast<int>(size.width),
                             static_cast<int>(size.height)});
    return true;
}

void CCControlWebView::updateURL(const char* url)
{
    packageClass(kWebViewClass).call("updateURL", {url});
}

void CCControlWebView::removeWebView()
{
    packageClass(kWebViewClass).call("removeWebView");
}
