// The account's standing in the arena: its cups and rank, its challenges, the opponents on offer and the leagues'
// rewards. The fights themselves are in ArenaFights.cpp.
#pragma once

#include "standin/Server.h"
#include "standin/features/arena/Rivals.h"

namespace standin
{
// What a fight has brought.
struct ArenaScore
{
    int cups = 0; // Negative for a defeat.
    int streakCups = 0;
    int earlierStreak = 0;
    int honour = 0;
    int tokens = 0;
};

class Arena : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void update() override;
    void keep(Archive& archive) override;

    // False when none is left.
    bool useChallenge();
    // Books and pays a finished fight, and mails its report.
    ArenaScore settle(const Rival& rival, bool won);

private:
    int rank() const;
    int secondsToNextChallenge() const;
    ArenaScore scoreOf(const Rival& rival, bool won) const;
    // The strongest first.
    std::vector<const Rival*> opponents() const;
    void writeOpponents(MessageWriter& message, size_t first) const;

    void pushInfo();
    void pushChallenges();
    void pushClaimedLeagues();
    void pushRanking(const MessageReader& request);
    void renewOpponents();
    void sellChallenges();
    void claimLeague(const MessageReader& request);

    int m_cups = 0;
    int m_streak = 0;
    int m_wins = 0;
    int m_losses = 0;
    int m_lastSeasonRank = 0;
    std::set<int> m_claimedLeagues;
    size_t m_rankingPages = 0; // Sent by the last answer to the client.
    // The opponents on offer are the rivals nearest the account's power, from this one on, round the end, but for the
    // one beaten last.
    size_t m_offerShift = 0;
    int64_t m_lastBeaten = 0;

    int m_challenges = 0;
    int m_timesBought = 0;
    std::time_t m_nextChallenge = 0; // It counts only while some are missing.
};
} // namespace standin
