// A layer that fakes depth from the device's tilt: a background picture under stacked layers of scene nodes, each
// layer sliding with the tilt at its own speed up to its own limit. X3DSimulatorCreater makes it from its description.
#pragma once

#include "Engine/nodes/Layer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One node of a layer, at a position in the layer.
struct SimulatorItem
{
    int nodeId = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    int level = 1;
};

// Speeds in points a second; the limits are reached at a tilt of 1 g.
struct SimulatorLayer
{
    std::int16_t xSpeed = 0;
    std::int16_t ySpeed = 0;
    std::int16_t xMax = 0;
    std::int16_t yMax = 0;
    std::vector<SimulatorItem> items;
};

struct SimulatorInfo
{
    std::string background;
    std::vector<SimulatorLayer> layers;
};

class X3DSimulator : public engine::Layer
{
public:
    static constexpr int kBackgroundTag = 0;
    static constexpr int kFirstLayerTag = 100;

    // Null without a description.
    static X3DSimulator* CreateWithData(const SimulatorInfo* info);
    bool InitWithData(const SimulatorInfo* info);

    // These scale the picture, not the layer.
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setScale(float scale) override;

    // The layers move only while the simulator is in a running scene.
    void onEnter() override;
    void onExit() override;
    // A tilt that changes on an axis by no more than 0.01 g, taken in single precision, is ignored there.
    void didAccelerate(double x, double y, double z) override;
    void OnFrame(float seconds);

    engine::Node* container() const { return m_container; }
    float tiltX() const { return m_tiltX; }
    float tiltY() const { return m_tiltY; }

private:
    engine::Node* m_container = nullptr; // A child.
    float m_tiltX = 0;
    float m_tiltY = 0;
    const SimulatorInfo* m_info = nullptr; // The creator's.
};
