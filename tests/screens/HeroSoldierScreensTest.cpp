/*
 * Runs the hero's soldier screens against a fake server. Each test delivers the hero and the bag
 * as server frames, opens the upgrade dialog or creates a cell, clicks, and then checks labels and
 * outgoing requests. Data has to arrive before the dialog is filled, since the click acts on what
 * the fill found. The dialog is a singleton that the fixture reuses, so a test that needs fresh
 * findings calls setSoldierID() again.
 */
#include "player/Player.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroSoldierCell.h"
#include "screens/hero/MercenaryUpgradeUI.h"
#include "screens/hero/SkillUpgradeCell.h"
#include "screens/shop/ShopUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/widgets/CUIButton.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Of the sample tables: Brannoc leads swordsmen and may lead guardians. A swordsman of level 1 goes to level 2 for
// 10 badges (item 201, 3 gems each) and 1500 gold once the hero has level 1; level 2 asks for hero level 5; 3 is the
// highest.
constexpr int kHero = 1;
constexpr int kSwordsman = 1;
constexpr int kGuardian = 3;
constexpr int kBadge = 201;
constexpr const char* kDialog = "mercenary_upgrade";

// One entry of the hero frame that sendHero() writes.
struct Troop
{
    uint8_t id;
    uint8_t level;
};

class HeroSoldierScreensTest : public UITest
{
protected:
    HeroSoldierScreensTest()
    {
        // The results are dropped; the calls make sure that both managers exist before the first
        // frame is delivered.
        HeroDataManager::singleton();
        BagManager::singleton();
        // The capacity goes first, so that the amount lies within it when it is set.
        player.SetMaxMoney(10000);
        player.SetMoney(10000);
        player.SetCredit(1000);
    }

    // Delivers a whole hero. Troops are written from offset 48 at a stride of 3, id first and then
    // level, so two troops fill bytes 48, 49, 51 and 52. The 96 bytes have room for 16 entries: 48
    // + 3 * 16 = 96.
    void sendHero(uint8_t level, std::vector<Troop> troops, uint8_t led = kSwordsman)
    {
        MessageWriter frame = serverFrame(2601, 96);
        frame.u8(8, kHero).u8(12, level).u8(13, led).u8(17, static_cast<uint8_t>(troops.size()));
        for (size_t index = 0; index < troops.size(); ++index)
            frame.u8(48 + 3 * index, troops[index].id).u8(49 + 3 * index, troops[index].level);
        server.deliver(frame);
    }
    // The count is the new total and not an increment: going from 10 to 9 leaves the bag one badge
    // short.
    void setBadges(int count) { server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, kBadge)); }

    // Fills the dialog from what the managers and the player hold at this moment, so sendHero(),
    // setBadges() and SetMoney() come before it.
    MercenaryUpgradeUI& openUpgrade(int soldier = kSwordsman)
    {
        MercenaryUpgradeUI& dialog = *MercenaryUpgradeUI::singleton();
        dialog.showUI(true);
        dialog.setSoldierID(soldier, kHero);
        settle();
        return dialog;
    }

    FakeServer server;
    Player& player = *GetMainPlayer();
};

TEST_F(HeroSoldierScreensTest, TheUpgradeFindsWhatIsMissing)
{
    using enum MercenaryUpgradeUI::CheckBit;
    struct Case
    {
        uint8_t heroLevel, soldierLevel;
        int badges, gold, mask;
    };
    // The first row meets every demand exactly. The others must set one bit alone: 9 of 10 badges,
    // 1499 of 1500 gold, hero level 4 where 5 is asked. The last row has neither badges nor gold,
    // yet reports only the highest level, as there is no next level to pay for.
    const Case cases[] = {
        {.heroLevel = 1, .soldierLevel = 1, .badges = 10, .gold = 1500, .mask = 0},
        {.heroLevel = 1, .soldierLevel = 1, .badges = 9, .gold = 1500, .mask = kShardsShort},
        {.heroLevel = 1, .soldierLevel = 1, .badges = 10, .gold = 1499, .mask = kResourceShort},
        {.heroLevel = 4, .soldierLevel = 2, .badges = 20, .gold = 4000, .mask = kHeroLevelShort},
        {.heroLevel = 12, .soldierLevel = 3, .badges = 0, .gold = 0, .mask = kLevelMax},
    };
    for (const Case& test : cases)
    {
        sendHero(test.heroLevel, {{kSwordsman, test.soldierLevel}});
        setBadges(test.badges);
        player.SetMoney(test.gold);
        EXPECT_EQ(openUpgrade().getCheckMask(), test.mask) << int(test.heroLevel) << " " << test.badges;
    }
    // Still the dialog of the last row: at level 3 there is no HP gain to show.
    EXPECT_FALSE(member(kDialog, "m_pTextHpValue").isVisible());
    EXPECT_EQ(member(kDialog, "m_pTextCheckTitle").text(), "Swordsman is at the highest level");
}

