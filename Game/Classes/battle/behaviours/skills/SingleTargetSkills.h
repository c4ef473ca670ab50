// The skills that strike one unit.
#pragma once

#include "battle/behaviours/skills/CSkillBaseBehavior.h"

// A plain hit.
class CSkillAttackBehavior : public CSkillBaseBehavior
{
protected:
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// A plain hit, on an enemy hero if one is within the skill's radius.
class CSkillHeroFirst final : public CSkillAttackBehavior
{
private:
    void changeTarget() override;
};

// A hit that knocks its victim away from the caster.
class CSkillBeatBack final : public CSkillAttackBehavior
{
private:
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// A buff and a share of the victim's maximum HP.
class CSkillComboAttack : public CSkillBaseBehavior
{
protected:
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// A buff and a heal for the caster itself.
class CSkillHealCombo final : public CSkillComboAttack
{
private:
    void changeTarget() override { m_target = m_host; }
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// A hit and a buff on the weakest enemy hero, or failing that the weakest enemy soldier.
class CSkillAttackDebuffCombom final : public CSkillBaseBehavior
{
private:
    void changeTarget() override;
    std::unique_ptr<CDamage> doCreateDamage() override;
};

// A hit and a buff on the weakest enemy hero.
class CSkillAttackLeastHp final : public CSkillBaseBehavior
{
private:
    void changeTarget() override;
    std::unique_ptr<CDamage> doCreateDamage() override;
};
