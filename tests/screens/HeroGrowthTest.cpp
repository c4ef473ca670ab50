/*
 * Plays the server to the hero dialogs: binary messages fill the bag and hero managers, a test
 * then presses buttons or calls handlers, and it checks the widgets and the request frames that
 * come back. A fixture holds the fake server and the message builders, and its constructor gives
 * every fixture test the same bag and the same two heroes, 6 and 5. The managers and dialogs are
 * singletons, so a step sees what earlier steps delivered. The animated steps need time to be
 * advanced before their result can be read. The level arithmetic under the dialogs is tested
 * first, without a server or a screen.
 */
#include "Engine/nodes/Control.h"
#include "data/hero/HeroConfigManager.h"
#include "net/MessageReader.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroAutoSkillUpgradeUI.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/hero/HeroUseItemUI.h"
#include "screens/hero/ItemFeeding.h"
#include "screens/hero/SkillUpgradeCell.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

using namespace testing;

namespace
{
// From the sample tables: experience type 1 needs 1000 at level 4, 1500 at 5, 2100 at 6; a hero of star 0 stops at
// level 5 and one of star 1 at 10. Skill 105 (hero 5's) needs 100 at level 1 and 300 at 2, and has 3 levels.
struct Hero
{
    uint8_t id;
    uint8_t star = 0;
    uint8_t quality = 0;
    // With star 0 the default hero stands one level below its cap of 5, so it can still be fed.
    uint8_t level = 4;
    uint8_t skillLevel = 1;
    uint16_t skillExp = 0;
    int exp = 0;
    // Goes into the hero record twice: as the active soldier and as the one entry of its soldier
    // list.
    uint8_t soldier = 1;
};

// Item 1 gives 100 experience (Order 1), item 2 gives 1000 (Order 2); item 3 is a skill tonic worth 50; 101 to 108
// are the shards of heroes 1 to 8, worth 20 each; heroes 1 and 2 are of type 1, 3 of type 3, 4 and 5 of type 2, 8 of 4.
const std::map<int, int> kBag = {{1, 24}, {2, 3}, {3, 8}, {4, 2}, {101, 12}, {102, 3}, {103, 2}, {104, 5}, {108, 14}};

class HeroGrowthTest : public UITest
{
protected:
    HeroGrowthTest()
    {
        // The managers are asked for before anything is delivered, so that they exist when the bag
        // and hero messages arrive.
        heroes = HeroDataManager::singleton();
        BagManager::singleton();
        deliverBag(kBag);
        deliverHeroes({{.id = 6}, {.id = 5, .star = 1, .quality = 2, .level = 7, .soldier = 4}});
        // Drops what was sent during the set-up, so that feedRequests sees the frames of the test
        // alone.
        server.takeFrames();
    }

    void deliverHeroes(const std::vector<Hero>& list)
    {
        // Records start after a head of 24 bytes and are 88 bytes apart: the second hero's id is
        // at 24 + 88 = 112 and its level at 116. The frame is sized from the same two numbers, so
        // a change of either moves everything together.
        constexpr size_t kHead = 24;
        constexpr size_t kRecord = 88;
        MessageWriter frame = serverFrame(2605, kHead + list.size() * kRecord);
        frame.u8(6, static_cast<uint8_t>(list.size()));
        for (size_t index = 0; index < list.size(); ++index)
        {
            const Hero& hero = list[index];
            const size_t at = kHead + index * kRecord;
            frame.u8(at, hero.id).u8(at + 1, hero.star).u8(at + 2, hero.quality).u8(at + 3, hero.skillLevel);
            frame.u8(at + 4, hero.level).u8(at + 5, hero.soldier).u8(at + 6, /*force*/ 100).u8(at + 9, 1);
            frame.u16(at + 14, /*talent*/ 1).u16(at + 18, hero.skillExp).i32(at + 24, hero.exp);
            // The soldier list starts at byte 40 of the record with id, level and count. Byte 9
            // gives its length, so a second kind would need that byte raised as well.
            frame.u8(at + 40, hero.soldier).u8(at + 41, 1).u8(at + 42, 5);
        }
        server.deliver(frame);
    }

    // The change that a fed hero comes back with.
    void deliverAttributes(const Hero& hero)
    {
        // Carries one hero and no soldier list. The offsets are not those of the full record moved
        // by a fixed amount: the level moves from 4 to 8, the skill experience from 18 to 20, and
        // the experience stays at 24.
        server.deliver(serverFrame(2602, 28)
                           .u8(4, hero.id)
                           .u8(5, hero.star)
                           .u8(6, hero.quality)
                           .u8(7, hero.skillLevel)
                           .u8(8, hero.level)
                           .u8(9, hero.soldier)
                           .u8(10, 100)
                           .u16(16, 1)
                           .u16(20, hero.skillExp)
                           .i32(24, hero.exp));
    }

