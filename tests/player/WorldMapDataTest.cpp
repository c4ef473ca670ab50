#include "PlayerDataTest.h"
#include "core/TextSources.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"
#include "support/CostGrowth.h"
#include "ui/TipUIMgr.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using State = OrbitVenue::State;

namespace
{
// On the sample map: area 1 has the venues 101 to 103, area 2 those from 201.
class WorldMapDataTest : public PlayerDataTest
{
protected:
    WorldMapDataTest()
    {
        for (const int area : {1, 2})
        {
            map.addArea(area, nullptr, {});
            for (const int venue : {1, 2, 3})
                map.addVenue(area, area * 100 + venue, nullptr);
        }
    }

    void passSeconds(int count)
    {
        for (int second = 0; second < count; ++second)
        {
            m_clock.frame(1s);
            map.Run();
        }
    }

    OrbitMapManager& map = *OrbitMapManager::singleton();
    SharkManager& sharks = *SharkManager::singleton();
};
} // namespace

TEST_F(WorldMapDataTest, TheWholeMapIsAskedForOncePerLogin)
{
    int loads = 0;
    map.m_fnLoadEnd = [&] { ++loads; };
    server.deliver(serverFrame(2780, 64));
    map.enter();
    server.deliver(serverFrame(2779, 80).i32(8, 1).i32(24, 2).i32(24 + 16, 777));
    server.deliver(serverFrame(2781, 8).i32(4, 1));
    map.exit();
    map.enter();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2750", "2774", "2778", "1140", "2774"));
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(map.getMailCount(), 1);
    EXPECT_EQ(map.getMailInfo(0)->time, 777);

    reload();
    EXPECT_EQ(map.getVenue(101), nullptr);
    map.enter();
    EXPECT_EQ(server.takeRequests().size(), 4u);
}

TEST_F(WorldMapDataTest, VenuesFollowTheLastMessageAndCoolDownOnceASecond)
{
    server.deliver(2754, "01000000 01000000");
    server.deliver(2761, "66000000");
    const MessageWriter occupied = serverFrame(2759, 72).i32(8 + 4, 103).i32(8 + 16, 5).text(8 + 32, 32, "Vex");
    server.deliver(occupied);
    server.deliver(occupied);
    EXPECT_EQ(std::tuple(map.getVenue(101)->state, map.getVenue(102)->state, map.getVenue(103)->state,
                         map.getVenue(201)->state),
              std::tuple(State::Held, State::OpenToAttack, State::Occupied, State::Locked));
    EXPECT_EQ(FormatStringBySourceID("{orbit_venue_hold}/{orbit_venue_max} in {orbit_area_hold}").str(), "1/3 in 1");

    passSeconds(2);
    EXPECT_EQ(map.getVenue(103)->coolDown, 3);
    map.exit();
    passSeconds(5);
    EXPECT_EQ(map.getVenue(103)->coolDown, 0);

    map.reqResetVenue(103, true);
    map.reqUnlockArea(2);
    map.reqUnlockArea(99);
    EXPECT_THAT(server.takeRequests(), ElementsAre("2766: 01000000 67000000", "2763: 02000000"));
}

TEST_F(WorldMapDataTest, IncomeFillsTheStoreUntilItIsCollected)
{
    const char* income = "02000000 dc050000 03000000 ee020000 00000000 00000000";
    server.deliver(2784, "01000000");
    server.deliver(2775, income);
    // (1500 / 6000 + 750 / 6000) / 2, cut to hundredths.
    EXPECT_FLOAT_EQ(map.getIncomePercent(), 0.18f);
    EXPECT_EQ(map.getHeldVenueCount(), 1);
    // A count that the table has no row for is kept, and leaves the store as it was.
    server.deliver(2784, "00000000");
    EXPECT_EQ(map.getHeldVenueCount(), 0);
    EXPECT_FLOAT_EQ(map.getIncomePercent(), 0.18f);

    server.deliver(2764, income);
    EXPECT_EQ(map.getIncomePercent(), 0);
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre("Collected 1500 gold and 750 elixir."));
}

TEST_F(WorldMapDataTest, EliteCopiesAreOrderedByShardAndCoolDownsGoNegative)
{
    give("shark",
         R"(<Shark><BlackmailRenew/><PVEBuyTime/><HeroSword/>
        <MajorPVE><Venue ID="3" Chip="1"/><Venue ID="5" Chip="2"/><Venue ID="7" Chip="1"/></MajorPVE></Shark>)");
    give("item", R"(<Items><Item Id="1" Order="1"/><Item Id="2" Order="9"/></Items>)");
    std::vector<int> changed;
    sharks.onRegisterVenueInfoChanged(this, [&](const std::vector<int>& venues) { changed = venues; });

    server.deliver(serverFrame(1143, 36).i32(8, 5).i32(12, 1));
    server.deliver(serverFrame(1141, 108).u32(4, 3).i32(8, 4).i32(16, 7).i32(48, 1).i32(80, 3));
    EXPECT_THAT(changed, ElementsAre(7, 1, 3));
    EXPECT_THAT(sharks.getSharkIDList(), ElementsAre(5, 3, 7, 1));
    EXPECT_TRUE(sharks.getSharkInfoByVenueID(5)->canExtort());

    server.deliver(1151, "01000000 0c000000 58020000");
    m_clock.frame(610s);
    reload();
    EXPECT_EQ(sharks.getExtortHeroCD(12).getExtCDTime(), -10);
    EXPECT_EQ(sharks.getUseHeroCount(), 1);
    EXPECT_TRUE(sharks.getSharkMap().empty());
}

