#include "scene/map/ModifyableMap.h"

#include "Engine/base/Director.h"
#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "player/Player.h"
#include "scene/map/GroundBases.h"
#include "scene/map/IScrollView.h"
#include "scene/models/CBuildModel.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeInfo.h"

#include <algorithm>

using engine::Point;
using engine::Touch;

namespace
{

// How far a finger travels before it drags, on a window of the design size.
constexpr float kDragThreshold = 25;
constexpr engine::Size kDesignSize{1024, 768};

float dragThreshold()
{
    const engine::Size window = engine::Director::shared().getWinSize();
    return kDragThreshold * std::min(window.width / kDesignSize.width, window.height / kDesignSize.height);
}

CellPos wholeCell(const Point& cell)
{
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

Point toPoint(const CellPos& cell)
{
    return Point(cell.x, cell.y);
}

// Null until the player has been set up.
CCityBuildManager* city()
{
    return GetMainPlayer()->GetBuildManager();
}

CCityController* selectedBuilding()
{
    return city() ? city()->getSelectedBuild() : nullptr;
}

bool isSelected(int index)
{
    return selectedBuilding() && selectedBuilding()->getIndexID() == index;
}

// The selected building is asked first, since one that is being placed is not among the city's buildings yet.
CBuildModel* modelOf(int index)
{
    if (index == 0)
        return nullptr;
    const CCityController* building = isSelected(index) ? selectedBuilding() : city()->getBuilding(index);
    return building ? building->getModel() : nullptr;
}

void notify(engine::Node* receiver, void (engine::TouchDelegate::*callback)(Touch*), Touch* touch)
{
    const engine::Ref<engine::Node> keepAlive = receiver;
    if (auto* delegate = dynamic_cast<engine::TouchDelegate*>(receiver))
        (delegate->*callback)(touch);
}

} // namespace

ModifyableMap::ModifyableMap() : m_dragThreshold(dragThreshold()), m_nodeBase(engine::makeRef<NodeBase>()) {}

ModifyableMap::~ModifyableMap() = default;

void ModifyableMap::SetMoveNodeStatus(bool moving)
{
    if (std::exchange(m_moveStatus, moving) != moving)
        SetOffsetStatus(moving);
}

void ModifyableMap::SetAdditionalBase(INode* node, AdditionalBase* base)
{
    const engine::Ref<AdditionalBase> previous = std::exchange(m_additionalBase, base).get();
    if (previous)
        previous->removeFromParent();
    if (!base || !node)
        return;

    const NodePlacement& place = node->placement;
    const float drop = node->GetNodeInfo()->width * GetAreaInfo(place.area)->halfCellHeight;
    base->setPosition(GetMapPositionByCell(place.area, place.cellX, place.cellY, false) - Point(0, drop));
    // The ground layer is the map's content node, the first child of the container, beneath every level; the
    // container itself, which GetContentNode answers, would draw the marker over the buildings.
    m_groundLayer->addChild(base);
}

void ModifyableMap::ShowMoveArrowTip(int width, int height, const Point& point, int area)
{
    const AreaInfo* info = GetAreaInfo(area);
    m_arrowTip = MoveArrowTip::GetMoveArrowTip(width, height, static_cast<int>(info->halfCellWidth),
                                               static_cast<int>(info->halfCellHeight));
    m_arrowTip->setPosition(point);
}

void ModifyableMap::ClearNode(bool cleanup)
{
    _MoveNodeEnd();
    SetAdditionalBase(nullptr, nullptr);
    NormalMap::ClearNode(cleanup);
}

void ModifyableMap::_MoveNodeEnd()
{
    m_moveEnded = true;
    _endGesture();
    m_nodeBase->removeFromParent();
    if (m_arrowTip)
        m_arrowTip->removeFromParent();
    m_arrowTip.reset();
}

void ModifyableMap::onExit()
{
    m_clickEvent = nullptr;
    // The end of a touch under way will not arrive, and the view would stay locked.
    _endGesture();
    NormalMap::onExit();
}

bool ModifyableMap::onTouchBegan(Touch* touch)
{
    // Each gesture follows its own finger: taken as a new gesture, a second finger would end a drag as a tap.
    if (m_gesture.touch)
    {
        // A pinch is no tap. While the first finger holds something, the view is locked and this one does nothing.
        m_gesture.pastThreshold |= m_scrollView->TouchedCount() > 1;
        return true;
    }
    if (m_scrollView->TouchedCount() > 1)
        return true;

    m_gesture.touch = touch;
    m_touchStart = touch->getLocation();
    const bool onlyTaps = m_clickEvent || m_moveStatus || !city();
    SetMoveNodeStatus(_offerToOverlays(touch) ||
                      (!onlyTaps && (_offerToBuildings(touch) || _grabSelected(m_touchStart))));
    return true;
}

bool ModifyableMap::_offerToOverlays(Touch* touch)
{
    const Children overlays = GetContainer(eMapContentLevel::Overlay)->getChildren();
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay)
    {
        auto* delegate = dynamic_cast<engine::TouchDelegate*>(overlay->get());
        if (delegate && delegate->onTouchBegan(touch))
        {
            m_gesture.receiver = overlay->get();
            return true;
        }
    }
    return false;
}

