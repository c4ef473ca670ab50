// The older nodes' action lists: tracks that start together, event steps, stand-in action sets, and moving a waiting
// track on.

#include "legacy/ActionListController.h"
#include "scene/nodes/INode.h"
#include "support/ScratchContent.h"
#include "support/UITest.h"

#include <memory>
#include <vector>

namespace
{

// Runs the controller on three small tables and notes what it calls back. A play call starts all
// tracks of a list. A step other than 0 goes to the step player, and the track then waits until
// PlayNextAction, OnActionEnd or an expired WaitFor moves it on. A step of 0 is an event: it tells
// a listener, and the track goes on in the same call. Acts, and skills with data, tell the
// play-end listener; the other plays tell the free listener of their kind.
class ActionLists : public UITest
{
protected:
    ActionLists()
    {
        // Each T is a track, and a, b and c are its steps in order. List 7 has a track without
        // steps, list 8 has no track at all, and lists 40 and 99, which the tests also ask for, do
        // not exist.
        content.write("xml/act/list.xml", R"(<Lists>
            <L Id="1"><T a="1" b="0" c="2"/><T a="0"/></L>
            <L Id="2"><T a="7" b="0"/><T a="0" b="9"/></L>
            <L Id="3"><T a="5" b="5" c="6"/></L>
            <L Id="5"><T a="4" b="0"/></L>
            <L Id="6"><T a="8" b="0"/></L>
            <L Id="7"><T/></L>
            <L Id="8"/>
        </Lists>)");
        content.write("xml/act/NodeAction.xml", R"(<Sets>
            <N Id="97" act="2" hurt="5" dead="3" collect="7"/>
            <N Id="80" act="8"/>
        </Sets>)");
        // Skill 12 names the missing list 40, and skill 13 has no entry.
        content.write("xml/act/SkillList.xml",
                      R"(<Skills><S Id="11" act="6"/><S Id="12" act="40"/><S Id="14" act="8"/></Skills>)");
        controller = ActionListController::GetInstance();
        controller->InitCurMapInfo(64, 32);
        controller->SetPlayEndEvent([this](ActionData* data) {
            ended.push_back(data);
            // The caller's data is a member of the fixture, so a unique_ptr must not take it;
            // other data is the listener's to delete.
            if (data != &callerData)
                received.emplace_back(data);
        });
        controller->SetStepPlayer([this](INode* node, PlayingAction* playing, int value) {
            steps.push_back({node, playing, value});
            if (node)
                node->setUserData(playing);
        });
        info.id = 100;
        info.width = 2;
        info.offsetX = 10;
        info.offsetY = 4;
        // The node keeps using this info: a test that changes info.id afterwards changes which set
        // the node plays.
        node->SetNode(&info);
        node->setPosition(engine::Point(100, 50));
        callerData.second = 5;
        callerData.value = 6;
        callerData.node = node;
    }

    std::vector<int> stepValues() const
    {
        std::vector<int> values;
        for (const Step& step : steps)
            values.push_back(step.value);
        return values;
    }

    struct Step
    {
        INode* node;
        PlayingAction* playing;
        int value;
    };

