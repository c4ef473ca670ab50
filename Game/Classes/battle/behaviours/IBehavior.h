// One state of a unit's AI. The AI owns it; it measures its own time and calls back into the AI when it is done.
#pragma once

class CToy;
struct skillLvConfing;

enum class BehaviorType
{
    Idle = 1,
    Think,
    Attack,
    Move,
    CoolDown,
    BeatBack,
    Skill,
    Vertigo,
    AlwaysWalk,
};

class IBehavior
{
public:
    virtual ~IBehavior() = default;

    // Once per battle step while this is the AI's current behaviour.
    virtual void run() = 0;
    virtual void onEnter() = 0;
    virtual void onExit() = 0;
    virtual BehaviorType getType() const = 0;
    virtual void setHost(CToy* host) = 0;

    virtual void setTarget(CToy*) {}
    // A unit entered or left the range of the trap that hosts this behaviour.
    virtual void doAddTarget(CToy*) {}
    virtual void doRemoveTarget(CToy*) {}
    virtual void setSkillLvConfig(const skillLvConfing*) {}
    // Whether a walk is cut short once its target has moved away from the path's end.
    virtual bool isNeedLeaveEndPoint() const { return true; }
};
