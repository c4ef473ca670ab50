/*
 * Works out what a shop item comes to from its first parameter and the main player's present
 * state. refillOf turns a share of the storage into an amount, and canFillStorage passes on
 * whether it fits. The figures are taken anew at each call.
 */
#include "screens/shop/CurrencyItems.h"

#include "core/Saturate.h"
#include "data/city/BuildConfigManager.h"
#include "data/items/GiftConfigManager.h"
#include "player/Player.h"
#include "player/gifts/GiftManager.h"

namespace currency_item
{
namespace
{
// Any greater share stands for all the room that is left.
constexpr float kLargestShare = 0.99f;
} // namespace

float figureOf(const ShopCurrencyItemConfig& item)
{
    return item.param.empty() ? 0 : item.param.front();
}

int gemPriceOf(const ShopCurrencyItemConfig& item)
{
    return saturate<int>(figureOf(item));
}

bool isRefill(const ShopCurrencyItemConfig& item)
{
    return item.kind == ShopCurrencyItemConfig::Gold || item.kind == ShopCurrencyItemConfig::Crystal;
}

Refill refillOf(const ShopCurrencyItemConfig& item)
{
    const Player& player = *GetMainPlayer();
    const bool isElixir = item.kind == ShopCurrencyItemConfig::Crystal;
    const int capacity = isElixir ? player.GetMaxCrystal() : player.GetMaxMoney();
    const int room = capacity - (isElixir ? player.GetCrystal() : player.GetMoney());

    const float share = figureOf(item);
    // With a capacity of 1000 and 600 stored, a share of 0.5 asks for 500 and does not fit in the
    // room of 400, while a share of 1 asks for just those 400. With full stores a share of 1 comes
    // to 0, which does not fit either.
    const int amount = share > kLargestShare ? room : saturate<int>(static_cast<float>(capacity) * share);
    return {.type = isElixir ? E_Pay_Elixir : E_Pay_Gold, .amount = amount, .fits = amount >= 1 && amount <= room};
}

bool canFillStorage(const ShopCurrencyItemConfig& item)
{
    return !isRefill(item) || refillOf(item).fits;
}

bool isBuilderOnSale()
{
    const size_t builders = GetMainPlayer()->GetBuildingQueueMax();
    // The count of builders is the index of the next one's price, so there must be an entry left.
    return builders < BuildConfigManager::singleton()->getBuildQueueCost().size();
}

bool isMonthCardOnSale()
{
    return GiftManager::singleton()->getMonthChargeData()->daysLeft <= GiftConfigManager::singleton()->monthBuyTime;
}
} // namespace currency_item
