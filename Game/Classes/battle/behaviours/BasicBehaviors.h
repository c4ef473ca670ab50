// The states that every AI has besides attacking and casting. Each waits for its condition and then tells the AI.
#pragma once

#include "battle/behaviours/CTimedBehavior.h"

class CIdleBehavior final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Idle; }
    void onEnter() override;
    void run() override;
};

// Has the AI choose a target: on entering, or in asynchronous mode on the second run.
class CThinkBehavior final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Think; }
    void onEnter() override;
    void run() override;
    void onExit() override { m_noChoice = false; }

    void setAsynThink(bool asynchronous) { m_asynchronous = asynchronous; }
    // Leaves the choice out until this behaviour is next left.
    void setNoChoice(bool noChoice) { m_noChoice = noChoice; }

private:
    enum class Choice
    {
        Waiting,
        Due,
        Made,
    };

    void advanceChoice();

    Choice m_choice = Choice::Waiting;
    bool m_asynchronous = false;
    bool m_noChoice = false;
};

// Watches for the target to come in range; the walking itself is CWalkState's.
class CMoveBehavior final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Move; }
    void setTarget(CToy* target) override { m_target = target; }
    void onEnter() override;
    void run() override;

private:
    CToy* m_target = nullptr;
};

class CCoolDownBehavior final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::CoolDown; }
    void onEnter() override;
    void run() override;

private:
    int m_lengthMs = 0;
};

class CBeatBackBehavior final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::BeatBack; }
    void run() override;
};

class CVertigoBehavior final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Vertigo; }
    void run() override;

    // The length of the stun, in milliseconds despite the name.
    void setDelayFrame(int ms) { m_lengthMs = ms; }
    bool isOver() const { return hasLasted(m_lengthMs); }

private:
    int m_lengthMs = 0;
};

// A walk on order, which no target interrupts.
class CAlwaysWalk final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::AlwaysWalk; }
    bool isNeedLeaveEndPoint() const override { return false; }
    void onEnter() override;
    void run() override;
};
