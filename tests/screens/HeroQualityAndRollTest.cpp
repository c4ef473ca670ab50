/*
 * Tests the quality upgrade dialog and the dialog that rolls a hero's talent or tactic anew. Hero
 * records, shard counts and free rolls come in through a fake server; the player's gold and gems
 * are set directly. The helpers show a dialog and then give it its hero or skills; the tests tap
 * its buttons and compare the requests that leave, often emptying the queue first so that earlier
 * ones do not mix in. When gold or gems fall short, both dialogs go through the same message box,
 * which answer() closes with one of its two buttons.
 */
#include "Engine/nodes/Tintable.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/growth/HeroPerksSkillResetUI.h"
#include "screens/hero/growth/HeroQualityUpgradeUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

constexpr const char* kQuality = "hero_quality_upgrade";
constexpr const char* kRoll = "hero_perks_skill_reset";
// In this box m_pBtnCose accepts and m_pBtnClose refuses; the names differ by one letter.
constexpr const char* kBuyBox = "message_box_1";

// What a test varies of a hero's server record. Hero 1 of the sample tables: its shards are item 101, and at quality 0
// a rise takes 10 of them and 2000 gold; its talents are passives 1 to 6, and its tactics 201 to 204.
struct Record
{
    uint8_t id = 1;
    uint8_t quality = 0;
    uint16_t tactic = 201;
    // Zero means that no newly rolled tactic is waiting.
    uint16_t newTactic = 0;
    uint16_t talent = 1;
    uint16_t newTalent = 0;
    uint16_t building = 0;
};

class HeroQualityAndRollTest : public UITest
{
protected:
    HeroQualityAndRollTest()
    {
        BagManager::singleton();
        HeroDataManager::singleton();
        player.SetMaxMoney(100000);
        // Money is the gold that a quality rise costs, and credit the gems that a roll costs.
        player.SetMoney(5000);
        player.SetCredit(100);
    }

    void send(const Record& hero)
    {
        MessageWriter frame = serverFrame(2601, 96);
        frame.u8(8, hero.id).u8(10, hero.quality).u8(12, /*level*/ 5);
        frame.u16(18, hero.tactic).u16(20, hero.newTactic).u16(22, hero.talent).u16(24, hero.newTalent);
        frame.u16(28, hero.building);
        server.deliver(frame);
    }

    void setShards(int count)
    {
        server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, 101));
        // Tells the hero to take up its new shard count. Hero 1 must have been sent before, as its
        // record is used at once.
        HeroDataManager::singleton()->getHeroInfoByID(1)->onRsetShardCount();
    }

    void setFreeRolls(int tactic, int talent) { server.deliver(serverFrame(2606, 8).u8(4, tactic).u8(5, talent)); }

    void openQuality(int heroId = 1)
    {
        HeroQualityUpgradeUI::singleton()->showUI(false);
        HeroQualityUpgradeUI::singleton()->setHeroID(heroId);
        settle();
    }

    void openRoll(HeroPerksSkillResetUI::ESkillType slot, int current, int offered)
    {
        HeroPerksSkillResetUI& dialog = *HeroPerksSkillResetUI::singleton();
        dialog.showUI(false);
        // The slot comes before the skills, so that the two ids are read as talents or as tactics.
        dialog.setResetSkillType(slot);
        dialog.setSkillID(current, offered, 1);
        settle();
    }

    void answer(const char* button)
    {
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(isOpen(kBuyBox));
        tap(kBuyBox, button);
        settle();
    }

    // A price that the player cannot pay is drawn in the colour of getUIStyle(); this asks for
    // exactly that colour.
    static bool warns(const Widget& label)
    {
        return label.as<engine::Tintable>()->getColor() == *ClientGlobalManager::singleton()->getUIStyle();
    }

    static std::string text(const char* dialog, const char* name) { return member(dialog, name).text(); }

    FakeServer server;
    Player& player = *GetMainPlayer();
};

