/*
 * Checks the lookups over the extortion, world map, invasion and scene tables, mainly at their
 * edges: values between rows, past the last row, and rows that repeat an ID. A repeated row is
 * laid over the earlier one, so an attribute it lacks keeps the old value while an unreadable one
 * becomes 0. The tables are written before the managers' singletons are first used. SharkConfig is
 * the exception, as one local object is loaded twice.
 */
#include "data/world/InvadeConfigMgr.h"
#include "data/world/OrbitConfigMgr.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"
#include "support/TableTest.h"

using namespace testing;

using WorldTablesTest = TableTest;

TEST_F(WorldTablesTest, ExtortionNeedsAllItsSectionsAndItsLastBracketGivesNothing)
{
    const std::string sections = R"(<PVEBuyTime><r ID="0" Cost="80"/><r ID="1" Cost="20"/></PVEBuyTime><HeroSword/>
        <BlackmailRenew><r PVEHold="0" Point="5"/><r PVEHold="100" Point="10"/><r PVEHold="200" Point="20"/></BlackmailRenew>)";
    SharkConfig rules;
    give("shark", "<s>" + sections + "</s>");
    rules.loadSharkConfig();
    // A single absent section voids the whole file: the row with ID 1 is there, but MajorPVE is
    // not. The second load shows that an empty MajorPVE is enough.
    EXPECT_EQ(rules.getPVEBuyTime(1), nullptr);

    give("shark", "<s>" + sections + "<MajorPVE/></s>");
    rules.loadSharkConfig();
    // There is no row 7, so the answer comes from row 0, with its cost of 80.
    EXPECT_EQ(rules.getPVEBuyTime(7)->cost, 80);
    // A bracket runs from its own PVEHold up to the next one: 99 gives 5 and 100 gives 10. The
    // last row merely closes the bracket before it, so 200 gives 0 and not 20, while a hold below
    // the first row counts as the first.
    for (const auto& [hold, points] : {NumberValue{-1, 5}, {99, 5}, {100, 10}, {200, 0}})
        EXPECT_EQ(rules.getPoint(hold), points) << hold;
}

TEST_F(WorldTablesTest, WorldMapLookupsFallBackToTheirHighestRows)
{
    give("bossdom", R"(<b><BossdomFreeze><e Item="1" Weight="10"/><e Item="2" Weight="1"/><e Item="3"/>
                                         <e Item="4" Weight="5"/></BossdomFreeze></b>)");
    give("bossdom_earnings",
         R"(<e><t ResourceType="2"><r OccupyStreet="1"/><r OccupyStreet="3"/><r OccupyStreet="4"/></t></e>)");
    give("bossdom_map", R"(<m><a AreaId="2" ThLv="4" VenueMax="6"><v VenueId="9" VenueType="1"/></a>
                              <a AreaId="1" ThLv="1" VenueMax="2"><v VenueId="9" VenueType="2"/></a></m>)");
    give("bossdom_pvp", R"(<p><r Point="0"/><r Point="100"/><r Point="500"/></p>)");
    const OrbitConfigMgr& world = *OrbitConfigMgr::singleton();

    // Weights are running sums: 10, then 10 + 1 = 11. A row without a weight gets 0 and the sum
    // starts again from there, so item 4 has 5 and not 16.
    for (const auto& [item, weight] : {NumberValue{2, 11}, {3, 0}, {4, 5}})
        EXPECT_EQ(world.getFreezeEvent(item)->weight, weight) << item;
    // Street 2 lies in a gap between rows and finds nothing, whereas 9, past the last row, gets
    // the highest row, 4.
    EXPECT_EQ(world.getVenueIncome(2, 2), nullptr);
    EXPECT_EQ(world.getVenueIncome(2, 9)->occupyStreet, 4);
    // Both areas list venue 9, and the one read later wins, although its AreaId is lower.
    EXPECT_EQ(world.getVenueConfig(9)->venueType, 2);
    // Hall level 2 equals no ThLv and gets the 6 of the highest row; level 0 gets 0.
    for (const auto& [hall, venues] : {NumberValue{0, 0}, {1, 2}, {2, 6}})
        EXPECT_EQ(world.getVenueMax(hall), venues) << hall;
    EXPECT_EQ(world.getRewardPvp(499)->point, 100);
    EXPECT_EQ(world.getRewardPvp(10000)->point, 500);
}

