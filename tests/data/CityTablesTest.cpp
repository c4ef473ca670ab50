/*
 * Loads the city tables from short XML texts and checks what their managers answer. Each test
 * passes its text to give before it first asks for the manager, since the manager answers from the
 * table as it stood at loading. The texts mix good rows with incomplete, repeated and unordered
 * ones, so the expectations fix what loading drops, merges or fills in. Two tests generate large
 * tables instead: one measures how the cost of loading grows, the other finds where a list stops.
 */
#include "data/city/AreaDivideConfigMgr.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/PitConfigMgr.h"
#include "data/city/TimeBuildConfig.h"
#include "support/CostGrowth.h"
#include "support/TableTest.h"

using namespace testing;

using CityTablesTest = TableTest;

namespace
{
// Copies the view into a container that the matchers can compare. An absent view becomes an empty
// list here, so a test that must tell "no such area" from "no blocks" compares the optional itself
// with std::nullopt.
AreaDivideConfigMgr::Blocks blocksOf(std::optional<AreaDivideConfigMgr::BlockView> view)
{
    return view ? AreaDivideConfigMgr::Blocks(view->begin(), view->end()) : AreaDivideConfigMgr::Blocks{};
}
} // namespace

TEST_F(CityTablesTest, BuildingsLoadWithTheirLevels)
{
    give("building", R"(<b Thread1="100" Thread2="200" Thread4="9"><b Id="1" Width="4" Visible="-1">
        <l Lvl="3" ModelFile="m" Building_Evolution="1,2,3;4,5" Number_Of_Buildings="30,5;30,6" Upgrade_Condition="1,2"/>
        <l Lvl="1" Upgrade_Condition="1,2,3"/></b></b>)");
    const BuildConfigManager& buildings = *BuildConfigManager::singleton();
    const BuildConfigLV& level = *buildings.getConfig(1, 3);

    // Thread1 lands at index 2, behind two zeros. The missing Thread3 ends the list, so the 9 of
    // Thread4 is left out.
    EXPECT_THAT(buildings.getBuildQueueCost(), ElementsAre(0, 0, 100, 200));
    EXPECT_EQ(level.building, buildings.getConfig(1));
    EXPECT_EQ(level.building->width, 4);
    // The rows come as level 3, then level 1: the highest level counts, not the last one read.
    EXPECT_EQ(level.building->maxLevel, 3);
    EXPECT_EQ(level.building->modelShowScale, 1);
    EXPECT_FALSE(level.building->visible);
    EXPECT_EQ(level.modelFile, "resource/building/m.ccbi");
    // The first number of an entry is the key and the other two are the value. The entry 4,5 is
    // one number short and is dropped.
    EXPECT_THAT(level.evolution, ElementsAre(Pair(1, NumberValue{2, 3})));
    // Both entries have the key 30, and the later one wins.
    EXPECT_THAT(level.numberOfBuildings, ElementsAre(Pair(30, 6)));
    EXPECT_THAT(level.upgradeConditions, ElementsAre(NumberValue{1, 2}));
    // A condition must have exactly two numbers: 1,2,3 is dropped whole, not cut down to 1,2.
    EXPECT_THAT(buildings.getConfig(1, 1)->upgradeConditions, IsEmpty());
    // Levels may have gaps. Level 2 is null although maxLevel is 3, so a walk up to maxLevel has
    // to check each level.
    EXPECT_EQ(buildings.getConfig(1, 2), nullptr);
}

// A row without an Id is read again into the building before it: what it lacks becomes 0, its levels join the others.
TEST_F(CityTablesTest, ARowWithoutIdRewritesTheBuildingBeforeIt)
{
    give("building", R"(<b><b Height="7"/><b Id="1" Width="4" Visible="1"><l Lvl="3"/></b>
        <b Width="9"><l Lvl="2" Upgrade_Gold="50"/></b><b Id="2" Width="5"/></b>)");
    const BuildConfigManager& buildings = *BuildConfigManager::singleton();
    const BuildConfig& building = *buildings.getConfig(1);

    // The first row has neither an Id nor a building before it, so it creates nothing, not even a
    // building 0.
    EXPECT_EQ(buildings.getConfig(0), nullptr);
    EXPECT_EQ(building.id, 1);
    EXPECT_EQ(building.width, 9);
    EXPECT_FALSE(building.visible);
    // The highest level is counted afresh for the rewriting row, which brings level 2. Level 3 can
    // still be found, but it no longer counts towards maxLevel.
    EXPECT_EQ(building.maxLevel, 2);
    EXPECT_NE(building.GetConfigByLV(3), nullptr);
    ASSERT_NE(buildings.getConfig(1, 2), nullptr);
    EXPECT_EQ(buildings.getConfig(1, 2)->upgradeGold, 50);
    EXPECT_EQ(buildings.getConfig(2)->width, 5);
}

