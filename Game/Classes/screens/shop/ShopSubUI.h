// The base of the shop's pages: a sideways list of the cards of one page record, and the way back to the main dialog.
#pragma once

#include "screens/shop/ShopUI.h"

class ShopBuildCell;

class ShopSubUI : public ShopUI
{
public:
    const ShopConfig* getConfig() const { return m_page; }

protected:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void showTapJoyButton() override;

    int cardsPerLine() const override { return 1; }
    int firstCardInLine() const final { return cardsPerLine() - 1; }
    ShopCell* makeCard() final;
    void fillCard(ShopCell& card, int index) final;
    virtual void fillItemCard(ShopBuildCell& card, int index) = 0;
    engine::Size lineSize(const engine::Size& card, const engine::Size& view) const final;
    engine::Point cardOrigin(int place, const engine::Size& card, const engine::Size& line) const final;

    const ShopConfig* m_page = nullptr; // Set before the page is shown.
};
