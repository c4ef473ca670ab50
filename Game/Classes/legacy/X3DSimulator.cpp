/*
 * Builds a container with a background and one child node per described layer, and moves those
 * children by the latest tilt. didAccelerate only stores the tilt; OnFrame, scheduled while the
 * simulator is entered, applies it. Layers are found by tag, counted from kFirstLayerTag in the
 * order of the description, so the description must outlive the simulator and keep its order.
 */
#include "legacy/X3DSimulator.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "core/Log.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

#include <cmath>

namespace
{
constexpr const char* kFrameTimer = "OnFrame";
constexpr float kTiltThreshold = 0.01f;
const engine::Point kCentre(0.5f, 0.5f);

// The step of one axis: the layer slides the way the device leans, but never past the lean's share of its limit.
float slide(float position, float speed, float limit, float tilt, float seconds)
{
    position += speed * seconds * (tilt < 0 ? -1.0f : 1.0f);
    // With a limit of 40 and a tilt of 0.5 the reach is 20: a layer that would step from 19.8 to
    // 20.4 is set to 20.
    const float reach = limit * tilt;
    return reach < std::fabs(position) ? reach : position;
}
} // namespace

X3DSimulator* X3DSimulator::CreateWithData(const SimulatorInfo* info)
{
    auto* simulator = engine::make<X3DSimulator>();
    // The description is read only after the layer's own init has succeeded; if either fails, the
    // result is null.
    return simulator->init() && simulator->InitWithData(info) ? simulator : nullptr;
}

bool X3DSimulator::InitWithData(const SimulatorInfo* info)
{
    if (!info)
        return false;
    m_tiltX = 0;
    m_tiltY = 0;
    unschedule(kFrameTimer);
    setAccelerometerEnabled(true);
    setAnchorPoint(kCentre);

    m_container = engine::make<engine::Node>();
    m_container->setAnchorPoint(kCentre);
    addChild(m_container);
    m_info = info;

    engine::Sprite* background = engine::Sprite::create(info->background);
    if (background)
    {
        background->setAnchorPoint(kCentre);
        m_container->addChild(background, 0, kBackgroundTag);
    }
    else
    {
        // A missing picture is not a failure: the layers are still built, but the content size is
        // left unset.
        LOG_WARNING("The tilt layers have no background \"%s\".", info->background.c_str());
    }

    for (int index = 0; const SimulatorLayer& description : info->layers)
    {
        auto* layer = engine::make<engine::Node>();
        layer->setAnchorPoint(kCentre);
        // A layer gets its node and tag even when none of its items can be made, which keeps the
        // tags in step with the descriptions.
        m_container->addChild(layer, 0, kFirstLayerTag + index++);
        for (const SimulatorItem& item : description.items)
        {
            INode* node = NodeManager::GetInstance()->GetNode(item.nodeId, item.level);
            if (!node)
                continue;
            layer->addChild(node);
            node->setScale(1);
            node->PlayWithoutMap();
            node->Play(0);
            node->setPosition(engine::Point(item.x, item.y));
        }
    }
    if (background)
        setContentSize(background->getContentSize());
    return true;
}

// The three scale setters use the container directly, so InitWithData must have succeeded before
// they are called.
void X3DSimulator::setScaleX(float scale)
{
    m_container->setScaleX(scale);
}

void X3DSimulator::setScaleY(float scale)
{
    m_container->setScaleY(scale);
}

void X3DSimulator::setScale(float scale)
{
    m_container->setScale(scale);
}

void X3DSimulator::onEnter()
{
    Layer::onEnter();
    setAccelerometerEnabled(true);
    schedule(kFrameTimer, 0, [this](float seconds) { OnFrame(seconds); });
}

void X3DSimulator::onExit()
{
    Layer::onExit();
    setAccelerometerEnabled(false);
    unschedule(kFrameTimer);
}

// Compares with the last accepted tilt, not the last reading, so a slow drift adds up: after
// 0.100, a reading of 0.106 is ignored and one of 0.112 is taken. Each axis is judged by itself.
void X3DSimulator::didAccelerate(double x, double y, double)
{
    if (std::fabs(x - m_tiltX) > double{kTiltThreshold})
        m_tiltX = static_cast<float>(x);
    if (std::fabs(y - m_tiltY) > double{kTiltThreshold})
        m_tiltY = static_cast<float>(y);
}

void X3DSimulator::OnFrame(float seconds)
{
    if (!m_info || !m_container)
        return;
    for (int index = 0; const SimulatorLayer& description : m_info->layers)
    {
        // The index advances even when a layer is not found, so the following layers still meet
        // their own descriptions.
        engine::Node* layer = m_container->getChildByTag(kFirstLayerTag + index++);
        if (!layer)
            continue;
        const engine::Point position = layer->getPosition();
        layer->setPosition(engine::Point(slide(position.x, description.xSpeed, description.xMax, m_tiltX, seconds),
                                         slide(position.y, description.ySpeed, description.yMax, m_tiltY, seconds)));
    }
}
