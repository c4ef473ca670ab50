// The rules of the arena: season and battle, match-making, scores, leagues and rank rewards (arena.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <vector>

struct ArenaBase
{
    int heroMax = 0;
    int prepareTime = 0; // seconds
    int battleTime = 0;  // seconds
    int beginDay = 0;
    int endDay = 0;
    int closeDay = 0;
    int challengeMax = 0;
    int chaResTime = 0;
    int scoreChange = 0;
    int scoreAhead = 0;
    int scoreAback = 0;
    int fightChange = 0;
    int fightAhead = 0;
    int fightAback = 0;
    float scoreRatioAhead = 0;
    float scoreRatioAback = 0;
    float fightRatioAhead = 0;
    float fightRatioAback = 0;

    // Times of day: hour, minute, second, as far as they are given.
    std::vector<int> beginTime;
    std::vector<int> endTime;
    std::vector<int> closeTime;
    std::vector<int> enemyResTime;
    std::vector<int> rankBackupTime;

    int costBase = 0;
    int challengeRefresh = 0;
};

struct BDFightRule
{
    int fight = 0;
    int ahead = 0;
    int aback = 0;
};

// Match-making for the world map's venue business.
struct BMBase
{
    int businessGrades = 0;
    NumberValue matchBusiness;
    NumberValue matchFreeze;
    NumberValue matchUnlock;
    NumberValue matchUnlock200;
    std::vector<BDFightRule> fightRules;
};

struct ArenaDecay
{
    int score = 0;
    float decay = 0;
};

struct ArenaArithmetic
{
    int basicScore = 0;
    int parameter = 0;
    int interval = 0;
    int minScore = 0;
    int maxScore = 0;
    std::vector<ArenaDecay> decays;
};

struct ArenaLeague
{
    int lv = 0;
    int score = 0;
    int type = 0;
    int lvReward = 0;
    int endReward = 0;
    int winHonor = 0;
    int loseHonor = 0;
    int winToken = 0;
    int loseToken = 0;
};

class CArenaConfigMgr
{
public:
    static CArenaConfigMgr* singleton();
    void init();

    const ArenaBase* getArenaBase() const { return &m_base; }
    const BMBase* getBMBase() const { return &m_businessMatch; }
    const ArenaArithmetic* getArenaArithmetic() const { return &m_arithmetic; }
    const std::vector<ArenaLeague>& getAllArenaLeague() const { return m_leagues; }

    // The gem price of the next purchase of challenges.
    int getTimesCost(int timesBought) const { return m_base.costBase * (timesBought + 1); }
    // The building that the rank may buy; 0 for none.
    int getArenaRankReward(int rank) const;
    const ArenaLeague* getArenaLeague(int score) const;
    const ArenaLeague* getArenaLeagueForID(int lv) const;
    int getComboScore(int combo) const;
    float getDecay(int score) const;
    const BDFightRule* getBDFightRule(int fight) const;

private:
    ArenaBase m_base;
    BMBase m_businessMatch;
    ArenaArithmetic m_arithmetic;
    std::vector<ArenaLeague> m_leagues;
    std::map<int, int> m_comboScores;
    std::map<int, int> m_buildingByRank;
};
