// What traps do when they are sprung. Each runs once, as its AI's attack.
#pragma once

#include "battle/behaviours/AttackBehaviors.h"
#include "battle/buffs/IBuffMaster.h"
#include "battle/units/LayTroop.h"

#include <map>
#include <vector>

// A bite that leaves the trap's buff.
class CTrapDogAttackBehavior final : public CAttackBehavior
{
private:
    std::unique_ptr<CDamage> createDamage() override;
};

// A blast around the trap that leaves its buff.
class CTrapCarAttackBehavior final : public CAreaAttackBehavior
{
public:
    void onExit() override;

private:
    void changeDirection() override {}
    std::unique_ptr<CDamage> createDamage() override;
    bool needsTarget() const override { return false; }
};

// A zone: for the trap's chant time its buff is on every enemy in range. Then the trap dies.
class CAreaBuffBehavior : public CTimedBehavior, public IBuffMaster
{
public:
    BehaviorType getType() const override { return BehaviorType::Attack; }
    void doAddTarget(CToy* unit) override;
    void doRemoveTarget(CToy* unit) override;
    void onEnter() override;
    void run() override;
    void onExit() override;

protected:
    // A unit came into, or left, the sprung zone.
    virtual void doOnAddTarget(CToy& unit);
    virtual void doOnRemoveTarget(CToy& unit);

    // A copy, as acting on a unit can make it leave.
    std::vector<CToy*> unitsInRange() const;

    int m_chantTime = 0;

private:
    std::map<int, CToy*> m_unitsInRange; // by running id
    bool m_sprung = false;
};

// A taunt: the enemies in range must attack the trap. With a negative chant time it lasts until they destroy it.
class CAttackHostBehavior final : public CAreaBuffBehavior
{
public:
    void setHost(CToy* host) override;
    void run() override;

private:
    void doOnAddTarget(CToy& unit) override;
    void doOnRemoveTarget(CToy&) override {}
};

// Flings the soldiers in range to their death. Heroes get the trap's buff instead.
class CFlyTrapAttackBehavior final : public CAreaBuffBehavior
{
public:
    void run() override;

private:
    void doOnAddTarget(CToy&) override {}
    void doOnRemoveTarget(CToy&) override {}
};

// An ambush: releases the trap's soldiers around it.
class CAreaLayToyBehavior final : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Attack; }
    void onEnter() override;
    void run() override;

private:
    std::vector<CellPos> m_layCells;
    CLayTroopIinterval m_pacer;
};