TEST_F(HeroSoldierScreensTest, TheUpgradeShowsTheNextLevel)
{
    sendHero(1, {{kSwordsman, 1}});
    setBadges(7);
    openUpgrade();
    EXPECT_EQ(member(kDialog, "m_pTextCheckTitle").text(), "Swordsman: level 2");
    // 100 units make one percent, so 1000 reads 10% and the gain of 500 reads +5%. HP is a plain
    // difference, 286 - 220 = 66.
    EXPECT_EQ(member(kDialog, "m_pTextBaseValue").text(), "10%");
    // HeroInherit 1000 to 1500, HP 220 to 286.
    EXPECT_EQ(member(kDialog, "m_pTextSucValue").text(), "+5%");
    EXPECT_EQ(member(kDialog, "m_pTextHpValue").text(), "+66");
    EXPECT_EQ(member(kDialog, "m_pTextStone").text(), "Badges 7/10");
    EXPECT_EQ(member(kDialog, "m_pTextStoneValue").text(), "-3 short");
    // The soldier has level 1, so both skills are still locked. Each entry ends in a line break,
    // the last one too.
    EXPECT_EQ(
        member(kDialog, "m_pSkillWakeInfo").text(),
        "• (locked) From level 2: Drilled: strikes faster\n• (locked) From level 3: Veteran: harder to bring down\n");
}

TEST_F(HeroSoldierScreensTest, AnUpgradeWithNothingMissingIsSentAtOnceAndWaitsForItsAnswer)
{
    sendHero(1, {{kSwordsman, 1}});
    setBadges(10);
    openUpgrade();
    tap(kDialog, "m_pBtnUpgrade");
    // Little-endian words: hero 1, soldier 1, and 0 gems because nothing has to be bought.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2614: 01000000 01000000 00000000"));
    // The button stays off until the answer arrives, so a second tap cannot send the upgrade
    // twice.
    EXPECT_FALSE(member(kDialog, "m_pBtnUpgrade").as<CUIButton>()->isEnabled());

    server.deliver(serverFrame(2632, 8));
    EXPECT_TRUE(member(kDialog, "m_pBtnUpgrade").as<CUIButton>()->isEnabled());
}

TEST_F(HeroSoldierScreensTest, MissingBadgesAndGoldAreBoughtInOneBox)
{
    sendHero(1, {{kSwordsman, 1}});
    setBadges(6);
    player.SetMoney(0);
    openUpgrade();
    tap(kDialog, "m_pBtnUpgrade");
    settle();
    // The first tap only opens the box; the request waits for the confirmation.
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // 4 badges at 3 gems, and 1500 gold at what the shop asks for it.
    const int gems = 4 * 3 + ShopUI::exchangeResourceToGem(E_Pay_Gold, 1500);
    tap("message_box_1", "m_pBtnCose");
    settle();
    // The raw frame is read here because the gem total depends on the shop's rate and cannot be
    // written out as a fixed string.
    const std::vector<std::string> sent = server.takeFrames();
    ASSERT_EQ(sent.size(), 1u);
    const MessageReader request(sent[0].data());
    EXPECT_EQ(request.u16(2), 2614);
    EXPECT_EQ(request.i32(16), gems);
}

TEST_F(HeroSoldierScreensTest, TheClickGoesByWhatTheLastFillFound)
{
    // Gold short at the fill, enough at the click: nothing until the dialog is filled again.
    sendHero(1, {{kSwordsman, 1}});
    setBadges(10);
    player.SetMoney(0);
    MercenaryUpgradeUI& dialog = openUpgrade();
    player.SetMoney(1500);
    tap(kDialog, "m_pBtnUpgrade");
    settle();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    // Filling again is enough; the dialog need not be reopened.
    dialog.setSoldierID(kSwordsman, kHero);
    tap(kDialog, "m_pBtnUpgrade");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2614: 01000000 01000000 00000000"));

    // Nothing short at the fill: the click sends, whatever the player holds by then.
    server.deliver(serverFrame(2632, 8));
    player.SetMoney(0);
    tap(kDialog, "m_pBtnUpgrade");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2614: 01000000 01000000 00000000"));
}

