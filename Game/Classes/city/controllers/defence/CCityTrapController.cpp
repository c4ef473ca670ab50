/*
 * Shows a trap's circles while it is selected and builds the info rows for the five kinds of trap.
 * Each kind hands addRows a list of rows, which appear in the order of that list. Most values come
 * from TrapEffects, which reads a base part and a learned part of each effect from the trap
 * science, while the endurance comes from the level record. The outer reach mixes the two sources.
 */
#include "city/controllers/defence/CCityTrapController.h"

#include "city/CCityBuildManager.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/PitConfigMgr.h"
#include "player/traps/TrapScienceManager.h"

#include <cstdio>

namespace
{
// What trap science makes of one kind of trap.
class TrapEffects
{
public:
    // The places in PitEffectData::effects.
    enum Effect
    {
        // These numbers index the effects array, so they must follow its layout. Place 5 has no
        // name here, which is why SlowDown has to state its 6.
        Damage = 0,
        Range = 1,
        Duration = 2,
        Dogs = 3,
        DogHitPoints = 4,
        SlowDown = 6,
    };

    explicit TrapEffects(int buildingType)
    {
        // One call fills both parts, the learned one first and the base second; swapping them
        // would put the fraction in decimal on the wrong share.
        TrapScienceManager::singleton()->getPitShowEffectData(buildingType, m_learned, m_base);
    }

    // Effects are held in hundredths, and the integer division drops the rest: 250 learned counts
    // as 2.
    int learned(Effect effect) const { return m_learned.effects[effect] / kUnit; }
    // Each part is cut before they are added: a base of 150 and 150 learned give 1 + 1 = 2, not 3.
    int whole(Effect effect) const { return base(effect) + learned(effect); }

    // Only the learned share keeps its fraction.
    std::string decimal(Effect effect) const
    {
        char text[32];
        // The %g format prints no trailing zeros: a base of 300 with 50 learned reads "3.5", and
        // with nothing learned "3".
        std::snprintf(text, sizeof text, "%g", base(effect) + static_cast<double>(m_learned.effects[effect]) / kUnit);
        return text;
    }

private:
    static constexpr int kUnit = 100;

    int base(Effect effect) const { return m_base.effects[effect] / kUnit; }

    ShowPitEffectData m_learned;
    ShowPitEffectData m_base;
};

const BuildControllerAutoRegister kManhole(40, makeController<CCityManholeController>);
const BuildControllerAutoRegister kHydrants(41, makeController<CCityHydrantsController>);
const BuildControllerAutoRegister kCarBomb(42, makeController<CCityCarBombController>);
const BuildControllerAutoRegister kDogHouse(43, makeController<CCityDogHouseController>);
const BuildControllerAutoRegister kEjector(44, makeController<CCityEjectorController>);
} // namespace

void CCityTrapController::onSync()
{
    m_circle.init(m_manager->getSceneType());
    CCityController::onSync();
}

void CCityTrapController::onSelect()
{
    CCityController::onSelect();
    showCircle(true);
}

void CCityTrapController::onUnselect()
{
    CCityController::onUnselect();
    showCircle(false);
}

void CCityTrapController::tryMoveTo(int x, int y)
{
    CCityController::tryMoveTo(x, y);
    showCircle(true);
}

void CCityTrapController::showCircle(bool show)
{
    // A missing level record is treated like a request to hide, since both radii depend on it.
    if (!show || !m_level)
    {
        m_circle.hide();
        return;
    }
    const engine::Point centre = getCentre();
    // The level record already supplies the base reach, so only the learned part is added: an
    // aoeRange of 3 with 250 learned reaches 3 + 2 = 5. The info row can show 5.5 for the same
    // science if the bases agree, because it keeps the learned fraction.
    const int reach = m_level->aoeRange + TrapEffects(getBuildType()).learned(TrapEffects::Range);
    m_circle.show(centre.x, centre.y, static_cast<float>(m_level->defenseRange), static_cast<float>(reach));
}

void CCityTrapController::addRows(InfoRows& rows, std::initializer_list<Row> wanted) const
{
    for (const Row row : wanted)
        _addRow(rows, row);
}

void CCityTrapController::_addRow(InfoRows& rows, Row row) const
{
    // Read anew for each row, so the panel shows the trap science as it stands when it is filled.
    const TrapEffects effects(getBuildType());
    switch (row)
    {
    case Row::Damage:
        return addNormalInfoUIVector(rows, "b_buildinfo_att_hurt", effects.whole(TrapEffects::Damage));
    case Row::Range:
        return addNormalInfoUIVector(rows, "b_buildinfo_pit_range", effects.decimal(TrapEffects::Range).c_str());
    case Row::Duration:
        return addNormalInfoUIVector(rows, "b_buildinfo_pit_time",
                                     (effects.decimal(TrapEffects::Duration) + "s").c_str());
    case Row::Dogs:
        return addNormalInfoUIVector(rows, "b_buildinfo_pit_dognub", effects.whole(TrapEffects::Dogs));
    case Row::DogHitPoints:
        return addNormalInfoUIVector(rows, "b_buildinfo_pit_doghp", effects.whole(TrapEffects::DogHitPoints));
    case Row::SlowDown:
        return addNormalInfoUIVector(rows, "b_buildinfo_reducespeed",
                                     (std::to_string(effects.whole(TrapEffects::SlowDown)) + "%").c_str());
    case Row::Endurance:
        return addNormalInfoUIVector(rows, "b_buildinfo_pit_endure", m_level->snareMaxNum);
    }
}
