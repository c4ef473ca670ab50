// The skills that set off blasts.
#pragma once

#include "battle/behaviours/skills/CSkillBaseBehavior.h"

// A blast with the level's buff, on the cell where the target stood at the cast.
class CSkillAreaAttackBehavior : public CSkillBaseBehavior
{
private:
    std::unique_ptr<CDamage> doCreateDamage() override;
    void doOnInitDamage(CDamage& damage, CToy& victim) override;
    // The blast stays on the cell that it was cast at.
    CToy* getWoundedToy() const override { return nullptr; }
    virtual bool isNeedAddBuff() const { return true; }
};

// The blast follows the target until it lands.
class CSkillAreaToTarget final : public CSkillAreaAttackBehavior
{
private:
    CToy* getWoundedToy() const override { return m_target; }
};

// The blast goes to the weakest enemy within the caster's attack range.
class CSkillAreaToLeastHp final : public CSkillAreaAttackBehavior
{
private:
    void changeTarget() override;
};

// The caster takes the buff itself, jumps to the nearest enemy tower and blasts it.
class CTeleportAttackBehavior final : public CSkillAreaAttackBehavior
{
private:
    void changeTarget() override;
    bool isNeedAddBuff() const override { return false; }

    void lockOnNearestTower();
    void jumpToTarget();
};

// A buff for the caster's own units around the target.
class CSkillAreaBuffBehavior final : public CSkillBaseBehavior
{
private:
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// A row of blasts that rolls from the caster towards the target. The level's "MirrorNum" is their number here, and its
// "MirrorDamage" their spacing.
class CSkillLineAttack final : public CSkillBaseBehavior
{
private:
    int castSkillDamage() override;
    void showWave(const CellPos& end, int flightMs) const;
    void launchBlast(const CellPos& cell, int delayMs) const;
};

// Leaves a damaging spell on the target's cell. The level's "MirrorNum" is the strategy's id here, its
// "MirrorAttackRate" that strategy's level and its "MirrorLiveTime" the spell's lifetime.
class CSkillMecinalBehavior final : public CSkillBaseBehavior
{
public:
    void run() override;

private:
    void placeSpell() const;
};