// A copy of a new venue takes its place in the list, rather than all venues being sorted again for each.
TEST_F(WorldMapDataTest, ManyEliteCopiesAreListedInTimeThatGrowsWithThem)
{
    static constexpr int kVenues = 3000;
    std::string venues;
    for (int venue = 1; venue <= 2 * kVenues; ++venue)
        venues += "<Venue ID=\"" + std::to_string(venue) + "\" Chip=\"" + std::to_string(venue % 50 + 1) + "\"/>";
    std::string items;
    for (int item = 1; item <= 50; ++item)
        items += "<Item Id=\"" + std::to_string(item) + "\" Order=\"" + std::to_string(item * 37 % 11) + "\"/>";
    give("shark", "<Shark><BlackmailRenew/><PVEBuyTime/><HeroSword/><MajorPVE>" + venues + "</MajorPVE></Shark>");
    give("item", "<Items>" + items + "</Items>");
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        std::vector<MessageWriter> frames;
        for (int venue = times * kVenues; venue >= 1; --venue)
            frames.push_back(std::move(serverFrame(1143, 36).i32(8, venue)));
        return [this, times, frames = std::move(frames)] {
            reload();
            for (const MessageWriter& frame : frames)
                server.deliver(frame);
            ASSERT_EQ(sharks.getSharkIDList().size(), static_cast<size_t>(times * kVenues));
            // The highest order, 10, is that of items 8, 19, 30 and 41; item 41 is the shard of venues 40, 90, ...
            EXPECT_THAT(std::vector(sharks.getSharkIDList().begin(), sharks.getSharkIDList().begin() + 2),
                        ElementsAre(40, 90));
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}

// The record's first two bytes are unsigned; its cool-down is signed, and one of zero or less is not counted down.
TEST_F(WorldMapDataTest, AnOccupationRecordIsReadWithItsSigns)
{
    MessageWriter occupied = serverFrame(2760, 8 + 2 * 64);
    occupied.i32(4, 0x00070002); // Only the low 16 bits count.
    occupied.u8(8, 200).u8(9, 250).i32(8 + 4, 102).i32(8 + 8, 12345).i32(8 + 12, 77).i32(8 + 16, -5);
    occupied.i64(8 + 24, 0x123456789).text(8 + 32, 32, "Occ");
    occupied.i32(72 + 4, 103).i32(72 + 16, 2);
    server.deliver(occupied);
    const OrbitVenue& venue = *map.getVenue(102);
    EXPECT_EQ(std::tie(venue.state, venue.freezeEventId, venue.ownerTownHallLevel, venue.ownerPower, venue.extraValue,
                       venue.ownerId, venue.ownerName),
              std::tuple(State::Occupied, 200, 250, 12345, 77, 0x123456789, "Occ"));
    EXPECT_EQ(map.getVenue(103)->state, State::Occupied);

    passSeconds(4);
    EXPECT_EQ(map.getVenue(102)->coolDown, -5);
    EXPECT_EQ(map.getVenue(103)->coolDown, 0);
}

// A list of cool-downs holds at most 30 heroes. The cool-down listeners are replaced by their owner's next one, and
// outlive a new login, as the cool-downs do.
TEST_F(WorldMapDataTest, HeroCoolDownsAreTakenThirtyAtMostAndOutliveALogin)
{
    int first = 0;
    int second = 0;
    sharks.onRegisterHeroCDTimeChanged(this, [&] { ++first; });
    sharks.onRegisterHeroCDTimeChanged(this, [&] { ++second; });
    MessageWriter coolDowns = serverFrame(1151, 8 + 40 * 8);
    coolDowns.i32(4, 40);
    for (int hero = 0; hero < 40; ++hero)
        coolDowns.i32(8 + 8 * hero, 100 + hero).i32(12 + 8 * hero, 600);
    server.deliver(coolDowns);
    EXPECT_EQ(std::tuple(first, second), std::tuple(0, 1));
    EXPECT_EQ(sharks.getUseHeroCount(), 30);
    EXPECT_EQ(sharks.getExtortHeroCD(129).getExtCDTime(), 600);
    EXPECT_EQ(sharks.getExtortHeroCD(130).getExtCDTime(), 0);

    reload();
    server.deliver(serverFrame(1151, 16).i32(4, 1).i32(8, 100).i32(12, 0));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(sharks.getUseHeroCount(), 29);
}
