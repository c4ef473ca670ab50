/*
 * Plays a state as a list of script steps: Play leads to CreateAction, which resets the scale,
 * sets up the picture and hands the steps to _apply in order. Steps whose end the event waits for
 * raise m_pending, and PlayStopCallback counts them down and fires m_event. Fades and the hide are
 * not actions: OnFrame drives both from one timer, and a fade stands still while the hide runs. A
 * hide cuts the list short, and OnFrame replays the state from its first step when the time is up.
 */
#include "scene/nodes/kinds/EffectNode.h"

#include "Engine/actions/Actions.h"
#include "Engine/actions/CompositeActions.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/Log.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/NodeManager.h"
#include "scene/nodes/actions/CircularAction.h"
#include "scene/nodes/kinds/Facing.h"

#include <cmath>
#include <limits>

namespace act = engine::act;

namespace
{

constexpr const char* kTimer = "effect";
constexpr float kTimeFactor = ActionManager::kTimeFactor;
// Not 0, so that step 60 does not hide the sprite again in the replay, and not above 0, so that
// Play is no longer held back.
constexpr float kHideOver = -1;
// The moves that one step of kind 70 has room for.
constexpr int kMostMoves = 3;
// Beyond these a damaged script would build actions without end.
constexpr int kMostPulses = 1000;
constexpr int kMostSquares = 64;

// A count from a script: truncated, and 0 for what is not a number or below 0.
int countOf(float value, int most)
{
    // Written as a negation so that NaN, which fails the comparison, gives 0 as well.
    if (!(value >= 1))
        return 0;
    // Tested before the cast, which is undefined for a float beyond the range of int. With a limit
    // of 1000, 2.9 gives 2 and 5000 gives 1000.
    if (value > static_cast<float>(most))
    {
        LOG_ERROR("an effect step asks for %g rounds; it makes %d", static_cast<double>(value), most);
        return most;
    }
    return static_cast<int>(value);
}

std::uint8_t byteOf(float value)
{
    if (!(value > 0))
        return 0;
    return value >= 255 ? 255 : static_cast<std::uint8_t>(value);
}

} // namespace

EffectNode::EffectNode() : m_sprite(engine::Sprite::create())
{
    addChild(m_sprite);
}

EffectNode::~EffectNode()
{
    // The timer's callback holds a bare this, so it must not outlive the node.
    _unschedule();
}

engine::Point EffectNode::_scaled(float x, float y) const
{
    return engine::Point(x, y) * NodeManager::GetInstance()->GetScaleFactor();
}

void EffectNode::_schedule()
{
    schedule(kTimer, 0, [this](float seconds) { OnFrame(seconds); });
}

void EffectNode::_unschedule()
{
    unschedule(kTimer);
}

bool EffectNode::_isScheduled() const
{
    return isScheduled(kTimer);
}

void EffectNode::Play(int id)
{
    INode::StopFlashing();
    // A play during a hide is dropped; the state that began the hide is the one replayed at its
    // end.
    if (!(m_hideTimer > 0))
        CreateAction(id);
}

void EffectNode::ResumeActions()
{
    // CreateAction stops only the sprite's actions. Those that kinds 61 and 67 run on the node
    // itself are stopped here, or the replay would run beside them.
    stopAllActions();
    m_sprite->stopAllActions();
    Play(state);
}

void EffectNode::stop()
{
    stopAllActions();
    m_sprite->stopAllActions();
    m_sprite->setVisible(false);
    _unschedule();
}

float EffectNode::MoveTo(float /*factor*/, float x, float y)
{
    const NodeInfo* info = GetNodeInfo();
    if (!info || info->states.size() <= 1)
    {
        setRotation(facingRotation(getPosition(), x, y));
        return 0;
    }
    const bool mirrored = direction > 4;
    // Directions 5 to 8 borrow the states 3 to 0: direction 6 plays state 2 with the sprite
    // flipped.
    if (mirrored)
        direction = static_cast<std::int8_t>(8 - direction);
    Play(direction);
    // After the play, which gives the sprite its own scale back: before it, the mirror image would never show.
    m_sprite->setScaleX(mirrored ? -1 : 1);
    return 0;
}

