/*
 * Keeps the state of four rewards: the first-purchase gift, the monthly card, the ladder of
 * recharge tiers and the daily gift bought with gems. Payments feed it through recordPayment,
 * which raises the recharge total and opens claims; the client's requests then collect them. Each
 * claim checks its condition, marks itself as taken and hands the rewards to grant. Whether or not
 * it succeeded, the matching state is pushed afterwards, so the client's view is corrected after a
 * refusal too. Once-a-day limits compare stored day numbers with today, so no reset is needed at
 * midnight.
 */
#include "standin/features/shop/Gifts.h"

#include "Engine/base/Clock.h"
#include "data/items/GiftConfigManager.h"
#include "data/items/ShopConfigManager.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"
#include "standin/features/army/Heroes.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr std::time_t kDaySeconds = 24 * 3600;
constexpr std::time_t kPeriodSeconds = 7 * kDaySeconds;
constexpr int kDailyGiftHonour = 200;
// The kinds of reward that the client is told of.
constexpr int kFirstChargeGift = 1;
constexpr int kMonthCardGift = 2;
constexpr int kTierGift = 3;

// Whole days since the epoch, by integer division: second 86399 is still day 0 and second 86400 is
// day 1. The day therefore changes at midnight UTC, not at the player's local midnight.
int today()
{
    return static_cast<int>(engine::Clock::wallSeconds() / kDaySeconds);
}

// An item without parameters is passed over, because sellDailyGift reads the first one as the
// price without a further test.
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
    server().onRequest(MsgId::GetTotalCharge, [this](const MessageReader&) { pushLadder(); });
    server().onRequest(MsgId::ClaimFirstCharge, [this](const MessageReader&) { claimFirstCharge(); });
    server().onRequest(MsgId::ClaimMonthCard, [this](const MessageReader&) { claimMonthCard(); });
    server().onRequest(MsgId::ClaimTotalCharge, [this](const MessageReader&) { claimTier(); });
}

void Gifts::keep(Archive& archive)
{
    archive("firstCharge", m_firstCharge)("rechargedGems", m_rechargedGems)("periodEnd", m_periodEnd);
    archive("monthCardEnd", m_monthCardEnd)("lastDailyGift", m_lastDailyGift)("lastMonthClaim", m_lastMonthClaim);
    archive("tierId", m_tierId)("isTierClaimed", m_isTierClaimed);
}

// Neither account has bought gems yet.
void Gifts::loadScenario(Scenario)
{
    // pushLadder turns this moment into the seconds left, a week at the start.
    m_periodEnd = engine::Clock::wallSeconds() + kPeriodSeconds;
}

void Gifts::recordPayment(int gems, bool startsMonthCard)
{
    m_rechargedGems += gems;
    // Only the first payment opens the gift. A later one leaves Claimable or Claimed as it is, so
    // the gift can't be had twice.
    if (m_firstCharge == FirstCharge::Never)
        m_firstCharge = FirstCharge::Claimable;
    // Extends a running card and restarts a lapsed one from today. On day 100 with 30 days to a
    // card, an end of 110 becomes 140, while an end of 90 becomes 130.
    if (startsMonthCard)
        m_monthCardEnd = std::max(m_monthCardEnd, today()) + GiftConfigManager::singleton()->monthDays;
    pushState();
}

// The client has marked the gift as bought already, so a refusal needs the state too.
void Gifts::sellDailyGift(int shopId)
{
    const ShopCurrencyItemConfig* gift = findDailyGift(shopId);
    // The payment comes last in the condition, so an unknown gift or a second purchase on the same
    // day costs nothing. The limit is one daily gift a day, whichever shop id was bought.
    if (gift && m_lastDailyGift != today() && server().spend(Balance::Gems, static_cast<int>(gift->param.front())))
    {
        m_lastDailyGift = today();
        server().earn(Balance::Honour, kDailyGiftHonour);
    }
    pushState();
}

