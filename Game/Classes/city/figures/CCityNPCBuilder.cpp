/*
 * Steers a builder through its states: out to a site, work at one spot after another, and home.
 * goWorkFor and goHome attach it to a building, set the state and start a walk. The base class
 * then reports the end of the walk to onTargetArrived, and onIdle decides what follows once there
 * is no route. The state must be right before either is called, as both branch on it.
 */
#include "city/figures/CCityNPCBuilder.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "data/city/BuildConfigManager.h"

#include <cstdlib>
#include <numbers>

namespace
{
constexpr const char* kModelFile = "army/n_01_lv1.ccbi";
constexpr float kWalkingSpeed = 0.004f;
constexpr float kHurryingSpeed = kWalkingSpeed * 1.5f;
constexpr uint32_t kWorkPerSpotMs = 2000;
constexpr int kLongestWayHomeMs = 60000;

constexpr float kFacingOutOfDoor = 3.9269907f;
constexpr float kFacingAlongX = 0;
constexpr float kFacingAlongY = std::numbers::pi_v<float> / 2;

// One of `length` cells from `first` on; not `current`, unless there is no other.
int drawOtherCell(int first, int length, int current)
{
    // With a single cell that is also the current one, the loop below would never end.
    if (length <= 1)
        return first;
    int cell = current;
    while (cell == current)
        cell = first + static_cast<int>(lrand48() % length);
    return cell;
}
} // namespace

CCityNPCBuilder::CCityNPCBuilder(CCityBuildManager* city) : CCityNPC(city)
{
    m_speed = kWalkingSpeed;
    // The model has to exist before setDirection, which does nothing without one.
    loadModel(kModelFile);
    setDirection(kFacingOutOfDoor);
    if (const CCityController* townHall = city->getTownhall())
    {
        m_homeIndex = townHall->getIndexID();
        const RCalc_Vector door = doorOf(*townHall);
        setPos(door.x, door.y);
    }
}

void CCityNPCBuilder::goWorkFor(int buildIndex)
{
    if (buildIndex == 0)
    {
        goHome();
        return;
    }
    CCityController* site = m_city->getBuilding(buildIndex);
    if (!site)
        return;

    // Drawn before the spot: _drawWorkSpot picks the cell by it, and onTargetArrived the direction
    // to face.
    m_side = (lrand48() & 1) != 0 ? Side::AlongY : Side::AlongX;
    // onIdle calls this again for the same site at each change of spot, which needs no new
    // attachment.
    if (buildIndex != m_hostId)
        _attachTo(*site);
    // The speed first, as the first leg of the walk is timed with it.
    m_speed = kHurryingSpeed;
    m_state = State::WalkingToWork;
    // Called back to work, the builder is no longer on a way home that could run out under it.
    m_giveUpWalking = nullptr;
    runTo(_drawWorkSpot(*site));
}

void CCityNPCBuilder::goHome()
{
    CCityController* home = m_city->getBuilding(m_homeIndex);
    if (!home)
        return;
    _attachTo(*home);
    m_state = State::WalkingHome;
    runTo(doorOf(*home));
    // If the walk lasts over a minute, this ends it as though the door had been reached. The state
    // is WalkingHome by then, so the arrival is taken as coming home.
    m_giveUpWalking = DelayCaller::callOnce([this] { onTargetArrived(); }, kLongestWayHomeMs);
}

void CCityNPCBuilder::detach()
{
    if (CCityController* host = m_city->getBuilding(m_hostId))
        host->detachNPC(getID());
}

void CCityNPCBuilder::run()
{
    // At home the route is empty, so the base would call onIdle and send the builder home again on
    // every tick.
    if (m_state != State::AtHome)
        CCityNPC::run();
}

void CCityNPCBuilder::onTargetArrived()
{
    if (m_state == State::WalkingToWork)
    {
        setDirection(m_side == Side::AlongX ? kFacingAlongY : kFacingAlongX);
        play(kWorkFace);
        m_state = State::Working;
        m_workStartMs = SSTimer::getTimeCountMS();
        m_speed = kWalkingSpeed;
    }
    else if (m_state == State::WalkingHome)
    {
        setVisible(false);
        play(kIdleFace);
        m_state = State::AtHome;
        m_giveUpWalking = nullptr;
        m_city->removeBuilder(this);
    }
}

void CCityNPCBuilder::onIdle()
{
    // A builder that found no way to its site also ends up here and turns back.
    if (m_state != State::Working)
        goHome();
    else if (millisecondsSince(m_workStartMs) >= kWorkPerSpotMs)
        goWorkFor(m_hostId);
}

void CCityNPCBuilder::onHostMoved()
{
    if (!isWorking())
        goHome();
    else if (m_state == State::WalkingToWork)
        goWorkFor(m_hostId);
}

void CCityNPCBuilder::_attachTo(CCityController& building)
{
    // Has to come first, as it finds the old host by m_hostId, which setHostID overwrites.
    detach();
    building.addNPC(getID());
    setHostID(building.getIndexID());
}

RCalc_Vector CCityNPCBuilder::_drawWorkSpot(const CCityController& site) const
{
    const BuildConfig& config = *site.getBuildConfig();
    // For a site at (20, 30), width 6 and building 4 by 4, AlongY gives a margin of 1. The spot is
    // then at x 20, one cell before the building, with y from 30 to 33 but not the builder's
    // present row.
    const int margin =
        (m_side == Side::AlongY ? config.width - config.buildingWidth : config.height - config.buildingHeight) / 2;
    CellPos spot{site.getCommittedCell().x + margin - 1, site.getCommittedCell().y + margin - 1};
    if (m_side == Side::AlongY)
        spot.y = drawOtherCell(spot.y, config.buildingHeight, getCell().y);
    else
        spot.x = drawOtherCell(spot.x, config.buildingWidth, getCell().x);
    return {static_cast<float>(spot.x), static_cast<float>(spot.y)};
}
