/*
 * Shows the picture of a state and flies the node to a point with an action built from that
 * state's timing. Play has to come before MoveTo, which gives 0 and starts nothing without a
 * current state that has timing. The end of the flight goes through MoveEndCallback, which stops
 * the node first and then tells the event.
 */
#include "scene/nodes/kinds/FlyerNode.h"

#include "Engine/actions/Action.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/NodeManager.h"

#include <cmath>
#include <cstdlib>

FlyerNode::FlyerNode()
{
    state = kNoState;
    moveType = 1;
}

void FlyerNode::Play(int id)
{
    if (id == state)
        return;
    state = id;
    NodeStatus* played = GetState(id);
    if (!played)
        return;

    if (played->frameCount > 0)
    {
        if (!m_picture)
        {
            m_picture = engine::Sprite::create();
            addChild(m_picture);
        }
        playEndlessly(played, m_picture);
    }
    else
    {
        setScale(1);
        // A frame count of -57 shows node 57 as a child, whose sprite then serves as the picture.
        INode* shown = NodeManager::GetInstance()->GetNode(std::abs(played->frameCount), 1);
        if (!shown)
            return;
        addChild(shown);
        m_picture = shown->GetTextureBase();
        shown->Play(id);
    }
    ApplyBlend(m_picture);
}

void FlyerNode::stop()
{
    stopAllActions();
    m_flight = nullptr;
    // Forgetting the state lets the same id be played again, which Play would otherwise ignore.
    state = kNoState;
}

float FlyerNode::MoveTo(float /*factor*/, float x, float y)
{
    const NodeStatus* current = GetState(state);
    if (!current || !current->timing)
        return 0;
    float seconds = 0;
    engine::Action* flight = ActionManager::GetInstance()->GetFlyAction(
        this, *current->timing, static_cast<int>(x), static_cast<int>(y), &seconds, [this] { MoveEndCallback(); });
    // A flight still under way would stop this one short when it arrived, and report the move's end early.
    stopAllActions();
    m_flight = runAction(flight);
    return seconds;
}

void FlyerNode::MoveEndCallback()
{
    m_flight = nullptr;
    // The event may take the node off the scene.
    const engine::Ref<INode> keep(this);
    stop();
    if (m_moveEnd)
        m_moveEnd(this);
}

void FlyerNode::ResumeActions()
{
    // A flight that was interrupted is not resumed but counts as arrived, so whoever waits for its
    // end still gets the event.
    if (m_flight)
        MoveEndCallback();
}

void FlyerNode::PlayEndCallback()
{
    if (m_playStop)
        m_playStop(this);
}
