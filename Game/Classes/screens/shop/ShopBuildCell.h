// The card of everything that the shop's pages sell. Cards are reused, so each way of filling one sets all that can
// differ between two of its items.
#pragma once

#include "screens/shop/ShopCell.h"

class CShopHttpData;
struct ShopCurrencyItemConfig;
struct ShopProtectItemConfig;

class ShopBuildCell : public ShopCell
{
public:
    using ShopCell::ShopCell;

    using ShopCell::init;
    bool init(const char* layout) override;

    // A building's card has its description on the back. `townHall` is the level whose allowance counts.
    void initForBuild(int index, bool front, const BuildConfigLV& level, const BuildConfigLV& townHall);
    void initForCurrency(int index, const ShopCurrencyItemConfig& item);
    void initForProtect(int index, const ShopProtectItemConfig& item);

    void doFlip();
    // The front shows the building, the back its description.
    void showFrontSide() { _showSide(true); }
    void showBackSide() { _showSide(false); }

private:
    void bindController(UIMembers& members) override;

    void _showSide(bool front);
    void _showBuildingCost(const BuildConfigLV& level);
    void _showBuilding(const BuildConfigLV& level);

    void _resetCurrencyLook();
    void _showRefill(const ShopCurrencyItemConfig& item);
    void _showPackage(const ShopCurrencyItemConfig& item);
    void _showOffer(const CShopHttpData& package);
    void _showOfferTimeLeft(int endTime);
    void _showBuilder();
    void _showDailyGift(const ShopCurrencyItemConfig& item);
    void _showSoldOut(bool soldOut);

    static const TextInfo* _priceStyle();
    Widget _costLabel() const;
    Widget _showPrice(const SSString& price);
    void _showGemPrice(int price);

    bool m_showsBack = false;
};
