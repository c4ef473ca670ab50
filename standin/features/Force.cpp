// Gives force back as time passes or for gems, and tells the client how long it is to the next refill.
#include "Engine/base/Clock.h"
#include "data/settings/CGlobalConfig.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"

#include <algorithm>
#include <optional>

namespace standin
{
namespace
{
// A single optional time, m_nextRefill, drives the refills: login and each update() go through
// runClock(), which pays a due refill and sets or clears that time, and pushCoolDown() then sends
// what is left of it. Updates do nothing until the first login. A purchase changes only the
// balances, and the clock takes notice on its next run.
class Force : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] {
            m_hasPlayed = true;
            runClock();
            // Sent whatever runClock() returned: it gives false for a cool-down already running,
            // yet the client needs the seconds left.
            pushCoolDown();
        });
        server().onRequest(MsgId::BuyForce, [this](const MessageReader&) { sellForce(); });
    }

    void update() override
    {
        if (m_hasPlayed && runClock())
            pushCoolDown();
    }

    void keep(Archive& archive) override { archive("nextRefill", m_nextRefill); }

private:
    // Bought force may exceed the maximum.
    void sellForce()
    {
        const GlobalDefaultValue& rules = *CGlobalConfig::singleton()->geDefaultValue();
        if (server().spend(Balance::Gems, rules.replyForceGem))
            server().earn(Balance::Force, rules.gemReplyForce);
    }

    // Whether a new cool-down has begun.
    bool runClock()
    {
        const GlobalDefaultValue& rules = *CGlobalConfig::singleton()->geDefaultValue();
        const auto missing = [&] { return rules.forceMax - server().balance(Balance::Force); };
        const std::time_t now = engine::Clock::wallSeconds();

        if (missing() > 0 && m_nextRefill)
        {
            if (now < *m_nextRefill)
                return false;
            // One portion is paid however long ago it fell due, and never past the maximum: with a
            // maximum of 50, a balance of 47 and a portion of 5, it pays 3.
            server().earn(Balance::Force, std::min(missing(), rules.normalReplyForce));
        }
        m_nextRefill = missing() > 0 ? std::optional(now + rules.normalReplySec) : std::nullopt;
        return m_nextRefill.has_value();
    }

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
