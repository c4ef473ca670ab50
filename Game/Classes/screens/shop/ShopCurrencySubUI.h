// The shop's gem page and resource page: gem packages and the monthly card for real money; gold, elixir, builders and
// the daily gift for gems. It also keeps the web service's price list, which outlasts logins.
#pragma once

#include "screens/shop/CShopHttpData.h"
#include "screens/shop/ShopSubUI.h"

namespace engine
{
struct HttpResponse;
}

class ShopCurrencySubUI : public ShopSubUI, public ChaSingleton<ShopCurrencySubUI>
{
public:
    using ChaSingleton<ShopCurrencySubUI>::singleton;

    // Before showUI. The shortcut types list only the gem packages, or only the gold and elixir, of the record.
    void init(const ShopConfig& page, ShopConfig::eShopType type);
    // Lists the items again without scrolling back to the first.
    void refreshData();
    void onCellClicked(int index) override;

    // Asks for the price list.
    void updateShopData();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    // Null for a product that the list lacks. The pointer lasts until the next list.
    const CShopHttpData* findPackage(int productId) const;
    // Hands the payment to the host; the game server credits the gems. False for a product that the list lacks.
    bool gemPay(int productId);

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;
    void onActualClosed() override;

    int cardCount() const override { return static_cast<int>(m_items.size()); }
    void fillItemCard(ShopBuildCell& card, int index) override;

    void _listItems();
    bool _isListed(const ShopCurrencyItemConfig& item) const;

    // A box keeps what it sells by value: the list may change, or the page close, while it is open.
    static void _offerRefill(const ShopCurrencyItemConfig& item);
    void _offerMonthCard(const ShopCurrencyItemConfig& item);
    void _offerDailyGift(const ShopCurrencyItemConfig& item);
    void _buyMonthCard(int productId);
    void _buyDailyGift(int shopId);

    ShopConfig::eShopType m_eShopType = ShopConfig::GemPage;
    std::vector<const ShopCurrencyItemConfig*> m_items; // Of the page record, one to a card.

    CShopHttpData::List m_packages;
    std::string m_lastPriceReply;
    std::string m_sPayProductID; // The product of the last payment started; nothing reads it.
};
