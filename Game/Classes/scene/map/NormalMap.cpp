/*
 * Runs a map on a scroll view. init builds the node tree, SetMap reads areas and ground into it,
 * and the limits worked out there hold the camera from then on. Scroll and zoom reports come back
 * here, are held to those limits or to the lock, and end in culling the ground. Touches become map
 * points and go to the scene's handlers, which are called only while a target is set. A finger
 * held long enough repeats its tap with the view locked, so touch, hold and camera code share that
 * one lock, and every way a touch can end must release it.
 */
#include "scene/map/NormalMap.h"

#include "Engine/base/Director.h"
#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "core/NumberPattern.h"
#include "data/TableReader.h"
#include "scene/map/GroundBases.h"
#include "scene/map/IScrollView.h"
#include "scene/map/MapGround.h"

#include <algorithm>

using engine::Node;
using engine::Point;

namespace
{

// Behind the scroll view, which has priority 0.
constexpr int kTouchPriority = 1;
// A tap may stray by the window's width divided by this.
constexpr float kTapThresholdDivisor = 64;
constexpr float kFallbackTapThreshold = 5;
constexpr float kWheelNotchesToDouble = 10;
// Counted over all levels together. Once it is reached, GetBatchContainer gives null for a new
// pair of level and key, but still finds the existing ones.
constexpr std::size_t kMaxBatches = 9;

// Cuts towards zero: 3.9 gives 3 and -0.5 gives 0.
int whole(float value)
{
    return static_cast<int>(value);
}

} // namespace

NormalMap::NormalMap() = default;

NormalMap::~NormalMap()
{
    // There is no scroll view if init was not run or failed early, and then there is nothing to
    // clear.
    if (!m_scrollView)
        return;
    NormalMap::ClearNode(true);
    // The scroll view is reference counted and may outlive the map, so it must stop reporting to
    // it.
    m_scrollView->setDelegate(nullptr);
}

bool NormalMap::init()
{
    if (!Layer::init())
        return false;

    m_viewSize = engine::Director::shared().getWinSize();
    // A window 1024 wide allows a stray of 16.
    m_tapThreshold = m_viewSize.width > 0 ? m_viewSize.width / kTapThresholdDivisor : kFallbackTapThreshold;

    Node* container = Node::create();
    m_groundLayer = Node::create();
    container->addChild(m_groundLayer);
    // The order of adding is the drawing order: the ground layer first, then the levels in the
    // order of eMapContentLevel.
    for (engine::Ref<Node>& level : m_levels)
    {
        level = Node::create();
        container->addChild(level);
    }

    m_scrollView = IScrollView::create();
    m_scrollView->setAnchorPoint({});
    m_scrollView->setViewSize(m_viewSize);
    m_scrollView->setContainer(container);
    m_scrollView->setDelegate(this);
    addChild(m_scrollView);

    // Gives GetMapCount, LoadMap and the culling something to call until SetMap puts in the ground
    // of its map type.
    m_ground = std::make_unique<MapGround>(*m_groundLayer);
    return true;
}

// Loading

void NormalMap::SetMap(const MapInfo* entry, bool drawNow)
{
    if (!entry)
        return;

    // The areas of the file go into this copy, so the caller's entry stays as it was. An area that
    // is skipped below is answered by GetAreaInfo with its undefined area.
    m_info = *entry;
    const TableFile file(m_info.fileName.c_str());
    for (const TableRow& row : file.root().child("Areas").children())
    {
        // Finding the cell of a point divides by its size.
        if (const AreaInfo area = AreaInfo::read(row); area.cellWidth != 0 && area.cellHeight != 0)
            m_info.areas[area.id] = area;
    }

    // Needs the areas read first, as area 0 is passed on. _applyGround must then run before any
    // drawing, because LoadMap culls by a view whose limits are set there.
    m_ground = MapGround::create(m_info.type, file.root(), m_info.fileName, *GetAreaInfo(0), *m_groundLayer);
    _applyGround();
    if (drawNow)
        LoadMap(GetMapCount());
    else
        m_ground->prepare();
    ShowArea();
    _showScreenMask(file.root().child("Images").integer("MengBanId"));
}

void NormalMap::_applyGround()
{
    const GroundSettings& settings = m_ground->settings();
    m_width = settings.width;
    m_height = settings.height;
    m_loadData = settings.blockScale;
    m_hold.setTimes(settings.hold);

    const engine::Size size(m_width, m_height);
    for (Node* level : m_levels)
        level->setContentSize(size);
    m_scrollView->setContentSize(size);

    if (settings.zoom)
    {
        // Fits limits made for one scene width to this window: with a view of 2048 and a scene
        // width of 1024, a limit of 1.5 becomes 3.
        const float ratio = m_viewSize.width / settings.zoom->sceneWidth;
        m_scrollView->setMaxZoom(static_cast<float>(settings.zoom->maxZoom * ratio));
        m_scrollView->SetMaxScale(static_cast<float>(settings.zoom->maxScale * ratio));
    }
    if (m_width > 0 && m_height > 0)
        m_scrollView->SetMinScale(std::max(m_viewSize.width / size.width, m_viewSize.height / size.height));
    _updateMinOffset();
}

