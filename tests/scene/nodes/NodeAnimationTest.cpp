/*
 * Steps the frames, moves and actions of nodes and checks what they show and when their end events
 * fire. Play sets up a node's playState, which is then advanced in one of two ways: by hand
 * through UpdateNodeFrame, often by way of framesShown, or by the scheduler through advance() for
 * a node that was put on the scene after PlayWithoutMap. Cases that need other data replace the
 * list or a file before they make the node.
 */
#include "Engine/actions/Actions.h"
#include "NodesTest.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/actions/NodeActions.h"
#include "scene/nodes/kinds/ActionNode.h"
#include "scene/nodes/kinds/DataNode.h"
#include "scene/nodes/kinds/MixNode.h"

#include <cmath>

namespace
{

ActionManager& actions()
{
    return *ActionManager::GetInstance();
}

// Records the frames that a node shows, a step at a time.
std::vector<int> framesShown(INode& node, int steps, float seconds)
{
    std::vector<int> frames;
    for (int step = 0; step < steps; ++step)
    {
        // The frame is noted after the update, so the one that Play starts on is not in the list:
        // a fresh play of four frames gives 1, 2, 3, 0.
        actions().UpdateNodeFrame(&node, seconds);
        frames.push_back(node.playState->frame);
    }
    return frames;
}

NodeStatus stateOf(int frames, const std::string& pattern)
{
    NodeStatus state;
    state.frameCount = static_cast<std::int16_t>(frames);
    state.filePattern = pattern;
    return state;
}

} // namespace