    void deliverBag(const std::map<int, int>& items)
    {
        // The head takes 16 bytes and each item 8, with the count before the id. The map hands the
        // items over in ascending order of id.
        MessageWriter frame = serverFrame(2401, 16 + items.size() * 8);
        frame.i32(4, static_cast<int>(items.size()));
        size_t at = 16;
        for (const auto& [id, count] : items)
        {
            frame.i32(at, count).i32(at + 4, id);
            at += 8;
        }
        server.deliver(frame);
    }

    // Sets the new total of one item, not a difference; a count of 0 takes the item out of the
    // dialogs' lists.
    void deliverItemCount(int itemId, int count) { server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, itemId)); }

    // Keeps the order of the list, so a comparison with ElementsAre checks the sorting together
    // with the counts.
    static std::vector<std::pair<int, int>> chosen(const std::vector<FedItem>& items)
    {
        std::vector<std::pair<int, int>> result;
        for (const FedItem& item : items)
            result.emplace_back(item.itemId, item.chosen);
        return result;
    }

    // The requests of that id, each as hero id and its (item, count) entries.
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> feedRequests(int id)
    {
        std::vector<std::pair<int, std::vector<std::pair<int, int>>>> result;
        // Taking the frames empties the server's store. Frames with another id are skipped and
        // lost, so two kinds of request cannot be read by two calls in a row.
        for (const std::string& bytes : server.takeFrames())
        {
            const MessageReader frame{std::string_view(bytes)};
            if (frame.u16(2) != id)
                continue;
            // The size is fixed: 16 bytes of head and 20 entries of 8 make 176, however few items
            // are chosen. The frame repeats its size in its first two bytes.
            EXPECT_EQ(bytes.size(), 176u);
            EXPECT_EQ(frame.u16(0), 176);
            std::vector<std::pair<int, int>> entries;
            const int count = frame.u8(12);
            // Reads all 20 entries, not just the counted ones, because the unused ones have to be
            // zero.
            for (int entry = 0; entry < 20; ++entry)
            {
                const std::pair<int, int> item{frame.i32(16 + 8 * entry), frame.i32(20 + 8 * entry)};
                if (entry < count)
                    entries.push_back(item);
                else
                    EXPECT_EQ(item, std::make_pair(0, 0)) << "past the count";
            }
            EXPECT_EQ(frame.u8(13) | frame.u8(14) | frame.u8(15), 0) << "padding";
            result.emplace_back(frame.i32(8), entries);
        }
        return result;
    }

    // The dialog is shown first and gets its hero afterwards, the order that the other two openers
    // keep as well.
    HeroUseItemUI& openExperience(int heroId)
    {
        HeroUseItemUI& dialog = *HeroUseItemUI::singleton();
        dialog.showUI(true);
        dialog.setHeroID(heroId);
        settle();
        return dialog;
    }

    HeroAutoSkillUpgradeUI& openSkill(int heroId)
    {
        HeroAutoSkillUpgradeUI& dialog = *HeroAutoSkillUpgradeUI::singleton();
        dialog.showUI(true);
        // The skill comes from the hero's configuration, 105 for hero 5. The hero must have been
        // delivered before, since the result of the lookup is used unchecked.
        dialog.setTargetSkillID(heroes->getHeroInfoByID(heroId)->getHeroConfigData()->autoSkill, heroId);
        settle();
        return dialog;
    }

    HeroInfoUI& openDetails(int heroId)
    {
        HeroInfoUI& dialog = *HeroInfoUI::singleton();
        dialog.showUI(true);
        dialog.setHeroID(heroId, true);
        settle();
        return dialog;
    }

    FakeServer server;
    // Borrowed from the singleton; the fixture does not own it.
    HeroDataManager* heroes = nullptr;
};
} // namespace

