#include "Engine/base/Ref.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/Tintable.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "screens/recruit/RouletteEffect.h"
#include "screens/recruit/RouletteUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

using namespace testing;

namespace
{
constexpr const char* kDialog = "lottory";
constexpr int kFrameMs = 25;

// The settings of the wheel's worked example: 2000 ms at full speed after the result, a step every 100 ms, the delay
// growing by 50 ms a step, and a last turn for results fewer than 5 cells ahead.
class RouletteEffectTest : public UITest
{
protected:
    RouletteEffectTest()
    {
        m_content.write(
            "resource/xml/clientglobal.xml",
            R"(<c><RouletteEffect RuningTime="2000" SlowlyDetalTime="50" OverNum="5" RunningDetal="100"/></c>)");
        ClientGlobalManager::singleton()->Initialize();
        effect = RouletteEffect::createEffect();
        effect->setEffectEndCallback([this] { endedAtMs.push_back(nowMs); });
        m_scene->addChild(effect);
    }

    int litCell() const
    {
        for (int cell = 0; cell < RouletteEffect::kCellCount; ++cell)
        {
            if (effect->member(numbered("m_pRoulette", cell + 1)).isVisible())
                return cell;
        }
        return -1;
    }

    // One frame, noting the cell that it lit up, if any.
    void step()
    {
        nowMs += kFrameMs;
        advance();
        if (litCell() != lit.back().second)
            lit.emplace_back(nowMs, litCell());
    }
    void runFor(int ms)
    {
        for (const int end = nowMs + ms; nowMs < end;)
            step();
    }
    // Until the wheel stops, or 20 s have passed.
    void runUntilStopped()
    {
        for (const size_t ends = endedAtMs.size(); endedAtMs.size() == ends && nowMs < 20000;)
            step();
    }
    void begin()
    {
        nowMs = 0;
        endedAtMs.clear();
        effect->onBeginRoulette();
        lit = {{0, litCell()}};
    }

    engine::Ref<RouletteEffect> effect;
    std::vector<int> endedAtMs;
    std::vector<std::pair<int, int>> lit; // When a cell lit up, and which.
    int nowMs = 0;
};

TEST_F(RouletteEffectTest, BindsTwelveDarkCellsWithTheirValues)
{
    EXPECT_EQ(litCell(), -1);
    // The sample's cells: the first adds 5, the third doubles.
    EXPECT_EQ(effect->member("m_pEffectTxt1").text(), "+5");
    EXPECT_EQ(effect->member("m_pEffectTxt3").text(), "x2");
    EXPECT_EQ(effect->getContentSize(), effect->getRootNode()->getContentSize());
}

TEST_F(RouletteEffectTest, SlowsDownOntoTheResultAlongItsPath)
{
    begin();
    runFor(350);
    effect->onResultGet(7);
    runUntilStopped();

    // A cell every 100 ms from the start, then cells 1 to 6 ever more slowly.
    std::vector<std::pair<int, int>> expected;
    for (int step = 0; step <= 24; ++step)
        expected.emplace_back(step * 100, step % 12);
    for (const auto& [ms, cell] : {std::pair{2500, 1}, {2650, 2}, {2850, 3}, {3100, 4}, {3400, 5}, {3750, 6}})
        expected.emplace_back(ms, cell);
    EXPECT_EQ(lit, expected);
    EXPECT_THAT(endedAtMs, ElementsAre(4150));

    runFor(1000);
    EXPECT_EQ(litCell(), 6) << "the result stays lit";
    EXPECT_THAT(endedAtMs, ElementsAre(4150));
}

TEST_F(RouletteEffectTest, StopsOnTheResultsCellWhereverItIs)
{
    // Planned on cell 0 at 2400 ms: a cell fewer than 5 ahead takes one more turn. 0 and numbers past 12, which no cell
    // has, end the turn on the last cell.
    const struct
    {
        int result;
        int cell;
        int endMs;
    } cases[] = {{7, 6, 4150}, {3, 2, 9150}, {12, 11, 6900}, {1, 0, 7600}, {0, 11, 6900}, {13, 11, 6900}};
    for (const auto& [result, cell, endMs] : cases)
    {
        SCOPED_TRACE(result);
        begin();
        runFor(350);
        effect->onResultGet(result);
        runUntilStopped();
        EXPECT_EQ(litCell(), cell);
        EXPECT_THAT(endedAtMs, ElementsAre(endMs));
    }
}

TEST_F(RouletteEffectTest, AResultThatCameEarlyAppliesToTheNextSpin)
{
    effect->onResultGet(5);
    begin();
    runUntilStopped();
    EXPECT_EQ(litCell(), 4);
    // Planned on cell 9 at 2100 ms: the path is 10, 11, 0, 1, 2, 3, 4; its last cell lights at 2200 + 6 * 100 + (1 +
    // ... + 6) * 50, and the end comes 100 + 7 * 50 after that.
    EXPECT_THAT(endedAtMs, ElementsAre(4300));
}

TEST_F(RouletteEffectTest, ADestroyedWheelIsNeverSteppedAgain)
{
    begin();
    effect->onResultGet(2);
    runFor(300);
    effect->removeFromParent();
    effect = nullptr;
    for (int frame = 0; frame < 400; ++frame)
        advance();
    EXPECT_THAT(endedAtMs, IsEmpty());
}

class RouletteUITest : public UITest
{
protected:
    RouletteUITest()
    {
        player.SetCredit(100);
        dialog->showUI(false);
        settle();
    }

