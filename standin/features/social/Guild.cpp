// The player's guild: the veteran is an elder of one, a new player is in none.
#include "standin/Server.h"

namespace standin
{
namespace
{
constexpr size_t kNameSize = 32;

class Guild : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushOwnGuild(); });
    }

    void loadScenario(Scenario scenario) override { m_isMember = scenario == Scenario::Veteran; }

private:
    void pushOwnGuild()
    {
        MessageWriter guild(MsgId::OwnGuild, 424);
        if (m_isMember)
        {
            guild.i32(4, /*guild id*/ 77).i64(8, account().userId).i64(16, /*leader*/ 200001).u64(24, /*power*/ 48000);
            guild.i32(352, /*power, as the guild list counts it*/ 48000);
            guild.text(32, kNameSize, "Hearthguard").text(64, 256, "Warm fires, high walls.");
            guild.text(320, kNameSize, "Maren").i32(356, /*funds*/ 12000).i16(364, /*members*/ 12).i16(366, /*of*/ 20);
            guild.u8(368, /*emblem*/ 1).u8(370, /*elder*/ 3).u8(371, /*techs*/ 1).u8(372, 1).i32(420, /*ranking*/ 9);
        }
        server().push(guild);
    }

    bool m_isMember = false;
};

const Feature::Registration<Guild> registration("guild");
} // namespace
} // namespace standin
