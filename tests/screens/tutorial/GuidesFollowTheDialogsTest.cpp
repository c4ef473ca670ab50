#include "player/tasks/ActivityManager.h"
#include "screens/tutorial/TutorialTestSupport.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/frames/FrameManager.h"
#include "ui/widgets/CUIButton.h"

using namespace testing;

// The lessons that follow the dialogs after the first fights and in the hero pub, each driven by the dialogs that it
// waits for.
namespace
{
constexpr const char* kBox =
    R"(<CUILayer size="100%,100%"><button name="m_pBtnLotteryFree" size="80,40" pos="300,200"/></CUILayer>)";

class GuidesFollowTheDialogsTest : public UITest
{
protected:
    GuidesFollowTheDialogsTest() { CTutorialManager::singleton()->Initialize(); }

    void run(const std::string& step)
    {
        loadTutorials(R"(<T id="1" cond="TutorialDone" tutorial_id="99">)" + step +
                      R"(<Step func="Note" say="after"/></T>)");
        CTutorialManager::singleton()->RunStep(1);
    }

    FakeServer server;
};

TEST_F(GuidesFollowTheDialogsTest, AfterADefeatTheHeroListLeadsToAHerosDetails)
{
    PlainDialog list{addLayout("hero_list_01", kBox)};
    PlainDialog info{addLayout("hero_info", kBox)};
    run(R"(<Step func="DoDefeatGuide"><AtMain func="Wait" say="main"/><AtHeroStorage func="Wait" say="list"/>
           <End func="Note" say="end"/></Step>)");
    EXPECT_THAT(NoteStep::notes, ElementsAre("main"));
    list.showUI(true);
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "list"));
    list.closeUI(true);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "list", "main"));
    info.showUI(true);
    advance();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "list", "main", "end", "after"));
}

TEST_F(GuidesFollowTheDialogsTest, ADefeatLessonStartedOnAHerosDetailsEndsAtOnce)
{
    PlainDialog info{addLayout("hero_info", kBox)};
    info.showUI(true);
    run(R"(<Step func="DoDefeatGuide"><AtMain func="Wait" say="main"/><End func="Wait" say="end"/></Step>)");
    EXPECT_THAT(NoteStep::notes, ElementsAre("end"));
}

// A change of scene before the mail box was seen leaves the lesson waiting; ended, a dialog event in "End" still
// decides, and once the lesson has left "End" events are ignored.
TEST_F(GuidesFollowTheDialogsTest, TheReplayLessonEndsAtTheFirstChangeOfSceneAfterTheMailBox)
{
    PlainDialog mail{addLayout("mail_box", kBox)};
    run(R"(<Step func="DoReplayRaid"><AtMain func="Wait" say="main"/><AtMail func="Wait" say="mail"/>
           <End func="Wait" say="end"/></Step>)");
    FrameManager::singleton()->onGameStateChange();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main"));
    mail.showUI(true);
    mail.closeUI(true);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "mail", "main"));
    FrameManager::singleton()->onGameStateChange();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "mail", "main", "end"));
    mail.showUI(true);
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "mail", "main", "end", "mail"));
    mail.closeUI(true);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "mail", "main", "end", "mail"));
    CTutorialManager::singleton()->Next();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "mail", "main", "end", "mail", "after"));
}

// While the reveal plays nothing changes, whatever else opens; a result seen ends the lesson on the recruit screen.
TEST_F(GuidesFollowTheDialogsTest, TheDrawLessonWaitsOutTheRevealAndEndsBackOnTheRecruitScreen)
{
    PlainDialog show{addLayout("e_u_hero_recruit_show", kBox)};
    PlainDialog one{addLayout("e_u_hero_recruit_1", kBox)};
    PlainDialog recruit{addLayout("hero_recruit", kBox)};
    run(R"(<Step func="DoRecruitHero"><TouchBuild func="Wait" say="build"/><TouchDraw func="Wait" say="draw"/>
           <AtResult func="Wait" say="result"/><End func="Wait" say="end"/></Step>)");
    EXPECT_THAT(NoteStep::notes, ElementsAre("build"));
    recruit.showUI(true);
    EXPECT_THAT(NoteStep::notes, ElementsAre("build", "draw"));
    show.showUI(true);
    one.showUI(true);
    EXPECT_THAT(NoteStep::notes, ElementsAre("build", "draw"));
    show.closeUI(true);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("build", "draw", "result"));
    one.closeUI(true);
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("build", "draw", "result", "end"));
}

TEST_F(GuidesFollowTheDialogsTest, ADrawLessonWhoseFreeDrawIsUsedEndsAtOnce)
{
    PlainDialog recruit{addLayout("hero_recruit", kBox)};
    recruit.showUI(true);
    recruit.members().find<CUIButton>("m_pBtnLotteryFree")->setEnabled(false);
    run(R"(<Step func="DoRecruitHero"><TouchDraw func="Wait" say="draw"/><End func="Wait" say="end"/></Step>)");
    EXPECT_THAT(NoteStep::notes, ElementsAre("end"));
}

// Achievement 1 of the sample quests has three levels. Finished, it is done whatever its level.
TEST_F(GuidesFollowTheDialogsTest, TheAchievementLessonEndsAtItsLevelOrWhenTheAchievementIsFinished)
{
    ActivityManager::singleton()->init();
    const auto update = [this](int level, int state) {
        server.deliver(serverFrame(1931, 20).i32(4, 1).i32(8, level).i32(12, state));
    };
    PlainDialog achievements{addLayout("achievement", kBox)};
    update(1, 1);
    run(R"(<Step func="DoViewAchieve" quest_id="1" quest_lv="2"><AtMain func="Wait" say="main"/>
           <AtAchievement func="Wait" say="list"/><End func="Wait" say="end"/></Step>)");
    achievements.showUI(true);
    update(2, 1);
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "list"));
    // The server's word on the quests is heard on the frame after.
    server.deliver(serverFrame(1935, 8));
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "list"));
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main", "list", "end"));

    // Started done, it runs no child and leaves at the next advance.
    achievements.closeUI(true);
    advance();
    update(1, 3);
    run(R"(<Step func="DoViewAchieve" quest_id="1" quest_lv="2"><AtMain func="Wait" say="main"/>
           <End func="Wait" say="end"/></Step>)");
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));

    // An id that is no number names no quest, not the one of the run before: never done.
    run(R"(<Step func="DoViewAchieve" quest_id="first" quest_lv="2"><AtMain func="Wait" say="main"/>
           <End func="Wait" say="end"/></Step>)");
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("main"));
}
} // namespace
