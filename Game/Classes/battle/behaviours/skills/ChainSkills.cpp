/*
 * Turns a cast into a single chain damage that carries a queue of units to visit. The queue is
 * gathered around the target, cut to the level's limit and sorted by direction; a subclass then
 * picks the kind of chain, and the base sends it.
 */
#include "battle/behaviours/skills/ChainSkills.h"

#include "battle/BattleMath.h"
#include "battle/damage/CChainDamage.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

#include <algorithm>

namespace
{
constexpr float kAngleKeysPerRadian = 1000.0f;
}

std::unique_ptr<CDamage> CSkillAttackChainBehavior::doCreateDamage()
{
    std::deque<CToy*> queue = pushIntoQueue();
    filterQueue(queue);
    // Comes before the queue is moved into the chain, because an override may still add to it.
    std::unique_ptr<CChainDamage> chain = doCreatChainDamage(queue);
    chain->setQueue(std::move(queue));
    return chain;
}

std::unique_ptr<CChainDamage> CSkillAttackChainBehavior::doCreatChainDamage(std::deque<CToy*>& /*queue*/)
{
    return std::make_unique<CCombomChainDamage>(m_level->buffTypeId);
}

// The target's neighbours, walls apart, up to the level's limit.
std::deque<CToy*> CSkillAttackChainBehavior::pushIntoQueue() const
{
    ToysByDistance neighbours;
    world().getTargetInRadiusOptimize(m_host->getMapManager(), m_target->getCamp(), m_host->doGetTargetAltudeType(),
                                      static_cast<short>(m_level->damageRadius), m_target->getPos(), neighbours,
                                      /*withTraps*/ false);
    std::deque<CToy*> queue;
    for (const auto& [distance, unit] : neighbours)
    {
        if (unit != m_target && unit->getClass() != TOY_CLASS_TYPE::Wall)
            queue.push_back(unit);
    }
    // Must precede the cut, or heroes further back would be lost. Soldier, soldier, hero with a
    // limit of 2 leaves hero, soldier; within each group the order is kept.
    if (takesHeroesFirst())
        std::stable_partition(queue.begin(), queue.end(),
                              [](const CToy* unit) { return unit->getClass() == TOY_CLASS_TYPE::Hero; });
    if (std::ssize(queue) > m_level->damageNumberLimit)
        queue.resize(std::max(m_level->damageNumberLimit, 0));
    return queue;
}

// Orders three units or more so that the chain runs round the target.
void CSkillAttackChainBehavior::filterQueue(std::deque<CToy*>& queue) const
{
    if (queue.size() <= 2)
        return;
    const CellPos centre = m_target->getFocusPoint();
    std::ranges::stable_sort(queue, {}, [&](const CToy* unit) {
        const CellPos focus = unit->getFocusPoint();
        // The sort key is an integer: a heading of 1.25 gives 1250. Units with equal keys keep
        // their order.
        return battle_math::toInt(battle_math::heading(focus.x - centre.x, focus.y - centre.y) * kAngleKeysPerRadian);
    });
}

std::unique_ptr<CChainDamage> CChainReturnSkill::doCreatChainDamage(std::deque<CToy*>& queue)
{
    // Added after the sort and the cut, so the caster stays last and is counted: 3 neighbours give
    // 4.
    queue.push_back(m_host);
    return std::make_unique<CReturnChainDamage>(static_cast<int>(queue.size()));
}
