// What the dialogs that feed a CUITableView themselves have in common.
#pragma once

#include "ui/lists/CUITableView.h"

// Fills the holder with an empty table whose first row will be at the top or the left. Null without a holder.
CUITableView* addTable(const Widget& holder, CUITableViewDataSource* source, CUIScrollView::Direction direction);

// A row whose items stand side by side, in a block of equal places that is centred in the row.
class GridRow : public CUITableViewCell
{
public:
    GridRow(float width, int places) : m_width(width), m_places(places) {}

    // Shows the item at that place, and makes it on first use.
    template <class Item>
    Item& showItem(int place)
    {
        auto* item = dynamic_cast<Item*>(getChildByTag(place));
        if (!item)
        {
            item = engine::make<Item>();
            _addItem(item, place);
        }
        item->setVisible(true);
        return *item;
    }
    // The same for an item that its own createCell makes: when that fails, the place stays empty and null comes back.
    template <class Item>
    Item* showCell(int place)
    {
        auto* item = dynamic_cast<Item*>(getChildByTag(place));
        if (!item && (item = Item::createCell()))
            _addItem(item, place);
        if (item)
            item->setVisible(true);
        return item;
    }
    void hideItemsFrom(int place);

private:
    void _addItem(engine::Node* item, int place);

    float m_width;
    int m_places;
};
