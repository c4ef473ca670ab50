// The walkers of the older city view. The city's figures are display models now, so it is never given a scene or a
// home building and places no walker; making it is what seeds the display's random generator.
#pragma once

#include <map>
#include <vector>

class AStarWalk;
class BaseScene;
class INode;
class PlayerBase;
struct NodeData;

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
    void barrackTouched(NodeData* /*building*/) {}

private:
    GameAIManager();

    // Collects the home's buildings that walkers visit.
    void getBuildingFromHome();
    // Null when the draw falls on the home building, or on one that has a walker.
    NodeData* getRandBuilding() const;

    static inline GameAIManager* m_pInstance = nullptr;

    AStarWalk* m_random;
    PlayerBase* m_home = nullptr;
    BaseScene* m_scene = nullptr;
    NodeData* m_homeBuilding = nullptr;
    std::vector<NodeData*> m_buildings;
    std::map<const NodeData*, INode*> m_walkers;
    int m_lastMovedBuilding = -1;
};
