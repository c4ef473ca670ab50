// The player's tasks and achievements. The features where a quest's deed is done tell it here, by the quest type that
// names the deed in the quest table; every quest of that type moves on, and its reward is ready once its level's
// progress is reached. Other features reach it through Server::feature<Quests>().
#pragma once

#include "standin/Server.h"

struct RewardTriple;

namespace standin
{
// The quest types of the sample quest table.
namespace quest_type
{
inline constexpr int kTownHallLevel = 1;
inline constexpr int kRaidsWon = 2;
inline constexpr int kHeroesRecruited = 3;
inline constexpr int kGoldGathered = 4;
inline constexpr int kVisits = 46;
inline constexpr int kRaids = 101;
inline constexpr int kLogins = 103;
inline constexpr int kArenaBouts = 102;
inline constexpr int kGoldCollections = 104;
inline constexpr int kWorldMapVisits = 105;
inline constexpr int kRecruits = 107;
inline constexpr int kSoldiersTrained = 108;
inline constexpr int kShopVisits = 109;
inline constexpr int kGemPurchases = 110;
inline constexpr int kPeerages = 111;
} // namespace quest_type

class Quests : public Feature
{
public:
    struct State
    {
        unsigned level = 1;
        int state = 0;
        unsigned progress = 0;
    };

    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    // The quests of that type move on by the amount.
    void advance(int type, unsigned amount = 1);
    // The quests of that type stand at the value now, where it is higher.
    void reach(int type, unsigned value);

    const std::map<unsigned, State>& all() const { return m_quests; }

private:
    State& stateOf(unsigned id) { return m_quests[id]; }
    void change(int type, const std::function<unsigned(unsigned)>& progress);
    void pushList();
    void pushChanged(unsigned id);
    void collect(unsigned id);
    void pay(const RewardTriple& reward);

    std::map<unsigned, State> m_quests;
};
} // namespace standin
