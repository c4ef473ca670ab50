#include "Engine/graphics/TextureCache.h"
#include "Engine/layout/Layout.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "core/CEventCenter.h"
#include "data/world/SharkConfig.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/worldmap/OrbitSharkCheckUI.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"
#include "screens/worldmap/OrbitSharkUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

#include <array>

using namespace testing;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kOverview = "orbit_shark_venue_info";
constexpr const char* kSelect = "orbit_shark_select";
constexpr const char* kCheck = "orbit_shark_check";
constexpr const char* kBox = "message_box_1";
constexpr const char* kConfirm = "m_pBtnCose";

struct Copy
{
    int venueId = 0;
    int timesLeft = 3;
    int bought = 0;
};

// Of the sample tables: the elite venues 101, 102, 103, 201 and 203 yield the shards 103, 104, 105, 102 and 108, whose
// order puts them as 203, 103, 102, 101, 201. An extortion lasts an hour at 103, and 10 extortions a day are allowed.
// The overview's list holds three cells a row, the selection's four heroes.
class OrbitSharkTest : public UITest
{
protected:
    OrbitSharkTest()
    {
        HeroDataManager::singleton();
        OrbitMapManager::singleton();
        SharkManager::singleton();
        GetMainPlayer()->SetCredit(100);
        for (const int hero : {1, 2, 3, 4, 5, 6})
            sendHero(hero);
    }

    ~OrbitSharkTest() override { CSystemEnvironment::singleton()->onReload(); }

    void sendHero(int id)
    {
        MessageWriter message = serverFrame(2601, 96);
        message.u8(8, id).u8(12, /*level*/ 10);
        server.deliver(message);
    }

    void sendCopies(int timesLeft, const std::vector<Copy>& copies)
    {
        MessageWriter frame = serverFrame(1141, 12 + 32 * copies.size());
        frame.u32(4, static_cast<uint32_t>(copies.size())).i32(8, timesLeft);
        for (size_t index = 0; index < copies.size(); ++index)
            frame.i32(12 + 32 * index + 4, copies[index].venueId)
                .i32(12 + 32 * index + 8, copies[index].timesLeft)
                .i32(12 + 32 * index + 16, copies[index].bought);
        server.deliver(frame);
    }

    void sendCopy(const Copy& copy)
    {
        server.deliver(serverFrame(1143, 36).i32(8, copy.venueId).i32(12, copy.timesLeft).i32(20, copy.bought));
    }

    void sendCoolDown(int heroId, int seconds)
    {
        server.deliver(serverFrame(1151, 16).i32(4, 1).i32(8, heroId).i32(12, seconds));
    }

    static MessageWriter reward(int venueId, std::array<int, 3> heroes, const std::vector<std::pair<int, int>>& items)
    {
        MessageWriter frame = serverFrame(1147, 24 + 8 * items.size());
        frame.i32(4, static_cast<int>(items.size())).i32(8, venueId);
        for (size_t slot = 0; slot < heroes.size(); ++slot)
            frame.i32(12 + 4 * slot, heroes[slot]);
        for (size_t index = 0; index < items.size(); ++index)
            frame.i32(24 + 8 * index, items[index].first).i32(28 + 8 * index, items[index].second);
        return frame;
    }

    void openOverview()
    {
        overview.showUI(true);
        settle();
        server.takeRequests();
    }

    void openSelection(int venueId)
    {
        select.showUI(true);
        select.setVenueID(venueId);
        settle();
    }

    static std::string text(const char* dialog, const char* name) { return member(dialog, name).text(); }

    static LayoutLayer* gridItem(CUITableView* table, unsigned row, int place)
    {
        CUITableViewCell* line = table ? table->cellAtIndex(row) : nullptr;
        auto* item = line ? dynamic_cast<LayoutLayer*>(line->getChildByTag(place)) : nullptr;
        return item && item->isVisible() ? item : nullptr;
    }

    OrbitSharkCell* venueCell(unsigned row, int place) const
    {
        return dynamic_cast<OrbitSharkCell*>(gridItem(overview.getTable(), row, place));
    }

