/*
 * Checks how composite nodes treat their parts, and how figures play, stand, move and face. Part
 * takes the place of a real inner node and notes the calls it gets, so what a composite hands on
 * can be read without frames or pictures. For figures, roleFile writes binary files whose states
 * differ in id and frame count. A case plays a state, steps it with UpdateNodeFrame where its end
 * matters, and reads the outcome from playState, state and the events.
 */
#include "NodesTest.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/kinds/MixNode.h"
#include "scene/nodes/kinds/RoleNode.h"

namespace
{

// A part that only tells what it was asked.
struct Part : INode
{
    explicit Part(engine::Point at = {}, engine::Size size = {}, eNodeType type = eNodeType::Action)
    {
        record.type = type;
        SetNode(&record);
        setScale(1);
        setPosition(at);
        setContentSize(size);
    }
    // The call is only noted and no stop is ever reported, so a test has to send the stops to the
    // composite itself.
    void Play(int id) override { calls.push_back("Play " + std::to_string(id)); }
    void PlayAndStop(int id, int, bool) override { calls.push_back("PlayAndStop " + std::to_string(id)); }
    float MoveTo(float, float x, float y) override
    {
        target = {x, y};
        // A time that is easy to recognise, to show that a composite does not pass on what its
        // parts return.
        return 7;
    }

    NodeInfo record;
    std::vector<std::string> calls;
    engine::Point target;
};

MixNode* compositeOf(std::initializer_list<Part*> parts)
{
    auto* mix = engine::make<MixNode>();
    mix->setScale(1);
    for (Part* part : parts)
        mix->addChild(part);
    return mix;
}

// A role file of one group of five states, each with its frame count.
std::string roleFile(const std::vector<std::pair<int, int>>& states)
{
    Bytes file;
    // The count is a whole division, so the list must hold a multiple of five states; those beyond
    // it would be written but not counted.
    file.u8(4).text("hero").u8(0).u8(0).u8(static_cast<int>(states.size() / 5));
    for (std::size_t index = 0; index < states.size(); ++index)
    {
        if (index % 5 == 0)
            file.u8(0);
        const auto [id, frames] = states[index];
        file.i16({id, 100, 60, frames});
        // One pair is written for each frame that the state has just announced, so what follows
        // stays in its place.
        for (int frame = 0; frame < frames; ++frame)
            file.i16({0, 0});
    }
    return file.i32(0).i32(0).i16({0, 0, 0, 0, 12, 30}).str();
}

} // namespace

TEST_F(NodesTest, ACompositeCoversItsPartsWithARectangleThatIsComputedOnce)
{
    const engine::Ref<MixNode> mix = compositeOf({engine::make<Part>(engine::Point(-50, 0), engine::Size(40, 20)),
                                                  engine::make<Part>(engine::Point(30, 10), engine::Size(20, 40))});
    // Parts are centred on their positions. The first covers x from -70 to -30 and y from -10 to
    // 10, the second x from 20 to 40 and y from -10 to 30; together that is 110 by 40.
    EXPECT_EQ(mix->getContentSize(), engine::Size(110, 40));
    mix->setPosition(200, 100);
    EXPECT_TRUE(mix->NodeTouched({150, 110}));
    // With the composite at x = 200 the left edge lies at 200 - 70 = 130, and the edge itself is
    // outside. At scale 2 it moves to 200 - 140 = 60, hence the pair of 61 and 60 below.
    EXPECT_FALSE(mix->NodeTouched({130, 110}));
    mix->setScale(2);
    EXPECT_TRUE(mix->NodeTouched({61, 110}));
    EXPECT_FALSE(mix->NodeTouched({60, 110}));

    mix->addChild(engine::make<Part>(engine::Point(500, 500), engine::Size(10, 10)));
    // The size was computed before this part came, so the part at (500, 500) does not change it.
    EXPECT_EQ(mix->getContentSize(), engine::Size(110, 40));
    mix->setScale(0.5f);
    engine::Node* tip = engine::Node::create();
    mix->AddTip(tip);
    // The tip's scale undoes that of the composite, 1 / 0.5 = 2. It sits at the top of the
    // rectangle, y = 30.
    EXPECT_EQ(tip->getScale(), 2);
    EXPECT_EQ(tip->getPosition(), engine::Point(0, 30));

    // The rectangle always reaches the origin.
    const engine::Ref<MixNode> corner =
        compositeOf({engine::make<Part>(engine::Point(-100, -100), engine::Size(20, 20))});
    // The part itself covers only -110 to -90 on both axes; stretching to 0 makes it 110.
    EXPECT_EQ(corner->getContentSize(), engine::Size(110, 110));
}

