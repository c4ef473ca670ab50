// What the items of the gem and resource pages come to for the main player, as their cards and the page both need it.
#pragma once

#include "data/items/ShopConfigManager.h"
#include "player/PlayerTypes.h"

namespace currency_item
{
struct Refill
{
    E_PayInfoType type;
    int amount;
    bool fits; // It is something, and the stores have room for it.
};

// The first value of the item's Param: a share of the stores, or a price.
float figureOf(const ShopCurrencyItemConfig& item);
// Of the daily gift.
int gemPriceOf(const ShopCurrencyItemConfig& item);

bool isRefill(const ShopCurrencyItemConfig& item);
// For an item of gold or elixir.
Refill refillOf(const ShopCurrencyItemConfig& item);
// True also for an item that fills no store.
bool canFillStorage(const ShopCurrencyItemConfig& item);

bool isBuilderOnSale();
// A running card can be renewed only in its last days.
bool isMonthCardOnSale();
} // namespace currency_item
