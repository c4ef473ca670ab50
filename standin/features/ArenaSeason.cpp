// The player's rank in the last arena season, which the client asks for when it has loaded.
#include "standin/Server.h"

namespace standin
{
namespace
{
constexpr int kUnranked = 0;
constexpr int kVeteranRank = 42;

class ArenaSeason : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::GetArenaLastRank, [this](const MessageReader&) {
            server().push(MessageWriter(MsgId::ArenaLastRank, 8).i32(4, m_lastRank));
        });
    }

    void loadScenario(Scenario scenario) override
    {
        m_lastRank = scenario == Scenario::Veteran ? kVeteranRank : kUnranked;
    }

private:
    int m_lastRank = kUnranked;
};

const Feature::Registration<ArenaSeason> registration("arena season");
} // namespace
} // namespace standin
