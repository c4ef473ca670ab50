#include "Engine/nodes/Node.h"
#include "screens/tutorial/TutFunc_CloseUI.h"
#include "screens/tutorial/TutorialArrow.h"
#include "screens/tutorial/TutorialSimpleSteps.h"
#include "screens/tutorial/TutorialTestSupport.h"
#include "session/raid/CBattleManager.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using namespace testing;

namespace
{
// Shows the dialog "box" and advances.
class OpenBoxStep : public ITutorialFunction
{
public:
    void execute(TiXmlElement* /*step*/) override
    {
        box->showUI(true);
        CTutorialManager::singleton()->Next();
    }

    static inline PlainDialog* box = nullptr;
};

constexpr const char* kBox =
    R"(<CUILayer size="100%,100%"><button name="m_pBtnGo" size="80,40" pos="300,200"/></CUILayer>)";

class TutorialStepsTest : public UITest
{
protected:
    TutorialStepsTest() { CTutorialManager::singleton()->Initialize(); }

    void run(const std::string& steps)
    {
        static const bool registered = (registerTutorialFunction<OpenBoxStep>("OpenBox"), true);
        (void)registered;
        // Started by id only: its condition never holds.
        loadTutorials(R"(<T id="1" cond="TutorialDone" tutorial_id="99">)" + steps +
                      R"(<Step func="Note" say="after"/></T>)");
        CTutorialManager::singleton()->RunStep(1);
    }

    static TutFunc_CloseUI& closeStep()
    {
        return dynamic_cast<TutFunc_CloseUI&>(*TutorialFunctionRegistry::find("CloseUI"));
    }

    FakeServer server;
    PlainDialog box{addLayout("box", kBox)};
    PlainDialog other{addLayout("other", kBox)};
};

// Each state runs its children in order, one per advance, passing over those of other states; a repeated state is
// not entered again, and the step ends once "End" is used up.
TEST_F(TutorialStepsTest, CloseUIFollowsTheDialogFromItsStatesToItsEnd)
{
    box.showUI(true);
    run(R"(<Step func="CloseUI" ui="box"><AtUI func="Note" say="at1"/><End func="Note" say="end1"/>
           <AtUI func="Note" say="at2"/><End func="Note" say="end2"/></Step>)");
    EXPECT_THAT(NoteStep::notes, ElementsAre("at1"));
    advance();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("at1", "at2"));

    other.showUI(true);
    other.closeUI(true);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("at1", "at2"));

    box.closeUI(true);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("at1", "at2", "end1"));
    EXPECT_TRUE(closeStep().ended());
    advance();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("at1", "at2", "end1", "end2", "after"));
}

// Started while the dialog is closed, it is in "End" at once; the dialog opening during "End" sends it back to "AtUI"
// for the last time, and from then on dialog events change nothing.
TEST_F(TutorialStepsTest, CloseUIGoesBackOnceWhenTheDialogOpensDuringItsEnd)
{
    run(R"(<Step func="CloseUI" ui="box"><End func="Wait" say="end"/><AtUI func="Note" say="at"/></Step>)");
    EXPECT_THAT(NoteStep::notes, ElementsAre("end"));
    EXPECT_EQ(closeStep().state(), "End");
    advance();

    box.showUI(true);
    EXPECT_THAT(NoteStep::notes, ElementsAre("end", "at"));
    box.closeUI(true);
    advance();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("end", "at", "after"));
}

// An "End" without children waits for an advance from elsewhere; the script check refuses such a tutorial, but
// RunStep runs it all the same.
// A child whose work makes the step change its state leaves the cursor where the new state put it.
TEST_F(TutorialStepsTest, AChildThatChangesTheStateKeepsTheNewStatesCursor)
{
    OpenBoxStep::box = &box;
    run(R"(<Step func="CloseUI" ui="box"><End func="Note" say="end"/><End func="OpenBox"/>
           <AtUI func="Note" say="at"/></Step>)");
    advance(0.2f);
    EXPECT_THAT(NoteStep::notes, ElementsAre("end", "at", "after"));
}

TEST_F(TutorialStepsTest, AnEmptyEndLeavesAtTheNextAdvance)
{
    run(R"(<Step func="CloseUI" ui="box"/>)");
    advance(0.2f);
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    CTutorialManager::singleton()->Next();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));
}

// The dialogs that the reload closes may still be heard; from the frame after it on, nothing is.
TEST_F(TutorialStepsTest, AReloadEndsTheWaitOfCloseUIForGood)
{
    box.showUI(true);
    run(R"(<Step func="CloseUI" ui="box"><AtUI func="Wait" say="at"/><End func="Wait" say="end"/></Step>)");
    advance();
    GameReloadManager::sharedManager()->doReloaded();
    advance();
    advance();
    const std::vector<std::string> heard = NoteStep::notes;
    other.showUI(true);
    box.showUI(true);
    box.closeUI(true);
    advance(0.1f);
    EXPECT_EQ(NoteStep::notes, heard);
}

TEST_F(TutorialStepsTest, AChildWithoutAKnownFunctionDropsTheStep)
{
    box.showUI(true);
    run(R"(<Step func="CloseUI" ui="box"><AtUI func="Nonsense"/><End func="Note" say="end"/></Step>)");
    advance(0.1f);
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    // Entering the state only logged the fault; the next advance finds it again and drops the step, which then
    // follows the dialogs no more.
    CTutorialManager::singleton()->Next();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));
    advance();
    box.closeUI(true);
    advance(0.1f);
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));
}

