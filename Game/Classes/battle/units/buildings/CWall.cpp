#include "battle/units/buildings/CWall.h"

#include "battle/units/CBattleToyFactory.h"
#include "core/SSAutoProduct.h"

#include <algorithm>

namespace
{
const SSAutoProduct<int, CToy>::Registration<CWall> registration(kWallClassId);

// A piece that somebody already attacks is cheaper to cross, which draws the others to the same breach.
constexpr float kAttackedWeightRate = 0.8f;

constexpr int kLargestOverhangShift = 7; // Already wider than the grid.
} // namespace

void CWall::onEnterScence()
{
    CBuilding::onEnterScence();
    m_entered = true;
    resetWeight();
}

int CWall::getWeights() const
{
    const int maxHp = getMaxHP(ATTR_COUNT::Battle);
    if (maxHp == 0)
        return 0;
    const float hpPercent = static_cast<float>(getHp()) * 100.0f / static_cast<float>(maxHp);
    const int weight = battle_math::toInt(hpPercent * m_weightRate);
    return weight == 0 && !isDead() ? 1 : weight;
}

void CWall::onHpChange(int oldHp)
{
    if (!m_entered)
        return;
    resetWeight();
    CBuilding::onHpChange(oldHp);
}

void CWall::onAddEnemy(CToy*)
{
    if (m_weightRate <= kAttackedWeightRate)
        return;
    m_weightRate = kAttackedWeightRate;
    resetWeight();
}

// A wall's sides reach twice as far past its ends with every cell of distance.
int CWall::getAckPointCount(int sideLength, int distance) const
{
    const int overhang = 1 << std::clamp(distance - 1, 0, kLargestOverhangShift);
    return sideLength + 2 * overhang - 1;
}

void CWall::resetWeight() const
{
    setRouteWeight(getBuildRangle(), getWeights());
}
