// The player's standing in the arena: cups, challenges, opponents, the ranking, the season and the league rewards.
#pragma once

#include "core/CSystemEnvironment.h"
#include "core/DelayCaller.h"
#include "data/social/CArenaConfigMgr.h"
#include "player/DataManager.h"

#include <set>

struct ArenaEnemyInfo
{
    int heroId() const { return heroCode / 100; }

    int battlePower = 0;
    int cups = 0;
    int heroCode = 0;
    unsigned figure = 0;
    int64_t userId = 0;
    std::string name;
};

// One row of the ranking.
struct MSG_ARENAUSERINFO
{
    int guildFlagId = 0;
    int wins = 0;
    int losses = 0;
    int rank = 0;
    int previousRank = 0;
    int cups = 0;
    int guildId = 0;
    int64_t userId = 0;
    std::string name;
    std::string guildName;
};

class IArenaDataListener
{
public:
    virtual ~IArenaDataListener() = default;
    virtual void onArenaDataChanged() = 0;
};

class CArenaDataManager : public DataManager<CArenaDataManager>, public ISystemEvent
{
public:
    static constexpr int kOwnRow = -1;
    // An integer event that carries the rank.
    static constexpr const char* kLastRankEvent = "ArenaLastRankChanged";

    void init();
    void onReload() override { reset(); }

    void RegisterListener(IArenaDataListener* listener);
    void UnRegisterListener(IArenaDataListener* listener) { m_listeners.remove(listener); }

    // The opponents, those with the most cups first.
    const std::vector<ArenaEnemyInfo>& getEnemyInfo() const { return m_enemies; }
    int getEnemyLen() const { return m_standing.enemyCount; }
    void fightEmeny(int index);

    int getScore() const { return m_standing.cups; }
    int getCombo() const { return m_standing.streak; }
    int getWinNum() const { return m_standing.wins; }
    int getLoseNum() const { return m_standing.losses; }
    // The challenges left, and the seconds until the next as the server last told them; they are not counted down.
    int getRacingNum() const { return m_standing.challenges; }
    int getRacingRefreshTime() const;
    int getCurrentBuyTimes() const { return m_timesBought; }

    int getSeasonRemainTime() const { return m_seasonSeconds; }
    bool isInSeasonCalcu() const { return m_seasonSeconds == 0; }
    // In the last season: -1 until asked for, 0 until answered.
    int getLastRank() const { return m_lastRank; }

    // A rise in rank that is worth showing, for 15 s; both are 0 otherwise.
    int getNowRank() const { return m_newRank; }
    int getOldRank() const { return m_oldRank; }
    void clearEffectRank();

    int getRankCount() const { return static_cast<int>(m_ranking.size()); }
    // Null for an index that is neither a row nor kOwnRow.
    const MSG_ARENAUSERINFO* getRankInfo(int index) const;
    // Despite the name: whether more rows remain to be loaded.
    bool hasLoadEnd() const { return m_rankingTotal != 0 && getRankCount() < m_rankingTotal; }
    void clearRankInfo();

    // Counts the league of level 0 too, which the display list lacks.
    int getRewardNum() const;
    // The display list: by cups, those that can be claimed last.
    const ArenaLeague* getRewardData(unsigned index) const;
    bool getRewardIsGot(const ArenaLeague* league) const { return league && m_claimedLeagues.contains(league->lv); }
    bool getRewardCanGet(const ArenaLeague* league) const;
    int getNumsOfCanGetReward() const;

    void requestAll();
    void sendArenaInfoRequest();
    void sendArenaRewardInfoRequest();
    void sendArenaFreshRequest();
    void sendArenaChallengeNumRequest();
    void sendArenaRankRequest(int rows);
    void onSendRewardRequest(int index);
    void buyTimes(int count);
    // Asks once per process, as a new login keeps the answer; false when it has been asked.
    bool reqArenaLastRank();

private:
    static constexpr int kUnknownSeasonSeconds = 100;
    static constexpr int kRankNotAsked = -1;

    struct Standing
    {
        int enemyCount = 0;
        int challenges = 0;
        int refillSeconds = 0;
        int cups = 0;
        int streak = 0;
        int wins = 0;
        int losses = 0;
    };

    void onMessageArenaInfo(const MessageReader& msg);
    void onMessageArenaFresh(const MessageReader& msg);
    void onMessageArenaNum(const MessageReader& msg);
    void onMessageArenaTimes(const MessageReader& msg);
    void onMessageArenaReward(const MessageReader& msg);
    void onMessageArenaTopRank(const MessageReader& msg);
    void onMessageArenaRankEnd(const MessageReader& msg);
    void onMessageArenaSelfRank(const MessageReader& msg);
    void onMessageArenaRankChange(const MessageReader& msg);
    void onMessageArenaLastRank(const MessageReader& msg);

    void reset();
    void tidyLeague();
    void _readEnemies(const MessageReader& msg, size_t first);
    void _setChallenges(int left, int refillSeconds);

    Standing m_standing;
    std::vector<ArenaEnemyInfo> m_enemies;
    int m_timesBought = 0;
    int m_seasonSeconds = kUnknownSeasonSeconds;
    int m_lastRank = kRankNotAsked;
    int m_newRank = 0;
    int m_oldRank = 0;

    int m_rankingTotal = 0;
    std::vector<MSG_ARENAUSERINFO> m_ranking;
    std::vector<MSG_ARENAUSERINFO> m_arrivingRanking;
    MSG_ARENAUSERINFO m_ownRow;

    std::vector<ArenaLeague> m_leagues;
    std::set<int> m_claimedLeagues;

    DelayCallerPtr m_refillTimer;
    DelayCallerPtr m_rankEffectTimer;
    DelayCallerPtr m_seasonTimer;
    CallbackList<> m_listeners;
};