    SharkSelectHeroCell* heroCell(int index) const
    {
        const int perRow = static_cast<int>(select.getHeroesPerRow());
        return dynamic_cast<SharkSelectHeroCell*>(gridItem(select.getTable(), index / perRow, index % perRow));
    }

    static SharkSelectHeroCell* slotCell(int slot)
    {
        engine::Node* holder = member(kSelect, numbered("m_pImgHeroQuality_", slot + 1)).node();
        auto* cell = dynamic_cast<SharkSelectHeroCell*>(holder->getChildByTag(OrbitSharkSelectUI::kSlotCellTag));
        return cell && cell->isVisible() ? cell : nullptr;
    }

    std::vector<int> slotHeroes() const
    {
        std::vector<int> heroes;
        for (int slot = 0; slot < 3; ++slot)
            heroes.push_back(slotCell(slot) ? slotCell(slot)->getHeroID() : 0);
        return heroes;
    }

    void answerBox(const char* button)
    {
        settle();
        tap(kBox, button);
        settle();
    }

    FakeServer server;
    OrbitSharkUI& overview = *OrbitSharkUI::singleton();
    OrbitSharkSelectUI& select = *OrbitSharkSelectUI::singleton();
    OrbitSharkCheckUI& check = *OrbitSharkCheckUI::singleton();
};

const std::vector<Copy> kFiveVenues = {{101, 1}, {102, 0}, {103, 2}, {201, -1}, {203, 1, 2}};
} // namespace

TEST_F(OrbitSharkTest, TheOverviewListsTheVenuesByTheirShardsThreeToARow)
{
    sendCopies(4, kFiveVenues);
    openOverview();
    EXPECT_EQ(text(kOverview, "m_pTextVenueValue"), "5");
    EXPECT_EQ(text(kOverview, "m_pTextSharkTime"), "4/10");
    EXPECT_EQ(text(kOverview, "m_pTextHeroValue"), "6/6");
    screenshot("orbit_shark_overview");

    ASSERT_EQ(overview.getCellsPerRow(), 3);
    const struct
    {
        unsigned row;
        int place;
        int venueId;
        const char* attempts;
        bool canExtort;
        bool canBuy;
    } cases[] = {{0, 0, 203, "1/3", true, false},
                 {0, 1, 103, "2/3", true, false},
                 {0, 2, 102, "0/3", false, true},
                 {1, 0, 101, "1/1", true, false},
                 {1, 1, 201, "-1/2", false, false}};
    for (const auto& [row, place, venueId, attempts, canExtort, canBuy] : cases)
    {
        OrbitSharkCell* cell = venueCell(row, place);
        ASSERT_TRUE(cell) << venueId;
        EXPECT_EQ(cell->getVenueID(), venueId);
        EXPECT_THAT(cell->member("m_pTextTimeVenue").text(), HasSubstr(attempts)) << venueId;
        EXPECT_EQ(cell->member("m_pBtnShark").isVisible(), canExtort) << venueId;
        EXPECT_EQ(cell->member("m_pBtnAddShark").isVisible(), canBuy) << venueId;
    }
    EXPECT_FALSE(venueCell(1, 2));

    // The tutorial points at the fifth venue, in the list's own space.
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    ASSERT_TRUE(overview.getController(node, parent, "cell", 4, x, y));
    EXPECT_EQ(node, overview.getTable()->getContainer());
    const engine::Point centre = node->convertToWorldSpace({x, y});
    EXPECT_NEAR(centre.x, centreOf(Widget(venueCell(1, 1))).x, 1);
}

