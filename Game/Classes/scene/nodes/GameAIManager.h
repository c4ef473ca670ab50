// The walkers of the older city view. The city's figures are display models now, so it is never given a scene or a
// home building and places no walker; making it is what seeds the display's random generator.
#pragma once

#include "Engine/base/Geometry.h"

#include <map>
#include <vector>

class AStarWalk;
class BaseScene;
class Building;
class INode;
class PlayerBase;

class GameAIManager
{
public:
    static GameAIManager* Instance();
    static void Release();

    void setCurrHome(PlayerBase* home);
    void setLastMovedBuilding(int id) { m_lastMovedBuilding = id; }
    // Starts a walker at a fifth of the home's buildings, and at eight at the most.
    void initNPC();

    void AI(float /*seconds*/) {}
    void terminateAI() {}
    void barrackTouched(Building* /*building*/) {}
    // The home's buildings that walkers visit, in the order of their ids.
    const std::vector<Building*>& GetBuildings() const { return m_buildings; }

    // Collects the home's buildings that walkers visit, when the home's list has changed in size.
    void getBuildingFromHome();
    // Sends a walker on: two times in three to a building drawn at random, else back to the home building.
    void nextBuilding(INode* walker, INode* node);
    // Walkers lay no paths here, and every path is taken as laid.
    bool appendPath(const engine::Point& /*from*/, const engine::Point& /*to*/, INode* /*walker*/, float /*speed*/)
    {
        return true;
    }

private:
    GameAIManager();

    // Null when the draw falls on the home building, or on one that has a walker.
    Building* getRandBuilding() const;

    static inline GameAIManager* m_pInstance = nullptr;

    AStarWalk* m_random;
    PlayerBase* m_home = nullptr;
    BaseScene* m_scene = nullptr;
    Building* m_homeBuilding = nullptr;
    std::vector<Building*> m_buildings;
    std::size_t m_buildingCount = 0; // of the home's list when the buildings were collected
    std::map<int, INode*> m_walkers; // by building id
    int m_lastMovedBuilding = -1;
};
