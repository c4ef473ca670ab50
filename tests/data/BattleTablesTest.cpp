/*
 * Checks how the battle tables turn their XML files into rows: defaults, conversions, bounds, and
 * what a repeated or missing id does. Tables are read on first use through singleton(), so give()
 * has to write a file before that call, and a changed file is seen only after release(). Message
 * boxes raised while reading are collected in m_boxes.
 */
#include "data/battle/BattleTeamCfg.h"
#include "data/battle/CAttrRestrictionConfig.h"
#include "data/battle/CBattleAIConfig.h"
#include "data/battle/CBuffConfig.h"
#include "data/battle/CPassivityConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/battle/EffectConfigManager.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/legacy/ParaManager.h"
#include "support/TableTest.h"

using namespace testing;

using BattleTablesTest = TableTest;

TEST_F(BattleTablesTest, SkillLevelsAreFilledUpConvertedAndSharedBetweenTheFiles)
{
    give("strategic_skill", R"(<s ImagePath="i/"><k ID="2" Icon="a.png" Rage="5" Wide="3"/></s>)");
    // Level 3 appears twice and its rows merge: CD 1030 stays as 25 frames, and the rage lists
    // join to 1, 2, 3. Level 2 is filled in with defaults, while levels 0 and 2000000000 make no
    // row. For skill 2, the icon of strategic_skill wins, but the Rage of skill does.
    give("skill", R"(<s><k ID="1"><l Lv="3" CD="1030" CommonDamagePercent="50" RageHandRaid="1,2"/><l Lv="0"/>
                                  <l Lv="3" RageHandRaid="3"/><l Lv="2000000000"/></k>
                        <k ID="2" Icon="b.png"><l Lv="1" Rage="6"/></k></s>)");
    const CSkillConfingMgr& skills = *CSkillConfingMgr::singleton();

    EXPECT_EQ(skills.getSkillConfig(1)->maxLv, 3);
    EXPECT_EQ(skills.getSkillLvConfig(1, 2)->level, 0);
    EXPECT_EQ(skills.getSkillLvConfig(1, 2)->coolDownFrame, 99999);
    EXPECT_EQ(skills.getSkillLvConfig(1, 3)->coolDownFrame, 25);
    EXPECT_EQ(skills.getSkillLvConfig(1, 3)->commonDamagePercent, 0.5f);
    EXPECT_THAT(skills.getSkillLvConfig(1, 3)->attackRage, ElementsAre(1, 2, 3));
    EXPECT_EQ(skills.getSkillLvConfig(1, 0), nullptr);
    EXPECT_EQ(skills.getSkillUpgradeExp(1, 4), 0);

    EXPECT_EQ(skills.getSkillConfig(2)->icon.str(), "i/a.png");
    EXPECT_EQ(skills.getStraSkillConfig(2)->rage, 6);
    EXPECT_EQ(skills.getStraSkillConfig(2)->skillWide, 3);
}

// A skill makes a row for each level up to the highest it names; many skills at level 1000 stop at 2^18 rows in all.
TEST_F(BattleTablesTest, SkillLevelRowsStopAtABound)
{
    std::string skills;
    // 262 skills of 1000 levels make 262,000 rows, and one more would pass 2^18 = 262,144. Later
    // skills still exist, but with a highest level of 0.
    for (int id = 1; id <= 300; ++id)
        skills += "<k ID=\"" + std::to_string(id) + "\"><l Lv=\"1000\"/></k>";
    give("skill", "<s>" + skills + "</s>");
    const CSkillConfingMgr& table = *CSkillConfingMgr::singleton();

    EXPECT_EQ(table.getSkillMaxLv(262), 1000);
    EXPECT_EQ(table.getSkillMaxLv(263), 0);
    EXPECT_EQ(table.getSkillMaxLv(300), 0);
    EXPECT_NE(table.getSkillConfig(300), nullptr);
}

