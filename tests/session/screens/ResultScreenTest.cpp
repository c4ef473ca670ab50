/*
 * Delivers made-up result messages through the fake server and checks the dialog that they open,
 * known by the layout name "count". A message is built by result(), extended where a test needs
 * more fields, and passed to show(), which waits until the screen is at rest. Tests then look at
 * which parts are visible, what the texts say and which requests the buttons send. The dialog and
 * the result data are singletons, so one test can show several results in a row, and what an
 * earlier one left behind has to be replaced by the next.
 */
#include "core/app/GameLogic.h"
#include "player/Player.h"
#include "session/raid/RaidTest.h"
#include "session/result/BattleReusltCell.h"
#include "session/result/BattleReusltData.h"
#include "session/result/CBattleReusltUIMgr.h"
#include "ui/lists/CUITableView.h"

#include "Engine/nodes/sprites/Sprite.h"

#include <functional>

using namespace testing;

namespace
{

class ResultScreenTest : public RaidTest
{
protected:
    // Creates the result data before a test delivers its first message; most tests don't touch it
    // themselves.
    ResultScreenTest() { BattleReusltData::singleton(); }

    // The frame is 112 bytes long, with the kind of battle as a 32-bit number at offset 4 and the
    // stars as one byte at offset 8. Further fields can be chained on, as the drops are.
    static MessageWriter result(int type, int stars) { return serverFrame(2667, 112).i32(4, type).u8(8, stars); }

    void show(const MessageWriter& message)
    {
        server.deliver(message);
        settle();
    }

