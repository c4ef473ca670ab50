#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/GameReloadManager.h"
#include "screens/tutorial/CTutorialUI.h"
#include "screens/tutorial/CTypingAction.h"
#include "screens/tutorial/TutorialTestSupport.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/widgets/CUILayer.h"

using namespace testing;

namespace
{
// "tut_skip" types "Skip", four characters, in 0.2 s. A label inside a hidden node is neither filled nor recorded.
constexpr const char* kOverlay = R"(
    <CUILayer size="400,200" pos="100,100">
        <label name="m_pTextTalk" text="" pos="200,150"/>
        <label name="m_pTextPlain" text="" pos="200,120"/>
        <label name="m_pTextKeyed" text="tut_steward" pos="200,90"/>
        <CCNode visible="false"><label name="m_pTextHidden" text="tut_skip" pos="200,60"/></CCNode>
        <button name="m_pBtnSkip" _caption="tut_skip" _captionName="m_pTextSkip" pos="80,30"/>
        <button name="m_pBtnVillainSkip" _caption="tut_skip_all" _captionName="m_pTextmain_button_skin" pos="300,30"/>
    </CUILayer>
    <timeline name="say" duration="1"><call at="0" name="type:m_pTextTalk,tut_skip,0.05"/></timeline>
    <timeline name="plain" duration="0.1"><call at="0" name="type:m_pTextPlain"/></timeline>
    <timeline name="keyed" duration="0.1"><call at="0" name="type:m_pTextKeyed,,0.05"/></timeline>
    <timeline name="hidden" duration="0.1"><call at="0" name="type:m_pTextHidden"/></timeline>
    <timeline name="bye" duration="0.5"><track move="0:0,0; 0.5:0,-20"/></timeline>)";

class TutorialOverlayTest : public UITest
{
protected:
    TutorialOverlayTest() : layout(addLayout("overlay", kOverlay)) { CTutorialManager::singleton()->Initialize(); }

    // A tutorial of these steps, and perhaps a second one, which follows it and waits.
    void run(const std::string& steps, bool withSecond = false)
    {
        const std::string second = R"(<T id="2" cond="TutorialDone" tutorial_id="1"><Step func="LoadCCBI" ccbi=")" +
                                   layout + R"("/><Step func="Wait" say="second"/></T>)";
        loadTutorials(R"(<T id="1" cond="true" skip="1"><Step func="LoadCCBI" ccbi=")" + layout + R"("/>)" + steps +
                      R"(<Step func="Note" say="after"/></T>)" + (withSecond ? second : ""));
        CTutorialManager::singleton()->CheckAndLaunch();
        advance();
    }

    static std::string text(const char* label)
    {
        const auto* node = CTutorialUI::singleton()->members().find<engine::LabelBMFont>(label);
        return node ? node->getString() : "(none)";
    }

    void tapPanel() { tap(engine::Point{300, 260}); }

    FakeServer server;
    std::string layout;
};

TEST_F(TutorialOverlayTest, ATapCompletesTheTypingAndTheNextGoesOn)
{
    run(R"(<Step func="PlayCCBI" timeline="say" wait_for_touch="1"/>)");
    advance(0.1f);
    EXPECT_EQ(text("m_pTextTalk"), "Sk");
    EXPECT_TRUE(CTutorialUI::singleton()->getRootLayer()->isTouchTransparent());

    tapPanel();
    EXPECT_EQ(text("m_pTextTalk"), "Skip");
    advance(0.1f);
    EXPECT_EQ(text("m_pTextTalk"), "Skip");
    EXPECT_THAT(NoteStep::notes, IsEmpty());

    tapPanel();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));
}

// With both waits, whichever comes first goes on, once.
TEST_F(TutorialOverlayTest, WaitingForTheEndOfTheTimelineBlocksTouches)
{
    run(R"(<Step func="PlayCCBI" timeline="say" wait_for_done="1" wait_for_touch="1"/>
           <Step func="PlayCCBI" timeline="bye" wait_for_done="1"/>)",
        /*withSecond*/ true);
    EXPECT_FALSE(CTutorialUI::singleton()->getRootLayer()->isTouchTransparent());
    // The text is whole by now, so the tap goes on.
    advance(0.3f);
    tapPanel();
    advance();
    // The second waits for its timeline; a tap is nothing to it.
    advance(0.4f);
    tapPanel();
    advance();
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    advance(0.2f);
    EXPECT_THAT(NoteStep::notes, ElementsAre("after", "second"));
    // The end of the first one's timeline, long after, makes no second advance.
    server.takeRequests();
    advance(0.6f);
    EXPECT_THAT(server.takeRequests(), Not(Contains("1110: 02000000")));
}

TEST_F(TutorialOverlayTest, ALabelTypesOnlyWhatItsCallbackOrItsLayoutNames)
{
    run(R"(<Step func="PlayCCBI" timeline="plain"/><Step func="PlayCCBI" timeline="keyed"/>
           <Step func="SetCCBIText" ctrl="m_pTextPlain" tid="tut_skip_all"/><Step func="Wait"/>)");
    // A label without a text of its own, and no key in the callback: nothing happens.
    EXPECT_EQ(text("m_pTextPlain"), "");
    // The empty key of the callback is no entry: the label complains.
    advance(0.2f);
    EXPECT_EQ(text("m_pTextKeyed"), "no text id !");
    EXPECT_EQ(text("m_pTextPlain"), "Skip all");
}