// A picture over the whole view, such as a vignette, that does not scroll.
void NormalMap::_showScreenMask(int maskId)
{
    if (maskId <= 0)
        return;
    auto* mask = engine::Sprite::create(fillNumberPattern("resource/scene/meng_ban_%d.png.pvr.ccz", {maskId}));
    if (!mask)
        return;
    mask->setAnchorPoint({});
    mask->setScaleX(m_viewSize.width / mask->getContentSize().width);
    mask->setScaleY(m_viewSize.height / mask->getContentSize().height);
    // A child of the map and not of the scrolled container, so zooming leaves it alone too.
    addChild(mask);
}

int NormalMap::GetMapCount() const
{
    return m_ground->pieceCount();
}

void NormalMap::LoadMap(int count)
{
    m_ground->draw(count);
    // Freshly drawn pieces would otherwise stay unculled until the next scroll report.
    _cullGround();
}

// Geometry

const AreaInfo* NormalMap::GetAreaInfo(int area) const
{
    // Callers use the result without a null check, so an unknown area yields this one, whose sizes
    // are all 0.
    static constexpr AreaInfo kUndefined;
    const auto found = m_info.areas.find(area);
    return found == m_info.areas.end() ? &kUndefined : &found->second;
}

// Counts of cells along each axis, not the pixels of one cell.
engine::Size NormalMap::GetMapCellSize(int area) const
{
    const AreaInfo* info = GetAreaInfo(area);
    return engine::Size(info->cellX, info->cellY);
}

Point NormalMap::GetCellPosition(int x, int y, int* area) const
{
    // The area with the lowest id answers for the whole map; no other is tried. The result is not
    // checked here against the number of cells.
    const AreaInfo* first = m_info.areas.empty() ? nullptr : &m_info.areas.begin()->second;
    if (area)
        *area = first ? first->id : kNoArea;
    return first ? first->pointToCell(x, y) : Point(-1, -1);
}

Point NormalMap::GetMapPositionByCell(int area, float x, float y, bool lower) const
{
    return GetAreaInfo(area)->cellToPoint(x, y, lower);
}

void NormalMap::ScenePointToMapPoint(Point* point) const
{
    m_scrollView->GetTouchePoint(point);
}

Point NormalMap::_toMapPoint(Point scenePoint) const
{
    ScenePointToMapPoint(&scenePoint);
    return scenePoint;
}

Point NormalMap::_cellAt(const Point& mapPoint, int* area) const
{
    // The point is cut to whole pixels, but the cell stays fractional; callers that need an index
    // must cut it themselves.
    return GetCellPosition(whole(mapPoint.x), whole(mapPoint.y), area);
}

// Camera

void NormalMap::SetZoomScale(float scale, float duration)
{
    m_scrollView->setZoomScaleInDuration(std::min(scale, m_scrollView->getMaxScale()), duration);
}

float NormalMap::GetZoomScale() const
{
    return m_scrollView->getZoomScale();
}

void NormalMap::CameraMoveTo(int x, int y, float duration)
{
    // Aimed at the zoom of this moment.
    const Point offset = _offsetToCentre(Point(x, y));
    if (duration <= 0)
    {
        // Mended: a timed move still under way would pull the view back from where this puts it.
        m_scrollView->getContainer()->stopAllActions();
        m_scrollView->setContentOffset(offset);
        return;
    }
    m_scrollView->setContentOffsetInDuration(offset, duration);
    m_cameraMoving = true;
}

// As near to the middle of the view as the edges of the map allow.
Point NormalMap::_offsetToCentre(const Point& mapPoint) const
{
    // With a view of 1024 by 768 at zoom 1, map point (1000, 500) asks for offset (-488, -116).
    // Map point (100, 500) asks for 412 on x, which is cut to 0 on a map wider than the view.
    return _clampOffset(m_viewSize.centre() - mapPoint * GetZoomScale());
}

void NormalMap::SetOffsetStatus(bool locked)
{
    // Only the end of a real lock stops the scrolling; a plain tap also comes through here and
    // must not. The lock is still set at this point, so a report raised by the stop is held to it.
    if (m_lock && !locked)
        m_scrollView->SotpScroll();
    m_lock.reset();
    // Locking again while locked takes the offset and zoom of this moment.
    if (locked)
        m_lock = {m_scrollView->getContentOffset(), GetZoomScale()};
    m_scrollView->MultiTouchEnable(!locked);
}