TEST(ItemFeeding, PreviewsLevelsUpToTheCap)
{
    // Level 2 needs 200, level 3 needs 300 and level 4 needs 400, which makes the cases below easy
    // to follow by hand.
    const NeedOfLevel need = [](int level) { return int64_t{100} * level; };
    struct Case
    {
        int level;
        int64_t exp;
        int maxGain;
        LevelPreview expected;
    };
    // Each case gives the starting level, the experience at hand and the most levels that may be
    // gained. In the fourth, 999 pays 200 and 300 for two levels and leaves 499, more than the 400
    // of level 4, so the preview is capped. In the fifth, 499 pays 200 and leaves 299, one short
    // of the next level.
    const Case cases[] = {
        {2, 150, 3, {.gain = 0, .value = 150, .need = 200}},
        {2, 200, 3, {.gain = 1, .value = 0, .need = 300}}, // Exactly one level: an empty bar of the next.
        {2, 200, 0, {.gain = 0, .value = 200, .need = 200, .capped = true}},
        {2, 999, 2, {.gain = 2, .value = 999 - 500, .need = 400, .capped = true}},
        {2, 499, 2, {.gain = 1, .value = 299, .need = 300}},
    };
    for (const Case& test : cases)
    {
        const LevelPreview got = previewLevels(test.level, test.exp, test.maxGain, need);
        EXPECT_EQ(got.gain, test.expected.gain) << test.exp;
        EXPECT_EQ(got.need, test.expected.need) << test.exp;
        EXPECT_EQ(got.capped, test.expected.capped) << test.exp;
        // For a capped case the value in the table is the unclipped rest, such as 499, and is not
        // compared; the preview has to report the need itself, 400 there.
        if (!got.capped)
            EXPECT_EQ(got.value, test.expected.value) << test.exp;
        else
            EXPECT_EQ(got.value, got.need) << "a capped preview shows a full bar";
    }
    // Both ends count: 200 + 300 + 400 for levels 2 to 4. A range whose end lies below its start
    // needs nothing.
    EXPECT_EQ(needOfLevels(2, 4, need), 900);
    EXPECT_EQ(needOfLevels(4, 3, need), 0);
    EXPECT_EQ(shareOf(0, 0), 0.0f) << "0/0 would be NaN";
    // With nothing needed, any experience at all gives a full bar.
    EXPECT_EQ(shareOf(5, 0), 1.0f);
    EXPECT_FLOAT_EQ(shareOf(1, 4), 0.25f);
}

TEST_F(HeroGrowthTest, ExperienceItemsAreListedByOrderAndFedInFramesOfTwenty)
{
    HeroUseItemUI& dialog = openExperience(6);
    // The tonic and the shards are in the bag too, but are not food for experience.
    EXPECT_THAT(chosen(dialog.getItemList()), ElementsAre(Pair(2, 0), Pair(1, 0))) << "larger Order first";
    EXPECT_FALSE(member("hero_useitem", "m_pBtnUseFusion").as<engine::Control>()->isEnabled());

    dialog.onFusionButtonClicked();
    EXPECT_THAT(feedRequests(2631), IsEmpty()) << "nothing chosen";

    // Level 4 of 5 needs 1000 + 1500 to fill level 5: three tomes.
    dialog.onAddButtonClicked();
    // The larger item is taken first: two give 2000, short of the 2500 needed, and the third makes
    // 3000. Item 1 is then left alone, although 24 of them are in the bag.
    EXPECT_THAT(chosen(dialog.getItemList()), ElementsAre(Pair(2, 3), Pair(1, 0)));
    EXPECT_EQ(dialog._getPreviewExp(), 3000);
    // The 3000 would pay for level 5 as well, but a hero of star 0 stops there, so the gain is the
    // one level from 4 to 5.
    EXPECT_EQ(dialog.getPreviewLevelGain(), 1);
    EXPECT_EQ(member("hero_useitem", "m_pUseItemHeroLv").text(), "Level 5/5");
    EXPECT_TRUE(member("hero_useitem", "m_pBtnUseFusion").as<engine::Control>()->isEnabled());

    // The first argument tells adding (0) from cutting down (1), and the second is an item id, not
    // a place in the list. A refused call returns false and leaves the choice as it was.
    EXPECT_FALSE(dialog.onItemCountChanged(/*add*/ 0, 1)) << "more than level 5 can take";
    EXPECT_EQ(dialog.getItemList()[1].chosen, 0);
    EXPECT_TRUE(dialog.onItemCountChanged(/*cut down*/ 1, 2));
    EXPECT_EQ(dialog.getItemList()[0].chosen, 2);

    dialog.onFusionButtonClicked();
    EXPECT_THAT(feedRequests(2631), ElementsAre(Pair(6, ElementsAre(Pair(2, 2)))));

    // The answer is a change of the hero, on which the choice is made afresh from the bag.
    deliverItemCount(2, 1);
    // Matches the two items sent: of 2000 experience, level 4 uses 1000 and 1000 stay towards the
    // 1500 of level 5. The bag's count is delivered before this, so the list made on the change of
    // the hero already finds one item left.
    deliverAttributes({.id = 6, .level = 5, .exp = 1000});
    EXPECT_THAT(chosen(dialog.getItemList()), ElementsAre(Pair(2, 0), Pair(1, 0)));
    EXPECT_EQ(dialog.getItemList()[0].bagCount, 1);
    EXPECT_EQ(member("hero_useitem", "m_pUseItemHeroLv").text(), "Level 5/5");
    EXPECT_EQ(member("hero_useitem", "m_pText_UseItem_Value").text(), "1000/1500");
}

