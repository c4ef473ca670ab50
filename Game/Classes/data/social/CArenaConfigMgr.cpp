/*
 * Loads the arena's rules from arena.xml and answers lookups by rank, score, combo and fight
 * value. init passes one section of the table to each reader in the unnamed namespace, and the
 * results land in structs, lists and maps that the manager holds. The lookups only read those.
 * Leagues and fight rules are both found through findTier, which goes by the value where a row
 * starts, while getDecay treats a row's score as the upper end of its range.
 */
#include "data/social/CArenaConfigMgr.h"

#include "core/Saturate.h"
#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
void readBase(const TableRow& row, ArenaBase& base)
{
    row.read("HeroMax", base.heroMax);
    row.read("PrepareTime", base.prepareTime);
    row.read("BattleTime", base.battleTime);
    row.read("BeginDay", base.beginDay);
    row.read("EndDay", base.endDay);
    row.read("CloseDay", base.closeDay);
    row.read("ChallengeMax", base.challengeMax);
    row.read("ChaResTime", base.chaResTime);
    row.read("ScoreChange", base.scoreChange);
    row.read("ScoreAhead", base.scoreAhead);
    row.read("ScoreAback", base.scoreAback);
    row.read("FightChange", base.fightChange);
    row.read("FightAhead", base.fightAhead);
    row.read("FightAback", base.fightAback);
    row.read("ScoreRatioAhead", base.scoreRatioAhead);
    row.read("ScoreRatioAback", base.scoreRatioAback);
    row.read("FightRatioAhead", base.fightRatioAhead);
    row.read("FightRatioAback", base.fightRatioAback);
    // Each part between colons becomes one element: "10:30" gives 10 and 30 but no seconds, so
    // check the size before using an element.
    row.append("BeginTime", base.beginTime, ':');
    row.append("EndTime", base.endTime, ':');
    row.append("CloseTime", base.closeTime, ':');
    row.append("EnemyResTime", base.enemyResTime, ':');
    row.append("RankBackupTime", base.rankBackupTime, ':');

    // These two are reals in the table, narrowed to float and cut off: "12.9" is 12 and "1.5e1" is 15.
    for (const auto& [attribute, field] :
         {std::pair{"CostBase", &base.costBase}, {"ChallengeRefresh", &base.challengeRefresh}})
    {
        // Without a readable value the field keeps its 0. A plain cast in place of saturate would
        // be undefined in C++ for a float outside the range of int.
        if (float value = 0; row.read(attribute, value))
            *field = saturate<int>(value);
    }
}

void readBusinessMatch(const TableRow& section, BMBase& match)
{
    section.read("BDBusinessGrades", match.businessGrades);
    section.read("BDMatchBusine", match.matchBusiness);
    section.read("BDMatchFreeze", match.matchFreeze);
    section.read("BDMatchUnlock", match.matchUnlock);
    section.read("BDMatchUnlock200", match.matchUnlock200);
    for (const auto& [fight, row] : section.childrenByKey("BDFight"))
        match.fightRules.push_back({fight, row.integer("BDFightAhead"), row.integer("BDFightAback")});
}

void readArithmetic(const TableRow& section, ArenaArithmetic& arithmetic)
{
    section.read("BasicScore", arithmetic.basicScore);
    section.read("Parameter", arithmetic.parameter);
    section.read("Interval", arithmetic.interval);
    section.read("MinScore", arithmetic.minScore);
    section.read("MaxScore", arithmetic.maxScore);
    for (const auto& [score, row] : section.childrenByKey("Score"))
    {
        // A row without a Decay is left out altogether, so it does not end a range in getDecay.
        if (float decay = 0; row.read("Decay", decay))
            arithmetic.decays.push_back({score, decay});
    }
}

