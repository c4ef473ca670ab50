/*
 * Collects the buildings of a home that walkers may visit, starts the walkers and draws their next
 * targets. Setting a home empties the collection, getBuildingFromHome fills it again, and both
 * initNPC and nextBuilding draw from it through getRandBuilding. The draws use the AStarWalk
 * instance, which the constructor fetches.
 */
#include "scene/nodes/GameAIManager.h"

#include "data/legacy/LegacyRecords.h"
#include "player/PlayerBase.h"
#include "player/legacy/GameObject.h"
#include "scene/BaseScene.h"
#include "scene/nodes/AStarWalk.h"
#include "scene/nodes/INode.h"

#include <algorithm>

GameAIManager::GameAIManager() : m_random(AStarWalk::Instance()) {}

GameAIManager* GameAIManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new GameAIManager;
    return m_pInstance;
}

void GameAIManager::Release()
{
    // The pointer is already null while the old manager is destroyed, and the next call of
    // Instance makes a new one.
    delete std::exchange(m_pInstance, nullptr);
}

void GameAIManager::setCurrHome(PlayerBase* home)
{
    m_home = home;
    // A count of 0 makes the next collection run for a home that has buildings, even if it has as
    // many as the last one.
    m_buildingCount = 0;
    m_buildings.clear();
}

void GameAIManager::getBuildingFromHome()
{
    // Walls, and the buildings that heroes are bound to as their lodges, are not visited.
    constexpr std::uint8_t kWall = 4;
    constexpr std::uint8_t kLodge = 4;

    if (!m_home || m_home->GetBuildingList().size() == m_buildingCount)
        return;
    m_buildingCount = m_home->GetBuildingList().size();
    m_buildings.clear();
    for (const auto& [id, building] : m_home->GetBuildingList())
    {
        const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
        if (info && info->kind != kWall && !(info->kind == T_BuildInfo::kHeroBound && info->subType == kLodge))
            m_buildings.push_back(building);
    }
}

void GameAIManager::initNPC()
{
    constexpr std::size_t kBuildingsPerWalker = 5;
    constexpr std::size_t kMaxWalkers = 8;
    constexpr int kWalkerType = 6001;

    if (!m_homeBuilding || !m_home || !m_scene || !m_walkers.empty())
        return;
    getBuildingFromHome();
    // 23 visited buildings give 4 walkers, and 40 or more give 8. A draw that yields null still
    // uses up its turn, so fewer may start.
    for (std::size_t left = std::min(m_buildings.size() / kBuildingsPerWalker, kMaxWalkers); left > 0; --left)
    {
        Building* building = getRandBuilding();
        if (INode* node = building ? m_scene->GetBuildingNode(building) : nullptr)
            m_walkers[building->GetID()] = m_scene->CreateNPC(kWalkerType, m_scene->GetNodeEnterPoint(node));
    }
}

void GameAIManager::nextBuilding(INode* walker, INode* /*node*/)
{
    constexpr int kHomeOneIn = 3;
    // A null draw is not repeated: the walker gets no new path from this call.
    Building* target = m_random->randGet(kHomeOneIn) != 0 ? getRandBuilding() : m_homeBuilding;
    INode* entrance = target && m_scene ? m_scene->GetBuildingNode(target) : nullptr;
    if (walker && entrance)
        appendPath(walker->getPosition(), m_scene->GetNodeEnterPoint(entrance), walker, 0);
}

Building* GameAIManager::getRandBuilding() const
{
    if (m_buildings.empty())
        return nullptr;
    // The drawn number is used as an index, so it has to lie below the size; the check for an
    // empty list comes first for that reason.
    Building* building = m_buildings[m_random->randGet(static_cast<int>(m_buildings.size()))];
    return building == m_homeBuilding || m_walkers.contains(building->GetID()) ? nullptr : building;
}
