/*
 * Gives a tower its range circle, its attack and range rows, and a turning motion while it stands
 * in the city. The circle is set up in onSync, drawn by onSelect, drawn again by tryMoveTo so that
 * it follows a drag, and hidden by onUnselect. The turning keeps itself going: onSync makes the
 * first call to doChangeDirection, and each call books the next.
 */
#include "city/controllers/defence/CCityTowerController.h"

#include "city/CCityBuildManager.h"
#include "city/dialogs/BatteryIntoHeroUI.h"
#include "city/dialogs/BuildAdvanceUI.h"
#include "data/city/BuildConfigManager.h"
#include "scene/models/CBuildModel.h"

#include <cstdlib>
#include <numbers>

namespace
{
constexpr int kHighestRoll = 0xFFF;
constexpr float kTurnRadiansPerSecond = 10;
constexpr int kShortestRestMs = 5000;
constexpr int kRestMsPerRoll = 3;

int roll()
{
    // The mask keeps the low 12 bits, so a roll runs from 0 to 4095, both included.
    return static_cast<int>(lrand48() & kHighestRoll);
}

const BuildControllerAutoRegister kTowers({31, 32, 33, 34}, makeController<CCityTowerController>);
const BuildControllerAutoRegister kATM(building_type::kLastTower, makeController<CCityATMController>);
} // namespace

void CCityTowerController::onSync()
{
    CCityController::onSync();
    m_circle.init(m_manager->getSceneType());
    doChangeDirection();
}

void CCityTowerController::onSelect()
{
    CCityController::onSelect();
    _showRange();
}

void CCityTowerController::onUnselect()
{
    CCityController::onUnselect();
    m_circle.hide();
}

void CCityTowerController::tryMoveTo(int x, int y)
{
    CCityController::tryMoveTo(x, y);
    _showRange();
}

void CCityTowerController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    if (building_type::isAdvancedTower(getBuildType()) && getLevel() > 0)
    {
        entries.push_back(
            menuEntry("tower_talent", "b_btn_defend", [this] { BatteryIntoHeroUI::singleton()->show(m_index); }));
    }
    if (!m_level->evolution.empty())
    {
        entries.push_back(menuEntry("tower_talent_upgrade", "b_btn_evo",
                                    [this] { BuildAdvanceUI::singleton()->show(m_index, m_level); }));
    }
}

void CCityTowerController::onDisplayInfoUI(InfoRows& rows)
{
    CCityController::onDisplayInfoUI(rows);
    addNormalInfoUIVector(rows, "b_buildinfo_att_hurt", m_level->defenseAttack);
    addNormalInfoUIVector(rows, "b_buildinfo_max_att", m_level->defenseRange);
    // A tower without a minimum range has 0 here and gets no row for it.
    if (m_level->defenseRange2 != 0)
        addNormalInfoUIVector(rows, "b_buildinfo_min_att", m_level->defenseRange2);
}

void CCityTowerController::onDisplayUpgradeUI(UpgradeRows& rows)
{
    CCityController::onDisplayUpgradeUI(rows);
    // Mended: a tower at its last level has no next record to read.
    if (const BuildConfigLV* next = getNextLevelConfig())
        addNormalUpgradeUIVector(rows, "b_buildinfo_att_hurt", m_level->defenseAttack, next->defenseAttack);
}

void CCityTowerController::doChangeDirection()
{
    // Both ends of the circle can come up, as the roll is divided by its own highest value: a roll
    // of 1024 gives about 0.25, which is a heading of about 1.57 radians.
    const float shareOfCircle = static_cast<float>(roll()) / kHighestRoll;
    if (m_model)
        m_model->changeDirection(static_cast<float>(shareOfCircle * std::numbers::pi * 2), kTurnRadiansPerSecond,
                                 false);
    // A second, independent roll sets the rest, from 5000 ms to 5000 + 3 * 4095 = 17285 ms. It is
    // booked even when there is no model, so that the chain does not break off before one exists.
    m_nextTurn = DelayCaller::callOnce([this] { doChangeDirection(); }, kShortestRestMs + kRestMsPerRoll * roll());
}

void CCityTowerController::_showRange()
{
    // The ranges come from the level record, so without one there is nothing to draw.
    if (!m_level)
        return;
    const engine::Point centre = getCentre();
    m_circle.show(centre.x, centre.y, static_cast<float>(m_level->defenseRange),
                  static_cast<float>(m_level->defenseRange2));
}
