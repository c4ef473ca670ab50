/*
 * Spawns ten villagers when the town hall syncs and lets them leave one at a time at random
 * intervals. onSync keeps their ids and sets the first departure; run compares the clock with that
 * time and calls goOneNPC once it has passed. Only ids are stored, so each villager is looked up
 * again before use.
 */
#include "city/controllers/CCityTownHallController.h"

#include "city/CCityBuildManager.h"
#include "city/figures/CCityNPCManager.h"
#include "city/figures/CCityNPCVillager.h"
#include "core/SSTimer.h"
#include "data/city/BuildConfigManager.h"

#include <cstdlib>

namespace
{

const BuildControllerAutoRegister registration(building_type::kTownHall, makeController<CCityTownHallController>);

constexpr int kVillagers = 10;
constexpr unsigned kLeastDepartureGapMs = 1000;
constexpr unsigned kFirstDepartureSpreadMs = 8192;
constexpr unsigned kDepartureSpreadMs = 16384;
constexpr float kOutOfTheDoor = 4.712389f; // Towards smaller y.

} // namespace

void CCityTownHallController::onSync()
{
    CCityController::onSync();
    if (!m_manager)
        return;
    for (int count = 0; count < kVillagers; ++count)
    {
        const int id = m_manager->getNPCManager()->spawn<CCityNPCVillager>(m_manager, m_index)->getID();
        addNPC(id);
        m_villagerIds.push_back(id);
    }
    _scheduleDeparture(kFirstDepartureSpreadMs);
}

void CCityTownHallController::run()
{
    if (m_nextDepartureMs < SSTimer::getTimeCountMS())
        goOneNPC();
}

void CCityTownHallController::goOneNPC()
{
    // Set before the search, so that a round that finds no idle villager also waits for the next
    // gap instead of searching again on every run.
    _scheduleDeparture(kDepartureSpreadMs);
    for (const int id : m_villagerIds)
    {
        auto* villager = m_manager->getNPCManager()->GetNPC<CCityNPCVillager>(id);
        if (!villager || !villager->isIdle())
            continue;

        const BuildConfig& hall = *getBuildConfig();
        villager->setDirection(kOutOfTheDoor);
        // Halfway along the width, and one less in y than the margin beside the building: with
        // width 4, height 4 and buildingHeight 3 the villager starts at x + 2, y - 0.5.
        villager->setPos(m_committedCell.x + hall.width * 0.5f,
                         m_committedCell.y + (hall.height - hall.buildingHeight) * 0.5f - 1);
        villager->setOff();
        return;
    }
}

void CCityTownHallController::_scheduleDeparture(unsigned spreadMs)
{
    // The remainder runs from 0 to spreadMs - 1, so spreadMs must not be 0. The first departure
    // comes 1000 to 9191 ms after the sync, a later one 1000 to 17383 ms after the one before was
    // due to start.
    m_nextDepartureMs = SSTimer::getTimeCountMS() + kLeastDepartureGapMs + static_cast<unsigned>(lrand48()) % spreadMs;
}