TEST_F(TutorialOverlayTest, AHiddenLabelKeepsItsKeyAndTypesNothing)
{
    run(R"(<Step func="PlayCCBI" timeline="hidden"/><Step func="Wait"/>)");
    advance(0.3f);
    EXPECT_EQ(text("m_pTextHidden"), "tut_skip");
}

TEST_F(TutorialOverlayTest, TheOverlayStandsUnnamedAboveTheDialogsAndAReloadClosesItOnlyOnceATimelinePlayed)
{
    run(R"(<Step func="Wait"/>)");
    ASSERT_TRUE(CTutorialUI::singleton()->isVisible());
    EXPECT_EQ(CTutorialUI::singleton()->getRootLayer()->getZOrder(), 30);
    EXPECT_EQ(CUIDialogManager::getUIByName("overlay"), nullptr);
    GameReloadManager::sharedManager()->doReloaded();
    advance();
    EXPECT_TRUE(CTutorialUI::singleton()->isVisible());

    CTutorialUI::singleton()->playAnimation("bye");
    GameReloadManager::sharedManager()->doReloaded();
    advance();
    EXPECT_FALSE(CTutorialUI::singleton()->isVisible());
}

TEST_F(TutorialOverlayTest, CloseCCBIPlaysItsTimelineOnlyWhenTheOverlayShows)
{
    run(R"(<Step func="CloseCCBI" timeline="bye"/><Step func="CloseCCBI" timeline="bye"/>)");
    advance(0.4f);
    EXPECT_TRUE(CTutorialUI::singleton()->isVisible());
    advance(0.2f);
    EXPECT_FALSE(CTutorialUI::singleton()->isVisible());
    // The second, with the overlay closed, goes on at once.
    advance();
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("after"));
    EXPECT_FALSE(CTutorialUI::singleton()->isVisible());
}

// The skip finishes the tutorial; the next one starts at once and builds the overlay anew, from inside the button's
// own callback.
TEST_F(TutorialOverlayTest, SkipStartsTheNextTutorialAtOnce)
{
    run(R"(<Step func="PlayCCBI" timeline="say" wait_for_touch="1"/>)", /*withSecond*/ true);
    server.takeRequests();
    tap(CTutorialUI::singleton()->member("m_pBtnSkip"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1110: 01000000"));
    EXPECT_TRUE(CTutorialUI::singleton()->isVisible());
    advance();
    EXPECT_THAT(NoteStep::notes, ElementsAre("second"));
}

TEST_F(TutorialOverlayTest, SkipAllReportsEachSkippableTutorialAndCloses)
{
    run(R"(<Step func="PlayCCBI" timeline="say" wait_for_touch="1"/>)", /*withSecond*/ true);
    server.takeRequests();
    tap(CTutorialUI::singleton()->member("m_pBtnVillainSkip"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1110: 01000000"));
    advance();
    // The second starts, and the overlay that it built closes on the frame after.
    EXPECT_FALSE(CTutorialUI::singleton()->isVisible());
}

struct TypingCase
{
    float interval;
    std::vector<float> frames;
    std::vector<std::string> shown; // after each frame
    bool done;
};

class TypingTest : public TestWithParam<TypingCase>
{
};

TEST_P(TypingTest, ShowsACharacterEveryInterval)
{
    const TypingCase& typing = GetParam();
    const engine::Ref<engine::LabelBMFont> label = engine::make<engine::LabelBMFont>();
    label->setString("old");
    CTypingAction* action = CTypingAction::create("héllo€", typing.interval);
    action->startWithTarget(label);
    EXPECT_EQ(label->getString(), "");
    std::vector<std::string> shown;
    for (const float frame : typing.frames)
    {
        action->step(frame);
        shown.push_back(label->getString());
    }
    EXPECT_EQ(shown, typing.shown);
    EXPECT_EQ(action->isDone(), typing.done);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    Values(TypingCase{0.25f, {0.125f, 0.125f, 0.125f, 0.125f}, {"", "h", "h", "hé"}, false},
           TypingCase{0.25f, {1}, {"héll"}, false}, TypingCase{0.25f, {0.25f, 5, 1}, {"h", "héllo€", "héllo€"}, true},
           TypingCase{0, {0.01f}, {"héllo€"}, true},
           TypingCase{0.1f,
                      {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f},
                      {"", "h", "h", "hé", "hé", "hél", "hél", "héll", "héll", "héllo", "héllo", "héllo€"},
                      true}));

TEST(Typing, AFinishedTextStaysWhole)
{
    const engine::Ref<engine::LabelBMFont> label = engine::make<engine::LabelBMFont>();
    CTypingAction* action = CTypingAction::create("four", 1);
    action->startWithTarget(label);
    action->step(1);
    action->finish();
    action->step(1);
    EXPECT_EQ(label->getString(), "four");
    EXPECT_TRUE(action->isDone());
}
} // namespace
