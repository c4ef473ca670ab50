// A test bed for the data-driven scene nodes: map 2 with a fixed set of nodes, wired so that a touch on the map turns
// a walking figure and sends it to the point, turns a radar dish towards it, and, each time the dish stops, sends a
// flyer from the dish to the point, where an explosion plays. SceneManager makes it on request; nothing shows it.
#pragma once

#include "Engine/base/Ref.h"

#include <cstdint>

class INode;
class NormalMap;

class TestScene
{
public:
    static constexpr int kMapId = 2;
    static constexpr int kNoTarget = -1;

    TestScene();
    bool init();

    NormalMap* GetMapLayer() const { return m_map; }

    // The walking direction, 0 to 7, of a move by (dx, dy) map points.
    static int DirectionOf(int dx, int dy);

    void MapTouched(int area, int x, int y, INode* node);
    void OnMoveEnd(INode* node, bool placed, bool* handled);
    bool OnRoleMoveEnd(INode* figure);
    bool OnRadarMoveEnd(INode* dish);
    bool OnFlyerMoveEnd(INode* flyer);
    bool OnBoomPlayStop(INode* explosion);

    INode* figure() const { return m_figure; }
    INode* dish() const { return m_dish; }
    INode* cycling() const { return m_cycling; }
    int touchCounter() const { return m_touchCounter; }

private:
    // The node of that id at level 1, placed on the map and put on its model level; null when it cannot be.
    INode* _addToCell(int id, int x, int y);
    INode* _addAt(int id, float x, float y);
    void _putOnMap(INode* node);
    void _takeOffMap(INode* node);

    engine::Ref<NormalMap> m_map;
    INode* m_figure = nullptr;
    INode* m_static = nullptr;
    INode* m_dish = nullptr;
    INode* m_cycling = nullptr;
    std::int32_t m_targetX = kNoTarget;
    std::int32_t m_targetY = kNoTarget;
    int m_direction = 0;
    int m_touchCounter = 0;
};
