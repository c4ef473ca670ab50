// The account's mail: the reports of raids on the account's city, which other players make now and then, the arena's
// reports, and rewards.
#pragma once

#include "standin/features/mail/Letters.h"

namespace standin
{
class Mail : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void update() override;
    void keep(Archive& archive) override;
    std::map<std::string, size_t, std::less<>> newestKept() const override;

    // Gives the report its id and time, and tells the client that it has unread mail.
    void addArenaReport(ArenaReport report);

    // Another player raids the city: the loot is taken, and the report and its replay are filed.
    void sufferRaid(std::time_t age = 0);

private:
    void pushCounts();

    void pushBattleReports(const MessageReader& request);
    void markBattleReportsRead(const MessageReader& request);
    void pushArenaReports();
    void pushRewards(const MessageReader& request);
    void pushRewardLetters(int64_t id);
    void markRewardRead(const MessageReader& request);
    void claim(const MessageReader& request);
    RewardLetter* findReward(int64_t id);

    template <class Letter>
    int64_t file(std::vector<Letter>& box, Letter letter, std::time_t age = 0);
    template <class Letter>
    void expireOldest(std::vector<Letter>& box);

    // Each is in the order of arrival.
    std::vector<BattleReport> m_battles;
    std::vector<ArenaReport> m_arenas;
    std::vector<RewardLetter> m_rewards;
    int m_unreadArenas = 0;
    int64_t m_lastId = 0;
    int m_raidsSuffered = 0;
    std::time_t m_nextRaid = 0;
};
} // namespace standin
