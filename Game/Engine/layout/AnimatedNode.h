// A node that timelines animate, with what they need to know of it: the values that the layout gave it, the size of its
// parent, and the frames of its keys, which it keeps loaded.
#pragma once

#include "Engine/base/WeakRef.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/layout/Layout.h"

namespace engine
{

class Sprite;
class Tintable;

class AnimatedNode
{
public:
    // Takes the node's present values as its base values. `baseFrame` may be null.
    AnimatedNode(Node& node, const NodeAnimation& animation, const Size& parentSize, NodeLoader& loader,
                 SpriteFrame* baseFrame);

    // Null once it has died. The other methods need it alive.
    Node* getNode() const { return m_node; }
    const NodeAnimation& getAnimation() const { return *m_animation; }

    Channels baseValue(AnimatedProperty property) const { return m_base[static_cast<std::size_t>(property)]; }
    Channels valueAt(const Track& track, float time) const;

    // A frame cannot be read back: it reads as the base frame.
    Channels read(AnimatedProperty property) const;
    void write(AnimatedProperty property, const Channels& value) const;

private:
    Channels valueOf(const Track& track, const Keyframe& key) const;

    WeakRef<Node> m_node;
    Tintable* m_tintable;
    Sprite* m_sprite;
    const NodeAnimation* m_animation;
    Size m_parentSize;
    std::array<Channels, kAnimatedPropertyCount> m_base{};
    // Those of the animation, then the base frame.
    std::vector<Ref<SpriteFrame>> m_frames;
};

// Whether the property jumps from key to key.
constexpr bool isDiscrete(AnimatedProperty property)
{
    return property == AnimatedProperty::Visible || property == AnimatedProperty::Frame;
}

Channels mix(const Channels& from, const Channels& to, float progress);

} // namespace engine
