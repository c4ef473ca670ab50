/*
 * Turns battle events into display calls: numbers and projectiles go through the units' models,
 * ground effects and shakes through the current IBattleFeedback. Calls that lack a model, or have
 * nothing to display, return early, so the simulation can make them without checking. Text styles
 * come from TextConfigManager by id.
 */
#include "battle/feedback/CDamageShow.h"

#include "battle/feedback/IBattleFeedback.h"
#include "battle/units/CToy.h"
#include "data/text/TextConfigManager.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kNumberLayout = "resource/hero/e_h_head_num.ccbi";
constexpr const char* kSpecialHitLayout = "resource/effect/e_c_special_hit_1.ccbi";
constexpr int kSpecialHitPercent = 25;
constexpr int kRageGhostEffect = 5001;

constexpr int kAirplaneFromLeft = 6003;
constexpr int kAirplaneFromBottom = 6004;
constexpr int kAirplaneFromRight = 6005;
constexpr int kAirplaneFromTop = 6006;
constexpr int kAirplaneColumnOffset = 52; // Cells between the origin of a vertical flight's effect and its track.

// The configured style serves twice: its text is the format for the number, and it also goes to
// the model for the look.
void raiseNumber(IModel& model, const char* layout, const char* textId, int number)
{
    const TextInfo* style = TextConfigManager::singleton()->getConfig(textId);
    model.raiseTextWithEffect(layout, style->m_sText.format(number).c_str(), style);
}

// -0.5, 0 or 0.5 cells.
float scatter()
{
    // The remainder is 0, 1 or 2, so subtracting 1 before halving centres the spread on zero.
    return static_cast<float>(lrand48() % 3 - 1) * 0.5f;
}
} // namespace

int CDamageShow::m_nRate = 1;

void CDamageShow::showHitText(IModel* model, int hpChange)
{
    if (!model || hpChange == 0)
        return;
    if (hpChange > 0)
    {
        raiseNumber(*model, kNumberLayout, "f_hp_add", hpChange);
        return;
    }
    const bool special = lrand48() % 100 < kSpecialHitPercent;
    // The sign is dropped for display: a change of -120 passes 120 to the text format.
    raiseNumber(*model, special ? kSpecialHitLayout : kNumberLayout, "f_hp_reduce", -hpChange);
}

void CDamageShow::showMiss(IModel* model)
{
    if (!model)
        return;
    const TextInfo* style = TextConfigManager::singleton()->getConfig("r_f_miss");
    model->raiseTextWithEffect(kNumberLayout, style->m_sText.c_str(), style);
}

void CDamageShow::createProjectile(CToy* attacker, CToy* target, int flightMs, int effectId, bool skill, bool flat)
{
    // A flight time of 0 means the hit has no flight to draw, which is what CDamage::flightTime
    // gives for a speed below 1.
    if (flightMs <= 0 || effectId == 0 || !attacker || !target || !attacker->getModel() || !target->getModel())
        return;

    ProjectileModelParam param;
    const CellPos focus = target->getFocusPoint();
    param.toX = static_cast<float>(focus.x);
    param.toY = static_cast<float>(focus.y);
    // Relies on the order of the enumerators: classes placed before Soldier get a scattered
    // landing point, the others are aimed at exactly.
    if (target->getClass() < TOY_CLASS_TYPE::Soldier)
    {
        param.toX += scatter();
        param.toY += scatter();
    }
    // A 600 ms flight at rate 2 is shown for 300 ms, keeping pace with a simulation that runs two
    // steps per tick.
    param.flightTimeMs = flightMs / std::max(m_nRate, 1); // A rate never set must not divide by zero.
    param.landingEffectId = skill ? attacker->getSkillHitEffect() : attacker->getHitEffect();
    param.fromNode = flat ? eEffectType::HitCentre : eEffectType::Fire;
    param.toNode = flat ? eEffectType::HitCentre : eEffectType::HitRandom;
    attacker->getModel()->setProjectileEffect(effectId, param, target->getModel());
}

void CDamageShow::playGroundEffect(int effectId, float x, float y)
{
    IBattleFeedback::current().playGroundEffect(effectId, x, y);
}

void CDamageShow::showAirplane(const CellPos& cell)
{
    struct Edge
    {
        int distance;
        int effectId;
        CellPos origin;
    };

    constexpr int last = kGridSize - 1;
    // For a column off the grid, the left edge gets the distance kGridSize, which is more than any
    // edge of an on-grid cell can have.
    const bool onGrid = cell.x >= 0 && cell.x <= last;
    // Horizontal flights start in the cell's row. Vertical ones shift the column by the effect's
    // offset, so column 60 gives an origin at 8, and a column below 52 gives a negative one.
    const Edge edges[] = {
        {onGrid ? cell.x : kGridSize, kAirplaneFromLeft, {0, cell.y}},
        {cell.y, kAirplaneFromBottom, {cell.x - kAirplaneColumnOffset, 0}},
        {last - cell.x, kAirplaneFromRight, {0, cell.y}},
        {last - cell.y, kAirplaneFromTop, {cell.x - kAirplaneColumnOffset, last}},
    };
    // The first of equal distances wins, so ties are settled in the order left, bottom, right,
    // top.
    const Edge& nearest = *std::ranges::min_element(edges, {}, &Edge::distance);
    playGroundEffect(nearest.effectId, static_cast<float>(nearest.origin.x), static_cast<float>(nearest.origin.y));
}

void CDamageShow::onShakeScreen()
{
    IBattleFeedback::current().shakeScreen();
}

void CDamageShow::showGhostMoveEffect(IModel* model)
{
    if (model)
        model->doUIMoveEffect(kRageGhostEffect, eEffectType::HitRandom, "attack_battle", "m_pLayerRage");
}
