/*
 * Tests the hero list, the hero picker for a bag item, the star upgrade dialog and the divider
 * cell. The fixture gives the player elixir and honour, and hero records arrive through a fake
 * server. Tests tap tiles found by column and slot, then compare what went out with
 * takeRequests(), which also empties the queue, so a later check sees newer requests only.
 * Requests read as a message number followed by 32-bit numbers with the low byte first.
 */
#include "Engine/nodes/labels/LabelBMFont.h"
#include "player/Player.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroSelectUI.h"
#include "screens/hero/HeroStorageCell.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/hero/HeroUpgradeUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

#include <algorithm>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Of the sample tables: Aldric (7) is summoned for 30 of item 107, Pyra (8) for 40 of item 108. Brannoc (1) and Wren
// (2) are of hero type 1, Tamsin (4) of type 2. Star 1 caps the level at 10 and raising it costs 300 honour and 1000
// elixir; star 2 caps at 15 and costs 600 honour and 1500 elixir; star 3 is the highest. No star asks for stars of the
// world map, which the game never counts.
constexpr int kScroll = 1; // 100 experience
constexpr const char* kList = "hero_list_01";

// Designated initialisers let a test name just the fields it cares about; the defaults give a
// level 1 hero without stars or troops.
struct Hero
{
    uint8_t id;
    uint8_t level = 1;
    uint8_t star = 0;
    uint8_t troop = 0;
};

class HeroListScreensTest : public UITest
{
protected:
    HeroListScreensTest()
    {
        HeroDataManager::singleton();
        BagManager::singleton();
        // The maximum is set before the amount, so 5000 already lies within it. Crystal here is
        // what the tests and texts call elixir.
        player.SetMaxCrystal(100000);
        player.SetCrystal(5000);
        player.SetHonorPoint(1000);
    }

    // The hero leads its first soldier, at level 1.
    void send(const Hero& hero)
    {
        // Hero 1 leads swordsmen and the others archers; the price test counts on this split.
        const uint8_t soldier = hero.id == 1 ? 1 : 2;
        MessageWriter frame = serverFrame(2601, 96);
        frame.u8(8, hero.id).u8(9, hero.star).u8(12, hero.level).u8(13, soldier).u8(17, 1);
        server.deliver(frame.u8(48, soldier).u8(49, 1).u8(50, hero.troop));
    }
    void setItem(int id, int count) { server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, id)); }

    static CUITableView& table(const std::string& dialog)
    {
        // at(0) throws if the holder has no child, and the cast to a reference throws if that
        // child is no table, so a wrong setup fails here and not at a null pointer.
        return dynamic_cast<CUITableView&>(*member(dialog, "m_pListViewHero").node()->getChildren().at(0));
    }
    static HeroStorageCell* tile(const std::string& dialog, unsigned column, int slot)
    {
        CUITableViewCell* cell = table(dialog).cellAtIndex(column);
        return cell ? dynamic_cast<HeroStorageCell*>(cell->getChildByTag(slot)) : nullptr;
    }
    static std::vector<int> shownHeroes(const std::string& dialog)
    {
        std::vector<int> ids;
        for (unsigned column = 0; table(dialog).cellAtIndex(column); ++column)
        {
            // Reads column by column, slot 0 before slot 1, to match heroOrder(): place i is
            // column i / 2, slot i % 2. Hidden tiles are skipped, since the last column may have
            // fewer heroes than slots.
            for (int slot = 0; slot < 2; ++slot)
            {
                if (const HeroStorageCell* shown = tile(dialog, column, slot); shown && shown->isVisible())
                    ids.push_back(shown->getHeroID());
            }
        }
        return ids;
    }

    FakeServer server;
    Player& player = *GetMainPlayer();
};

