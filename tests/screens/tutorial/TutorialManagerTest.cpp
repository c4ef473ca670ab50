#include "Engine/base/MissingContent.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/TutorialTestSupport.h"
#include "support/CostGrowth.h"
#include "support/FakeServer.h"
#include "support/LoggedLines.h"
#include "support/UITest.h"

#include <chrono>

using namespace testing;

namespace
{
class TutorialManagerTest : public UITest
{
protected:
    TutorialManagerTest() { tutorials.Initialize(); }

    // The ids of the 1110 reports sent since the last look, in order.
    std::vector<int> reports()
    {
        std::vector<int> ids;
        for (const std::string& frame : server.takeFrames())
        {
            const MessageReader message(frame.data());
            if (message.u16(2) == 1110)
                ids.push_back(message.i32(8));
        }
        return ids;
    }

    void finished(std::initializer_list<int> ids)
    {
        MessageWriter message = serverFrame(1111, 16 + 4 * ids.size());
        message.i32(4, static_cast<int>(ids.size()));
        size_t offset = 16;
        for (const int id : ids)
        {
            message.i32(offset, id);
            offset += 4;
        }
        server.deliver(message);
    }

    FakeServer server;
    CTutorialManager& tutorials = *CTutorialManager::singleton();
};

TEST_F(TutorialManagerTest, RunsTheFirstEligibleTutorialStepByStepThenTheNext)
{
    loadTutorials(R"(<T id="5" cond="TutorialDone" tutorial_id="4"><Step func="Note" say="b1"/></T>
                     <T id="4" cond="true"><Step func="Note" say="a1"/><Other func="Note" say="a2"/></T>)");
    tutorials.CheckAndLaunch();
    // The first step runs inside the launch; each later one on a frame of its own.
    EXPECT_THAT(NoteStep::notes, ElementsAre("a1"));
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("a1", "a2"));
    EXPECT_THAT(reports(), IsEmpty());
    advance();
    EXPECT_THAT(reports(), ElementsAre(4));
    EXPECT_TRUE(tutorials.isTutorialDone(4));
    // The next starts on the frame after the report.
    EXPECT_THAT(NoteStep::notes, ElementsAre("a1", "a2"));
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("a1", "a2", "b1"));
    advance(0.1f);
    EXPECT_THAT(reports(), ElementsAre(5));

    // Finished ones never start again.
    tutorials.CheckAndLaunch();
    advance(0.1f);
    EXPECT_THAT(NoteStep::notes, SizeIs(3));
}

TEST_F(TutorialManagerTest, AdvancesOncePerFrameHoweverOftenAStepAsks)
{
    loadTutorials(R"(<T id="1" cond="true"><Step func="Wait" say="1"/><Step func="Wait" say="2"/>
                     <Step func="Wait" say="3"/></T>)");
    tutorials.CheckAndLaunch();
    tutorials.Next();
    tutorials.Next();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("1", "2"));
    EXPECT_TRUE(tutorials.isInTutorial());
    tutorials.Next();
    advance();
    // The last step runs while no step is left to start.
    EXPECT_THAT(NoteStep::notes, ElementsAre("1", "2", "3"));
    EXPECT_FALSE(tutorials.isInTutorial());
}

TEST_F(TutorialManagerTest, ConditionsAreReadInOrderAndUnknownNamesAreLoggedAndPassedOver)
{
    loadTutorials(R"(<T id="1" cond="nonsense"><Step func="Note" say="lone unknown"/></T>
                     <T id="2"><Step func="Note" say="no cond"/></T>
                     <T cond="true"><Step func="Note" say="no id"/></T>
                     <T id="3" cond="TutorialDone,true" tutorial_id="9"><Step func="Note" say="not yet"/></T>
                     <T id="4" cond="nonsense,true"><Step func="Note" say="listed unknown"/></T>)");
    tutorials.CheckAndLaunch();
    EXPECT_THAT(NoteStep::notes, ElementsAre("listed unknown"));
}