TEST_F(HeroGrowthTest, ManyChosenKindsGoInSeveralFrames)
{
    ItemChoice choice;
    // The eight multiples of 3 up to 24 stay unchosen, which leaves 17 of the 25. They must be
    // left out of the frame, not sent with a count of 0.
    for (int id = 1; id <= 25; ++id)
        choice.items().push_back({.itemId = id, .bagCount = 9, .chosen = id % 3 == 0 ? 0 : 1});
    choice.items()[0].chosen = 7;
    ASSERT_TRUE(choice.send(MsgId::FeedHeroExperience, 6));
    const auto frames = feedRequests(2631);
    ASSERT_EQ(frames.size(), 1u) << "17 kinds are chosen";
    EXPECT_EQ(frames[0].second.size(), 17u);
    // One entry carries the whole count of its kind, so the limit of twenty is one of kinds and
    // not of single items.
    EXPECT_EQ(frames[0].second[0], std::make_pair(1, 7));

    // Now all 25 kinds are chosen, five more than a frame holds, and the rest goes into a second
    // frame for the same hero.
    for (FedItem& item : choice.items())
        item.chosen = 2;
    choice.send(MsgId::UpgradeSkillByItems, 5);
    const auto split = feedRequests(2616);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].second.size(), 20u);
    EXPECT_EQ(split[1].second.size(), 5u);
    EXPECT_EQ(split[1].second.front().first, 21) << "in list order";
    // An empty choice sends nothing and says so by its result.
    EXPECT_FALSE(ItemChoice().send(MsgId::UpgradeSkillByItems, 5));
}

TEST_F(HeroGrowthTest, SkillFoodIsTonicsThenShardsAndAutoTakesOnlyLesserShards)
{
    // Hero 5 is of type 2.
    HeroAutoSkillUpgradeUI& dialog = openSkill(5);
    // The tonic leads and the shards follow by item id. Shards of every hero type are offered
    // here; the type matters for the automatic choice alone.
    EXPECT_THAT(chosen(dialog.getItemList()),
                ElementsAre(Pair(3, 0), Pair(101, 0), Pair(102, 0), Pair(103, 0), Pair(104, 0), Pair(108, 0)));
    EXPECT_TRUE(member("hero_auto_skill_upgrade", "m_pTextAddItem").isVisible());
    EXPECT_FALSE(member("hero_auto_skill_upgrade", "m_pTextSkillPrompt").isVisible());
    EXPECT_EQ(member("hero_auto_skill_upgrade", "m_pTextSkillWakeInfo").text(),
              "(locked) Lv 3: The blow stuns a whole row\n");

    // From level 1 of 3 the skill needs 100 + 300: eight tonics give 400.
    dialog.onAutoAddButtonClicked();
    EXPECT_THAT(chosen(dialog.getItemList()),
                ElementsAre(Pair(3, 8), Pair(101, 0), Pair(102, 0), Pair(103, 0), Pair(104, 0), Pair(108, 0)));
    // The gain stays at 1 while the name already reads level 3, so the two cannot be derived from
    // each other when the choice fills the skill.
    EXPECT_EQ(dialog.getPreviewLevelGain(), 1) << "capped a level short of the last";
    EXPECT_THAT(member("hero_auto_skill_upgrade", "m_pTextSkillName").text(), HasSubstr("Lv 3/3"));
    EXPECT_FALSE(dialog.onItemCountChanged(0, 101)) << "level 3 is reached";
    // Seven tonics give 350: level 1 takes 100, and the remaining 250 fall short of the 300 for
    // level 3.
    EXPECT_TRUE(dialog.onItemCountChanged(1, 3));
    EXPECT_THAT(member("hero_auto_skill_upgrade", "m_pTextSkillName").text(), HasSubstr("Lv 2/3"))
        << "a manual choice names the level that it reaches";

    // Without tonics, only the shards of heroes of a lower type than its own take part.
    deliverItemCount(3, 0);
    // Setting the same skill again reads the bag anew: the tonic leaves the list and the earlier
    // choice is forgotten.
    dialog.setTargetSkillID(105, 5);
    dialog.onAutoAddButtonClicked();
    // Heroes 1 and 2 are of type 1, below hero 5's type 2. Hero 4 is of the same type and heroes 3
    // and 8 of higher ones, so their shards stay at 0 even though more experience could be used.
    EXPECT_THAT(chosen(dialog.getItemList()),
                ElementsAre(Pair(101, 12), Pair(102, 3), Pair(103, 0), Pair(104, 0), Pair(108, 0)));
    // 12 + 3 shards at 20 each; the skill could take 400, so all of them go in.
    EXPECT_EQ(dialog.getExpAddValue(), 300);

    dialog.onSkillUpgradeButtonClicked();
    EXPECT_THAT(feedRequests(2616), ElementsAre(Pair(5, ElementsAre(Pair(101, 12), Pair(102, 3)))));
    // By the sample numbers 300 experience would end at level 2 with 200 of 300. The message says
    // level 3, and the dialog has to show what the server tells it.
    deliverAttributes({.id = 5, .star = 1, .quality = 2, .level = 7, .skillLevel = 3, .soldier = 4});
    EXPECT_THAT(chosen(dialog.getItemList()), Each(Field(&std::pair<int, int>::second, 0)));
    EXPECT_EQ(member("hero_auto_skill_upgrade", "m_pTextSkillValue").text(), "Highest level");
}

