/*
 * Opens, taps and closes dialogs through CUIDialogManager while moving the clock by hand, then
 * checks what is visible, which taps arrive and what listeners hear. The fixture pairs a
 * SampleDialog, which binds the names in kLayout and counts its taps, closings and reloads, with
 * an EventLog that keeps shows and closes in order. Many checks hold only at a certain moment of
 * an animation, so the advance() calls in a test add up and cannot be changed singly.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/nodes/Tintable.h"
#include "data/settings/ClientGlobalManager.h"
#include "support/UITest.h"
#include "ui/D_UI.h"
#include "ui/frames/ExitFrame.h"
#include "ui/widgets/CUILayer.h"
#include "ui/widgets/CUIParticleSystemQuad2.h"

#include <malloc.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// The opacity of 200 on "faint" tells a fade that ends at the layout's own value from one that
// ends at 255. The symbol "steady", under the tagged CCNode, is the counterpart that fades leave
// at 255.
constexpr const char* kLayout = R"(
    <CUILayer size="100%,100%" int.myMasking="1">
        <window size="400,300" _title="message_9" _titleName="title" _closeName="close">
            <button name="ok" pos="50%,50%"/>
            <symbol name="faint" _symbol="gem" opacity="200"/>
            <CCNode tag="0xbaadfade"><symbol name="steady" _symbol="gem"/></CCNode>
        </window>
    </CUILayer>)";

class SampleDialog : public PlainDialog
{
public:
    using PlainDialog::PlainDialog;

    void OnGameReloaded() override
    {
        ++reloads;
        PlainDialog::OnGameReloaded();
    }

    std::function<void()> onOk = [this] { ++taps; };
    int taps = 0;
    int timesGone = 0;
    int reloads = 0;

private:
    void bindController(UIMembers& members) override
    {
        closeOnTap("close");
        // The handler looks up onOk when the tap comes, so a test can replace onOk on a dialog
        // that is already bound.
        members.onTap("ok", [this] { onOk(); });
        members.localise({"title"});
    }
    void onActualClosed() override { ++timesGone; }
};

// Writes a show as "+name" and a close as "-name" into a single list, so that a test can check
// their order as well as their number.
struct EventLog : IUIEventListener
{
    EventLog() { CUIDialogManager::registerUIEvent(this); }
    void onUIShowed(const std::string& name) override { events.push_back("+" + name); }
    void onUIClosed(const std::string& name) override { events.push_back("-" + name); }

    std::vector<std::string> events;
};

class DialogTest : public UITest
{
protected:
    // The name must belong to a tintable node of the open dialog, as the pointer is used
    // unchecked.
    int opacityOf(const char* name) const { return dialog.member(name).as<engine::Tintable>()->getOpacity(); }

    SampleDialog dialog{addLayout("sample", kLayout)};
    EventLog log;
};

TEST_F(DialogTest, SwellsAndFadesInAndIgnoresTapsMeanwhile)
{
    dialog.showUI(false);
    EXPECT_FLOAT_EQ(dialog.getRootNode()->getScale(), 0.8f);
    EXPECT_EQ(opacityOf("faint"), 0);
    EXPECT_EQ(opacityOf("steady"), 255);

    // The scale overshoots on its way: 0.8 at the start, about 1.1 after 0.25 s and 1 again by 0.4
    // s. The tap in between must be lost.
    advance(0.25f);
    EXPECT_NEAR(dialog.getRootNode()->getScale(), 1.1f, 0.01f);
    tap(dialog.member("ok"));
    advance(0.15f);
    EXPECT_NEAR(dialog.getRootNode()->getScale(), 1, 0.01f);
    EXPECT_EQ(dialog.taps, 0);
    EXPECT_THAT(log.events, IsEmpty());

    // At 0.475 s in all the fade is done, and only now is the dialog announced and open to taps.
    // The tap at (5, 5) misses the button and must not fall through to the map.
    advance(0.075f);
    EXPECT_EQ(opacityOf("faint"), 200);
    EXPECT_THAT(log.events, ElementsAre("+sample"));
    tap(dialog.member("ok"));
    tap({5, 5});
    EXPECT_EQ(dialog.taps, 1);
    EXPECT_EQ(touchesOnMap(), 0);
}

TEST_F(DialogTest, BackClosesItAndASecondBackAsksToQuit)
{
    // The question about quitting comes up only when no dialog could be closed.
    const auto pressBack = [] {
        if (!CUIDialogManager::closeTopLevelDialog())
            ExitFrame::singleton()->Show(E_ExitFrameType::Quit);
    };
    dialog.showUI(true);
    pressBack();
    // The dialog counts as invisible at once, but onActualClosed and the "-sample" event wait
    // until the closing has settled.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.timesGone, 0);
    settle();
    EXPECT_THAT(log.events, ElementsAre("+sample", "-sample"));
    EXPECT_EQ(dialog.timesGone, 1);
    tap({5, 5});
    EXPECT_EQ(touchesOnMap(), 1);

    pressBack();
    EXPECT_THAT(member("message_box_2", "m_pTextInfo").text(), testing::HasSubstr("leave"));
    EXPECT_EQ(ExitFrame::singleton()->GetExitType(), E_ExitFrameType::Quit);
    // A type that asks nothing is still kept.
    ExitFrame::singleton()->Show(E_ExitFrameType{2});
    EXPECT_EQ(ExitFrame::singleton()->GetExitType(), E_ExitFrameType{2});
}

TEST_F(DialogTest, BackSkipsDialogsThatAreNotClosableOrLetTouchesThrough)
{
    PlainDialog stubborn(addLayout("stubborn", kLayout));
    PlainDialog overlay(addLayout("overlay", kLayout));
    stubborn.setAutoClosable(false);
    overlay.setTouchTransparent(true);
    dialog.showUI(true);
    stubborn.showUI(true);
    overlay.showUI(true);

    // Both dialogs on top are passed over and the one beneath them closes. The second call finds
    // nothing it may close and returns false.
    EXPECT_TRUE(CUIDialogManager::closeTopLevelDialog());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(CUIDialogManager::closeTopLevelDialog());
}

TEST_F(DialogTest, ShowingAgainOutlivesAPendingClose)
{
    // Covers both ways of closing. Showing the dialog again before the clock moves cancels the
    // close, so neither "-sample" nor onActualClosed ever comes.
    for (const bool immediately : {true, false})
    {
        dialog.showUI(true);
        dialog.closeUI(immediately);
        dialog.showUI(true);
        settle();
        EXPECT_TRUE(isOpen("sample"));
        EXPECT_TRUE(dialog.takesTouches());
    }
    EXPECT_EQ(dialog.timesGone, 0);
    EXPECT_THAT(log.events, testing::Each("+sample"));
}

TEST_F(DialogTest, AButtonMayRebuildOrRemoveItsOwnDialog)
{
    dialog.showUI(true);
    advance();
    // Both handlers act on the dialog whose button is still handling the tap. The button is looked
    // up afresh for the second tap, since the first has shown the dialog anew.
    dialog.onOk = [this] { dialog.showUI(true); };
    tap(dialog.member("ok"));
    advance();
    dialog.onOk = [this] { dialog.removeUI(); };
    tap(dialog.member("ok"));
    EXPECT_EQ(D_UI::Instance()->getRootLayer()->getChildrenCount(), 0);
}

TEST_F(DialogTest, TheLaterOfTwoNamesakesKeepsTheNameAndAReloadClosesIt)
{
    // The same layout path gives both dialogs the name "sample". Closing the earlier one must not
    // take the name away from the later.
    PlainDialog namesake(dialog.getCCBIPath());
    dialog.showUI(true);
    namesake.showUI(true);
    dialog.closeUI(true);
    advance();
    EXPECT_EQ(CUIDialogManager::getUIByName("sample"), &namesake);

    GameReloadManager::sharedManager()->doReloaded();
    advance();
    EXPECT_THAT(CUIDialogManager::openDialogs(), IsEmpty());
}

TEST_F(DialogTest, AMaskIsAShadeUnlessBackgroundsAreConfigured)
{
    ClientGlobalManager::singleton()->dialogBackgrounds.clear();
    dialog.showUI(true);
    dialog.setMasking(eCOLOR_MASKING::Shade);
    // An assertion that stops the test, because the next lines use the first child. The shade must
    // be that child, so that it is drawn behind the window.
    ASSERT_EQ(dialog.getRootNode()->getChildrenCount(), 2);
    EXPECT_EQ(dynamic_cast<engine::Tintable&>(*dialog.getRootNode()->getChildren().front()).getOpacity(), 150);
    EXPECT_EQ(dialog.getRootNode()->getChildren().front()->getContentSize(), engine::Size(1024, 768));

    // The tag of 7 identifies the configured layout as the node that now stands in the shade's
    // place.
    ClientGlobalManager::singleton()->dialogBackgrounds = {addLayout("backdrop", "<CCNode tag='7'/>")};
    dialog.showUI(true);
    EXPECT_EQ(dialog.getRootNode()->getChildren().front()->getTag(), 7);
}

TEST_F(DialogTest, ClosingHidesParticlesThatCannotFade)
{
    dialog.showUI(true);
    auto* sparks = CUIParticleSystemQuad2::create();
    dialog.getRootNode()->addChild(sparks);
    dialog.closeUI(false);
    // The particles vanish as soon as the closing starts, while "faint" is still part of the way
    // through its fade 0.125 s later.
    EXPECT_FALSE(sparks->isVisible());
    advance(0.125f);
    EXPECT_EQ(opacityOf("steady"), 255);
    EXPECT_LT(opacityOf("faint"), 200);
}

TEST_F(DialogTest, AThousandShowingsLeaveNothingBehind)
{
    const auto showAndClose = [this](int times) {
        for (int round = 0; round < times; ++round)
        {
            // Mixes immediate and animated showings. Every tenth round also closes with the
            // animation and gets half a second to finish it.
            dialog.showUI(round % 2 == 0);
            advance();
            dialog.closeUI(round % 10 != 0);
            advance(round % 10 != 0 ? 0 : 0.5f);
            // Emptied each round, or the log's own growth would count as leaked memory.
            log.events.clear();
        }
    };
    // A warm-up, so that memory allocated once and then kept is already in the baseline.
    showAndClose(20);
    const int nodes = engine::Node::liveCount();
    const size_t bytes = mallinfo2().uordblks;

    showAndClose(1000);
    EXPECT_EQ(engine::Node::liveCount(), nodes);
    // This allows 8 bytes a round, less than the smallest block that malloc hands out, so one
    // block lost per round fails the test.
    EXPECT_LT(mallinfo2().uordblks, bytes + 8000);
    EXPECT_THAT(CUIDialogManager::openDialogs(), IsEmpty());
    EXPECT_EQ(dialog.timesGone, 1020);
    GameReloadManager::sharedManager()->doReloaded(); // Only open dialogs listen for it.
    EXPECT_EQ(dialog.reloads, 0);
}

TEST_F(DialogTest, MissingLayoutsAndMembersAreRecordedAndHarmless)
{
    PlainDialog absent("ui/absent.ccbi");
    PlainDialog rootless(addLayout("rootless", "<CCNode/>"));
    for (PlainDialog* broken : {&absent, &rootless})
    {
        broken->showUI(false);
        EXPECT_FALSE(broken->isShown());
        broken->member("title").setNumber(1).show();
        broken->closeUI(false);
    }
    // Only the absent file is recorded. Asking a dialog that never opened for "title" adds no
    // entry of its own.
    EXPECT_THAT(engine::MissingContent::take(), ElementsAre("file ui/absent.ccbi"));

    SampleDialog bare(addLayout("bare", "<group><label name='ok'/></group>"));
    bare.showUI(true);
    EXPECT_TRUE(isOpen("bare"));
    // "ok" exists here, but as a label, and is still reported because it cannot take the tap
    // handler.
    EXPECT_THAT(engine::MissingContent::take(),
                testing::UnorderedElementsAre("member ui/bare.ccbi close", "member ui/bare.ccbi ok",
                                              "member ui/bare.ccbi title"));
}

} // namespace