TEST_F(CityTablesTest, TrophiesGoToTheFirstRowThatHoldsTheRank)
{
    give("build_attadd", R"(<b><Effect><r BuildId="167" AddNum="20"/><r BuildId="168"/></Effect>
        <Limit><r RankBegin="1" RankEnd="1" BuildId="167"/><r RankEnd="10" BuildId="168"/></Limit></b>)");
    // Rank 1 goes to 167, whose row comes first, although the second row sets no lower bound. Rank
    // 11 is past both rows and gets 0.
    for (const auto& [rank, building] : {NumberValue{1, 167}, {7, 168}, {11, 0}})
        EXPECT_EQ(TimeBuildConfig::singleton()->getBuildingId(rank), building) << rank;
    // The row of 168 has no AddNum; the expected 20 is the number on the row before it.
    EXPECT_EQ(TimeBuildConfig::singleton()->getAttributeAdd(168), 20);
}

TEST_F(CityTablesTest, AreaBlocksAreSplitAfterEachArea)
{
    give("area_divide", R"(<a><a AreaNum="5" BlockInfo="5,0,0,0"/><a/><a AreaNum="2" BlockInfo="2,0,0,0;9"/>
                              <a AreaNum="1" BlockInfo="1,0,0,0" RewardBuilding="12,30,40,2"/></a>)");
    const AreaDivideConfigMgr& areas = *AreaDivideConfigMgr::singleton();

    // The bare row and the short block 9 leave one box between them, and the rows after them still
    // load.
    EXPECT_THAT(m_boxes, SizeIs(1));
    EXPECT_EQ(areas.getMaxAreaId(), 5);
    // The argument is a position in the order of AreaNum, counted from 0, not an AreaNum. The
    // areas sort as 1, 2, 5, so position 1 is area 2: battle gets the blocks up to and including
    // it, the city those after it.
    EXPECT_THAT(blocksOf(areas.getBlockForBattle(1)), ElementsAre(AreaBlockInfo{1}, AreaBlockInfo{2}));
    EXPECT_THAT(blocksOf(areas.getBlockForCity(1)), ElementsAre(AreaBlockInfo{5}));
    // Position 2 is the last area, so its list is present but empty. Position 3 does not exist and
    // gives no list at all.
    EXPECT_THAT(blocksOf(areas.getBlockForCity(2)), IsEmpty());
    EXPECT_EQ(areas.getBlockForCity(3), std::nullopt);
    EXPECT_EQ(areas.getBlockForBattle(-1), std::nullopt);
    // This look-up takes the AreaNum, unlike the two above. The fourth number of the text, 2,
    // becomes the second field.
    EXPECT_THAT(areas.getAreaDivideData(1)->rewardBuildings, ElementsAre(FieldsAre(12, 2, 30, 40)));
}

// Every area's split reads the blocks of all areas, so the splits must share them rather than copy them.
TEST_F(CityTablesTest, AreaBlocksCostWhatTheTableHolds)
{
    constexpr int kAreas = 3000;
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        std::string rows;
        for (int area = 1; area <= times * kAreas; ++area)
            rows += "<a AreaNum=\"" + std::to_string(area) + "\" BlockInfo=\"" + std::to_string(area) + ",0,0,0\"/>";
        give("area_divide", "<a>" + rows + "</a>");
        // The table is written before this lambda is returned, so the lambda holds just the
        // loading and two look-ups. It loads a manager of its own, which makes every run read the
        // table.
        return [times] {
            AreaDivideConfigMgr areas;
            areas.init();
            const int last = times * kAreas - 1;
            ASSERT_EQ(areas.getBlockForBattle(last)->size(), static_cast<size_t>(last + 1));
            EXPECT_EQ(areas.getBlockForCity(0)->back()[0], last + 1);
        };
    });
    // Doubled rows cost about 2 times as much if the work is linear and about 4 times if it is
    // quadratic, so 3 separates the two. Copied splits would hold 3,000 x 3,000 = 9,000,000 blocks
    // for the smaller table.
    EXPECT_LT(growth.factor(), 3) << growth;
}