    ScratchContent content;
    ActionListController* controller = nullptr; // Made once the tables are written
    NodeInfo info;
    engine::Ref<INode> node = engine::makeRef<INode>();
    ActionData callerData;
    std::vector<ActionData*> ended;
    std::vector<std::unique_ptr<ActionData>> received; // Handed over to the listener, which owns them
    std::vector<Step> steps;
};

TEST_F(ActionLists, TracksStartTogetherAndAnEventStepGoesOn)
{
    int seen = 0;
    int userData = 0;
    controller->SetFreePlayEndEvent(9, [&](void* data) {
        EXPECT_EQ(data, &userData);
        ++seen;
    });
    controller->PlayFreeAction(1, 30, 40, 77, 9, &userData);
    EXPECT_EQ(seen, 1) << "the second track's event fires in the same call";
    ASSERT_EQ(stepValues(), std::vector<int>{1}) << "the first waits at its first step";
    PlayingAction* first = steps[0].playing;
    EXPECT_EQ(first->own->x, -30);
    EXPECT_EQ(first->tag, 77);
    EXPECT_EQ(first->free, 1);

    // One call goes through the event at b and stops at c, so both seen and the steps grow.
    controller->PlayNextAction(first);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(stepValues(), (std::vector<int>{1, 2}));
    controller->PlayNextAction(first);
    EXPECT_TRUE(ended.empty()) << "free actions tell their own listener";

    controller->PlayFreeAction(1, 0, 0, 0, 8, nullptr);
    EXPECT_EQ(seen, 2) << "an id without a listener tells nobody";
    ASSERT_EQ(steps.size(), 3u);
    controller->PlayNextAction(steps[2].playing);
    controller->PlayNextAction(steps[2].playing);
    controller->PlayFreeAction(7, 0, 0, 0, 9, nullptr);
    controller->PlayFreeAction(99, 0, 0, 0, 9, nullptr);
    EXPECT_EQ(seen, 2) << "an empty list and a missing one play nothing";
}

TEST_F(ActionLists, ANodeWithoutASetOfItsOwnPlaysANearbyOneAndEachEventHasItsOwnData)
{
    // Node 100 has no set and takes that of 97, only 3 ids away; the id 500 in the next test finds
    // none.
    controller->PlayNodeAction(node, &callerData, ActionListController::Act);
    const NodeActionInfo* stored = controller->GetNodeActionInfo(100);
    ASSERT_NE(stored, nullptr) << "the set of 97 is now also that of 100";
    EXPECT_EQ(stored->act, 2);

    ASSERT_EQ(ended.size(), 1u) << "the second track fires at once";
    // The caller's data goes with the first track in the list that has an event, not with the
    // event that fires first. Here the second track fires first, so it gets fresh data with second
    // and value at 0.
    EXPECT_NE(ended[0], &callerData);
    EXPECT_EQ(ended[0]->second, 0);
    EXPECT_EQ(ended[0]->value, 0);
    EXPECT_EQ(ended[0]->node, node);
    ASSERT_EQ(stepValues(), (std::vector<int>{7, 9})) << "the first waits, the second went on past its event";
    EXPECT_EQ(steps[0].node, node);
    EXPECT_EQ(steps[0].playing->own->second, 5);

    controller->PlayNextAction(steps[0].playing);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1], &callerData) << "the first track with an event hands over the caller's data";
    controller->PlayNextAction(steps[1].playing);
}

TEST_F(ActionLists, WhatIsNotFoundEndsTheCallAndOnlyAnActOrASkillWithDataSaysSo)
{
    info.id = 500;
    // These moments find no set and stay silent, while the act below hands the caller's data back,
    // so a caller that waits for the end still hears of it.
    for (int moment : {1, 2, 3})
        controller->PlayNodeAction(node, &callerData, moment);
    EXPECT_TRUE(ended.empty());
    controller->PlayNodeAction(node, &callerData, ActionListController::Act);
    EXPECT_EQ(ended, std::vector<ActionData*>{&callerData});

    for (int skill : {13, 12})
        controller->PlaySkillAction(node, skill, nullptr);
    EXPECT_EQ(ended.size(), 1u);
    controller->PlaySkillAction(node, 13, &callerData);
    controller->PlaySkillAction(node, 12, &callerData);
    EXPECT_EQ(ended, (std::vector<ActionData*>{&callerData, &callerData, &callerData}));
    EXPECT_TRUE(steps.empty());
}

TEST_F(ActionLists, AListWithoutTracksEndsTheCallWithoutAWord)
{
    // The act of node 80 and skill 14 both name list 8, which exists but has no tracks: unlike a
    // missing list, it does not hand the data back.
    info.id = 80;
    controller->PlayNodeAction(node, &callerData, ActionListController::Act);
    controller->PlaySkillAction(node, 14, &callerData);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(steps.empty());
}