    // Keeps the order of the names given, so an expected list has to follow the order of the call.
    static std::vector<std::string> visibleOf(std::initializer_list<std::string> names)
    {
        std::vector<std::string> visible;
        std::ranges::copy_if(names, std::back_inserter(visible),
                             [](const std::string& name) { return member("count", name).isVisible(); });
        return visible;
    }
};

TEST_F(ResultScreenTest, EachKindOfBattleHasItsPanel)
{
    // Two similar names are different widgets: kinds 2, 5 and 10 tell the percentage in
    // m_pPercentTxt, kinds 3 and 6 in m_pPercentText. Zero stars means a loss, which brings the
    // button for another attack for kind 2 but not for kind 10. Kind 11 shows none of the parts
    // asked about.
    const struct
    {
        int type;
        int stars;
        std::vector<std::string> parts;
    } cases[] = {
        {2, 2, {"m_pMoneysNode", "m_pPercentTxt"}},
        {2, 0, {"m_pMoneysNode", "m_pPercentTxt", "m_pBtnAgain"}},
        {10, 0, {"m_pMoneysNode", "m_pPercentTxt"}},
        {3, 1, {"m_pBossdomNode", "m_pPercentText"}},
        {6, 0, {"m_pPercentText"}},
        {5, 3, {"m_pBossdomNode", "m_pPercentTxt"}},
        {7, 1, {"m_pBossdomNode"}},
        {4, 1, {"m_pArenaNode", "m_pRaceHonorTxt", "m_pArenaWinTxt"}},
        {4, 0, {"m_pArenaNode", "m_pRaceHonorTxt"}},
        {9, 1, {"m_pLockNode"}},
        {11, 1, {}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.type);
        // The dialog is not closed between the rounds, so a part left visible by the previous kind
        // would fail the comparison.
        show(result(each.type, each.stars));
        screenshot("result_" + std::to_string(each.type) + "_" + std::to_string(each.stars));
        EXPECT_EQ(visibleOf({"m_pMoneysNode", "m_pBossdomNode", "m_pArenaNode", "m_pRaceHonorTxt", "m_pLockNode",
                             "m_pArenaWinTxt", "m_pPercentTxt", "m_pPercentText", "m_pBtnAgain"}),
                  each.parts);
    }
}

// The attackers' table fills its holder whatever the number of heroes: a short row starts at the holder's left.
TEST_F(ResultScreenTest, TheAttackersTableTakesItsHoldersSize)
{
    begin();
    // Puts a hero on the field before the result arrives, so that the attackers' table has a row.
    session->queueHero(0, kOnStrip);
    step(20);
    ASSERT_FALSE(world().getHeros().empty());
    show(result(2, 2));

    const engine::Node* holder = member("count", "m_pAttckLayer").node();
    ASSERT_NE(holder, nullptr);
    const CUITableView* table = nullptr;
    // Picks the first table among the holder's direct children; later ones don't replace it.
    for (const auto& child : holder->getChildren())
        table = table ? table : dynamic_cast<const CUITableView*>(child.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize().width, holder->getContentSize().width);
    EXPECT_EQ(table->getViewSize().height, holder->getContentSize().height);
    EXPECT_EQ(table->getPositionX(), 0);
    EXPECT_EQ(table->getPositionY(), 0);
}

TEST_F(ResultScreenTest, DropsFillTheSlotsFromTheMiddleAndSkipUnknownItems)
{
    // The byte at offset 42 is the number of drops. It claims 9 while five are written below.
    MessageWriter message = result(3, 1).u8(42, /*more than it holds*/ 9);
    for (int drop = 0; const int itemId : {1, 101, 9999, 201, 4})
    {
        // A drop takes 12 bytes from offset 48, the item first and its amount 4 bytes later. Drop
        // 3 thus has its item at 84 and its amount, 13, at 88. Amounts of 10 plus the index show
        // which drop landed in which slot.
        message.i32(48 + 12 * drop, itemId).i32(52 + 12 * drop, 10 + drop);
        ++drop;
    }
    show(message);
    screenshot("result_drops");
    // Slots are filled in the order 3, 2, 4, 1, 5. The unknown item 9999 is the third drop, so
    // slot 4 stays hidden and the fourth drop still goes to slot 1 instead of moving up.
    EXPECT_EQ(member("count", "m_pTextNum_3").text(), "x10");
    EXPECT_EQ(member("count", "m_pTextNum_2").text(), "x11");
    EXPECT_FALSE(member("count", "m_pLayerBossdomItem_4").isVisible());
    EXPECT_EQ(member("count", "m_pTextNum_1").text(), "x13");
    EXPECT_EQ(member("count", "m_pTextNum_5").text(), "x14");
}

// The sample settings price it at 10 gems.
TEST_F(ResultScreenTest, OnlyALostRaidTellsThePriceOfAttackingAgain)
{
    for (const auto& [type, stars] : {std::pair{2, 2}, {4, 0}, {3, 0}})
    {
        show(result(type, stars));
        EXPECT_NE(member("count", "m_pTextAgainCost").text(), "10") << type << " with " << stars;
    }
    // The lost raid comes last: its price could otherwise linger in the label and spoil the checks
    // for the other results.
    show(result(2, 0));
    EXPECT_EQ(member("count", "m_pTextAgainCost").text(), "10");
}

TEST_F(ResultScreenTest, AttackingAgainNeedsForceAndGemsAndSurvivesARefusal)
{
    begin();
    advance(1);
    show(result(2, 0));
    // Without enough force the button opens a question instead of sending anything. Cancelling
    // leads back to the result.
    tap("count", "m_pBtnAgain");
    settle();
    tap("message_box_2", "m_pBtnCancel");
    settle();

    GetMainPlayer()->setPlayerMaxForce(100);
    GetMainPlayer()->setForce(100);
    // Force is no longer the obstacle, so the tap now gets as far as the gems and ends in a tip.
    tap("count", "m_pBtnAgain");
    EXPECT_EQ(lastTip(), textOf("f_r_one_stone_note").str());

    GetMainPlayer()->SetCredit(100);
    tap("count", "m_pBtnAgain");
    // While the new attack awaits its answer the exit button must do nothing, so the dialog is
    // still open and one request has gone out.
    tap("count", "m_pButtonLoseExit");
    advance(1);
    EXPECT_THAT(takeRequestIds(), ElementsAre(2650));
    EXPECT_TRUE(isOpen("count"));

    // The refusal ends the waiting, and the same exit button closes the dialog again.
    server.deliver(reply(2, /*error*/ 1));
    tap("count", "m_pButtonLoseExit");
    advance();
    EXPECT_FALSE(CBattleReusltUIMgr::singleton()->isShown());
}

// A result opens its dialog in every state that its way back can leave for the own city: not over the city itself,
// nor before it has loaded. Its figures are kept in every state.
TEST_F(ResultScreenTest, AResultOpensWhereverItsWayBackLeadsHome)
{
    using enum E_Game_State;
    const std::pair<E_Game_State, bool> cases[] = {{Raid, true},   {RaidReplay, true}, {Pve, true},
                                                   {Arena, true},  {Visit, true},      {WorldMap, true},
                                                   {Login, false}, {Loading, false},   {OwnCity, false}};
    int stars = 0;
    for (const auto& [state, opens] : cases)
    {
        GameLogic::singleton()->SetGameState(state);
        // Runs through 1, 2, 3 and back to 1, so neighbouring rounds differ and figures kept from
        // the previous result would be noticed.
        stars = stars % 3 + 1;
        show(result(2, stars));
        EXPECT_EQ(isOpen("count"), opens) << static_cast<int>(state);
        EXPECT_EQ(BattleReusltData::singleton()->getStarNum(), stars) << static_cast<int>(state);
        // Without closing here, a dialog opened in one state would still be open in the next and
        // be taken for a new one.
        CBattleReusltUIMgr::singleton()->closeUI(true);
        settle();
    }
}

TEST_F(ResultScreenTest, TheBarFillsOnceForEveryLevelGained)
{
    auto* cell = engine::make<BattleReusltCell>("ui/count_cell_l.ccbi");
    m_scene.add(cell);
    BattleResultCellData row;
    // The hero rises from level 4 to 6. The bar starts at 50 of 100, hence the scale of 0.5
    // checked first.
    row.heroIcon = "ui/icon/hero_wren.png";
    row.level = 4;
    row.curLevel = 6;
    row.battleExp = 50;
    row.battleMaxExp = 100;
    row.curExp = 250;
    cell->setData(row);
    const engine::Node& bar = *cell->member("m_pProExp").node();
    EXPECT_FLOAT_EQ(bar.getScaleX(), 0.5f);
    EXPECT_EQ(cell->member("m_pTxtHeroLv").text(), "Lv 4 > 6");

    // The waits add up: at 2.9 seconds the level effect has not appeared, at 4.5 it is visible
    // with the bar near one half again, and by 9.5 the filling is over and the bar rests at 0.99.
    advance(2.9f);
    EXPECT_FALSE(cell->member("m_pLayerEffectExp").isVisible());
    advance(1.6f);
    EXPECT_TRUE(cell->member("m_pLayerEffectExp").isVisible());
    EXPECT_NEAR(bar.getScaleX(), 0.5f, 0.05f);
    advance(5);
    EXPECT_FLOAT_EQ(bar.getScaleX(), 0.99f);

    // The same cell is given a plain row, which must replace the finished animation's state: the
    // bar is full and the effect hidden.
    cell->setData({.level = 3, .heroIcon = row.heroIcon, .soldierIcon = {}});
    EXPECT_FLOAT_EQ(bar.getScaleX(), 1);
    EXPECT_FALSE(cell->member("m_pLayerEffectExp").isVisible());
}

} // namespace