TEST_F(OrbitSharkTest, TheOverviewShowsTheButtonsThatTheCountsAllow)
{
    const struct
    {
        int timesLeft;
        bool canBuyTimes;
        bool outOfTimes;
    } cases[] = {{10, false, false}, {4, true, false}, {0, true, true}};
    openOverview();
    for (const auto& [timesLeft, canBuyTimes, outOfTimes] : cases)
    {
        sendCopies(timesLeft, {});
        EXPECT_EQ(member(kOverview, "m_pBtnAddSharkTime").isVisible(), canBuyTimes) << timesLeft;
        EXPECT_EQ(member(kOverview, "m_pEffectAddShark").isVisible(), outOfTimes) << timesLeft;
    }

    // Two venues give stores of 6000 each; the bubble comes only above 60 per cent.
    server.deliver(serverFrame(2784, 8).i32(4, 2));
    for (const auto& [stored, bubble] : {std::pair{3600, false}, {3660, true}})
    {
        server.deliver(serverFrame(2775, 28).i32(4, /*gold*/ 2).i32(8, stored).i32(12, /*elixir*/ 3).i32(16, stored));
        EXPECT_EQ(member(kOverview, "m_pImgSharkBubble").isVisible(), bubble) << stored;
        EXPECT_EQ(text(kOverview, "m_pTextSharkNum"), bubble ? "1" : "0");
    }
    EXPECT_EQ(text(kOverview, "m_pTextVenueInfoGold"), "3660 gold waiting");
}

TEST_F(OrbitSharkTest, CollectsTheIncomeAtMostOnceAMinuteEvenAcrossClosingAndAReload)
{
    openOverview();
    tap(kOverview, "m_pBtnShark");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2765"));
    EXPECT_FALSE(member(kOverview, "m_pBtnShark").as<engine::Control>()->isEnabled());

    // The press is still unanswered when the game reloads for a new connection.
    m_clock.frame(30s);
    CSystemEnvironment::singleton()->onReload();
    settle();
    openOverview();
    EXPECT_FALSE(member(kOverview, "m_pBtnShark").as<engine::Control>()->isEnabled());
    overview.onSharkButtonClicked();
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    m_clock.frame(30s);
    settle();
    ASSERT_TRUE(member(kOverview, "m_pBtnShark").as<engine::Control>()->isEnabled());
    tap(kOverview, "m_pBtnShark");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2765"));
}

// A change of the venues reloads the list and puts its content offset back where it was: the rows move with the
// list's growth instead of staying in view.
TEST_F(OrbitSharkTest, AChangeOfTheVenuesKeepsTheListsContentOffset)
{
    std::vector<Copy> copies;
    for (int venueId = 1; venueId <= 12; ++venueId)
        copies.push_back({venueId, 3});
    sendCopies(4, copies);
    openOverview();
    CUITableView& table = *overview.getTable();
    const float rowHeight = table.getContentSize().height / 4;
    ASSERT_GT(rowHeight, 0);
    // The top of the list, which fills from the top.
    const engine::Point top(0, table.getViewSize().height - 4 * rowHeight);
    table.setContentOffset(top);

    // A thirteenth venue makes a fifth row.
    sendCopy({13, 3});
    EXPECT_FLOAT_EQ(table.getContentSize().height, 5 * rowHeight);
    EXPECT_EQ(table.getContentOffset(), top);
}

TEST_F(OrbitSharkTest, AnAttemptIsPricedByTheNextPurchaseAndSentOnlyWhenPaid)
{
    // Attempt 3 has no row of its own, so the row for every other purchase prices it.
    sendCopies(4, {{102, 0, 0}, {203, 0, 2}});
    const struct
    {
        int place;
        const char* price;
        int credit;
        std::vector<std::string> sent;
        bool overviewStays;
    } cases[] = {
        {1, "20", 100, {"1150: 66000000"}, true}, {0, "80", 100, {"1150: cb000000"}, true}, {0, "80", 10, {}, false}};
    for (const auto& [place, price, credit, sent, overviewStays] : cases)
    {
        openOverview();
        GetMainPlayer()->SetCredit(credit);
        tap(Widget(venueCell(0, place)->member("m_pBtnAddShark")));
        settle();
        EXPECT_EQ(text(kBox, "m_pTextGetRewardIcon"), price);
        answerBox(kConfirm);
        EXPECT_THAT(server.takeRequests(), ElementsAreArray(sent));
        EXPECT_EQ(isOpen(kOverview), overviewStays);
    }
}

