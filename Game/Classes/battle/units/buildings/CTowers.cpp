/*
 * A tower stores its range band when it enters the battle and then watches the cells in that band.
 * Units that join or leave a watched cell reach onJoin and onLeave, which pass them to the tower's
 * AI as targets gained or possibly lost. While isDoBuilding() holds, no watch starts and the band
 * stays at zero.
 */
#include "battle/units/buildings/CTowers.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/world/CMapManager.h"
#include "core/SSAutoProduct.h"
#include "data/TableLookup.h"
#include "data/city/BuildConfigManager.h"
#include "data/hero/CHeroEnterBuildingCfg.h"

namespace
{
const SSAutoProduct<int, CToy>::Registration<CTowers> registration(kTowerClassId);

constexpr float kTurnRadiansPerSecond = 3.0f;
} // namespace

void CTowers::onEnterScence()
{
    CBuilding::onEnterScence();
    if (isDoBuilding())
        return;
    // The filter given to the watch reads both stored ranges. At their initial 0 it would accept
    // only the centre cell.
    m_minRange = getMinAttackRange();
    m_maxRange = getMaxAttackRange();
    m_watch.start(getMapManager(), getScanCentre(), m_maxRange,
                  [this](const CellPos& cell) { return isInScanRange(cell); });
}

int CTowers::getAOENumber() const
{
    return fieldOrZero(m_config, &BuildConfigLV::aoeNumber);
}

bool CTowers::addPassiveByHero(int slot, int heroPower)
{
    const int passiveId = CHeroEnterBuildingCfg::singleton()->getSkillId(
        static_cast<unsigned>(getTypeID()), static_cast<unsigned>(slot), static_cast<unsigned>(heroPower));
    return passiveId != 0 && addPassiveSkill(passiveId);
}

void CTowers::doChangeDirection(const CToy* target)
{
    if (target && getModel())
        getModel()->changeDirection(headingTo(*target), kTurnRadiansPerSecond, /*stopOnly*/ false);
}

bool CTowers::isInScanRange(const CellPos& cell) const
{
    // Distance is the larger axis difference, so with a band of 2 to 5 an offset of (3, 5) counts
    // as 5 and is inside, while (1, 1) is too near.
    const int distance = CCell::getDistance(cell, getScanCentre());
    return CMapManager::checkCellValid(cell) && distance >= m_minRange && distance <= m_maxRange;
}

void CTowers::onJoin(CToy* toy, const CellPos&)
{
    if (getAI())
        getAI()->doAddTarget(toy);
}

void CTowers::onLeave(CToy* toy, const CellPos&)
{
    noticeLeaving(toy, m_watch);
}
