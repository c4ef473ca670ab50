// Lets sprites from all over the tree be drawn together at one depth, as the shadows of all figures are. A batched
// sprite keeps its parent for its transform and visibility, but is drawn when its render batch is. Neither side owns
// the other, and either may go first.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"

#include <list>

namespace engine
{

class BatchedSprite;

class RenderBatchNode : public Node
{
public:
    ~RenderBatchNode() override;

    static RenderBatchNode* create() { return make<RenderBatchNode>(); }

    void draw() override;

private:
    friend class BatchedSprite;

    // In the order the sprites joined, which is the order they draw in; a list, so that a sprite leaves in one step
    // however many the batch holds.
    std::list<BatchedSprite*> m_sprites;
};

class BatchedSprite : public Sprite
{
public:
    ~BatchedSprite() override;

    static BatchedSprite* create() { return make<BatchedSprite>(); }

    // With no batch, or one that is outside the scene, the sprite draws in its own place.
    void setRenderBatch(RenderBatchNode* batch);
    RenderBatchNode* getRenderBatch() const { return m_batch; }

    void draw() override;

private:
    friend class RenderBatchNode;

    RenderBatchNode* m_batch = nullptr;
    // Where the sprite stands in its batch's list, while it has a batch.
    std::list<BatchedSprite*>::iterator m_place;
};

} // namespace engine