TEST_F(OrbitSharkTest, ARewardOpensTheResultOnlyWhileSomeoneListensForIt)
{
    sendCopies(4, {{103, 2}});
    openOverview();
    overview.closeUI(true);
    settle();
    server.deliver(reward(103, {2, 0, 0}, {{105, 1}}));
    settle();
    EXPECT_FALSE(isOpen(kCheck));

    // As the map's venue sets it, with the overview closed.
    SharkManager::singleton()->onRegisterGetRewardCallback(
        [](const char* frame) { OrbitSharkUI::singleton()->onGetRewardCallback(frame); });
    server.deliver(reward(103, {2, 0, 0}, {{105, 1}}));
    settle();
    EXPECT_TRUE(isOpen(kCheck));
}

TEST_F(OrbitSharkTest, ClosingTheOverviewClearsTheRewardCallbackThatTheMapSet)
{
    sendCopies(4, {{103, 2}});
    openOverview();
    SharkManager::singleton()->onRegisterGetRewardCallback(
        [](const char* frame) { OrbitSharkUI::singleton()->onGetRewardCallback(frame); });
    overview.closeUI(true);
    settle();
    server.deliver(reward(103, {2, 0, 0}, {{105, 1}}));
    settle();
    EXPECT_FALSE(isOpen(kCheck));
}

TEST_F(OrbitSharkTest, TheResultShowsTheOwnedHeroesInOrderAndTheItemsFourToARow)
{
    check.showUI(true);
    check.onSetRewardInfo(reward(103, {0, 2, 3}, {{105, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}).data());
    settle();
    screenshot("orbit_shark_check");
    EXPECT_EQ(text(kCheck, "m_pTextVenueName"), "Old Quarry");
    ASSERT_EQ(check.getCellsPerRow(), 4);
    EXPECT_EQ(check.getTable()->visibleCells().size(), 2u);
    auto* last = dynamic_cast<OrbitRewardCell*>(gridItem(check.getTable(), 1, 0));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getItemID(), 4);
    EXPECT_EQ(last->member("m_TextHerolv").text(), "x5");
    EXPECT_FALSE(gridItem(check.getTable(), 1, 1));

    const auto heroIn = [](int slot) -> int {
        engine::Node* holder = member(kCheck, numbered("m_pImgHeroQuality_", slot)).node();
        engine::Node* cell = holder->getChildByTag(OrbitSharkCheckUI::SC_SELECT_HERO_TAG);
        return cell && cell->isVisible() ? 1 : 0;
    };
    EXPECT_EQ(heroIn(1) + heroIn(2) + heroIn(3), 2);
    EXPECT_EQ(heroIn(3), 0);

    // A second result replaces all of the first; a count beyond the frame is cut to what it holds.
    MessageWriter second = reward(203, {0, 0, 0}, {{108, 9}});
    second.i32(4, 40);
    check.showUI(true);
    check.onSetRewardInfo(second.data());
    settle();
    EXPECT_THAT(check.getRewards(), ElementsAre(std::pair(108, 9)));
    EXPECT_EQ(text(kCheck, "m_pTextVenueName"), "Ember Tower");
    EXPECT_EQ(heroIn(1) + heroIn(2), 0);
}

TEST_F(OrbitSharkTest, HeroesGoIntoTheSlotsOnceAndLeaveThemFromAnySlot)
{
    sendCopies(4, {{103, 2}});
    int selections = 0;
    CEventCenter::Register(OrbitSharkSelectUI::kHeroSelected, this, [&selections] { ++selections; });
    openSelection(103);
    const std::vector<int> heroes = select.getHeroList();
    ASSERT_THAT(heroes, UnorderedElementsAre(1, 2, 3, 4, 5, 6));

    for (const int index : {0, 2, 2, 4, 5})
        tap(Widget(heroCell(index)));
    // The second tap on the third hero found it locked, and the sixth hero found the slots full.
    EXPECT_THAT(slotHeroes(), ElementsAre(heroes[0], heroes[2], heroes[4]));
    EXPECT_EQ(selections, 3);
    EXPECT_TRUE(heroCell(2)->isLocked());
    screenshot("orbit_shark_select");

    tap(kSelect, "m_pBtnHeroSelect_1");
    EXPECT_THAT(slotHeroes(), ElementsAre(heroes[2], heroes[4], 0));
    EXPECT_FALSE(heroCell(0)->isLocked());
    CEventCenter::UnRegister(this);
}

