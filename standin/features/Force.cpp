// Gives force back as time passes, and tells the client how long it is to the next refill.
#include "Engine/base/Clock.h"
#include "data/settings/CGlobalConfig.h"
#include "standin/Server.h"

#include <algorithm>
#include <optional>

namespace standin
{
namespace
{
class Force : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] {
            m_hasPlayed = true;
            pushCoolDown();
        });
    }

    void update() override
    {
        if (!m_hasPlayed)
            return;
        const GlobalDefaultValue& rules = *CGlobalConfig::singleton()->geDefaultValue();
        const std::time_t now = engine::Clock::wallSeconds();
        const int missing = rules.forceMax - server().balance(Balance::Force);
        if (missing <= 0)
        {
            m_nextRefill.reset();
        }
        else if (!m_nextRefill)
        {
            m_nextRefill = now + rules.normalReplySec;
            pushCoolDown();
        }
        else if (now >= *m_nextRefill)
        {
            m_nextRefill.reset();
            server().earn(Balance::Force, std::min(missing, rules.normalReplyForce));
        }
    }

private:
    void pushCoolDown()
    {
        if (!m_nextRefill)
            return;
        const auto secondsLeft = static_cast<int>(*m_nextRefill - engine::Clock::wallSeconds());
        server().push(MessageWriter(MsgId::ForceCoolDown, 8).i32(4, secondsLeft));
    }

    bool m_hasPlayed = false;
    std::optional<std::time_t> m_nextRefill;
};

const Feature::Registration<Force> registration("force");
} // namespace
} // namespace standin
