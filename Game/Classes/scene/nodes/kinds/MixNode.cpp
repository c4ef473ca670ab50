/*
 * Forwards calls to a list of part nodes and merges their notices into one event of its own.
 * addChild sorts out which children are parts, counts those that are not static and hooks their
 * stop events to OnPlayStop, which fires once that many notices have come in. Touches, size and
 * tips share one rectangle, computed at first need from the positions and sizes of the parts.
 */
#include "scene/nodes/kinds/MixNode.h"

#include <algorithm>

namespace
{

// Parts whose frames the composite's own frame update steps.
bool stepsFrames(eNodeType type)
{
    return type == eNodeType::EffectWithStates || type == eNodeType::Action || type == eNodeType::Revolve;
}

eNodeType typeOf(const INode* part)
{
    const NodeInfo* info = part->GetNodeInfo();
    return info ? info->type : eNodeType::None;
}

} // namespace

void MixNode::addChild(engine::Node* child)
{
    // Children that are not an INode are attached but get no plays and do not count.
    auto* part = dynamic_cast<INode*>(child);
    if (!part)
    {
        INode::addChild(child);
        return;
    }
    const eNodeType type = typeOf(part);
    if (stepsFrames(type))
    {
        if (!playState)
            playState = std::make_unique<NodePlayState>();
        playState->composite = true;
        playState->frameCount = 0;
        if (part->moveType != 0)
            moveType = part->moveType;
    }
    // Static parts are left out of the number of notices that OnPlayStop waits for. removeChild
    // makes the same test, so a part's type has to stay the same while it is here.
    if (type != eNodeType::Static)
        ++m_counted;
    m_parts.push_back(part);
    INode::addChild(part);
    part->SetPlayStopEvent([this](INode* stopped) { return OnPlayStop(stopped); });
}

void MixNode::removeChild(engine::Node* child, bool cleanup)
{
    // The part leaves the list before the base class lets go of it, as its type is still read here
    // and m_parts holds bare pointers.
    if (const auto place = std::ranges::find(m_parts, child); place != m_parts.end())
    {
        if (typeOf(*place) != eNodeType::Static)
            --m_counted;
        m_parts.erase(place);
    }
    INode::removeChild(child, cleanup);
}

void MixNode::removeAllChildrenWithCleanup(bool cleanup)
{
    m_parts.clear();
    m_counted = 0;
    INode::removeAllChildrenWithCleanup(cleanup);
}

void MixNode::Play(int id)
{
    state = id;
    for (INode* part : m_parts)
        part->Play(id);
}

void MixNode::Play(int id, float duration)
{
    state = id;
    for (INode* part : m_parts)
        part->Play(id, duration);
}

void MixNode::Play(int id, float duration, bool loop)
{
    state = id;
    for (INode* part : m_parts)
        part->Play(id, duration, loop);
}

void MixNode::PlayAndStop(int id, int frame, bool kindSpecific)
{
    for (INode* part : m_parts)
    {
        if (typeOf(part) == eNodeType::Static)
            part->Play(id);
        else
            part->PlayAndStop(id, frame, kindSpecific);
    }
}

void MixNode::stop()
{
    for (INode* part : m_parts)
        part->stop();
}

void MixNode::stopAt(int frame)
{
    for (INode* part : m_parts)
        part->stopAt(frame);
}

void MixNode::ResumeActions()
{
    for (INode* part : m_parts)
        part->ResumeActions();
}

void MixNode::RunFlashing()
{
    for (INode* part : m_parts)
        part->RunFlashing();
}

void MixNode::StopFlashing()
{
    for (INode* part : m_parts)
        part->StopFlashing();
}

void MixNode::SetMoveEndEvent(const Event& event)
{
    m_moveEnd = event;
    // Hooks only the parts present now; addChild does not pass this event on to a part that joins
    // later.
    for (INode* part : m_parts)
        part->SetMoveEndEvent([this](INode* moved) { return OnNodeMoveEnd(moved); });
}

