// ShopUI's prompts: the boxes that ask for gems, and the price of what gems can buy.
#include "core/Saturate.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/PriceCaption.h"

namespace
{

constexpr const char* kShortageTitleKey = "b_box_buy_title";
// Filled with the amount and the currency's name, in that order; the title takes the name alone.
constexpr const char* kShortageTextKey = "b_box_buy_text";

// A lot costs kGemsPerLot. The discount grows with the share of the stores that is bought, up to kBulkDiscount for all
// of it; beyond that, the price of a lot rises with the share.
constexpr float kLotSize = 2000;
constexpr float kGemsPerLot = 1.5f;
constexpr float kBulkDiscount = 0.4f;
// Equals 1 - kBulkDiscount, so the two formulas of exchangeResourceToGem meet at a share of 1.
// Change both together.
constexpr float kBulkFactor = 0.6f;
constexpr float kLeastPrice = 1;

bool isStoredResource(int type)
{
    return type == E_Pay_Gold || type == E_Pay_Elixir;
}

void offerMissingAmount(int type, int amount, const ShopUI::BuyCallback& callback)
{
    // A type without a currency text brings no box, and the callback is not called.
    const TextInfo* currency = TextConfigManager::singleton()->getCurrencyText(type);
    if (!currency)
        return;
    ShopUI::showBuyResourceUI(type, amount, localised(kShortageTitleKey, currency->m_sText),
                              localised(kShortageTextKey, amount, currency->m_sText), callback);
}

} // namespace

ShopUI::BuyCallback ShopUI::whenConfirmed(std::function<void()> action)
{
    return [action = std::move(action)](eBuyResourceResult result) {
        // Cancelled and ShortOfGems end here; the action does not hear of them.
        if (result == eBuyResourceResult::Confirmed)
            action();
    };
}

void ShopUI::showBuyGemUI(int price, const TextInfo& title, const TextInfo& text, const BuyCallback& callback)
{
    oneButtonParam box{.title = title, .info = text, .confirm = priceCaption("b_box_buy_btn", price), .icon = kGemIcon};
    // Judged when the box opens and kept for the answer, so the button's colour and the result
    // agree.
    const bool canPay = price <= GetMainPlayer()->GetCredit();
    if (!canPay)
        paintAsUnaffordable(box.confirm);

    const auto onAnswer = [canPay, callback](eMessageBoxEvent event) {
        eBuyResourceResult result = eBuyResourceResult::Cancelled;
        if (event == eMessageBoxEvent::Confirm)
            result = canPay ? eBuyResourceResult::Confirmed : eBuyResourceResult::ShortOfGems;
        // The gem page opens before the callback hears of the shortage.
        if (result == eBuyResourceResult::ShortOfGems)
            showSubShop(ShopConfig::GemPage, false);
        if (callback)
            callback(result);
    };
    CMessageBoxMgr::singleton()->showOneButton(box, onAnswer);
}

void ShopUI::showBuyResourceUI(int type, int amount, const TextInfo& title, const TextInfo& text,
                               const BuyCallback& callback)
{
    // Gems are not converted: the amount is the price itself.
    if (type == E_Pay_Gems)
    {
        showBuyGemUI(amount, title, text, callback);
        return;
    }
    if (!isStoredResource(type))
        return;

    const int price = exchangeResourceToGem(type, amount);
    // With a price below zero, neither a box nor the callback follows.
    if (price < 0)
        TipUIMgr::singleton()->showSystemTip("b_collect_full");
    else
        showBuyGemUI(price, title, text, callback);
}

void ShopUI::showBuyResourceUI(int type, int amount, const BuyCallback& callback)
{
    // Gems are turned away here; showGemShortage is the way in for them.
    if (isStoredResource(type))
        offerMissingAmount(type, amount, callback);
}

void ShopUI::showGemShortage(int price, const BuyCallback& callback)
{
    // The box names the whole price, not the gap to what the player holds.
    offerMissingAmount(E_Pay_Gems, price, callback);
}

void ShopUI::showPriceBox(const TextInfo& title, const TextInfo& text, const std::string& buttonKey, int price,
                          std::function<void()> onConfirm)
{
    const oneButtonParam box{.title = title, .info = text, .confirm = priceCaption(buttonKey, price), .icon = kGemIcon};
    // Unlike showBuyGemUI, this does not compare the price with the player's gems, so the caller
    // must do so first, as doBuyQueue does. onConfirm must hold a function.
    CMessageBoxMgr::singleton()->showOneButton(box, [onConfirm = std::move(onConfirm)](eMessageBoxEvent event) {
        if (event == eMessageBoxEvent::Confirm)
            onConfirm();
    });
}

int ShopUI::exchangeResourceToGem(int type, int amount)
{
    if (!isStoredResource(type))
        return -1;

    // The server charges the same figure, so the steps keep their order and their single precision.
    const Player& player = *GetMainPlayer();
    const int capacity = type == E_Pay_Gold ? player.GetMaxMoney() : player.GetMaxCrystal();
    // Without storage the whole amount is the share, rather than a division by zero.
    const float share = capacity == 0 ? 1 : static_cast<float>(amount) / static_cast<float>(capacity);
    const float lots = static_cast<float>(amount) / kLotSize;
    // Of a capacity of 10000, 5000 is a share of 0.5 and 2.5 lots: 2.5 * 0.8 * 1.5 is 3, and
    // kLeastPrice makes it 4. For 20000 the share is 2 and the lots are 10: 10 * 0.6 * 1.5 * 2 is
    // 18, so the price is 19.
    const float gems =
        share > 1 ? lots * kBulkFactor * kGemsPerLot * share : lots * (1 - share * kBulkDiscount) * kGemsPerLot;
    return saturate<int>(gems + kLeastPrice);
}

void ShopUI::doBuyQueue()
{
    const std::vector<int>& prices = BuildConfigManager::singleton()->getBuildQueueCost();
    const size_t builders = GetMainPlayer()->GetBuildingQueueMax();
    if (builders >= prices.size())
        return;

    // The index is the number of builders already owned, which the test above keeps in range.
    const int price = prices[builders];
    if (price > GetMainPlayer()->GetCredit())
    {
        // showBuyGemUI compares price and gems again, so reqBuyQueue runs only if they suffice
        // when that box is made.
        showGemShortage(price, whenConfirmed(reqBuyQueue));
        return;
    }
    showPriceBox(localised("t_shop_note_queue_title"), localised("t_shop_note_queue_text"), "t_shop_note_queue_btn",
                 price, reqBuyQueue);
}

void ShopUI::reqBuyQueue()
{
    // The message carries no price, and no gems are taken here.
    MessageWriter(MsgId::AddBuildingQueue).send();
}
