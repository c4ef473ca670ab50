/*
 * Offers a touch to the children first; one that they refuse closes the route and is claimed only
 * by an opaque layer.
 */
#include "ui/widgets/CUILayerColor.h"

CUILayerColor* CUILayerColor::create(const engine::Color4& color)
{
    auto* layer = engine::create<CUILayerColor>();
    layer->setColorAndOpacity(color);
    return layer;
}

void CUILayerColor::setColorAndOpacity(const engine::Color4& color)
{
    setColor(color.rgb());
    setOpacity(color.a);
}

bool CUILayerColor::onTouchBegan(engine::Touch* touch)
{
    // While the route is open, neither visibility nor the box is tested.
    const bool reachesChildren = m_route.isOpen() || (isVisible() && IsTouchInside(touch, this));
    if (reachesChildren && m_route.begin(touch))
        return true;
    m_route.cancel();
    return m_blocksTouches;
}
