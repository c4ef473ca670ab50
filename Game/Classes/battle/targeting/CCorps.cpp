/*
 * Keeps a squad's member list and the numbers by which members are paired with opponents.
 */
#include "battle/targeting/CCorps.h"

#include "battle/units/CToy.h"

#include <algorithm>

namespace
{

bool isLeader(const CToy& unit)
{
    return unit.getClass() == TOY_CLASS_TYPE::Hero && !unit.isMirror();
}

} // namespace

CCorps::CCorps() : m_strategy(std::make_unique<CArenaStrategy>(*this)) {}

void CCorps::addToy(CToy* unit)
{
    if (!unit)
        return;
    // Camp and altitudes are overwritten with each unit, so the one added last speaks for the
    // squad.
    m_altitude = unit->doGetAltitude();
    m_targetAltitudes = unit->doGetTargetAltudeType();
    m_camp = unit->getCamp();
    m_units.push_back(unit);
    unit->setCorpsId(isLeader(*unit) ? 0 : m_nextMemberIndex++);
    unit->setCorps(this);
}

void CCorps::onDead(CToy* unit)
{
    std::erase(m_units, unit);
}

void CCorps::onRelive(CToy* unit)
{
    // Only a leader comes back, at the front where index 0 selects it, and never twice.
    if (unit && isLeader(*unit) && std::ranges::find(m_units, unit) == m_units.end())
        m_units.insert(m_units.begin(), unit);
}

bool CCorps::getPos(CellPos& out) const
{
    const auto living = std::ranges::find_if(m_units, &CToy::isLiving);
    if (living == m_units.end())
        return false;
    out = (*living)->getPos();
    return true;
}

CToy* CCorps::getToy(int index) const
{
    // With three members, index 5 gives m_units[2]. The empty check also prevents a remainder by
    // zero.
    return m_units.empty() ? nullptr : m_units[index % m_units.size()];
}

void CCorps::setChoice(std::unique_ptr<CArenaStrategy> strategy)
{
    // Null is ignored because the forwarding methods use m_strategy unchecked.
    if (strategy)
        m_strategy = std::move(strategy);
}
