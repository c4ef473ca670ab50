#include "Engine/base/Log.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "NodesTest.h"
#include "scene/nodes/kinds/ChimneyNode.h"
#include "scene/nodes/kinds/CometNode.h"
#include "scene/nodes/particles/ParticleTool.h"

#include <algorithm>
#include <climits>

namespace
{

std::vector<ParticleTool*> burstsOf(const engine::Node& comet)
{
    std::vector<ParticleTool*> bursts;
    for (engine::Node* child : comet.getChildren())
    {
        if (auto* burst = dynamic_cast<ParticleTool*>(child))
            bursts.push_back(burst);
    }
    return bursts;
}

std::vector<engine::Sprite*> smokeOf(const ChimneyNode& chimney)
{
    std::vector<engine::Sprite*> smoke;
    for (engine::Node* child : chimney.GetSmokeBatch()->getChildren())
        smoke.push_back(static_cast<engine::Sprite*>(child));
    return smoke;
}

} // namespace

TEST_F(NodesTest, ACometLeavesBurstsWhereItsFlyerIsUntilTheFlightEnds)
{
    auto* comet = m_scene.add(static_cast<CometNode*>(node(kCometNode)));
    EXPECT_EQ(comet->MoveTo(1, 300, 0), 0); // nothing to fly before a play

    comet->setScale(2);
    comet->Play(0);
    EXPECT_EQ(comet->MoveTo(1, 300, 0), 2); // 300 units at 150 a second
    EXPECT_EQ(comet->getScale(), 1);
    INode* flyer = comet->GetFlyingNode();
    EXPECT_EQ(flyer->getRotation(), 90);

    // The timer starts again from the interval when it runs out, so in frames of 0.025 s a burst comes every 0.125 s.
    advance(0.4f);
    const std::vector<ParticleTool*> bursts = burstsOf(*comet);
    ASSERT_EQ(bursts.size(), 3u);
    for (std::size_t index = 0; index < bursts.size(); ++index)
    {
        EXPECT_NEAR(bursts[index]->getPositionX(), 150 * 0.125f * static_cast<float>(index + 1), 4) << index;
        EXPECT_EQ(bursts[index]->getRotation(), 90);
        EXPECT_EQ(bursts[index]->GetShownCount(), 6);
    }

    // Without an event the flight's end stops the bursts, and those made finish and go.
    advance(1.7f);
    EXPECT_EQ(flyer->getPositionX(), 300);
    EXPECT_FALSE(comet->isScheduled("trail"));
    advance(1.0f);
    EXPECT_TRUE(burstsOf(*comet).empty());
}

TEST_F(NodesTest, ATrajectoryCirclesOrGoesRoundARectangleWithItsTrail)
{
    setList(R"(<Node Id="23"><Level Id="1" Type="23" FileName="c1004.xml"/></Node>
               <Node Id="1005"><Level Id="1" Type="4" FileName="f1005.xml"/></Node>)");
    auto* orbit = m_scene.add(static_cast<TrajectoryNode*>(node(23)));
    orbit->PlayWidthRect(6, 100, 50, true);
    INode* flyer = orbit->GetFlyingNode();
    EXPECT_EQ(flyer->getPosition(), engine::Point(-50, -25));
    // Across in 2 s, up in 1 s.
    advance(2.0f);
    EXPECT_NEAR(flyer->getPositionX(), 50, 1);
    EXPECT_NEAR(flyer->getPositionY(), -25, 0.1f);
    advance(1.0f);
    EXPECT_NEAR(flyer->getPositionY(), 25, 1);
    EXPECT_FALSE(burstsOf(*orbit).empty());

    // Leaving the scene stops the lap, and coming back takes it up again.
    orbit->retain();
    orbit->removeFromParentAndCleanup(false);
    EXPECT_EQ(flyer->numberOfRunningActions(), 0);
    m_scene.add(orbit);
    orbit->release();
    EXPECT_EQ(flyer->numberOfRunningActions(), 1);

    orbit->PlayWidthRadius(4, 40, false);
    flyer = orbit->GetFlyingNode();
    EXPECT_EQ(flyer->numberOfRunningActions(), 1);
    advance(1.0f);
    EXPECT_NEAR(flyer->getPositionY(), -40, 1); // a quarter of the circle, clockwise from its right
}

TEST_F(NodesTest, ChimneySmokeRisesFadesAndIsUsedAgain)
{
    auto* chimney = m_scene.add(static_cast<ChimneyNode*>(node(kChimneyNode)));
    advance(); // a chimney in the scene before its first play has no smoke to step
    chimney->Play(0);
    ASSERT_TRUE(chimney->GetSmokeBatch());
    EXPECT_TRUE(smokeOf(*chimney).empty());
    EXPECT_EQ(chimney->getChildren().back()->getZOrder(), INT_MAX);

    advance(0.5f);
    ASSERT_EQ(smokeOf(*chimney).size(), 1u);
    engine::Sprite* puff = smokeOf(*chimney).front();
    EXPECT_EQ(puff->getPosition(), engine::Point());
    advance(1.0f);
    // 60 units over 2 s.
    EXPECT_NEAR(puff->getPositionY(), 30, 1);
    EXPECT_EQ(puff->getTag(), 1);
    advance(0.6f);
    EXPECT_EQ(puff->getTag(), 0);

    // A puff of three takes the two faded sprites first and makes one more; the newest lies behind.
    chimney->Play(1);
    EXPECT_TRUE(smokeOf(*chimney).empty());
    engine::Sprite* first = chimney->CreateSmoke();
    engine::Sprite* second = chimney->CreateSmoke();
    EXPECT_LT(second->getZOrder(), first->getZOrder());
    first->setTag(0);
    second->setTag(0);
    chimney->OnFrame(100);
    EXPECT_EQ(smokeOf(*chimney).size(), 3u);
    EXPECT_EQ(first->getTag(), 1);
    EXPECT_EQ(second->getTag(), 1);
}

// Ten puffs every 50 ms fading over 2 s keep some 300 standing at 60 frames a second: each pop has all ten.
TEST_F(NodesTest, ChimneySmokeOfOrdinarySettingsPuffsWholeAtEveryPop)
{
    engine::recordLog();
    auto* chimney = static_cast<ChimneyNode*>(m_scene.add(nodeOf(eNodeType::Chimney, R"(<n><all><r Id="0"
        SmokeNum="10" PopInterval="0.05" WhiteSmokeDuration="2" WhiteSmokeMoveLen="60" BeginAlpha="255" EndAlpha="0"
        BeginScale="1" EndScale="2" SmokeFileName="smoke.png"/></all></n>)")));
    ASSERT_TRUE(chimney);
    chimney->Play(0);
    int pops = 0;
    for (int frame = 0; frame < 5 * 60; ++frame)
    {
        chimney->OnFrame(1.0f / 60);
        // Those of an earlier pop have faded a little already.
        const auto fresh = std::ranges::count_if(smokeOf(*chimney), [](const engine::Sprite* puff) {
            return puff->getTag() == 1 && puff->getOpacity() == 255;
        });
        if (fresh == 0)
            continue;
        ++pops;
        ASSERT_EQ(fresh, 10) << "at frame " << frame;
    }
    EXPECT_GE(pops, 5 * 60 / 4);
    EXPECT_GT(smokeOf(*chimney).size(), 256u);
    EXPECT_FALSE(engine::logContains("chimney smoke 0 asks"));
}