void EffectNode::CreateAction(int id)
{
    // The first play records the node's scale before a step can change it, and later plays return
    // to it, so factors do not pile up: from a base of 2, a factor of 1.5 gives 3 at each play,
    // not 4.5 at the second. A scale set from outside after the first play is lost at the next
    // one.
    if (!std::exchange(m_hasBaseScale, true))
    {
        m_baseScaleX = getScaleX();
        m_baseScaleY = getScaleY();
    }
    else
    {
        setScaleX(m_baseScaleX);
        setScaleY(m_baseScaleY);
        m_sprite->setScale(1);
    }
    NodeStatus* played = GetState(id);
    if (!played)
    {
        state = kNoState;
        return;
    }
    state = id;
    const NodeInfo& info = *GetNodeInfo();
    m_sprite->setPosition(_scaled(info.offsetX, info.offsetY));

    ActionManager* actions = ActionManager::GetInstance();
    if (info.type == eNodeType::EffectWithStates)
    {
        playEndlessly(played, m_sprite);
    }
    else if (engine::Texture* texture = actions->GetTexture(played))
    {
        m_sprite->initWithTexture(texture);
        m_sprite->setVisible(true);
    }
    else
    {
        m_sprite->setVisible(false);
    }

    // This also drops the callbacks of the previous state's actions, which would otherwise lower
    // the new count.
    m_sprite->stopAllActions();
    if (_isScheduled())
        _unschedule();

    const EffectSteps* steps = GetKindRecord<EffectSteps>(id);
    if (!steps)
        return;
    m_pending = 0;
    for (const EffectData& step : *steps)
    {
        if (!_apply(step))
            break;
    }
    ApplyBlend(m_sprite);
}

// Pairs each count up with one call at the action's end. Endless actions must not come this way,
// since m_pending would never get back to 0 and the event would not fire.
void EffectNode::_runCounted(engine::IntervalAction* action)
{
    ++m_pending;
    m_sprite->runAction(act::sequence({action, act::call([this] { PlayStopCallback(); })}));
}