TEST_F(HeroGrowthTest, TheTutorialFindsAnItemCellByItsPlaceInTheRows)
{
    HeroAutoSkillUpgradeUI& dialog = openSkill(5);
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    // Six items, four to a row: the sixth is the second of the second row.
    ASSERT_TRUE(dialog.getController(node, parent, "cell", 5, x, y));
    // The returned point is in the space of this node, which holds the rows.
    EXPECT_EQ(node, parent);
    // Finds the cell by its item id instead of its index, so the expected place does not rest on
    // the row arithmetic under test.
    const SkillUpgradeCell* sixth = nullptr;
    for (const auto& row : node->getChildren())
    {
        for (const auto& child : row->getChildren())
        {
            // A row's child that is no item cell gives null here and is passed over.
            const auto* cell = dynamic_cast<const SkillUpgradeCell*>(&*child);
            if (cell && cell->getItemID() == 108)
                sixth = cell;
        }
    }
    ASSERT_NE(sixth, nullptr);
    // Both centres are compared in world space, since the cell and the returned node have
    // different parents.
    const engine::Point found = node->convertToWorldSpace({x, y});
    const engine::Point centre = sixth->worldBoundingBox().centre();
    EXPECT_NEAR(found.x, centre.x, 0.5f);
    EXPECT_NEAR(found.y, centre.y, 0.5f);
    // Indices count from 0, so six items end at 5.
    EXPECT_FALSE(dialog.getController(node, parent, "cell", 6, x, y)) << "past the list";
}

TEST_F(HeroGrowthTest, DetailsShowTheGrowthButtonsThatTheHeroCanUse)
{
    openDetails(6);
    EXPECT_EQ(member("hero_info", "m_pTextHeroLvValue").text(), "4/5");
    EXPECT_TRUE(member("hero_info", "m_pBtnUseItem").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pBtnAddStar").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pHeroSelectBtn").isVisible()) << "below level 20";

    // Level 5 with 1500 of 1500 is the state in which no more experience fits; the feeding button
    // gives way to the star button.
    deliverAttributes({.id = 6, .level = 5, .exp = 1500});
    EXPECT_EQ(member("hero_info", "m_pTextHeroLvValue").text(), "5/5");
    EXPECT_FALSE(member("hero_info", "m_pBtnUseItem").isVisible()) << "at the cap, whatever the bag holds";
    EXPECT_TRUE(member("hero_info", "m_pBtnAddStar").isVisible());

    // Quality 2 lights two stars.
    HeroInfoUI::singleton()->setHeroID(5, true);
    EXPECT_TRUE(member("hero_info", "m_pImgStar_Light_2").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pImgStar_Light_3").isVisible());
    // The point has to be the third character from the end, which leaves two digits behind it.
    EXPECT_EQ(member("hero_info", "m_pTextHeroAtkGrowValue").text().find('.') + 3,
              member("hero_info", "m_pTextHeroAtkGrowValue").text().size())
        << "two decimals";
}

