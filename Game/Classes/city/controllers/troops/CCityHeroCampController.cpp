/*
 * Runs a hero camp in the city: its menu, its range circle, and the hero and soldier figures that
 * patrol around it. News of the hero arrives in onHeroChanged, which redraws the bubble and has
 * refreshNPC compare what the figures show with the current record. m_shown and m_shownSoldiers
 * hold that comparison and must change together with the figures. A move goes from applyNewPos to
 * setFocus, which corrects the gathering point before the figures are sent there.
 */
#include "city/controllers/troops/CCityHeroCampController.h"

#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "city/CCityBuildManager.h"
#include "city/CCityMapManager.h"
#include "city/dialogs/HeroDefanceSelect.h"
#include "city/figures/CCityNPCManager.h"
#include "city/figures/CCityNPCSoldier.h"
#include "data/city/BuildConfigManager.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/SoldierConfigManager.h"
#include "player/heroes/ClientHeroInfo.h"
#include "scene/models/CBuildModel.h"

#include <cmath>

namespace
{
// A reach of 0 is no limit.
CellPos keepWithinReach(CellPos point, CellPos centre, int reach)
{
    const int dx = point.x - centre.x;
    const int dy = point.y - centre.y;
    // Comparing squares spares the root. With centre (20, 20), point (26, 28) and reach 6, the
    // squared distance 100 exceeds 36, and the point is pulled in along the same line to (23, 24),
    // fractions cut off.
    if (reach <= 0 || dx * dx + dy * dy <= reach * reach)
        return point;
    const float angle = std::atan2(static_cast<float>(dy), static_cast<float>(dx));
    return {static_cast<int>(static_cast<float>(centre.x) + static_cast<float>(reach) * std::cos(angle)),
            static_cast<int>(static_cast<float>(centre.y) + static_cast<float>(reach) * std::sin(angle))};
}

CellPos stepTowards(CellPos point, CellPos goal)
{
    // Moves along one axis at a time, the one with the longer way to go, and along y when both are
    // equal. From (10, 4) towards (4, 1) the step is in x.
    constexpr int kStep = CCityMapManager::kBuildStep;
    const int dx = goal.x - point.x;
    const int dy = goal.y - point.y;
    // Never past the goal, or a point one cell away would step over it and the walk would not end.
    if (std::abs(dx) > std::abs(dy))
        return {point.x + std::clamp(dx, -kStep, kStep), point.y};
    return {point.x, point.y + std::clamp(dy, -kStep, kStep)};
}

const BuildControllerAutoRegister kHeroCamp(building_type::kHeroCamp, makeController<CCityHeroCampController>);
} // namespace

void CCityHeroCampController::onSync()
{
    CCityController::onSync();
    // Shows the present state first; the listeners report only what changes later.
    onHeroChanged();
    listenToHeroes();
    m_circle.init(m_manager->getSceneType());
}

void CCityHeroCampController::onSelect()
{
    CCityController::onSelect();
    showCircle(true);
}

void CCityHeroCampController::onUnselect()
{
    CCityController::onUnselect();
    showCircle(false);
}

void CCityHeroCampController::tryMoveTo(int x, int y)
{
    // The position is corrected before the comparison, so a drag that ends up on the same cell
    // does nothing.
    fixBuildPos(x, y);
    if (CellPos{x, y} == m_cell)
        return;
    CCityController::tryMoveTo(x, y);
    showCircle(true);
}

void CCityHeroCampController::applyNewPos()
{
    CCityController::applyNewPos();
    // The figures follow only to a spot where the camp can stand; otherwise they keep their old
    // gathering point.
    if (canPlace(m_cell.x, m_cell.y))
        setFocus(_gatheringPoint().x, _gatheringPoint().y);
}

void CCityHeroCampController::onUpgrading(int seconds, bool builderAtSite)
{
    CCityController::onUpgrading(seconds, builderAtSite);
    hideBubble();
}