bool EffectNode::_apply(const EffectData& step)
{
    const float* p = step.values.data();
    const NodeInfo& info = *GetNodeInfo();
    const auto delayed = [](float seconds, engine::IntervalAction* action) {
        return seconds != 0 ? act::sequence({act::delay(seconds * kTimeFactor), action}) : action;
    };

    switch (step.kind)
    {
    case 1:
        m_fadeRepeats = -1;
        _startFade(p, p[4] == 1);
        break;
    case 2:
    case 3:
    case 4:
        if (engine::Action* effect = ActionManager::GetInstance()->GetForeverEffect(step.kind, p))
            m_sprite->runAction(effect);
        break;
    case 50:
        _runCounted(act::scaleTo(p[0] * kTimeFactor, m_baseScaleX * p[1], m_baseScaleY * p[2]));
        break;
    case 51:
        // Starts displaced and slides home: with an offset of 10 and a value of 30, x goes from 40
        // to 10 before scaling.
        m_sprite->setPosition(
            _scaled(static_cast<float>(info.offsetX) + p[1], static_cast<float>(info.offsetY) + p[2]));
        _runCounted(act::moveTo(p[0] * kTimeFactor, _scaled(info.offsetX, info.offsetY)));
        break;
    case 52:
        m_sprite->setScaleX(p[1]);
        m_sprite->setScaleY(p[2]);
        _runCounted(act::scaleTo(p[0] * kTimeFactor, 1));
        break;
    case 53:
        m_fadeRepeats = std::isnan(p[3]) ? 0 : static_cast<int>(std::clamp(p[3], -1.0f, 1e9f));
        _startFade(p, false);
        break;
    case 54:
        m_sprite->setPosition(_scaled(p[0], p[1]));
        break;
    case 55:
    {
        // The node's scale also stretches the motion of its child, so it is divided out: 30 under
        // a scale of 2 becomes 15 and still shows as 30.
        const float scale = getScaleX() != 0 ? getScaleX() : 1;
        m_sprite->runAction(
            act::repeatForever(CircularAction::create(p[0] * kTimeFactor, p[1] / scale, p[2], p[3] == 1)));
        break;
    }
    case 56:
        m_sprite->setColor({byteOf(p[0]), byteOf(p[1]), byteOf(p[2])});
        break;
    case 57:
        _runCounted(act::moveBy(p[0] * kTimeFactor, _scaled(p[1], p[2])));
        break;
    case 58:
    {
        engine::IntervalAction* pulse = act::scaleBy(p[0] * kTimeFactor, p[1], p[2]);
        _runCounted(act::repeat(act::sequence({pulse, pulse->reverse()}), countOf(p[3], kMostPulses)));
        break;
    }
    case 59:
        _runCounted(act::rotateBy(p[0], p[1]));
        break;
    case 60:
        // Returning false leaves the later steps to the replay, where the timer is kHideOver and
        // this step is passed over.
        if (m_hideTimer == 0)
        {
            m_hideTimer = p[0];
            m_sprite->setVisible(false);
            _schedule();
            return false;
        }
        break;
    case 61:
    {
        engine::IntervalAction* grow =
            delayed(p[3], act::scaleTo(p[0] * kTimeFactor, m_baseScaleX * p[1], m_baseScaleY * p[2]));
        if (p[4] == 1)
            m_sprite->runAction(grow);
        else
            runAction(grow);
        break;
    }
    case 62:
        m_fadeRepeats = 1;
        // Counted by hand, because this fade is ended by OnFrame and not by an action.
        ++m_pending;
        _startFade(p, true);
        break;
    case 63:
        _runCounted(
            act::sequence({act::delay(p[3] * kTimeFactor), act::moveBy(p[0] * kTimeFactor, _scaled(p[1], p[2]))}));
        break;
    case 64:
        _runCounted(act::sequence({act::delay(p[1] * kTimeFactor), act::fadeOut(p[0])}));
        break;
    case 65:
        _runCounted(act::fadeIn(p[0]));
        break;
    case 66:
        m_sprite->setRotation(p[0]);
        break;
    case 67:
        runAction(act::sequence({act::scaleTo(p[0] * kTimeFactor, m_baseScaleX * p[1], m_baseScaleY * p[2]),
                                 act::scaleTo(p[3] * kTimeFactor, m_baseScaleX * p[4], m_baseScaleY * p[5])}));
        break;
    case 68:
        _runCounted(delayed(p[3], act::rotateTo(p[0] * kTimeFactor, p[1], p[2])));
        break;
    case 69:
    {
        // A decay that does not shrink the shake would square it for ever: such a shake makes one round.
        const bool decays = p[2] > 0 && p[2] < 1;
        // Each round goes up, right, down and left, so the sprite returns to where it began. An
        // amplitude of 8 with a decay of 0.5 makes rounds of 8, 4 and 2, and stops at 1.
        auto* shake = engine::make<engine::Sequence>();
        shake->append(act::delay(p[3] * kTimeFactor));
        int squares = 0;
        for (float amplitude = p[1]; amplitude > 1 && squares < kMostSquares; amplitude *= p[2], ++squares)
        {
            const float side = p[0] * kTimeFactor;
            shake->append(act::moveBy(side, {0, amplitude}));
            shake->append(act::moveBy(side, {amplitude, 0}));
            shake->append(act::moveBy(side, {0, -amplitude}));
            shake->append(act::moveBy(side, {-amplitude, 0}));
            if (!decays)
                break;
        }
        _runCounted(shake);
        break;
    }
    case 70:
    {
        // The count is followed by seconds, x and y for each move, so three moves read up to p[9].
        const int moves = countOf(p[0], kMostMoves);
        if (moves <= 0)
            break;
        auto* path = engine::make<engine::Sequence>();
        for (int move = 0; move < moves; ++move)
            path->append(act::moveTo(p[3 * move + 1] * kTimeFactor, _scaled(p[3 * move + 2], p[3 * move + 3])));
        m_sprite->runAction(act::repeatForever(path));
        break;
    }
    case 100:
        m_fadeRepeats = 1;
        ++m_pending;
        _startFade(p, false);
        break;
    case 101:
        setScaleX(m_baseScaleX * p[0]);
        setScaleY(m_baseScaleY * p[1]);
        break;
    default:
        break;
    }
    return true;
}