void Gifts::claimFirstCharge()
{
    if (m_firstCharge == FirstCharge::Claimable)
    {
        m_firstCharge = FirstCharge::Claimed;
        grant(GiftConfigManager::singleton()->firstExpenseItems, kFirstChargeGift);
    }
    server().push(MessageWriter(MsgId::FirstChargeState, 6).u8(4, static_cast<uint8_t>(m_firstCharge)));
}

void Gifts::claimMonthCard()
{
    // The end day itself no longer pays. A card bought on day 100 for 30 days ends on 130 and can
    // be claimed on days 100 to 129, once on each.
    if (m_monthCardEnd > today() && m_lastMonthClaim != today())
    {
        m_lastMonthClaim = today();
        grant(GiftConfigManager::singleton()->monthItems, kMonthCardGift);
    }
    pushMonthCard();
}

// A claimed tier moves the ladder on to the next, and the last one stays claimed.
void Gifts::claimTier()
{
    const GiftConfigManager& table = *GiftConfigManager::singleton();
    const AccuGiftConfig* tier = table.getAccuGiftConfigByID(m_tierId);
    // Claims don't reduce the recharge total, so the thresholds are cumulative. With tiers at 500
    // and 1000 and a total of 1200, two claims in a row succeed.
    if (tier && !m_isTierClaimed && m_rechargedGems >= tier->expenseGem)
    {
        // Must come before the tier id moves on, as the message names the tier that was claimed.
        grant(tier->items, kTierGift, m_tierId);
        // The next tier is looked up by id plus one, so the ids in the table must run without
        // gaps; the ladder ends at the first one missing.
        if (table.getAccuGiftConfigByID(m_tierId + 1))
            ++m_tierId;
        else
            m_isTierClaimed = true;
    }
    pushLadder();
}

void Gifts::grant(const std::vector<GiftItemConfig>& rewards, int kind, int tierId)
{
    for (const GiftItemConfig& reward : rewards)
    {
        switch (reward.kind)
        {
        case GiftItemConfig::Hero:
            // A hero the account already has is skipped, and nothing is given in its place.
            if (Heroes* heroes = server().feature<Heroes>(); heroes && !heroes->find(reward.id))
            {
                if (const Hero* hero = heroes->summon(reward.id))
                    heroes->pushHero(*hero);
            }
            break;
        case GiftItemConfig::Item:
            server().feature<Bag>()->add(reward.id, reward.num);
            break;
        case GiftItemConfig::Attribute:
            // The reward's id is itself the number of a Balance, so the table and that enum must
            // agree.
            server().earn(static_cast<Balance>(reward.id), reward.num);
            break;
        default:
            break;
        }
    }
    // Sent once after all the rewards, not per reward. The tier id stays 0 for gifts outside the
    // ladder.
    server().push(MessageWriter(MsgId::GiftGranted, 16).i32(4, kind).i32(8, tierId));
}

void Gifts::pushState()
{
    server().push(MessageWriter(MsgId::FirstChargeState, 6).u8(4, static_cast<uint8_t>(m_firstCharge)));
    pushMonthCard();
    server().push(MessageWriter(MsgId::DailyExchangeState, 24).i32(4, /*bought*/ m_lastDailyGift == today()));
    pushLadder();
}

void Gifts::pushMonthCard()
{
    // Both values follow from the day, so the claimed mark clears by itself when the day changes.
    // A last claim of 0, the initial value, means never, as today is long past day 0.
    server().push(MessageWriter(MsgId::MonthCardState, 12)
                      .u8(4, /*claimed*/ m_lastMonthClaim == today())
                      .i32(8, /*days left*/ std::max(m_monthCardEnd - today(), 0)));
}

void Gifts::pushLadder()
{
    // The type is spelled out because std::max needs both arguments alike, and the literal 0 is an
    // int.
    const std::time_t secondsLeft = std::max<std::time_t>(m_periodEnd - engine::Clock::wallSeconds(), 0);
    server().push(MessageWriter(MsgId::TotalChargeState, 40)
                      .i32(16, m_rechargedGems)
                      .i32(20, m_tierId)
                      .u8(25, m_isTierClaimed)
                      .i64(32, secondsLeft));
}
} // namespace standin
