/*
 * Turns points into spins and offers one reward item at a time, moving to the next with each new
 * day or paid reset. update watches the clock and calls renewDay once m_dayEnd is reached. Neither
 * gain nor renewDay tells the client; it learns the state from pushState, on request or after a
 * reset.
 */
#include "standin/features/Fate.h"

#include "Engine/base/Clock.h"
#include "data/items/CFateConfigManager.h"
#include "standin/base/Archive.h"

#include <algorithm>

namespace standin
{
namespace
{
// The items that the fate offers in turn: the tonic, the chest and two heroes' shards.
constexpr int kRewards[] = {3, 4, 107, 108};

const FateBasicConfig& rules()
{
    return CFateConfigManager::singleton()->getFateBasicConfig();
}

int dayLength()
{
    // With a length of zero, each update would start a new day and change the reward.
    return std::max(rules().time, 1);
}

const Feature::Registration<Fate> registration("fate");
} // namespace

void Fate::install()
{
    server().onRequest(MsgId::GetFateState, [this](const MessageReader&) { pushState(); });
    server().onRequest(MsgId::ResetFate, [this](const MessageReader&) { reset(); });
}

void Fate::keep(Archive& archive)
{
    archive("value", m_value)("spins", m_spins)("reward", m_reward)("resetUsed", m_resetUsed)("dayEnd", m_dayEnd);
}

void Fate::loadScenario(Scenario scenario)
{
    m_dayEnd = engine::Clock::wallSeconds() + dayLength();
    if (scenario == Scenario::Veteran)
        m_value = 60;
}

void Fate::update()
{
    if (engine::Clock::wallSeconds() >= m_dayEnd)
        renewDay();
}

void Fate::renewDay()
{
    // The new day counts from now, not from the old end, so a long absence moves the reward by one
    // step only.
    m_dayEnd = engine::Clock::wallSeconds() + dayLength();
    m_reward = (m_reward + 1) % std::size(kRewards);
    m_resetUsed = false;
}

void Fate::gain(int points)
{
    // With a bar of 100, 90 points and a gain of 30 make one spin and leave 20 points. Once the
    // spins reach their limit, further points stay in m_value. A bar of zero grants no spins.
    const int bar = rules().spinBar;
    m_value += points;
    for (; bar > 0 && m_value >= bar && m_spins < rules().spinsCount; m_value -= bar)
        ++m_spins;
}

void Fate::reset()
{
    // A refused reset still sends the state, so the client gets an answer.
    if (m_resetUsed || m_value < rules().playerCost)
        return pushState();
    m_value -= rules().playerCost;
    m_reward = (m_reward + 1) % std::size(kRewards);
    m_resetUsed = true;
    pushState();
}

int Fate::rewardItemId() const
{
    return kRewards[m_reward];
}

void Fate::pushState()
{
    // A day that has run out but is not yet renewed is told as 1 second.
    const auto secondsLeft = static_cast<int>(std::max<std::time_t>(m_dayEnd - engine::Clock::wallSeconds(), 1));
    server().push(MessageWriter(MsgId::FateState, 24)
                      .i32(4, m_value)
                      .i32(8, secondsLeft)
                      .i32(12, rewardItemId())
                      .i32(16, m_spins)
                      .u8(20, m_resetUsed ? 1 : 0));
}
} // namespace standin
