// Rising smoke above a chimney: puffs of smoke sprites that rise, drift sideways, grow and fade, one puff every pop
// interval, with faded sprites used again.
#pragma once

#include "scene/nodes/INode.h"

#include <memory>
#include <vector>

struct SmokeInfo;

namespace engine
{
class SpriteBatchNode;
}

class ChimneyNode : public INode
{
public:
    using INode::Play;
    ~ChimneyNode() override;

    // Stops the smoke there is and starts the record of that id.
    void Play(int id) override;
    void stop() override;

    void onEnter() override;
    void onExit() override;

    void OnFrame(float seconds);
    engine::Sprite* CreateSmoke();
    void InitSmoke(engine::Sprite* smoke) const;

    engine::SpriteBatchNode* GetSmokeBatch() const { return m_batch; }

private:
    // Kept as the user data of its sprite.
    struct Drift
    {
        float x = 0; // units a second
        float y = 0;
    };

    enum SmokeTag
    {
        kFree = 0,
        kInUse = 1,
    };

    SmokeInfo* m_smoke = nullptr;
    int m_nextDepth = 0;
    float m_riseSpeed = 0;
    float m_alphaSpeed = 0;
    float m_scaleSpeed = 0;
    float m_popTimer = 0;
    engine::SpriteBatchNode* m_batch = nullptr; // a child
    std::string m_picture;
    float m_driftRange = 0;
    std::size_t m_mostPuffs = 0; // In the batch, rising or faded; from the record.
    std::vector<std::unique_ptr<Drift>> m_drifts;
};
