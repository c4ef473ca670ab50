/*
 * Prices the soldiers and skills a team lacks, pays for them where the settings ask for it, and
 * then lets the battle start. The constructor works out both costs and what the player has toward
 * each. refillThen sends the orders that are covered and offers gems for the others. In that case
 * the start waits for the answer to the message box.
 */
#include "session/screens/SquadRefill.h"

#include "city/StrategyRepair.h"
#include "city/TroopRefill.h"
#include "player/Player.h"
#include "player/squads/SquadMgr.h"
#include "player/strategy/StrategicHousMgr.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/PriceCaption.h"

#include <algorithm>

namespace
{

const TextInfo* currencyOf(const RefillCost& cost)
{
    return TextConfigManager::singleton()->getCurrencyText(cost.payType);
}

int gemsFor(const RefillCost& cost)
{
    return ShopUI::exchangeResourceToGem(cost.payType, cost.shortfall());
}

void showPaidTip(const char* key, const RefillCost& cost)
{
    if (const TextInfo* currency = currencyOf(cost))
        TipUIMgr::singleton()->showSystemTip(localised(key, cost.amount, currency->m_sText));
}

} // namespace

SquadRefill::SquadRefill(int teamId) : m_teamId(teamId)
{
    // Pricing has to come first, because it sets the currencies that the lookups below use.
    _priceSoldiers();
    _priceSkills();

    const Player& player = *GetMainPlayer();
    m_soldiers.available = player.getPlayerResourceByType(m_soldiers.payType);
    // Soldiers are served first from a shared currency. With 400 in stock and soldiers at 300, the
    // skills have 100 left; if the soldiers cost 500, they have 0, not a negative amount.
    m_skills.available = m_skills.payType == m_soldiers.payType ? std::max(m_soldiers.available - m_soldiers.amount, 0)
                                                                : player.getPlayerResourceByType(m_skills.payType);
}

void SquadRefill::_priceSoldiers()
{
    for (const int heroId : SquadMgr::singleton()->getTeamInfo(m_teamId))
    {
        const std::optional<TroopRefill> troop = TroopRefill::of(heroId);
        if (!troop)
            continue;
        // Set even by a troop that needs nothing, so the currency is known when the amount is 0.
        // The prices go into one sum, which relies on the troops sharing one currency.
        m_soldiers.payType = troop->currency;
        if (troop->isNeeded() && !troop->isTraining)
            m_soldiers.amount += troop->price;
    }
}

void SquadRefill::_priceSkills()
{
    for (const int id : StrategicHousMgr::singleton()->getSkillBarList())
    {
        const std::optional<StrategyRepair> repair = StrategyRepair::of(id);
        if (!repair)
            continue;
        m_skills.payType = repair->currency;
        if (repair->isNeeded())
            m_skills.amount += repair->price;
    }
}

// Each part is either not wanted, covered or unpaid. If both are covered, both are sent and start
// runs at once. If the soldiers are unpaid, the box handles them, together with the skills if
// those are unpaid too.
void SquadRefill::refillThen(const std::function<void()>& start) const
{
    const SquadMgr& settings = *SquadMgr::singleton();
    const Order wanted{.soldiers = m_soldiers.amount > 0 && settings.isAutoRecoverSoldier(),
                       .skills = m_skills.amount > 0 && settings.isAutoRecoverSkill()};
    const Order unpaid{.soldiers = wanted.soldiers && m_soldiers.shortfall() > 0,
                       .skills = wanted.skills && m_skills.shortfall() > 0};

    // Without an offer for the soldiers the player cannot go on, so the skills are not repaired either.
    if (unpaid.soldiers && !_offerGems(unpaid, start))
        return;
    // The covered part goes out without waiting for the answer, so closing the box does not take
    // it back.
    _send({.soldiers = wanted.soldiers && !unpaid.soldiers, .skills = wanted.skills && !unpaid.skills});
    if (unpaid.soldiers)
        return;

    if (unpaid.skills)
        _offerGems(unpaid, start);
    else
        start();
}

void SquadRefill::_send(Order order) const
{
    if (order.soldiers)
    {
        TroopRefill::requestForTeam(m_teamId);
        showPaidTip("o_lineup_addsoldier_tip", m_soldiers);
    }
    if (order.skills)
    {
        StrategyRepair::requestForEquipped();
        showPaidTip("o_lineup_addskillg_tip", m_skills);
    }
}

// False when there is no offer, for want of a name for the missing currency.
bool SquadRefill::_offerGems(Order order, const std::function<void()>& start) const
{
    // Each part's shortfall is converted on its own and then added, as the two may be in different
    // currencies.
    const int price = (order.soldiers ? gemsFor(m_soldiers) : 0) + (order.skills ? gemsFor(m_skills) : 0);
    twoButtonParam box{.confirm = priceCaption("b_box_buy_btn", price),
                       .cancel = localised("o_lineup_btn_continue"),
                       .icon = ShopUI::kGemIcon};
    // Used only when a single part is on offer; the box for both names no currency.
    const RefillCost& cost = order.soldiers ? m_soldiers : m_skills;
    if (order.soldiers && order.skills)
    {
        box.title = localised("message_9");
        box.info = localised("o_auto_add_all", price);
    }
    else if (const TextInfo* currency = currencyOf(cost))
    {
        box.title = localised("b_box_buy_title", currency->m_sText);
        box.info = localised("b_box_buy_text", cost.shortfall(), currency->m_sText);
    }
    else
    {
        return false;
    }

    // Having exactly the price is enough.
    const bool lacksGems = price > GetMainPlayer()->GetCredit();
    if (lacksGems)
        paintAsUnaffordable(box.confirm);
    // The box answers after this call has returned, so the lambda holds copies of this object and
    // of start.
    CMessageBoxMgr::singleton()->showTwoButton(box, [*this, order, lacksGems, start](eMessageBoxEvent event) {
        if (event == eMessageBoxEvent::Close)
            return;
        // Leads to the gem shop and neither sends the order nor starts the battle.
        if (event == eMessageBoxEvent::Confirm && lacksGems)
            return ShopUI::showSubShop(ShopConfig::GemPage, false);
        // The other button reads "continue": the player fights without the refill.
        if (event == eMessageBoxEvent::Confirm)
            _send(order);
        start();
    });
    return true;
}
