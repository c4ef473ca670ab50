/*
 * Turns the shop table into pages kept in file order, with two indexes beside them: from page type
 * to position, and from a building item's ShopId to its Id. init reads a page's own attributes
 * before its child rows, since the page type decides which of the three item lists those rows
 * join.
 */
#include "data/items/ShopConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
ShopCurrencyItemConfig::Kind currencyKind(const std::string& name)
{
    using Item = ShopCurrencyItemConfig;
    // Built on the first call and reused by later ones; a name not listed here ends as None.
    static const std::map<std::string, Item::Kind> kinds = {
        {"gold", Item::Gold}, {"crystal", Item::Crystal}, {"gem", Item::Gem}, {"buildingqueue", Item::BuildingQueue},
        {"gift", Item::Gift}, {"daily", Item::Daily},
    };
    const Item::Kind* kind = findRecord(kinds, name);
    return kind ? *kind : Item::None;
}

ShopCurrencyItemConfig readCurrencyItem(const TableRow& row)
{
    return {
        .kind = currencyKind(row.text("Type")),
        .shopId = row.integer("ShopId"),
        .pcId = row.integer("pc_id"),
        .param = row.singles("Param"),
        .nameId = row.text("NameId"),
        .textId = row.text("TextId"),
        .icon = row.text("Icon"),
    };
}

ShopProtectItemConfig readProtectItem(const TableRow& row)
{
    const std::vector<int> param = row.integers("Param");
    return {
        .param = {valueOrZero(rowAt(param, 0)), valueOrZero(rowAt(param, 1))},
        .shopId = row.integer("ShopId"),
        .nameId = row.text("NameId"),
        .textId = row.text("TextId"),
        .icon = row.text("Icon"),
    };
}

ShopConfig readPage(const TableRow& row)
{
    ShopConfig page;
    page.type = static_cast<ShopConfig::eShopType>(row.integer("Type"));
    page.nameId = row.text("NameId");
    page.textId = row.text("TextId");
    page.img1 = row.text("Img1");
    page.frame = row.text("Frame");
    row.overwrite("Rows", page.rows);
    return page;
}

bool hasRecord(ShopConfig::eShopType type)
{
    // Keeps an index inside m_pageByType, which has 7 + 1 = 8 entries. Type 0 passes too, while
    // the shortcuts 9 and 10 do not.
    return type >= 0 && type <= ShopConfig::ResourcePage;
}
} // namespace

ShopConfigManager* ShopConfigManager::singleton()
{
    return loadedOnce(&ShopConfigManager::init);
}

void ShopConfigManager::init()
{
    // Pages are appended below, so a second load would list each of them twice.
    if (!m_pages.empty())
        return;

    const TableFile file("resource/xml/shop_config.xml");
    m_currencySymbol = file.root().text("CurrencySym");
    for (const TableRow& row : file.root().children())
    {
        ShopConfig page = readPage(row);
        for (const TableRow& item : row.children())
            _loadItem(item, page);
        // The size before push_back is the position this page is about to take: 0 for the first.
        // When two pages share a type, both stay in m_pages and the index points to the later one.
        if (hasRecord(page.type))
            m_pageByType[page.type] = static_cast<int>(m_pages.size());
        m_pages.push_back(std::move(page));
    }
}

void ShopConfigManager::_loadItem(const TableRow& row, ShopConfig& page)
{
    if (page.type == ShopConfig::GemPage || page.type == ShopConfig::ResourcePage)
    {
        page.currencyItems.push_back(readCurrencyItem(row));
    }
    else if (page.type == ShopConfig::ShieldPage)
    {
        page.protectItems.push_back(readProtectItem(row));
    }
    else
    {
        // Any type not handled above lands here, not just the building pages.
        const ShopBuildingItemConfig item{row.integer("Id"), row.integer("ShopId")};
        page.buildingItems.push_back(item);
        // A ShopId that occurs again, even on another page, takes the Id of the later item.
        m_idByShopId[item.shopId] = item.id;
    }
}

const ShopConfig* ShopConfigManager::getSubShopConfig(ShopConfig::eShopType type) const
{
    // Entries of m_pageByType start at 0, so a type that was never indexed leads to position 0.
    return hasRecord(type) ? rowAt(m_pages, m_pageByType[type]) : nullptr;
}

int ShopConfigManager::getShopIDByBuildID(int key) const
{
    return valueOrZero(findRecord(m_idByShopId, key));
}
