/*
 * Gives scene nodes the behaviour that their kinds share: lookups in the record, the start of an
 * endless play, tips, flashing and self-driven frame stepping. playEndlessly only fills the play
 * state and shows the first frame; the later frames come from ActionManager::UpdateNodeFrame,
 * which PlayWithoutMap schedules for nodes that step themselves.
 */
#include "scene/nodes/INode.h"

#include "Engine/actions/Actions.h"
#include "Engine/base/Scheduler.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/CustomCCRepeatForever.h"
#include "scene/nodes/NodeManager.h"

namespace act = engine::act;

INode::INode()
{
    Node::setScale(NodeManager::GetInstance()->GetScaleBase());
}

INode::~INode() = default;

NodeStatus* INode::GetState(int id) const
{
    if (!m_info)
        return nullptr;
    const auto found = m_info->states.find(id);
    return found != m_info->states.end() ? &found->second : nullptr;
}

void INode::ApplyBlend(engine::Sprite* sprite) const
{
    if (sprite && m_info && m_info->blendSource > 0)
        sprite->setBlendFunc(
            {static_cast<unsigned>(m_info->blendSource), static_cast<unsigned>(m_info->blendDestination)});
}

void INode::playEndlessly(NodeStatus* played, engine::Sprite* picture)
{
    // `played` must not be null. A state without timing gets a delay of 0, which makes the play
    // stand on its first frame.
    if (!playState)
        playState = std::make_unique<NodePlayState>();
    NodePlayState& play = *playState;
    play.restart(played);
    play.loops = NodePlayState::kEndless;
    play.countdown = NodePlayState::kNoNotice;
    play.stopFrame = 0;
    play.frameDelay = played->timing ? played->timing->delay : 0;
    // Shown right away, since the stepping shows nothing until a whole delay has passed. The frame
    // count of 0 means no mirrored frames.
    ActionManager::GetInstance()->ShowCurFrame(picture, played, 0, 0);
}

void INode::SetData(NodeData* data)
{
    m_data = data;
    if (data)
        data->node = this;
}

engine::Point INode::GetTipPoint() const
{
    const float offset = m_info ? m_info->offsetX : 0;
    return {-offset * NodeManager::GetInstance()->GetScaleFactor(), getContentSize().height / 2};
}

void INode::AddTip(Node* tip)
{
    if (!tip)
        return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint({0.5f, 0});
    tip->setPosition(GetTipPoint());
    // The inverse cancels the node's scale: at 2 the tip gets 0.5. A scale of 0 has no inverse.
    if (getScale() != 0)
        tip->setScale(1 / getScale());
    addChild(tip);
}

void INode::RemoveTip(Node* tip)
{
    if (!tip)
        return;
    // Undoes AddTip's scaling, 0.5 * 2 = 1, and does so before the removal, which may free the
    // tip.
    tip->setScale(tip->getScale() * getScale());
    removeChild(tip, true);
}

bool INode::GetAttackPoint(int* x, int* y) const
{
    if (!m_info)
        return false;
    const auto point = m_info->attackPoints.find(direction);
    if (point == m_info->attackPoints.end())
        return false;
    *x = point->second.x;
    *y = point->second.y;
    return true;
}

engine::Sprite* INode::_shownPicture() const
{
    engine::Sprite* picture = GetTextureBase();
    return picture && picture->isVisible() ? picture : nullptr;
}

void INode::RunFlashing()
{
    constexpr float kSeconds = 0.8f;
    constexpr int kDepth = 100;

    // A second flashing on top of the first could never be stopped.
    if (CustomCCRepeatForever* earlier = std::exchange(m_flashing, nullptr))
        earlier->StopFlashing();
    engine::Sprite* picture = _shownPicture();
    if (!picture)
        return;

    // The two tints cancel out, so every full round of 1.6 s ends on the colour it began with.
    // Stopping plays the round out for the same reason.
    engine::IntervalAction* darken = act::tintBy(kSeconds, -kDepth, -kDepth, -kDepth);
    engine::IntervalAction* brighten = act::tintBy(kSeconds, kDepth, kDepth, kDepth);
    // `m_flashing` is a weak reference: the picture that runs the action keeps it alive, not this
    // node.
    m_flashing = engine::make<CustomCCRepeatForever>(act::sequence({darken, brighten}));
    picture->runAction(m_flashing);
}

void INode::StopFlashing()
{
    // While the picture is hidden the reference is kept, so a later call can still stop the
    // flashing.
    if (m_flashing && _shownPicture())
        std::exchange(m_flashing, nullptr)->StopFlashing();
}

void INode::PlayWithoutMap()
{
    m_frameDriven = true;
    _scheduleFrames();
}

// Not paused, also for a node that is not on a scene yet: effects played without a map step their own frames.
void INode::_scheduleFrames()
{
    engine::Scheduler::Target self(this);
    self.retained = false;
    engine::Scheduler::shared().schedule(
        self, "frames", 0, [this](float seconds) { ::ActionManager::GetInstance()->UpdateNodeFrame(this, seconds); });
}

void INode::onEnter()
{
    Node::onEnter();
    // The flag is set on leaving a scene, so the first entry does not resume anything; only a
    // return does.
    if (std::exchange(m_resumeOnEnter, false))
        ResumeActions();
    if (m_frameDriven)
        _scheduleFrames();
}

void INode::onExit()
{
    Node::onExit();
    m_resumeOnEnter = true;
}
