// The world's answers to "who is where". The order of each answer decides targets, so recorded battles depend on it.
#include "battle/world/CToyManager.h"

#include "battle/targeting/CLinePointChoice.h"
#include "battle/targeting/CStraightSkillChoice.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "data/TableLookup.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{
// At this radius the diamond has 481 cells. Moving the limit changes which units are found, not
// just the cost, because the two searches measure differently.
constexpr short kLargestCellSearchRadius = 15;

// The camp is tested for each unit because a map cell can hold units of both sides.
bool isTarget(const CToy& toy, CAMP_TYPE camp, bool withTraps)
{
    return toy.getCamp() == camp && toy.isLiving() && (withTraps || !toy.isTrap());
}

bool isTargetAt(const CToy& toy, CAMP_TYPE camp, ALTITUDE_TYPE altitude, bool withTraps)
{
    return isTarget(toy, camp, withTraps) && sharesAltitude(toy.doGetAltitude(), altitude);
}

// A hero's distance is stored as a negative key. In rising order a hero 7 cells away, at -7, comes
// before a soldier at 2, and a hero at 9 comes before both. Code that reads the key as a distance
// has to drop the sign.
void addByDistance(CToy* toy, int distance, ToysByDistance& out)
{
    out.emplace(toy->getClass() == TOY_CLASS_TYPE::Hero ? -distance : distance, toy);
}

// Adds the accepted units that stand in the cells: each once, in the order of their running ids.
template <class Cells, class Predicate>
void addToysInCells(const CMapManager& map, const Cells& cells, Predicate accepts, const CellPos& origin,
                    ToysByDistance& out)
{
    ToyList found;
    for (const CellPos& cell : cells)
        std::ranges::copy_if(map.getInside(cell), std::back_inserter(found), accepts);
    // A unit that covers several of the cells is found once for each. Sorting by id puts its
    // copies side by side, which unique() needs, and makes the result independent of the order of
    // the cells.
    std::ranges::sort(found, {}, &CToy::getID);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (CToy* toy : found)
        addByDistance(toy, toy->getDistance(origin), out);
}

// A missing list gives an empty answer. The stable sort keeps units with equal HP in the order in
// which they joined.
ToyList livingByHp(const ToyList* toys)
{
    ToyList living;
    if (toys)
        std::ranges::copy_if(*toys, std::back_inserter(living), &CToy::isLiving);
    std::ranges::stable_sort(living, {}, &CToy::getHp);
    return living;
}
} // namespace

const ToyList& CToyManager::getToyList(CAMP_TYPE camp) const
{
    return _camp(camp).toys;
}

// Finds fallen heroes too, and those of both camps.
CToy* CToyManager::getHeroToyByID(int id) const
{
    const auto found = std::ranges::find(m_heroes, id, &CToy::getID);
    return found == m_heroes.end() ? nullptr : *found;
}

const ToyList* CToyManager::getToysByClass(CAMP_TYPE camp, TOY_CLASS_TYPE toyClass) const
{
    // The whole camp list serves for Any, and this works for None as well. Other classes under
    // None give null, since _enlist() does not sort those buildings by class.
    if (toyClass == TOY_CLASS_TYPE::Any)
        return &getToyList(camp);
    const ToysByClass* byClass = getMapByCamp(camp);
    return byClass ? findRecord(*byClass, toyClass) : nullptr;
}

const ToyList* CToyManager::getToyBySoliderType(CAMP_TYPE camp, int typeId) const
{
    const ToysByType* byType = getSoldierTypeMap(camp);
    return byType ? findRecord(*byType, typeId) : nullptr;
}

const CToyManager::ToysByClass* CToyManager::getMapByCamp(CAMP_TYPE camp) const
{
    return camp == CAMP_TYPE::None ? nullptr : &_camp(camp).byClass;
}

const CToyManager::ToysByType* CToyManager::getSoldierTypeMap(CAMP_TYPE camp) const
{
    return camp == CAMP_TYPE::None ? nullptr : &_camp(camp).soldiersByType;
}

void CToyManager::getTargetInRadiusOptimize(const CMapManager* map, CAMP_TYPE camp, ALTITUDE_TYPE altitude,
                                            short radius, const CellPos& centre, ToysByDistance& out,
                                            bool withTraps) const
{
    if (radius > kLargestCellSearchRadius)
        getTargetInRadiusByMap(map, camp, altitude, radius, centre, out, withTraps);
    else
        getTargetsInRadius(map, camp, altitude, radius, centre, out, withTraps);
}

// Walks the camp's list and asks each unit for its distance. The map is only checked for null, so
// its cells play no part in the answer.
void CToyManager::getTargetInRadiusByMap(const CMapManager* map, CAMP_TYPE camp, ALTITUDE_TYPE altitude, short radius,
                                         const CellPos& centre, ToysByDistance& out, bool withTraps) const
{
    if (!map)
        return;
    for (CToy* toy : getToyList(camp))
    {
        if (!isTargetAt(*toy, camp, altitude, withTraps))
            continue;
        if (const int distance = toy->getDistance(centre); distance <= radius)
            addByDistance(toy, distance, out);
    }
}

void CToyManager::getTargetsInRadius(const CMapManager* map, CAMP_TYPE camp, ALTITUDE_TYPE altitude, short radius,
                                     const CellPos& centre, ToysByDistance& out, bool withTraps) const
{
    if (!map)
        return;
    std::vector<CellPos> cells;
    getCellPosInRadius(map, radius, centre, cells);
    // Altitude is tested here as in the search by list, so both routes of
    // getTargetInRadiusOptimize() accept the same kinds of unit.
    const auto accepts = [&](const CToy* toy) { return isTargetAt(*toy, camp, altitude, withTraps); };
    addToysInCells(*map, cells, accepts, centre, out);
}