    // Draws made, the prize so far, and its item: the shards of hero 8.
    void state(int draws, int total, int item = 108)
    {
        server.deliver(serverFrame(1802, 16).i32(4, draws).i32(8, total).i32(12, item));
    }
    void result(int cell) { server.deliver(serverFrame(1807, 8).i32(4, cell)); }

    static Widget get(const std::string& name) { return member(kDialog, name); }
    static bool isEnabled(const std::string& button) { return get(button).as<engine::Control>()->isEnabled(); }
    static bool warns(const std::string& label)
    {
        return get(label).as<engine::Tintable>()->getColor() == *ClientGlobalManager::singleton()->getUIStyle();
    }

    // Until the wheel has stopped.
    void spinOut() { advance(12); }

    FakeServer server;
    Player& player = *GetMainPlayer();
    RouletteUI* dialog = RouletteUI::singleton();
};

TEST_F(RouletteUITest, ShowsTheRoundAndItsNextPrice)
{
    const struct
    {
        int draws, total, gems;
        const char* price;
        bool gemIcon, warns, spinShown, claimable;
    } cases[] = {
        {0, 20, 100, "Free", false, false, true, false},
        {-1, 0, 100, "", false, false, false, false}, // No price row: the price stays as it was.
        {1, 30, 100, "20", true, false, true, true},
        {2, 60, 39, "40", true, true, true, true},
        {3, 120, 100, "40", true, false, false, true}, // Used up: the last row's price.
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.draws);
        player.SetCredit(test.gems);
        state(test.draws, test.total);
        EXPECT_EQ(get("m_pTotalNumTxt").text(), "x" + std::to_string(test.total));
        EXPECT_EQ(get("m_pDrawNumTxt").text(), "Spins made: " + std::to_string(test.draws));
        if (*test.price)
        {
            EXPECT_EQ(get("m_pFreeTxt").text(), test.price);
        }
        EXPECT_EQ(get("m_pImgCurrrencyIcon").isVisible(), test.gemIcon);
        EXPECT_EQ(warns("m_pFreeTxt"), test.warns);
        EXPECT_EQ(get("m_pFreeBtn").isVisible(), test.spinShown);
        EXPECT_EQ(isEnabled("m_pGetBtn"), test.claimable);
    }
    EXPECT_EQ(dialog->members().find<engine::Node>("m_pImgRewardIcon"), get("m_pImgRewardIcon").node());
}

TEST_F(RouletteUITest, ASpinShowsItsStateOnlyWhenTheWheelStopsOnTheServersCell)
{
    state(0, 20);
    tap(kDialog, "m_pFreeBtn");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1803"));
    EXPECT_FALSE(isEnabled("m_pFreeBtn"));
    EXPECT_FALSE(isEnabled("m_pGetBtn"));

    // Before the result, a state shows at once.
    state(0, 25);
    EXPECT_EQ(get("m_pTotalNumTxt").text(), "x25");

    result(4);
    state(1, 40);
    advance(1);
    EXPECT_EQ(get("m_pTotalNumTxt").text(), "x25");
    EXPECT_FALSE(isEnabled("m_pFreeBtn"));

    spinOut();
    EXPECT_TRUE(dialog->getRouletteEffect()->member("m_pRoulette4").isVisible());
    EXPECT_EQ(get("m_pTotalNumTxt").text(), "x40");
    EXPECT_EQ(get("m_pFreeTxt").text(), "20");
    EXPECT_TRUE(isEnabled("m_pFreeBtn"));
    EXPECT_TRUE(isEnabled("m_pGetBtn"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // The deferral lasts until the dialog is opened again.
    state(2, 80);
    EXPECT_EQ(get("m_pTotalNumTxt").text(), "x40");
    dialog->showUI(false);
    settle();
    EXPECT_EQ(get("m_pTotalNumTxt").text(), "x80");
}

TEST_F(RouletteUITest, ASpinShortOfGemsOffersThemAndSendsNothing)
{
    // Gems that came after the last refresh: the box has nothing to buy, and its confirmation sends nothing.
    player.SetCredit(19);
    state(1, 30);
    player.SetCredit(100);
    tap(kDialog, "m_pFreeBtn");
    settle();
    tap("message_box_1", "m_pBtnCose");
    settle();
    EXPECT_TRUE(isOpen(kDialog));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    // The next refresh counts them.
    state(1, 30);
    tap(kDialog, "m_pFreeBtn");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1803"));

    // Confirmed short of gems: the shop's gems open, and the roulette closes.
    dialog->showUI(false);
    settle();
    player.SetCredit(19);
    state(1, 30);
    tap(kDialog, "m_pFreeBtn");
    settle();
    tap("message_box_1", "m_pBtnCose");
    settle();
    EXPECT_FALSE(isOpen(kDialog));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(RouletteUITest, AFullPrizeTakesNoSpinAndIsClaimedWithoutAsking)
{
    state(1, 300);
    tap(kDialog, "m_pFreeBtn");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre(HasSubstr("as big as it gets")));

    tap(kDialog, "m_pGetBtn");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1804", "1800")) << "and the recruit dialog asks for the fate";
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), Contains("Received Pyra's Shard x 300"));
    settle();
    EXPECT_FALSE(isOpen(kDialog));
}

