// A squad: a hero and its followers, who choose their targets together. It does not own its units. No kind of battle
// forms squads at present.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/targeting/CArenaStrategy.h"

#include <memory>
#include <vector>

class CCorps
{
public:
    CCorps();

    void addToy(CToy* unit);
    void onDead(CToy* unit);
    void onRelive(CToy* unit);
    void clear() { m_units.clear(); }

    bool isAllDead() const { return m_units.empty(); }
    // The cell of the first living member; false when there is none.
    bool getPos(CellPos& out) const;
    // The index wraps round. Null for an empty squad.
    CToy* getToy(int index) const;
    CAMP_TYPE getCamp() const { return m_camp; }
    bool canAttack(const CCorps& other) const { return sharesAltitude(m_targetAltitudes, other.m_altitude); }

    void setChoice(std::unique_ptr<CArenaStrategy> strategy);
    CToy* chooseNextTarget(CToy* member) { return m_strategy->chooseNextTarget(member); }
    void getPathToMyTarget(CellPath& out, CToy* target) const { m_strategy->getPathToMyTarget(out, target); }
    void clearChoice() { m_strategy->clearChoice(); }

private:
    std::unique_ptr<CArenaStrategy> m_strategy;
    std::vector<CToy*> m_units;
    int m_nextMemberIndex = 1; // 0 is the hero's
    ALTITUDE_TYPE m_altitude = ALTITUDE_TYPE::None;
    ALTITUDE_TYPE m_targetAltitudes = ALTITUDE_TYPE::None;
    CAMP_TYPE m_camp = CAMP_TYPE::None;
};
