/*
 * Checks how the node kinds that move reach a point: lines laid from segments, beams that stretch,
 * turrets that turn by frames, and flyers. A test writes a states file and a list, makes the node,
 * usually plays a state, and calls MoveTo, which for beams and flyers returns the seconds the move
 * will take. Time then passes through advance for nodes in the scene, or through direct calls of
 * UpdateNodeFrame for the turrets, which are never added to it. Where ends are counted, the end
 * event has to come once for each completed move, and not early.
 */
#include "NodesTest.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/kinds/LineNode.h"
#include "scene/nodes/kinds/RevolveNode.h"

#include <cmath>

TEST_F(NodesTest, ALineLaysSegmentsTowardsThePointAndCutsTheLast)
{
    INode* line = m_scene.add(node(kLineNode));
    int ends = 0;
    line->SetMoveEndEvent([&ends](INode*) { return ++ends > 0; });
    line->Play(0);
    line->MoveTo(1, 250, 0);
    EXPECT_NEAR(line->getRotation(), 90, 1e-3f);
    // Segments are 100 long and lie along the line's own y axis; the rotation of 90 degrees points
    // that axis at the target. A distance of 250 takes two whole segments and a third cut to 50 /
    // 100 = 0.5.
    const std::vector<INode*>& segments = *line->GetNodeList();
    ASSERT_EQ(segments.size(), 3u);
    for (std::size_t index = 0; index < segments.size(); ++index)
        EXPECT_EQ(segments[index]->getPosition(), engine::Point(0, 100 * static_cast<float>(index))) << index;
    EXPECT_EQ(segments.back()->getScaleY(), 0.5f);
    advance(0.9f);
    EXPECT_EQ(ends, 0);
    advance(0.2f);
    EXPECT_EQ(ends, 1);

    // Segments without a length: one segment reaches the point.
    addFile("flat", R"(<n><all><l Id="0" ActionId="1000" Interval="0" Duration="0"/></all></n>)");
    // With a length of 0 the distance cannot be divided into segments, so the count has to be
    // settled without that division.
    setList(R"(<Node Id="1"><Level Id="1" Type="10" FileName="flat"/></Node>
               <Node Id="1000"><Level Id="1" Type="0" FileName="a1000.xml"/></Node>)");
    INode* flat = m_scene.add(node(1));
    flat->Play(0);
    flat->MoveTo(0, 0, 500);
    EXPECT_EQ(flat->GetNodeList()->size(), 1u);
}

TEST_F(NodesTest, ABeamGrowsToThePointAtItsStatesSpeed)
{
    addFile("beam", R"(<n><states><s Id="0" FrameCount="1" Delay="100" FileName="animation/1000/0_%d.png"/>
        </states></n>)");
    // The picture is 50 high, so reaching 200 takes a vertical scale of 200 / 50 = 4.
    addPicture("animation/1000/0_0.png.pvr.ccz", {255, 255, 255}, 50);
    setList(R"(<Node Id="1"><Level Id="1" Type="11" FileName="beam"/></Node>)");
    INode* beam = m_scene.add(node(1));
    // The speed of a states file's state is 0: the beam is there at once.
    beam->Play(0);
    EXPECT_EQ(beam->MoveTo(1, 0, 200), 0);
    advance();
    EXPECT_EQ(beam->getScaleY(), 4);

    // The speed is set on the record itself, since a states file leaves it at 0. At 100 a second
    // the distance of 200 takes 2 seconds.
    beam->GetNodeInfo()->states.at(0).timing->speed = 100;
    int ends = 0;
    beam->SetMoveEndEvent([&ends](INode*) { return ++ends > 0; });
    EXPECT_EQ(beam->MoveTo(1, 200, 0), 2);
    // The beam still had scale 4 from the first move; a new move has to start again from nothing.
    EXPECT_EQ(beam->getScaleY(), 0);
    EXPECT_NEAR(beam->getRotation(), 90, 1e-3f);
    advance(1.0f);
    EXPECT_NEAR(beam->getScaleY(), 2, 0.1f);
    // This goes slightly past the 2 seconds, so the scale must be exactly 4 and no longer merely
    // near it.
    advance(1.05f);
    EXPECT_EQ(beam->getScaleY(), 4);
    EXPECT_EQ(ends, 1);
}

TEST_F(NodesTest, ARevolvingNodeTurnsTheShorterWayAndPlaysTheActionOfItsDirection)
{
    addFile("turret", R"(<n><states><s Id="0" FrameCount="9" Delay="100" FileName="t%d"/></states></n>)");
    setList(R"(<Node Id="1"><Level Id="1" Type="16" FileName="turret"/></Node>)");
    auto* turret = static_cast<RevolveNode*>(node(1));
    EXPECT_EQ(turret->moveType, 2);
    // 9 frames of half a turn make 16 directions; straight to the right is frame 12 - (0 + 1) / 2 = 12.
    turret->MoveTo(1, 100, 0);
    // The 9 frames include both ends of the half turn, and the 7 between them are mirrored for the
    // other half: 9 + 7 = 16.
    EXPECT_EQ(turret->GetCycle(), 16);
    const NodePlayState& play = *turret->playState;
    EXPECT_EQ(play.stopFrame, 12);
    // From frame 0, 12 frames forwards are longer than 4 backwards.
    EXPECT_EQ(play.loops, 4);
    // Going backwards wraps around from frame 0 over 15, 14 and 13 to 12, which needs the count of
    // the full circle and not the 9 frames on file.
    EXPECT_EQ(play.step, -1);
    EXPECT_EQ(play.frameCount, 16);

    for (int step = 0; step < 4; ++step)
        ActionManager::GetInstance()->UpdateNodeFrame(turret, 0.1f);
    // Frame 12 is the mirror image of frame 4, so the turret faces direction 16 - 12 = 4; it would then play that
    // direction's action, state 5, which this record lacks.
    EXPECT_EQ(turret->direction, 4);
    EXPECT_EQ(turret->GetTextureBase()->getScaleX(), -1);
    // Without a state 5 nothing is left to play, and the turret rests where it stopped.
    EXPECT_EQ(turret->playState->frameCount, 0);
}

