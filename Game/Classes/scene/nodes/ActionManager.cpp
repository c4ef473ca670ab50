/*
 * Drives the frames of scene nodes and builds their flight, pulse, spin and fade actions.
 * UpdateNodeFrame turns elapsed seconds into whole frame steps on the node's NodePlayState, adds
 * the record's pauses, has ShowCurFrame put the frame on the sprite, and calls the node back last.
 * Sprite frames and whole pictures are made at their first use and kept in the NodeStatus, so
 * later shows of that state reuse them. The manager has no fields: what changes lives in the play,
 * the state and the node.
 */
#include "scene/nodes/ActionManager.h"

#include "Engine/actions/Actions.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/NumberPattern.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

#include <cmath>
#include <numbers>

namespace act = engine::act;

namespace
{

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesPerRadian = 180 / kPi;

// Extra seconds that the record gives the frame now shown: the pause at either end of a back-and-forth play, and
// the holds of single frames.
void holdFrame(NodePlayState& play, const NodeInfo& info, int cycle)
{
    // A pause is time taken off `elapsed`, which may go below zero: with 500 ms and 0.02 s left
    // over it becomes -0.48, so the next step comes that much later. This runs only after a step,
    // so a stay on a frame is charged once.
    if (info.endPauseMs > 0)
    {
        if (play.frame == 0)
        {
            play.step = 1;
            play.elapsed -= static_cast<float>(info.endPauseMs) / 1000;
        }
        else if (play.frame == cycle - 1)
        {
            play.step = -1;
            play.elapsed -= static_cast<float>(info.endPauseMs) / 1000;
        }
    }
    // `holds` is a flat list of pairs, a frame and its milliseconds: {3, 200} keeps frame 3 for
    // 0.2 s longer. The first pair that matches counts, and an odd last value is ignored.
    for (std::size_t pair = 0; pair + 1 < info.holds.size(); pair += 2)
    {
        if (info.holds[pair] == play.frame)
        {
            play.elapsed -= static_cast<float>(info.holds[pair + 1]) / 1000;
            break;
        }
    }
}

} // namespace

ActionManager* ActionManager::GetInstance()
{
    static ActionManager instance;
    return &instance;
}

void ActionManager::UpdateNodeFrame(INode* node, float seconds)
{
    NodePlayState* play = node ? node->playState.get() : nullptr;
    if (!play)
        return;
    // A notice may take the node off the scene, which can be its last owner.
    const engine::Ref<INode> keep(node);
    if (play->composite)
    {
        // The loop walks a copy, because the parts' callbacks run inside it and a change to the
        // list itself would break the iteration.
        if (std::vector<INode*>* parts = node->GetNodeList())
        {
            for (INode* part : std::vector<INode*>(*parts))
                UpdateNodeFrame(part, seconds);
        }
        return;
    }
    NodeStatus* state = play->state;
    // A frame delay of 0 from the file would show endless frames at once: such a play stands on its frame.
    if (!state || state->frameCount <= 0 || !(play->frameDelay > 0))
        return;

    play->elapsed += seconds;
    if (play->elapsed < play->frameDelay)
        return;
    // Only whole steps are taken and the rest is carried over: at a delay of 0.1, an elapsed 0.25
    // gives 2 steps and leaves 0.05, so a slow update skips frames but keeps the pace.
    const int steps = static_cast<int>(play->elapsed / play->frameDelay);
    play->elapsed -= static_cast<float>(steps) * play->frameDelay;
    // The play's own count wins over the state's, which makes room for mirrored frames. In a cycle
    // of 8, frame 6 plus 3 steps forward is 9 and wraps to 1.
    const int cycle = play->frameCount != 0 ? play->frameCount : state->frameCount;
    play->frame = static_cast<std::uint8_t>(((play->frame + steps * play->step) & 0xFF) % cycle);

    const NodeInfo* info = node->GetNodeInfo();
    if (info)
        holdFrame(*play, *info, cycle);

    bool lastFrameDue = false;
    // Once due, the countdown is stored as 0 or -1, so this test fails from then on and the notice
    // goes out once.
    if (play->countdown > 0)
    {
        const int left = play->countdown - steps;
        lastFrameDue = left <= 0;
        play->countdown = static_cast<std::int8_t>(std::max(left, -1));
    }
    bool ended = false;
    // `loops` is counted down by frame steps, so a value of 12 lasts 12 steps. A play that has 0
    // or less here is not ended by this method.
    if (play->loops > 0)
    {
        const int left = play->loops - steps;
        play->loops = static_cast<std::int8_t>(std::max(left, 0));
        if (left <= 0)
        {
            ended = true;
            // Without a state the following updates return early. The local `state` still points
            // to it, so that the stop frame can be shown below.
            play->state = nullptr;
            play->frame = static_cast<std::uint8_t>(play->stopFrame);
        }
    }

    engine::Sprite* picture = node->GetTextureBase();
    ShowCurFrame(picture, state, play->frame, play->frameCount);
    node->ApplyBlend(picture);

    // The callbacks come after the frame is shown and the play is written, so a callback that
    // starts another play is not overwritten by this update. The picture is fetched again because
    // a callback may have changed it.
    if (lastFrameDue)
        node->LastFrameCallback();
    if (ended)
    {
        node->PlayEndCallback();
        if (info && info->hideAtEnd && (picture = node->GetTextureBase()))
            picture->setOpacity(0);
    }
}

