// What the own-guild screen's lists share.
#pragma once

#include "ui/lists/CUITableView.h"

namespace guild_rows
{
// The tag and z-order of a row's cell in its table cell.
constexpr int kRowCellTag = 1020;

// The row's cell of that class, made and placed in the middle of the row on first use. Null when its layout cannot
// be read.
template <class Cell, class Make>
Cell* rowCell(CUITableViewCell* cell, const engine::Size& rowSize, Make make, bool& isNew)
{
    isNew = false;
    if (auto* shown = dynamic_cast<Cell*>(cell->getChildByTag(kRowCellTag)))
        return shown;
    Cell* made = make();
    if (!made)
        return nullptr;
    cell->addChild(made, kRowCellTag, kRowCellTag);
    made->ignoreAnchorPointForPosition(false);
    made->setAnchorPoint({0.5f, 0.5f});
    made->setPosition({rowSize.width * 0.5f, rowSize.height * 0.5f});
    isNew = true;
    return made;
}
} // namespace guild_rows
