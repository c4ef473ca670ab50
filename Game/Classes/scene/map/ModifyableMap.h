// The map of the player's own city. A touch goes to an overlay, or to a building's menu or bubble, or drags the
// selected building, or else selects what it taps; the view stands still in the first three cases. It raises no touch
// events.
#pragma once

#include "core/CellPos.h"
#include "scene/map/NormalMap.h"

class CCityController;
class MoveArrowTip;
class NodeBase;

class ModifyableMap : public NormalMap
{
public:
    ModifyableMap();
    ~ModifyableMap() override;

    void SetClickEvent(const ClickEvent& event) override { m_clickEvent = event; }
    void SetMoveNodeBeginEvent(const MoveNodeBeginEvent& event) override { m_moveNodeBeginEvent = event; }
    void SetMoveNodeEndEvent(const MoveNodeEndEvent& event) override { m_moveNodeEndEvent = event; }
    void SetNodeMovingEvent(const NodeMovingEvent& event) override { m_nodeMovingEvent = event; }
    // The handlers kept for a node move; nothing raises them.
    const MoveNodeBeginEvent& GetMoveNodeBeginEvent() const { return m_moveNodeBeginEvent; }
    const MoveNodeEndEvent& GetMoveNodeEndEvent() const { return m_moveNodeEndEvent; }
    const NodeMovingEvent& GetNodeMovingEvent() const { return m_nodeMovingEvent; }
    // Whether a node move has ended since the map was made.
    bool IsMoveEnded() const { return m_moveEnded; }
    // Locks the view while something is being dragged or pressed.
    void SetMoveNodeStatus(bool moving);
    void SetAdditionalBase(INode* node, AdditionalBase* base) override;
    // The footprint is in cells.
    void ShowMoveArrowTip(int width, int height, const engine::Point& point, int area);
    void ClearNode(bool cleanup) override;

    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    // What the first finger on the map is doing.
    struct Gesture
    {
        engine::Ref<engine::Touch> touch;
        // The overlay that took the touch.
        std::optional<engine::WeakRef<engine::Node>> receiver;
        // The index of the building whose model took it.
        int building = 0;
        // While it drags the selected building: the cell under the finger, less that of the building.
        std::optional<CellPos> grabOffset;
        bool pastThreshold = false;
    };

    bool _offerToOverlays(engine::Touch* touch);
    bool _offerToBuildings(engine::Touch* touch);
    bool _offerToBuilding(CCityController* building, engine::Touch* touch);
    bool _grabSelected(const engine::Point& location);
    void _dragSelected(CCityController& selected, const engine::Point& location);
    void _tapCell(const engine::Point& cell);
    Gesture _endGesture();
    void _MoveNodeEnd();

    float m_dragThreshold;
    Gesture m_gesture;
    bool m_moveStatus = false;
    ClickEvent m_clickEvent;
    MoveNodeBeginEvent m_moveNodeBeginEvent;
    MoveNodeEndEvent m_moveNodeEndEvent;
    NodeMovingEvent m_nodeMovingEvent;
    bool m_moveEnded = false;

    engine::WeakRef<AdditionalBase> m_additionalBase;
    engine::Ref<NodeBase> m_nodeBase;
    engine::Ref<MoveArrowTip> m_arrowTip;
};
