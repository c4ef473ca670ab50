/*
 * Picks an inner node by the kind of the state asked for, gives it this node's record and event
 * handlers, and makes it the child on show. SetCurNode() does this before Play() or PlayAndStop()
 * hands the state on; the other calls go to whichever inner node is current, and do nothing before
 * there is one. Inner nodes are held by references, so swapping them out of the tree does not
 * destroy them.
 */
#include "scene/nodes/kinds/DataNode.h"

#include "scene/nodes/kinds/ActionNode.h"
#include "scene/nodes/kinds/FlyerNode.h"
#include "scene/nodes/kinds/MixNode.h"
#include "scene/nodes/kinds/RoleNode.h"
#include "scene/nodes/kinds/StaticNode.h"
#include "scene/nodes/kinds/StretchingNode.h"

namespace
{

// The kinds of the states of a state file.
enum StateKind
{
    kAnimated = 0,
    kStill = 1,
    kAnimatedOnStill = 2,
    kFigure = 3,
    kFlight = 4,
    kBeam = 11,
};

// The still and animated nodes serve both alone and as parts of the mixed node, so they may hang
// under either. A node must leave its old parent before it is added to another; false asks for no
// cleanup, as it will be used again.
void leaveParent(INode* inner)
{
    if (inner->getParent())
        inner->getParent()->removeChild(inner, false);
}

} // namespace

template <class Kind>
Kind* DataNode::_made(engine::Ref<Kind>& inner)
{
    if (!inner)
        inner = engine::make<Kind>();
    return inner;
}

bool DataNode::SetCurNode(int id)
{
    const NodeStatus* shown = GetState(id);
    // Returns before anything is taken down, so a missing state leaves the present picture on
    // show.
    if (!shown)
        return false;
    m_stateKind = shown->kind;
    if (m_current)
        removeChild(m_current, false);

    switch (m_stateKind)
    {
    case kAnimated:
        leaveParent(_made(m_action));
        m_current = m_action;
        break;
    case kStill:
        leaveParent(_made(m_static));
        m_current = m_static;
        break;
    case kAnimatedOnStill:
        // The parts get the record when the mixed node is made, as the SetNode() call further down
        // reaches only the mixed node itself.
        if (!m_mix)
        {
            m_mix = engine::make<MixNode>();
            _made(m_action)->SetNode(GetNodeInfo());
            _made(m_static)->SetNode(GetNodeInfo());
        }
        for (INode* part : {static_cast<INode*>(m_static), static_cast<INode*>(m_action)})
        {
            // A part shown alone since the last mixed state was taken out of the mixed node and is
            // brought back here.
            if (part->getParent() != m_mix)
            {
                leaveParent(part);
                m_mix->addChild(part);
            }
        }
        m_current = m_mix;
        break;
    case kFigure:
        m_current = _made(m_role);
        break;
    case kFlight:
        m_current = _made(m_flyer);
        break;
    case kBeam:
        m_current = _made(m_stretching);
        break;
    default:
        break;
    }
    // Null only when the kind is not in the list and no inner node has been shown before.
    if (!m_current)
        return false;

    m_current->SetNode(GetNodeInfo());
    // Callers see this node's move type, which has to follow the kind on show.
    moveType = m_current->moveType;
    // The handlers look up the outer events when they fire, so an event set later on this node
    // still takes effect.
    m_current->SetMoveEndEvent([this](INode* inner) { return OnMoveEnd(inner); });
    m_current->SetPlayStopEvent([this](INode* inner) { return OnPlayStop(inner); });
    addChild(m_current);
    return true;
}

void DataNode::Play(int id)
{
    state = id;
    if (SetCurNode(id))
        m_current->Play(id);
}

void DataNode::PlayAndStop(int id, int frame, bool kindSpecific)
{
    if (SetCurNode(id))
        m_current->PlayAndStop(id, frame, kindSpecific);
}

float DataNode::MoveTo(float factor, float x, float y)
{
    // With this node at (40, 5), the point (50, 20) is handed on as (10, 15). Without an inner
    // node the move takes no time.
    return m_current ? m_current->MoveTo(factor, x - getPositionX(), y - getPositionY()) : 0;
}

void DataNode::stop()
{
    if (m_current)
        m_current->stop();
}

void DataNode::stopAt(int frame)
{
    if (m_current)
        m_current->stopAt(frame);
}

bool DataNode::IsMoving() const
{
    return m_current && m_current->IsMoving();
}

void DataNode::ResumeActions()
{
    if (m_current)
        m_current->ResumeActions();
}

void DataNode::RunFlashing()
{
    if (m_current)
        m_current->RunFlashing();
}

void DataNode::StopFlashing()
{
    if (m_current)
        m_current->StopFlashing();
}

bool DataNode::NodeTouched(const engine::Point& point)
{
    return m_current && m_current->NodeTouched(point);
}

bool DataNode::OnMoveEnd(INode* /*inner*/)
{
    // The handler is given this node, not the inner one, which callers need not know of. With no
    // handler the answer is true.
    return m_moveEnd ? m_moveEnd(this) : true;
}

bool DataNode::OnPlayStop(INode* /*inner*/)
{
    return m_playStop ? m_playStop(this) : true;
}
