/*
 * Holds one target for a whole squad and replaces it only when it is used up. The first member to
 * ask after that makes the choice from its own position, and later members share it. Each asking
 * member becomes m_host, whose squad number then selects its opponent within the enemy squad.
 */
#include "battle/targeting/CArenaStrategy.h"

#include "battle/targeting/CCorps.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"

CToy* CArenaStrategy::chooseNextTarget(CToy* host)
{
    m_host = host;
    if (!host || !host->getToyManager())
        return nullptr;
    if (isNeedToChoose())
    {
        m_enemySquad = chooseNextCrops();
        m_targetBuilding = m_enemySquad ? nullptr : livingEnemyHome();
    }
    return currentTarget();
}

void CArenaStrategy::getPathToMyTarget(CellPath& out, CToy* target) const
{
    out.clear();
    CellPos attackPoint;
    if (target && target->getAttackPoint(m_host, attackPoint))
        out.push_back(attackPoint);
}

void CArenaStrategy::clearChoice()
{
    m_enemySquad = nullptr;
    m_targetBuilding = nullptr;
}

bool CArenaStrategy::isNeedToChoose() const
{
    // While an enemy squad is set, the building is not looked at; the two are never set together.
    if (m_enemySquad)
        return m_enemySquad->isAllDead();
    return !m_targetBuilding || !m_targetBuilding->isLiving();
}

CCorps* CArenaStrategy::chooseNextCrops() const
{
    CCorps* nearest = nullptr;
    int nearestDistance = 0;
    for (CCorps* const squad : m_host->getToyManager()->getCorps())
    {
        CellPos cell;
        const bool isEnemy = squad->getCamp() == CToyManager::getEnemyCamp(m_host->getCamp());
        // getPos also fills `cell`, so it has to succeed before the distance is measured. It fails
        // for a squad without a living member.
        if (!isEnemy || !m_ownSquad.canAttack(*squad) || !squad->getPos(cell))
            continue;
        const int distance = m_host->getDistance(cell);
        // The strict comparison keeps the earlier squad when two are equally far.
        if (!nearest || distance < nearestDistance)
        {
            nearest = squad;
            nearestDistance = distance;
        }
    }
    return nearest;
}

CToy* CArenaStrategy::livingEnemyHome() const
{
    CToy* const home = m_host->getToyManager()->getHome(CToyManager::getEnemyCamp(m_host->getCamp()));
    return home && home->isLiving() ? home : nullptr;
}

CToy* CArenaStrategy::currentTarget() const
{
    return m_enemySquad && m_host ? m_enemySquad->getToy(m_host->getCorpsId()) : m_targetBuilding;
}
