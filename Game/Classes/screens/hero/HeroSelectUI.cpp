/*
 * Lays the owned heroes out in a sideways table whose cells are whole columns of tiles.
 * bindController builds the table and takes its height; initData then measures a tile to learn how
 * many rows fit, and loads the table only after that, because the column count and the hero of
 * each slot both come from that number. Reused columns keep their tiles, which are given new
 * heroes.
 */
#include "screens/hero/HeroSelectUI.h"

#include "player/heroes/HeroDataManager.h"
#include "screens/bag/BagUI.h"
#include "screens/hero/HeroStorageCell.h"

#include <algorithm>

void HeroSelectUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    m_table = nullptr;
    if (engine::Node* holder = members.find("m_pListViewHero"))
    {
        m_table = CUITableView::create(this, holder->getContentSize());
        holder->addChild(m_table);
        m_table->setDirection(CUIScrollView::Direction::Horizontal);
        m_table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        m_table->setPosition({0, 0});
        m_columnSize = holder->getContentSize();
    }
    members.localise({"m_pTextTitle", "m_pTextItemUseInfo"});
}

void HeroSelectUI::initData()
{
    // The probe tile only lends its size. In a list 300 high, tiles 140 high give two rows; the
    // fraction is dropped.
    if (const HeroStorageCell* probe = HeroStorageCell::createHeroStorageCell(nullptr, 0, HeroStorageCell::kProbe))
    {
        const engine::Size& tile = probe->getContentSize();
        m_columnSize.width = tile.width;
        m_rowsPerColumn = tile.height > 0 ? static_cast<int>(m_columnSize.height / tile.height) : 0;
    }
    if (m_table)
        m_table->reloadData();
}

void HeroSelectUI::onClose()
{
    m_table = nullptr;
    BagUI* bag = BagUI::singleton();
    bag->onShowTypeChanged(bag->getCurrentShowType());
}

unsigned HeroSelectUI::numberOfCellsInTableView(CUITableView*)
{
    // Mended: the columns were counted by two heroes but filled by the rows that fit, which repeated or left out
    // heroes in a list of another height. Both follow the rows now, which is the same for two.
    if (m_rowsPerColumn <= 0)
        return 0;
    const size_t heroes = HeroDataManager::singleton()->getActiveHeroIDList().size();
    const auto rows = static_cast<size_t>(m_rowsPerColumn);
    // Rounds up so that a last, partly filled column counts: 5 heroes in 2 rows give (5 + 1) / 2 =
    // 3 columns.
    return static_cast<unsigned>((heroes + rows - 1) / rows);
}

CUITableViewCell* HeroSelectUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    CUITableViewCell* column = table->dequeueCell();
    if (!column)
        column = CUITableViewCell::create();
    const std::vector<int>& owned = HeroDataManager::singleton()->getActiveHeroIDList(); // not a copy for each column
    // With 2 rows, column 2 starts at hero 4; of 5 heroes it shows that one and hides its slot 1.
    const size_t first = static_cast<size_t>(index) * static_cast<size_t>(std::max(m_rowsPerColumn, 0));
    if (owned.empty() || first >= owned.size())
        return column;

    int slot = 0;
    for (; slot < m_rowsPerColumn && first + static_cast<size_t>(slot) < owned.size(); ++slot)
    {
        auto* tile = dynamic_cast<HeroStorageCell*>(column->getChildByTag(slot));
        if (!tile)
        {
            tile = HeroStorageCell::createHeroStorageCell(nullptr, 0, HeroStorageCell::kSelect);
            if (!tile)
                continue;
            tile->putInColumn(column, slot, m_rowsPerColumn, m_columnSize);
            // Registered once, when the tile is made, not at each reuse. The callback holds a bare
            // pointer, so the tile's destructor withdraws it by owner.
            HeroDataManager::singleton()->registerHeroDataChangedListener(
                {.owner = tile, .onHero = [tile](const ClientHeroInfo* hero) { tile->onHeroDataChanged(hero); }});
        }
        tile->setVisible(true);
        tile->setHeroID(owned[first + static_cast<size_t>(slot)]);
    }
    // A reused column may hold tiles from a fuller one. They are hidden, not removed, so a later
    // use finds them again by tag.
    for (; slot < m_rowsPerColumn; ++slot)
    {
        if (engine::Node* tile = column->getChildByTag(slot))
            tile->setVisible(false);
    }
    return column;
}
