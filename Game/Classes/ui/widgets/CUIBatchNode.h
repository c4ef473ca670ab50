// The sprite batch of layouts. It may start without a texture.
#pragma once

#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "ui/widgets/Untinted.h"

class CUIBatchNode : public Untinted<engine::SpriteBatchNode>
{
public:
    static CUIBatchNode* create() { return engine::make<CUIBatchNode>(); }

    // The shorter forms, which the layout reader uses, add a plain child and leave the batch's texture alone.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int zOrder) override;
    // A batch without a texture first takes the texture and the blend function of the child.
    void addChild(engine::Node* child, int zOrder, int tag) override;
};
