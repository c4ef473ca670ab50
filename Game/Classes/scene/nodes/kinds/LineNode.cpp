/*
 * Builds a line out of segment nodes and keeps it for a set time. MoveTo turns the node so that
 * its upward axis meets the target, stacks the segments along that axis and starts a countdown,
 * which OnFrame runs down before it fires the event. Play only stores the state that MoveTo looks
 * up, so it has to come first.
 */
#include "scene/nodes/kinds/LineNode.h"

#include "scene/nodes/NodeManager.h"
#include "scene/nodes/kinds/Facing.h"

#include <cmath>

namespace
{
constexpr const char* kTimer = "line";
}

LineNode::LineNode()
{
    moveType = 1;
    playState = std::make_unique<NodePlayState>();
    playState->composite = true;
}

LineNode::~LineNode()
{
    removeAllChildren();
}

float LineNode::MoveTo(float factor, float x, float y)
{
    const LineInfo* line = GetKindRecord<LineInfo>(state);
    if (!line)
        return 0;
    NodeManager* nodes = NodeManager::GetInstance();
    setRotation(facingRotation(getPosition(), x, y));
    const float dx = std::trunc(x - getPositionX());
    const float dy = std::trunc(y - getPositionY());
    const float length = std::sqrt(dx * dx + dy * dy) * nodes->GetScaleFactor();

    const auto interval = static_cast<float>(line->interval);
    float sum = 0;
    while (length > sum)
    {
        INode* segment = nodes->GetNode(line->actionId, 1);
        if (!segment)
            break;
        segment->setScale(1);
        const float start = sum;
        // Segments without a length would never reach the end: such a line is one segment.
        sum = interval > 0 ? sum + interval : length;
        // The last segment is shortened to end at the target: a length of 250 with an interval of
        // 100 puts segments at 0, 100 and 200, the last scaled to 1 - 50 / 100 = 0.5.
        if (interval > 0 && length < sum)
            segment->setScaleY(1 - (sum - length) / interval);
        segment->setPosition(0, start);
        segment->Play(state);
        addChild(segment);
        m_segments.push_back(segment);
    }
    // A factor of 0 or below leaves no time, so the end is reported at the next call of OnFrame.
    m_countdown = factor > 0 ? line->duration / factor : 0;
    schedule(kTimer, 0, [this](float seconds) { OnFrame(seconds); });
    return 0;
}

void LineNode::OnFrame(float seconds)
{
    m_countdown -= seconds;
    if (m_countdown > 0)
        return;
    // Unscheduled before the event, so that a new MoveTo from inside it keeps its timer.
    unschedule(kTimer);
    const engine::Ref<INode> keep(this);
    if (m_moveEnd)
        m_moveEnd(this);
}