// Sets the bounds, the first alpha and the speed per second. Without a bounce the alpha falls from
// p[2] to p[1]. With one it starts at p[1], goes to p[2] and on to p[3], and the time covers both
// legs: 2 seconds with 100, 200 and 0 make a way of 100 + 200, so the speed is 150.
void EffectNode::_startFade(const float* p, bool bounce)
{
    m_fadeActive = true;
    const float seconds = p[0];
    float change = 0;
    if (bounce)
    {
        m_lowBound = p[3];
        m_highBound = p[2];
        m_alpha = p[1];
        const float rise = std::trunc(p[2] - p[1]);
        change = (std::fabs(rise) + std::fabs(p[3] - p[2])) * (rise < 0 ? -1.0f : 1.0f);
    }
    else
    {
        m_lowBound = p[1];
        m_highBound = p[2];
        m_alpha = p[2];
        change = p[1] - p[2];
    }
    // A fade that takes no time reaches its bound in the next frame.
    if (seconds > 0)
        m_alphaSpeed = change / seconds;
    else
        m_alphaSpeed = change < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();

    if (GetNodeInfo()->blendSource > 0)
    {
        m_sprite->setOpacityModifyRGB(true);
        ApplyBlend(m_sprite);
    }
    m_sprite->setOpacity(byteOf(m_alpha));
    _schedule();
}

void EffectNode::OnFrame(float seconds)
{
    if (m_hideTimer > 0)
    {
        m_hideTimer -= seconds;
        if (m_hideTimer <= 0)
        {
            // Must precede the replay: Play does nothing while the timer is above 0, and at 0 step
            // 60 would hide the sprite once more.
            m_hideTimer = kHideOver;
            m_sprite->setVisible(true);
            Play(state);
        }
        return;
    }
    if (!m_fadeActive)
        return;
    // Guards the sum against the speed of a fade that takes no time.
    m_alpha = std::clamp(m_alpha + m_alphaSpeed * seconds, std::min(m_lowBound, m_highBound) - 1,
                         std::max(m_lowBound, m_highBound) + 1);
    if (m_alphaSpeed < 0 && m_alpha <= m_lowBound)
    {
        m_alphaSpeed = -m_alphaSpeed;
        m_alpha = m_lowBound;
        // Only an arrival at the low bound counts as a round. Repeats of 0 or -1 fail the first
        // test, so such a fade swings without end.
        if (m_fadeRepeats > 0 && --m_fadeRepeats == 0)
        {
            // Timer and flag are cleared before the callback because the event may start a new
            // fade. Nothing is touched afterwards, as the event may have released the node.
            _unschedule();
            m_fadeActive = false;
            m_sprite->setOpacity(byteOf(m_alpha));
            PlayStopCallback();
            return;
        }
    }
    else if (m_alphaSpeed > 0 && m_alpha >= m_highBound)
    {
        m_alphaSpeed = -m_alphaSpeed;
        m_alpha = m_highBound;
    }
    ApplyBlend(m_sprite);
    m_sprite->setOpacity(byteOf(m_alpha));
}

void EffectNode::PlayStopCallback()
{
    const engine::Ref<INode> keep(this);
    if (--m_pending <= 0 && m_event)
        m_event(this);
}

void EffectNode::onEnter()
{
    INode::onEnter();
    if (std::exchange(m_exitedWhileScheduled, false))
        _schedule();
}

void EffectNode::onExit()
{
    INode::onExit();
    if (_isScheduled())
    {
        // Alpha, speed and hide time are kept, so onEnter only has to restart the timer for the
        // fade or hide to go on where it stopped.
        m_exitedWhileScheduled = true;
        _unschedule();
    }
}
