// The player's four switches: refilling soldiers, refilling skills, sound effects and music.
#include "standin/Server.h"
#include "standin/base/Archive.h"

namespace standin
{
namespace
{
class Settings : public Feature
{
public:
    void install() override
    {
        // The client starts its music as loading ends, and a switch that arrives later does not stop it.
        server().atLogin(LoginPhase::City, [this] { pushSettings(); });
        server().onRequest(MsgId::ChangeSetting, [this](const MessageReader& request) {
            if (const uint32_t kind = request.u32(8); kind < m_switches.size())
                m_switches[kind] = request.i32(12);
        });
    }

    void keep(Archive& archive) override { archive("switches", m_switches); }

private:
    void pushSettings()
    {
        MessageWriter message(MsgId::Settings, 32);
        for (size_t kind = 0; kind < m_switches.size(); ++kind)
            message.i32(16 + 4 * kind, m_switches[kind]);
        server().push(message);
    }

    std::array<int, 4> m_switches = {1, 1, 1, 1};
};

const Feature::Registration<Settings> registration("settings");
} // namespace
} // namespace standin
