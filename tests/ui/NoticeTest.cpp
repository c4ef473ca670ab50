/*
 * Checks what is laid over the HUD: the marquee bar, tips, hint bubbles, a menu, a web page and
 * the boxes raised by server notices. Frames handed to FakeServer take effect within deliver(),
 * and advance() moves time by hand, so durations can be checked to a tenth of a second. The HUD's
 * button counts the touches that reach it, which tells a notice that swallows a touch from one
 * that lets it through. A test that provokes missing content has to take the record itself before
 * it ends, as the fixture expects it to be empty.
 */
#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "core/TextSources.h"
#include "core/app/CGlobalControl.h"
#include "core/app/CServeTip.h"
#include "support/FakeJava.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/D_UI.h"
#include "ui/TipUIMgr.h"
#include "ui/dialog/CUISocialMenu.h"
#include "ui/dialog/SimpleUINode.h"
#include "ui/notices/CFloatTipLayer.h"
#include "ui/notices/CFloatTipUI.h"
#include "ui/notices/MarqueeUI.h"
#include "ui/notices/WebUI.h"

using engine::Point;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Everything here appears over a HUD that is one large button.
class NoticeTest : public UITest
{
protected:
    // The HUD is open and counting before each test body starts, so hudTaps covers the whole test.
    NoticeTest()
    {
        hud.showUI(true);
        hud.members().onTap("button", [this] { ++hudTaps; });
    }
    ~NoticeTest() override { EXPECT_THAT(engine::MissingContent::take(), testing::IsEmpty()); }