void ActionManager::ShowCurFrame(engine::Sprite* sprite, NodeStatus* state, int frame, int frameCount)
{
    if (!sprite || !state || state->frameCount <= 0)
        return;
    if (state->frames.empty())
        state->frames.resize(static_cast<std::size_t>(state->frameCount));

    // Frames past the state's own fold back and are shown flipped. With 5 frames and a
    // `frameCount` of 8, frames 5, 6 and 7 show 3, 2 and 1 with a negative x scale; the next
    // unmirrored frame turns the scale positive again.
    if (frameCount > 0)
    {
        const int scale = static_cast<int>(sprite->getScaleX());
        if (frame >= state->frameCount)
        {
            frame = frameCount - frame;
            if (scale > 0)
                sprite->setScaleX(static_cast<float>(-scale));
        }
        else if (scale < 0)
        {
            sprite->setScaleX(static_cast<float>(-scale));
        }
    }
    // Folding can still miss: with 5 frames and a `frameCount` of 12, frame 5 becomes 7. The
    // sprite then keeps the picture it has.
    if (frame < 0 || frame >= state->frameCount)
        return;
    if (engine::SpriteFrame* made = state->frames[frame])
    {
        sprite->setDisplayFrame(made);
        return;
    }

    // When no texture comes back the entry stays null, so the next show of this frame tries to
    // load it again.
    engine::Texture* texture = engine::TextureCache::shared().addImage(fillNumberPattern(state->filePattern, {frame}));
    if (!texture)
        return;
    const float factor = NodeManager::GetInstance()->GetScaleFactor();
    const engine::Size size = texture->getContentSize();
    const bool hasOffset = static_cast<std::size_t>(frame) < state->frameOffsets.size();
    const NodeOffset offset = hasOffset ? state->frameOffsets[frame] : NodeOffset{};
    // The first frame made fixes the state's size, and later frames leave it alone. A width of 100
    // with an x offset of -10 and a factor of 2 gives 120.
    if (!state->frameSize)
    {
        state->frameSize = hasOffset ? engine::Size(size.width + static_cast<float>(std::abs(offset.x)) * factor,
                                                    size.height / 2 + static_cast<float>(offset.y) * factor)
                                     : size;
    }
    engine::FrameGeometry geometry = engine::FrameGeometry::untrimmed(texture->getBounds());
    if (hasOffset)
        geometry.offset = engine::Point(offset.x, offset.y) * factor;
    state->frames[frame] = engine::make<engine::SpriteFrame>(texture, geometry);
    sprite->setDisplayFrame(state->frames[frame]);
}

engine::Texture* ActionManager::GetTexture(NodeStatus* state)
{
    if (!state)
        return nullptr;
    if (state->texture)
        return state->texture;
    // An empty pattern, or one that starts with a dot, has no file name to load.
    if (state->filePattern.empty() || state->filePattern.front() == '.')
        return nullptr;
    // A flyer's pattern is itself the picture's name. For the other kinds the number 999 in the
    // pattern names the whole picture, beside the numbered frames.
    const std::string picture =
        state->kind == NodeStatus::kFlyer ? state->filePattern : fillNumberPattern(state->filePattern, {999});
    state->texture = engine::TextureCache::shared().addImage(picture);
    return state->texture;
}