TEST_F(HeroGrowthTest, TheQualityButtonsFollowTheShardsUpToTheHighestQuality)
{
    HeroInfoUI& dialog = openDetails(6);
    EXPECT_TRUE(member("hero_info", "m_pBtnAddQuality").isVisible()) << "0 of 10 shards";
    EXPECT_FALSE(member("hero_info", "m_pBtnUpQuality").isVisible());

    deliverItemCount(106, 10);
    // The new count of shards is in the bag by now; giving the dialog its hero again makes it
    // choose between the two buttons anew.
    dialog.setHeroID(6, false);
    EXPECT_FALSE(member("hero_info", "m_pBtnAddQuality").isVisible());
    EXPECT_TRUE(member("hero_info", "m_pBtnUpQuality").isVisible());

    // Hero 5 at quality 3 can rise no further: both hide, and the button would only say so.
    deliverHeroes({{.id = 5, .star = 1, .quality = 3, .level = 7, .soldier = 4}});
    // Plenty of shards, so a shortage cannot be what hides the buttons.
    deliverItemCount(105, 50);
    dialog.setHeroID(5, false);
    EXPECT_FALSE(member("hero_info", "m_pBtnAddQuality").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pBtnUpQuality").isVisible());
    // Called directly, because a hidden button cannot be tapped.
    dialog.onAddQualityBtnClicked();
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(),
                ElementsAre(heroes->getHeroInfoByID(5)->getHeroName() + " is of the highest quality already."));
    EXPECT_FALSE(isOpen("hero_quality_upgrade"));
}

