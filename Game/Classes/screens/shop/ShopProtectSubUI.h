// The shop's page of shields. Any can be bought at any time: the server decides, and its answer goes to the player.
#pragma once

#include "screens/shop/ShopSubUI.h"

class ShopProtectSubUI : public ShopSubUI, public ChaSingleton<ShopProtectSubUI>
{
public:
    using ChaSingleton<ShopProtectSubUI>::singleton;

    void init(const ShopConfig& page) { m_page = &page; }

    void onCellClicked(int index) override;
    void reqBuyProtect(int index);

private:
    int cardCount() const override;
    void fillItemCard(ShopBuildCell& card, int index) override;
};
