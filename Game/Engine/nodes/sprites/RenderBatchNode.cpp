/*
 * Keeps a batch's list and its sprites' back pointers in step, so that a listed sprite is drawn by
 * its running batch and not again in its own place.
 */
#include "Engine/nodes/sprites/RenderBatchNode.h"

namespace engine
{

RenderBatchNode::~RenderBatchNode()
{
    // Sprites that outlive the batch would otherwise erase themselves from a list that is gone.
    for (BatchedSprite* sprite : m_sprites)
        sprite->m_batch = nullptr;
}

void RenderBatchNode::draw()
{
    for (const BatchedSprite* sprite : m_sprites)
    {
        if (sprite->isRunning() && sprite->isVisibleInTree())
            sprite->drawWithTransform(sprite->nodeToWorldTransform());
    }
}

BatchedSprite::~BatchedSprite()
{
    setRenderBatch(nullptr);
}

void BatchedSprite::setRenderBatch(RenderBatchNode* batch)
{
    if (batch == m_batch)
        return;
    if (m_batch)
        m_batch->m_sprites.erase(m_place);
    m_batch = batch;
    if (m_batch)
        m_place = m_batch->m_sprites.insert(m_batch->m_sprites.end(), this);
}

void BatchedSprite::draw()
{
    if (!m_batch || !m_batch->isRunning())
        Sprite::draw();
}

} // namespace engine