TEST_F(HeroSoldierScreensTest, NothingIsSentForAFillThatStoppedShort)
{
    sendHero(1, {{kSwordsman, 1}});
    setBadges(10);
    MercenaryUpgradeUI& dialog = openUpgrade();
    // The first fill found nothing missing. The failed second one must not leave that finding in
    // force, or the tap would send a request.
    dialog.setSoldierID(/*unknown*/ 99, kHero);
    tap(kDialog, "m_pBtnUpgrade");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(HeroSoldierScreensTest, TheSoldierCellUnlocksLeadsAndUpgrades)
{
    sendHero(1, {{kSwordsman, 1}});
    HeroSoldierCell* guardian = HeroSoldierCell::createSoldierCell(kGuardian, kHero, nullptr);
    HeroSoldierCell* swordsman = HeroSoldierCell::createSoldierCell(kSwordsman, kHero, nullptr);
    ASSERT_TRUE(guardian && swordsman);
    EXPECT_TRUE(swordsman->member("m_pImgSelect").isVisible());
    EXPECT_FALSE(guardian->member("m_pImgSelect").isVisible());

    // The guardian is still locked and the swordsman leads already, so neither icon has anything
    // to ask for.
    guardian->onSoldierIconClicked();
    swordsman->onSoldierIconClicked();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    // For a locked soldier the upgrade button asks to unlock it: hero 1, soldier 3.
    guardian->onSoldierUpgradBtnClicked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2615: 01000000 03000000"));

    sendHero(1, {{kSwordsman, 1}, {kGuardian, 1}});
    guardian->onSoldierIconClicked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2613: 01000000 03000000"));
    // The mark moves with the server's frame, which names the leading soldier.
    sendHero(1, {{kSwordsman, 1}, {kGuardian, 1}}, /*led*/ kGuardian);
    EXPECT_TRUE(guardian->member("m_pImgSelect").isVisible());
    EXPECT_FALSE(swordsman->member("m_pImgSelect").isVisible());

    // The bag's news reaches the cell with the hero's.
    setBadges(10);
    sendHero(1, {{kSwordsman, 1}, {kGuardian, 1}}, kGuardian);
    EXPECT_TRUE(swordsman->member("m_pBtnUpgrade").isVisible());
    swordsman->onSoldierUpgradBtnClicked();
    settle();
    EXPECT_TRUE(isOpen(kDialog));
}

TEST_F(HeroSoldierScreensTest, TheItemCountStaysWithinTheBag)
{
    setBadges(5);
    // Nine are asked for but the bag holds five, so the selection starts at 5.
    SkillUpgradeCell* cell = SkillUpgradeCell::createCell(kBadge, 9, nullptr);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getSelectedCount(), 5);
    EXPECT_EQ(cell->member("m_pTextItemValue").text(), "5/5");
    cell->onAddItemButtonClicked();
    EXPECT_EQ(cell->getSelectedCount(), 5);
    cell->setSelectedCount(-2);
    EXPECT_EQ(cell->getSelectedCount(), 0);
    EXPECT_FALSE(cell->member("m_pBtnCutDown").isVisible());
    // With nothing selected the label shows the owned count alone.
    EXPECT_EQ(cell->member("m_pTextItemValue").text(), "5");

    std::vector<std::pair<int, int>> asked;
    int owner = 0;
    // The listener decides whether a click counts. It accepts the add, which takes the selection
    // from 0 to 1, and refuses the cut, which leaves it at 1.
    cell->setClickItemListener(&owner, [&asked](int action, int item) {
        asked.emplace_back(action, item);
        return action == SkillUpgradeCell::kAdd;
    });
    cell->onAddItemButtonClicked();
    cell->onCutDownItemButtonClicked();
    EXPECT_EQ(cell->getSelectedCount(), 1);
    EXPECT_THAT(asked, ElementsAre(std::pair{0, kBadge}, std::pair{1, kBadge}));

    // An item that the bag lacks is only measured.
    SkillUpgradeCell* probe = SkillUpgradeCell::createCell(-1, 0, nullptr);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->getOwnedCount(), 0);
}
} // namespace
