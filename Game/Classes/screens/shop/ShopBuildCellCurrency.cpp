// ShopBuildCell on the gem and resource pages.
#include "Engine/actions/Actions.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/SSTimer.h"
#include "data/city/BuildConfigManager.h"
#include "player/Player.h"
#include "player/gifts/GiftManager.h"
#include "screens/shop/CShopHttpData.h"
#include "screens/shop/CurrencyItems.h"
#include "screens/shop/ShopBuildCell.h"
#include "screens/shop/ShopCurrencySubUI.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/layout/WidgetKinds.h"

#include <charconv>

namespace
{

constexpr unsigned kCountdownUnits = 2;
// Leaves the web service time to take an offer off its list.
constexpr float kSecondsBeforeNewList = 3;

// With a decimal point, whatever the locale.
std::string withCents(float amount)
{
    // Room for any finite float: the largest has 39 digits before the point, and a sign, the point
    // and two decimals make 43. That is why the error code of to_chars isn't looked at. An amount
    // of 4.5 gives "4.50".
    char digits[64];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), amount, std::chars_format::fixed, 2).ptr};
}

} // namespace

// Sets what the kinds have in common, clears the marks of the previous item, and then lets the
// item's kind add its own. The reset has to come before the switch, because the branches mostly
// show things and rely on the rest being hidden.
void ShopBuildCell::initForCurrency(int index, const ShopCurrencyItemConfig& item)
{
    m_index = index;
    ofKind<engine::Sprite>(member("m_pImgItemIcon")).setPicture(item.icon);
    member("m_pTextItemName").setTextKey(item.nameId);
    ofKind<engine::Sprite>(member("m_pImgIconTpye")).setPicture(ShopUI::kGemIcon).show();
    optional("m_pTextGiftShop").setVisible(item.kind == ShopCurrencyItemConfig::Gift);
    _resetCurrencyLook();

    switch (item.kind)
    {
    case ShopCurrencyItemConfig::Gold:
    case ShopCurrencyItemConfig::Crystal:
        _showRefill(item);
        break;
    case ShopCurrencyItemConfig::Gem:
        _showPackage(item);
        break;
    case ShopCurrencyItemConfig::Gift:
        _showPackage(item);
        // Has to follow the reset, which takes the grey away. The month card keeps its price and
        // offer while it is greyed.
        _showSoldOut(!currency_item::isMonthCardOnSale());
        break;
    case ShopCurrencyItemConfig::BuildingQueue:
        _showBuilder();
        break;
    case ShopCurrencyItemConfig::Daily:
        _showDailyGift(item);
        break;
    default:
        break;
    }
}

// For every kind: the list recycles its cards, which would keep the marks, tip and price of the item shown before.
void ShopBuildCell::_resetCurrencyLook()
{
    hideOptional({"m_pTextTip", "m_ImgHotIcon", "m_pImgGiftShop", "m_pTextStonePresent", "m_pTextStoneDel",
                  "m_pTextStonePrice", "m_pTextLastTime"});
    // Hiding the label doesn't end its countdown, which would otherwise go on for the earlier
    // offer and ask for a new price list when it ran out.
    optional("m_pTextLastTime").stopActions();
    _showSoldOut(false);
    // Also takes back the warning that _showGemPrice may have set, since that method only ever
    // turns it on.
    _costLabel().setText(plainText("")).warnIf(false);
}

// A refill that doesn't fit is greyed and gets no tip, but still shows its price.
// ShopCurrencySubUI::_offerRefill works out the amount and the gems with the same two calls, so a
// change here has to be made there as well.
void ShopBuildCell::_showRefill(const ShopCurrencyItemConfig& item)
{
    const currency_item::Refill refill = currency_item::refillOf(item);
    const char* tipKey = refill.type == E_Pay_Gold ? "t_shop_stone_money" : "t_shop_stone_drug";
    if (!refill.fits)
        ofKind<engine::Sprite>(member("m_pImgItemIcon")).setGray(true);
    else if (const TextInfo* tip = TextConfigManager::singleton()->tryGetConfig(tipKey))
        member("m_pTextTip").setText(tip->m_sText.format(refill.amount)).show();
    _showGemPrice(ShopUI::exchangeResourceToGem(refill.type, refill.amount));
}