TEST_F(NodesTest, ACompositeHandsOnPlaysAndMovesAndCountsTheStopsOfItsMovingParts)
{
    auto* still = engine::make<Part>(engine::Point(), engine::Size(), eNodeType::Static);
    auto* moving = engine::make<Part>(engine::Point(10, 0));
    const engine::Ref<MixNode> mix = compositeOf({still, moving});
    mix->PlayAndStop(4, 0, true);
    EXPECT_THAT(still->calls, testing::ElementsAre("Play 4"));
    // A static part has no play that could stop, so it gets a plain Play while the moving one gets
    // the call as it came.
    EXPECT_THAT(moving->calls, testing::ElementsAre("PlayAndStop 4"));

    mix->setPosition(100, 100);
    EXPECT_EQ(mix->MoveTo(1, 200, 150), 0);
    // The target becomes relative to the composite, (200 - 100, 150 - 100), and the part's own
    // place of (10, 0) is added, so the parts keep their arrangement.
    EXPECT_EQ(moving->target, engine::Point(110, 50));
    EXPECT_EQ(mix->state, 0);

    int stops = 0;
    mix->SetPlayStopEvent([&stops](INode*) { return ++stops > 0; });
    mix->OnPlayStop(moving);
    // One notice is enough, as the static part is not counted.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(mix->state, INode::kNoState);

    const engine::Ref<MixNode> pair = compositeOf({engine::make<Part>(), engine::make<Part>()});
    pair->SetPlayStopEvent([&stops](INode*) { return ++stops > 0; });
    for (int notice = 0; notice < 4; ++notice)
        pair->OnPlayStop(nullptr);
    // Two moving parts make every second notice a stop of the pair: four notices give 2, and the
    // one from before makes 3.
    EXPECT_EQ(stops, 3);

    // Every part's move end is one of the composite's.
    int moveEnds = 0;
    pair->SetMoveEndEvent([&moveEnds, &pair](INode* ended) { return ended == pair && ++moveEnds > 0; });
    pair->OnNodeMoveEnd(nullptr);
    pair->OnNodeMoveEnd(nullptr);
    EXPECT_EQ(moveEnds, 2);
}

