// The state of the rewards for buying gems, which the client asks for after loading and after every server message,
// their claims, and the shop's daily gift.
#pragma once

#include "standin/Server.h"

struct GiftItemConfig;

namespace standin
{
class Gifts : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    // Counts the gems that a payment brought, bonus and all, which may have come with a monthly card, and tells the
    // client.
    void recordPayment(int gems, bool startsMonthCard);

private:
    enum class FirstCharge : uint8_t
    {
        Never = 0,
        Claimable = 1,
        Claimed = 2,
    };

    void sellDailyGift(int shopId);
    void claimFirstCharge();
    void claimMonthCard();
    void claimTier();
    // Gives the rewards, and tells the client what it got.
    void grant(const std::vector<GiftItemConfig>& rewards, int kind, int tierId = 0);
    void pushState();
    void pushMonthCard();
    void pushLadder();

    FirstCharge m_firstCharge = FirstCharge::Never;
    int m_rechargedGems = 0;
    std::time_t m_periodEnd = 0;
    // In days since the epoch.
    int m_monthCardEnd = 0;
    int m_lastDailyGift = 0;
    int m_lastMonthClaim = 0;
    int m_tierId = 1;
    bool m_isTierClaimed = false;
};
} // namespace standin