void ShopBuildCell::_showPackage(const ShopCurrencyItemConfig& item)
{
    // The configured figure stands in until the web service's list has this package. When the list
    // arrives, the page fills its cards again and the lines below replace the figure.
    _showPrice(withCents(currency_item::figureOf(item)));
    const CShopHttpData* package = ShopCurrencySubUI::singleton()->findPackage(item.pcId);
    if (!package)
        return;

    // Shows the paid and the free points together, so 500 with 50 free reads 550. The first is
    // widened before the addition, which keeps the sum from overflowing an int.
    member("m_pTextItemName").setNumber(static_cast<long long>(package->pc_point) + package->pc_free_point);
    // The style's own text serves as the pattern for the price. _showPrice then copies the same
    // style and puts the finished text in.
    if (const TextInfo* style = _priceStyle())
        _showPrice(style->m_sText.format(package->pcc_price_cfg));
    _showOffer(*package);
}

void ShopBuildCell::_showOffer(const CShopHttpData& package)
{
    optional("m_ImgHotIcon").setVisible(package.pc_flag == CShopHttpData::kHotFlag);
    optional("m_pImgGiftShop").setVisible(package.pc_flag == CShopHttpData::kGiftFlag);
    if (!package.pcc_memo.str().empty())
        optional("m_pTextStonePresent").format(package.pcc_memo).show();
    // Runs whether or not the package has a memo or free points, as an offer may have just an end
    // time.
    _showOfferTimeLeft(package.ppc_end_time);

    if (package.pc_free_point > 0)
    {
        // The usual amount, struck through by a label of dashes that lies over it.
        const std::string usualAmount = std::to_string(package.pc_point);
        // For 500 points with 50 free this shows "500", under a line of four dashes. The extra
        // dash makes the line a little longer than the number.
        optional("m_pTextStonePrice").setText(SSString(usualAmount)).show();
        optional("m_pTextStoneDel").setText(SSString(std::string(usualAmount.size() + 1, '-'))).show();
    }
}

void ShopBuildCell::_showOfferTimeLeft(int endTime)
{
    const uint32_t now = SSTimer::getServerTime();
    const Widget label = optional("m_pTextLastTime");
    // Both times are compared as unsigned seconds. An end time of 0 is never later than now, so
    // such a package gets no countdown, and the subtraction below can't wrap around.
    if (!label || static_cast<uint32_t>(endTime) <= now)
        return;

    using namespace engine::act;
    const auto secondsLeft = static_cast<int>(static_cast<uint32_t>(endTime) - now);
    // The label runs the countdown itself, so that _resetCurrencyLook can stop it through the
    // label. With an end 600 seconds away, the new list is requested after about 603.
    label.show().runAction(
        sequence({CTimeCounterAction::create(textOf(label.ownKey()), secondsLeft, 0, kCountdownUnits),
                  delay(kSecondsBeforeNewList), call([] { ShopCurrencySubUI::singleton()->updateShopData(); })}));
}

void ShopBuildCell::_showBuilder()
{
    if (!currency_item::isBuilderOnSale())
        return;
    const std::vector<int>& prices = BuildConfigManager::singleton()->getBuildQueueCost();
    const size_t builders = GetMainPlayer()->GetBuildingQueueMax();
    if (const TextInfo* tip = TextConfigManager::singleton()->tryGetConfig("t_shop_stone_queue_num"))
        member("m_pTextTip").setText(tip->m_sText.format(builders, prices.size())).show();
    // The list is indexed by the builders the player already has: with 2 of them, the next one
    // costs the third entry. This holds while there are fewer builders than prices, so the sale
    // check has to stay in front.
    _showGemPrice(prices[builders]);
}

void ShopBuildCell::_showDailyGift(const ShopCurrencyItemConfig& item)
{
    const bool bought = GiftManager::singleton()->isDayliExchangePurchased();
    member("m_pTextTip").setTextKey(bought ? "t_shop_stone_daily_albuy" : "t_shop_stone_daily_honour").show();
    // Called with false as well, which leaves the card in colour while the gift can still be
    // bought.
    _showSoldOut(bought);
    _showGemPrice(currency_item::gemPriceOf(item));
}

void ShopBuildCell::_showSoldOut(bool soldOut)
{
    ofKind<engine::Sprite>(member("m_pImgItemIcon")).setGray(soldOut);
    ofKind<engine::Sprite>(optional("m_pImgbackground")).setGray(soldOut);
}

void ShopBuildCell::_showGemPrice(int price)
{
    const Widget label = _showPrice(SSString::fromInteger64(price));
    // Having exactly the price is enough: 100 gems for a price of 100 give no warning.
    if (price > GetMainPlayer()->GetCredit())
        label.warnIf(true);
}