// The banner shows the stars that the battle won, where its kind of battle counts them, and no other star: a
// world-map level's panel tells its percentage instead.
TEST_F(ResultScreenTest, TheBannerShowsTheStarsWonAndNoOther)
{
    const struct
    {
        int type;
        int stars;
        int shown;
    } cases[] = {{2, 2, 2}, {2, 3, 3}, {3, 2, 0}, {6, 1, 0}, {5, 1, 1}};
    for (const auto& each : cases)
    {
        show(result(each.type, each.stars));
        const engine::Node* banner = member("count", "m_pNoteResultEffectNode").node();
        ASSERT_NE(banner, nullptr);
        // The frame of the stars, as the banner's first star has it.
        const engine::SpriteFrame* star = nullptr;
        // Searches the whole tree, hidden nodes included, because the first star may be hidden
        // when no star is shown. The function is stored under a name so that it can call itself.
        const std::function<void(const engine::Node&)> findStar = [&](const engine::Node& node) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
                sprite && node.getMemberName() == "m_pImgStar_01")
                star = sprite->displayFrame();
            for (const auto& child : node.getChildren())
                findStar(*child);
        };
        findStar(*banner);
        ASSERT_NE(star, nullptr);
        int shown = 0;
        // A hidden node ends the descent, so a star below it does not count even if its own flag
        // says visible. Stars are recognised by texture and rectangle together, since one texture
        // can hold many pictures.
        const std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
            if (!node.isVisible())
                return;
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            const engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
            shown += frame && frame->getTexture() == star->getTexture() && frame->getRect() == star->getRect();
            for (const auto& child : node.getChildren())
                count(*child);
        };
        count(*banner);
        EXPECT_EQ(shown, each.shown) << each.type << " with " << each.stars;
    }
}
