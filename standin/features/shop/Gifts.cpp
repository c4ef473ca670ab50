#include "standin/features/shop/Gifts.h"

#include "Engine/base/Clock.h"
#include "data/items/GiftConfigManager.h"
#include "data/items/ShopConfigManager.h"
#include "standin/base/Archive.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr std::time_t kDaySeconds = 24 * 3600;
constexpr std::time_t kPeriodSeconds = 7 * kDaySeconds;
constexpr int kDailyGiftHonour = 200;

int today()
{
    return static_cast<int>(engine::Clock::wallSeconds() / kDaySeconds);
}

const ShopCurrencyItemConfig* findDailyGift(int shopId)
{
    for (const ShopConfig& page : ShopConfigManager::singleton()->getPages())
    {
        for (const ShopCurrencyItemConfig& item : page.currencyItems)
        {
            if (item.shopId == shopId && item.kind == ShopCurrencyItemConfig::Daily && !item.param.empty())
                return &item;
        }
    }
    return nullptr;
}

const Feature::Registration<Gifts> registration("gifts");
} // namespace

void Gifts::install()
{
    server().onRequest(MsgId::GetGiftState, [this](const MessageReader&) { pushState(); });
    server().onRequest(MsgId::BuyDailyGift, [this](const MessageReader& request) { sellDailyGift(request.i32(8)); });
}

void Gifts::keep(Archive& archive)
{
    archive("firstCharge", m_firstCharge)("rechargedGems", m_rechargedGems)("periodEnd", m_periodEnd);
    archive("monthCardEnd", m_monthCardEnd)("lastDailyGift", m_lastDailyGift);
}

void Gifts::loadScenario(Scenario scenario)
{
    m_periodEnd = engine::Clock::wallSeconds() + kPeriodSeconds;
    if (scenario == Scenario::Veteran)
    {
        m_firstCharge = FirstCharge::Claimed;
        m_rechargedGems = 300;
    }
}

void Gifts::recordPayment(int gems, bool startsMonthCard)
{
    m_rechargedGems += gems;
    if (m_firstCharge == FirstCharge::Never)
        m_firstCharge = FirstCharge::Claimable;
    if (startsMonthCard)
        m_monthCardEnd = std::max(m_monthCardEnd, today()) + GiftConfigManager::singleton()->monthDays;
    pushState();
}

// The client has marked the gift as bought already, so a refusal needs the state too.
void Gifts::sellDailyGift(int shopId)
{
    const ShopCurrencyItemConfig* gift = findDailyGift(shopId);
    if (gift && m_lastDailyGift != today() && server().spend(Balance::Gems, static_cast<int>(gift->param.front())))
    {
        m_lastDailyGift = today();
        server().earn(Balance::Honour, kDailyGiftHonour);
    }
    pushState();
}

// The ladder stays at its first tier.
void Gifts::pushState()
{
    const std::time_t secondsLeft = std::max<std::time_t>(m_periodEnd - engine::Clock::wallSeconds(), 0);
    server().push(MessageWriter(MsgId::FirstChargeState, 6).u8(4, static_cast<uint8_t>(m_firstCharge)));
    server().push(MessageWriter(MsgId::MonthCardState, 12).i32(8, /*days left*/ std::max(m_monthCardEnd - today(), 0)));
    server().push(MessageWriter(MsgId::DailyExchangeState, 24).i32(4, /*bought*/ m_lastDailyGift == today()));
    server().push(MessageWriter(MsgId::TotalChargeState, 40).i32(16, m_rechargedGems).i64(32, secondsLeft));
}
} // namespace standin
