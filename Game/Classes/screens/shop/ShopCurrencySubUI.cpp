/*
 * Runs the shop's pages of gems, resources, month card, daily gift and builder. init notes the
 * page and asks the web service for prices; the reply fills m_packages, which the cards and gemPay
 * read through findPackage. _listItems picks the items to show, and a card's index is a position
 * in m_items, so the cards have to be filled again whenever that list changes. Purchases go either
 * to the payment platform or as messages to the game server.
 */
#include "screens/shop/ShopCurrencySubUI.h"

#include "Engine/io/HttpClient.h"
#include "Engine/nodes/Control.h"
#include "core/CEventCenter.h"
#include "data/settings/UrlConfig.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "platform/ShopPay.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "player/gifts/GiftManager.h"
#include "screens/shop/CurrencyItems.h"
#include "screens/shop/ShopBuildCell.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/layout/WidgetKinds.h"

namespace
{

using Item = ShopCurrencyItemConfig;

constexpr int kMonthCardDays = 30;

SSString accountId()
{
    return SSString::fromUInteger64(AuthManager::singleton()->GetQUVID());
}

// Other changes of the player's data are ignored, so they don't rebuild the list.
bool isShownBalance(E_UpdatePlayerType type)
{
    return type == E_UpdatePlayerType::Gold || type == E_UpdatePlayerType::Elixir || type == E_UpdatePlayerType::Gems;
}

void requestRefill(const currency_item::Refill& refill, int shopId)
{
    const bool isElixir = refill.type == E_Pay_Elixir;
    // Three values of 4 bytes at offsets 8, 12 and 16 end exactly at the message's length of 20.
    // The first is 1 for elixir and 0 for gold.
    MessageWriter(MsgId::BuyResource, 20).i32(8, isElixir ? 1 : 0).i32(12, refill.amount).i32(16, shopId).send();
}

} // namespace

void ShopCurrencySubUI::init(const ShopConfig& page, ShopConfig::eShopType type)
{
    // Registered when the page opens and removed in onActualClosed. A changed balance can alter
    // which refills fit and which prices the player can pay, so the list is built anew.
    GetMainPlayer()->registerPlayerDataChangedListener(this, [this](E_UpdatePlayerType changed, int, int) {
        if (isShownBalance(changed))
            initData();
    });
    m_page = &page;
    m_eShopType = type;
    updateShopData();
}

void ShopCurrencySubUI::bindController(UIMembers& members)
{
    ShopSubUI::bindController(members);
    // Both events are dropped together in onClose.
    for (const char* event : {GiftManager::kGiftEvent, GiftManager::kDailyGiftEvent})
        CEventCenter::Register(event, this, [this] { refreshData(); });
}

void ShopCurrencySubUI::initControls()
{
    ShopSubUI::initControls();
    NetMessage::Instance()->RegisterListener(MsgId::AddBuildingQueueResult, this,
                                             [this](const char* /*frame*/) { refreshData(); });
}

void ShopCurrencySubUI::initData()
{
    // Before the base class loads the list, because its cards are filled from m_items.
    _listItems();
    ofKind<engine::Control>(member("m_pBtnChat"))
        .setVisible(m_eShopType == ShopConfig::GemPage || m_eShopType == ShopConfig::GemPageShortcut);
    ShopSubUI::initData();
}

// Does nothing once the page has closed or while there is no list yet, so late events and replies
// can call it freely.
void ShopCurrencySubUI::refreshData()
{
    if (!m_page || !m_list)
        return;
    // Compares pointers to the configured items, so equal lists mean the same items in the same
    // order. A month card that starts to run moves to the end, which makes the lists differ and
    // leads to a reload.
    const std::vector<const Item*> listed = m_items;
    _listItems();
    // The same cards are filled again where they stand: a reload would take them out from under a finger on one.
    if (m_items == listed)
        refreshInPlace();
    else
        m_list->reloadDataInPlace();
    showBalances();
}