    // The symbol gives hints a target at 500,400, and the anchor box carries the text id that the
    // hint bubble shows.
    PlainDialog hud{addLayout("hud", R"(
        <group>
            <button name="button" style="fill" _look="plain"/>
            <symbol name="spot" _symbol="info" pos="500,400"/> <box name="anchor" string.tid="hint"/>
        </group>)")};
    int hudTaps = 0;
};

TEST_F(NoticeTest, AServerNoticeCrossesTwiceOverTheHud)
{
    FakeServer server;
    const MarqueeUI& marquee = *MarqueeUI::singleton();
    const std::string text =
        "The servers close for maintenance at midnight; raids that are under way will be finished.";
    // The text begins at byte 4 and runs to the end of the frame, so the frame's size is what
    // bounds it.
    server.deliver(serverFrame(600, 4 + text.size()).bytes(4, text)); // Without a closing zero.
    const Widget label = marquee.member("m_pTextMarquee");
    // The width of the slice that the label draws from its texture, which shrinks when the text is
    // clipped.
    const auto textureWidth = [&label] {
        return static_cast<engine::LabelTTF*>(label.node())->getTextureRect().size.width;
    };
    const engine::Rect window = marquee.member("m_pLayerMarqueeBg").node()->worldBoundingBox();
    EXPECT_EQ(label.text(), text);

    // A crossing takes 30 seconds, split here into 1 + 14 + 14.9 + 0.1. After 1 second the text
    // has barely entered at the right, after 15 it fills the window from edge to edge, and at 29.9
    // it is nearly gone at the left.
    for (int crossing = 0; crossing < 2; ++crossing)
    {
        advance(1);
        EXPECT_GT(label.node()->worldBoundingBox().minX(), window.maxX() - 60);
        advance(14);
        EXPECT_NEAR(label.node()->worldBoundingBox().minX(), window.minX(), 0.1f);
        EXPECT_NEAR(label.node()->worldBoundingBox().maxX(), window.maxX(), 0.1f);
        const float shownWidth = textureWidth();
        screenshot("marquee");
        // The bar takes no touches. One tap in each crossing gives the two HUD taps expected at
        // the end.
        tap(label);
        advance(14.9f);
        // Past the left edge only the start of the text is cut off; the tail is not cut to the text's end.
        EXPECT_EQ(textureWidth(), shownWidth);
        EXPECT_TRUE(marquee.isVisible());
        advance(0.1f);
    }
    // A little past the 60 seconds of both crossings, the bar has to be taken down altogether, not
    // just hidden.
    advance(0.2f);
    EXPECT_EQ(hudTaps, 2);
    EXPECT_FALSE(marquee.getRootNode());
}

// A burst of server notices waits for the bar up to a bound, said once; the bar shows them from the first.
TEST_F(NoticeTest, ABurstOfMarqueeNoticesWaitsUpToABound)
{
    FakeServer server;
    // Recording has to start before the burst, since the line looked for below is logged during
    // it.
    engine::recordLog();
    const MarqueeUI& marquee = *MarqueeUI::singleton();
    for (int number = 0; number < 20000; ++number)
    {
        const std::string text = "notice " + std::to_string(number);
        server.deliver(serverFrame(600, 4 + text.size()).bytes(4, text));
    }
    // Notice 0 takes the bar at once and so does not use up any of the 256 waiting places.
    EXPECT_EQ(marquee.member("m_pTextMarquee").text(), "notice 0");
    // The first notice's second crossing and 256 more notices of two each.
    EXPECT_EQ(marquee.waitingCrossings(), 1u + 2 * 256);
    EXPECT_TRUE(engine::logContains("256 notices wait for the notice bar already"));
}

TEST_F(NoticeTest, TheBulletinShowsOnlyWhenTheServerListAsks)
{
    // Content alone opens nothing: login() shows the bulletin when the flag is set as well.
    CGlobalControl::singleton()->setBulletinContent("Welcome");
    MarqueeUI::singleton()->login();
    EXPECT_FALSE(isOpen("system_marquee"));
    CGlobalControl::singleton()->setBulletinShowFlag(true);
    MarqueeUI::singleton()->login();
    EXPECT_EQ(member("system_marquee", "m_pTextMarquee").text(), "Welcome");
}

TEST_F(NoticeTest, SixTipsStandForFiveSecondsAndTakeNoTouches)
{
    TipUIMgr& tips = *TipUIMgr::singleton();
    // Relies on order: the tips' layer has to be the last child of the root layer, and the newest
    // tip the last child of that layer.
    const auto newestTipBottom = [] {
        return D_UI::Instance()->getRootLayer()->getChildren().back()->getChildren().back()->worldBoundingBox().minY();
    };
    for (int number = 1; number <= 7; ++number)
        tips.showSystemTip(plainText(numbered("Tip ", number)));
    // Seven tips were shown and six may stand, so the oldest has been pushed out.
    EXPECT_THAT(tips.standingTips(), ElementsAre("Tip 2", "Tip 3", "Tip 4", "Tip 5", "Tip 6", "Tip 7"));
    EXPECT_NEAR(newestTipBottom(), 492, 0.01f);
    screenshot("tips");
    // Height 500 is just above the newest tip's lower edge at 492, so this touch goes to where the
    // tips are, and the HUD behind them still hears it.
    tap({512, 500});
    EXPECT_EQ(hudTaps, 1);

    // The six tips are 4.9 seconds old when the new one comes. After 0.2 more they are past their
    // five seconds while the new one is not, which shows that each tip has its own time.
    advance(4.9f);
    tips.showSystemTip("message_9");
    advance(0.2f);
    EXPECT_THAT(tips.standingTips(), ElementsAre("Notice"));
    // The remaining tip stands in the newest tip's usual place, whether or not others stand with
    // it.
    EXPECT_NEAR(newestTipBottom(), 492, 0.01f);
}

TEST_F(NoticeTest, AHintPointsAtItsSpotAndGoesAtTheNextTouch)
{
    m_content.write("resource/xml/text.xml", R"(<texts><group>
        <text Id="hint" t="Your force grows back with time. The next point comes in {next} seconds."/></group></texts>)");
    // Each reading lowers the number by one, so the number in the bubble tells how often the text
    // was built.
    int seconds = 30;
    RegisterStringSourceID("next", [&seconds](const SSString&) { return SSString::fromInteger(seconds--); });
    const CFloatTipUI& bubble = *CFloatTipUI::singleton();
    auto* anchor = hud.members().find<CUILayer>("anchor");

    // Heights grow upwards, so seen from the spot at 500,400 these anchors lie to the lower right,
    // upper right, upper left and lower left. Each side has its own arrow image.
    const std::pair<Point, int> arrowsByAnchor[] = {{{600, 300}, 2}, {{600, 500}, 4}, {{400, 500}, 6}, {{400, 300}, 8}};
    for (const auto& [position, number] : arrowsByAnchor)
    {
        anchor->setPosition(position);
        // The same bubble is shown again for each position without being closed in between.
        CFloatTipLayer::onShowHint(hud.member("spot").node(), anchor, /*live*/ true);
        const Widget arrow = bubble.member(numbered("m_pImgArrow_", number));
        EXPECT_TRUE(arrow.isVisible()) << number;
        // The arrow's own anchor point, taken to world coordinates, has to land on the spot
        // wherever the bubble stands.
        EXPECT_LT(arrow.node()->convertToWorldSpaceAR({}).distanceTo({500, 400}), 0.01f);
        screenshot(numbered("hint_", number));
    }
    advance(2);
    // Counting down from 30, 25 is the sixth reading: four hints shown, and two more as the live
    // text follows two seconds.
    EXPECT_THAT(bubble.member("m_pTextInfo").text(), HasSubstr("in 25 seconds"));

    // The touch that closes the bubble is not used up by it; the HUD hears it too.
    tap({50, 50});
    EXPECT_FALSE(bubble.isShown());
    EXPECT_EQ(hudTaps, 1);
}

TEST_F(NoticeTest, AMenuSwallowsTouchesInsideAndGoesAtOneOutside)
{
    int visits = 0;
    const TextInfo title = plainText("Rowena");
    // The entries cover a null callback, a real one and an empty one. Each must get a button,
    // whether or not it has something to call.
    CUISocialMenu* menu = CUISocialMenu::create(
        &title, {{plainText("Chat"), nullptr}, {plainText("Visit"), [&visits] { ++visits; }}, {plainText("Kick"), {}}});
    // This handle turns false once the menu is gone, so it can still be asked after the closing
    // touch, when the plain pointer may no longer be used.
    const Widget shown = menu;
    menu->setPosition(300, 300);
    hud.getRootNode()->addChild(menu);
    advance();
    screenshot("social_menu");
    tap(menu->member("m_pBtn_2"));
    // The title has no action of its own, but a touch on it is inside the menu and must neither
    // close it nor reach the HUD.
    tap(menu->member("m_pTextTitle"));
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(hudTaps, 0);

    // Unlike a touch inside, one outside both closes the menu and goes on to the HUD.
    tap({50, 50});
    EXPECT_FALSE(shown);
    EXPECT_EQ(hudTaps, 1);
}

TEST_F(NoticeTest, AMenuWritesOnlyATtfTitleAndBitmapFontCaptions)
{
    // A menu with a title and two entries takes its layout by this name. The title here is a
    // bitmap font label and the second caption a TTF one, each the kind that the menu does not
    // write, so "Rowena" and "Kick" appear nowhere and the layout's own words stay.
    addLayout("social_buttonset_title_2", R"(<group>
        <CCLabelBMFont name="m_pTextTitle" text="Layout title"/>
        <CCLabelBMFont name="m_pTextBtn_1" text="one"/> <CCLabelTTF name="m_pTextBtn_2" text="two" fontSize="18"/>
    </group>)");
    const TextInfo title = plainText("Rowena");
    // The menu is not added to a parent here, so this reference is what keeps it alive.
    engine::Ref<CUISocialMenu> menu = CUISocialMenu::create(&title, {{plainText("Chat"), {}}, {plainText("Kick"), {}}});

    EXPECT_EQ(menu->member("m_pTextTitle").text(), "Layout title");
    EXPECT_EQ(menu->member("m_pTextBtn_1").text(), "Chat");
    EXPECT_EQ(menu->member("m_pTextBtn_2").text(), "two");
    engine::MissingContent::take(); // The buttons that this layout leaves out.
}

TEST_F(NoticeTest, ASimpleNodeReachesButtonsOutsideItsBox)
{
    int taps = 0;
    const std::string layout = addLayout("simple", "<button name='go' pos='300,300'/>");
    hud.getRootNode()->addChild(SimpleUINode::create(layout, {{"go", [&taps] { ++taps; }}}));
    // The HUD's button fills the same place, so hudTaps staying at 0 shows that the node's button
    // was asked first and took the touch.
    tap({300, 300});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(hudTaps, 0);
}

TEST_F(NoticeTest, AWebPageKeepsOneNativeViewAndGoesBackToItsParent)
{
    FakeJava java;
    // The HUD is closed first, so that finding it open at the end shows that the page brought its
    // parent back.
    hud.closeUI(true);
    WebUI::singleton()->openUrl("http://a", &hud, nullptr);
    WebUI::singleton()->openUrl("http://b", &hud, "message_9");
    // The first page creates the native view and loads its address. The second only loads another
    // address into the view that is already there.
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("setWebView(74,124,876,568)"), HasSubstr("updateURL(http://a)"),
                                              HasSubstr("updateURL(http://b)")));
    advance();
    screenshot("web");
    tap("web", "m_pBackButton");
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("removeWebView")));
    EXPECT_TRUE(isOpen("hud"));
    advance();
}

