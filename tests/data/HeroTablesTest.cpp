/*
 * Checks how the hero, soldier, growth and station tables are loaded, with small XML texts handed
 * to give before the manager is fetched. Rows that repeat an ID are merged, so many texts state a
 * value once and then repeat the row without it or with an unreadable one. An absent attribute
 * leaves the earlier value alone, while an unreadable one overwrites it with 0. The station tests
 * also cover the sums from battle power to experience, level and skill, and what a second load
 * keeps.
 */
#include "data/hero/CHeroEnterBuildingCfg.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "support/TableTest.h"

#include <cstdio>

using namespace testing;

using HeroTablesTest = TableTest;

TEST_F(HeroTablesTest, RepeatedHeroesAndSoldiersMerge)
{
    give("hero", R"(<h ImagePath="i/" PreFrameLayCount="0.5">
        <h ID="1" Range="4" SoldierID="1,2" IconFile_R="r"><q QUA="1"><s Star="1" ATK="5" HP="6"/></q></h>
        <h ID="1" SoldierID="3" ModelFile="m"><q QUA="1"><s Star="1" HP="7"/><s HP="8"/></q></h><h Range="9"/></h>)");
    const HeroConfigManager& heroes = *HeroConfigManager::singleton();
    const HeroConfig& hero = *heroes.GetConfig(1);
    // The last row has no ID, so its Range of 9 is dropped instead of reaching the hero before it.
    EXPECT_EQ(hero.range, 4);
    // An absent RageType reads as -1, which keeps it apart from the 0 of an unreadable one.
    EXPECT_EQ(hero.rageType, -1);
    EXPECT_EQ(hero.preFrameLayCount, 0.5f);
    // The icon takes its folder from ImagePath on the root element, while the model file gets a
    // fixed folder.
    EXPECT_EQ(hero.iconFileR, "i/r");
    EXPECT_EQ(hero.modelFile, "resource/hero/m");
    // Soldier lists of repeated rows are joined, whereas single values such as HP are replaced.
    EXPECT_THAT(hero.soldierIds, ElementsAre(1, 2, 3));
    EXPECT_EQ(heroes.GetConfig(1, 1, 1)->atk, 5);
    // The repeated star brings HP 7 and no ATK, so the 5 above survives. The row with HP 8 names
    // no Star and is dropped.
    EXPECT_EQ(heroes.GetConfig(1, 1, 1)->hp, 7);
    EXPECT_EQ(heroes.GetConfig(1, 2, 1), nullptr);

    give("soldier",
         R"(<s><s ID="1" CD="3" Character="1=a"><l Lv="0" Num="4"/></s><s ID="1"><l Lv="0" HP="5"/></s></s>)");
    const SoldierConfigManager& soldiers = *SoldierConfigManager::singleton();
    EXPECT_EQ(soldiers.GetConfig(1)->cd, 3);
    EXPECT_THAT(soldiers.GetConfig(1)->characters, IsEmpty());
    // Level 0 is a real level here. Its two rows merge as well: HP comes from the second, Num from
    // the first.
    EXPECT_EQ(soldiers.GetConfig(1, 0)->hp, 5);
    EXPECT_EQ(soldiers.getSoldierMaxSoldier(1, 0), 4);
}

TEST_F(HeroTablesTest, ANumberThatIsThereButUnreadableReadsAsZero)
{
    give("hero", R"(<h>
        <h ID="1" Range="4" RageType="2"><q QUA="1" ATKGrow="1.5" Projectile="3"><s Star="1" ATK="5"/></q></h>
        <h ID="1" Range="far" RageType="x"><q QUA="1" ATKGrow="much" Projectile="?"><s Star="1" ATK="-"/></q></h>
    </h>)");
    const HeroConfigManager& heroes = *HeroConfigManager::singleton();
    EXPECT_EQ(heroes.GetConfig(1)->range, 0);
    // Being unreadable gives 0, not the -1 that stands for an absent RageType.
    EXPECT_EQ(heroes.GetConfig(1)->rageType, 0);
    EXPECT_EQ(heroes.GetConfig(1, 1)->atkGrow, 0);
    EXPECT_EQ(heroes.GetConfig(1, 1)->projectile, 0);
    EXPECT_EQ(heroes.GetConfig(1, 1, 1)->atk, 0);

    give("soldier", R"(<s><s ID="1" CD="3" HitSound="4"><l Lv="1" Num="4" HP="9"/></s>
                          <s ID="1" CD="soon"><l Lv="1" Num="few"/></s></s>)");
    const SoldierConfigManager& soldiers = *SoldierConfigManager::singleton();
    EXPECT_EQ(soldiers.GetConfig(1)->cd, 0);
    // The second row has no HitSound at all, so the 4 stays, unlike CD, which is there but
    // unreadable.
    EXPECT_EQ(soldiers.GetConfig(1)->hitSound, 4);
    EXPECT_EQ(soldiers.GetConfig(1, 1)->num, 0);
    EXPECT_EQ(soldiers.GetConfig(1, 1)->hp, 9);

    give("hero_expand", R"(<h><LvType><t ID="1"><s Star="1" MaxLvl="20" NeedLvl="5"/><s Star="1" MaxLvl="top"/></t>
        </LvType><ExpType><t ID="1"><l Lv="2" Exp="9"/><l Lv="2" Exp="lots"/></t></ExpType>
        <RageType><t ID="1"><r RangeMax="500"/><r RangeMax="full"/></t></RageType></h>)");
    give("hero_weight", R"(<w speed_coefficient="fast" star_coefficient="3"/>)");
    // This manager answers from both hero_expand and hero_weight, so both are given before it is
    // fetched.
    const HeroExConfigMgr& growth = *HeroExConfigMgr::singleton();
    EXPECT_EQ(growth.getHeroStarLV(1, 1)->maxLvl, 0);
    EXPECT_EQ(growth.getHeroStarLV(1, 1)->needLvl, 5);
    EXPECT_EQ(growth.getHeroUpgradeExp(1, 2), 0);
    // The unreadable RangeMax gives 0 and not 30000, the value of a rule that has none.
    EXPECT_EQ(growth.getRageRule(1)->rageMax, 0);
    EXPECT_EQ(growth.getSpeedCoefficient(), 0);
    EXPECT_EQ(growth.getStarCoefficient(), 3);
}