void ShopCurrencySubUI::onClose()
{
    CEventCenter::UnRegister(this);
}

void ShopCurrencySubUI::onActualClosed()
{
    // From here on _listItems yields nothing and refreshData returns at once, until init sets a
    // page again.
    m_page = nullptr;
    m_items.clear();
    GetMainPlayer()->unregisterPlayerDataChangedListener(this);
}

// Keeps the configured order, except that a month card that is already running goes last: gift,
// gem, gem becomes gem, gem, gift.
void ShopCurrencySubUI::_listItems()
{
    m_items.clear();
    if (!m_page)
        return;

    const Item* runningMonthCard = nullptr;
    for (const Item& item : m_page->currencyItems)
    {
        if (!_isListed(item))
            continue;
        if (item.kind == Item::Gift && !currency_item::isMonthCardOnSale())
            runningMonthCard = &item;
        else
            m_items.push_back(&item);
    }
    if (runningMonthCard)
        m_items.push_back(runningMonthCard);
}

// The full pages show the builder while it is on sale, and other items if canFillStorage accepts
// them. The shortcuts are narrower: one takes gem packages, the other refills that pass the same
// test.
bool ShopCurrencySubUI::_isListed(const Item& item) const
{
    switch (m_eShopType)
    {
    case ShopConfig::GemPage:
    case ShopConfig::ResourcePage:
        return item.kind == Item::BuildingQueue ? currency_item::isBuilderOnSale()
                                                : currency_item::canFillStorage(item);
    case ShopConfig::GemPageShortcut:
        return item.kind == Item::Gem;
    case ShopConfig::ResourcePageShortcut:
        return currency_item::isRefill(item) && currency_item::canFillStorage(item);
    default:
        return false;
    }
}

void ShopCurrencySubUI::fillItemCard(ShopBuildCell& card, int index)
{
    card.initForCurrency(index, *m_items[index]);
}

void ShopCurrencySubUI::onCellClicked(int index)
{
    // The list may have become shorter since the card was filled, for example when the builder
    // went off sale.
    if (index < 0 || index >= cardCount())
        return;
    const Item& item = *m_items[index];
    switch (item.kind)
    {
    case Item::Gold:
    case Item::Crystal:
        _offerRefill(item);
        break;
    case Item::Gem:
        gemPay(item.pcId);
        break;
    case Item::BuildingQueue:
        doBuyQueue();
        break;
    case Item::Gift:
        _offerMonthCard(item);
        break;
    case Item::Daily:
        _offerDailyGift(item);
        break;
    default:
        break;
    }
}

void ShopCurrencySubUI::_offerRefill(const Item& item)
{
    const currency_item::Refill refill = currency_item::refillOf(item);
    if (!refill.fits)
    {
        TipUIMgr::singleton()->showSystemTip("error_32");
        return;
    }

    // Captures the refill and the shop's id by value, so a confirmation that comes later orders
    // the amount that the box showed, even if the storage has changed by then.
    const auto request = [refill, shopId = item.shopId] { requestRefill(refill, shopId); };
    const int price = exchangeResourceToGem(refill.type, refill.amount);
    // Without enough gems the player is first told of the shortage, and the same request is handed
    // along for a confirmation there. Having exactly the price leads to the ordinary box.
    if (price > GetMainPlayer()->GetCredit())
    {
        showGemShortage(price, whenConfirmed(request));
        return;
    }
    const TextInfo* currency = TextConfigManager::singleton()->getCurrencyText(refill.type);
    const SSString name = currency ? currency->m_sText : SSString();
    showPriceBox(localised("t_shop_note_res_title", name), localised("t_shop_note_res_text", refill.amount, name),
                 "t_shop_note_res_btn", price, request);
}