TEST_F(NoticeTest, AWebPageTitlesOnlyABitmapFontTitle)
{
    FakeJava java;
    // The title is a TTF label here, a kind that the page does not write, so the text for
    // "message_9" must not replace the layout's words.
    addLayout("web", R"(<group>
        <CCLabelTTF name="m_pTextTitle" text="Layout title" fontSize="20"/> <CUILayer name="m_pLayerWeb"/>
    </group>)");
    WebUI::singleton()->openUrl("http://a", nullptr, "message_9");
    EXPECT_EQ(WebUI::singleton()->member("m_pTextTitle").text(), "Layout title");
    // This layout has no back button to tap, so the page is closed by code, while java is still
    // there to take its calls.
    WebUI::singleton()->closeUI(true);
    engine::MissingContent::take(); // The buttons that this layout leaves out.
}

} // namespace

TEST_F(NoticeTest, ABurstOfServerNoticesStandsUpToABound)
{
    FakeServer server;
    // The result is dropped: the call is there so that the singleton exists before the first
    // notice arrives.
    CServeTip::singleton();
    // The 64 bytes of the text id start at 5 and end before 69, where the parameters begin. The
    // size of 70 plus the parameters leaves one more byte behind them.
    const auto notice = [&server](const std::string& parameters) {
        server.deliver(serverFrame(1160, 70 + parameters.size())
                           .u8(4, 1)
                           .text(5, 64, "message_9")
                           .text(69, parameters.size(), parameters));
    };
    // The underscore at the end of the prefix counts the numbered boxes and leaves out
    // message_box_1 itself.
    const auto standing = [] {
        return std::ranges::count_if(CUIDialogManager::openDialogs(),
                                     [](const auto& dialog) { return dialog.first.starts_with("message_box_1_"); });
    };

    // A few stand side by side, each with its own text.
    for (const char* parameters : {"one", "two", "three"})
        notice(parameters);
    settle();
    EXPECT_EQ(standing(), 3);
    EXPECT_EQ(member("message_box_1_2", "m_pTextTitle").text(), "Notice");

    // A burst of them stands up to the bound, and a closed box makes room for the next.
    for (int number = 0; number < 20000; ++number)
        notice(std::to_string(number));
    settle();
    // The three boxes from before count towards the bound, so 29 notices of the burst found room.
    EXPECT_EQ(standing(), 32);
    tap("message_box_1_0", "m_pBtnEnter");
    settle();
    EXPECT_EQ(standing(), 31);
    notice("after");
    settle();
    EXPECT_EQ(standing(), 32);

    // Error tips were bounded already.
    for (int code = 0; code < 20000; ++code)
        server.deliver(serverFrame(1028, 8).i32(4, code));
    // The burst leaves no more tips than the six that may stand at once.
    EXPECT_EQ(TipUIMgr::singleton()->standingTips().size(), 6u);
    engine::MissingContent::take(); // The error texts that the sample table does not have.
}

