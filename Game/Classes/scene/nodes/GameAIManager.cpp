#include "scene/nodes/GameAIManager.h"

#include "scene/BaseScene.h"
#include "scene/nodes/AStarWalk.h"
#include "scene/nodes/NodeData.h"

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
    delete std::exchange(m_pInstance, nullptr);
}

void GameAIManager::setCurrHome(PlayerBase* home)
{
    m_home = home;
    m_buildings.clear();
}

void GameAIManager::initNPC()
{
    constexpr std::size_t kBuildingsPerWalker = 5;
    constexpr std::size_t kMaxWalkers = 8;
    constexpr int kWalkerType = 6001;

    if (!m_homeBuilding || !m_home || !m_scene || !m_walkers.empty())
        return;
    getBuildingFromHome();
    for (std::size_t left = std::min(m_buildings.size() / kBuildingsPerWalker, kMaxWalkers); left > 0; --left)
    {
        if (const NodeData* building = getRandBuilding(); building && building->node)
            m_walkers[building] = m_scene->CreateNPC(kWalkerType, m_scene->GetNodeEnterPoint(building->node));
    }
}

NodeData* GameAIManager::getRandBuilding() const
{
    if (m_buildings.empty())
        return nullptr;
    NodeData* building = m_buildings[m_random->randGet(static_cast<int>(m_buildings.size()))];
    return building == m_homeBuilding || m_walkers.contains(building) ? nullptr : building;
}
