// The map of a battle or the arena, and the base of the home map. It keeps the camera inside the ground and hands taps
// and held fingers to its scene. CMapInfoManager makes it. Its side for data-driven nodes is in NormalMapNodes.cpp.
#pragma once

#include "Engine/base/WeakRef.h"
#include "Engine/input/MouseWheel.h"
#include "scene/map/HoldRepeater.h"
#include "scene/map/IMap.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class IScrollView;
class MapGround;
struct NodeInfo;

class NormalMap : public IMap, public engine::MouseWheelDelegate
{
public:
    NormalMap();
    ~NormalMap() override;

    bool init() override;

    void SetMap(const MapInfo* entry, bool drawNow) override;
    const MapInfo* GetMapInfo() const override { return &m_info; }
    int GetMapCount() const override;
    void LoadMap(int count) override;
    const MapLoadData& getMapLoadData() const override { return m_loadData; }
    eSceneType GetSceneType() const override { return m_sceneType; }
    void SetSceneType(eSceneType type) override { m_sceneType = type; }

    void SetTarge(void* target) override { m_target = target; }
    void SetTouchDownEvent(TouchDownEvent event) override { m_touchDownEvent = std::move(event); }
    void SetTouchEvent(TouchEvent event) override { m_touchEvent = std::move(event); }
    void SetEnterEvent(MapEvent event) override { m_enterEvent = std::move(event); }
    void SetExitEvent(MapEvent event) override { m_exitEvent = std::move(event); }
    void SetEnterFrameEvent(FrameEvent event) override { m_frameEvent = std::move(event); }
    void SetAccelerateEvent(AccelerateEvent event) override { m_accelerateEvent = std::move(event); }

    int GetMapWidth() const override { return m_width; }
    int GetMapHeight() const override { return m_height; }
    const AreaInfo* GetAreaInfo(int area) const override;
    engine::Size GetMapCellSize(int area) const override;
    engine::Point GetCellPosition(int x, int y, int* area = nullptr) const override;
    engine::Point GetMapPositionByCell(int area, float x, float y, bool lower) const override;
    void ScenePointToMapPoint(engine::Point* point) const override;

    void SetZoomScale(float scale, float duration) override;
    float GetZoomScale() const override;
    void CameraMoveTo(int x, int y, float duration) override;
    void CameraMoveToCentre() { CameraMoveTo(m_width / 2, m_height / 2, 0); }
    void SetOffsetStatus(bool locked) override;
    void SetContinueTouch(bool holding) override { m_hold.setHolding(holding); }
    // The part of the map that is on the screen, in map points.
    engine::Rect GetVisibleRect() const;

    engine::Node* GetContentNode() const override;
    engine::Node* GetContainer(eMapContentLevel level) const override;
    engine::RenderBatchNode* GetBatchContainer(eMapContentLevel level, unsigned key) override;
    void ClearBatchLayer() override;
    void ClearNode(bool cleanup) override;
    void ShowArea() override;
    void AddAreaBase(engine::Node* node) override;
    void RemoveAreaBase() override;

    void AddNode(INode* node, NodeData* data, int kind, float speed) override;
    bool AddNodeToCell(int area, int x, int y, INode* node, NodeData* data) override;
    bool ReplaceNode(INode* node, int x, int y) override;
    bool ReplaceNodeByData(NodeData* data, int x, int y) override;
    bool IsOccupied(int area, int x, int y) const override;
    INode* GetNodeByData(NodeData* data) const override;
    INode* GetNodeByCell(int key) const override;
    INode* GetNodeByCell(int area, int x, int y) const override;
    engine::Point GetNodeCellPostion(INode* node) const override;
    bool NodesIsOverlapped(INode* a, INode* b) const override;
    engine::Point GetRandomPositionByCell(int area, int x, int y) const override;
    engine::Point GetRandomCellByNode(INode* node) const override;
    engine::Point GetRandomPositionByNode(INode* node) const override;