TEST_F(HeroTablesTest, GrowthRowsAnswerZeroOutsideTheirLists)
{
    give("hero_expand", R"(<h><ExpType><t ID="1"><l Lv="2" Exp="9" Num="3,4"/></t></ExpType>
        <SpeedType><t ID="1"><s Star="1" MoveSpeed="30"/><s Star="1"/></t></SpeedType>
        <RageType><t ID="1" RageTime="5"><r RageKillHero="1"/><r RageKillHero="2"/></t></RageType></h>)");
    const HeroExConfigMgr& growth = *HeroExConfigMgr::singleton();

    // Soldiers count from 1: with Num 3,4 the first gets 3 and the second 4, and 0 and 3 fall
    // outside the list.
    for (const auto& [soldier, extra] : {NumberValue{0, 0}, {1, 3}, {2, 4}, {3, 0}})
        EXPECT_EQ(growth.getHeroMaxSoldier(1, 2, soldier), extra) << soldier;
    // The second row for star 1 has no MoveSpeed and leaves the 30 in place. No row names star 2,
    // so it answers 0.
    EXPECT_EQ(growth.getMoveSpeed(1, 1), 30);
    EXPECT_EQ(growth.getMoveSpeed(1, 2), 0);
    // RageTime stands on the type element, not on one of its r rows, and does not reach the rule.
    EXPECT_EQ(growth.getRageRule(1)->rageTime, 0);
    // Both r rows fill one rule, and the later value wins.
    EXPECT_EQ(growth.getRageRule(1)->rageKillHero, 2);
    EXPECT_EQ(growth.getRageRule(1)->rageMax, 30000);
}

TEST_F(HeroTablesTest, AStationedHeroHasTheSkillOfTheLevelBelowTheOneItShows)
{
    give("hero_enter_building", R"(<h><Building ID="32"><Position Pos="1">
        <Level Exp="10" SkillID="101"/><Level Exp="20" SkillID="102"/><Level Exp="30" SkillID="103"/></Position></Building>
        <ExpConvert><Level HeroBattlePower="500" BaseExp="90" ExpRate="0.25"/>
                    <Level HeroBattlePower="2" BaseExp="2" ExpRate="1"/><Level BaseExp="7"/></ExpConvert></h>)");
    const CHeroEnterBuildingCfg& stations = *CHeroEnterBuildingCfg::singleton();
    // The row for power 500 applies: 90 + (703 - 500) x 0.25 = 140.75, and the fraction is cut
    // off. The rows need not be in order of power.
    EXPECT_EQ(stations.getExpByBattlePower(703), 140u);
    // Building 32 has no position 2; the level is then 1, however much experience is passed.
    EXPECT_EQ(stations.getPosLv(32, 2, 99), 1);

    // From power 2 to 499 the experience equals the power, 2 + (power - 2) x 1, so these numbers
    // compare directly with Exp. Reaching a level's Exp exactly still shows that level: 20 shows
    // 2, and 25 shows 3 with the skill of level 2. Past the last Exp, 31 still shows 3 but now has
    // its skill. Power 1 lies below the lowest named power and has no skill.
    const struct
    {
        unsigned power;
        int level;
        int skill;
    } cases[] = {{1, 1, 0}, {5, 1, 101}, {15, 2, 101}, {20, 2, 101}, {25, 3, 102}, {30, 3, 102}, {31, 3, 103}};
    for (const auto& [power, level, skill] : cases)
    {
        EXPECT_EQ(stations.getPosLv(32, 1, stations.getExpByBattlePower(power)), level) << power;
        EXPECT_EQ(stations.getSkillId(32, 1, power), skill) << power;
    }
}

TEST_F(HeroTablesTest, ReloadingTheStationsReplacesThemUnlessTheFileIsUnreadable)
{
    CHeroEnterBuildingCfg stations;
    give("hero_enter_building", R"(<h><Building ID="32" Settle="2"/><Building ID="33" Settle="1"/>
        <ExpConvert><Level HeroBattlePower="100" BaseExp="10" ExpRate="1"/></ExpConvert></h>)");
    stations.loadConfig();
    give("hero_enter_building", R"(<h><Building ID="33" Settle="3"/>
        <ExpConvert><Level HeroBattlePower="200" BaseExp="50" ExpRate="0"/></ExpConvert></h>)");
    stations.loadConfig();
    EXPECT_EQ(stations.getHET_BuildingCfg(32), nullptr);
    EXPECT_EQ(stations.getMaxHero(33), 3);
    // The old conversion row would give 10 + (150 - 100) x 1 = 60. The 0 proves that the rows were
    // replaced, not joined.
    EXPECT_EQ(stations.getExpByBattlePower(150), 0u);
    EXPECT_EQ(stations.getExpByBattlePower(250), 50u);

    // With the file gone the next load fails, and it must leave the stations of the last good load
    // in place.
    std::remove((m_folder.path() + "resource/xml/hero_enter_building.xml").c_str());
    stations.loadConfig();
    EXPECT_EQ(stations.getMaxHero(33), 3);
}