ArenaLeague readLeague(int lv, const TableRow& row)
{
    return {
        .lv = lv,
        .score = row.integer("Score"),
        .type = row.integer("Type"),
        .lvReward = row.integer("LvReward"),
        .endReward = row.integer("EndReward"),
        .winHonor = row.integer("WinHonor"),
        .loseHonor = row.integer("LoseHonor"),
        .winToken = row.integer("WinToken"),
        .loseToken = row.integer("LoseToken"),
    };
}

std::map<int, int> readMapping(const TableRow& section, const char* keyAttribute, const char* valueAttribute)
{
    std::map<int, int> mapping;
    for (const auto& [key, row] : section.childrenByKey(keyAttribute))
    {
        // A key whose value cannot be read gets no entry rather than a 0. If a key comes twice,
        // the later value stands.
        if (int value = 0; row.read(valueAttribute, value))
            mapping[key] = value;
    }
    return mapping;
}
// A value below the first row's is that row's, even in a list that is out of order.
template <class Row>
const Row* findTier(const std::vector<Row>& rows, int Row::*start, int value)
{
    // The test for an empty list comes first because front() is undefined on one. With rows
    // starting at 1000 and 2000, a value of 300 gives the first row without a search; from 1000
    // up, findBracket decides.
    return !rows.empty() && value < rows.front().*start ? &rows.front() : findBracket(rows, start, value);
}

} // namespace

CArenaConfigMgr* CArenaConfigMgr::singleton()
{
    return loadedOnce(&CArenaConfigMgr::init);
}

// Leagues, fight rules and decays are appended and not replaced, so this expects an object that
// has not been loaded yet.
void CArenaConfigMgr::init()
{
    const TableFile file("resource/xml/arena.xml", "CRacingConfigMgr");
    const TableRow root = file.root();
    readBase(root.child("ArenaBase"), m_base);
    readBusinessMatch(root.child("BMBase"), m_businessMatch);
    readArithmetic(root.child("ArenaArithmetic"), m_arithmetic);
    for (const auto& [lv, row] : root.child("ArenaLeague").childrenByKey("Lv"))
        m_leagues.push_back(readLeague(lv, row));
    m_comboScores = readMapping(root.child("ArenaCombo"), "Combo", "Score");
    m_buildingByRank = readMapping(root.child("ArenaRank"), "Rank", "BuildCanbuy");
}

int CArenaConfigMgr::getArenaRankReward(int rank) const
{
    return valueOrZero(findRecord(m_buildingByRank, rank));
}

const ArenaLeague* CArenaConfigMgr::getArenaLeague(int score) const
{
    return findTier(m_leagues, &ArenaLeague::score, score);
}

const ArenaLeague* CArenaConfigMgr::getArenaLeagueForID(int lv) const
{
    return findRow(m_leagues, &ArenaLeague::lv, lv);
}

int CArenaConfigMgr::getComboScore(int combo) const
{
    // The map is sorted, so rbegin() is the highest combo listed. If that is 10, a combo of 14
    // earns the score of 10.
    if (!m_comboScores.empty() && combo > m_comboScores.rbegin()->first)
        return m_comboScores.rbegin()->second;
    return valueOrZero(findRecord(m_comboScores, combo));
}

float CArenaConfigMgr::getDecay(int score) const
{
    const std::vector<ArenaDecay>& rows = m_arithmetic.decays;
    for (const ArenaDecay& row : rows)
    {
        // The first row above the score wins, so the rows must rise. With 1000 at 0.5 and 2000 at
        // 0.8, a score of 999 gives 0.5, 1000 gives 0.8, 2000 gives 1.0 and 2500 gives 0.8 again.
        if (row.score > score)
            return row.decay;
    }
    // Exactly the last row's score does not decay.
    return !rows.empty() && score > rows.back().score ? rows.back().decay : 1.0f;
}

const BDFightRule* CArenaConfigMgr::getBDFightRule(int fight) const
{
    return findTier(m_businessMatch.fightRules, &BDFightRule::fight, fight);
}