engine::Rect NormalMap::GetVisibleRect() const
{
    // At zoom 2 a view of 1024 by 768 shows 512 by 384 map points.
    return {_toMapPoint({}), m_viewSize * (1 / GetZoomScale())};
}

void NormalMap::_updateMinOffset()
{
    // Above 0 on an axis where the map is smaller than the view.
    const auto limit = [zoom = GetZoomScale()](float view, int map) { return whole(view - zoom * map); };
    // At zoom 0.5 a view of 1024 gives -1024 for a map of 4096, and 524 for one of 1000. To be
    // redone whenever the zoom or the map's size changes.
    m_minOffset = Point(limit(m_viewSize.width, m_width), limit(m_viewSize.height, m_height));
}

Point NormalMap::_clampOffset(const Point& offset) const
{
    // Mended: where the map is smaller than the view the lowest offset wins over 0, as each would send the view back
    // to the other, report after report, for ever.
    const auto clamp = [](float value, float lowest) { return std::max(std::min(value, 0.0f), lowest); };
    // With a lowest offset of -1024, 50 becomes 0 and -1300 becomes -1024; with a lowest of 524
    // the result is always 524.
    return {clamp(offset.x, m_minOffset.x), clamp(offset.y, m_minOffset.y)};
}

void NormalMap::_cullGround()
{
    m_ground->cull(GetVisibleRect());
}

void NormalMap::scrollViewDidScroll(engine::ScrollView* view)
{
    m_cameraMoving = false;
    const Point offset = view->getContentOffset();
    // The lock goes before the edges. An allowed offset must come through this unchanged when it
    // is reported again, or the correction would never settle.
    const Point allowed = m_lock ? m_lock->offset : _clampOffset(offset);
    // Setting the offset reports again.
    if (allowed != offset)
        view->setContentOffset(allowed);
    else
        _cullGround();
}

// A scroll report always follows, and culls the ground.
void NormalMap::scrollViewDidZoom(engine::ScrollView* view)
{
    // Under a lock the zoom returns to the value that the limits were worked out for. Otherwise
    // they are renewed here, before the scroll report that clamps by them.
    if (m_lock)
        view->setZoomScale(m_lock->zoom);
    else
        _updateMinOffset();
}

void NormalMap::onMouseWheel(int /*x*/, int /*y*/, bool up, int delta)
{
    // A share of the present zoom, so steps up and down do not cancel out: with a delta of 1, zoom
    // 1 goes up to 1.1 and back down to 0.99.
    const float change = GetZoomScale() * delta / kWheelNotchesToDouble;
    SetZoomScale(GetZoomScale() + (up ? change : -change), 0);
}

// Content

Node* NormalMap::GetContentNode() const
{
    return m_scrollView->getContainer();
}

Node* NormalMap::GetContainer(eMapContentLevel level) const
{
    const auto index = static_cast<std::size_t>(level);
    return index < m_levels.size() ? m_levels[index].get() : nullptr;
}

engine::RenderBatchNode* NormalMap::GetBatchContainer(eMapContentLevel level, unsigned key)
{
    Node* layer = GetContainer(level);
    const auto tag = static_cast<int>(key);
    for (engine::RenderBatchNode* batch : m_batches)
    {
        if (batch->getParent() == layer && batch->getTag() == tag)
            return batch;
    }
    if (!layer || m_batches.size() == kMaxBatches)
        return nullptr;

    auto* batch = engine::RenderBatchNode::create();
    // The key is kept as the tag, by which later calls find the batch again.
    layer->addChild(batch, 0, tag);
    m_batches.emplace_back(batch);
    return batch;
}

void NormalMap::ClearBatchLayer()
{
    // The list is emptied first, while the exchanged copy keeps each batch alive until it has left
    // its layer.
    for (Node* batch : std::exchange(m_batches, {}))
        batch->removeFromParent();
}

void NormalMap::ClearNode(bool cleanup)
{
    for (Node* level : m_levels)
        level->removeAllChildrenWithCleanup(cleanup);
    // The batches have gone with their levels; left in the list they would still count towards
    // kMaxBatches.
    m_batches.clear();
    m_nodesByCell.clear();
    NormalMap::RemoveAreaBase();
}

void NormalMap::ShowArea()
{
    for (auto& [id, area] : m_info.areas)
    {
        // All areas get their bases in one pass, so one that has a base means the work is done.
        if (area.areaBase)
            return;
        area.areaBase = m_areaBases.emplace_back(std::make_unique<AreaBase>(area)).get();
        m_groundLayer->addChild(area.areaBase->GetNode(), GroundOrder::kNodeBases);
    }
}

