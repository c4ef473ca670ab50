/*
 * Swaps one sprite's texture for each new state and moves the node if the state's record carries a
 * position. An unknown state forgets the current one but leaves the old picture in place.
 */
#include "scene/nodes/kinds/StaticNode.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/ActionManager.h"

StaticNode::StaticNode() : m_picture(engine::Sprite::create())
{
    addChild(m_picture);
}

void StaticNode::Play(int id)
{
    if (id == state)
        return;
    NodeStatus* shown = GetState(id);
    if (!shown)
    {
        state = kNoState;
        return;
    }

    m_picture->setDisplayFrame(nullptr);
    state = id;
    if (engine::Texture* texture = ActionManager::GetInstance()->GetTexture(shown))
    {
        m_picture->setVisible(true);
        m_picture->initWithTexture(texture);
    }
    else
    {
        // The state still counts as shown, so playing it again returns early and does not look for
        // the texture a second time.
        m_picture->setVisible(false);
    }

    // The stored pair is in position units already.
    const auto placeAt = [this, shown](std::size_t index) {
        // An index past the stored offsets leaves the node where it is.
        if (index < shown->frameOffsets.size())
            setPosition(shown->frameOffsets[index].x, shown->frameOffsets[index].y);
    };
    if (shown->kind == NodeStatus::kPositioned)
        placeAt(0);
    else if (shown->kind == NodeStatus::kExtraOffset)
        placeAt(static_cast<std::size_t>(std::max<int>(shown->frameCount, 0)));
    // An extra offset sits behind those of the frames: with 3 frames it is entry 3, the fourth.
    ApplyBlend(m_picture);
}

const engine::Size& StaticNode::getContentSize() const
{
    return m_picture->getContentSize();
}
