/*
 * Ties each named button to its function at construction, then routes touches to them.
 */
#include "ui/dialog/SimpleUINode.h"

SimpleUINode::SimpleUINode(const std::string& layout, const Buttons& buttons)
{
    loadLayout(layout);
    for (const auto& [name, action] : buttons)
        members().onTap(name, action);
}

SimpleUINode* SimpleUINode::create(const std::string& layout, const Buttons& buttons)
{
    return engine::make<SimpleUINode>(layout, buttons);
}

bool SimpleUINode::onTouchBegan(engine::Touch* touch)
{
    m_route.end(touch);
    // A touch that no child takes is still kept, unless the layer is transparent.
    return isVisible() && (m_route.begin(touch) || !isTouchTransparent());
}
