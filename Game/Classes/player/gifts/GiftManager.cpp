/*
 * Mirrors the server's state of the recharge gifts and derives from it what can be claimed, what
 * to count on the button and how long the ladder still runs. Each state message overwrites its own
 * part and then dispatches an event, so listeners read the new values. A grant message changes no
 * state; it only shows a tip for each reward it can describe. The ladder's answers combine the
 * stored gems and tier with the configured tiers, whose order matters.
 */
#include "player/gifts/GiftManager.h"

#include "core/CEventCenter.h"
#include "core/SSTimer.h"
#include "data/hero/HeroConfigManager.h"
#include "data/items/GiftConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "net/MessageWriter.h"
#include "player/heroes/HeroDataManager.h"
#include "ui/TipUIMgr.h"
#include "ui/text/Localised.h"

#include <optional>

namespace
{
constexpr int kFirstTierId = 1;

enum class GiftKind
{
    FirstCharge = 1,
    MonthCard = 2,
    TotalCharge = 3,
};

const std::vector<AccuGiftConfig>& tiers()
{
    return GiftConfigManager::singleton()->accuGifts;
}

int now()
{
    return static_cast<int>(SSTimer::getTimeCountSEC());
}

TextInfo heroTip(const HeroConfig& hero, int count)
{
    // A hero the player already has active gets the item text, which takes no count.
    if (HeroDataManager::singleton()->getActiveHeroList().contains(hero.id))
        return localised("h_recruit_show_item_info", textOf(hero.nameId));
    return localised("h_recruit_show_hero_tip", count, textOf(hero.nameId));
}

// Gives nothing when the reward's id has no row in its table or its kind is not handled here;
// showRewards then skips that reward and goes on with the next.
std::optional<TextInfo> rewardTip(const GiftItemConfig& reward, int multiplier)
{
    switch (reward.kind)
    {
    case GiftItemConfig::Attribute:
        if (const AttributeData* currency = UICommonIconConfig::singleton()->getUIIconByID(reward.id))
            return localised("h_itemuse_cue5", textOf(currency->tid), reward.num * multiplier);
        break;
    case GiftItemConfig::Item:
        if (const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(reward.id))
            return localised("h_itemuse_cue6", reward.num * multiplier, textOf(item->nameId));
        break;
    case GiftItemConfig::Hero:
        if (const HeroConfig* hero = HeroConfigManager::singleton()->GetConfig(reward.id))
            return heroTip(*hero, reward.num);
        break;
    default:
        break;
    }
    return std::nullopt;
}

void showRewards(const std::vector<GiftItemConfig>& rewards, int multiplier = 1)
{
    for (const GiftItemConfig& reward : rewards)
    {
        if (const std::optional<TextInfo> tip = rewardTip(reward, multiplier))
            TipUIMgr::singleton()->showSystemTip(*tip);
    }
}
} // namespace

void GiftManager::init()
{
    listen(MsgId::FirstChargeState, &GiftManager::_onFirstCharge);
    listen(MsgId::MonthCardState, &GiftManager::_onMonthCharge);
    listen(MsgId::DailyExchangeState, &GiftManager::_onDailyExchange);
    listen(MsgId::TotalChargeState, &GiftManager::_onTotalCharge);
    listen(MsgId::GiftGranted, &GiftManager::_onGiftGranted);
    listen(MsgId::GetTotalCharge, &GiftManager::_onTotalChargeRequest);
    listen(MsgId::ServerMessage, &GiftManager::_onServerMessage);
}

const AccuGiftConfig* GiftManager::getTotalChargeConfig() const
{
    return GiftConfigManager::singleton()->getAccuGiftConfigByID(m_totalCharge.tierId);
}

bool GiftManager::getTotalChargeRewardable() const
{
    const AccuGiftConfig* tier = getTotalChargeConfig();
    // A tier id without a configured row gives false. Gems equal to the threshold are enough.
    return tier && m_totalCharge.gems >= tier->expenseGem && !m_totalCharge.claimed;
}

int GiftManager::getTotalChargeRamainTime() const
{
    // Computed anew at each call from a fixed deadline, so it counts down without further
    // messages.
    return m_nTotalChargeEndTime - now();
}