void CToyManager::getCellPosInRadius(const CMapManager* map, short radius, const CellPos& centre,
                                     std::vector<CellPos>& out) const
{
    if (!map)
        return;
    const auto add = [&out](const CellPos& cell) {
        // Cells off the map are left out, so near an edge the diamond is cut short.
        if (CMapManager::checkCellValid(cell))
            out.push_back(cell);
    };
    for (int dy = -radius; dy <= radius; ++dy)
    {
        const int y = centre.y + dy;
        add({centre.x, y});
        // Each row narrows with its distance from the centre. Radius 1 around (5, 5) gives (5, 4),
        // then (5, 5), (6, 5), (4, 5), then (5, 6). A negative radius gives nothing.
        for (int dx = 1; dx <= radius - std::abs(dy); ++dx)
        {
            add({centre.x + dx, y});
            add({centre.x - dx, y});
        }
    }
}

void CToyManager::getTargetStraight(const CellPos& from, const CellPos& to, int width, int length,
                                    std::deque<CellPos>& out) const
{
    CStraightSkillChoice().getEffectPoints(from, to, width, length, out);
}

// Reads the world's own map, not one passed in, and does not test altitude, so flying and ground
// units are both hit. Distances are measured from the start of the line.
void CToyManager::getTargetInStraight(CAMP_TYPE camp, const CellPos& from, const CellPos& to, int width, int length,
                                      ToysByDistance& out, bool withTraps) const
{
    if (!m_map)
        return;
    std::deque<CellPos> cells;
    getTargetStraight(from, to, width, length, cells);
    const auto accepts = [&](const CToy* toy) { return isTarget(*toy, camp, withTraps); };
    addToysInCells(*m_map, cells, accepts, from, out);
}

void CToyManager::getLinePoints(CToy* from, CToy* to, int count, int spacing, std::vector<CellPos>& out) const
{
    CLinePointChoice().getLinePoints(from, to, count, spacing, out);
}

// The count is shared by both classes. If 3 are asked for and 2 heroes live, the third is the
// soldier with the lowest HP. A hero with 900 HP still comes before a soldier with 10.
void CToyManager::getTragetsByHp(CAMP_TYPE camp, int count, ToyList& out) const
{
    for (const TOY_CLASS_TYPE toyClass : {TOY_CLASS_TYPE::Hero, TOY_CLASS_TYPE::Soldier})
    {
        for (CToy* toy : livingByHp(getToysByClass(camp, toyClass)))
        {
            // Tested before adding, so a count of 0 or less adds nothing.
            if (count-- <= 0)
                return;
            out.push_back(toy);
        }
    }
}

// Takes heroes of both camps, and a hero exactly at the radius counts.
void CToyManager::getHeroInRadius(const CellPos& centre, int radius, ToyList& out) const
{
    std::ranges::copy_if(m_heroes, std::back_inserter(out),
                         [&](const CToy* hero) { return hero->isLiving() && hero->getDistance(centre) <= radius; });
}

void CToyManager::getHeroInRadius(const CellPos& centre, int radius, CAMP_TYPE camp, ToyList& out) const
{
    ToyList heroes;
    getHeroInRadius(centre, radius, heroes);
    std::ranges::copy_if(heroes, std::back_inserter(out), [camp](const CToy* hero) { return hero->getCamp() == camp; });
}

void CToyManager::getArenaToyByRoad(int lane, CAMP_TYPE camp, ToyList& out) const
{
    CToy* base = nullptr;
    for (CToy* toy : getToyList(camp))
    {
        // A building on the lane itself is added as a unit and never becomes the extra entry.
        if (toy->getArenaRoads() == lane)
            out.push_back(toy);
        else if (toy->isBuilding())
            base = toy;
    }
    // Added even when null, so callers have to check the last entry, as onRelive() does.
    out.push_back(base);
}

void CToyManager::getMyMirrors(const CToy* hero, ToyList& out) const
{
    if (!hero)
        return;
    // Only the hero's own camp is searched, so a copy must fight on the same side to be found.
    std::ranges::copy_if(getToyList(hero->getCamp()), std::back_inserter(out),
                         [hero](const CToy* toy) { return toy->isMirror() && toy->getHostToy() == hero; });
}

bool CToyManager::isAllDead(CAMP_TYPE camp, TOY_CLASS_TYPE toyClass) const
{
    const ToyList* toys = getToysByClass(camp, toyClass);
    // A camp that never had such units counts as all dead, just like one that lost them.
    return !toys || std::ranges::none_of(*toys, &CToy::isLiving);
}

// False does not mean that the cell is blocked: it is also the answer for a cell that was free
// from the start, which is left as it was. It comes too when there is no map or when what blocks
// the cell is not a building.
bool CToyManager::getOkCell(CellPos& cell) const
{
    if (!m_map || !m_map->checkCollision(cell))
        return false;
    const ToyList& inside = m_map->getInside(cell);
    const auto building = std::ranges::find_if(inside, &CToy::isBuilding);
    // The building writes its attack point into the caller's cell, and its own answer says whether
    // it found one.
    return building != inside.end() && (*building)->getAttackPoint(*building, cell);
}