TEST_F(WorldTablesTest, AWorldNumberThatIsThereButUnreadableReadsAsZero)
{
    give("bossdom", R"(<b><BossdomFreeze><e Item="1" Weight="10"/><e Item="2" Weight="x"/></BossdomFreeze></b>)");
    give("bossdom_earnings", R"(<e><t ResourceType="2"><r OccupyStreet="1" Income="7" Capacity="8"/>
                                                    <r OccupyStreet="1" Capacity="none"/></t></e>)");
    give("bossdom_map", R"(<m><a AreaId="1" ThLv="3" VenueMax="5"><v VenueId="9" ResourceType="2"/></a>
                              <a AreaId="1" VenueMax="many"><v VenueId="9" ResourceType="?"/></a></m>)");
    const OrbitConfigMgr& world = *OrbitConfigMgr::singleton();

    // An unreadable weight adds 0 to the running sum, which therefore stays at 10. An absent
    // weight would have reset it.
    EXPECT_EQ(world.getFreezeEvent(2)->weight, 10);
    // The second row for street 1 has no Income and keeps 7, but its unreadable Capacity
    // overwrites the 8 with 0.
    EXPECT_EQ(world.getVenueIncome(2, 1)->income, 7);
    EXPECT_EQ(world.getVenueIncome(2, 1)->capacity, 0);
    EXPECT_EQ(world.getAreaConfig(1)->venueMax, 0);
    // The repeated area has no ThLv and keeps 3, so level 3 still finds it, now with a maximum of
    // 0.
    EXPECT_EQ(world.getVenueMax(3), 0);
    EXPECT_EQ(world.getVenueConfig(9)->resourceType, 0);

    give("invade", R"(<i><s ID="1" Postposition="3" DropId="4"/><s ID="1" Postposition="after"/></i>)");
    const InvadeConfig& stage = *InvadeConfigMgr::singleton()->getInvadeConfig(1);
    EXPECT_EQ(stage.postposition, 0);
    EXPECT_EQ(stage.dropId, 4);

    give("scenes", R"(<s><Scene SceneID="1"><l ID="5" Gold="7" Token="2" BossCopy="1"/>
                                         <l ID="5" Gold="much" BossCopy="yes"/></Scene></s>)");
    const SubLevelConfig& pve = *PveLevelConfigMgr::singleton()->getSubLevelConfig(5);
    EXPECT_EQ(pve.gold, 0);
    EXPECT_EQ(pve.token, 2);
    EXPECT_FALSE(pve.bossCopy);
}

TEST_F(WorldTablesTest, InvadersKeepTheirLowBitsAndAMalformedSoldierRepeatsTheOneBefore)
{
    give("invade", R"(<i><s ID="1"><h Hero="257,2,3,4,5,600,65537,8" Soldier="1,2,3;4,5;6,7,264"/>
                                   <h Hero="1,2" Soldier="9;4,5,6"/></s></i>)");
    const auto& heroes = InvadeConfigMgr::singleton()->getInvadeConfig(1)->heroes;

    // This has to be an ASSERT: at() below would throw if a key were absent.
    ASSERT_THAT(heroes, ElementsAre(Key(0), Key(1)));
    // The first number keeps its low 8 bits, 257 - 256 = 1, and the seventh its low 16, 65537 -
    // 65536 = 1; 600 passes unchanged. The row is found under 1, its first number after the cut,
    // while the row with just two hero numbers is found under 0.
    EXPECT_THAT(heroes.at(1).hero, ElementsAre(1, 2, 3, 4, 5, 600, 1, 8));
    // "4,5" is one number short, so the soldier before it is repeated; in the third, 264 is cut to
    // 8.
    EXPECT_THAT(heroes.at(1).soldiers, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(1, 2, 3), ElementsAre(6, 7, 8)));
    // The malformed "9" comes first, with no soldier before it to repeat, and gives zeros.
    EXPECT_THAT(heroes.at(0).soldiers, ElementsAre(ElementsAre(0, 0, 0), ElementsAre(4, 5, 6)));
}

TEST_F(WorldTablesTest, ScenesStartAtTheFirstSceneElementAndMayShareAStage)
{
    give("scenes", R"(<s><x SceneID="9"/><Scene SceneID="2"><l ID="5" Gold="7" BossCopy="1"/></Scene>
                         <y SceneID="1"><l ID="5" BossCopy="-3"/></y></s>)");
    const PveLevelConfigMgr& scenes = *PveLevelConfigMgr::singleton();

    // The x element before the first Scene is skipped, but after that an element of another name,
    // such as y, counts as a scene too.
    EXPECT_EQ(scenes.getLevelCount(), 2);
    // Indexes follow the order of the file, not the IDs: scene 2 comes before scene 1.
    EXPECT_EQ(scenes.getLevelIdByIndex(0), 2);
    EXPECT_EQ(scenes.getSubLevelIdByIndex(1, 0), 5);
    // Both scenes name stage 5 and share one record: the gold of 7 survives from the first, while
    // the later BossCopy of -3 replaces the 1 and reads as false.
    EXPECT_EQ(scenes.getSubLevelConfig(5)->gold, 7);
    EXPECT_FALSE(scenes.getSubLevelConfig(5)->bossCopy);
}
