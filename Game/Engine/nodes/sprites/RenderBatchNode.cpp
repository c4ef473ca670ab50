#include "Engine/nodes/sprites/RenderBatchNode.h"

namespace engine
{

RenderBatchNode::~RenderBatchNode()
{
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
        std::erase(m_batch->m_sprites, this);
    m_batch = batch;
    if (m_batch)
        m_batch->m_sprites.push_back(this);
}

void BatchedSprite::draw()
{
    if (!m_batch || !m_batch->isRunning())
        Sprite::draw();
}

} // namespace engine
