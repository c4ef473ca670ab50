// Normal attacks. Each waits out its host's chant time, launches one attack and tells the AI that it is over; the
// damage lands later, when its flight time has passed.
#pragma once

#include "battle/behaviours/CTimedBehavior.h"

#include <cstdint>
#include <memory>

class CDamage;

// One hit on one target: soldiers, heroes and most towers.
class CAttackBehavior : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Attack; }
    void setTarget(CToy* target) override { m_target = target; }
    void onEnter() override;
    void run() override;

protected:
    virtual void doHurtMyTarget() { hurtSingleTarget(m_target); }
    virtual std::unique_ptr<CDamage> createDamage();
    void hurtSingleTarget(CToy* victim);

    CToy* m_target = nullptr;

private:
    void attackEvent();
    void onAttackOverEvent();
    void doAddrage();

    int m_chantTime = 0;
};

// A tower's volley: one hit each on the nearest enemies in its range.
class CToerAttackBehavior final : public CAttackBehavior
{
private:
    void doHurtMyTarget() override;
};

// A shell that bursts around its target, or hits it alone when the host has no blast radius.
class CAreaAttackBehavior : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Attack; }
    void setTarget(CToy* target) override { m_target = target; }
    void onEnter() override;
    void run() override;

protected:
    virtual void changeDirection();
    // Filled and ready to launch.
    virtual std::unique_ptr<CDamage> createDamage();
    virtual bool needsTarget() const { return true; }

private:
    CToy* m_target = nullptr;
    int16_t m_chantTime = 0;
};