TEST_F(OrbitSharkTest, SendingIsRefusedWithATipForWhatIsMissing)
{
    const struct
    {
        int timesLeft;
        int attempts;
        bool withHero;
        const char* tip;
    } cases[] = {{0, 2, true, "No extortions left today."},
                 {3, 0, true, "No attempts left at this venue today."},
                 {3, 2, false, "Choose at least one hero."}};
    for (const auto& [timesLeft, attempts, withHero, tip] : cases)
    {
        sendCopies(timesLeft, {{103, attempts}});
        openSelection(103);
        if (withHero)
            select.onHeroSelected(1);
        select.onSharkButtonClicked();
        settle();
        EXPECT_THAT(TipUIMgr::singleton()->standingTips(), Contains(tip));
        EXPECT_THAT(server.takeRequests(), IsEmpty());
    }
}

TEST_F(OrbitSharkTest, RestingHeroesAreSentOnlyOnceTheirCoolDownIsPaidFor)
{
    sendCopies(4, {{103, 2}});
    openSelection(103);
    select.onHeroSelected(4);
    tap(kSelect, "m_pBtnShark");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1145: 67000000 04000000 00000000 00000000"));

    // 1800 seconds each, and one whose rest ended long ago: an hour's rest costs 10 gems.
    sendCoolDown(5, 60);
    m_clock.frame(120s);
    sendCoolDown(2, 1800);
    sendCoolDown(3, 1800);
    openSelection(103);
    for (const int hero : {2, 3, 5})
        select.onHeroSelected(hero);
    tap(kSelect, "m_pBtnShark");
    settle();
    EXPECT_EQ(text(kBox, "m_pTextGetRewardIcon"), std::to_string(Player::TimeExchange(3600)));
    EXPECT_EQ(Player::TimeExchange(3600), 10);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    answerBox(kConfirm);
    EXPECT_THAT(server.takeRequests(), ElementsAre("1145: 67000000 02000000 03000000 05000000"));
}

TEST_F(OrbitSharkTest, AUsedAttemptEmptiesTheSlotsAndABoughtOneKeepsThem)
{
    sendCopies(4, {{103, 2}, {101, 3}});
    openSelection(103);
    select.onHeroSelected(1);
    select.onHeroSelected(2);

    sendCopy({101, 2});
    EXPECT_THAT(slotHeroes(), ElementsAre(1, 2, 0));
    sendCopy({103, 3, 1});
    EXPECT_THAT(slotHeroes(), ElementsAre(1, 2, 0));
    EXPECT_THAT(text(kSelect, "m_pTextvenueTime"), HasSubstr("3/3"));
    sendCopy({103, 2, 1});
    EXPECT_THAT(slotHeroes(), ElementsAre(0, 0, 0));
    EXPECT_TRUE(select.getSelection().empty());

    // A record whose attempts did not change shows the venue anew, and so empties the slots too.
    select.onHeroSelected(3);
    sendCopy({103, 2, 1});
    EXPECT_THAT(slotHeroes(), ElementsAre(0, 0, 0));
    EXPECT_TRUE(select.getSelection().empty());
}

// The day's count refreshes the counts and the button that buys more, but the mark for no extortion left waits for the
// venue to be shown again.
TEST_F(OrbitSharkTest, TheSelectionMarksTheLastExtortionOnlyWhenAVenueIsShown)
{
    sendCopies(4, {{103, 2}});
    openSelection(103);
    server.deliver(serverFrame(1144, 12).i32(4, 0));
    EXPECT_EQ(text(kSelect, "m_pTextSharkTime"), "0/10");
    EXPECT_TRUE(member(kSelect, "m_pBtnAddSharkTime").isVisible());
    EXPECT_FALSE(member(kSelect, "m_pEffectAddShark").isVisible());
    select.setVenueID(103);
    EXPECT_TRUE(member(kSelect, "m_pEffectAddShark").isVisible());
}

