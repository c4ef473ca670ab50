// One sprite animated by a small script: each state owns a list of effect steps, and playing the state turns every
// step into actions on the sprite or the node, or into the node's own fade and hide timers. Once every counted action
// of the state has finished, the node calls its event.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/INode.h"

struct EffectData;

namespace engine
{
class IntervalAction;
}

class EffectNode : public INode
{
public:
    using INode::Play;
    EffectNode();
    ~EffectNode() override;

    void Play(int state) override;
    void Play(int state, float /*unused*/) override { Play(state); }
    void Play(int state, float /*unused*/, bool /*unused*/) override { Play(state); }
    void PlayAndStop(int state, int /*unused*/, bool /*unused*/) override { Play(state); }
    void ResumeActions() override;
    void stop() override;
    // Turns towards the point, or plays the state of its direction; it never moves.
    float MoveTo(float factor, float x, float y) override;
    // Both set the one event of a finished state.
    void SetMoveEndEvent(const Event& event) override { m_event = event; }
    void SetPlayStopEvent(const Event& event) override { m_event = event; }
    engine::Sprite* GetTextureBase() const override { return m_sprite; }

    void onEnter() override;
    void onExit() override;

    void CreateAction(int state);
    void OnFrame(float seconds);
    // A counted action has finished.
    void PlayStopCallback();

    int GetPending() const { return m_pending; }

private:
    // False when the step ends the list for now.
    bool _apply(const EffectData& step);
    void _runCounted(engine::IntervalAction* action);
    void _startFade(const float* values, bool bounce);
    void _schedule();
    void _unschedule();
    bool _isScheduled() const;
    engine::Point _scaled(float x, float y) const;

    engine::Ref<engine::Sprite> m_sprite;
    bool m_hasBaseScale = false;
    float m_baseScaleX = 0;
    float m_baseScaleY = 0;
    int m_pending = 0;
    float m_hideTimer = 0; // -1: the hide is over for good
    bool m_fadeActive = false;
    int m_fadeRepeats = 0; // -1: endless
    float m_alpha = 0;
    float m_alphaSpeed = 0;
    float m_lowBound = 0;
    float m_highBound = 0;
    bool m_exitedWhileScheduled = false;
    Event m_event;
};
