// The target choice of a whole squad, which owns it: the nearest enemy squad, fought member against member, and the
// enemy's home once no squad is left.
#pragma once

#include "battle/targeting/IChoiceStrategy.h"

class CCorps;

class CArenaStrategy final : public IChoiceStrategy
{
public:
    explicit CArenaStrategy(const CCorps& ownSquad) : m_ownSquad(ownSquad) {}

    CToy* chooseNextTarget(CToy* host) override;
    void getPathToMyTarget(CellPath& out) const override { getPathToMyTarget(out, currentTarget()); }
    // The path is the one cell from which the last asking member can attack `target`.
    void getPathToMyTarget(CellPath& out, CToy* target) const;
    void clearChoice();

private:
    bool isNeedToChoose() const;
    CCorps* chooseNextCrops() const;
    CToy* livingEnemyHome() const;
    CToy* currentTarget() const;

    const CCorps& m_ownSquad;
    CCorps* m_enemySquad = nullptr;
    CToy* m_host = nullptr;
    CToy* m_targetBuilding = nullptr;
};