TEST_F(NodesTest, TheCompositeOfTheListStepsItsPartsAndReportsTheMovingPartsEnd)
{
    const engine::Ref<INode> mix = node(kMixNode);
    ASSERT_TRUE(mix->GetNodeList());
    ASSERT_EQ(mix->GetNodeList()->size(), 2u);
    int x = 0;
    int y = 0;
    EXPECT_TRUE(mix->GetAttackPoint(&x, &y));
    EXPECT_EQ(std::pair(x, y), std::pair(5, 60));

    int stops = 0;
    mix->SetPlayStopEvent([&stops](INode*) { return ++stops > 0; });
    // 0.4 s over the four frames is 0.1 s each, so six steps run past the end; the play must still
    // stop once and keep frame 3.
    mix->Play(0, 0.4f, false);
    INode* action = mix->GetNodeList()->front();
    for (int step = 0; step < 6; ++step)
        ActionManager::GetInstance()->UpdateNodeFrame(mix, 0.1f);
    EXPECT_EQ(action->playState->frame, 3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(mix->state, INode::kNoState);
    // The action part's picture is 16 wide at (-50, 0), the still one 40 wide at (30, 10).
    EXPECT_EQ(mix->getContentSize(), engine::Size(108, 40));
}

TEST_F(NodesTest, AFigurePlaysItsStatesOnceOrEndlesslyAndStandsWhenAStateIsMissing)
{
    addFile("1009", roleFile({{10, 2}, {11, 2}, {12, 2}, {20, 8}, {60, 9}}));
    const engine::Ref<INode> figure = node(kRoleNode);
    ASSERT_TRUE(dynamic_cast<RoleNode*>(figure.get()));
    EXPECT_EQ(figure->GetTipPoint(), engine::Point());

    figure->direction = 6;
    figure->move->targetX = 3;
    figure->Play(5);
    // The file has no state 5, so the figure stands instead. Direction 6 is that of 2 mirrored and
    // uses its state, 12. Standing also drops the target set above.
    EXPECT_EQ(figure->state, 12);
    EXPECT_EQ(figure->playState->loops, NodePlayState::kEndless);
    EXPECT_EQ(figure->move->targetX, NodeMoveRecord::kNoTarget);

    struct OneShot
    {
        int state;
        float duration;
        int loops, countdown, step;
        float delay;
    };
    // State 60 has 9 frames and takes them two at a time: 0, 2, 4, 6 and 8 are 5 loops. State 20
    // has 8 frames and one loop more, 9, over which its 1.8 s are spread: 0.2 s each.
    for (const OneShot& shot : {OneShot{60, 0, 5, 7, 2, 0.1f}, OneShot{20, 1.8f, 9, 6, 1, 0.2f}})
    {
        figure->Play(shot.state, shot.duration, false);
        const NodePlayState& play = *figure->playState;
        // While a one-shot play runs, state holds this marker and not the id asked for; the state
        // being played is found through playState.
        EXPECT_EQ(figure->state, RoleNode::kPlayedOnce) << shot.state;
        EXPECT_EQ(play.loops, shot.loops) << shot.state;
        EXPECT_EQ(play.countdown, shot.countdown) << shot.state;
        EXPECT_EQ(play.step, shot.step) << shot.state;
        EXPECT_NEAR(play.frameDelay, shot.delay, 1e-6f) << shot.state;
    }
    // A play of state 0 waits for the one-shot play to end.
    const NodeStatus* twenty = figure->playState->state;
    figure->Play(0);
    EXPECT_EQ(figure->playState->state, twenty);
    for (int step = 0; step < 6; ++step)
        ActionManager::GetInstance()->UpdateNodeFrame(figure, 0.21f);
    // Each update of 0.21 s passes one delay of 0.2 s, and the small rests never add up to
    // another. Six steps use up the countdown of 6, and three more complete the 9 loops.
    EXPECT_EQ(figure->state, RoleNode::kLastFrameShown);
    for (int step = 0; step < 3; ++step)
        ActionManager::GetInstance()->UpdateNodeFrame(figure, 0.21f);
    // It then stands, facing its direction 6.
    EXPECT_EQ(figure->playState->state, &figure->GetNodeInfo()->states.at(12));
    EXPECT_EQ(figure->state, INode::kNoState);

    figure->Play(10, 0, true, 0.25f);
    // The last argument shortens the delay by that share: 0.1 * (1 - 0.25) = 0.075.
    EXPECT_NEAR(figure->playState->frameDelay, 0.075f, 1e-6f);
    // Half the picture's height, with the frame's offset of 0.
    EXPECT_EQ(figure->GetTipPoint(), engine::Point(0, 8));
}

TEST_F(NodesTest, AFigureThatFacesNoWayStandsInStateNineAfterAPlayOrElseInTen)
{
    for (const bool hasNine : {true, false})
    {
        std::vector<std::pair<int, int>> states{{10, 2}, {11, 2}, {12, 2}, {13, 2}, {21, 2}};
        // Five more states, not just state 9, because roleFile writes whole groups of five.
        if (hasNine)
            states.insert(states.end(), {{9, 1}, {14, 2}, {30, 2}, {31, 2}, {32, 2}});
        addFile("1009", roleFile(states));
        setList(R"(<Node Id="1009"><Level Id="1" Type="3" FileName="1009"/></Node>)");
        const engine::Ref<INode> figure = node(kRoleNode);
        // Needed for the case to mean anything: a figure with a direction would stand in the state
        // of that direction.
        ASSERT_EQ(figure->direction, INode::kNoDirection);
        // Two frames once: three steps to the end.
        figure->Play(21, 0, false);
        for (int step = 0; step < 3; ++step)
            ActionManager::GetInstance()->UpdateNodeFrame(figure, 0.1f);
        EXPECT_EQ(figure->playState->state, &figure->GetNodeInfo()->states.at(hasNine ? 9 : 10)) << hasNine;
        EXPECT_EQ(figure->playState->loops, NodePlayState::kEndless) << hasNine;
        EXPECT_EQ(figure->state, INode::kNoState) << hasNine;
    }
}

TEST_F(NodesTest, AFigureRecordsItsMovesAndMirrorsItsAttackPoints)
{
    const engine::Ref<INode> figure = node(kRoleNode);
    figure->move->speed = 100;
    EXPECT_EQ(figure->MoveTo(1, 300, 400), 5);
    // The distance to (300, 400) is 500, so a speed of 100 takes 5 s, and the velocity is 100 *
    // (3/5, 4/5).
    EXPECT_EQ(figure->move->velocity, engine::Point(60, 80));
    EXPECT_EQ(std::pair(figure->move->targetX, figure->move->targetY), std::pair(300, 400));
    EXPECT_TRUE(figure->IsMoving());
    // The same target again starts nothing new and returns 0. The next call has a first argument
    // of 2, which doubles the speed: 1000 / (100 * 2) = 5, still measured from the origin, as
    // MoveTo only records the move.
    EXPECT_EQ(figure->MoveTo(1, 300, 400), 0);
    EXPECT_EQ(figure->MoveTo(2, 600, 800), 5);

    int ends = 0;
    figure->SetMoveEndEvent([&ends](INode*) { return ++ends > 0; });
    figure->MoveEndCallback();
    EXPECT_FALSE(figure->IsMoving());
    EXPECT_EQ(ends, 1);
    // Without a speed of its own or of its state, a figure is where it is going at once.
    figure->move->speed = 0;
    figure->stop();
    // Without a speed there is nothing to divide the distance by, so the time is 0 and no move is
    // recorded as running.
    EXPECT_EQ(figure->MoveTo(1, 10, 10), 0);
    EXPECT_FALSE(figure->IsMoving());

    int x = 0;
    int y = 0;
    // Directions 2 and 6 share one point and differ in the sign of x, while y stays 30. Direction
    // 3 has no point, and the call says so by returning false.
    for (const auto& [direction, expectedX] : {std::pair{2, -12}, {6, 12}})
    {
        figure->direction = static_cast<std::int8_t>(direction);
        EXPECT_TRUE(figure->GetAttackPoint(&x, &y));
        EXPECT_EQ(std::pair(x, y), std::pair(expectedX, 30)) << direction;
    }
    figure->direction = 3;
    EXPECT_FALSE(figure->GetAttackPoint(&x, &y));
}

TEST_F(NodesTest, AMovableNodeFacesWhereItGoesAndAStillNodeMovesToItsStatesPlace)
{
    setList(R"(<Node Id="21"><Level Id="1" Type="21" FileName="a1000.xml"/></Node>
               <Node Id="1001"><Level Id="1" Type="1" FileName="s1001.xml"/></Node>)");
    const engine::Ref<INode> walker = node(21);
    walker->move->speed = 10;
    walker->MoveTo(1, 0, 100);
    EXPECT_NEAR(walker->getRotation(), 0, 1e-3f);
    walker->MoveTo(1, 100, 0);
    // The walker has not left the origin, so (100, 0) lies to its right; from (0, 100) the angle
    // would be 135.
    EXPECT_NEAR(walker->getRotation(), 90, 1e-3f);
    walker->Play(7);
    // Any state asked for need not be the one played: 7 ends up as state 0 here.
    EXPECT_EQ(walker->state, 0);
    walker->setScaleX(-1);
    EXPECT_EQ(walker->GetTextureBase()->getScaleX(), 1);

    const engine::Ref<INode> still = node(kStillNode);
    still->Play(0);
    EXPECT_EQ(still->getContentSize(), engine::Size(40, 40));
    EXPECT_TRUE(still->GetTextureBase()->isVisible());
    still->Play(1);
    EXPECT_FALSE(still->GetTextureBase()->isVisible());
    // State 1 hides the picture and also moves the node, to a place held by the state. State 4,
    // which does not exist, then leaves the node in no state.
    EXPECT_EQ(still->getPosition(), engine::Point(30, 10));
    still->Play(4);
    EXPECT_EQ(still->state, INode::kNoState);
}
