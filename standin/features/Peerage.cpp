// Whether the reward of the player's peerage is waiting.
#include "standin/Server.h"

namespace standin
{
namespace
{
class Peerage : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features,
                         [this] { server().push(MessageWriter(MsgId::PeerageRewardFlag, 8).u8(4, m_isClaimable)); });
    }

    void loadScenario(Scenario scenario) override { m_isClaimable = scenario == Scenario::Veteran; }

private:
    bool m_isClaimable = false;
};

const Feature::Registration<Peerage> registration("peerage");
} // namespace
} // namespace standin