// Every check meets the same faults again; each faulty tutorial is named once a script, where a script of thousands
// of tutorials without an id wrote as many lines at each check. Two faulty tutorials of one kind are both named.
TEST_F(TutorialManagerTest, EachFaultyTutorialThatACheckMeetsIsNamedOnceAScript)
{
    constexpr int kEach = 1000;
    std::string script;
    for (int each = 0; each < kEach; ++each)
    {
        const std::string id = std::to_string(10000 + each);
        script += R"(<T cond="true"><Step func="Note"/></T>)";
        script += R"(<T id=")" + id + R"("><Step func="Note"/></T>)";
        script += R"(<T id="1)" + id + R"(" cond="nonsense"><Step func="Note"/></T>)";
        script += R"(<T id="2)" + id + R"(" cond="nonsense,TutorialDone" tutorial_id="9"><Step func="Note"/></T>)";
        script += R"(<T id="3)" + id + R"(" cond="TutorialDone"><Step func="Note"/></T>)";
    }
    const auto checkedThrice = [this] {
        for (int check = 0; check < 3; ++check)
            tutorials.CheckAndLaunch();
    };

    loadTutorials(script);
    const std::string log = logOf(checkedThrice);
    EXPECT_EQ(linesHolding(log, "Tutorial: lost 'id' attribute."), kEach) << log.substr(0, 2000);
    EXPECT_EQ(linesHolding(log, "Tutorial: lost 'cond' attribute"), kEach);
    EXPECT_EQ(linesHolding(log, "Tutorial: no such condition 'nonsense'"), kEach);
    EXPECT_EQ(linesHolding(log, "Tutorial: no such condition 'nonsense,TutorialDone'"), kEach);
    EXPECT_EQ(linesHolding(log, "TutorialDone: lost attribute 'tutorial_id'"), 1);
    EXPECT_THAT(NoteStep::notes, IsEmpty());

    // A script read again is checked afresh; a tutorial with two unknown names is named once.
    loadTutorials(R"(<T cond="true"/><T id="3" cond="nonsense,true,other"><Step func="Note" say="ran"/></T>)");
    const std::string again = logOf(checkedThrice);
    EXPECT_EQ(linesHolding(again, "Tutorial: lost 'id' attribute."), 1);
    EXPECT_EQ(linesHolding(again, "Tutorial: no such condition 'nonsense,true,other'"), 1);
    EXPECT_THAT(NoteStep::notes, ElementsAre("ran"));
}

TEST_F(TutorialManagerTest, ATutorialWithoutStepsIsReportedAtOnce)
{
    loadTutorials(R"(<T id="3" cond="true"><Other func="Note"/></T><T id="4" cond="true"><Step func="Note"/></T>)");
    tutorials.CheckAndLaunch();
    EXPECT_THAT(reports(), ElementsAre(3));
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("Step"));
}

TEST_F(TutorialManagerTest, TheServersListOnlyAddsToTheFinishedOnes)
{
    finished({});
    finished({2, 2});
    EXPECT_TRUE(tutorials.isTutorialDone(2));
    // A count beyond the frame reads only the ids it holds.
    server.deliver(serverFrame(1111, 20).i32(4, 1000).i32(16, 6));
    EXPECT_TRUE(tutorials.isTutorialDone(2));
    EXPECT_TRUE(tutorials.isTutorialDone(6));
    EXPECT_FALSE(tutorials.isTutorialDone(0));
}

// The second press of skip, once the tutorial has ended, reports the same id again and marks that id done, not the
// one examined last.
TEST_F(TutorialManagerTest, SkipReportsAndFinishesTheRunningTutorial)
{
    loadTutorials(R"(<T id="1" cond="true"><Step func="Wait" say="a"/><Step func="Wait" say="never"/></T>
                     <T id="2" cond="TutorialDone" tutorial_id="1"><Step func="Wait" say="b"/></T>
                     <T id="3" cond="TutorialDone" tutorial_id="9"/>)");
    tutorials.SkipStep();
    EXPECT_THAT(reports(), IsEmpty());

    tutorials.CheckAndLaunch();
    tutorials.SkipStep();
    // The next one starts at once.
    EXPECT_THAT(reports(), ElementsAre(1));
    EXPECT_THAT(NoteStep::notes, ElementsAre("a", "b"));
    tutorials.SkipStep();
    EXPECT_THAT(reports(), ElementsAre(2));
    tutorials.SkipStep();
    EXPECT_THAT(reports(), ElementsAre(2));
    EXPECT_FALSE(tutorials.isTutorialDone(3));
}

