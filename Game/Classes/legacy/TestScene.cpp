/*
 * Places nodes on one map and links them by callbacks. A touch enters at MapTouched, which stores
 * the target and starts the figure and the dish. From there each step waits for the node before
 * it: the dish's stop launches a flyer, the flyer's arrival starts an explosion, and the
 * explosion's stop takes it off the map. The steps share m_targetX, m_targetY and m_direction,
 * which the touch writes and the later callbacks read. A null m_figure, m_dish or m_cycling means
 * that its part of the scene is skipped.
 */
#include "legacy/TestScene.h"

#include "core/Log.h"
#include "scene/map/CMapInfoManager.h"
#include "scene/map/NormalMap.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr int kLevel = 1;
constexpr int kArea = 0;
constexpr float kZoom = 0.5f;
constexpr int kDishFrames = 21;
constexpr int kTouchAnimations = 3;
constexpr int kDirections = 8;

constexpr int kCyclingNode = 1009;
constexpr int kFigureNode = 1004;
constexpr int kStaticNode = 1002;
constexpr int kDishNode = 1008;
constexpr int kFlyerNode = 1005;
constexpr int kExplosionNode = 1010;

// The walk and stand animations count up from these by direction.
constexpr int kWalkAnimation = 20;
constexpr int kStandAnimation = 10;

// Of the vector, in [0, 2π).
double angleOf(int dx, int dy)
{
    // atan2 answers from -π to π, so only a negative angle gets a full turn added: (0, -10) gives
    // -π/2 and becomes 3π/2. The vector (0, 0) gives 0.
    const double angle = std::atan2(dy, dx);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Map nodes that are neither figures nor flyers may be dragged.
bool isDraggable(const INode* node)
{
    const NodeInfo* info = node->GetNodeInfo();
    // A node without a record counts as draggable.
    return !info || (info->type != eNodeType::Role && info->type != eNodeType::Flyer);
}
} // namespace

TestScene::TestScene()
{
    init();
}

bool TestScene::init()
{
    m_map = CMapInfoManager::GetInstance()->GetMap(kMapId, MapKind::Modifyable, /*drawNow*/ true);
    m_map->SetTarge(this);
    // The callbacks set here and below capture a bare this, so the scene has to outlive their use.
    m_map->SetTouchEvent([this](int area, int x, int y, INode* node) { MapTouched(area, x, y, node); });
    m_map->SetMoveNodeEndEvent([this](INode* node, bool placed, bool* handled) { OnMoveEnd(node, placed, handled); });
    m_map->SetZoomScale(kZoom, 0);
    m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);

    m_cycling = _addToCell(kCyclingNode, 3, 8);
    m_touchCounter = 0;
    _addToCell(1000, 5, 14);
    _addToCell(1000, 4, 14);
    _addToCell(1001, 10, 14);
    _addToCell(1001, 10, 4);
    _addToCell(kStaticNode, 8, 4);
    m_static = _addToCell(kStaticNode, 4, 4);

    m_figure = _addAt(kFigureNode, 800, 300);
    if (m_figure)
    {
        m_figure->Play(kStandAnimation);
        m_figure->SetMoveEndEvent([this](INode* figure) { return OnRoleMoveEnd(figure); });
    }
    if (INode* node = _addAt(1003, 900, 300))
        node->Play(32);
    if (INode* node = _addAt(kFigureNode, 700, 300))
        node->Play(36);
    _addToCell(kStaticNode, 1, 1);

    m_dish = NodeManager::GetInstance()->GetNode(kDishNode, kLevel);
    if (m_dish && m_dish->GetNodeInfo())
    {
        m_dish->PlayAndStop(0, 0, true);
        m_dish->SetPlayStopEvent([this](INode* dish) { return OnRadarMoveEnd(dish); });
        m_map->AddNodeToCell(kArea, 10, 10, m_dish, nullptr);
        _putOnMap(m_dish);
    }
    else
    {
        // A dish without a record is dropped here, so that the null check in MapTouched passes
        // over it.
        m_dish = nullptr;
    }
    return true;
}

// Places by grid cell and asks for a record as well as a node; _addAt places by map point and asks
// only for the node.
INode* TestScene::_addToCell(int id, int x, int y)
{
    INode* node = NodeManager::GetInstance()->GetNode(id, kLevel);
    if (!node || !node->GetNodeInfo())
    {
        LOG_WARNING("The test scene has no node %d.", id);
        return nullptr;
    }
    node->Play(0);
    m_map->AddNodeToCell(kArea, x, y, node, nullptr);
    _putOnMap(node);
    return node;
}

INode* TestScene::_addAt(int id, float x, float y)
{
    INode* node = NodeManager::GetInstance()->GetNode(id, kLevel);
    if (!node)
    {
        LOG_WARNING("The test scene has no node %d.", id);
        return nullptr;
    }
    node->setPosition(engine::Point(x, y));
    m_map->AddNode(node, nullptr, IMap::kPlaceByPosition, 0);
    _putOnMap(node);
    return node;
}

