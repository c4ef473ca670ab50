#include "city/dialogs/research/ResearchPrompts.h"

#include "city/CityTypes.h"
#include "city/dialogs/research/TrapUI.h"
#include "core/Helpers.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "screens/shop/ShopUI.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/PriceCaption.h"

namespace
{
constexpr unsigned kCountdownUnits = 2;

bool lacksGems(int price)
{
    return price > GetMainPlayer()->GetCredit();
}

// The gems are counted when the player confirms.
void askForGems(const oneButtonParam& box, int price, const std::function<void()>& onPaid,
                const std::function<void()>& onShort)
{
    CMessageBoxMgr::singleton()->showOneButton(box, [=](eMessageBoxEvent event) {
        if (event != eMessageBoxEvent::Confirm)
            return;
        if (!lacksGems(price))
            return onPaid();
        if (onShort)
            onShort();
        ShopUI::showSubShop(ShopConfig::GemPage, false);
    });
}

} // namespace

// Mended: held at 0, as a time past its end would wrap round in the unsigned time text.
int RunningResearch::secondsLeft() const
{
    return std::max(doneAt - citySeconds(), 0);
}

// Of the time as it stands: once the end is past, before the server's word that it is over, finishing costs less.
int RunningResearch::finishPrice() const
{
    // Mended: never below 0, which an end long past would give, so that no box asks for less than nothing.
    return std::max(Player::TimeExchange(doneAt - citySeconds()), 0);
}

void RunningResearch::showFinishPrice(const Widget& label) const
{
    const int price = finishPrice();
    label.format(price).setColor(lacksGems(price) ? *ClientGlobalManager::singleton()->getUIStyle() : engine::kWhite);
}

void RunningResearch::showCountdown(const Widget& label) const
{
    const int seconds = secondsLeft();
    label.stopActions()
        .format(FormateTimeTrim(seconds))
        .runAction(CTimeCounterAction::create(seconds, 0, kCountdownUnits));
}

void RunningResearch::offerToFinish(const std::function<void()>& requestFinish) const
{
    const int price = finishPrice();
    oneButtonParam box{.title = localised("message_9"),
                       .info = localised("b_box_tarps_speed_text"),
                       .confirm = localised("bo_bossdom_btn_reset_cost", price),
                       .icon = ShopUI::kGemIcon};
    if (lacksGems(price))
        paintAsUnaffordable(box.confirm);
    askForGems(box, price, requestFinish, nullptr);
}

void ResearchStart::offer() const
{
    const auto [currency, amount] = cost;
    const int missing = TrapUI::getMissingValue(currency, amount);
    const bool isBlocked = running.blocks(id);
    if (missing <= 0 && !isBlocked)
    {
        start();
        return;
    }

    int price = isBlocked ? running.finishPrice() : 0;
    int gemsNeeded = price;
    TextInfo question = localised("b_pitscience_speedup");
    if (missing > 0)
    {
        // Whatever the cost's currency, the shortfall is priced and named as gold.
        const int buyingPrice = GetMainPlayer()->ProduceExchange(missing, E_Pay_Gold);
        price += buyingPrice;
        gemsNeeded = finishCountsItsOwnGems ? buyingPrice : price;
        question = localised(isBlocked ? finishAndBuyKey : "s_messagebox_buy", missing, textOf("i_a_2"));
    }
    const auto onPaid = [*this, isBlocked] {
        if (isBlocked)
            finishRunning();
        start();
    };
    askForGems({.info = question, .confirm = localised("s_messagebox_cost", price), .icon = ShopUI::kGemIcon},
               gemsNeeded, onPaid, onShortOfGems);
}
