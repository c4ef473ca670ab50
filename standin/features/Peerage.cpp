// The peerage's reward: each rank that the battle power reaches pays its gems and honour once, when claimed. The
// client is told whenever a reward starts or stops waiting.
#include "data/social/CPeeragesConfig.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/Quests.h"

namespace standin
{
namespace
{
class Peerage : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushFlag(); });
        server().onRequest(MsgId::ClaimPeerageReward, [this](const MessageReader&) { claim(); });
    }

    // A new player has the first rank's reward to claim; the veteran's heroes have made him a knight, whose reward
    // waits.
    void loadScenario(Scenario scenario) override { m_claimedRank = scenario == Scenario::Veteran ? 1 : 0; }

    void keep(Archive& archive) override { archive("claimedRank", m_claimedRank); }

    // A rise in rank makes a reward wait.
    void update() override
    {
        if (m_shownClaimable && *m_shownClaimable != isClaimable())
            pushFlag();
    }

private:
    const PeeragesData* rank() { return CPeeragesConfig::singleton()->getPeeragesDataByPower(power()); }
    int power() { return server().balance(Balance::BattlePower); }

    bool isClaimable()
    {
        const PeeragesData* held = rank();
        return held && held->id > m_claimedRank;
    }

    // What a claim paid is told in a tip.
    void claim()
    {
        const PeeragesData* held = rank();
        const bool isPaid = held && held->id > m_claimedRank;
        if (isPaid)
        {
            m_claimedRank = held->id;
            server().earn(Balance::Gems, held->gemstone);
            server().earn(Balance::Honour, held->honor);
            server().feature<Quests>()->reach(quest_type::kPeerages, 1);
        }
        m_shownClaimable = isClaimable();
        server().push(MessageWriter(MsgId::PeerageRewardResult, 8).i32(4, *m_shownClaimable));
        if (isPaid)
            server().tell("merit_reward_claimed", {std::to_string(held->gemstone), std::to_string(held->honor)});
    }

    void pushFlag()
    {
        m_shownClaimable = isClaimable();
        server().push(MessageWriter(MsgId::PeerageRewardFlag, 8).u8(4, *m_shownClaimable));
    }

    int m_claimedRank = 0;
    std::optional<bool> m_shownClaimable;
};

const Feature::Registration<Peerage> registration("peerage");
} // namespace
} // namespace standin
