// A text that rises over a unit, inside a layout with the timeline "normal". It removes itself when that ends.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "Engine/nodes/Node.h"

struct TextInfo;

class CAnimatedTextEffect : public engine::Node, public engine::TimelineListener
{
public:
    // Autoreleased, for the caller to place and add to a layer: the text does not move itself to `position`.
    static CAnimatedTextEffect* raiseOne(const char* layoutFile, const char* text, const TextInfo& style,
                                         const engine::Point& position);

    using Node::init;
    void init(const char* layoutFile);
    void raise(const char* text, const TextInfo& style);
    // Fills every label below `node`.
    static void walk(const engine::Node& node, const char* text, const TextInfo& style);

    void onTimelineCompleted(const char* name) override;

private:
    engine::WeakRef<engine::Node> m_root;
    engine::Ref<engine::TimelinePlayer> m_timeline;
};
