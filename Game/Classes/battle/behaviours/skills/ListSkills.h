// The skills that collect a list of units and send each a damage of its own: buffs and heals for the caster's side,
// and the straight skills that sweep a band of cells.
#pragma once

#include "battle/behaviours/skills/CSkillBaseBehavior.h"

// A buff for the caster and for its camp's soldiers of the level's army type.
class CSkillBuffBehavior : public CSkillBaseBehavior
{
protected:
    virtual ToyList collectTargets();
    std::unique_ptr<CDamage> doCreateDamage() override;

    // The caster, and then the living units of `units`, which may be null.
    ToyList hostAndLiving(const ToyList* units) const;

private:
    int castSkillDamage() override;
};

// A buff for the caster and its own troop.
class CSkillBuffToMySoliderBehavior final : public CSkillBuffBehavior
{
private:
    ToyList collectTargets() override;
};

// A buff for the caster and its camp's long-range soldiers.
class CSkillBuffToArcherBehavior : public CSkillBuffBehavior
{
private:
    ToyList collectTargets() override;
    virtual bool wantsArchers() const { return true; }
};

// A buff for the caster and its camp's short-range soldiers.
class CSkillAreaBuffNear final : public CSkillBuffToArcherBehavior
{
private:
    bool wantsArchers() const override { return false; }
};

// A heal and a buff for the weakest of the caster's camp.
class CSkillHealBehavior final : public CSkillBuffBehavior
{
private:
    ToyList collectTargets() override;
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// A hit on the enemies in a band towards the target; with luck, on twice as many.
class CSkillStraghtBehavior : public CSkillBuffBehavior
{
private:
    ToyList collectTargets() override;
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// The same skill under an id of its own.
class CSkillStraighMulti final : public CSkillStraghtBehavior
{
};

// The band gets the buff in place of the hit.
class CSkillStraghtBuff final : public CSkillStraghtBehavior
{
private:
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// The band gets both the hit and the buff.
class CSkillStraghtCombom : public CSkillStraghtBehavior
{
private:
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// Twice as hard on buildings that hold resources.
class CSkillResourceAttack : public CSkillStraghtCombom
{
private:
    void doOnInitDamage(CDamage& damage, CToy& victim) override;
    virtual bool favoursResources() const { return true; }
};

// Twice as hard on all that holds none.
class CSkillBuildingAttack final : public CSkillResourceAttack
{
private:
    bool favoursResources() const override { return false; }
};
