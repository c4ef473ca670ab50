/*
 * Loads small hand-written XML tables into the quest, arena, guild and rank managers and checks
 * what their lookups answer for repeated rows, absent attributes and scores between brackets. A
 * test hands over its table with give before it first asks for the manager's singleton, since the
 * table is read on that first use. Several tests use one manager with different tables, so they
 * rely on the singleton being built anew for each test. The rule for a repeated ID differs from
 * table to table, and the expectations pin each rule separately.
 */
#include "data/social/CArenaConfigMgr.h"
#include "data/social/CPeeragesConfig.h"
#include "data/social/CQuestConfig.h"
#include "data/social/CorpsConfig.h"
#include "support/TableTest.h"

#include <algorithm>

using namespace testing;

using SocialTablesTest = TableTest;

TEST_F(SocialTablesTest, ALaterQuestReplacesAnEarlierOneUnlessItHasNoLevels)
{
    // Quest 1 comes three times: the second element replaces the first with its three levels, and
    // the third, which has no levels, changes nothing. The element without an ID leaves no entry,
    // so one quest remains.
    give("quest", R"(<q><q ID="1" SortType="2"><l/><l/><l/></q><q ID="1"><l Reward1="1,5"/><l Reward1="1,5,100"/></q>
                        <q ID="1"/><q><l/></q></q>)");
    const CQuestConfig& quests = *CQuestConfig::singleton();

    EXPECT_THAT(quests.getAllQuestCfg(), SizeIs(1));
    // The SortType of 2 went with the replaced element; the one that stayed names none and gets
    // 999.
    EXPECT_EQ(quests.getQuestCfg(1)->sortType, 999);
    EXPECT_EQ(quests.getQuestMaxLv(1), 2);
    // Levels count from 1, so 0 finds nothing.
    EXPECT_EQ(quests.getQuestLvCfg(1, 0), nullptr);
    // A reward needs three numbers: "1,5" leaves the default triple, "1,5,100" is taken whole.
    EXPECT_EQ(quests.getQuestLvCfg(1, 1)->reward1, RewardTriple());
    EXPECT_EQ(quests.getQuestLvCfg(1, 2)->reward1, (RewardTriple{1, 5, 100}));
}

TEST_F(SocialTablesTest, ArenaScoresFindTheirLeagueDecayAndCombo)
{
    give("arena", R"(<a><ArenaBase CostBase="12.9" ChallengeRefresh="1.5e1" BeginTime="9:30"/>
        <ArenaArithmetic><d Score="100" Decay="0.9"/><d Score="150"/><d Score="200" Decay="0.8"/></ArenaArithmetic>
        <ArenaLeague><l Lv="0"/><l Lv="1" Score="500"/><l Lv="2" Score="1000"/></ArenaLeague>
        <ArenaCombo><c Combo="2" Score="10"/><c Combo="5" Score="30"/></ArenaCombo></a>)");
    const CArenaConfigMgr& arena = *CArenaConfigMgr::singleton();

    // CostBase 12.9 is cut to 12, and the answer for 2 is three times that, 36.
    EXPECT_EQ(arena.getTimesCost(2), 36);
    EXPECT_EQ(arena.getArenaBase()->challengeRefresh, 15);
    EXPECT_THAT(arena.getArenaBase()->beginTime, ElementsAre(9, 30));
    // The scores lie below the first row, between two rows, exactly on the highest row and past
    // it. The exact hit on 200 gives 1.0, although 250 gives that row's 0.8.
    for (const auto& [score, decay] : {std::pair{50, 0.9f}, {120, 0.8f}, {200, 1.0f}, {250, 0.8f}})
        EXPECT_EQ(arena.getDecay(score), decay) << score;
    // The league is the highest one whose Score is reached: 499 stays in 0 and 500 enters 1. A
    // negative score still gets the lowest league instead of null.
    for (const auto& [score, lv] : {NumberValue{-10, 0}, {499, 0}, {500, 1}, {5000, 2}})
        EXPECT_EQ(arena.getArenaLeague(score)->lv, lv) << score;
    // A combo between two rows earns nothing: 3 gives 0, not the 10 of combo 2. Past the last row,
    // 7 keeps the 30 of combo 5.
    for (const auto& [combo, score] : {NumberValue{3, 0}, {5, 30}, {7, 30}})
        EXPECT_EQ(arena.getComboScore(combo), score) << combo;
}