TEST_F(OrbitSharkTest, TheSelectionShowsTheButtonsThatTheVenuesAttemptsAllow)
{
    const struct
    {
        int attempts;
        bool send;
        bool buy;
        bool buyBeside;
    } cases[] = {{2, true, false, false}, {0, false, true, true}, {-1, false, true, false}};
    for (const auto& [attempts, send, buy, buyBeside] : cases)
    {
        sendCopies(4, {{103, attempts}});
        openSelection(103);
        EXPECT_EQ(member(kSelect, "m_pBtnShark").isVisible(), send) << attempts;
        EXPECT_EQ(member(kSelect, "m_pBtnAddShark").isVisible(), buy) << attempts;
        EXPECT_EQ(member(kSelect, "m_pBtnAddVenueTime").isVisible(), buyBeside) << attempts;
    }
}

// Venue 999 has a record but no elite copy in the tables: showing it only refreshes the counts and empties the slots'
// choice. A venue without a record changes nothing at all.
TEST_F(OrbitSharkTest, AVenueWithoutAnEliteCopyOnlyEmptiesTheChoice)
{
    sendCopies(4, {{103, 2}, {999, 1}});
    openSelection(103);
    select.onHeroSelected(1);
    select.setVenueID(555);
    EXPECT_THAT(select.getSelection(), ElementsAre(1));

    server.deliver(serverFrame(1144, 12).i32(4, 2));
    select.setVenueID(999);
    EXPECT_TRUE(select.getSelection().empty());
    EXPECT_EQ(select.getVenueID(), 103);
    EXPECT_EQ(text(kSelect, "m_pTextSharkTime"), "2/10");
    EXPECT_EQ(text(kSelect, "m_pTextvenueTime"), "Attempts left 2/3");
}

TEST_F(OrbitSharkTest, TheSelectionBuysAttemptsAndExtortionsForGems)
{
    sendCopies(4, {{103, 0}});
    openSelection(103);
    for (const char* button : {"m_pBtnAddShark", "m_pBtnAddVenueTime"})
    {
        tap(kSelect, button);
        settle();
        EXPECT_EQ(text(kBox, "m_pTextInfo"), "Buy attempt 1 at this venue for today?") << button;
        answerBox(kConfirm);
        EXPECT_THAT(server.takeRequests(), ElementsAre("1150: 67000000")) << button;
    }
    tap(kSelect, "m_pBtnAddSharkTime");
    answerBox(kConfirm);
    EXPECT_THAT(server.takeRequests(), ElementsAre("1149"));
}

// Short of gems, the box has opened the shop: the selection and the overview behind it close, and nothing is sent.
TEST_F(OrbitSharkTest, ShortOfGemsForARestingHeroClosesTheSelectionAndTheOverview)
{
    sendCopies(4, {{103, 2}});
    sendCoolDown(2, 3600);
    openOverview();
    openSelection(103);
    GetMainPlayer()->SetCredit(0);
    select.onHeroSelected(2);
    select.onSharkButtonClicked();
    settle();
    EXPECT_EQ(text(kBox, "m_pTextTitle"), "Heroes Resting");
    EXPECT_EQ(text(kBox, "m_pTextInfo"), "Some of your heroes still rest. Send them at once for 10 gems?");
    answerBox(kConfirm);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_FALSE(isOpen(kSelect));
    EXPECT_FALSE(isOpen(kOverview));
}

