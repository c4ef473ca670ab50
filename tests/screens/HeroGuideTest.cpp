/*
 * Opens the guide to shards for a soldier's badges or a hero's shards and checks the owned count,
 * the price, the list of sources and what a tap leads to. The fixture sends hero, item and venue
 * data through a fake server, while the dialog is told directly how many shards are owned and
 * needed. Requests are compared as text, so a test empties the server's store before the step that
 * it wants to observe.
 */
#include "player/Player.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/hero/guide/GuideCellUI.h"
#include "screens/hero/guide/HeroGuideUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum HeroGuideUI::ShardType;

namespace
{

constexpr const char* kGuide = "hero_guide";
constexpr const char* kBuyBox = "message_box_1";
// Of the sample tables: the badges of hero 1's swordsmen (soldier 1) are item 201, at 3 gems each; elite copies of
// stages 103 and 203 are their first two sources, and three kinds of shop follow. Tamsin's shards are item 104.
constexpr int kBadge = 201;
constexpr int kShard = 104;

class HeroGuideTest : public UITest
{
protected:
    HeroGuideTest()
    {
        BagManager::singleton();
        HeroDataManager::singleton();
        SharkManager::singleton();
        // Covers the price of 9 for three badges; the test of a purse that is too small lowers it.
        GetMainPlayer()->SetCredit(100);
    }

    // Hero 1 with its swordsmen at that level.
    void sendHero(int soldierLevel)
    {
        // The hero record starts at byte 8, so its level is at 12 and its soldier list at 48. A
        // soldier level of 0 stands for a kind still locked.
        MessageWriter frame = serverFrame(2601, 96);
        frame.u8(8, 1).u8(12, /*level*/ 5).u8(17, /*soldier kinds*/ 1);
        frame.u8(48, /*soldier*/ 1).u8(49, soldierLevel).u8(50, /*count*/ 3);
        server.deliver(frame);
    }

    void setItem(int id, int count) { server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, id)); }

    void open(HeroGuideUI::ShardType type, int item, int owned, int needed)
    {
        // The dialog must be shown before it is given an item, since it ignores one that comes
        // earlier.
        HeroGuideUI::singleton()->showUI(false);
        // The hero is 1 throughout, even for Tamsin's shards; a soldier id goes along for badges,
        // and 0 for hero shards.
        HeroGuideUI::singleton()->setShardItemID(type, item, 1, type == Soldier ? 1 : 0, owned, needed);
        settle();
    }

    static CUITableView* list()
    {
        const Widget holder = member(kGuide, "m_pListView");
        // The table has to be the first child of its holder; another type of node there gives
        // null.
        return holder ? dynamic_cast<CUITableView*>(holder.node()->getChildren().front().get()) : nullptr;
    }

    static GuideCellUI* source(unsigned row)
    {
        // Needs the guide to be open, as the list is used unchecked. A row without a cell gives
        // null.
        CUITableViewCell* cell = list()->cellAtIndex(row);
        return cell ? dynamic_cast<GuideCellUI*>(cell->getChildByTag(HeroGuideUI::SC_TABLE_VIEW_CELL_CHILD_TAG))
                    : nullptr;
    }

    static std::string text(const char* name) { return member(kGuide, name).text(); }

    FakeServer server;
};

TEST_F(HeroGuideTest, ShowsTheShardsAndTheirSourcesOnlyOnceShown)
{
    HeroGuideUI::singleton()->setShardItemID(Soldier, kBadge, 1, 1, 2, 5);
    HeroGuideUI::singleton()->showUI(false);
    settle();
    // The text is still the one from the layout, because the item came before the showing.
    EXPECT_EQ(text("m_pTextHaveValue"), "h_heroguide_have");
    EXPECT_EQ(list()->visibleCells().size(), 0u);

    open(Soldier, kBadge, 2, 5);
    EXPECT_EQ(text("m_pTextHeroName"), "Swordsman Badge");
    EXPECT_EQ(text("m_pTextHaveValue"), "Owned 2/5");
    // Three of five badges are missing, at 3 gems each.
    EXPECT_EQ(text("m_pTextGuideBuynum"), "9");
    EXPECT_TRUE(member(kGuide, "m_pBtnGuideBuy").isVisible());
    EXPECT_EQ(list()->visibleCells().size(), 5u);

    // Hero shards are not sold here, and the price keeps what it showed.
    HeroGuideUI::singleton()->setShardItemID(Hero, kShard, 1, 0, 4, 10);
    EXPECT_FALSE(member(kGuide, "m_pBtnGuideBuy").isVisible());
    EXPECT_EQ(text("m_pTextGuideBuynum"), "9");
    EXPECT_EQ(text("m_pTextHaveValue"), "Owned 4/10");
    EXPECT_EQ(list()->visibleCells().size(), 3u);

    HeroGuideUI::singleton()->setShardItemID(Hero, /*no such item*/ 999, 1, 0, 7, 7);
    // An unknown item changes nothing: 4/10 stays from the call before, not 7/7.
    EXPECT_EQ(text("m_pTextHaveValue"), "Owned 4/10");
}

