// The sprite batch of layouts. It may start without a texture.
#pragma once

#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "ui/widgets/Untinted.h"

class CUIBatchNode : public Untinted<engine::SpriteBatchNode>
{
public:
    static CUIBatchNode* create() { return engine::make<CUIBatchNode>(); }

    using SpriteBatchNode::addChild;
    // A batch without a texture takes the texture and the blend function of the child.
    void addChild(engine::Node* child, int zOrder, int tag) override;
};
