/*
 * Works out what a track gives at a time and writes such values to the node. The constructor loads
 * the frames and reads the base values, which later serve offsets and discrete tracks that have
 * not begun. From then on valueAt only computes, and write alone changes the node.
 */
#include "Engine/layout/AnimatedNode.h"

#include "Engine/base/TimeTolerance.h"
#include "Engine/nodes/sprites/Sprite.h"

#include <algorithm>

namespace engine
{
namespace
{

std::uint8_t toByte(float channel)
{
    // Curves can overshoot, so a channel may come as 280 or -12, which a byte cannot hold; these
    // become 255 and 0.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 255.0f)));
}

} // namespace

Channels mix(const Channels& from, const Channels& to, float progress)
{
    return {std::lerp(from[0], to[0], progress), std::lerp(from[1], to[1], progress),
            std::lerp(from[2], to[2], progress)};
}

AnimatedNode::AnimatedNode(Node& node, const NodeAnimation& animation, const Size& parentSize, NodeLoader& loader,
                           SpriteFrame* baseFrame)
    : m_node(&node), m_tintable(node.asTintable()), m_sprite(dynamic_cast<Sprite*>(&node)), m_animation(&animation),
      m_parentSize(parentSize)
{
    for (const FrameName& name : animation.frames)
        m_frames.emplace_back(loader.resolveFrame(name));
    // The base frame goes in behind the animation's own, at index frames.size(), which is the
    // number that read gives for Frame. With three frames it stands at index 3.
    if (!m_frames.empty())
        m_frames.emplace_back(baseFrame);

    for (std::size_t property = 0; property < m_base.size(); ++property)
        m_base[property] = read(static_cast<AnimatedProperty>(property));
}

Channels AnimatedNode::valueAt(const Track& track, float time) const
{
    // The first key not yet reached. The search halves the list, so it relies on the keys being in
    // order of time.
    const auto next = std::partition_point(track.keys.begin(), track.keys.end(),
                                           [time](const Keyframe& key) { return hasReached(time, key.time); });
    // Before the first key a discrete property keeps its base value, while the others already hold
    // that key's value. Reading *next here relies on a track never being empty.
    if (next == track.keys.begin())
        return isDiscrete(track.property) ? baseValue(track.property) : valueOf(track, *next);

    const Keyframe& key = *std::prev(next);
    if (next == track.keys.end() || isDiscrete(track.property))
        return valueOf(track, key);
    // With keys at 1 and 3, time 1.5 gives 0.25. A key that counts as reached a little early gives
    // 0, not a negative progress. The divisor is not zero, since keys of equal time are reached
    // together.
    const float progress = std::max(time - key.time, 0.0f) / (next->time - key.time);
    return mix(valueOf(track, key), valueOf(track, *next), key.easing(progress));
}

Channels AnimatedNode::valueOf(const Track& track, const Keyframe& key) const
{
    if (track.property != AnimatedProperty::Position)
        return key.value;
    // A value of 10 with a share of 0.5 in a parent 200 wide gives 110; as an offset from a base
    // of 30 it gives 140.
    const Point point = RelativePoint{{key.value[0], key.value[1]}, key.share}.within(m_parentSize);
    const Channels origin = track.isOffset ? baseValue(AnimatedProperty::Position) : Channels();
    return {origin[0] + point.x, origin[1] + point.y};
}

Channels AnimatedNode::read(AnimatedProperty property) const
{
    const Node& node = *m_node;
    switch (property)
    {
    case AnimatedProperty::Position:
        return {node.getPositionX(), node.getPositionY()};
    case AnimatedProperty::Scale:
        return {node.getScaleX(), node.getScaleY()};
    case AnimatedProperty::Rotation:
        return {node.getRotationX(), node.getRotationY()};
    case AnimatedProperty::Opacity:
        // A node that cannot be tinted reads as opaque and white, and write leaves its tint alone.
        return {static_cast<float>(m_tintable ? m_tintable->getOpacity() : kOpaque)};
    case AnimatedProperty::Color:
    {
        const Color3 color = m_tintable ? m_tintable->getColor() : kWhite;
        return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
    }
    case AnimatedProperty::Visible:
        return {static_cast<float>(node.isVisible())};
    case AnimatedProperty::Frame:
        return {static_cast<float>(m_animation->frames.size())};
    }
    return {};
}

void AnimatedNode::write(AnimatedProperty property, const Channels& value) const
{
    Node& node = *m_node;
    switch (property)
    {
    case AnimatedProperty::Position:
        node.setPosition(value[0], value[1]);
        break;
    case AnimatedProperty::Scale:
        node.setScaleX(value[0]);
        node.setScaleY(value[1]);
        break;
    case AnimatedProperty::Rotation:
        node.setRotationX(value[0]);
        node.setRotationY(value[1]);
        break;
    case AnimatedProperty::Opacity:
        if (m_tintable)
            m_tintable->setOpacity(toByte(value[0]));
        break;
    case AnimatedProperty::Color:
        if (m_tintable)
            m_tintable->setColor({toByte(value[0]), toByte(value[1]), toByte(value[2])});
        break;
    case AnimatedProperty::Visible:
        node.setVisible(value[0] != 0);
        break;
    case AnimatedProperty::Frame:
        // The value must be a whole index into m_frames; frames.size() brings back the base frame.
        if (m_sprite)
            m_sprite->setDisplayFrame(m_frames[static_cast<std::size_t>(value[0])]);
        break;
    }
}

} // namespace engine
