// A turret-like node. State 0 holds the frames of half a turn, mirrored for the other half; states 1 and on hold one
// action per direction. Asked to move, it turns the shorter way to face the point and plays the action of that
// direction; left alone, it looks round at random.
#pragma once

#include "scene/nodes/kinds/ActionNode.h"

class RevolveNode : public ActionNode
{
public:
    RevolveNode();

    using ActionNode::Play;
    // Turns towards the point; the factor is not used.
    float MoveTo(float factor, float x, float y) override;
    void PlayEndCallback() override;

    void onEnter() override;
    void onExit() override;

    void OnFrame(float seconds);

    int GetCycle() const { return m_cycle; }
    bool IsTurning() const { return m_turning; }

private:
    static constexpr int kTurningState = 0;

    bool _isMirrored() const;

    int m_halfCount = -1;
    int m_cycle = 0;  // directions of a full turn
    int m_offset = 0; // the frame that faces the x axis
    float m_stepAngle = 0;
    float m_idleTimer = 0;
    bool m_turning = false;
    bool m_aiming = false;
};
