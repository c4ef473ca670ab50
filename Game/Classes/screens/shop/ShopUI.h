// The shop's main dialog, and the prompts through which every screen asks the player to pay gems.
#pragma once

#include "data/items/ShopConfigManager.h"
#include "ui/dialog/UIDialog.h"

#include <functional>

class ShopUI : public UIDialog<ShopUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/shop_main.ccbi";
    static constexpr const char* kGemIcon = "ui/icon/icon_currency_1.png";

    enum class eBuyResourceResult
    {
        Confirmed = 0, // The player can pay, and the caller sends its request.
        Cancelled = 1,
        ShortOfGems = 2, // The gem page has been opened.
    };
    using BuyCallback = std::function<void(eBuyResourceResult)>;

    // The callback of a caller that has nothing to do unless the purchase goes ahead.
    static BuyCallback whenConfirmed(std::function<void()> action);

    // The prompts need no open shop and send nothing. They read the player's gems as the box opens, and a box that
    // another replaces never answers. A type is E_Pay_Gems, E_Pay_Gold or E_Pay_Elixir; any other shows nothing.
    static void showBuyGemUI(int price, const TextInfo& title, const TextInfo& text, const BuyCallback& callback);
    static void showBuyResourceUI(int type, int amount, const TextInfo& title, const TextInfo& text,
                                  const BuyCallback& callback);
    // With the standard texts for missing gold or elixir. For gems it shows nothing.
    static void showBuyResourceUI(int type, int amount, const BuyCallback& callback);
    // The gem price of gold or elixir; -1 for any other type.
    static int exchangeResourceToGem(int type, int amount);

    // Offers one more builder, unless the player has them all.
    static void doBuyQueue();
    static void reqBuyQueue();

    static void showSubShop(ShopConfig::eShopType type, bool immediately);
    // How many more buildings of the page's kinds the town hall allows now.
    static int getAvailableBuilds(const ShopConfig& page);
};
