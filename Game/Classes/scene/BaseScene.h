// What the home, battle and arena scenes share. A scene is no node: it owns a map layer, which the stage shows, and the
// effects and overlays that play on it. SceneManager owns the scenes.
#pragma once

#include "scene/map/CMapInfoManager.h"
#include "scene/map/NormalMap.h"

#include <list>
#include <set>

class Building;
class ISceneEffect;

namespace engine
{
class SpriteBatchNode;
}

class BaseScene : public engine::Object
{
public:
    using CellList = std::list<std::pair<int, int>>;

    class EffectManager;

    BaseScene();
    ~BaseScene() override;

    // Null until the scene's Init.
    NormalMap* GetMapLayer() const { return m_map; }
    // Takes everything off the map, and centres the camera.
    virtual void ResetAll();
    // Starts the scene effects of the map file anew.
    void LoadSceneEffect();

    // Positions are cells. Gives the id of the running effect, or 0 when nothing plays.
    unsigned PlayGroundEffect(int effectId, float x, float y);
    bool StopGroundEffect(unsigned id);
    bool IsGroundEffectAlive(unsigned id) const { return m_groundEffects.contains(id); }
    engine::Ref<ISceneEffect> GetSceneEffect(unsigned id) const;
    void SetGroundEffectPos(unsigned id, float x, float y);

    // Shows the deployment zone: fading out over `duration`, or pulsing for good without one.
    void ShowDefenseView(float duration);
    // Outlines the cells with a pulse of that duration; null fades the outline out.
    void showPlaceArea(const CellList* cells, unsigned durationMs);

    // The rest serves the data-driven nodes of the older city view, and is in BaseSceneNodes.cpp.

    // Switching off puts back whichever node was selected last.
    void SetSelectedStatus(INode* node, bool selected);
    // A marker node at a map point, or at the centre of area 0 for a negative one.
    void AddPointAction(int nodeId, int x, int y, float scale);
    void RemovePoint();
    // The map point in front of a node's footprint.
    engine::Point GetNodeEnterPoint(INode* node) const;
    engine::Point GetNodeEnterPointByData(NodeData* data) const;
    // The city has no walkers.
    INode* CreateNPC(int /*npcType*/, const engine::Point& /*position*/) { return nullptr; }
    void DeleteNPC(INode* /*walker*/) {}
    // For the end of an action sequence.
    void removeNodeFromParent(engine::Node* node)
    {
        if (node)
            node->removeFromParent();
    }
    // The older scene kept no values on cells.
    int GetCellValue(unsigned char /*x*/, unsigned char /*y*/) const { return 0; }

    // Walls that stand out from a row. Nothing names a key, so no wall is special.
    bool IsSpecialWall(INode* wall) const;
    // The list is kept in descending order of the walls' values; a wall is listed once.
    void AddSpecialWall(INode* wall);
    void RemoveSpecialWall(INode* wall);
    const std::vector<engine::WeakRef<INode>>& GetSpecialWalls() const { return m_specialWalls; }
    // Shows how full a gold or elixir store, or an elixir pump, is by the frame of its node: 0 to 3.
    void UdataBuildingCapacity(Building* building);
    // The map node of a building of the older city model: the building node on the building's cell of area 0 whose
    // data holds its instance id. Null when it has none.
    INode* GetBuildingNode(Building* building) const;
    // Takes the status markers off a node. No table names the markers to put in their place.
    void SetAdvancedStatus(INode* node, int count, int a, int b, int c);

protected:
    // Makes the map and becomes the target of its events.
    void _takeMap(int mapId, MapKind kind, bool drawNow, eSceneType type);
    // The view that the city and a battle open with: the middle of the map, from afar.
    void _showOverview();
    // Plays one Effect element of the map file; null when it names no layout.
    EffectManager* _addSceneEffect(const TableRow& effect, eMapContentLevel level);

    engine::Ref<NormalMap> m_map;

private:
    void _fillPlaceArea(const CellList& cells, float seconds);
    void _fadePlaceArea(float seconds);
    void _deselect();

    std::map<unsigned, engine::Ref<ISceneEffect>> m_groundEffects;
    std::vector<std::unique_ptr<EffectManager>> m_sceneEffects;
    engine::WeakRef<engine::SpriteBatchNode> m_placeArea;

    std::set<int> m_specialWallKeys;
    std::vector<engine::WeakRef<INode>> m_specialWalls;
    int m_leadingWallCount = 0;

    engine::WeakRef<INode> m_pointMarker;
    engine::WeakRef<INode> m_selectedNode;
    // Where the selected node stood before it jumped.
    engine::Point m_selectedPosition;
};