TEST_F(HeroQualityAndRollTest, QualityComparesTheHeroWithItsNextStepAndRisesAtOnceWhenPaidFor)
{
    send({});
    // Quality 0 takes 10 of these 30 shards, which leaves 20, and 2000 of the 5000 gold, so there
    // is no warning colour and no message box.
    setShards(30);
    openQuality();

    EXPECT_EQ(text(kQuality, "m_pTextquality_chip"), "Shards 30/10");
    EXPECT_EQ(text(kQuality, "m_pTextquality_upchip"), "20 shards left after");
    EXPECT_EQ(text(kQuality, "m_pTextquality_name"), "Brannoc");
    EXPECT_EQ(text(kQuality, "m_pTextqualitylv_1"), "Level 5");
    EXPECT_EQ(text(kQuality, "m_pTextquality_button"), "2000");
    EXPECT_FALSE(warns(member(kQuality, "m_pTextquality_button")));
    EXPECT_TRUE(member(kQuality, "m_upIcon").isVisible());
    screenshot("hero_quality_upgrade");

    // Empties the queue, so the check below sees the tap's own request.
    server.takeRequests();
    tap(kQuality, "m_pBtnquality_button");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2608: 01000000"));
    EXPECT_FALSE(isOpen(kBuyBox));
}

TEST_F(HeroQualityAndRollTest, QualityWantsTheShardsFirstAndOffersTheMissingGold)
{
    send({});
    // Five of ten shards: the tap ends in a tip, although the gold is enough for the rise.
    setShards(5);
    openQuality();
    EXPECT_EQ(text(kQuality, "m_pTextquality_upchip"), "Not enough shards yet");
    server.takeRequests();
    tap(kQuality, "m_pBtnquality_button");
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), Contains(HasSubstr("more shards")));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    setShards(10);
    // 500 of 2000 gold leaves 1500 missing, the number that the box must name.
    player.SetMoney(500);
    openQuality();
    EXPECT_TRUE(warns(member(kQuality, "m_pTextquality_button")));
    // Refuses first, then accepts. One request after both rounds shows that refusing sent none. No
    // answer is delivered in between, so the second round starts from the same state.
    for (const char* button : {"m_pBtnClose", "m_pBtnCose"})
    {
        tap(kQuality, "m_pBtnquality_button");
        settle();
        EXPECT_THAT(member(kBuyBox, "m_pTextInfo").text(), HasSubstr("1500"));
        answer(button);
    }
    EXPECT_THAT(server.takeRequests(), ElementsAre("2608: 01000000"));

    // Too few gems for the gold: the shop's gem page opens in place of this dialog.
    player.SetCredit(0);
    tap(kQuality, "m_pBtnquality_button");
    settle();
    answer("m_pBtnCose");
    EXPECT_FALSE(isOpen(kQuality));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(HeroQualityAndRollTest, QualityAnnouncesOnlyARiseAndThenShowsTheNextStep)
{
    send({});
    setShards(30);
    openQuality();
    const auto tips = [] { return TipUIMgr::singleton()->standingTips().size(); };
    const size_t before = tips();

    // The same record again, still quality 0: news without a rise must be silent.
    send({});
    advance();
    EXPECT_EQ(tips(), before);
    EXPECT_EQ(member(kQuality, "m_pNodeEffect").node()->getChildrenCount(), 0u);

    send({.quality = 1});
    advance();
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), Contains(HasSubstr("Brannoc has risen in quality!")));
    // The children of the effect node are counted to tell a replay from a second effect laid over
    // the first.
    EXPECT_EQ(member(kQuality, "m_pNodeEffect").node()->getChildrenCount(), 1u);
    // Quality 1 takes 20 shards and 4000 gold.
    EXPECT_EQ(text(kQuality, "m_pTextquality_chip"), "Shards 30/20");
    EXPECT_EQ(text(kQuality, "m_pTextquality_button"), "4000");

    // The next rise replays the effect that is there.
    send({.quality = 2});
    advance();
    EXPECT_EQ(member(kQuality, "m_pNodeEffect").node()->getChildrenCount(), 1u);

    // Quality 3 is the highest, so the widgets for a next step are hidden.
    send({.quality = 3});
    advance();
    EXPECT_FALSE(member(kQuality, "m_upIcon").isVisible());
    EXPECT_FALSE(member(kQuality, "m_pTextquality_upname").isVisible());
}