TEST_F(SocialTablesTest, GuildRowsKeepTheFirstAndFlagsAreGroupedByPrice)
{
    give("corps", R"(<c><k><l Level="3" LeaguerNum="20"/><l Level="3" LeaguerNum="30"/></k>
        <k KindID="1"><s ID="1" GroupID="5"/><s ID="1" GroupID="2"/></k>
        <k KindID="3" ImagePath="f/"><f ID="1" ImageIcon="1.png"/><f ID="2" Cash="500" IconScale="0.5"/></k></c>)");
    const CorpsConfig& guilds = *CorpsConfig::singleton();

    // For level 3 the first row stays, with 20. The repeated skill below ends with the second
    // row's group, 2, so keeping the first does not hold for skills.
    EXPECT_EQ(guilds.getCorpInfoByID(3)->leaguerNum, 20);
    EXPECT_EQ(guilds.getCorpSkillInfoByID(1)->groupId, 2);
    // Without Cash a flag costs 0 and is free, without IconScale it has scale 1, and its image is
    // the group's path joined to its own icon.
    EXPECT_THAT(*guilds.getCorpFlagInfoByID(1), FieldsAre(1, 0, CorpFlagInfo::Free, "f/1.png", 1.0f));
    EXPECT_THAT(guilds.getFlagInfoByCashType(CorpFlagInfo::Paid), ElementsAre(Key(2)));
    EXPECT_THAT(guilds.getFlagInfoByCashType(2), ElementsAre(Key(1)));
}

// Each repeated row is named, as far as a bound of 32 a kind; past it, the others are counted.
TEST_F(SocialTablesTest, RepeatedGuildRowsAreNamedEachUpToABound)
{
    give("corps", R"(<c><k><l Level="3"/><l Level="3"/><l Level="5"/><l Level="5"/><l Level="3"/></k>
                        <k KindID="2"><m ID="1"/><m ID="1"/></k></c>)");
    // Loading prints the lines, so the capture has to start before the singleton is first asked
    // for.
    testing::internal::CaptureStdout();
    ASSERT_NE(CorpsConfig::singleton()->getCorpInfoByID(5), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "corps info level[3], more than one element\n"
                                                      "corps info level[5], more than one element\n"
                                                      "corps info level[3], more than one element\n"
                                                      "corps member info id[1], more than one element\n");

    std::string flags;
    for (int row = 0; row < 500; ++row)
        flags += R"(<f ID="4"/>)";
    give("corps", R"(<c><k KindID="3">)" + flags + "</k></c>");
    // A separate object reads the second table, because the singleton was already filled from the
    // first.
    CorpsConfig many;
    testing::internal::CaptureStdout();
    many.loadConfig();
    const std::string printed = testing::internal::GetCapturedStdout();
    // Of 500 equal rows 499 are repeats: 32 are named and one more line counts the other 467,
    // which makes 33.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 33);
    EXPECT_THAT(printed, StartsWith("flag id[4], more than one element\n"));
    EXPECT_THAT(printed, EndsWith("flag id[4], more than one element\nflag id: 467 more repeated elements\n"));
}

TEST_F(SocialTablesTest, PeeragesInheritNumbersButNotTexts)
{
    give("banneret", R"(<p><r ID="1" BattlePower="10" Gemstone="7" Honor="4" Icon="a"/>
                           <r ID="2" BattlePower="1000" Honor="x"/> <r ID="3" BattlePower="5000" FrameIcon="f"/>
                           <r BattlePower="3000" Addition="2"/></p>)");
    const CPeeragesConfig& ranks = *CPeeragesConfig::singleton();

    EXPECT_THAT(ranks.getAllPeerages(), SizeIs(3));
    const PeeragesData& second = *ranks.getPeeragesDataByID(2);
    // Rank 2 has no Gemstone and takes the 7 of the row before. Its Honor is there but unreadable,
    // so it becomes 0 and not the inherited 4.
    EXPECT_EQ(second.gemstone, 7);
    EXPECT_EQ(second.honor, 0);
    EXPECT_EQ(second.icon, "");
    // The last element has no ID, so it is rank 3 again.
    const PeeragesData& third = *ranks.getPeeragesDataByID(3);
    EXPECT_EQ(third.battlePower, 3000);
    EXPECT_EQ(third.gemstone, 7);
    EXPECT_EQ(third.addition, 2);
    // The replaced row of rank 3 had the frame "f"; a text is not carried over, even from the same
    // rank.
    EXPECT_EQ(third.frameIcon, "");
    // The rank is the highest whose power is reached, and 5, below the 10 of rank 1, still gives
    // rank 1. That 3000 reaches rank 3 shows that its earlier 5000 is gone.
    for (const auto& [power, id] : {NumberValue{5, 1}, {999, 1}, {1000, 2}, {2999, 2}, {3000, 3}, {100000, 3}})
        EXPECT_EQ(ranks.getPeeragesDataByPower(power)->id, id) << power;
}
