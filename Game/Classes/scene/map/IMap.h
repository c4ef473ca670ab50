// The layer on which a scene draws its world: an isometric map that pans and zooms. MapInfo.h explains the units.
#pragma once

#include "Engine/nodes/ScrollView.h"
#include "battle/SceneType.h"
#include "scene/map/MapInfo.h"

#include <functional>

class AdditionalBase;
class INode;
struct NodeData;

namespace engine
{
class RenderBatchNode;
}

class IMap : public engine::Layer, public engine::ScrollViewDelegate
{
public:
    // Positions in events are map points.
    using TouchDownEvent = std::function<bool(int x, int y)>;
    using TouchEvent = std::function<void(int area, int x, int y, INode* node)>;
    using MapEvent = std::function<void(IMap* map)>;
    using FrameEvent = std::function<void(float seconds)>;
    using AccelerateEvent = std::function<void(float x, float y)>;
    using ClickEvent = std::function<void(float cellX, float cellY)>;
    using MoveNodeBeginEvent = std::function<void(INode* node)>;
    using NodeMovingEvent = std::function<void(INode* node, bool allowed)>;
    using MoveNodeEndEvent = std::function<void(INode* node, bool placed, bool* handled)>;

    // The area of a point on a map that has none.
    static constexpr int kNoArea = -1;

    // The placement kinds of AddNode. Any other puts the node below all of these.
    static constexpr int kPlaceByPosition = 1;
    static constexpr int kPlaceOnTop = 2;
    static constexpr int kKeepOrder = -99;

    // Loading. Without `drawNow` the GetMapCount() pieces of the ground are left to LoadMap, `count` at a time.
    virtual void SetMap(const MapInfo* entry, bool drawNow) = 0;
    virtual const MapInfo* GetMapInfo() const = 0;
    virtual int GetMapCount() const = 0;
    virtual void LoadMap(int count) = 0;
    virtual const MapLoadData& getMapLoadData() const = 0;
    virtual eSceneType GetSceneType() const = 0;
    virtual void SetSceneType(eSceneType type) = 0;

    // Events. They are bound to the target, which is not owned: none is raised while it is null.
    virtual void SetTarge(void* target) = 0;
    virtual void SetTouchDownEvent(TouchDownEvent event) = 0;
    virtual void SetTouchEvent(TouchEvent event) = 0;
    virtual void SetEnterEvent(MapEvent event) = 0;
    virtual void SetExitEvent(MapEvent event) = 0;
    virtual void SetEnterFrameEvent(FrameEvent event) = 0;
    virtual void SetAccelerateEvent(AccelerateEvent event) = 0;
    // The home map gives its next tap to this, and not to the buildings.
    virtual void SetClickEvent(const ClickEvent& /*event*/) {}
    // No map drags nodes any more, so none raises these; the home map keeps them.
    virtual void SetMoveNodeBeginEvent(const MoveNodeBeginEvent& /*event*/) {}
    virtual void SetMoveNodeEndEvent(const MoveNodeEndEvent& /*event*/) {}
    virtual void SetNodeMovingEvent(const NodeMovingEvent& /*event*/) {}

    // Geometry. An area that the map does not have is all zeros.
    virtual int GetMapWidth() const = 0;
    virtual int GetMapHeight() const = 0;
    virtual const AreaInfo* GetAreaInfo(int area) const = 0;
    virtual engine::Size GetMapCellSize(int area) const = 0;
    // The fractional cell of the first area under a map point; (-1, -1) and kNoArea without one.
    virtual engine::Point GetCellPosition(int x, int y, int* area = nullptr) const = 0;
    virtual engine::Point GetMapPositionByCell(int area, float x, float y, bool lower) const = 0;
    virtual void ScenePointToMapPoint(engine::Point* point) const = 0;

    // Camera. It never shows anything beyond the edges of the map.
    virtual void SetZoomScale(float scale, float duration) = 0;
    virtual float GetZoomScale() const = 0;
    virtual void CameraMoveTo(int x, int y, float duration) = 0;
    // Holds the view where it is.
    virtual void SetOffsetStatus(bool locked) = 0;
    virtual void SetContinueTouch(bool holding) = 0;

    // Content
    // The node that is scrolled and zoomed.
    virtual engine::Node* GetContentNode() const = 0;
    virtual engine::Node* GetContainer(eMapContentLevel level) const = 0;
    // The render batch for one texture on one level; null when there are too many.
    virtual engine::RenderBatchNode* GetBatchContainer(eMapContentLevel level, unsigned key) = 0;
    virtual void ClearBatchLayer() = 0;
    // Empties every level; the ground stays.
    virtual void ClearNode(bool cleanup) = 0;
    virtual void ShowArea() = 0;
    // One node on the ground at the centre of area 0, which is updated every frame.
    virtual void AddAreaBase(engine::Node* node) = 0;
    virtual void RemoveAreaBase() = 0;
    virtual void SetAdditionalBase(INode* /*node*/, AdditionalBase* /*base*/) {}

    // Data-driven nodes. The map orders them and books their cells; the caller puts them on a level, and takes them
    // off.
    virtual void AddNode(INode* node, NodeData* data, int kind, float speed) = 0;
    virtual bool AddNodeToCell(int area, int x, int y, INode* node, NodeData* data) = 0;
    virtual bool ReplaceNode(INode* node, int x, int y) = 0;
    virtual bool ReplaceNodeByData(NodeData* data, int x, int y) = 0;
    virtual bool IsOccupied(int area, int x, int y) const = 0;
    virtual INode* GetNodeByData(NodeData* data) const = 0;
    virtual INode* GetNodeByCell(int key) const = 0;
    virtual INode* GetNodeByCell(int area, int x, int y) const = 0;
    virtual engine::Point GetNodeCellPostion(INode* node) const = 0;
    // Whether `a` stands on a cell of `b`.
    virtual bool NodesIsOverlapped(INode* a, INode* b) const = 0;
    virtual engine::Point GetRandomPositionByCell(int area, int x, int y) const = 0;
    // Somewhere on the road around the node.
    virtual engine::Point GetRandomCellByNode(INode* node) const = 0;
    virtual engine::Point GetRandomPositionByNode(INode* node) const = 0;

    // No map removes or drags these nodes any more; the calls of the older scene code end here.
    bool RemoveNode(INode* /*node*/) { return false; }
    bool RemoveNodeByData(NodeData* data) { return RemoveNode(GetNodeByData(data)); }
    bool MoveNodeBegin(INode* /*node*/) { return false; }
    void MoveNodeCancel() {}
};