TEST_F(TutorialManagerTest, SkipAllFinishesEverySkippableTutorialOnce)
{
    loadTutorials(R"(<T id="1" cond="true" skip="1"><Step func="Wait" say="a"/></T>
                     <T id="2" cond="true"><Step func="Wait" say="kept"/><Step func="Wait"/></T>
                     <T id="3" cond="true" skip="1"><Step func="Wait" say="c"/></T>
                     <T id="4" cond="true" skip="0"><Step func="Wait"/></T>
                     <T id="5" cond="true" skip="1"/>)");
    finished({5});
    tutorials.CheckAndLaunch();
    tutorials.SkipAllStep();
    EXPECT_THAT(reports(), ElementsAre(1, 3));
    EXPECT_THAT(NoteStep::notes, ElementsAre("a", "kept"));

    // With none left to skip, the running tutorial goes on.
    tutorials.SkipAllStep();
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_TRUE(tutorials.isInTutorial());
}

TEST_F(TutorialManagerTest, RunStepStartsATutorialWhateverItsConditions)
{
    loadTutorials(R"(<T id="1" cond="true"><Step func="Wait" say="a"/></T>
                     <T id="2" cond="nonsense"><Step func="Wait" say="b"/></T>)");
    finished({2});
    tutorials.CheckAndLaunch();
    tutorials.RunStep(2);
    EXPECT_THAT(NoteStep::notes, ElementsAre("a", "b"));
    // An unknown id leaves nothing running.
    tutorials.RunStep(8);
    tutorials.CheckAndLaunch();
    EXPECT_THAT(NoteStep::notes, ElementsAre("a", "b", "a"));
}

// Left on the run stack, the tutorial that ran at a reload would keep every tutorial from starting again.
TEST_F(TutorialManagerTest, AReloadForgetsTheFinishedAndTheRunningTutorials)
{
    loadTutorials(R"(<T id="1" cond="true"><Step func="Wait" say="a"/><Step func="Wait" say="b"/></T>)");
    finished({7});
    tutorials.CheckAndLaunch();
    tutorials.Next();
    GameReloadManager::sharedManager()->doReloaded();
    advance();
    EXPECT_FALSE(tutorials.isTutorialDone(7));
    EXPECT_FALSE(tutorials.isInTutorial());

    tutorials.CheckAndLaunch();
    EXPECT_THAT(NoteStep::notes, ElementsAre("a", "a"));
    EXPECT_THAT(reports(), IsEmpty());
}

// A tutorial that names an unknown step, or that would wait in "End" for good, is reported when the script is read
// and never starts: it would otherwise start again after every failed run.
TEST_F(TutorialManagerTest, AFaultyTutorialIsReportedOnceAndNeverStarts)
{
    engine::MissingContent::take();
    loadTutorials(R"(<T id="1" cond="true"><Step func="Note" say="a"/><Step func="Nonsense"/></T>
                     <T id="2" cond="true"><Step func="CloseUI" ui="x"><AtUI func="Note"/></Step></T>
                     <T id="3" cond="true"><Step func="CloseUI" ui="x"><End/></Step></T>
                     <T id="4" cond="true"><Step func="Note" say="sound"/></T>)");
    EXPECT_THAT(engine::MissingContent::take(),
                ElementsAre(HasSubstr("tutorial 1: no step function \"Nonsense\""),
                            HasSubstr("tutorial 2: the step \"CloseUI\" has no <End> child"),
                            HasSubstr("tutorial 3: a <End> without \"func\""),
                            HasSubstr("tutorial 3: the step \"CloseUI\" has no <End> child")));
    tutorials.CheckAndLaunch();
    EXPECT_THAT(NoteStep::notes, ElementsAre("sound"));
}
} // namespace

// Each name that is not registered is logged with the whole text of the conditions: in a long text of commas, each
// of the empty names made the log read the whole text again, where it keeps only its first kilobyte. In one pass,
// twice the names cost twice as much.
TEST_F(TutorialManagerTest, ALongListOfUnknownConditionsIsReadInOnePass)
{
    // A tutorial once done does not start again, so each run has one of its own.
    int id = 0;
    const CostGrowth growth = growthWhenDoubled([this, &id](int times) {
        const std::string conditions(times * 100'000, ',');
        loadTutorials(R"(<T id=")" + std::to_string(++id) + R"(" cond=")" + conditions +
                      R"("><Step func="Note" say="a1"/></T>)");
        return [this] { tutorials.CheckAndLaunch(); };
    });
    EXPECT_LT(growth.factor(), 3) << growth;

    // No piece is registered, so every one is passed over and the tutorial runs.
    EXPECT_THAT(NoteStep::notes, ElementsAre("a1"));
}
