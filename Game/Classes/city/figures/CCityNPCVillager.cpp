/*
 * Sends a villager on strolls through the city. setOff shows it, and after a pause findNewTarget
 * draws a building to walk to. Each arrival starts another pause, and onIdle calls findNewTarget
 * when it is over, until enough visits are made and the villager goes home and is hidden. The
 * state tells onTargetArrived which kind of walk has ended and onIdle how long to wait.
 */
#include "city/figures/CCityNPCVillager.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"

#include <cstdlib>

namespace
{
constexpr const char* kModelFile = "army/n_02_lv1.ccbi";
constexpr float kSpeed = 0.0025f;
constexpr int kVisitsPerStroll = 3;
constexpr uint32_t kPauseAtBuildingMs = 3000;
constexpr uint32_t kPauseElsewhereMs = 1000;

constexpr int kBuildingDraws = 5;
constexpr int kSpotReach = 10; // Cells from the building's corner
// Ends the search beside a building that the server has put where nothing is free.
constexpr int kSpotDraws = 1000;

bool isWorthAVisit(int buildingType)
{
    // Both ends belong to a range: type 17 is visited, type 18 is not.
    constexpr std::pair<int, int> kRanges[] = {{0, 7}, {10, 17}, {30, 35}, {40, 44}, {98, 199}, {201, 249}};
    return std::ranges::any_of(kRanges, [buildingType](const auto& range) {
        return buildingType >= range.first && buildingType <= range.second;
    });
}

int drawNear(int coordinate)
{
    // Coordinate 30 gives 21 to 40.
    return coordinate + kSpotReach - static_cast<int>(lrand48() % (2 * kSpotReach));
}

bool isOnEdgeLine(CellPos cell, const Rangle& area)
{
    constexpr Rangle kInsideBorder{1, 1, kGridSize - 2, kGridSize - 2};
    // The lines run on past the corners: for an area at x 20, a cell with x 20 passes whatever its
    // y, if it is off the grid's border.
    return kInsideBorder.contains(cell) &&
           (cell.x == area.x || cell.y == area.y || cell.x == area.x + area.w || cell.y == area.y + area.h);
}
} // namespace

uint32_t myrand()
{
    // One sequence for all callers, the same in each run of the program: 233, then 4645554.
    // Overflow just wraps, as the type is unsigned.
    static uint32_t seed = 0;
    seed = seed * 19937 + 233;
    return seed;
}

CCityNPCVillager::CCityNPCVillager(CCityBuildManager* city, int homeIndex) : CCityNPC(city), m_homeIndex(homeIndex)
{
    m_speed = kSpeed;
    loadModel(kModelFile);
    play(kIdleFace);
    setVisible(false);
    setActive(false);
}

void CCityNPCVillager::setOff()
{
    m_visits = 0;
    m_state = State::SettingOff;
    m_pauseStartMs = SSTimer::getTimeCountMS();
    play(kIdleFace);
    setVisible(true);
    setActive(true);
}

void CCityNPCVillager::setTarget(int buildIndex)
{
    const CCityController* building = m_city->getBuilding(buildIndex);
    if (!building)
        return;
    runTo(building->getBuildType() == building_type::kTownHall ? doorOf(*building) : _drawSpotNear(*building));
    m_targetIndex = buildIndex;
    m_state = State::WalkingToBuilding;
}

void CCityNPCVillager::findNewTarget()
{
    if (m_visits >= kVisitsPerStroll)
    {
        setTarget(m_homeIndex);
        // Set after setTarget, which leaves WalkingToBuilding; otherwise the arrival would start
        // another pause instead of ending the stroll.
        m_state = State::WalkingHome;
        return;
    }
    m_state = State::Choosing;
    // If all five draws fail, the state stays Choosing. The pause is not started anew, so onIdle
    // tries again on the next tick.
    for (int draw = 0; draw < kBuildingDraws; ++draw)
    {
        const int index = _drawBuilding();
        if (index != 0 && index != m_targetIndex)
        {
            setTarget(index);
            return;
        }
    }
}

void CCityNPCVillager::run()
{
    if (m_state != State::AtHome)
        CCityNPC::run();
}

void CCityNPCVillager::onTargetArrived()
{
    ++m_visits;
    if (m_state == State::WalkingHome)
    {
        // With no last target, the next stroll may begin with any building.
        m_targetIndex = 0;
        m_state = State::AtHome;
        setActive(false);
        setVisible(false);
        return;
    }
    play(kWorkFace);
    m_pauseStartMs = SSTimer::getTimeCountMS();
    m_state = State::Pausing;
}

void CCityNPCVillager::onIdle()
{
    if (millisecondsSince(m_pauseStartMs) > (m_state == State::Pausing ? kPauseAtBuildingMs : kPauseElsewhereMs))
        findNewTarget();
}

int CCityNPCVillager::_drawBuilding() const
{
    const auto& indexesByType = m_city->getAllBuildByType();
    if (indexesByType.empty())
        return 0;
    // The type is drawn before the building, so ten buildings of one type are not visited more
    // than a single one of another. An unsuitable type gives 0, which findNewTarget counts as a
    // failed draw.
    const auto& [type, indexes] = *std::next(indexesByType.begin(), myrand() % indexesByType.size());
    return isWorthAVisit(type) && !indexes.empty() ? indexes[myrand() % indexes.size()] : 0;
}

RCalc_Vector CCityNPCVillager::_drawSpotNear(const CCityController& building) const
{
    const Rangle area = building.getArea();
    for (int draw = 0; draw < kSpotDraws; ++draw)
    {
        const CellPos spot{drawNear(area.x), drawNear(area.y)};
        // The villager's own cell is refused so that it has somewhere to walk. A blocked cell will
        // do if it lies on an edge line of the building.
        if (spot != getCell() && (m_city->checkBlock(spot.x, spot.y) == 0 || isOnEdgeLine(spot, area)))
            return {static_cast<float>(spot.x), static_cast<float>(spot.y)};
    }
    // With no spot found, its present position becomes the target.
    return getPos();
}
