// The screens' way to the hint bubble. As a node, it is a layer that takes the bubble away when it is touched.
#pragma once

#include "Engine/base/WeakRef.h"
#include "Engine/nodes/Layer.h"

#include <string>

class CUILayer;

class CFloatTipLayer : public engine::Layer
{
public:
    // Shows the text in a bubble that points at the node from the side of the anchor. A live text has its named
    // placeholders filled again every second.
    static void showHint(const std::string& textKey, engine::Node* node, CUILayer* anchor, bool live = false);
    // The same, with the key that the anchor has as its layout property "tid".
    static void onShowHint(engine::Node* node, CUILayer* anchor, bool live = false);

    static CFloatTipLayer* create(engine::Node* node, CUILayer* anchor);

    // Takes the parent's size.
    void setParent(engine::Node* parent) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    engine::WeakRef<engine::Node> m_node;
    engine::WeakRef<CUILayer> m_anchor;
};