TEST_F(RouletteUITest, AClaimWithSpinsLeftIsAskedFirst)
{
    state(1, 30);
    tap(kDialog, "m_pGetBtn");
    settle();
    ASSERT_TRUE(isOpen("message_box_2"));
    tap("message_box_2", "m_pBtnCancel");
    settle();
    EXPECT_TRUE(isOpen(kDialog));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    tap(kDialog, "m_pGetBtn");
    settle();
    tap("message_box_2", "m_pBtnEnter");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1804", "1800"));
    settle();
    EXPECT_FALSE(isOpen(kDialog));
}

TEST_F(RouletteUITest, AClaimOfAnUnknownItemGoesWithoutATip)
{
    state(3, 50, 9999);
    tap(kDialog, "m_pGetBtn");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1804", "1800"));
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), IsEmpty());
}

TEST_F(RouletteUITest, RepliesToAClosedDialogAreIgnored)
{
    state(1, 30);
    tap(kDialog, "m_pBtnClose");
    settle();
    ASSERT_FALSE(isOpen(kDialog));
    state(2, 99);
    result(3);
    dialog->onRespTurnFateFail(serverFrame(1, 8).i32(4, 1).data());
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), IsEmpty());

    dialog->showUI(false);
    settle();
    EXPECT_EQ(get("m_pTotalNumTxt").text(), "x30");
    EXPECT_TRUE(isEnabled("m_pFreeBtn"));
}

TEST_F(RouletteUITest, ARefusedSpinIsToldByItsCode)
{
    for (const auto& [code, tips] : {std::pair{1, 1u}, {2, 2u}, {3, 2u}})
    {
        dialog->onRespTurnFateFail(serverFrame(1, 8).i32(4, code).data());
        EXPECT_EQ(TipUIMgr::singleton()->standingTips().size(), tips) << code;
    }
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(),
                ElementsAre("You do not have enough gems.", HasSubstr("as big as it gets")));
}
// Every label of this layout holds the same text key: only the title and the three texts of the prize take its words.
TEST_F(UITest, TheRoulettesButtonCaptionsKeepTheirLayoutText)
{
    m_content.write("resource/ui/lottory.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CCLabelBMFont name="m_pDrawTitleTxt" text="o_fate_draw_title"/>
        <CCLabelBMFont name="m_pDrawGetTxt" text="o_fate_draw_title"/>
        <CCLabelBMFont name="m_pDrawInfoTxt" text="o_fate_draw_title"/>
        <CCLabelBMFont name="m_pDrawTotalTxt" text="o_fate_draw_title"/>
        <CCLabelBMFont name="m_pFreeCaptionTxt" text="o_fate_draw_title"/>
        <CCLabelBMFont name="m_pGetCaptionTxt" text="o_fate_draw_title"/>
    </CUILayer></layout>)");
    RouletteUI::singleton()->showUI(true);
    settle();
    for (const char* name : {"m_pDrawTitleTxt", "m_pDrawGetTxt", "m_pDrawInfoTxt", "m_pDrawTotalTxt"})
        EXPECT_EQ(member(kDialog, name).text(), "Wheel of Fate") << name;
    for (const char* name : {"m_pFreeCaptionTxt", "m_pGetCaptionTxt"})
        EXPECT_EQ(member(kDialog, name).text(), "o_fate_draw_title") << name;
}

} // namespace