// A resting hero's cell shows its mask; a hero in a slot is neither locked nor marked there, as he is in the list.
TEST_F(OrbitSharkTest, HeroCellsShowTheChoiceAndTheRest)
{
    sendCopies(4, {{103, 2}});
    sendCoolDown(3, 1800);
    openSelection(103);
    select.onHeroSelected(1);
    const auto listed = [this](int heroId) {
        const std::vector<int>& heroes = select.getHeroList();
        return heroCell(static_cast<int>(std::ranges::find(heroes, heroId) - heroes.begin()));
    };
    const struct
    {
        SharkSelectHeroCell* cell;
        bool locked;
        bool marked;
        bool resting;
    } cases[] = {{listed(1), true, true, false}, {listed(3), false, false, true}, {slotCell(0), false, false, false}};
    for (const auto& [cell, locked, marked, resting] : cases)
    {
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->isLocked(), locked) << cell->getHeroID();
        EXPECT_EQ(cell->member("m_pImgdefenderplay").isVisible(), marked) << cell->getHeroID();
        for (const char* name : {"m_pImgCdMask", "m_pTextSharkCd", "m_pTextHeroType"})
            EXPECT_EQ(cell->member(name).isVisible(), resting) << cell->getHeroID() << " " << name;
    }
    EXPECT_EQ(listed(3)->member("m_pTextHeroType").text(), "Resting");
}

TEST_F(OrbitSharkTest, PagesRoundTheVenuesWithEliteCopies)
{
    sendCopies(4, kFiveVenues);
    openSelection(203);
    select.onLastButtonClicked();
    EXPECT_EQ(select.getVenueID(), 201);
    EXPECT_EQ(text(kSelect, "m_pTextVenueName"), "Salt Road");
    select.onNextButtonClicked();
    select.onNextButtonClicked();
    EXPECT_EQ(select.getVenueID(), 103);

    // A venue without an elite copy changes nothing.
    select.setVenueID(999);
    EXPECT_EQ(select.getVenueID(), 103);
}

TEST_F(OrbitSharkTest, StrongerHeroesShortenTheExtortionToNothingAtMost)
{
    m_content.write("resource/xml/shark.xml", R"(<Shark><BlackmailRenew/><PVEBuyTime/>
        <HeroSword><Row Point="0" TimeShorten="50"/><Row Point="999999" TimeShorten="0"/></HeroSword>
        <MajorPVE><Venue ID="103" PVETime="3" Chip="105" Time="3600"/></MajorPVE></Shark>)");
    SharkConfig::singleton()->loadSharkConfig();
    sendCopies(4, {{103, 2}});
    openSelection(103);
    EXPECT_THAT(text(kSelect, "m_pTextSharkTimeValue"), HasSubstr("1h"));
    select.onHeroSelected(1);
    EXPECT_THAT(text(kSelect, "m_pTextSharkTimeValue"), HasSubstr("30m00s"));
    select.onHeroSelected(2);
    EXPECT_THAT(text(kSelect, "m_pTextSharkTimeValue"), Not(HasSubstr("s")));
}

// The hero shard guide opens the selection without the overview.
TEST_F(OrbitSharkTest, AnExtortionSentWithoutTheOverviewStillShowsItsResult)
{
    sendCopies(4, {{103, 2}});
    openSelection(103);
    select.onHeroSelected(1);
    select.onSharkButtonClicked();
    server.deliver(reward(103, {1, 0, 0}, {{105, 2}}));
    settle();
    ASSERT_TRUE(isOpen(kCheck));
    EXPECT_THAT(check.getRewards(), ElementsAre(std::pair(105, 2)));
}

// The hero table also holds heroes 7 and 8, which the player has not won: they take no slot, as 0 takes none.
TEST_F(OrbitSharkTest, TheResultGivesNoSlotToAHeroThePlayerDoesNotOwn)
{
    const auto shownSlots = [] {
        std::vector<int> shown;
        for (int slot = 1; slot <= 3; ++slot)
        {
            engine::Node* holder = member(kCheck, numbered("m_pImgHeroQuality_", slot)).node();
            engine::Node* cell = holder->getChildByTag(OrbitSharkCheckUI::SC_SELECT_HERO_TAG);
            shown.push_back(cell && cell->isVisible() ? 1 : 0);
        }
        return shown;
    };
    check.showUI(true);
    for (const auto& [heroes, shown] : std::vector<std::pair<std::array<int, 3>, std::vector<int>>>{
             {{7, 2, 8}, {1, 0, 0}}, {{2, 3, 4}, {1, 1, 1}}, {{7, 0, 8}, {0, 0, 0}}, {{8, 9, -1}, {0, 0, 0}}})
    {
        check.onSetRewardInfo(reward(103, heroes, {{105, 1}}).data());
        settle();
        EXPECT_EQ(shownSlots(), shown) << heroes[0] << " " << heroes[1] << " " << heroes[2];
    }
}

