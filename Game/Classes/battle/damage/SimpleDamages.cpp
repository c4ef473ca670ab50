/*
 * Fills in the steps of CDamage's trigger sequence for four of the kinds. The value steps leave
 * their result in setCalDamageValue, while the onTriggered steps act on the victim directly.
 */
#include "battle/damage/SimpleDamages.h"

#include "battle/BattleMath.h"
#include "battle/ai/CAIBase.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"

namespace
{

constexpr double kSlideStep = 0.5;

// The last free cell of a slide from `start` in half-cell steps.
CellPos slide(const CMapManager& map, const CellPos& start, float angle)
{
    const double stepX = battle_math::cos(angle) * kSlideStep;
    const double stepY = battle_math::sin(angle) * kSlideStep;
    float x = static_cast<float>(start.x);
    float y = static_cast<float>(start.y);
    // Moves before testing, so the victim's own cell is not tested. If the point at x 12 is the
    // first that is not free, one step back gives the cell of x 11.5.
    do
    {
        x = static_cast<float>(x + stepX);
        y = static_cast<float>(y + stepY);
    } while (map.isFreeCell(CCoordinate(x, y).getCell()));
    return CCoordinate(static_cast<float>(x - stepX), static_cast<float>(y - stepY)).getCell();
}

} // namespace

void CBeatBackDamage::onTriggered()
{
    const CToy* const victim = getDamageWound();
    if (!victim || !victim->canBeBeatBack() || !victim->getAI() || !victim->getMapManager())
        return;
    const CellPos start = victim->getFocusPoint();
    // On the midpoint itself there is no direction to be pushed in.
    if (start == m_midpoint)
        return;

    // The vector runs from the midpoint to the victim, so the slide leads away from it.
    const float angle = battle_math::toPositiveAngle(
        battle_math::atan2f(static_cast<float>(start.y - m_midpoint.y), static_cast<float>(start.x - m_midpoint.x)));
    const CellPos landing = slide(*victim->getMapManager(), start, angle);
    victim->getAI()->onBeatBackTo(&landing);
}

void CBuffDamage::onTriggered()
{
    CToy* const victim = getDamageWound();
    if (victim && victim->isLiving())
        victim->addBuff(m_buffId, nullptr);
}

void CHealDamage::doCalculateDamage()
{
    if (!getDamageWound())
        return;
    const float single = static_cast<float>(m_param.damageValue) * m_param.ratio + static_cast<float>(m_param.addValue);
    // The single heal becomes whole before it is multiplied: attack 40, ratio 1.5, added 10 and
    // multi 2 give 70, then 140, stored as -140.
    const int amount = battle_math::toInt(single) * m_multi;
    setCalDamageValue(amount > 0 ? -amount : amount);
}

void CHpLimitDamage::doCalculateDamage()
{
    // A limit of 0.25 on a maximum of 800 HP takes 200.
    if (const CToy* const victim = getDamageWound())
        setCalDamageValue(battle_math::toInt(static_cast<float>(victim->getMaxHP(ATTR_COUNT::Battle)) * m_limit));
}