void TestScene::_putOnMap(INode* node)
{
    m_map->GetContainer(eMapContentLevel::Model)->addChild(node, node->placement.mapZOrder);
}

void TestScene::_takeOffMap(INode* node)
{
    m_map->RemoveNode(node);
    // It may be in the middle of its own callback: it lives to the end of the frame.
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

// Cuts the circle into 16 sectors of π/8 and joins them in pairs, so that each direction is
// centred on its axis or diagonal. Sectors 15 and 0 lie on both sides of angle 0 and both give 6;
// sector 0 needs its own case because the pairing formula starts at 1. For (0, 10) the angle is
// π/2, the sector 4 and the direction 5 - 3 / 2 = 4. For sector 13 the formula gives -1, which
// wraps to 7.
int TestScene::DirectionOf(int dx, int dy)
{
    const int sector = static_cast<int>(angleOf(dx, dy) / (std::numbers::pi / 8));
    if (sector == 0)
        return 6;
    const int direction = 5 - (sector - 1) / 2;
    return direction < 0 ? direction + kDirections : direction;
}

void TestScene::MapTouched(int, int x, int y, INode* node)
{
    if (node && isDraggable(node))
        m_map->MoveNodeBegin(node);

    // A touch on the very point where the figure stands starts no walk, as there would be no
    // direction to take.
    if (m_figure && m_figure->getPosition() != engine::Point(x, y))
    {
        const engine::Point at = m_figure->getPosition();
        // Kept in a member because OnRoleMoveEnd needs it to let the figure stand facing the way
        // it walked.
        m_direction = DirectionOf(static_cast<int>(x - at.x), static_cast<int>(y - at.y));
        m_figure->Play(kWalkAnimation + m_direction);
        m_figure->MoveTo(0, x, y);
    }

    if (m_dish)
    {
        const engine::Point at = m_dish->getPosition();
        const double angle = angleOf(static_cast<int>(x - at.x), static_cast<int>(y - at.y));
        // The target is stored before the dish is started, so that the stop callback finds the new
        // point whenever it comes.
        m_targetX = x;
        m_targetY = y;
        // The full turn is shared among 21 frames, 0 to 20: an angle of π is 10.5 frames and stops
        // the dish at frame 10.
        m_dish->PlayAndStop(0, static_cast<int>(angle / (2 * std::numbers::pi / kDishFrames)), true);
    }

    // Runs 1, 2, 0, 1 and so on; animation 0 was already started when the node was placed.
    m_touchCounter = (m_touchCounter + 1) % kTouchAnimations;
    if (m_cycling)
        m_cycling->Play(m_touchCounter);
}

void TestScene::OnMoveEnd(INode*, bool, bool* handled)
{
    if (handled)
        *handled = true;
}

bool TestScene::OnRoleMoveEnd(INode* figure)
{
    if (figure)
        figure->Play(kStandAnimation + m_direction);
    return true;
}

bool TestScene::OnRadarMoveEnd(INode* dish)
{
    // Until the first touch has set a target, a stop of the dish launches nothing.
    if (!dish || (m_targetX == kNoTarget && m_targetY == kNoTarget))
        return true;
    INode* flyer = NodeManager::GetInstance()->GetNode(kFlyerNode, kLevel);
    if (!flyer)
        return true;
    flyer->Play(0);
    flyer->setPosition(dish->getPosition());
    flyer->SetMoveEndEvent([this](INode* node) { return OnFlyerMoveEnd(node); });
    m_map->AddNode(flyer, nullptr, IMap::kPlaceByPosition, 0);
    _putOnMap(flyer);
    flyer->MoveTo(0.5f, static_cast<float>(m_targetX), static_cast<float>(m_targetY));
    return true;
}

bool TestScene::OnFlyerMoveEnd(INode* flyer)
{
    if (!flyer)
        return false;
    // The landing point is read before the flyer leaves the map, since the explosion is placed
    // there.
    const engine::Point landing = flyer->getPosition();
    _takeOffMap(flyer);
    INode* explosion = NodeManager::GetInstance()->GetNode(kExplosionNode, kLevel);
    if (!explosion)
        return false;
    explosion->SetPlayStopEvent([this](INode* node) { return OnBoomPlayStop(node); });
    // Frames count from 0, so a state of 8 frames stops at 7. Without a record or a state 0 the
    // explosion stops at frame 0.
    int lastFrame = 0;
    if (const NodeInfo* info = explosion->GetNodeInfo())
    {
        if (const auto state = info->states.find(0); state != info->states.end())
            lastFrame = state->second.frameCount - 1;
    }
    explosion->PlayAndStop(0, lastFrame, false);
    explosion->setPosition(landing);
    m_map->AddNode(explosion, nullptr, IMap::kPlaceByPosition, 0);
    _putOnMap(explosion);
    return false;
}

bool TestScene::OnBoomPlayStop(INode* explosion)
{
    if (explosion)
        _takeOffMap(explosion);
    return false;
}