TEST_F(HeroGuideTest, EliteCopiesCountTheirAttemptsAndOtherSourcesOnlyName)
{
    // Venue 103 is known with 2 attempts left of the 3 a day; venue 203 is not.
    server.deliver(serverFrame(1143, 36).i32(8, 103).i32(12, 2));
    // Opened after the venue message, so that the cells find the attempts when they are filled.
    open(Soldier, kBadge, 2, 5);
    screenshot("hero_guide");

    const GuideCellUI& known = *source(0);
    EXPECT_EQ(known.member("m_pTextCharpterId").text(), "Elite stage");
    EXPECT_EQ(known.member("m_pTextValidTime").text(), "Attempts 2/3");
    EXPECT_EQ(source(1)->member("m_pTextValidTime").text(), "Win the stage first");
    for (const unsigned shop : {2u, 3u, 4u})
        EXPECT_FALSE(source(shop)->member("m_pTextValidTime").isVisible()) << shop;
    EXPECT_EQ(source(3)->member("m_pTextCopyName").text(), "Trade world-map tokens");
}

TEST_F(HeroGuideTest, ASourceLeadsThereAndClosesTheGuide)
{
    // Tamsin's shards: an elite stage, recruiting, and the world-map token shop.
    open(Hero, kShard, 4, 10);
    EXPECT_EQ(source(1)->member("m_pTextCharpterId").text(), "Tavern");
    tap(source(1)->member("m_pBtnPveCell"));
    settle();
    EXPECT_TRUE(isOpen("hero_recruit"));
    EXPECT_FALSE(isOpen(kGuide));

    // The first lead closed the guide, so it has to be opened again for the next source.
    open(Hero, kShard, 4, 10);
    tap(source(2)->member("m_pBtnPveCell"));
    settle();
    EXPECT_FALSE(isOpen(kGuide));
}

TEST_F(HeroGuideTest, BuysWhatIsMissingOnlyWhenConfirmed)
{
    open(Soldier, kBadge, 2, 5);
    server.takeRequests();
    // The first button declines and the second confirms. The requests are read after both passes,
    // so the single one found there also shows that declining sent nothing.
    for (const char* button : {"m_pBtnClose", "m_pBtnCose"})
    {
        tap(kGuide, "m_pBtnGuideBuy");
        settle();
        EXPECT_THAT(member(kBuyBox, "m_pTextInfo").text(), HasSubstr("3"));
        EXPECT_EQ(member(kBuyBox, "m_pTextGetRewardIcon").text(), "9");
        tap(kBuyBox, button);
        settle();
    }
    // Item and count as little-endian numbers of four bytes: c9 is 201, the badge, and 3 is what
    // is missing from 5.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2406: c9000000 03000000"));

    // 5 gems do not cover the price of 9: confirming closes the guide and sends no purchase.
    GetMainPlayer()->SetCredit(5);
    tap(kGuide, "m_pBtnGuideBuy");
    settle();
    tap(kBuyBox, "m_pBtnCose");
    settle();
    EXPECT_FALSE(isOpen(kGuide));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

// A soldier kind whose badges are all there, or more than all: the button stays, and nothing is bought.
TEST_F(HeroGuideTest, NothingMissingBuysNothing)
{
    // In the second pair 5 - 7 would be -2, which must not reach the price or the request.
    for (const auto& [owned, needed] : {std::pair{5, 5}, std::pair{7, 5}})
    {
        SCOPED_TRACE(owned);
        open(Soldier, kBadge, owned, needed);
        EXPECT_TRUE(member(kGuide, "m_pBtnGuideBuy").isVisible());
        EXPECT_EQ(text("m_pTextGuideBuynum"), "0") << "no negative price";
        server.takeRequests();
        tap(kGuide, "m_pBtnGuideBuy");
        settle();
        // A box may open or not; if it does, even confirming it must send nothing.
        if (isOpen(kBuyBox))
        {
            tap(kBuyBox, "m_pBtnCose");
            settle();
        }
        EXPECT_THAT(server.takeRequests(), IsEmpty());
        EXPECT_TRUE(isOpen(kGuide));
    }
}

TEST_F(HeroGuideTest, EnoughBadgesUnlockTheSoldierKindOrOpenItsUpgrade)
{
    sendHero(/*locked*/ 0);
    open(Soldier, kBadge, 2, 5);
    server.takeRequests();
    // A change of another item, however large, must not count towards the badges.
    setItem(kShard, 50);
    setItem(kBadge, 4);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    setItem(kBadge, 5);
    // Hero 1 and soldier 1. The fifth badge reaches the number that the dialog was given, and the
    // request goes out without a tap.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2615: 01000000 01000000"));

    // The kind is unlocked now, so reaching the number opens its upgrade instead of asking to
    // unlock it.
    sendHero(1);
    open(Soldier, kBadge, 2, 10);
    setItem(kBadge, 10);
    settle();
    EXPECT_TRUE(isOpen("mercenary_upgrade"));
    EXPECT_FALSE(isOpen(kGuide));

    // The bag's listener outlives the dialog, but does nothing while it is closed.
    server.takeRequests();
    // Locked again and with more than enough badges, the state that sent a request while the guide
    // was open.
    sendHero(0);
    setItem(kBadge, 20);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

} // namespace