bool GiftManager::isTotalChargeDone() const
{
    // A table without tiers has no last tier to read: its ladder counts as paid out.
    if (tiers().empty())
        return true;
    const AccuGiftConfig& last = tiers().back();
    // Enough gems alone do not finish the ladder: the player must also stand on the last tier and
    // have claimed it.
    return m_totalCharge.gems >= last.expenseGem && m_totalCharge.tierId >= last.totalId && m_totalCharge.claimed;
}

int GiftManager::matchTotalChargeArrivedID() const
{
    // Takes the first tier whose threshold is above the gems, which relies on ascending order.
    // With thresholds 100, 500 and 900, 300 gems give the second tier's id; exactly 500 give the
    // third's, as an equal amount counts as reached.
    for (const AccuGiftConfig& tier : tiers())
    {
        if (tier.expenseGem > m_totalCharge.gems)
            return tier.totalId;
    }
    // Without tiers there is no last one to follow.
    return tiers().empty() ? kFirstTierId : tiers().back().totalId + 1;
}

// A player without a monthly card counts too: the button also advertises it.
bool GiftManager::getAvailable() const
{
    return m_firstCharge != FirstChargeState::Claimed || getTotalChargeRewardable() || getTotalChargeRamainTime() > 0 ||
           !m_monthCharge.claimed;
}

int GiftManager::getAvailableCount() const
{
    // Until the first recharge the number is 0, whatever the monthly card and the ladder would
    // add.
    if (m_firstCharge == FirstChargeState::NotRecharged)
        return 0;
    int count = m_firstCharge == FirstChargeState::Claimable ? 1 : 0;
    if (getRewardable())
        ++count;
    // The tiers are in ascending order, so none is counted once the player is past the first.
    for (const AccuGiftConfig& tier : tiers())
    {
        if (tier.totalId < m_totalCharge.tierId)
            break;
        if (m_totalCharge.gems >= tier.expenseGem)
            ++count;
    }
    return count;
}

void GiftManager::_onFirstCharge(const MessageReader& msg)
{
    m_firstCharge = static_cast<FirstChargeState>(msg.u8(4));
    CEventCenter::Dispatch(kFirstGiftEvent);
}

void GiftManager::_onMonthCharge(const MessageReader& msg)
{
    m_monthCharge = {.claimed = msg.u8(4) != 0, .daysLeft = msg.i32(8)};
    CEventCenter::Dispatch(kGiftEvent);
}

void GiftManager::_onDailyExchange(const MessageReader& msg)
{
    // One non-zero field out of the three is enough to count as purchased. This also overwrites
    // what setDayliExchangePurchased anticipated.
    m_isDailyExchangePurchased = msg.i32(4) != 0 || msg.i32(8) != 0 || msg.i32(12) != 0;
    CEventCenter::Dispatch(kDailyGiftEvent);
}

void GiftManager::_onTotalCharge(const MessageReader& msg)
{
    const int tierId = msg.i32(20);
    // Tier 0 from the server is stored as the first tier, so that the config lookup asks for tier
    // 1 instead of 0.
    m_totalCharge = {.gems = msg.i32(16), .tierId = tierId == 0 ? kFirstTierId : tierId, .claimed = msg.u8(25) != 0};
    // The message holds a duration, which is turned into a deadline on the local timer. With 3600
    // seconds left at time 1000 the deadline is 4600, and at time 1600 the getter returns 3000.
    m_nTotalChargeEndTime = now() + /*seconds left*/ msg.i32(32);
    CEventCenter::Dispatch(kGiftEvent);
}

void GiftManager::_onGiftGranted(const MessageReader& msg)
{
    const GiftConfigManager& gifts = *GiftConfigManager::singleton();
    switch (static_cast<GiftKind>(msg.i32(4)))
    {
    case GiftKind::FirstCharge:
        showRewards(gifts.firstExpenseItems);
        break;
    case GiftKind::MonthCard:
        showRewards(gifts.monthItems);
        break;
    case GiftKind::TotalCharge:
        // The tier comes from the message and not from the stored state, so the tips do not depend
        // on whether the ladder's new state came before or after the grant. An unknown tier shows
        // nothing.
        if (const AccuGiftConfig* tier = gifts.getAccuGiftConfigByID(msg.i32(8)))
            showRewards(tier->items, /*doubled*/ msg.u8(12) != 0 ? 2 : 1);
        break;
    }
}

// Any of the server's messages may be about a payment.
void GiftManager::_onServerMessage(const MessageReader&)
{
    // Only asks; the stored state changes when the state messages arrive at their own handlers.
    MessageWriter(MsgId::GetGiftState).send();
}
