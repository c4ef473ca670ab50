// Raids on other players' towns and PvE levels: it sets each battle up, believes the client's report, and pays out.
#pragma once

#include "standin/features/city/Town.h"

#include <optional>
#include <vector>

struct SubLevelConfig;

namespace standin
{
struct RaidReport
{
    int64_t battleId = 0;
    int battleType = 0;
    Town town;
    const SubLevelConfig* stage = nullptr; // Of a PvE battle.
    int venueId = 0;                       // Of a raid on a venue's holder.
    std::vector<MSG_BATTLE_HERO_INFO> attackers{};

    int percent = 0;
    int stars = 0;
    int gold = 0;
    int elixir = 0;
    int honour = 0;
    int heroExp = 0;
    int mapTokens = 0; // Of a won PvE level.
    int gems = 0;      // Of the home area that a won area fight opens.
    bool pays = true;  // False for the tutorial's fight once it has paid.
};

class Raids : public Feature
{
public:
    using Listener = std::function<void(const RaidReport&)>;

    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    // Told of each raid on a player that was fought to its end, after the result has gone out.
    void onRaidFinished(Listener listener) { m_listeners.push_back(std::move(listener)); }
    // For the battles on PvE levels, once their result has gone out.
    void onLevelFinished(Listener listener) { m_levelListeners.push_back(std::move(listener)); }

private:
    void requestRaid(const MessageReader& request);
    void requestNextOpponent(const MessageReader& request);
    void requestLevel(const MessageReader& request);
    bool hasForceFor(const MessageReader& request);
    void begin(int battleType, Town town, const SubLevelConfig* stage);
    // Of these players, in this order, those whose towns are near the account's power, and at least the nearest
    // `fewest`.
    std::vector<int64_t> nearInPower(const std::vector<int64_t>& players, size_t fewest) const;

    void startFight(const MessageReader& request);
    void countLoot(const MessageReader& report);
    void finish(const MessageReader& request);
    void pay(const RaidReport& raid);

    int64_t m_nextOpponentId = 0; // Of a raid from the city.
    int m_targetsOffered = 0;
    bool m_tutorialRaidPaid = false;
    std::optional<RaidReport> m_raid;
    std::vector<Listener> m_listeners;
    std::vector<Listener> m_levelListeners;
};
} // namespace standin
