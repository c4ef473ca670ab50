// The fate that recruiting gathers: points toward the roulette's spins, the spins held, and the item offered as the
// fate's reward, which the player may trade for another once a day.
#pragma once

#include "standin/Server.h"

namespace standin
{
class Fate : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void update() override;
    void keep(Archive& archive) override;

    // Points from a draw; a full bar becomes a spin, as long as the spins held are below the most.
    void gain(int points);
    void pushState();

    int value() const { return m_value; }
    int spins() const { return m_spins; }
    void setSpins(int spins) { m_spins = spins; }
    // What the fate's roulette pays in today.
    int rewardItemId() const;

private:
    void reset();
    void renewDay();

    int m_value = 0;
    int m_spins = 0;
    size_t m_reward = 0; // Into the list of rewards.
    bool m_resetUsed = false;
    std::time_t m_dayEnd = 0;
};
} // namespace standin
