// The shop's pages and what each lists (shop_config.xml).
#pragma once

#include "data/TableTypes.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class TableRow;

struct ShopBuildingItemConfig
{
    int id = 0; // the building type
    int shopId = 0;
};

struct ShopCurrencyItemConfig
{
    enum Kind
    {
        None = 0,
        Gold = 1,
        Crystal = 2,
        Gem = 3,
        BuildingQueue = 4,
        Gift = 5,
        Daily = 6,
    };

    Kind kind = None;
    int shopId = 0;
    int pcId = 0; // the product in the cash shop's price list
    std::vector<float> param;
    std::string nameId;
    std::string textId;
    std::string icon;
};

struct ShopProtectItemConfig
{
    NumberValue param;
    int shopId = 0;
    std::string nameId;
    std::string textId;
    std::string icon;
};

struct ShopConfig
{
    enum eShopType : int
    {
        EconomyPage = 1,
        ArmyPage = 2,
        DefencePage = 3,
        GemPage = 4,
        ShieldPage = 5,
        OrnamentPage = 6,
        ResourcePage = 7,
        // Types above 7 have no record: the shop opens the gem and the resource page for these two.
        GemPageShortcut = 9,
        ResourcePageShortcut = 10,
    };

    eShopType type{};
    std::string nameId;
    std::string textId;
    std::string img1;
    std::vector<ShopBuildingItemConfig> buildingItems;
    std::vector<ShopCurrencyItemConfig> currencyItems;
    std::vector<ShopProtectItemConfig> protectItems;
    std::string frame;
    int rows = 1;
};

class ShopConfigManager
{
public:
    static ShopConfigManager* singleton();
    void init();

    // A type from 0 to 7 that the file has no page for gives the first page.
    const ShopConfig* getSubShopConfig(ShopConfig::eShopType type) const;
    // The Id of the building item with that ShopId; 0 when there is none.
    int getShopIDByBuildID(int key) const;
    const std::string& getCurrencySymbol() const { return m_currencySymbol; }
    const std::vector<ShopConfig>& getPages() const { return m_pages; }

private:
    void _loadItem(const TableRow& row, ShopConfig& page);

    std::vector<ShopConfig> m_pages;
    std::array<int, ShopConfig::ResourcePage + 1> m_pageByType{};
    std::map<int, int> m_idByShopId;
    std::string m_currencySymbol;
};
