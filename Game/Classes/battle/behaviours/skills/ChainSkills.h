// The skills that jump from the target to the units around it.
#pragma once

#include "battle/behaviours/skills/CSkillBaseBehavior.h"

#include <deque>

class CChainDamage;

// A chain that leaves the level's buff.
class CSkillAttackChainBehavior : public CSkillBaseBehavior
{
private:
    std::unique_ptr<CDamage> doCreateDamage() override;
    virtual bool takesHeroesFirst() const { return false; }
    // May add to the queue.
    virtual std::unique_ptr<CChainDamage> doCreatChainDamage(std::deque<CToy*>& queue);

    std::deque<CToy*> pushIntoQueue() const;
    void filterQueue(std::deque<CToy*>& queue) const;
};

// The chain takes heroes before all others.
class CChainHeroFirstSkill final : public CSkillAttackChainBehavior
{
private:
    bool takesHeroesFirst() const override { return true; }
};

// A chain that ends on the caster and heals it once for each jump.
class CChainReturnSkill final : public CSkillAttackChainBehavior
{
private:
    std::unique_ptr<CChainDamage> doCreatChainDamage(std::deque<CToy*>& queue) override;
};