TEST_F(HeroQualityAndRollTest, QualityPreviewLeavesTheHeroInItsBuildingAndAMissingHeroClosesIt)
{
    send({.building = 7});
    setShards(30);
    openQuality();
    // Showing the next step must not disturb the link between hero 1 and building 7, which is
    // checked in both directions.
    EXPECT_EQ(HeroDataManager::singleton()->getHeroIDByBuildingID(7), 1);
    EXPECT_EQ(HeroDataManager::singleton()->getHeroBuildingByHeroID(1), 7);

    // No record with id 99 was sent, so the dialog has nothing to show and closes.
    HeroQualityUpgradeUI::singleton()->setHeroID(99);
    settle();
    EXPECT_FALSE(isOpen(kQuality));
}

TEST_F(HeroQualityAndRollTest, RollsAreFreeWhileTheyLastAndThenCostGems)
{
    using enum HeroPerksSkillResetUI::ESkillType;
    send({});
    // Both free rows run with 0 gems, so a free roll must not depend on them. The paid rows have
    // 80 gems and exactly 50: holding just the price is enough, with no warning colour and no box.
    // Tactics send 2611 and talents 2609, free or paid.
    const struct
    {
        HeroPerksSkillResetUI::ESkillType slot;
        int freeRolls;
        int gems;
        const char* cost;
        const char* request;
    } cases[] = {{eStrategySkill, 2, 0, "Free roll (2 left)", "2611: 01000000"},
                 {eTalentSkill, 1, 0, "Free roll (1 left)", "2609: 01000000"},
                 {eTalentSkill, 0, 80, "Roll  50", "2609: 01000000"},
                 {eStrategySkill, 0, 50, "Roll  50", "2611: 01000000"}};
    for (const auto& [slot, freeRolls, gems, cost, request] : cases)
    {
        SCOPED_TRACE(cost);
        // The other slot gets 9 free rolls, so reading the wrong counter would show up in the
        // price line.
        setFreeRolls(slot == eStrategySkill ? freeRolls : 9, slot == eTalentSkill ? freeRolls : 9);
        player.SetCredit(gems);
        openRoll(slot, slot == eStrategySkill ? 201 : 1, slot == eStrategySkill ? 202 : 2);
        EXPECT_EQ(text(kRoll, "m_pTextResetCost"), cost);
        EXPECT_EQ(member(kRoll, "m_pImgCurrencyIcon").isVisible(), freeRolls == 0);
        EXPECT_FALSE(warns(member(kRoll, "m_pTextResetCost")));

        server.takeRequests();
        tap(kRoll, "m_pBtnReset");
        EXPECT_THAT(server.takeRequests(), ElementsAre(request));
        EXPECT_FALSE(isOpen(kBuyBox));
    }
}

TEST_F(HeroQualityAndRollTest, OnceTheFreeRollsAreSpentTheGemShowsEvenBesideAPriceOfNothing)
{
    using enum HeroPerksSkillResetUI::ESkillType;
    send({});
    // The rules are shared beyond this test, so the old price is kept and put back at the end. The
    // checks in between are EXPECTs, which do not leave the test early.
    auto& rules = const_cast<GlobalDefaultValue&>(*CGlobalConfig::singleton()->geDefaultValue());
    const NumberValue price = rules.talentCost;
    rules.talentCost = {1, 0};
    setFreeRolls(9, 0);
    openRoll(eTalentSkill, 1, 2);
    // A free roll and a price of 0 cost the same; the icon must follow the count of free rolls and
    // not the cost.
    EXPECT_TRUE(member(kRoll, "m_pImgCurrencyIcon").isVisible()) << "no free roll left";
    server.takeRequests();
    tap(kRoll, "m_pBtnReset");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2609: 01000000"));
    setFreeRolls(9, 1);
    openRoll(eTalentSkill, 1, 2);
    EXPECT_FALSE(member(kRoll, "m_pImgCurrencyIcon").isVisible());
    rules.talentCost = price;
}