bool ModifyableMap::_offerToBuildings(Touch* touch)
{
    if (_offerToBuilding(selectedBuilding(), touch))
        return true;

    bool taken = false;
    city()->forEachBuildForEvent([&](CCityController* building) { taken |= _offerToBuilding(building, touch); });
    return taken;
}

bool ModifyableMap::_offerToBuilding(CCityController* building, Touch* touch)
{
    if (!building || !building->getModel() || !building->getModel()->onTouchBegan(touch))
        return false;
    m_gesture.building = building->getIndexID();
    return true;
}

bool ModifyableMap::_grabSelected(const Point& location)
{
    CCityController* selected = selectedBuilding();
    if (!selected || !selected->isTouched(location))
        return false;
    m_gesture.grabOffset = wholeCell(_cellAt(_toMapPoint(location)) - toPoint(selected->getCell()));
    return true;
}

void ModifyableMap::onTouchMoved(Touch* touch)
{
    if (touch != m_gesture.touch)
        return;
    if (m_gesture.receiver)
        return notify(*m_gesture.receiver, &TouchDelegate::onTouchMoved, touch);

    if (CBuildModel* model = modelOf(m_gesture.building); model && isSelected(m_gesture.building))
        return model->onTouchMoved(touch);

    CCityController* selected = selectedBuilding();
    m_gesture.pastThreshold |= touch->getLocation().distanceTo(m_touchStart) * getScale() > m_dragThreshold;
    if (m_gesture.pastThreshold && m_gesture.grabOffset && selected)
        _dragSelected(*selected, touch->getLocation());
}

void ModifyableMap::_dragSelected(CCityController& selected, const Point& location)
{
    const CellPos cell = wholeCell(_cellAt(_toMapPoint(location)) - toPoint(*m_gesture.grabOffset));
    selected.tryMoveTo(cell.x, cell.y);
}

void ModifyableMap::onTouchEnded(Touch* touch)
{
    if (touch != m_gesture.touch)
        return;
    const Gesture gesture = _endGesture();
    if (gesture.receiver)
        return notify(*gesture.receiver, &TouchDelegate::onTouchEnded, touch);

    if (CBuildModel* model = modelOf(gesture.building))
    {
        // Only the selected building has followed the finger, and can judge for itself where it was lifted; another is
        // told that its touch is over, or it would stay pressed.
        if (isSelected(gesture.building) || !gesture.pastThreshold)
            model->onTouchEnded(touch);
        else
            model->onTouchCancelled(touch);
    }
    else if (gesture.pastThreshold && gesture.grabOffset && selectedBuilding())
    {
        selectedBuilding()->applyNewPos();
    }
    else if (!gesture.pastThreshold && gesture.building == 0)
    {
        _tapCell(_cellAt(_toMapPoint(touch->getLocation())));
    }
}

void ModifyableMap::_tapCell(const Point& cell)
{
    if (m_clickEvent)
        return std::exchange(m_clickEvent, nullptr)(cell.x, cell.y);

    CCityController* selected = selectedBuilding();
    if (!city() || (selected && !selected->canUnselect()))
        return;
    const CellPos tapped = wholeCell(cell);
    const int index = city()->findBuildingID(tapped.x, tapped.y);
    city()->setSelectedBuild(isSelected(index) ? 0 : index);
}

void ModifyableMap::onTouchCancelled(Touch* touch)
{
    if (touch != m_gesture.touch)
        return;
    // Ended here, the lock and a pressed building do not outlast the touch.
    const Gesture gesture = _endGesture();
    if (gesture.receiver)
        notify(*gesture.receiver, &TouchDelegate::onTouchCancelled, touch);
    else if (CBuildModel* model = modelOf(gesture.building))
        model->onTouchCancelled(touch);
}

ModifyableMap::Gesture ModifyableMap::_endGesture()
{
    SetMoveNodeStatus(false);
    return std::exchange(m_gesture, {});
}
