/*
 * Checks how a ParticleTool releases, animates, fades and ends its particles, first on tools
 * stepped by hand and then through nodes of a list in the scene. The tests of the first kind fill
 * a ParticleInfo, give the tool its address, play a count and call OnFrame with chosen steps, so
 * the timings are exact. Those of the second kind write small node files, add the nodes to the
 * scene and let advance run the time. Ends are counted through the stop event, which must be set
 * before the moment it is to report.
 */
#include "scene/nodes/particles/ParticleTool.h"
#include "Engine/base/Log.h"
#include "NodesTest.h"
#include "scene/nodes/particles/SimpleParticleNode.h"

namespace
{

// Particles that live 10 s unless told otherwise.
ParticleInfo particles()
{
    ParticleInfo info;
    info.life = {10, 0};
    info.startAlpha = info.endAlpha = 255;
    // With 100 to a burst, a play of a few particles releases them all at once, unless a test
    // lowers this.
    info.nodesPerBurst = 100;
    info.frameInterval = 1;
    info.picture = "fire.png.pvr.ccz";
    return info;
}

// Play makes the sprites of all its bursts at the start, so what has been released shows in the
// visible children and not in the number of children.
int visibleParticles(const ParticleTool& tool)
{
    int visible = 0;
    for (engine::Node* particle : tool.getChildren())
        visible += particle->isVisible() ? 1 : 0;
    return visible;
}

} // namespace

TEST_F(NodesTest, AParticleToolReleasesItsParticlesInBurstsAndEndsWhenAllAreDead)
{
    ParticleInfo info = particles();
    const auto tool = engine::makeRef<ParticleTool>();
    int ends = 0;
    tool->SetPlayStopEvent([&ends](ParticleTool*) { ++ends; });
    // The tool is given the address, and the changes made to info below reach it without another
    // call. So info must outlive the plays; it is declared first and is destroyed last.
    tool->SetDescription(&info);
    tool->Play(0);
    tool->OnFrame(0.025f);
    // A play of no particles still ends, and reports it by the end of its first step.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tool->IsPlaying());

    info.nodesPerBurst = 5;
    info.interval = 0.1f;
    info.life = {0.5f, 0};
    tool->Play(12);
    std::vector<int> released{visibleParticles(*tool)};
    for (int frame = 0; frame < 2; ++frame)
    {
        tool->OnFrame(0.1f);
        released.push_back(visibleParticles(*tool));
    }
    // Twelve particles in bursts of five every 0.1 s: five at once, five more, then the two that
    // are left.
    EXPECT_EQ(released, (std::vector<int>{5, 10, 12}));
    // The last two come out at 0.2 s and live 0.5 s, so the end is due about five steps on. The
    // bound of eight makes a tool that never ends fail the count below instead of hanging the
    // test.
    for (int frame = 0; frame < 8 && tool->IsPlaying(); ++frame)
        tool->OnFrame(0.1f);
    EXPECT_EQ(ends, 2);
}

TEST_F(NodesTest, ParticlesSpreadTheirFramesOverTheirLifeAndFadeBackAndForth)
{
    ParticleInfo info = particles();
    // An interval of -1 shares the life out among the frames: four rectangles over 2 s are 0.5 s
    // each, which is two steps of 0.25 s.
    info.frameInterval = -1;
    info.life = {2, 0};
    info.rects = {{0, 0, 4, 4}, {4, 0, 4, 4}, {8, 0, 4, 4}, {12, 0, 4, 4}};
    const auto tool = engine::makeRef<ParticleTool>();
    tool->SetDescription(&info);
    tool->Play(1);
    const auto* particle = static_cast<engine::Sprite*>(tool->getChildren().front().get());
    std::vector<float> frames;
    for (int frame = 0; frame < 6; ++frame)
    {
        // The rectangles are 4 wide, so x / 4 is the index of the frame. It is read before the
        // step, which makes the first reading the one at 0 s.
        frames.push_back(particle->getTextureRect().origin.x / 4);
        tool->OnFrame(0.25f);
    }
    EXPECT_EQ(frames, (std::vector<float>{0, 0, 1, 1, 2, 2}));

    // 200 down over 3 s, three times as fast: down by 1 s, up again by 2 s.
    info = particles();
    info.life = {3, 0};
    info.endAlpha = 55;
    info.fadeCount = 3;
    tool->Play(1);
    const auto* fading = static_cast<engine::Sprite*>(tool->getChildren().front().get());
    std::vector<int> opacities;
    for (int step = 0; step < 4; ++step)
    {
        tool->OnFrame(0.5f);
        opacities.push_back(fading->getOpacity());
    }
    // The fade moves 200 a second, so 100 a step: 255 falls to 155 and 55, then turns and climbs
    // through 155 to 255.
    EXPECT_EQ(opacities, (std::vector<int>{155, 55, 155, 255}));
}