void CCityHeroCampController::onUpgradeDone(bool levelUp)
{
    // Tested before the base class handles the upgrade: a camp still at level 0 has just been
    // built. Later upgrades find a higher level and add no second car.
    if (levelUp && getLevel() == 0)
    {
        // Nothing else syncs a car made after the building list: it would never show its bubble or hear of its hero.
        if (CCityController* car = m_manager->addBattleCar(m_index))
            car->onSync();
    }
    CCityController::onUpgradeDone(levelUp);
    // After the work's own bar and countdown are gone, and after a cancelled upgrade too, or the troop's bubble and
    // bar that the upgrade hid would stay away.
    refreshNotice();
}

void CCityHeroCampController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    // A camp that is not built yet can take no hero, so it offers neither the choice of one nor a
    // refill.
    if (getLevel() <= 0)
        return;
    entries.push_back(menuEntry("select_hero", "b_btn_hero",
                                [this] { HeroDefanceSelect::singleton()->onShowDefanceSelectUI(m_index); }));
    addAddSoldierMenu(_heroId(), entries);
}

void CCityHeroCampController::onDisplayInfoUI(InfoRows& rows)
{
    CCityController::onDisplayInfoUI(rows);
    addNormalInfoUIVector(rows, "b_buildinfo_att_warn", m_level->defenseRange);
}

void CCityHeroCampController::onDisplayUpgradeUI(UpgradeRows& rows)
{
    CCityController::onDisplayUpgradeUI(rows);
    addNormalUpgradeUIVector(rows, "b_buildinfo_att_warn", m_level->defenseRange, getNextLevelConfig()->defenseRange);
}

void CCityHeroCampController::showTitle()
{
    const TextInfo title = localised("b_m_car_pre", m_storage, textOf(getBuildConfig()->nameId));
    m_model->showTitle(title.m_sText.str().c_str());
}

void CCityHeroCampController::onAttachHeroChanged(int buildIndex, int, int)
{
    // A negative index concerns every building.
    if (buildIndex < 0 || buildIndex == m_index)
        onHeroChanged();
}

// Brings the figures in line with the record at the least cost. If 12 soldiers are shown and 15
// are due with the same looks, three are added; if only 9 are due, the whole patrol is dismissed
// and made anew.
void CCityHeroCampController::refreshNPC()
{
    if (_heroId() <= 0)
    {
        _dismissPatrol();
        return;
    }
    const MSG_BATTLE_HERO_INFO* record = m_manager->getHeroInfo(_heroId());
    // Without a record the figures stay as they are, unlike the case of no hero above.
    if (!record)
        return;
    const SoldierConfigManager& soldiers = *SoldierConfigManager::singleton();
    const Looks looks{.hero = HeroConfigManager::singleton()->GetConfig(_heroId()),
                      .quality = record->quality,
                      .star = record->star,
                      .soldier = soldiers.GetConfig(record->soldierId),
                      .soldierLevel = soldiers.GetConfig(record->soldierId, record->soldierLevel),
                      .level = record->level};
    // A soldier id of 0 is valid and means a hero without a troop; any other id must have its
    // configuration.
    if (!looks.hero || (record->soldierId != 0 && !looks.soldierLevel))
        return;

    // Without a soldier level the count is 0, so the loop below never passes a null configuration
    // on.
    const int soldierCount = looks.soldierLevel ? record->soldierCount : 0;
    if (looks != m_shown || soldierCount < m_shownSoldiers)
    {
        // The order matters: dismissing resets m_shown and the soldier count, and _addHeroFigure
        // reads the new m_shown.
        _dismissPatrol();
        m_shown = looks;
        _addHeroFigure();
    }
    for (; m_shownSoldiers < soldierCount; ++m_shownSoldiers)
        _addFigure<CCityNPCSoldier>().init(looks.soldier, looks.soldierLevel);
}

void CCityHeroCampController::showCircle(bool show)
{
    if (show)
        m_circle.show(getCentre().x, getCentre().y, static_cast<float>(m_level->defenseRange), 0);
    else
        m_circle.hide();
}