TEST_F(HeroQualityAndRollTest, RollShowsBothSkillsAndKeepsTheNewOneEvenIfThereIsNone)
{
    using enum HeroPerksSkillResetUI::ESkillType;
    send({});
    openRoll(eTalentSkill, 1, 2);
    EXPECT_EQ(text(kRoll, "m_pTextSkillType"), "Talent");
    EXPECT_EQ(text(kRoll, "m_pTextNowSKillName"), "Stout");
    EXPECT_EQ(text(kRoll, "m_pTextNewSKillName"), "Keen");
    EXPECT_TRUE(member(kRoll, "m_pImgNewSkillIcon").isVisible());
    screenshot("hero_perks_skill_reset");

    // An offered id of 0 hides the new skill's name and icon, yet the save button below still
    // sends its request.
    openRoll(eStrategySkill, 201, 0);
    EXPECT_EQ(text(kRoll, "m_pTextSkillType"), "Tactic");
    EXPECT_EQ(text(kRoll, "m_pTextNowSKillName"), "War Cry");
    EXPECT_FALSE(member(kRoll, "m_pTextNewSKillName").isVisible());
    EXPECT_FALSE(member(kRoll, "m_pImgNewSkillIcon").isVisible());

    server.takeRequests();
    tap(kRoll, "m_pBtnSave");
    // The same handler chooses its message by the slot: 2612 for a tactic, 2610 for a talent.
    HeroPerksSkillResetUI::singleton()->setResetSkillType(eTalentSkill);
    HeroPerksSkillResetUI::singleton()->onLearningButtonClicked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2612: 01000000", "2610: 01000000"));

    // Another value keeps the last slot's texts on a fresh layout, and sends nothing.
    HeroPerksSkillResetUI::singleton()->showUI(false);
    // Slot 7 is neither talent nor tactic. The label keeps the word of the last valid slot, and
    // both handlers return without a request.
    HeroPerksSkillResetUI::singleton()->setResetSkillType(HeroPerksSkillResetUI::ESkillType(7));
    EXPECT_EQ(text(kRoll, "m_pTextSkillType"), "Talent");
    HeroPerksSkillResetUI::singleton()->onLearningButtonClicked();
    HeroPerksSkillResetUI::singleton()->onResetButtonClicked();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(HeroQualityAndRollTest, RollShortOfGemsAsksFirstAndTheLastFreeRollOnlyRewordsThePrice)
{
    using enum HeroPerksSkillResetUI::ESkillType;
    send({});
    // Thirty gems against a price of 50, so the first paid roll must ask.
    player.SetCredit(30);
    setFreeRolls(0, 1);
    openRoll(eTalentSkill, 1, 2);
    EXPECT_EQ(text(kRoll, "m_pTextResetCost"), "Free roll (1 left)");

    // The server has used up the last free roll: the line names the price at once, but the gem, the colour and the
    // price that a roll pays wait for the hero's news, so this roll still goes out as a free one.
    setFreeRolls(0, 0);
    EXPECT_EQ(text(kRoll, "m_pTextResetCost"), "Roll  50");
    EXPECT_FALSE(member(kRoll, "m_pImgCurrencyIcon").isVisible());
    EXPECT_FALSE(warns(member(kRoll, "m_pTextResetCost")));
    EXPECT_EQ(HeroPerksSkillResetUI::singleton()->getResetCost(), 0);
    server.takeRequests();
    tap(kRoll, "m_pBtnReset");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2609: 01000000"));
    EXPECT_FALSE(isOpen(kBuyBox));

    // The hero's news refills the dialog: the next roll is paid, and this player cannot pay it.
    send({.newTalent = 2});
    advance();
    EXPECT_TRUE(member(kRoll, "m_pImgCurrencyIcon").isVisible());
    EXPECT_TRUE(warns(member(kRoll, "m_pTextResetCost")));
    // The refill has moved the cost from 0 to 50, which is what makes the next tap open the box.
    EXPECT_EQ(HeroPerksSkillResetUI::singleton()->getResetCost(), 50);

    server.takeRequests();
    tap(kRoll, "m_pBtnReset");
    settle();
    EXPECT_THAT(member(kBuyBox, "m_pTextTitle").text(), HasSubstr("Notice"));
    // Refusing keeps the roll dialog open and accepting closes it. Neither sends a roll, as 30
    // gems do not pay for one.
    answer("m_pBtnClose");
    EXPECT_TRUE(isOpen(kRoll));
    tap(kRoll, "m_pBtnReset");
    settle();
    answer("m_pBtnCose");
    EXPECT_FALSE(isOpen(kRoll));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(HeroQualityAndRollTest, RollFollowsOnlyTheShownHeroWhileOpen)
{
    using enum HeroPerksSkillResetUI::ESkillType;
    send({});
    send({.id = 2, .talent = 2});
    openRoll(eTalentSkill, 1, 0);

    // Hero 2 changes both its talent and its offer; neither may reach the dialog of hero 1.
    send({.id = 2, .talent = 3, .newTalent = 4});
    advance();
    EXPECT_EQ(text(kRoll, "m_pTextNowSKillName"), "Stout");
    EXPECT_FALSE(member(kRoll, "m_pTextNewSKillName").isVisible());

    send({.talent = 1, .newTalent = 5});
    advance();
    EXPECT_EQ(text(kRoll, "m_pTextNewSKillName"), "Armoured");

    HeroPerksSkillResetUI::singleton()->closeUI(true);
    advance();
    // News after the closing must not open the dialog again.
    send({.talent = 6});
    setFreeRolls(3, 3);
    advance();
    EXPECT_FALSE(isOpen(kRoll));
}

TEST_F(HeroQualityAndRollTest, QualityIgnoresOtherHeroesAndLoadsItsEffectAgainAtEachOpening)
{
    send({});
    send({.id = 2});
    setShards(30);
    openQuality();
    const size_t before = TipUIMgr::singleton()->standingTips().size();
    // Hero 2 rises while hero 1 is shown, so no tip may be added.
    send({.id = 2, .quality = 1});
    advance();
    EXPECT_EQ(TipUIMgr::singleton()->standingTips().size(), before);

    send({.quality = 1});
    advance();
    EXPECT_EQ(member(kQuality, "m_pNodeEffect").node()->getChildrenCount(), 1u);
    // One child after the reopening and another rise shows that the effect was loaded for this
    // opening and not stacked on an older one.
    HeroQualityUpgradeUI::singleton()->closeUI(true);
    settle();
    openQuality();
    send({.quality = 2});
    advance();
    EXPECT_EQ(member(kQuality, "m_pNodeEffect").node()->getChildrenCount(), 1u);
}

// A value label of another kind than a bitmap font is left as the layout made it, also at the highest quality.
TEST_F(HeroQualityAndRollTest, QualityFillsAndHidesOnlyBitmapFontValueLabels)
{
    // The first two labels are TTF and the last two bitmap-font ones. At quality 3 the hp label
    // gets its value and upack, a value of the next step, is hidden; the TTF pair keeps its keys,
    // and m_pTextqualitylv_1 stays visible.
    addLayout("hero_quality_upgrade", R"(<CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextquality_ack" fontSize="20" text="h_quality_value" pos="100,100"/>
        <CCLabelTTF name="m_pTextqualitylv_1" fontSize="20" text="h_quality_lv" pos="100,200"/>
        <label name="m_pTextquality_hp" text="h_quality_value" pos="100,300"/>
        <label name="m_pTextquality_upack" text="h_quality_value" pos="100,400"/></CUILayer>)");
    send({.quality = 3});
    openQuality();
    EXPECT_EQ(text(kQuality, "m_pTextquality_ack"), "h_quality_value");
    EXPECT_EQ(text(kQuality, "m_pTextqualitylv_1"), "h_quality_lv");
    EXPECT_TRUE(member(kQuality, "m_pTextqualitylv_1").isVisible());
    EXPECT_NE(text(kQuality, "m_pTextquality_hp"), "h_quality_value");
    EXPECT_FALSE(member(kQuality, "m_pTextquality_upack").isVisible());
}
} // namespace
