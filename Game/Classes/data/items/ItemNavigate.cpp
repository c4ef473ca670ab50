/*
 * Reads the item source table into a map by ItemID, which the lookup by item then searches.
 */
#include "data/items/ItemNavigate.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

ItemNavigate* ItemNavigate::singleton()
{
    return loadedOnce(&ItemNavigate::initialize);
}

void ItemNavigate::initialize()
{
    m_items.clear();
    const TableFile file(SC_CONFIG_FILE_PATH);
    for (const TableRow& row : file.root().children("Navigate"))
    {
        ItemNavigateInfo item;
        item.itemId = row.integer("ItemID");
        for (const TableRow& source : row.children("List"))
            item.guides.emplace_back(source.integer("Type"), source.integer("PVE"));
        // emplace keeps the record already there, so a later Navigate row with the same ItemID is
        // dropped, guides included.
        m_items.emplace(item.itemId, item);
    }
}

const ItemNavigateInfo* ItemNavigate::getItemNavigateInfoByID(int itemId) const
{
    return findRecord(m_items, itemId);
}
