// The shop's page of gem packages.
#pragma once

#include "core/ChaSingleton.h"

class ShopCurrencySubUI : public ChaSingleton<ShopCurrencySubUI>
{
public:
    void updateShopData();
};
