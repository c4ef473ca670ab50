// The state of the rewards for buying gems, which the client asks for after loading and after every server message.
#include "Engine/base/Clock.h"
#include "standin/Server.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr uint8_t kNeverRecharged = 0;
constexpr uint8_t kFirstGiftClaimed = 2;
constexpr std::time_t kPeriodSeconds = 7 * 24 * 3600;

class Gifts : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::GetGiftState, [this](const MessageReader&) { pushState(); });
    }

    void loadScenario(Scenario scenario) override
    {
        m_periodEnd = engine::Clock::wallSeconds() + kPeriodSeconds;
        if (scenario == Scenario::Veteran)
        {
            m_firstCharge = kFirstGiftClaimed;
            m_rechargedGems = 300;
        }
    }

private:
    // No monthly card, the daily exchange still on offer, and the ladder at its first tier.
    void pushState()
    {
        const std::time_t secondsLeft = std::max<std::time_t>(m_periodEnd - engine::Clock::wallSeconds(), 0);
        server().push(MessageWriter(MsgId::FirstChargeState, 6).u8(4, m_firstCharge));
        server().push(MessageWriter(MsgId::MonthCardState, 12));
        server().push(MessageWriter(MsgId::DailyExchangeState, 24));
        server().push(MessageWriter(MsgId::TotalChargeState, 40).i32(16, m_rechargedGems).i64(32, secondsLeft));
    }

    uint8_t m_firstCharge = kNeverRecharged;
    int m_rechargedGems = 0;
    std::time_t m_periodEnd = 0;
};

const Feature::Registration<Gifts> registration("gifts");
} // namespace
} // namespace standin