    // Also gives the fractional cell and its area; without areas, the point itself and kNoArea.
    INode* GetNodeByPoint(const engine::Point& point, engine::Point* cell, int* area) const;
    // No node is found by its picture's size.
    INode* GetNodeByNodeSize(const engine::Point& /*point*/, engine::Point* /*cell*/, int* /*area*/) const
    {
        return nullptr;
    }
    // Where a node stands on a cell, and its drawing order there.
    engine::Point GetMapPositionByBase(int area, int x, int y, const NodeInfo& info, int* zOrder) const;
    void AddNodeBase(INode* node);
    void RemoveNodeBase(INode* node);
    void RemoveNodeCell(INode* node, int area, int baseKey);
    bool NodeTouched(INode* node, const engine::Point& point) const;
    bool IsInScene(INode* node) const;

    void onEnter() override;
    void onExit() override;
    // A map that leaves the stage keeps the actions and timers of all that stands on it.
    void cleanup() override {}
    void update(float seconds) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onMouseWheel(int x, int y, bool up, int delta) override;
    void didAccelerate(double x, double y, double z) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

protected:
    engine::Point _toMapPoint(engine::Point scenePoint) const;
    engine::Point _cellAt(const engine::Point& mapPoint, int* area = nullptr) const;

    engine::Ref<IScrollView> m_scrollView;
    // Below all levels: the ground, its decorations and the bases under nodes.
    engine::Ref<engine::Node> m_groundLayer;
    engine::Point m_touchStart;

private:
    struct ViewLock
    {
        engine::Point offset;
        float zoom = 1;
    };

    template <class Event, class... Args>
    void _raise(const Event& event, Args... args) const
    {
        if (m_target && event)
            event(args...);
    }

    void _applyGround();
    void _showScreenMask(int maskId);
    void _updateMinOffset();
    engine::Point _clampOffset(const engine::Point& offset) const;
    engine::Point _offsetToCentre(const engine::Point& mapPoint) const;
    void _cullGround();

    bool _isWithinTap(const engine::Point& location) const;
    void _repeatHeldTap(float seconds);
    void _endHold();

    int _cellKey(int area, int x, int y) const;
    std::vector<int> _footprintKeys(INode* node, int area, int baseKey) const;
    bool _AddNodeToCell(int area, int x, int y, INode* node) { return _AddNodeToCell2(area, x, y, node, false); }
    // With `noClaim` the node is placed and checked, and gets its patch, but books no cell.
    bool _AddNodeToCell2(int area, int x, int y, INode* node, bool noClaim);
    void SetNodeBaseInfo(INode* node) const;
    bool CheckNodeBase(INode* node, int cellsX, int cellsY) const;

    MapInfo m_info;
    eSceneType m_sceneType = eSceneType::Current;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<MapGround> m_ground;
    MapLoadData m_loadData;

    std::array<engine::Ref<engine::Node>, kMapContentLevels> m_levels;
    std::vector<engine::Ref<engine::RenderBatchNode>> m_batches;
    std::vector<std::unique_ptr<AreaBase>> m_areaBases;
    engine::WeakRef<engine::Node> m_areaBaseNode;
    std::map<int, engine::WeakRef<INode>> m_nodesByCell;

    engine::Size m_viewSize;
    engine::Point m_minOffset;
    std::optional<ViewLock> m_lock;
    // A timed move has been started and the view has not moved since: only then does a touch stop it.
    bool m_cameraMoving = false;

    float m_tapThreshold = 0;
    HoldRepeater m_hold;
    // A scene point; the view is locked for as long as it is used.
    engine::Point m_holdPoint;

    void* m_target = nullptr;
    TouchDownEvent m_touchDownEvent;
    TouchEvent m_touchEvent;
    MapEvent m_enterEvent;
    MapEvent m_exitEvent;
    FrameEvent m_frameEvent;
    AccelerateEvent m_accelerateEvent;
};