void NormalMap::AddAreaBase(Node* node)
{
    if (node == m_areaBaseNode)
        return;
    RemoveAreaBase();
    if (!node)
        return;
    node->setPosition(GetAreaInfo(0)->centre());
    m_groundLayer->addChild(node, GroundOrder::kAreaBase);
    m_areaBaseNode = node;
}

void NormalMap::RemoveAreaBase()
{
    if (Node* node = std::exchange(m_areaBaseNode, nullptr))
        node->removeFromParent();
}

// Life on the stage

void NormalMap::onEnter()
{
    m_scrollView->setTouchEnabled(true);
    // Raised before the map is registered for touches, so the scene can prepare itself before the
    // first one.
    _raise(m_enterEvent, this);
    Layer::onEnter();
    engine::MouseWheelDispatcher::shared().addDelegate(this);
    engine::TouchDispatcher::shared().addDelegate(this, kTouchPriority, /*swallows*/ false);
    scheduleUpdate();
}

void NormalMap::onExit()
{
    engine::MouseWheelDispatcher::shared().removeDelegate(this);
    _raise(m_exitEvent, this);
    engine::TouchDispatcher::shared().removeDelegate(this);
    unscheduleUpdate();
    m_scrollView->setTouchEnabled(false);
    // The end of a touch that is under way will not arrive.
    _endHold();
    Layer::onExit();
}

void NormalMap::update(float seconds)
{
    // Held taps land before the frame event of the same frame.
    _repeatHeldTap(seconds);
    if (m_areaBaseNode)
        m_areaBaseNode->update(seconds);
    _raise(m_frameEvent, seconds);
}

void NormalMap::didAccelerate(double x, double y, double /*z*/)
{
    _raise(m_accelerateEvent, static_cast<float>(x), static_cast<float>(y));
}

// Taps and held fingers

bool NormalMap::onTouchBegan(engine::Touch* touch)
{
    if (m_cameraMoving)
        m_scrollView->getContainer()->stopAllActions();
    m_touchStart = touch->getLocation();
    m_holdPoint = m_touchStart;
    m_hold.press();

    const Point point = _toMapPoint(m_touchStart);
    _raise(m_touchDownEvent, whole(point.x), whole(point.y));
    return true;
}

void NormalMap::onTouchMoved(engine::Touch* touch)
{
    // Once taps repeat they follow the finger; before that, straying too far ends the hold and
    // leaves the finger to scroll.
    if (m_hold.isRepeating())
        m_holdPoint = touch->getLocation();
    else if (m_hold.isHolding() && !_isWithinTap(touch->getLocation()))
        _endHold();
}

void NormalMap::onTouchEnded(engine::Touch* touch)
{
    // The view is unlocked before the scene hears of the tap, so a handler may move the camera.
    _endHold();
    if (!_isWithinTap(touch->getLocation()))
        return;

    const Point point = _toMapPoint(touch->getLocation());
    Point cell;
    int area = kNoArea;
    INode* node = GetNodeByPoint(point, &cell, &area);
    _raise(m_touchEvent, area, whole(point.x), whole(point.y), node);
}

void NormalMap::onTouchCancelled(engine::Touch* /*touch*/)
{
    // Left holding, the finger that is gone would go on landing taps with the view locked.
    _endHold();
}

bool NormalMap::_isWithinTap(const Point& location) const
{
    const Point travel = location - m_touchStart;
    // Each axis is judged alone, after cutting the fraction: with a threshold of 16, a travel of
    // (16, 16) is still a tap and (17, 0) is not.
    return std::abs(whole(travel.x)) <= m_tapThreshold && std::abs(whole(travel.y)) <= m_tapThreshold;
}

void NormalMap::_repeatHeldTap(float seconds)
{
    if (!m_target || !m_touchEvent)
        return;

    const HoldRepeater::Step step = m_hold.advance(seconds);
    if (step == HoldRepeater::Step::Started)
    {
        // From here on the moving finger shifts the taps and not the view.
        SetOffsetStatus(true);
    }
    else if (step == HoldRepeater::Step::Tap)
    {
        const Point point = _toMapPoint(m_holdPoint);
        // Unlike a lifted tap, a held one looks up neither area nor node: it reports area 0 and
        // null.
        m_touchEvent(0, whole(point.x), whole(point.y), nullptr);
    }
}

void NormalMap::_endHold()
{
    m_hold.setHolding(false);
    // There is one lock, so this also releases one that was set from outside through
    // SetOffsetStatus.
    SetOffsetStatus(false);
}