// The shard of venue 203 is Pyra's, whom the player has not won: her frame stays as the layout has it, the first
// kind's, where the shard of 103, Gorrim's, takes his kind's, the second.
TEST_F(OrbitSharkTest, TheResultStylesTheShardFrameOnlyForAHeroThePlayerOwns)
{
    const auto framePicture = [](int kind) {
        return engine::TextureCache::shared().addImage("ui/battle/hero_frame_" + std::to_string(kind) + ".png");
    };
    for (const auto& [venueId, kind] : {std::pair(203, 1), std::pair(103, 2)})
    {
        check.showUI(true);
        check.onSetRewardInfo(reward(venueId, {1, 0, 0}, {{105, 1}}).data());
        settle();
        auto* frame = dynamic_cast<engine::Scale9Sprite*>(member(kCheck, "m_pImgCheckQuality").node());
        ASSERT_TRUE(frame && frame->getSpriteFrame()) << venueId;
        EXPECT_EQ(frame->getSpriteFrame()->getTexture(), framePicture(kind)) << venueId;
    }
}

// Redrawing the slots reloads the hero list and puts its content offset back where it was, as the overview does: when
// the list grows, its rows move with the growth instead of staying in view.
TEST_F(OrbitSharkTest, RedrawingTheSlotsKeepsTheHeroListsContentOffset)
{
    // Two heroes a row: the six heroes take three rows, and eight take four.
    m_content.write("resource/ui/orbit_shark_select.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CUILayer name="m_pListView" size="250,370" pos="10,10"/></CUILayer></layout>)");
    sendCopies(4, {{103, 2}});
    openSelection(103);
    ASSERT_EQ(select.getHeroesPerRow(), 2u);
    CUITableView& table = *select.getTable();
    const float rowHeight = table.getContentSize().height / 3;
    ASSERT_GT(rowHeight, 0);
    const engine::Point top = table.getContentOffset();

    sendHero(7);
    sendHero(8);
    // The venue's record comes again, and showing it lists the heroes anew.
    sendCopy({103, 2});
    ASSERT_EQ(select.getHeroList().size(), 8u);
    EXPECT_FLOAT_EQ(table.getContentSize().height, 4 * rowHeight);
    EXPECT_EQ(table.getContentOffset(), top);
}

// A venue or hero cell whose layout cannot be read leaves its place empty, and the tutorial finds no cell there. The
// rows are still there: the grids were measured by the last cells that were read.
TEST_F(OrbitSharkTest, ACellThatCannotBeMadeLeavesItsPlaceEmpty)
{
    sendCopies(4, kFiveVenues);
    const auto reopenWithout = [this](const char* cellLayout, CUIDialogManager& dialog, const auto& open) {
        open();
        dialog.closeUI(true);
        settle();
        m_content.write(cellLayout, "<layout>");
        engine::Layout::forgetAll();
        open();
    };
    const auto pointsAtACell = [](CUIDialogManager& dialog) {
        engine::Node* node = nullptr;
        engine::Node* parent = nullptr;
        float x = 0;
        float y = 0;
        return dialog.getController(node, parent, "cell", 0, x, y);
    };

    reopenWithout(OrbitSharkCell::SC_CCB_FILE_PATH, overview, [this] { openOverview(); });
    ASSERT_TRUE(overview.getTable()->cellAtIndex(0));
    EXPECT_FALSE(overview.getTable()->cellAtIndex(0)->getChildByTag(0));
    EXPECT_FALSE(pointsAtACell(overview));

    reopenWithout(SharkSelectHeroCell::SC_CCB_FILE_PATH, select, [this] { openSelection(103); });
    ASSERT_TRUE(select.getTable()->cellAtIndex(0));
    EXPECT_FALSE(select.getTable()->cellAtIndex(0)->getChildByTag(0));
    EXPECT_FALSE(pointsAtACell(select));
}
