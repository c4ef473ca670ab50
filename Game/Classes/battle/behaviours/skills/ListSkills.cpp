/*
 * Finds the units a skill reaches and sends each a damage object of its own. castSkillDamage is
 * the shared loop: it asks the virtual collectTargets for the units and the virtual doCreateDamage
 * for a new damage per unit, so a subclass changes who is reached, what they get, or both. The
 * buff skills build their list from the caster outwards, while the heal and straight skills take
 * theirs from a query of the world.
 */
#include "battle/behaviours/skills/ListSkills.h"

#include "battle/damage/CComboDamage.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kShortestArcherRange = 6;
constexpr int kDoubleDamagePercent = 100;

} // namespace

ToyList CSkillBuffBehavior::collectTargets()
{
    const int armyType = m_level->buffArmyType;
    // Army type 0 passes null, which leaves the caster as the sole target.
    return hostAndLiving(armyType != 0 ? world().getToyBySoliderType(m_host->getCamp(), armyType) : nullptr);
}

std::unique_ptr<CDamage> CSkillBuffBehavior::doCreateDamage()
{
    return createBuff();
}

ToyList CSkillBuffBehavior::hostAndLiving(const ToyList* units) const
{
    // The caster goes in first and without a living test, so the list is never empty; the archer
    // filter relies on both.
    ToyList targets{m_host};
    if (units)
        std::ranges::copy_if(*units, std::back_inserter(targets), &CToy::isLiving);
    return targets;
}

int CSkillBuffBehavior::castSkillDamage()
{
    int flightMs = kNoFlight;
    for (CToy* const unit : collectTargets())
    {
        flightMs = castSkill(doCreateDamage(), *unit);
        createProjectile(unit, flightMs);
    }
    // This is the flight time of the last unit in the list, not the longest, or kNoFlight when the
    // list is empty.
    return flightMs;
}

ToyList CSkillBuffToMySoliderBehavior::collectTargets()
{
    return hostAndLiving(&m_host->getMyTroop());
}

ToyList CSkillBuffToArcherBehavior::collectTargets()
{
    ToyList targets = hostAndLiving(world().getToysByClass(m_host->getCamp(), TOY_CLASS_TYPE::Soldier));
    const auto isOfOtherKind = [&](const CToy* soldier) {
        // With wantsArchers() true, range 7 gives true != true and stays, while range 2 gives
        // false != true and goes. With it false, the two swap.
        return (soldier->getAttackRange(ATTR_COUNT::Battle) >= kShortestArcherRange) != wantsArchers();
    };
    // Starting at begin() + 1 keeps the caster, whatever its own range.
    targets.erase(std::remove_if(targets.begin() + 1, targets.end(), isOfOtherKind), targets.end());
    return targets;
}

ToyList CSkillHealBehavior::collectTargets()
{
    ToyList weakest;
    world().getTragetsByHp(m_host->getCamp(), m_level->damageNumberLimit, weakest);
    return weakest;
}

std::unique_ptr<CDamage> CSkillHealBehavior::doCreateDamage()
{
    // Without a buff type the first child is null, which the combo ignores, so the heal travels
    // alone.
    return CComboDamage::of(m_level->buffTypeId != 0 ? createBuff() : nullptr, std::make_unique<CHealDamage>());
}

ToyList CSkillStraghtBehavior::collectTargets()
{
    ToysByDistance inBand;
    world().getTargetInStraight(enemyCamp(), m_host->getPos(), m_target->getPos(), m_level->skillWide,
                                m_level->damageRadius, inBand, /*withTraps*/ false);
    // One roll serves the whole cast, and a roll equal to the rate still doubles. With a limit of
    // 3, a roll of 20 against a rate of 20 allows 6 victims.
    const bool isDoubled = m_host->getRate() <= m_level->multiNumRate;
    const int limit = m_level->damageNumberLimit * (isDoubled ? 2 : 1);

    ToyList targets;
    for (auto next = inBand.begin(); next != inBand.end() && std::ssize(targets) < limit; ++next)
        targets.push_back(next->second);
    return targets;
}

std::unique_ptr<CDamage> CSkillStraghtBehavior::doCreateDamage()
{
    return std::make_unique<CDamage>();
}

std::unique_ptr<CDamage> CSkillStraghtBuff::doCreateDamage()
{
    return createBuff();
}

std::unique_ptr<CDamage> CSkillStraghtCombom::doCreateDamage()
{
    return CComboDamage::of(std::make_unique<CDamage>(), createBuff());
}

void CSkillResourceAttack::doOnInitDamage(CDamage& damage, CToy& victim)
{
    const bool holdsResources = victim.getResourceType() != E_RESOURCE_TYPE::None;
    // A victim without resources gives false, so it is doubled where favoursResources() is false
    // and takes the normal damage where it is true.
    if (holdsResources == favoursResources())
        damage.setDamagerPercent(kDoubleDamagePercent);
}