void CCityHeroCampController::setFocus(int x, int y)
{
    // Corrected once, so that the whole patrol gets the same point.
    fixFocusPos(x, y);
    for (CCityNPCSoldier* figure : getPatrol())
        figure->goFocus(x, y);
}

void CCityHeroCampController::fixFocusPos(int& x, int& y) const
{
    // The far limit leaves room for the building's size: with an end of 40 and a size of 3, the
    // highest cell is 37.
    const auto ontoMap = [](int coordinate, int size) {
        return std::min(std::max(coordinate, CCityMapManager::kFirstBuildCell), CCityMapManager::kBuildCellsEnd - size);
    };
    const CellPos centre = _gatheringPoint();
    CellPos point{ontoMap(x, getBuildConfig()->width), ontoMap(y, getBuildConfig()->height)};
    // The reach is applied after the map's limits, and the walk comes last, as it only moves
    // towards the centre and so does not undo either.
    point = keepWithinReach(point, centre, m_level->defenseRange2);
    // A negative id marks ground that is never built on. The centre ends the walk whatever its own
    // id, so the loop has a sure stop.
    while (point != centre && m_manager->getBuildingID(point.x, point.y) < 0)
        point = stepTowards(point, centre);
    x = point.x;
    y = point.y;
}

std::vector<CCityNPCSoldier*> CCityHeroCampController::getPatrol() const
{
    std::vector<CCityNPCSoldier*> patrol;
    for (const int id : m_figures)
    {
        // Ids that lead to no figure of this kind are left out, so callers need no null check.
        if (auto* figure = m_manager->getNPCManager()->GetNPC<CCityNPCSoldier>(id))
            patrol.push_back(figure);
    }
    return patrol;
}

bool CCityHeroCampController::isConcernedWith(const ClientHeroInfo& hero) const
{
    // Asks only where the hero is stationed now. His departure reaches the camp through
    // onAttachHeroChanged.
    return m_manager->getHeroAttachManager()->getBuildByHeroID(hero.getID()) == m_index;
}

void CCityHeroCampController::onHeroChanged()
{
    refreshNotice();
    refreshNPC();
}

int CCityHeroCampController::_heroId() const
{
    return m_manager->getHeroAttachManager()->getHeroAt(m_index, 0);
}

CellPos CCityHeroCampController::_gatheringPoint() const
{
    const Rangle area = getArea();
    // Halves are whole numbers: x 10 with width 3 gives 11.
    return {area.x + area.w / 2, area.y + area.h / 2};
}

void CCityHeroCampController::_dismissPatrol()
{
    // getPatrol returns its own list, so detaching figures does not disturb this loop.
    for (const CCityNPCSoldier* figure : getPatrol())
    {
        // The id is read first because the figure must not be touched once it is removed.
        const int id = figure->getID();
        detachNPC(id);
        m_manager->getNPCManager()->RemoveNPC(id);
    }
    m_shown = {};
    m_shownSoldiers = 0;
}

template <class Figure>
Figure& CCityHeroCampController::_addFigure()
{
    // The figure gets its gathering point and joins the camp's list here, but its looks are left
    // to the caller, who must call init on it.
    Figure* figure = m_manager->getNPCManager()->spawn<Figure>(m_manager);
    figure->setFocus(_gatheringPoint().x, _gatheringPoint().y);
    addNPC(figure->getID());
    return *figure;
}

void CCityHeroCampController::_addHeroFigure()
{
    CCityNPCHero& hero = _addFigure<CCityNPCHero>();
    hero.init(m_shown.hero, m_shown.quality, m_shown.star, m_manager->getSceneType());
    IModel& model = *hero.getModel();
    model.showHP(true, eModelHPBarStyle::Permanent);
    model.showLV(m_shown.level, m_shown.quality, eModelHPBarStyle::Permanent);
    // The bar's colour tells a visited city, red, from the player's own, green.
    model.updateHP(1, isVisitOnly() ? IModel::kRed : IModel::kGreen);
}