TEST_F(NodesTest, ARevolvingNodePlaysTheActionOfTheDirectionItFacesAndThenStandsOnItsFrame)
{
    // State 5 is the action of direction 4; state 13 (the frame's number plus one) must not be played.
    addFile("turret", R"(<n><states><s Id="0" FrameCount="9" Delay="100" FileName="t%d"/>
        <s Id="5" FrameCount="2" Delay="100" FileName="animation/1000/0_%d.png"/>
        <s Id="13" FrameCount="2" Delay="100" FileName="animation/1000/1_%d.png"/></states></n>)");
    setList(R"(<Node Id="1"><Level Id="1" Type="16" FileName="turret"/></Node>)");
    auto* turret = static_cast<RevolveNode*>(node(1));
    turret->MoveTo(1, 100, 0);
    for (int step = 0; step < 4; ++step)
        ActionManager::GetInstance()->UpdateNodeFrame(turret, 0.1f);
    // Actions go by the direction faced, plus one: 4 + 1 = 5. Going by the frame would give 12 + 1
    // = 13, and both states have two frames, so the state's address is compared to tell them
    // apart.
    EXPECT_EQ(turret->direction, 4);
    EXPECT_EQ(turret->state, 5);
    EXPECT_EQ(turret->playState->state, &turret->GetNodeInfo()->states.at(5));

    // The action's two frames; then the turret shows frame 12 again, still mirrored, and rests.
    for (int step = 0; step < 2; ++step)
        ActionManager::GetInstance()->UpdateNodeFrame(turret, 0.1f);
    // The action is over, so no state is set, but the play state refers to state 0 again because
    // the turning frames belong to it.
    EXPECT_EQ(turret->state, INode::kNoState);
    EXPECT_EQ(turret->playState->frame, 12);
    EXPECT_EQ(turret->playState->state, &turret->GetNodeInfo()->states.at(0));
    EXPECT_EQ(turret->GetTextureBase()->getScaleX(), -1);
}

TEST_F(NodesTest, AFlyerSentElsewhereInFlightArrivesThereAndEndsItsMoveOnce)
{
    addFile("flyer", R"(<n><states><s Id="0" FrameCount="1" Delay="100" Speed="100" StartAngle="0" DeltaAngle="0"
        JumpHeight="0" FileName="animation/1005/0_%d.png"/></states></n>)");
    setList(R"(<Node Id="1"><Level Id="1" Type="4" FileName="flyer"/></Node>)");
    INode* flyer = m_scene.add(node(1));
    int ends = 0;
    flyer->SetMoveEndEvent([&ends](INode*) { return ++ends > 0; });
    flyer->Play(0);
    // 100 units at a speed of 100 take 1 second.
    EXPECT_EQ(flyer->MoveTo(1, 100, 0), 1);
    advance(0.5f);
    // From about (50, 0): 50 across and 150 up.
    EXPECT_NEAR(flyer->MoveTo(1, 100, 150), std::hypot(50.0f, 150.0f) / 100, 0.01f);
    advance(1.0f);
    // By now 1.5 seconds have passed since the start, so the first move would have ended at 1.0.
    // Its end must not be reported, because the second move replaced it.
    EXPECT_EQ(ends, 0);
    advance(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(flyer->getPosition(), engine::Point(100, 150));
}

TEST_F(NodesTest, AFlyerWithoutFramesShowsAnotherNodeAndFliesToThePoint)
{
    // A negative frame count names a node to show in place of frames: -1000 stands for node 1000,
    // which therefore has to be in the list as well.
    addFile("flyer", R"(<n><states><s Id="0" FrameCount="-1000" Delay="100" Speed="100" FileName="x"/>
        <s Id="1" FrameCount="1" Delay="100" Speed="0" FileName="animation/1005/0_%d.png"/></states></n>)");
    setList(R"(<Node Id="1"><Level Id="1" Type="4" FileName="flyer"/></Node>
               <Node Id="1000"><Level Id="1" Type="0" FileName="a1000.xml"/></Node>)");
    INode* flyer = m_scene.add(node(1));
    flyer->Play(0);
    ASSERT_EQ(flyer->getChildrenCount(), 1);
    INode* shown = static_cast<INode*>(flyer->getChildren().front().get());
    EXPECT_EQ(shown->GetNodeInfo()->id, 1000);
    // The flyer has no picture of its own and hands out that of the node it shows.
    EXPECT_EQ(flyer->GetTextureBase(), shown->GetTextureBase());

    int ends = 0;
    flyer->SetMoveEndEvent([&ends](INode*) { return ++ends > 0; });
    EXPECT_EQ(flyer->MoveTo(1, 0, 150), 1.5f);
    EXPECT_TRUE(flyer->IsMoving());
    advance(1.55f);
    EXPECT_EQ(flyer->getPosition(), engine::Point(0, 150));
    EXPECT_EQ(ends, 1);
    // Landing also ends the state, so another flight needs a new Play first.
    EXPECT_EQ(flyer->state, INode::kNoState);

    // A state without a speed lands at once.
    flyer->Play(1);
    EXPECT_EQ(flyer->MoveTo(1, 50, 50), 0);
    advance();
    // The handler set before the first flight is still in place after the second Play, and a move
    // that takes no time reports its end too.
    EXPECT_EQ(ends, 2);
}
