/*
 * Puts new tables into their holders and lays out the items of a grid row by place.
 */
#include "ui/lists/TableParts.h"

CUITableView* addTable(const Widget& holder, CUITableViewDataSource* source, CUIScrollView::Direction direction)
{
    if (!holder)
        return nullptr;
    CUITableView* table = CUITableView::create(source, holder.node()->getContentSize());
    table->setDirection(direction);
    table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    holder.node()->addChild(table);
    return table;
}

void GridRow::hideItemsFrom(int place)
{
    // The first tag without a child ends the loop, so items beyond a gap in the places are not
    // reached.
    while (engine::Node* item = getChildByTag(place++))
        item->setVisible(false);
}

void GridRow::_addItem(engine::Node* item, int place)
{
    const float itemWidth = item->getContentSize().width;
    // A row 500 wide with 4 places of 120 has a margin of 10, and place 2 starts at 250.
    const float margin = (m_width - static_cast<float>(m_places) * itemWidth) / 2;
    item->setPosition({margin + static_cast<float>(place) * itemWidth, 0});
    addChild(item, place, place);
}