TEST_F(BattleTablesTest, StrategiesCountLevelsByPositionAndLoadOnPastARowWithoutId)
{
    // Levels count from 0 by position, so Lv 9 is ignored and two rows give a highest level of 1;
    // no rows give -1. SkillGrid lists thresholds: 4 reaches only the first, 5 the second, and
    // even 0 opens one bar.
    give("strategic", R"(<s SkillGrid="1,5,10"><a/><a ID="1" legal="1"><l Lv="9"/><l UpExp="4"/></a><a ID="2"/></s>)");
    const StrategyConfigMgr& strategies = *StrategyConfigMgr::singleton();

    EXPECT_THAT(m_boxes, ElementsAre("loadItemConfig: loadPitConfig err: "));
    EXPECT_THAT(strategies.getStrategySkillList(), ElementsAre(1));
    EXPECT_EQ(strategies.getMaxLevel(1), 1);
    EXPECT_EQ(strategies.getMaxLevel(2), -1);
    EXPECT_EQ(strategies.getUpgradeExp(1, 1), 4);
    EXPECT_EQ(strategies.getUpgradeExp(1, 2), -1);
    for (const auto& [value, open] : {NumberValue{0, 1}, {4, 1}, {5, 2}, {99, 3}})
        EXPECT_EQ(strategies.getSkillBarOpenNum(value), open) << value;
}

TEST_F(BattleTablesTest, EachStrategyWithoutAnIdShowsABoxAndARepeatedIdAddsItsRows)
{
    // An ID that is no number counts as missing. The second element with ID 1 appends its row as
    // level 2 and lists the strategy again, though it has no legal attribute. A cost needs two
    // numbers: 7 alone gives an empty value, and the third number of 1,2,3 is dropped.
    give("strategic",
         R"(<s><a ID="1" legal="1"><u/><u Cost="7"/></a><a ID="x"/><a/><a ID="1"><u Cost="1,2,3"/></a></s>)");
    const StrategyConfigMgr& strategies = *StrategyConfigMgr::singleton();

    EXPECT_THAT(m_boxes, ElementsAre("loadItemConfig: loadPitConfig err: ", "loadItemConfig: loadPitConfig err: "));
    EXPECT_THAT(strategies.getStrategySkillList(), ElementsAre(1, 1));
    EXPECT_EQ(strategies.getMaxLevel(1), 2);
    EXPECT_EQ(strategies.getStrategyUpgradeData(1, 1)->cost, NumberValue());
    EXPECT_EQ(strategies.getStrategyUpgradeData(1, 2)->cost, (NumberValue{1, 2}));
}

TEST_F(BattleTablesTest, EachTableHasItsOwnRuleForARepeatedId)
{
    // Here rows merge, and the later one overrides just what it names. In passivity the first row
    // wins, and in effect the last replaces the whole row, so the tag is gone.
    give("buff", R"(<b><b id="1" buff_time="5" SuckHp="6"/><b id="1" SuckHp="7"/></b>)");
    EXPECT_EQ(CBuffConfig::singleton()->getBuffConfig(1)->duration, 5);
    EXPECT_EQ(CBuffConfig::singleton()->getBuffConfig(1)->suckHp, 7);

    give("passivity", R"(<p><p ID="1" HpPer="5"/><p ID="1" HpPer="6"/></p>)");
    EXPECT_EQ(CPassivityConfig::singleton()->getPassivityInfo(1)->hpPer, 5);

    give("effect", R"(<e RootPath="e/"><e ID="1" File="a" Tag="t" Type="2"/><e ID="1" Type="line"/></e>)");
    const EffectConfig& effect = *EffectConfigManager::singleton()->getEffectConfig(1);
    EXPECT_EQ(effect.file, "e/a");
    EXPECT_EQ(effect.tag, "");
    EXPECT_EQ(effect.type, EffectConfig::TypeLine);

    // The second unit replaces the first, which resets attackAi to 0, but among its skill rows the
    // first for a level wins.
    give("battle_ai", R"(<a><g type="1"><u id="9" attack_ai="1"/><u id="9" defend_ai="2">
        <s skill_lev="2" skill_behavior="5"/><s skill_lev="2" skill_behavior="6"/></u></g></a>)");
    const CBattleAiData& unit = *CBattleAIConfig::singleton()->getConfig(9, E_TOY_TYPE::Soldier);
    EXPECT_EQ(unit.attackAi, 0);
    EXPECT_THAT(unit.skillBehaviors, ElementsAre(Pair(2, 5)));
    EXPECT_EQ(CBattleAIConfig::singleton()->getConfig(9, E_TOY_TYPE::Hero), nullptr);

    // The row without a BattleType still changes the team of type 4, which the row before it
    // named.
    give("team", R"(<t><r BattleType="4" TeamId="3"/><r TeamId="5"/></t>)");
    EXPECT_EQ(BattleTeamCfg::singleton()->getTeamID(4), 5);
}