// Frames handled together, as a burst in one go, make a label only for the tips that stand when the tips are next
// drawn: ten megabytes of error tips made, laid out and took down a label for each, seconds of one frame.
TEST_F(NoticeTest, ABurstOfErrorTipsMakesOnlyTheTipsThatStand)
{
    FakeServer server;
    CServeTip::singleton();
    // This tip brings the tips' layer into being, so that it can be found below. The burst pushes
    // the tip out before it is ever drawn.
    TipUIMgr::singleton()->showSystemTip(plainText("first"));
    const auto& roots = D_UI::Instance()->getRootLayer()->getChildren();
    // The layer is recognised by its z-order, so it has to be the first child of the root layer
    // with 10000.
    const auto tipsLayer = std::ranges::find_if(roots, [](const auto& node) { return node->getZOrder() == 10000; });
    ASSERT_NE(tipsLayer, roots.end());

    for (int code = 0; code < 40; ++code)
        server.deliver(serverFrame(1028, 8).i32(4, 900000 + code));
    // Not even the first tip has a label yet: labels are made when the next frame is drawn.
    EXPECT_EQ((*tipsLayer)->getChildrenCount(), 0u);
    advance();
    std::vector<std::string> drawn;
    for (engine::Node* tip : (*tipsLayer)->getChildren())
        drawn.push_back(static_cast<engine::LabelBMFont*>(tip)->getString());
    // Of the codes 900000 to 900039, the last six stand. A code without a text is shown as
    // "error_" and its number.
    EXPECT_THAT(drawn, ElementsAre("error_900034", "error_900035", "error_900036", "error_900037", "error_900038",
                                   "error_900039"));
    engine::MissingContent::take(); // The error texts that the sample table does not have.
}