// A comet's count of fragments is a whole int: two thousand million made a sprite for each, at every burst.
TEST_F(NodesTest, ABurstHasAtMostTheParticlesThatSixteenBitsCount)
{
    // The log must be recorded before the plays, since the message about the cut is looked for at
    // the end.
    engine::recordLog();
    ParticleInfo info = particles();
    const auto tool = engine::makeRef<ParticleTool>();
    tool->SetDescription(&info);
    // 32767 is the largest count that passes whole; the two above it must be cut to the same
    // number.
    for (const int count : {32767, 40000, 2'000'000'000})
    {
        tool->Play(count);
        // Stopped here, the old sprite a particle would go on to take all the memory there is.
        ASSERT_EQ(tool->getChildrenCount(), 32767) << count;
    }
    EXPECT_TRUE(engine::logContains("a burst of 40000 particles is cut to 32767"));
}

TEST_F(NodesTest, ParticleNodesOfTheListPlayTheirRecords)
{
    // The amount played is the number of particles, held between MinValue and MaxValue: 0 gives 3,
    // 50 gives 10 and 6 stays 6.
    addFile("fountain", R"(<n><all><f Id="0" MinValue="3" MaxValue="10"><p Life="0.2" OneTimeNodeNum="20"
        StartAlpha="255" EndAlpha="0" FileName="fire.png"/></f></all></n>)");
    // A life of 10 s keeps the emitters of the line from ending before their places are read.
    addFile("line", R"(<n><all><l Id="0" Interval="0.1" FragNum="2" NodeType="1" Dis="30" dx="100" dy="0">
        <p Life="10" OneTimeNodeNum="2" FileName="fire.png"/></l></all></n>)");
    addFile("late", R"(<n><all><l Id="0" FragNum="2" DelayTime="0.5"><p Life="0.2" OneTimeNodeNum="2"
        FileName="fire.png"/></l></all></n>)");
    setList(R"(<Node Id="1"><Level Id="1" Type="9" FileName="fountain"/></Node>
               <Node Id="2"><Level Id="1" Type="22" FileName="line"/></Node>
               <Node Id="3"><Level Id="1" Type="22" FileName="late"/></Node>
               <Node Id="1007"><Level Id="1" Type="8" FileName="e1007.xml"/></Node>)");

    INode* fountain = m_scene.add(node(1));
    auto* spray = static_cast<ParticleTool*>(fountain->getChildren().front().get());
    for (const auto& [amount, count] : {std::pair{0, 3}, {50, 10}, {6, 6}})
    {
        fountain->Play(amount);
        EXPECT_EQ(spray->getChildrenCount(), count) << amount;
    }
    int fountainEnds = 0;
    fountain->SetPlayStopEvent([&fountainEnds](INode*) { return ++fountainEnds > 0; });
    advance(0.3f);
    EXPECT_EQ(fountainEnds, 1);

    // n = trunc(100 / 30 + 0.5) = 3 emitters, 30 apart.
    INode* line = m_scene.add(node(2));
    line->Play(0);
    // Long enough for three emitters that come 0.1 s apart.
    advance(0.5f);
    std::vector<float> offsets;
    for (engine::Node* tool : line->getChildren())
        offsets.push_back(tool->getPositionX());
    EXPECT_EQ(offsets, (std::vector<float>{0, 30, 60}));

    INode* late = m_scene.add(node(3));
    late->Play(0);
    advance(0.45f);
    // The delay of 0.5 s falls between the two checks, at 0.45 s and 0.55 s. The particles live
    // 0.2 s more, so the stop event set after them is still in time.
    EXPECT_EQ(late->getChildrenCount(), 0);
    advance(0.1f);
    EXPECT_EQ(late->getChildrenCount(), 1);
    int lateEnds = 0;
    late->SetPlayStopEvent([&lateEnds](INode*) { return ++lateEnds > 0; });
    advance(0.3f);
    EXPECT_EQ(lateEnds, 1);

    INode* burst = m_scene.add(node(kBurstNode));
    int burstEnds = 0;
    burst->SetPlayStopEvent([&burstEnds](INode*) { return ++burstEnds > 0; });
    burst->Play(0);
    burst->setPosition(10, 10);
    EXPECT_EQ(burst->MoveTo(1, 10, 60), 0);
    // The flight goes straight up, from (10, 10) to (10, 60), which is a rotation of 0; a flight
    // to the right would be 90.
    EXPECT_NEAR(burst->getRotation(), 0, 1e-3f);
    advance(1.5f);
    EXPECT_EQ(burstEnds, 1);
    burst->Play(5); // no such record
    advance(1.5f);
    EXPECT_EQ(burstEnds, 1);
}

TEST_F(NodesTest, AParticleNodePlaysAPropertyListAndEndsAFiniteOne)
{
    setList(R"(<Node Id="1"><Level Id="1" Type="15" FileName="spark.plist"/></Node>
               <Node Id="2"><Level Id="1" Type="15" FileName="embers.plist"/></Node>
               <Node Id="3"><Level Id="1" Type="15" FileName="gone.plist"/></Node>)");
    // Each row is the node, the loop flag and the time by which it must have ended. The first list
    // ends by itself although it is asked to loop.
    for (const auto& [id, loop, endsBy] : {std::tuple{1, true, 0.55f}, {2, false, 0.05f}, {3, true, 0.05f}})
    {
        INode* played = m_scene.add(node(id));
        int ends = 0;
        played->SetPlayStopEvent([&ends](INode*) { return ++ends > 0; });
        played->Play(0, 0, loop);
        advance(endsBy);
        EXPECT_EQ(ends, 1) << id;
        EXPECT_EQ(played->getChildrenCount(), 0) << id;
    }
    // The same list that ended at once with loop set to false runs on when the flag is left at its
    // default, and keeps its child.
    INode* endless = m_scene.add(node(2));
    endless->Play(0);
    advance(3);
    EXPECT_EQ(endless->getChildrenCount(), 1);
}
