// The account's mail: battle reports, arena reports and rewards. As nobody raids the account, its own raids leave the
// battle reports, so that their replays can be watched.
#pragma once

#include "standin/features/mail/Letters.h"

namespace standin
{
struct RaidReport;

class Mail : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    // Both give the report its id and time, and tell the client that it has unread mail.
    void addBattleReport(BattleReport report);
    void addArenaReport(ArenaReport report);

private:
    void reportRaid(const RaidReport& raid);
    void pushCounts();

    void pushBattleReports(const MessageReader& request);
    void markBattleReportsRead(const MessageReader& request);
    void pushArenaReports();
    void pushRewards(const MessageReader& request);
    void markRewardRead(const MessageReader& request);
    void claim(const MessageReader& request);
    RewardLetter* findReward(int64_t id);

    template <class Letter>
    int64_t file(std::vector<Letter>& box, Letter letter, std::time_t age = 0);

    // Each is in the order of arrival.
    std::vector<BattleReport> m_battles;
    std::vector<ArenaReport> m_arenas;
    std::vector<RewardLetter> m_rewards;
    int m_unreadArenas = 0;
    int64_t m_lastId = 0;
};
} // namespace standin