float ActionManager::GetFrameDelay(float delay, float duration, int frames)
{
    // A duration of 2 s over 8 frames gives 0.25 s each. With no duration or no frames the state's
    // own delay stands, which also avoids a division by zero.
    return duration != 0 && frames > 0 ? duration / static_cast<float>(frames) : delay;
}

engine::IntervalAction* ActionManager::GetFlyAction(INode* node, const FlayAction& flight, int x, int y,
                                                    float* duration, std::function<void()> arrived)
{
    const engine::Point from = node->getPosition();
    // The distance is measured in whole units: 300 across and 400 up at a speed of 250 takes 500 /
    // 250 = 2 s.
    const float dx = std::trunc(static_cast<float>(x) - from.x);
    const float dy = std::trunc(static_cast<float>(y) - from.y);
    // A flight without a speed arrives at once.
    const float time = flight.speed > 0 ? std::sqrt(dx * dx + dy * dy) / static_cast<float>(flight.speed) : 0;
    if (duration)
        *duration = time;
    const engine::Point target(static_cast<float>(x), static_cast<float>(y));

    if (flight.jumpHeight > 0)
    {
        // The heading, brought into 0 to 2 pi, shapes the arc, and `t` is the share of its half
        // turn. With a start angle of 30 the node starts at 30 when flying right, 0 straight up,
        // -30 left and -180 straight down, and nears -330, the same as 30, as the circle closes.
        // Height and turn are full for level flights and shrink to 0 for vertical ones.
        float angle = std::atan2(dy, dx);
        if (angle < 0)
            angle += 2 * kPi;
        const float startAngle = flight.startAngle;
        const float angleStep = flight.angleStep;
        const float jumpHeight = flight.jumpHeight;
        const bool rising = angle <= kPi;
        const float t = rising ? angle / kPi : (angle - kPi) / kPi;
        const auto start =
            static_cast<int>(rising ? startAngle - 2 * startAngle * t : -startAngle - (360 - 2 * startAngle) * t);
        const auto turn = static_cast<int>(rising ? angleStep - 2 * angleStep * t : -angleStep + 2 * angleStep * t);
        const auto height = static_cast<int>(std::fabs(jumpHeight - 2 * jumpHeight * t));

        engine::IntervalAction* jump =
            act::sequence({act::jumpTo(time, target, static_cast<float>(height), 1), act::call(std::move(arrived))});
        if (flight.angleStep > 0)
        {
            node->setRotation(static_cast<float>(start));
            return act::spawn({jump, act::rotateBy(time, static_cast<float>(turn))});
        }
        // Without a positive angle step the node keeps its rotation at the start and makes one
        // full turn during the flight.
        return act::spawn({jump, act::rotateBy(time, 360)});
    }

    // Points the node along its path: straight up gives 0, right 90 and down 180. This happens
    // now, not when the returned action is run.
    node->setRotation(std::atan2(-dy, dx) * kDegreesPerRadian + 90);
    engine::IntervalAction* straight = act::sequence({act::moveTo(time, target), act::call(std::move(arrived))});
    if (flight.angleStep < 0)
        return act::spawn({straight, act::rotateBy(time, 360)});
    return straight;
}

engine::Action* ActionManager::GetForeverEffect(int kind, const float* values)
{
    // Read before the kind is checked, so `values` must hold at least one number whatever the
    // kind; kinds 2 and 3 use three, kind 4 two.
    const float seconds = values[0];
    switch (kind)
    {
    case 2:
        // Each round jumps back to a scale of 1, whatever scale the sprite had before.
        return act::repeatForever(act::sequence({act::scaleTo(seconds, values[1], values[2]), act::scaleTo(0, 1)}));
    case 3:
    {
        // The scaling is relative and its reverse undoes it, so a round ends at the scale it began
        // with.
        engine::IntervalAction* pulse = act::scaleBy(seconds, values[1], values[2]);
        return act::repeatForever(act::sequence({pulse, pulse->reverse()}));
    }
    case 4:
        return act::repeatForever(act::rotateBy(seconds, values[1]));
    default:
        return nullptr;
    }
}

engine::IntervalAction* ActionManager::GetFadeOutAction(float duration, std::function<void()> faded)
{
    if (!faded)
        return act::fadeOut(duration);
    return act::sequence({act::fadeOut(duration), act::call(std::move(faded))});
}