void ShopCurrencySubUI::_offerMonthCard(const Item& item)
{
    if (!currency_item::isMonthCardOnSale())
    {
        TipUIMgr::singleton()->showSystemTip("o_month_gift_nobuy_text");
        return;
    }
    const oneButtonParam box{.title = localised("o_month_gift_un_title"),
                             .info = localised("o_month_gift_un_text"),
                             .confirm = localised("o_month_gift_un_btn")};
    // The product's id is copied, so the answer doesn't depend on the item still being listed.
    CMessageBoxMgr::singleton()->showOneButton(box, [this, productId = item.pcId](eMessageBoxEvent event) {
        if (event == eMessageBoxEvent::Confirm)
            _buyMonthCard(productId);
    });
}

void ShopCurrencySubUI::_buyMonthCard(int productId)
{
    // Only a payment that has started counts the card as bought: a package missing from the price list starts none.
    if (!gemPay(productId))
        return;
    GiftManager::singleton()->setMonthChargeDays(kMonthCardDays);
    // Fills the cards again, so the gift's look follows the new number of days.
    if (m_list)
        m_list->reloadData();
}

// The price only warns: the server checks the gems.
void ShopCurrencySubUI::_offerDailyGift(const Item& item)
{
    if (GiftManager::singleton()->isDayliExchangePurchased())
    {
        TipUIMgr::singleton()->showSystemTip("t_shop_stone_daily_albuy");
        return;
    }
    showPriceBox(localised("t_shop_note_gift_title"), localised("t_shop_note_gift_text"), "t_shop_note_gitf_btn",
                 currency_item::gemPriceOf(item), [this, shopId = item.shopId] { _buyDailyGift(shopId); });
}

// The gift is marked as bought as soon as the order is sent, without waiting for a reply. The
// reload then greys its card, and another tap gets the tip and sends no second order.
void ShopCurrencySubUI::_buyDailyGift(int shopId)
{
    MessageWriter(MsgId::BuyDailyGift, 12).i32(8, shopId).send();
    GiftManager::singleton()->setDayliExchangePurchased();
    if (m_list)
        m_list->reloadDataInPlace();
}

// Called when the page opens and after an offer's countdown. The reply comes later, so cards drawn
// before then show the configured prices or those of the last list.
void ShopCurrencySubUI::updateShopData()
{
    const SSString pattern = UrlConfig::singleton()->getCashShopUrl();
    engine::HttpClient::shared().send(
        {.url = pattern.format(accountId()).str(),
         .onComplete = [this](const engine::HttpResponse& response) { onHttpRequestCompleted(response); },
         .tag = "Get Shop Data"});
}

void ShopCurrencySubUI::onHttpRequestCompleted(const engine::HttpResponse& response)
{
    // Cuts the text at its first zero byte; without one, find returns npos and the whole body is
    // kept.
    const std::string body = response.body.substr(0, response.body.find('\0'));
    // The same reply as last time would change nothing, so the cards are left alone.
    if (!response.succeeded || body == m_lastPriceReply)
        return;
    m_lastPriceReply = body;

    // Prices are replaced only by a list that could be parsed; otherwise the earlier ones stay in
    // use.
    if (auto packages = CShopHttpData::parseList(body, ShopConfigManager::singleton()->getCurrencySymbol()))
        m_packages = std::move(*packages);
    // On a hidden page the new prices are just kept for its next opening.
    if (isVisible())
        refreshData();
}

// The pointer leads into m_packages and is good until a new list replaces it, so it should be used
// at once and not stored.
const CShopHttpData* ShopCurrencySubUI::findPackage(int productId) const
{
    const auto found = m_packages.find(productId);
    return found != m_packages.end() ? &found->second : nullptr;
}

// True means that the payment was started, not that it succeeded. A product that isn't in the
// price list is refused.
bool ShopCurrencySubUI::gemPay(int productId)
{
    if (!findPackage(productId))
        return false;
    // Kept in a member, so the text behind the pointer passed on outlives this call.
    m_sPayProductID = SSString::fromUInteger(productId).c_str();
    ShopPay::buy_product(m_sPayProductID.c_str(), accountId().c_str());
    return true;
}
