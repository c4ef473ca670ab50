/*
 * Loads the icon table into a map by ID and hands out its records by that ID.
 */
#include "data/items/UICommonIconConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

UICommonIconConfig* UICommonIconConfig::singleton()
{
    return loadedOnce(&UICommonIconConfig::loadUICommonIconConfig);
}

void UICommonIconConfig::loadUICommonIconConfig()
{
    const TableFile file("resource/xml/ui_common_icon.xml", "UICommonIconConfig");
    // The braces fill AttributeData in declaration order, so swapping its two strings there would
    // swap them here unnoticed.
    for (const auto& [id, row] : file.root().childrenByKey("ID"))
        m_icons[id] = {id, row.text("tid"), row.text("Icon")};
}

const AttributeData* UICommonIconConfig::getUIIconByID(int id) const
{
    return findRecord(m_icons, id);
}