float MixNode::MoveTo(float factor, float x, float y)
{
    state = 0;
    // Passing on the offset keeps the arrangement: with the composite at (100, 50) and a target of
    // (130, 90), a part at (5, 0) is sent to (35, 40).
    const engine::Point offset = engine::Point(x, y) - getPosition();
    for (INode* part : m_parts)
    {
        const engine::Point to = part->getPosition() + offset;
        part->MoveTo(factor, to.x, to.y);
    }
    return 0;
}

bool MixNode::GetAttackPoint(int* x, int* y) const
{
    const NodeInfo* info = GetNodeInfo();
    if (!info)
        return false;
    const auto give = [x, y](const AttackInfo& point) {
        *x = point.x;
        *y = point.y;
        return true;
    };
    // The first part with a direction above 0 that has an attack point decides; entry 0 is the
    // fallback. On false, x and y stay as they were.
    for (const INode* part : m_parts)
    {
        if (part->direction <= 0)
            continue;
        if (const auto point = info->attackPoints.find(part->direction); point != info->attackPoints.end())
            return give(point->second);
    }
    if (const auto first = info->attackPoints.find(0); first != info->attackPoints.end())
        return give(first->second);
    return false;
}

// Takes each position as the middle of its part and cuts half sizes to whole units: a part at x 10
// with a width of 41 reaches from -10 to 30. A changed m_minX marks the rectangle as done.
void MixNode::_computeRect() const
{
    if (m_minX != kNotComputed)
        return;
    for (const INode* part : m_parts)
    {
        const engine::Point at = part->getPosition();
        const engine::Size size = part->getContentSize();
        const auto halfWidth = static_cast<float>(static_cast<int>(size.width * 0.5f));
        const auto halfHeight = static_cast<float>(static_cast<int>(size.height * 0.5f));
        m_minX = std::min(m_minX, static_cast<int>(at.x - halfWidth));
        m_maxX = std::max(m_maxX, static_cast<int>(at.x + halfWidth));
        m_maxY = std::max(m_maxY, static_cast<int>(at.y + halfHeight));
        m_minY = std::min(m_minY, static_cast<int>(at.y - halfHeight));
    }
}

// Brings the rectangle into the parent's space by scale and position alone, without the rotation.
// A point right on the edge is outside.
bool MixNode::NodeTouched(const engine::Point& point)
{
    _computeRect();
    const engine::Point at = getPosition();
    const float scaleX = getScaleX();
    const float scaleY = getScaleY();
    return scaleX * static_cast<float>(m_minX) + at.x < point.x &&
           point.x < scaleX * static_cast<float>(m_maxX) + at.x &&
           scaleY * static_cast<float>(m_minY) + at.y < point.y && point.y < scaleY * static_cast<float>(m_maxY) + at.y;
}

const engine::Size& MixNode::getContentSize() const
{
    if (!m_size)
    {
        _computeRect();
        m_size = engine::Size(static_cast<float>(m_maxX - m_minX), static_cast<float>(m_maxY - m_minY));
    }
    return *m_size;
}

void MixNode::AddTip(engine::Node* tip)
{
    if (!tip)
        return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint({0.5f, 0});
    _computeRect();
    // Cancels the composite's scale, so the tip keeps its own size: under a scale of 2 it gets
    // 0.5.
    if (getScale() != 0)
        tip->setScale(1 / getScale());
    tip->setPosition(0, static_cast<float>(m_maxY));
    // The base call goes past this class's addChild, so a tip that is an INode does not become a
    // part.
    INode::addChild(tip);
}

bool MixNode::OnNodeMoveEnd(INode* /*part*/)
{
    // Move ends are not counted as stops are: each notice from a part goes straight to the event.
    return m_moveEnd ? m_moveEnd(this) : true;
}

bool MixNode::OnPlayStop(INode* /*part*/)
{
    // With three parts, one of them static, the first notice is only counted and the second fires
    // the event.
    if (++m_stopped < m_counted)
        return true;
    // Reset before the event, which may start the next play and with it a new count.
    m_stopped = 0;
    state = kNoState;
    return m_playStop ? m_playStop(this) : true;
}