TEST_F(HeroGrowthTest, FromLevelTwentyABackButtonLeadsFromTheTroopsToTheFigure)
{
    deliverHeroes({{.id = 6, .star = 3, .level = 20}});
    HeroInfoUI& dialog = openDetails(6);
    ASSERT_TRUE(member("hero_info", "m_pHeroSelectBtn").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pHeroBackBtn").isVisible());

    tap("hero_info", "m_pHeroSelectBtn");
    // One second is enough for the page to finish its turn; the checks of visibility below depend
    // on that.
    advance(1);
    EXPECT_EQ(dialog.getLeftInfoShowType(), HeroInfoUI::kSoldierPage);
    EXPECT_TRUE(member("hero_info", "m_pListViewSoldier").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pHeroSelectBtn").isVisible());
    tap("hero_info", "m_pHeroBackBtn");
    advance(1);
    EXPECT_EQ(dialog.getLeftInfoShowType(), HeroInfoUI::kFigurePage);
    EXPECT_TRUE(member("hero_info", "m_pLayerFigure").isVisible());
    EXPECT_TRUE(member("hero_info", "m_pHeroSelectBtn").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pHeroBackBtn").isVisible());

    // Every showing starts on the figure.
    tap("hero_info", "m_pBtnTab_1");
    dialog.closeUI(true);
    openDetails(6);
    // The dialog is a singleton, so the reference taken before it was closed still names the one
    // shown now.
    EXPECT_EQ(dialog.getLeftInfoShowType(), HeroInfoUI::kFigurePage);
    EXPECT_TRUE(member("hero_info", "m_pLayerFigure").isVisible());
}

TEST_F(HeroGrowthTest, TheLeadSkillOpenerRollsTheTactic)
{
    // No button of the details leads there; the opener is for whoever wants it.
    HeroInfoUI& dialog = openDetails(6);
    dialog.onLeadSkillClicked();
    settle();
    EXPECT_TRUE(isOpen("hero_perks_skill_reset"));
}

TEST_F(HeroGrowthTest, TheTutorialFindsTheTalentTabInTheRootsSpace)
{
    HeroInfoUI& dialog = openDetails(6);
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    ASSERT_TRUE(dialog.getController(node, parent, "m_pBtnSkillTab_2", 0, x, y));
    EXPECT_EQ(node, dialog.getRootLayer());
    EXPECT_EQ(parent, dialog.getRootLayer());
    const engine::Point centre = centreOf(member("hero_info", "m_pBtnSkillTab_2"));
    const engine::Point found = dialog.getRootLayer()->convertToWorldSpace({x, y});
    EXPECT_NEAR(found.x, centre.x, 0.5f);
    EXPECT_NEAR(found.y, centre.y, 0.5f);
    // An unknown member name is answered with false.
    EXPECT_FALSE(dialog.getController(node, parent, "m_pNoSuchMember", 0, x, y));
}

TEST_F(HeroGrowthTest, TheArrowsGoRoundTheOwnedHeroes)
{
    HeroInfoUI& dialog = openDetails(6);
    std::vector<int> seen;
    for (int step = 0; step < 3; ++step)
    {
        tap("hero_info", "m_pBtnR");
        seen.push_back(dialog.getHeroID());
    }
    tap("hero_info", "m_pBtnL");
    seen.push_back(dialog.getHeroID());
    // The first step gives the id of the other hero, so the order in which the manager lists the
    // two does not matter. With two heroes, three steps right end on the other one and one step
    // left leads back to 6.
    const int other = seen[0];
    EXPECT_THAT(seen, ElementsAre(other, 6, other, 6));
    EXPECT_EQ(member("hero_info", "m_pTextHeroName_01").text(), heroes->getHeroInfoByID(6)->getHeroName());
}

TEST_F(HeroGrowthTest, TheCardTurnsToTheChosenPageAndBack)
{
    HeroInfoUI& dialog = openDetails(6);
    const Widget figure = member("hero_info", "m_pLayerFigure");
    const Widget story = member("hero_info", "m_pLayerHeroInfo");
    EXPECT_TRUE(figure.isVisible());
    EXPECT_FALSE(story.isVisible());

    tap("hero_info", "m_pBtnTab_1");
    // The page type changes at the tap, before the turn has shown anything of the new page.
    EXPECT_EQ(dialog.getLeftInfoShowType(), HeroInfoUI::kInfoPage);
    EXPECT_TRUE(member("hero_info", "m_pImgTabHightLight_1").isVisible());
    EXPECT_FALSE(member("hero_info", "m_pImgTabHightLight_2").isVisible());
    advance(0.15f);
    EXPECT_TRUE(figure.isVisible()) << "the old page turns away first";
    EXPECT_FALSE(story.isVisible());
    // The a entry of the camera transform is the horizontal scale: 1 for a page seen face-on, 0
    // for one seen edge-on, and something between while it turns.
    const float narrowed = figure.node()->getCameraTransform().a;
    EXPECT_GT(narrowed, 0.01f);
    EXPECT_LT(narrowed, 0.99f) << "seen at a slant";
    advance(0.5f);
    EXPECT_FALSE(figure.isVisible());
    EXPECT_TRUE(story.isVisible());
    EXPECT_NEAR(story.node()->getCameraTransform().a, 1, 1e-4) << "seen face-on again";
    EXPECT_NEAR(story.node()->getCameraTransform().d, 1, 1e-4);

    // The tab of the page shown starts no turn.
    tap("hero_info", "m_pBtnTab_1");
    EXPECT_EQ(story.node()->numberOfRunningActions(), 0u);

    // A turn that starts while another runs hides only its own incoming page: the story, which was turning away,
    // is left edge-on, and the figure turns in at the end of either turn.
    tap("hero_info", "m_pBtnTab_3");
    advance(0.1f);
    tap("hero_info", "m_pBtnTab_2");
    advance(1);
    EXPECT_TRUE(figure.isVisible());
    EXPECT_NEAR(figure.node()->getCameraTransform().a, 1, 1e-4);
    EXPECT_FALSE(member("hero_info", "m_pListViewSoldier").isVisible());
    // Visibility is the node's flag, not what the player sees: the story still counts as visible
    // although its width is 0.
    EXPECT_TRUE(story.isVisible());
    EXPECT_NEAR(story.node()->getCameraTransform().a, 0, 1e-4) << "edge-on";
}

TEST_F(HeroGrowthTest, DetailsShownAgainWhileOpenOnAnotherPageTurnBackToTheFigure)
{
    HeroInfoUI& dialog = openDetails(6);
    tap("hero_info", "m_pBtnTab_1");
    advance(1);
    ASSERT_EQ(dialog.getLeftInfoShowType(), HeroInfoUI::kInfoPage);

    // The opener shows the dialog again over itself: the fresh layout turns from the story to the figure.
    dialog.showUI(false);
    // The page type is the figure's at once, while the picture follows by a turn; the checks
    // before and after the advance tell the two apart.
    dialog.setHeroID(6, true);
    EXPECT_EQ(dialog.getLeftInfoShowType(), HeroInfoUI::kFigurePage);
    const Widget figure = member("hero_info", "m_pLayerFigure");
    EXPECT_FALSE(figure.isVisible()) << "the page turning in waits for the other to turn away";
    advance(1);
    EXPECT_TRUE(figure.isVisible());
    EXPECT_FALSE(member("hero_info", "m_pLayerHeroInfo").isVisible());
    EXPECT_NEAR(figure.node()->getCameraTransform().a, 1, 1e-4);
}

// Hero 6 stands at level 4 of 5 with 0 of its 10 shards; the star button opens without a check of its own.
TEST_F(HeroGrowthTest, EachGrowthOpenerOpensOnlyWhatTheHeroCanUse)
{
    HeroInfoUI& dialog = openDetails(6);
    // Presses, notes whether the named dialog opened, and closes it again, so that a later check
    // of the same name cannot be met by a dialog left over from an earlier one.
    const auto opens = [&](auto press, const char* name) {
        press();
        settle();
        const bool open = isOpen(name);
        // Nothing is registered under the name when the press was refused, hence the check for
        // null.
        if (CUIDialogManager* other = CUIDialogManager::getUIByName(name))
            other->closeUI(true);
        settle();
        return open;
    };
    EXPECT_TRUE(opens([&] { dialog.onAddStarBtnClicked(); }, "hero_upgrade"));
    EXPECT_TRUE(opens([&] { dialog.onAddClipButtonClicked(); }, "hero_guide"));
    EXPECT_FALSE(opens([&] { dialog.onAddQualityBtnClicked(); }, "hero_quality_upgrade"));
    EXPECT_TRUE(opens([&] { dialog.onUseItemBtnClicked(); }, "hero_useitem"));
    // With all 10 shards there, the same two handlers change roles: the guide to more shards stays
    // shut and the rise in quality opens.
    deliverItemCount(106, 10);
    EXPECT_FALSE(opens([&] { dialog.onAddClipButtonClicked(); }, "hero_guide"));
    EXPECT_TRUE(opens([&] { dialog.onAddQualityBtnClicked(); }, "hero_quality_upgrade"));
    // Standing at the highest level is not enough to refuse food: with 0 of 1500 the bar can still
    // be filled. The next step fills it, and the dialog stays shut.
    deliverAttributes({.id = 6, .level = 5, .exp = 0});
    EXPECT_TRUE(opens([&] { dialog.onUseItemBtnClicked(); }, "hero_useitem"));
    deliverAttributes({.id = 6, .level = 5, .exp = 1500});
    EXPECT_FALSE(opens([&] { dialog.onUseItemBtnClicked(); }, "hero_useitem"));

    deliverHeroes({{.id = 5, .star = 1, .quality = 2, .level = 7, .skillLevel = 3, .soldier = 4}});
    dialog.setHeroID(5, true);
    EXPECT_FALSE(opens([&] { dialog.onAutoSkillBtnClicked(); }, "hero_auto_skill_upgrade"));
    // The dialog is not given its hero again; the handler goes by the skill level just delivered,
    // 2 of 3.
    deliverHeroes({{.id = 5, .star = 1, .quality = 2, .level = 7, .skillLevel = 2, .soldier = 4}});
    EXPECT_TRUE(opens([&] { dialog.onAutoSkillBtnClicked(); }, "hero_auto_skill_upgrade"));
}

// The shards of hero 5 change behind the dialog's back; only a change of its active soldier shows them.
TEST_F(HeroGrowthTest, AChangeOfAnotherSoldierKindReloadsOnlyTheListAndOneOfTheActiveSoldierRefillsAll)
{
    HeroInfoUI& dialog = openDetails(5);
    const ClientHeroInfo* hero = heroes->getHeroInfoByID(5);
    const std::vector<int> ids = hero->getSoldierIDList();
    ASSERT_GE(ids.size(), 2u);
    const SoldierInfo* active = hero->getActiveSoldier();
    const SoldierInfo* other = nullptr;
    // Takes a kind other than the active one that the hero has data for; if several fit, the last
    // one stays.
    for (int id : ids)
        if (id != active->getSoldierID() && hero->getSoldierByID(id))
            other = hero->getSoldierByID(id);
    ASSERT_NE(other, nullptr);
    const std::string before = member("hero_info", "m_pTextHeroSpValue").text();
    // The bag starts without item 105, so a refill has a new number to show.
    deliverItemCount(105, 7);
    dialog.onSoldierDataChanged(5, other);
    EXPECT_EQ(member("hero_info", "m_pTextHeroSpValue").text(), before) << "another kind reloads only the list";
    dialog.onSoldierDataChanged(5, active);
    EXPECT_NE(member("hero_info", "m_pTextHeroSpValue").text(), before) << "the active kind refills";
}
