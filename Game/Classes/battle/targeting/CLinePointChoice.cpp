/*
 * Lays out points along a line, each computed as index times step from the start, so that
 * conversion errors do not add up from point to point.
 */
#include "battle/targeting/CLinePointChoice.h"

#include "battle/BattleMath.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"

namespace
{

// The advance along one axis from point to point. It is not simply delta * spacing / distance, and recorded battles
// depend on that.
float axisStep(int delta, int distance, int spacing)
{
    // Without this check a spacing of 0 would divide zero by zero.
    if (spacing == 0)
        return 0;
    // A delta of 3 at distance 5 with spacing 2 gives 36 / 10 = 3.6, so a step of about 1.9.
    // Squaring loses the sign, which the return restores.
    const float square = static_cast<float>(delta * delta) * static_cast<float>(spacing * spacing) /
                         static_cast<float>(distance * spacing);
    const double length = battle_math::sqrt(square);
    return static_cast<float>(delta < 0 ? -length : length);
}

} // namespace

void CLinePointChoice::getLinePoints(CToy* from, CToy* to, int count, int spacing, std::vector<CellPos>& out) const
{
    out.clear();
    if (count <= 0 || !from || !to)
        return;
    const CellPos start = from->getFocusPoint();
    const int distance = to->getDistance(start);
    // Distance 0 would be a divisor in axisStep, unless the spacing is 0 too.
    if (distance == 0 && spacing != 0)
    {
        out.push_back(start);
        return;
    }

    const float stepX = axisStep(to->getFocusPoint().x - start.x, distance, spacing);
    const float stepY = axisStep(to->getFocusPoint().y - start.y, distance, spacing);
    for (int i = 0; i < count; ++i)
    {
        const auto steps = static_cast<float>(i);
        out.push_back({start.x + battle_math::toInt(steps * stepX), start.y + battle_math::toInt(steps * stepY)});
        if (!CMapManager::checkCellValid(out.back()))
            break;
    }
}