TEST_F(HeroListScreensTest, TheListShowsTheSummonableTheOwnedAndTheCollecting)
{
    // Two bag entries of eight bytes each, count then id: 30 of item 107 and 14 of item 108.
    // Thirty is exactly what hero 7 needs, while hero 8 stays at 14 of 40.
    server.deliver(serverFrame(2401, 32).i32(4, 2).i32(16, 30).i32(20, 107).i32(24, 14).i32(28, 108));
    send({.id = 1, .level = 3});
    send({.id = 4, .level = 2});
    HeroStorageUI::singleton()->showUI(true);
    settle();

    // Collecting: by type, then by the share of shards, then by id.
    const std::vector<int> order = {7, 4, 1, 8, 6, 3, 5, 2};
    // Hero 7 is summonable, 4 and 1 are owned, and the rest are collecting. Among these, 8 and 6
    // share type 4, and 8 leads with 14 of 40 shards against none.
    EXPECT_EQ(HeroStorageUI::heroOrder(), order);
    EXPECT_EQ(HeroStorageUI::singleton()->getRowsPerColumn(), 2);
    EXPECT_EQ(shownHeroes(kList), order);
    EXPECT_EQ(tile(kList, 0, 0)->getHeroCellShowType(), HeroStorageCell::kSummonable);
    EXPECT_EQ(tile(kList, 0, 1)->getHeroCellShowType(), HeroStorageCell::kOwned);
    EXPECT_EQ(tile(kList, 1, 1)->member("m_pText_Xp_Value").text(), "14/40");

    tap(tile(kList, 0, 0)->member("m_pCellRoot"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("2617: 07000000"));

    // The tutorial's arrow finds the owned hero of level 3 one place after the summonable one.
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    // No owned hero has level 9, so the search must report failure instead of pointing at some
    // tile.
    EXPECT_FALSE(HeroStorageUI::singleton()->getController(node, parent, "cell_lv", 9, x, y));
    ASSERT_TRUE(HeroStorageUI::singleton()->getController(node, parent, "cell_lv", 3, x, y));
    // The result is a point in the space of the returned node, so it is brought to world space
    // before it is compared with the tile.
    const engine::Point world = node->convertToWorldSpace({x, y});
    const engine::Point brannoc = centreOf(tile(kList, 1, 0)->member("m_pCellRoot"));
    EXPECT_NEAR(world.x, brannoc.x, 1);
    EXPECT_NEAR(world.y, brannoc.y, 1);
}

TEST_F(HeroListScreensTest, TheTrainButtonSumsWhatTheShortTroopsCost)
{
    HeroStorageUI& list = *HeroStorageUI::singleton();
    list.showUI(true);
    settle();
    EXPECT_FALSE(list.isSoldierShort());
    EXPECT_FALSE(member(kList, "m_pTextStrategycost").isVisible());
    tap(kList, "m_pBtnAddArmy");
    EXPECT_TRUE(isOpen(kList));
    const engine::Point captionWithoutPrice = member(kList, "m_pTextAddArmy").node()->getPosition();

    // Level-1 swordsmen and archers lead 6, and cost 20 and 30 elixir each.
    send({.id = 1, .troop = 2});
    send({.id = 2, .troop = 6});
    send({.id = 4, .troop = 0});
    EXPECT_TRUE(list.isSoldierShort());
    // Hero 1 lacks 4 of 6 swordsmen, hero 2 is full, and hero 4 lacks all 6 archers: 80 + 180 =
    // 260.
    EXPECT_EQ(list.getTrainPrice(), 4 * 20 + 6 * 30);
    EXPECT_EQ(list.getTrainResourceType(), E_Pay_Elixir);
    EXPECT_EQ(member(kList, "m_pTextStrategycost").text(), "260");
    // The caption stays where the layout puts it, with a price or without.
    EXPECT_EQ(member(kList, "m_pTextAddArmy").node()->getPosition(), captionWithoutPrice);
}

TEST_F(HeroListScreensTest, ThePickerUsesTheChosenItemUntilTheCap)
{
    send({.id = 1, .level = 9, .star = 1});
    send({.id = 2, .level = 10, .star = 1});
    send({.id = 4, .level = 2, .star = 1});
    setItem(kScroll, 2);
    // The picker takes its item from the bag manager's selection, so this comes before showUI().
    BagManager::singleton()->setCurrentSelectedItemID(kScroll);
    HeroSelectUI::singleton()->showUI(true);
    settle();
    EXPECT_EQ(shownHeroes("hero_list_02"), (std::vector<int>{4, 2, 1}));

    // Column 1, slot 0 is the third place, hero 1: at level 9 it is one below the cap of 10, so
    // the scroll is used.
    tap(tile("hero_list_02", 1, 0)->member("m_pCellRoot"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("2403: 01000000 01000000 01000000"));
    // Hero 2 stands at the cap: the touch gives a tip and nothing goes to the server.
    tap(tile("hero_list_02", 0, 1)->member("m_pCellRoot"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(TipUIMgr::singleton()->standingTips().back(), "Wren has reached the highest level of this star.");

    // Hero 4 at level 2 is far from its cap, so the empty stack alone explains the refusal.
    setItem(kScroll, 0);
    tap(tile("hero_list_02", 0, 0)->member("m_pCellRoot"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(TipUIMgr::singleton()->standingTips().back(), "You have no Training Scroll left.");
}

TEST_F(HeroListScreensTest, TheStarUpgradeFindsWhatIsMissing)
{
    using enum HeroUpgradeUI::CheckBit;
    struct Case
    {
        uint8_t level, star;
        int honour, elixir, mask;
    };
    // Star 2 of these tables asks for 6 stars of the world map, of which the player has won none.
    const std::string expand = engine::Files::read("resource/xml/hero_expand.xml").value_or("");
    const std::string star2 = R"(<Star Star="2" MaxLvl="15" NeedLvl="15" DungeonStar="0")";
    // replace() throws if find() returned npos, so a sample table with another text stops the test
    // here with a clear failure.
    ASSERT_NE(expand.find(star2), std::string::npos);
    m_content.write("resource/xml/hero_expand.xml",
                    std::string(expand).replace(expand.find(star2), star2.size(),
                                                R"(<Star Star="2" MaxLvl="15" NeedLvl="15" DungeonStar="6")"));
    // The first row has exactly what is asked, so equality is enough. The second is one short in
    // level, honour and elixir, and the three bits come together. The third meets level 15, 600
    // honour and 1500 elixir and lacks the world stars alone. The last has neither honour nor
    // elixir, yet at the highest star kStarMax is the sole bit.
    const Case cases[] = {
        {.level = 10, .star = 1, .honour = 300, .elixir = 1000, .mask = 0},
        {.level = 9, .star = 1, .honour = 299, .elixir = 999, .mask = kLevelShort | kHonourShort | kElixirShort},
        {.level = 15, .star = 2, .honour = 600, .elixir = 1500, .mask = kWorldStarsShort},
        {.level = 20, .star = 3, .honour = 0, .elixir = 0, .mask = kStarMax},
    };
    HeroUpgradeUI& dialog = *HeroUpgradeUI::singleton();
    for (const Case& test : cases)
    {
        send({.id = 1, .level = test.level, .star = test.star});
        player.SetHonorPoint(test.honour);
        player.SetCrystal(test.elixir);
        dialog.showUI(true);
        // The hero record, honour and elixir are set before this call, since it fills the dialog
        // from them.
        dialog.setHeroID(1);
        EXPECT_EQ(dialog.getCheckMask(), test.mask) << int(test.level);
    }
    // Still the state of the last row: at the highest star there is nothing to upgrade to.
    EXPECT_FALSE(member("hero_upgrade", "m_pBtnUpgrade").isVisible());
}

TEST_F(HeroListScreensTest, AShortCostIsShownInItsRedEntryOrWhite)
{
    // The cost's own entry is blue here and its "_red" entry has no colour: a short cost turns the row white.
    const std::string texts = engine::Files::read("resource/xml/text.xml").value_or("");
    const std::string own = R"(<text Id="h_star_term_cost" t="{1}" c="ffffff" />)";
    const std::string red = R"(<text Id="h_star_term_cost_red" t="{1}" c="FF6050" />)";
    ASSERT_NE(texts.find(own), std::string::npos);
    ASSERT_NE(texts.find(red), std::string::npos);
    std::string changed = texts;
    changed.replace(changed.find(own), own.size(), R"(<text Id="h_star_term_cost" t="{1}" c="4080C0"/>)");
    // The entry is searched again in the changed text, since the first replacement may have moved
    // the offsets.
    changed.replace(changed.find(red), red.size(), R"(<text Id="h_star_term_cost_red" t="{1}"/>)");
    m_content.write("resource/xml/text.xml", changed);

    send({.id = 1, .level = 10, .star = 1});
    player.SetHonorPoint(300);
    HeroUpgradeUI& dialog = *HeroUpgradeUI::singleton();
    dialog.showUI(true);
    dialog.setHeroID(1);
    const auto colour = [] {
        return member("hero_upgrade", "m_pTextTermValue_2").as<engine::LabelBMFont>()->getColor();
    };
    EXPECT_EQ(colour(), (engine::Color3{0x40, 0x80, 0xC0}));
    // One honour below the cost of 300. setHeroID() runs again because it is what fills the rows.
    player.SetHonorPoint(299);
    dialog.setHeroID(1);
    EXPECT_EQ(member("hero_upgrade", "m_pTextTermValue_2").text(), "300");
    EXPECT_EQ(colour(), engine::kWhite);
}

TEST_F(HeroListScreensTest, MissingElixirAloneIsOfferedForGems)
{
    send({.id = 1, .level = 10, .star = 1});
    // Level 10 and the fixture's 1000 honour meet the terms of star 1, so 600 elixir is the one
    // thing missing.
    player.SetCrystal(400);
    player.SetCredit(1000);
    HeroUpgradeUI& dialog = *HeroUpgradeUI::singleton();
    dialog.showUI(true);
    dialog.setHeroID(1);
    settle();
    tap("hero_upgrade", "m_pBtnUpgrade");
    settle();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    // m_pBtnCose is the button that accepts; the request leaves after it and not at the first tap.
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2607: 01000000"));

    // A fill that stopped short sends nothing.
    dialog.showUI(true);
    // Hero 1 was shown before; the button must not act on it once the fill for hero 3 has stopped.
    dialog.setHeroID(/*not owned*/ 3);
    tap("hero_upgrade", "m_pBtnUpgrade");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}
TEST_F(HeroListScreensTest, TheForcePurchaseAsksFirst)
{
    player.SetCredit(1000);
    HeroStorageUI& list = *HeroStorageUI::singleton();
    list.showUI(true);
    settle();
    list.onRestoreVPButtonClicked();
    settle();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1050"));
    EXPECT_TRUE(isOpen(kList));
}

TEST_F(HeroListScreensTest, TheDividerTakesNoTouches)
{
    DivideCellNode* divider = DivideCellNode::createCell(nullptr);
    ASSERT_TRUE(divider);
    EXPECT_FALSE(divider->isTouchEnabled());
    EXPECT_EQ(divider->member("m_pText_Cell_Tip").text(), textOf("h_cell_tip").str());
}
TEST_F(HeroListScreensTest, HoldingAPickerTileRepeatsUntilTheCap)
{
    send({.id = 1, .level = 8, .star = 1});
    setItem(kScroll, 9);
    BagManager::singleton()->setCurrentSelectedItemID(kScroll);
    HeroSelectUI::singleton()->showUI(true);
    settle();
    press(centreOf(tile("hero_list_02", 0, 0)->member("m_pCellRoot")));
    // press() leaves the finger down, so the tile repeats over these 0.45 + 0.24 = 0.69 seconds.
    // No answer is delivered meanwhile, so the hero stays at level 8 with 9 scrolls and neither
    // limit ends the repeating. The check asks for at least three requests, so it does not hang on
    // how frames divide the time.
    advance(0.45f + 0.08f * 3);
    const std::vector<std::string> held = server.takeRequests();
    EXPECT_GE(held.size(), 3u);
    EXPECT_THAT(held, Each(std::string("2403: 01000000 01000000 01000000")));

    // Once the hero has reached its cap, the next repeat says so and the repeating stops.
    send({.id = 1, .level = 10, .star = 1});
    advance(0.5f);
    release();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    const auto saidCapped = [] {
        return std::ranges::count(TipUIMgr::singleton()->standingTips(),
                                  "Brannoc has reached the highest level of this star.");
    };
    // The count may already be above 1, so it is stored and the next touch is measured against it.
    const auto said = saidCapped();
    EXPECT_GE(said, 1);

    // Each touch says it, also while the last line still stands.
    tap(tile("hero_list_02", 0, 0)->member("m_pCellRoot"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(saidCapped(), said + 1);
}

// The training summary keeps only a sprite icon and a bitmap-font price: of another kind, they are left alone.
TEST_F(HeroListScreensTest, TheTrainingSummaryTakesOnlyASpriteIconAndABitmapFontPrice)
{
    addLayout("hero_list_01", R"(<CUILayer size="100%,100%">
        <box name="m_pListViewHero" size="800,392" pos="50%,354"/>
        <button name="m_pBtnAddArmy" size="250,68" pos="800,72">
            <CCNode name="m_pImgIcon" pos="20,20"/>
            <CCLabelTTF name="m_pTextStrategycost" fontSize="20" text="h_list_train_cost" pos="100,20"/>
        </button></CUILayer>)");
    HeroStorageUI& list = *HeroStorageUI::singleton();
    list.showUI(true);
    settle();
    EXPECT_FALSE(list.isSoldierShort());
    // With no troops short, the usual layout hides the price; here both widgets must stay visible.
    EXPECT_TRUE(member(kList, "m_pImgIcon").isVisible());
    EXPECT_TRUE(member(kList, "m_pTextStrategycost").isVisible());
    // Four missing swordsmen would cost 80, but the label keeps its text key.
    send({.id = 1, .troop = 2});
    EXPECT_TRUE(list.isSoldierShort());
    EXPECT_EQ(member(kList, "m_pTextStrategycost").text(), "h_list_train_cost");
}
} // namespace