TEST_F(CityTablesTest, ACommonTrapUpgradeReachesEveryTrapThatHasOneOfItsOwn)
{
    give("pit_science", R"(<p><p ID="1" PitID="-1" Effect="8"><l Value="3" Maintain="4"/></p><p/>
        <p ID="2" PitID="20"/><p ID="3" PitID="10" Effect="5"><l/><l Value="6" ShowValue="600"/></p></p>)");
    const PitConfigMgr& science = *PitConfigMgr::singleton();

    EXPECT_THAT(m_boxes, SizeIs(1));
    // The building's own upgrade comes first, then the common one, whose PitID is -1, although the
    // table lists them the other way round.
    EXPECT_THAT(*science.getBuildBindPit(10), ElementsAre(3, 1));
    EXPECT_THAT(science.getPitBuildList(), ElementsAre(10, 20));
    // Levels count from 0 in the order of their rows, so two rows make 1 the highest.
    EXPECT_EQ(science.getMaxLevel(3), 1);
    EXPECT_EQ(science.getPitUpgradeData(3, -1), nullptr);

    ShowPitEffectData shown;
    science.getPitShowEffectData(3, 1, shown);
    // The second call adds to what the first left in shown. Effect 5 fills the fifth of seven
    // slots with its ShowValue of 600, not its Value of 6. Effect 8 has no slot, yet its Maintain
    // still arrives.
    science.getPitShowEffectData(1, 0, shown);
    EXPECT_THAT(shown.effects, ElementsAre(0, 0, 0, 0, 600, 0, 0));
    EXPECT_EQ(shown.maintain, 4);
}

// Each upgrade for every building is listed once a building: 1,100 of them over 1,000 buildings stop at the 1,048 that
// keep the list within 2^20 entries.
TEST_F(CityTablesTest, UpgradesForEveryTrapAreListedWithinABound)
{
    std::string rows;
    for (int id = 1; id <= 1000; ++id)
        rows += "<p ID=\"" + std::to_string(id) + "\" PitID=\"" + std::to_string(id) + "\"/>";
    for (int id = 1001; id <= 2100; ++id)
        rows += "<p ID=\"" + std::to_string(id) + "\" PitID=\"-1\"/>";
    give("pit_science", "<p>" + rows + "</p>");
    const PitConfigMgr& science = *PitConfigMgr::singleton();

    // 1,048 x 1,000 = 1,048,000 fits within 1,048,576; one more upgrade would make 1,049,000.
    EXPECT_EQ(science.getPitBuildList().size(), 1048u * 1000u);
    ASSERT_NE(science.getBuildBindPit(7), nullptr);
    EXPECT_EQ(science.getBuildBindPit(7)->size(), 1u + 1048u);
    // Common upgrades are taken from the lowest ID up, so 1001 to 2048 stay and 2049 to 2100 are
    // left out.
    EXPECT_EQ(science.getBuildBindPit(7)->back(), 1000 + 1048);
}

TEST_F(CityTablesTest, ATrapUpgradesNumberThatIsThereButUnreadableReadsAsZero)
{
    give("pit_science", R"(<p><p ID="1" PitID="10" Effect="5"/><p ID="1" PitID="all" Effect="6"/></p>)");
    const PitConfig& upgrade = *PitConfigMgr::singleton()->getPitConfig(1);
    // The second row has the same ID and is merged into the first: its unreadable PitID replaces
    // the 10 with 0 instead of leaving it.
    EXPECT_EQ(upgrade.pitId, 0);
    EXPECT_EQ(upgrade.effect, 6);
}
