// What the server last said of the rewards for buying gems: the first-recharge gift, the monthly card, the ladder of
// accumulated recharge and the shop's daily exchange. A new login overwrites the state but does not clear it.
#pragma once

#include "player/DataManager.h"

struct AccuGiftConfig;

enum class FirstChargeState : uint8_t
{
    NotRecharged = 0,
    Claimable = 1,
    Claimed = 2,
};

struct MonthChargeData
{
    bool claimed = false;
    int daysLeft = 0; // 0 without a card.
};

class GiftManager : public DataManager<GiftManager>
{
public:
    // Events of CEventCenter, dispatched after every message of their kind.
    static constexpr const char* kFirstGiftEvent = "FirstGiftDataChanged";
    static constexpr const char* kGiftEvent = "GiftDataChanged";
    static constexpr const char* kDailyGiftEvent = "DayliGiftDataChanged";

    void init();

    FirstChargeState getFirstChargeStat() const { return m_firstCharge; }

    const MonthChargeData* getMonthChargeData() const { return &m_monthCharge; }
    bool getRewardable() const { return m_monthCharge.daysLeft > 0 && !m_monthCharge.claimed; }
    bool isDayliExchangePurchased() const { return m_isDailyExchangePurchased; }
    // These two anticipate the server's answer to a purchase, and dispatch nothing.
    void setMonthChargeDays(int days) { m_monthCharge.daysLeft = days; }
    void setDayliExchangePurchased() { m_isDailyExchangePurchased = true; }

    int getTotalChargeID() const { return m_totalCharge.tierId; }
    int getTotalChargeCount() const { return m_totalCharge.gems; }
    const AccuGiftConfig* getTotalChargeConfig() const;
    bool getTotalChargeRewardable() const;
    // In seconds; zero or less once the period is over.
    int getTotalChargeRamainTime() const;
    // Whether the whole ladder has been paid out.
    bool isTotalChargeDone() const;
    // The first tier that is not reached yet; one past the last when all are.
    int matchTotalChargeArrivedID() const;

    // Whether the city shows its gift button, and the number on it.
    bool getAvailable() const;
    int getAvailableCount() const;

private:
    struct TotalCharge
    {
        int gems = 0;
        int tierId = 0;
        bool claimed = false;
    };

    void _onFirstCharge(const MessageReader& msg);
    void _onMonthCharge(const MessageReader& msg);
    void _onDailyExchange(const MessageReader& msg);
    void _onTotalCharge(const MessageReader& msg);
    void _onGiftGranted(const MessageReader& msg);
    // The ladder request's own id comes back from the server too; nothing in it is kept.
    void _onTotalChargeRequest(const MessageReader& /*msg*/) {}
    void _onServerMessage(const MessageReader& msg);

    FirstChargeState m_firstCharge = FirstChargeState::NotRecharged;
    MonthChargeData m_monthCharge;
    bool m_isDailyExchangePurchased = false;
    TotalCharge m_totalCharge;
    int m_nTotalChargeEndTime = 0; // By SSTimer::getTimeCountSEC.
};
