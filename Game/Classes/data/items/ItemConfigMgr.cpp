/*
 * Loads the items, the boxes and a new player's starting items, and looks the first two up by id.
 * The loaders run in that order, and each of the first two reports whether its table is there,
 * which decides if the next one runs. Lookups give null for an unknown id.
 */
#include "data/items/ItemConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
void readItem(const TableRow& row, ItemConfig& item)
{
    row.read("Id", item.id);
    row.overwrite("ShowType", item.showType);
    row.overwrite("Type", item.type);
    row.overwrite("Value", item.value);
    // Exactly 1 makes an item usable, and any other number makes it not so. A row without the
    // attribute leaves the flag as it was.
    if (row.has("Use"))
        item.use = row.integer("Use") == 1;
    row.read("NameID", item.nameId);
    row.read("DepictID", item.depictId);
    row.read("IconFile", item.iconFile);
    row.read("Sale", item.sale);
    row.overwrite("ClanDonate", item.clanDonate);
    row.overwrite("Quickbuy", item.quickBuy);
    row.overwrite("Para1", item.para1);
    row.overwrite("Order", item.order);
}

void readBox(const TableRow& row, BoxConfig& box)
{
    row.append("DropId", box.drops);
    // The two lists run in parallel, so both must grow together. An entry of 5, 10, 20 puts 5 in
    // attributeIds and the pair 10, 20 at the same index of attributeValues. Asking for at least
    // three numbers keeps the indexing in range.
    for (const std::vector<int>& entry : row.entriesOfAtLeast("Attribute", 3))
    {
        box.attributeIds.push_back(entry[0]);
        box.attributeValues.push_back({entry[1], entry[2]});
    }
}
} // namespace

ItemConfigMgr* ItemConfigMgr::singleton()
{
    return loadedOnce(&ItemConfigMgr::init);
}

void ItemConfigMgr::init()
{
    // The && stops at the first failure: without the item table the boxes are not tried, and the
    // starting items need both.
    if (loadItemConfig() && loadBoxConfig())
        loadItemPlayerInit();
}

// Each table is read once: a second init leaves what the first one read.
bool ItemConfigMgr::loadItemConfig()
{
    if (!m_items.empty())
        return true;
    const TableFile file("resource/xml/item.xml", "loadItemConfig");
    for (const auto& [id, row] : file.root().childrenByKey("Id"))
        readItem(row, m_items[id]);
    // Success means that the file has a root, not that it has any rows.
    return static_cast<bool>(file.root());
}

bool ItemConfigMgr::loadBoxConfig()
{
    if (!m_boxes.empty())
        return true;
    const TableFile file("resource/xml/box.xml");
    for (const auto& [id, row] : file.root().childrenByKey("Id"))
        readBox(row, m_boxes[id]);
    return static_cast<bool>(file.root());
}

void ItemConfigMgr::loadItemPlayerInit()
{
    const TableFile file("resource/xml/player_init.xml");
    file.root().child("Item").child().append("Item", m_initItems);
}

const ItemConfig* ItemConfigMgr::getItemConfig(int id) const
{
    return findRecord(m_items, id);
}

const BoxConfig* ItemConfigMgr::getBoxConfig(int id) const
{
    return findRecord(m_boxes, id);
}
