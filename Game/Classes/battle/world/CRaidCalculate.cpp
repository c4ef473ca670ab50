/*
 * Keeps the running result of a raid as the world reports joins, hits and deaths. Joining
 * buildings build up the totals of weight and loot, hits turn lost HP into loot, and deaths add
 * destroyed weight, from which the percent and the stars follow. Gains go out as events through
 * the world, and the getters read the same sums. reset() also drops the loot share chosen by
 * init(), so init() has to come after it and before the first building joins.
 */
#include "battle/world/CRaidCalculate.h"

#include "battle/BattleMath.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/settings/CGlobalConfig.h"

#include <algorithm>

namespace
{
constexpr int kMaxStars = 3;

bool isLootable(E_RESOURCE_TYPE type)
{
    return type == E_RESOURCE_TYPE::Gold || type == E_RESOURCE_TYPE::Elixir;
}
} // namespace

void CRaidCalculate::reset()
{
    m_loot = {};
    m_totalWeight = 0;
    m_destroyedWeight = 0;
    m_stars = 0;
    m_cityCenterDestroyed = false;
    m_appointed = false;
}

void CRaidCalculate::addBuildInfo(const CToy* building)
{
    if (!building || !building->isBuilding())
        return;
    m_totalWeight += building->getDefenseWeight();

    Loot* loot = _findLoot(building->getResourceType());
    if (!loot)
        return;
    const CGlobalConfig* rules = CGlobalConfig::singleton();
    const int sharePercent = m_appointed ? rules->getBattleAppoint() : rules->getBattleRandom();
    // The division drops the fraction: a 20 percent share of 999 gives 199. The share is fixed
    // here, so a later init() does not change it.
    const int lootable = sharePercent * building->getStorage() / 100;
    loot->lootable += lootable;
    loot->records.try_emplace(building->getID(), LootRecord{building->getIndexId(), lootable, lootable});
}

void CRaidCalculate::onHpChange(int, const CToy* building)
{
    Loot* loot = building ? _findLoot(building->getResourceType()) : nullptr;
    if (!loot)
        return;
    const int maxHp = building->getMaxHP(ATTR_COUNT::Battle);
    const auto found = loot->records.find(building->getID());
    if (maxHp == 0 || found == loot->records.end())
        return;

    LootRecord& record = found->second;
    // With 100 lootable and 400 max HP, each HP holds 0.25. A drop to 300 HP leaves 75, so 25 are
    // looted.
    const float lootPerHp = static_cast<float>(record.lootable) / static_cast<float>(maxHp);
    const int remaining = battle_math::toInt(lootPerHp * static_cast<float>(building->getHp()));
    // Healing gives no loot back. After it, only HP lost below the earlier lowest point pays
    // again.
    if (remaining >= record.remaining)
        return;

    const int looted = record.remaining - remaining;
    record.remaining = remaining;
    loot->looted += looted;
    m_world.dispathEvent(eEVENT::ResourceLooted, {static_cast<int>(building->getResourceType()), looted});
}

void CRaidCalculate::onToyDead(const CToy* building)
{
    if (!building || !building->isBuilding() || building->getCamp() != CAMP_TYPE::Defender)
        return;
    const int weightBefore = m_destroyedWeight;
    m_destroyedWeight += building->getDefenseWeight();
    m_world.dispathEvent(eEVENT::DestroyPercent, {m_totalWeight == 0 ? 100 : m_destroyedWeight * 100 / m_totalWeight});
    _awardStars(weightBefore, CToy::isCityCenter(building->getTypeID()));
}

// A star each for: half of the city; half with the centre, or nine tenths without it; all of it.
void CRaidCalculate::_awardStars(int weightBefore, bool cityCenterFell)
{
    // True only for the one death that carries the weight across the mark, so no mark pays twice.
    const auto justReached = [&](int weight) { return weightBefore < weight && weight <= m_destroyedWeight; };
    const int half = m_totalWeight / 2;

    if (cityCenterFell)
    {
        // If half had already fallen, the centre's star is due now. Otherwise the flag holds it
        // back until half is reached, which may be in this same call: with a total of 100, a
        // centre that takes the weight from 40 to 60 earns two stars below.
        if (weightBefore >= half)
            onAddStar();
        m_cityCenterDestroyed = true;
    }
    if (justReached(half))
    {
        onAddStar();
        if (m_cityCenterDestroyed)
            onAddStar();
    }
    if (justReached(m_totalWeight * 9 / 10) && !m_cityCenterDestroyed)
        onAddStar();
    if (justReached(m_totalWeight))
        onAddStar();
}

void CRaidCalculate::onAddStar()
{
    // The cap is needed: half, nine tenths without the centre, then the centre as the last
    // building would add up to four.
    m_stars = std::min(m_stars + 1, kMaxStars);
    m_world.dispathEvent(eEVENT::StarGained, {m_stars});
}

const LootRecords& CRaidCalculate::getResource(E_RESOURCE_TYPE type) const
{
    return _loot(type).records;
}

int CRaidCalculate::getCurStorageTotal(E_RESOURCE_TYPE type) const
{
    return _loot(type).lootable - _loot(type).looted;
}

int CRaidCalculate::getLostTotal(E_RESOURCE_TYPE type) const
{
    return _loot(type).looted;
}

int CRaidCalculate::getDestroyPercent() const
{
    return m_totalWeight > 0 ? m_destroyedWeight * 100 / m_totalWeight : 0;
}

CRaidCalculate::Loot* CRaidCalculate::_findLoot(E_RESOURCE_TYPE type)
{
    // The enum value is the index into an array of two, so Gold and Elixir must stay 0 and 1.
    return isLootable(type) ? &m_loot[static_cast<std::size_t>(type)] : nullptr;
}

const CRaidCalculate::Loot& CRaidCalculate::_loot(E_RESOURCE_TYPE type) const
{
    static const Loot nothing;
    return isLootable(type) ? m_loot[static_cast<std::size_t>(type)] : nothing;
}
