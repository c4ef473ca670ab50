#include "battle/units/buildings/CTrap.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/world/CMapManager.h"
#include "core/SSAutoProduct.h"
#include "data/city/BuildingTypeIds.h"
#include "data/city/PitConfigMgr.h"

#include <algorithm>

namespace
{
const SSAutoProduct<int, CToy>::Registration<CTrap> registration(kTrapClassId);

constexpr int kSoldierLevel = 1;
// The science may come from a downloaded replay, so what costs time or memory has a limit that no real one reaches.
constexpr int kMaxScienceSoldiers = 255;
constexpr int kMaxScienceRadius = 2 * kGridSize;

// Places in PitEffectData::effects.
enum ScienceSlot
{
    kDamageSlot = 0,
    kRadiusSlot = 1,
    kChantTimeSlot = 2,
    kSoldierCountSlot = 3,
    kSoldierHpSlot = 4,
    kBuffIdSlot = 6,
};
} // namespace

bool CTrap::init(int typeId, int level, CAMP_TYPE camp, int, int)
{
    // A trap that the table lacks stays out of the battle, where it would stand with no HP, range or soldiers.
    if (!CBuilding::init(typeId, level, camp, 0, 0))
        return false;
    m_buffId = CBuilding::getTrapBuffId();
    m_chantTime = CBuilding::getChantTime_ms();
    m_aoeRadius = CBuilding::getAOERadius(ATTR_COUNT::Battle);
    m_soldierTotal = CBuilding::getSoldierTotalNum();
    return true;
}

bool CTrap::setBaseInfo(const PitEffectData* science)
{
    if (!science)
        return false;
    const auto& effects = science->effects;
    addExtraAttr(ExtraAttr::Damage, effects[kDamageSlot]);
    if (effects[kBuffIdSlot] != 0)
        m_buffId = effects[kBuffIdSlot];
    m_chantTime += effects[kChantTimeSlot];
    m_aoeRadius += std::clamp(effects[kRadiusSlot], -kMaxScienceRadius, kMaxScienceRadius);
    m_soldierTotal += std::clamp(effects[kSoldierCountSlot], -kMaxScienceSoldiers, kMaxScienceSoldiers);
    m_soldierHpBonus = effects[kSoldierHpSlot];
    return true;
}

void CTrap::onEnterScence()
{
    CBuilding::onEnterScence();
    if (!isDoBuilding())
        _watchRange();
    onInitBattleAttr();
}

void CTrap::_watchRange()
{
    const int minRange = getMinAttackRange();
    int maxRange = getMaxAttackRange();
    if (getTypeID() == building_type::kAreaWatchingTrap)
        maxRange = std::max(maxRange, m_aoeRadius);
    m_minRangeSquared = minRange * minRange;
    m_maxRangeSquared = maxRange * maxRange;

    // The blind spot is a whole square, with the corners that reach into the round band.
    m_watch.start(getMapManager(), getScanCentre(), maxRange, [&](const CellPos& cell) {
        return CCell::getDistance(cell, getScanCentre()) >= minRange && isInScanRange(cell);
    });
}

void CTrap::onInitBattleAttr()
{
    if (m_soldierTotal < 1)
        return;
    createRetinues(m_buffId, kSoldierLevel, m_soldierTotal, getCamp());
    for (CToy* soldier : getMyTroop())
        soldier->addExtraAttr(ExtraAttr::MaxHp, m_soldierHpBonus);
}

bool CTrap::isInScanRange(const CellPos& cell) const
{
    const int squared = CCell::getSquaredDistance(cell, getScanCentre());
    return CMapManager::checkCellValid(cell) && squared >= m_minRangeSquared && squared <= m_maxRangeSquared;
}

void CTrap::onJoin(CToy* toy, const CellPos&)
{
    if (isDead() || !getAI())
        return;
    getAI()->doAddTarget(toy);
    getAI()->onRevengecry(toy);
}

void CTrap::onLeave(CToy* toy, const CellPos&)
{
    if (!isDead())
        noticeLeaving(toy, m_watch);
}