TEST_F(BattleTablesTest, RestrictionRowsAreNumberedAsTheyAreAccepted)
{
    CAttrRestrictionConfig matrix;
    // A row needs as many numbers as defend_num says. The first attack has one instead of two and
    // is passed over without using up a number, so my_attack_7 becomes row 0. Indices outside the
    // table read as 0.
    give("attr_restriction", R"(<r><total defend_num="2"/><attack data="1"/><my_attack_7 data="80,120"/></r>)");
    matrix.read();
    EXPECT_EQ(matrix.getRestricition(0, 1), 120);
    EXPECT_EQ(matrix.getRestricition(0, -1), 0);
    EXPECT_EQ(matrix.getRestricition(1, 0), 0);

    give("attr_restriction", R"(<r><attack data="1"/><total defend_num="1"/><attack data="1"/></r>)");
    matrix.read();
    EXPECT_EQ(matrix.getRestricition(0, 0), 0);
    EXPECT_THAT(m_boxes, ElementsAre(HasSubstr("Max wrong ")));
}

// Released, a table is read afresh by the next call, from the files as they are then.
TEST_F(BattleTablesTest, AReleasedTableIsReadAgainOnItsNextUse)
{
    give("battle_ai", R"(<a><g type="1"><u id="9" attack_ai="1"/></g></a>)");
    give("attr_restriction", R"(<r><total defend_num="2"/><attack data="1"/><my_attack_7 data="80,120"/></r>)");
    const CBattleAIConfig* firstAi = CBattleAIConfig::singleton();
    ASSERT_EQ(firstAi->getConfig(9, E_TOY_TYPE::Soldier)->attackAi, 1);
    ASSERT_EQ(CAttrRestrictionConfig::singleton()->getRestricition(0, 1), 120);
    ASSERT_EQ(CSkillConfingMgr::singleton()->getStraSkillConfig(2), nullptr);
    EXPECT_EQ(CSkillConfingMgr::test(), CSkillConfingMgr::singleton());

    give("battle_ai", R"(<a><g type="1"><u id="9" attack_ai="3"/></g></a>)");
    give("attr_restriction", R"(<r><total defend_num="2"/><attack data="1"/><my_attack_7 data="80,130"/></r>)");
    give("strategic_skill", R"(<s><k ID="2" Rage="5"/></s>)");
    CBattleAIConfig::release();
    CAttrRestrictionConfig::release();
    CSkillConfingMgr::release();

    EXPECT_EQ(CBattleAIConfig::singleton()->getConfig(9, E_TOY_TYPE::Soldier)->attackAi, 3);
    EXPECT_EQ(CAttrRestrictionConfig::singleton()->getRestricition(0, 1), 130);
    ASSERT_NE(CSkillConfingMgr::singleton()->getStraSkillConfig(2), nullptr);
    EXPECT_EQ(CSkillConfingMgr::singleton()->getStraSkillConfig(2)->rage, 5);
}

TEST_F(BattleTablesTest, AttackRatiosAreTruncatedToSixteenBitsOfThousandths)
{
    m_folder.write("cc_data/AttackRatio.xml", R"(<r><a><d Ratio="2.01"/><d DefenseType="1" Ratio="70"/></a>
                                                    <a AttackType="-1"><d Ratio="9"/></a></r>)");
    // Ratios are kept as whole thousandths in 16 bits: 2.01 falls just short of 2010 and is cut to
    // 2009, and 70 gives 70000 - 65536 = 4464, hence 4.464.
    EXPECT_FLOAT_EQ(ParaManager::Instance()->GetAttackRatio(0, 0), 2.009f);
    EXPECT_FLOAT_EQ(ParaManager::Instance()->GetAttackRatio(0, 1), 4.464f);
    EXPECT_EQ(ParaManager::Instance()->GetAttackRatio(8, 0), 0);

    m_folder.write("cc_data/AttackRatio.xml", R"(<r><a><d Ratio="1.5"/></a></r>)");
    // The rewritten file has no effect until Release(), and after it no ratio of the old file
    // remains.
    EXPECT_FLOAT_EQ(ParaManager::Instance()->GetAttackRatio(0, 0), 2.009f);
    ParaManager::Release();
    EXPECT_FLOAT_EQ(ParaManager::Instance()->GetAttackRatio(0, 0), 1.5f);
    EXPECT_EQ(ParaManager::Instance()->GetAttackRatio(0, 1), 0);
}