TEST_F(ActionLists, ARepeatedStepReplaysTheAnimationAndADifferentOneMovesOn)
{
    controller->PlayDeadAction(node);
    ASSERT_EQ(stepValues(), std::vector<int>{5});
    node->state = 3;
    // List 3 goes 5, 5, 6. The second 5 is not sent to the step player again; only the node's
    // state is reset.
    EXPECT_TRUE(controller->OnActionEnd(node));
    EXPECT_EQ(node->state, INode::kNoState) << "so that the same animation starts again";
    EXPECT_EQ(stepValues(), std::vector<int>{5});
    EXPECT_NE(node->getUserData(), nullptr);

    controller->OnActionEnd(node);
    EXPECT_EQ(stepValues(), (std::vector<int>{5, 6}));
    controller->OnActionEnd(node);
    EXPECT_EQ(node->getUserData(), nullptr) << "the track is over";
    EXPECT_TRUE(controller->OnActionEnd(node));
}

TEST_F(ActionLists, AWaitingStepIsMovedOnInTheFrameItsTimeRunsOut)
{
    controller->PlaySkillAction(node, 11, &callerData);
    ASSERT_EQ(stepValues(), std::vector<int>{8});
    PlayingAction* playing = steps[0].playing;
    controller->WaitFor(playing, 0.05f);
    controller->OnFrame(0.02f);
    EXPECT_TRUE(ended.empty());
    // A second wait for the same track must not stand beside the first: the track ends in the next
    // frame, and a leftover entry would move on a finished one.
    controller->WaitFor(playing, 0.05f);
    controller->OnFrame(0.05f);
    EXPECT_EQ(ended, std::vector<ActionData*>{&callerData});

    controller->PlaySkillAction(node, 11, nullptr);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].playing->kind, ActionListController::SkillWithoutData);
    // Without data from the caller the track still has its own, with the node's y of 50 as -50.
    EXPECT_EQ(steps[1].playing->own->y, -50);
    controller->WaitFor(steps[1].playing, 1);
    // Drops the wait but not the track, which PlayNextAction can still move on below.
    controller->Clear();
    controller->OnFrame(5);
    EXPECT_EQ(ended.size(), 1u) << "a cleared wait is never moved on";
    bool heard = false;
    controller->SetFreePlayEndEvent(ActionListController::SkillWithoutData, [&](void*) { heard = true; });
    controller->PlayNextAction(steps[1].playing);
    EXPECT_TRUE(heard) << "a skill without data tells the listener of its kind";
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(ActionLists, AStepThatWaitsAgainWhenItIsMovedOnIsWaitedFor)
{
    std::vector<int> waited;
    controller->SetStepPlayer([&](INode*, PlayingAction* playing, int value) {
        waited.push_back(value);
        // Asks for the next wait while OnFrame is still moving this track on, so the new wait must
        // not be dropped along with the one that ran out.
        controller->WaitFor(playing, 0.1f);
    });
    controller->PlayFreeAction(3, 0, 0, 0, 9, nullptr);
    // Three frames bring the second 5, the 6 and the end; the fourth finds nothing waiting. Here,
    // unlike with OnActionEnd, the repeated 5 does go to the step player.
    for (int frame = 0; frame < 4; ++frame)
        controller->OnFrame(0.1f);
    EXPECT_EQ(waited, (std::vector<int>{5, 5, 6}));
}

TEST_F(ActionLists, AHurtIsAnchoredAtTheNodesBaseAndItsEventGoesToTheListenerOfItsMoment)
{
    // Starts out non-null, so that the null the listener is given cannot be mistaken for no call
    // at all.
    void* heard = &info;
    controller->SetFreePlayEndEvent(ActionListController::Hurt, [&](void* data) { heard = data; });
    controller->PlayHurtAction(node, 42);
    ASSERT_EQ(stepValues(), std::vector<int>{4});
    // Read before PlayNextAction, which ends the track this data belongs to.
    const ActionData& data = *steps[0].playing->own;
    EXPECT_EQ(data.value, 42);
    EXPECT_EQ(data.node, node);
    EXPECT_FLOAT_EQ(data.x, -90); // -(100 - 10)
    EXPECT_FLOAT_EQ(data.y, -14); // -(50 - 4 - 2 * 32 / 2)

    controller->PlayNextAction(steps[0].playing);
    EXPECT_EQ(heard, nullptr);
    EXPECT_TRUE(ended.empty()) << "a moment other than the act has its own listener";

    controller->PlayCollectAction(node, 1);
    EXPECT_EQ(steps.size(), 1u) << "the collect list is empty";
}

} // namespace