TEST_F(TutorialStepsTest, TheArrowPointsAtAMemberAndWaitsWhereThereIsNone)
{
    box.showUI(true);
    run(R"(<Step func="ShowArrow" ui="box" node="m_pBtnGo" ccbi="ui/tutorial_arrow.ccbi" dir="90" scale="0.5"/>
           <Step func="ShowArrow" ui="box" node="m_pBtnGo" ccbi="ui/tutorial_arrow.ccbi"/>
           <Step func="ShowArrow" ui="box" node="m_pBtnMissing"/>)");
    const engine::Ref<engine::Node> first = TutorialArrow::node();
    ASSERT_TRUE(first);
    engine::Node* button = box.members().probe("m_pBtnGo");
    EXPECT_EQ(first->getParent(), button);
    EXPECT_EQ(first->getPosition(), button->getContentSize().centre());
    EXPECT_EQ(first->getRotation(), 90);
    EXPECT_EQ(first->getScale(), 0.5f);

    // A layout read anew, even from the same file, replaces the arrow, with the layout's own rotation.
    advance();
    engine::Node* second = TutorialArrow::node();
    EXPECT_NE(second, first.get());
    EXPECT_EQ(second->getParent(), button);
    EXPECT_EQ(second->getRotation(), 0);
    EXPECT_EQ(first->getParent(), nullptr);

    // A target that is not there: the arrow leaves the screen and the tutorial waits.
    advance();
    EXPECT_EQ(second->getParent(), nullptr);
    advance(0.2f);
    EXPECT_THAT(NoteStep::notes, IsEmpty());
}

TEST_F(TutorialStepsTest, AnArrowWithoutDirectionKeepsItsRotation)
{
    box.showUI(true);
    run(R"(<Step func="ShowArrow" ui="box" node="m_pBtnGo" ccbi="ui/tutorial_arrow.ccbi" dir="90"/>
           <Step func="HideArrow"/><Step func="ShowArrow" ui="box" node="m_pBtnGo"/>)");
    advance();
    EXPECT_EQ(TutorialArrow::node()->getParent(), nullptr);
    advance();
    EXPECT_NE(TutorialArrow::node()->getParent(), nullptr);
    EXPECT_EQ(TutorialArrow::node()->getRotation(), 90);
    // Its animation plays again where it now is.
    const engine::Node* sprite = TutorialArrow::node()->getChildren().front().get();
    const engine::Point start = sprite->getPosition();
    advance(0.2f);
    EXPECT_NE(sprite->getPosition(), start);
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));
}

TEST_F(TutorialStepsTest, DelayWaitsItsTimeInWholeMillisecondsUnlessTheGameReloads)
{
    run(R"(<Step func="Delay" time="0.3"/><Step func="Delay" time="0.3"/>)");
    advance(0.275f);
    EXPECT_TRUE(dynamic_cast<TutFunc_Delay&>(*TutorialFunctionRegistry::find("Delay")).isWaiting());
    advance(0.05f);
    advance();
    EXPECT_TRUE(dynamic_cast<TutFunc_Delay&>(*TutorialFunctionRegistry::find("Delay")).isWaiting());

    GameReloadManager::sharedManager()->doReloaded();
    advance();
    EXPECT_FALSE(dynamic_cast<TutFunc_Delay&>(*TutorialFunctionRegistry::find("Delay")).isWaiting());
    advance(1);
    EXPECT_THAT(NoteStep::notes, IsEmpty());
}

// The tutorial battle is asked for; the step goes on once the battle is set up, and a reload cancels the wait.
TEST_F(TutorialStepsTest, EnterRaidAsksForTheTutorialBattleAndWaitsForIt)
{
    auto& enterRaid = dynamic_cast<TutFunc_EnterRaid&>(*TutorialFunctionRegistry::find("EnterRaid"));
    const auto listens = [&enterRaid] {
        for (const IBattleListener* listener : CBattleManager::singleton()->listeners())
        {
            if (listener == &enterRaid)
                return true;
        }
        return false;
    };
    run(R"(<Step func="EnterRaid" id="7"/>)");
    const std::vector<std::string> requests = server.takeRequests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_THAT(requests[0], StartsWith("2650: 0a000000 00000000 07000000"));
    enterRaid.onBattle(eBATTLE_EVENT::Entered, nullptr);
    advance(0.1f);
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    enterRaid.onBattle(eBATTLE_EVENT::Started, nullptr);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));
    // It has left the battle's listeners.
    EXPECT_FALSE(listens());

    run(R"(<Step func="EnterRaid" id="7"/>)");
    EXPECT_TRUE(listens());
    GameReloadManager::sharedManager()->doReloaded();
    advance();
    EXPECT_FALSE(listens());
}

TEST_F(TutorialStepsTest, AStepWithoutItsAttributesWaits)
{
    for (const char* step :
         {R"(<Step func="ShowArrow" node="x"/>)", R"(<Step func="ShowArrow" ui="x"/>)",
          R"(<Step func="MoveMapCamera" x="3"/>)", R"(<Step func="BGM"/>)", R"(<Step func="Delay"/>)",
          R"(<Step func="ShowBuildNotice"/>)", R"(<Step func="EnterRaid"/>)", R"(<Step func="LoadCCBI"/>)",
          R"(<Step func="PlayCCBI"/>)", R"(<Step func="SetCCBIText" tid="x"/>)", R"(<Step func="CloseUI"/>)"})
    {
        run(step);
        advance(0.1f);
        EXPECT_THAT(NoteStep::notes, IsEmpty()) << step;
    }
}
} // namespace