TEST_F(NodesTest, AnActionNodeFromTheListPlaysItsFramesOnTheScheduler)
{
    const engine::Ref<INode> played = node(kActionNode);
    ASSERT_TRUE(dynamic_cast<ActionNode*>(played.get()));
    int stops = 0;
    played->SetPlayStopEvent([&stops](INode*) { return ++stops > 0; });

    // A state that the node lacks leaves it without a playState, so playState may be read only
    // after a play that found its state.
    played->Play(/*state*/ 9);
    EXPECT_EQ(played->state, INode::kNoState);
    EXPECT_FALSE(played->playState);

    // Six frames over 1.2 s: 0.2 s each, ending on the last.
    played->Play(1, 1.2f, false);
    played->PlayWithoutMap();
    m_scene.add(played.get());
    advance(0.2f);
    EXPECT_EQ(played->playState->frame, 1);
    advance(1.0f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(played->playState->frame, 5);
    // The end clears the state but keeps the playState, so the last frame can still be read, and
    // the further second brings no second stop.
    EXPECT_FALSE(played->playState->state);
    advance(1.0f);
    EXPECT_EQ(stops, 1);
    // The size tells which picture is up: sides grow by 2 a frame from 16, and 16 + 2 * 5 = 26 is
    // frame 5.
    EXPECT_EQ(played->GetTextureBase()->getContentSize(), engine::Size(26, 26));

    // A looping play wraps round.
    played->Play(0);
    EXPECT_EQ(framesShown(*played, 5, 0.1f), (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(NodesTest, AFrameUpdateCatchesUpAndEndsAPlayOnItsStopFrame)
{
    const engine::Ref<INode> played = node(kActionNode);
    int ends = 0;
    played->SetPlayStopEvent([&ends](INode*) { return ++ends > 0; });
    played->Play(1, 0, false);
    NodePlayState& play = *played->playState;
    play.loops = 3;
    play.stopFrame = 4;
    // 0.35 s holds three delays of 0.1 s and leaves 0.05 s. Three steps from frame 0 would reach
    // frame 3, but they use up the 3 loops, and a play that ends shows its stopFrame, here 4. So
    // loops counts frame steps, not rounds.
    actions().UpdateNodeFrame(played, 0.35f);
    EXPECT_NEAR(play.elapsed, 0.05f, 1e-5f);
    EXPECT_EQ(play.frame, 4);
    EXPECT_EQ(ends, 1);

    // A delay of 0 from the file would show endless frames at once: the play stands.
    played->Play(0, 0, true);
    play.frameDelay = 0;
    actions().UpdateNodeFrame(played, 10);
    EXPECT_EQ(play.frame, 0);
}

TEST_F(NodesTest, EndPausesAndHoldsFromTheBinaryTrailerLengthenFrames)
{
    // A state file of one state is a node of that state's kind. 0.125 s a frame, 0.25 s more at either end.
    addFile("1003", stateFile(-1, {{0, 125, 4, 0}}, trailer({}, 250)));
    INode* swinging = node(kDataNode);
    ASSERT_TRUE(dynamic_cast<ActionNode*>(swinging));
    swinging->Play(0);
    // The pause of 0.25 s is two more steps of 0.125 s, so frames 3 and 0 each fill three entries
    // while the play swings back and forth. Steps of 0.125 s have an exact binary value, so no
    // rounding error can shift a frame.
    EXPECT_EQ(framesShown(*swinging, 12, 0.125f), (std::vector<int>{1, 2, 3, 3, 3, 2, 1, 0, 0, 0, 1, 2}));

    // Cleared before the file is replaced, so that the next node is made from the new bytes. The
    // first node is not used after this.
    NodeManager::Clear();
    addFile("1003", stateFile(-1, {{0, 125, 4, 0}}, trailer({2, 500}, 0)));
    INode* holding = node(kDataNode);
    holding->Play(0);
    // Frame 2 is held 0.5 s longer, four steps on top of its own, and fills five entries. Without
    // an end pause the play wraps from 3 to 0 and does not swing.
    EXPECT_EQ(framesShown(*holding, 9, 0.125f), (std::vector<int>{1, 2, 2, 2, 2, 2, 3, 0, 1}));
}

TEST_F(NodesTest, MirroredFramesFlipThePictureAndPatternsAreNoFormats)
{
    NodeStatus state = stateOf(5, "animation/1003/0_%d.png.pvr.ccz");
    addFrames("animation/1003/0_%d.png", 5, {200, 200, 0});
    const auto sprite = engine::makeRef<engine::Sprite>();
    std::vector<std::pair<float, float>> shown;
    // Only frames 0 to 4 have pictures. The rest of the round of 8 borrows them flipped: frame 5
    // shows picture 8 - 5 = 3, which is 16 + 2 * 3 = 22 wide, with an x scale of -1.
    for (int frame = 0; frame < 8; ++frame)
    {
        actions().ShowCurFrame(sprite, &state, frame, 8);
        shown.emplace_back(sprite->getContentSize().width, sprite->getScaleX());
    }
    const std::vector<std::pair<float, float>> expected{{16, 1}, {18, 1},  {20, 1},  {22, 1},
                                                        {24, 1}, {22, -1}, {20, -1}, {18, -1}};
    EXPECT_EQ(shown, expected);

    // A file's "%s" and "%n" stay as they are.
    addPicture("odd%s%n.png.pvr.ccz", {1, 2, 3});
    // Given to a printf-style call as its format, this name would make it read an argument for
    // "%s" and write through one for "%n", and neither exists.
    NodeStatus odd = stateOf(1, "odd%s%n.png.pvr.ccz");
    EXPECT_TRUE(actions().GetTexture(&odd));
    NodeStatus still = stateOf(1, "animation/1008/0_%d.png.pvr.ccz");
    EXPECT_EQ(actions().GetTexture(&still)->getContentSize(), engine::Size(20, 20));
    NodeStatus none = stateOf(0, ".pvr.ccz");
    EXPECT_FALSE(actions().GetTexture(&none));
}

TEST_F(NodesTest, FlightsAndEndlessEffectsOfTheActionManager)
{
    // A duration is shared out among the frames: 2 s over 8 frames is 0.25 s. With no frames there
    // is nothing to divide by, and the delay passed in comes back.
    EXPECT_EQ(ActionManager::GetFrameDelay(0, 2, 8), 0.25f);
    EXPECT_EQ(ActionManager::GetFrameDelay(0.1f, 2, 0), 0.1f);
    float values[3] = {1, 2, 2};
    EXPECT_FALSE(actions().GetForeverEffect(5, values));
    EXPECT_TRUE(actions().GetForeverEffect(4, values));

    const engine::Ref<INode> flyer = node(kActionNode);
    m_scene.add(flyer.get());
    float seconds = 0;
    bool arrived = false;
    flyer->runAction(
        actions().GetFlyAction(flyer, FlayAction{.speed = 150}, 300, 0, &seconds, [&] { arrived = true; }));
    // 300 units at a speed of 150 take 2 s. The rotation counts clockwise from up, so a flight to
    // the right faces 90.
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(flyer->getRotation(), 90);
    advance(2.05f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(flyer->getPosition(), engine::Point(300, 0));

    // A flight without a speed arrives at once.
    arrived = false;
    flyer->runAction(actions().GetFlyAction(flyer, FlayAction{}, 0, 300, &seconds, [&] { arrived = true; }));
    EXPECT_EQ(seconds, 0);
    advance();
    EXPECT_TRUE(arrived);

    // An arc a quarter of the way round (t = 0.25) starts at 30 - 2 * 30 * t and turns by 60 - 2 * 60 * t.
    flyer->setPosition(0, 0);
    const FlayAction arc{.speed = 100, .startAngle = 30, .angleStep = 60, .jumpHeight = 40};
    flyer->runAction(actions().GetFlyAction(flyer, arc, 100, 100, &seconds, [] {}));
    // The time follows the straight line, not the arc: its length of 100 * sqrt(2) at a speed of
    // 100. The rotation starts at 30 - 15 = 15 and turns by 60 - 30 = 30, which ends it at 45.
    EXPECT_NEAR(seconds, std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(flyer->getRotation(), 15);
    advance(1.5f);
    EXPECT_NEAR(flyer->getRotation(), 45, 0.01f);
    EXPECT_EQ(flyer->getPosition(), engine::Point(100, 100));
}

TEST_F(NodesTest, ADirectionNodeFacesWhereItIsSentAndEndsItsMoveWithItsPlay)
{
    setList(R"(<Node Id="5"><Level Id="1" Type="13" FileName="a1000.xml"/></Node>)");
    const engine::Ref<INode> turret = node(5);
    EXPECT_EQ(turret->moveType, 1);
    turret->setPosition(10, 10);
    // The node stands at (10, 10), not at the origin, so an angle taken from the bare target would
    // show: (10, 50) lies straight above the node but about 11 degrees off as seen from (0, 0).
    for (const auto& [x, y, rotation] : {std::tuple{10.f, 50.f, 0.f}, {60.f, 10.f, 90.f}, {10.f, -40.f, 180.f}})
    {
        EXPECT_EQ(turret->MoveTo(1, x, y), 0);
        EXPECT_NEAR(turret->getRotation(), rotation, 1e-3f) << x << ", " << y;
    }
    int moveEnds = 0;
    turret->SetMoveEndEvent([&moveEnds](INode*) { return ++moveEnds > 0; });
    turret->Play(0);
    // Eight steps are two rounds of its four frames, yet the move ends once and frame 3 stays: the
    // node plays this state a single time.
    framesShown(*turret, 8, 0.1f);
    EXPECT_EQ(moveEnds, 1);
    EXPECT_EQ(turret->playState->frame, 3);
}

TEST_F(NodesTest, ADataNodeShowsEachStateThroughAnInnerNodeOfItsKind)
{
    const engine::Ref<INode> shown = node(kDataNode);
    auto* data = dynamic_cast<DataNode*>(shown.get());
    ASSERT_TRUE(data);

    data->Play(0);
    INode* action = data->GetCurNode();
    ASSERT_TRUE(dynamic_cast<ActionNode*>(action));
    data->Play(2);
    MixNode* mix = data->GetMixNode();
    EXPECT_EQ(data->GetCurNode(), mix);
    // The composite state takes over the action node already in use instead of making another.
    // Playing state 0 hands it back, which leaves the composite one part and the data node a
    // single child.
    EXPECT_EQ(action->getParent(), mix);
    EXPECT_EQ(mix->GetNodeList()->size(), 2u);
    data->Play(0);
    EXPECT_EQ(action->getParent(), data);
    EXPECT_EQ(mix->GetNodeList()->size(), 1u);
    EXPECT_EQ(data->getChildrenCount(), 1);

    // Played without a map, the data node steps frames of its own; the inner node in use is not made to step its.
    data->PlayWithoutMap();
    m_scene.add(data);
    data->Play(0);
    advance(0.15f);
    EXPECT_EQ(data->GetCurNode()->playState->frame, 0);

    // A kind that has no inner node of its own plays on the one in use.
    data->Play(7);
    EXPECT_EQ(data->GetCurNode(), action);
    // Addresses are compared: the inner node must play state 7 of its own record, not a copy.
    EXPECT_EQ(action->playState->state, &action->GetNodeInfo()->states.at(7));

    // Moves are handed on relative to the data node, and their end comes back as the data node's.
    data->Play(3);
    INode* flyer = data->GetCurNode();
    // With no event attached yet, the end of a move still returns true.
    EXPECT_TRUE(data->OnMoveEnd(flyer));
    data->setPosition(40, 10);
    int ends = 0;
    data->SetMoveEndEvent([&ends, data](INode* ended) { return ++ends > 0 && ended == data; });
    // From (40, 10) to (100, 50) is an offset of (60, 40), about 72.1 long. At a speed of 100 that
    // takes 0.72 s, so the 0.8 s below are enough.
    EXPECT_NEAR(data->MoveTo(1, 100, 50), std::hypot(60.0f, 40.0f) / 100, 1e-5f);
    advance(0.8f);
    EXPECT_EQ(flyer->getPosition(), engine::Point(60, 40));
    EXPECT_EQ(ends, 1);
}

TEST_F(NodesTest, AnEllipseLoopsAboveAndBelowItsLineAndASequenceRunsItsEndOnce)
{
    engine::Node* mover = m_scene.add(engine::Node::create());
    mover->setPosition(100, 100);
    EllipseMove* loop = EllipseMove::create(1, 40, 10);
    loop->startWithTarget(mover);
    std::vector<engine::Point> path;
    for (const float progress : {0.0f, 0.25f, 0.5f, 0.75f})
    {
        loop->update(progress);
        path.push_back(mover->getPosition());
    }
    // The 40 is the whole width, 20 to either side of the start, while the 10 is the reach both
    // above and below it. The loop therefore begins at x = 80, not where the mover stood.
    EXPECT_EQ(path, (std::vector<engine::Point>{{80, 100}, {100, 110}, {120, 100}, {100, 90}}));
    // Both calls of create() and the reverse must give the very same object, as pointers are
    // compared.
    EXPECT_EQ(ExtraAction::create(), ExtraAction::create()->reverse());

    int ends = 0;
    // The reference keeps the sequence alive after the mover has finished with it, since its frame
    // is read once more at the end.
    const engine::Ref<CustomCCSequence> sequence =
        CustomCCSequence::create(engine::act::delay(1), engine::act::call([&ends] { ++ends; }), 10);
    mover->runAction(sequence);
    advance(0.5f);
    EXPECT_EQ(sequence->GetFrameId(), 5);
    EXPECT_EQ(ends, 0);
    advance(0.6f);
    EXPECT_EQ(ends, 1);
    // After 1.1 s of a 1 s sequence the frame stops at 10 and does not run on to 11.
    EXPECT_EQ(sequence->GetFrameId(), 10);
}
