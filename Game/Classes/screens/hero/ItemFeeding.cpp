/*
 * Item values are read from the bag whenever a sum is needed, while the counts are capped by the
 * bagCount noted when the list was made. fillUpTo raises the counts, chosenValue prices them,
 * previewLevels turns experience into levels, and send cuts the choice into messages. ItemCellGrid
 * reads its list through a pointer, so the list must outlive the grid, and a changed list or
 * column count shows only after a reload.
 */
#include "screens/hero/ItemFeeding.h"

#include "data/items/ItemConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/bag/BagManager.h"
#include "screens/hero/SkillUpgradeCell.h"

#include <algorithm>

namespace
{
// An entry is a four-byte id and a four-byte count. A full message of 20 entries ends at 16 + 20 *
// 8 = 176, which is kMessageSize, so these numbers must change together.
constexpr size_t kHeroIdOffset = 8;
constexpr size_t kCountOffset = 12;
constexpr size_t kFirstEntry = 16;
constexpr size_t kEntrySize = 8;

// Of one unit; nothing for an item that has left the bag.
int64_t unitValueOf(int itemId)
{
    const ClientItemInfo* held = BagManager::singleton()->getClientItemInfoByID(itemId);
    return held && held->config ? held->config->value : 0;
}
} // namespace

FedItem* ItemChoice::find(int itemId)
{
    // The pointer goes into the vector, so it holds only until the list is rebuilt or grows.
    const auto found = std::ranges::find(m_items, itemId, &FedItem::itemId);
    return found == m_items.end() ? nullptr : &*found;
}

int64_t ItemChoice::chosenValue() const
{
    int64_t sum = 0;
    for (const FedItem& item : m_items)
        sum += int64_t{item.chosen} * unitValueOf(item.itemId);
    return sum;
}

bool ItemChoice::fillUpTo(int64_t base, int64_t target, const std::function<bool(const FedItem&)>& takesPart)
{
    bool changed = false;
    // Units already chosen count towards the target, so a repeated call only adds what is still
    // lacking. The last unit may overshoot: with nothing reached, a target of 250 and units of
    // 100, three are taken and 300 is reached.
    int64_t reached = base + chosenValue();
    for (FedItem& item : m_items)
    {
        if (reached >= target)
            break;
        if (!takesPart(item) || item.chosen >= item.bagCount)
            continue;
        const int64_t unit = unitValueOf(item.itemId);
        // The bag's count ends this loop even when a unit is worth 0 and `reached` stands still.
        while (item.chosen < item.bagCount && reached < target)
        {
            ++item.chosen;
            reached += unit;
        }
        // The checks above ensure that the loop ran at least once, so a count did rise.
        changed = true;
    }
    return changed;
}

bool ItemChoice::send(MsgId id, int heroId) const
{
    // Items with a zero count are dropped first, so that each message but the last is full: 45
    // chosen items go out as 20, 20 and 5.
    std::vector<const FedItem*> chosen;
    for (const FedItem& item : m_items)
    {
        if (item.chosen != 0)
            chosen.push_back(&item);
    }
    for (size_t first = 0; first < chosen.size(); first += kItemsPerMessage)
    {
        const size_t count = std::min(kItemsPerMessage, chosen.size() - first);
        MessageWriter message(id, kMessageSize);
        // The count fits its single byte because a batch holds at most kItemsPerMessage entries.
        message.i32(kHeroIdOffset, heroId).u8(kCountOffset, static_cast<uint8_t>(count));
        for (size_t entry = 0; entry < count; ++entry)
        {
            const size_t at = kFirstEntry + entry * kEntrySize;
            message.i32(at, chosen[first + entry]->itemId).i32(at + 4, chosen[first + entry]->chosen);
        }
        message.send();
    }
    return !chosen.empty();
}

LevelPreview previewLevels(int level, int64_t exp, int maxGain, const NeedOfLevel& need)
{
    // With 250 gathered at level 5 and needs of 100, 120 and 140, the gain is 2 and the bar shows
    // 30 of 140. With a maxGain of 1, the 150 left after the first level is cut to 120 of 120 and
    // marked as capped. The cap also ends the loop when a need is 0.
    LevelPreview preview{.value = exp, .need = need(level)};
    while (preview.value >= preview.need)
    {
        if (preview.gain + 1 > maxGain)
        {
            preview.value = preview.need;
            preview.capped = true;
            break;
        }
        preview.value -= preview.need;
        ++preview.gain;
        preview.need = need(level + preview.gain);
    }
    return preview;
}

int64_t needOfLevels(int from, int to, const NeedOfLevel& need)
{
    int64_t sum = 0;
    for (int level = from; level <= to; ++level)
        sum += need(level);
    return sum;
}

float shareOf(int64_t value, int64_t need)
{
    // This also keeps the division below from a zero divisor. The quotient is not clamped, so a
    // value above the need gives more than 1.
    if (need == 0)
        return value > 0 ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(value) / static_cast<double>(need));
}

void ItemCellGrid::create(engine::Node* holder, const std::vector<FedItem>& items, void* owner, Listener listener)
{
    m_items = &items;
    m_owner = owner;
    m_listener = std::move(listener);
    // Dropped before the holder is checked, so that without a holder reload and cellOf find no
    // table and do nothing.
    m_table.reset();
    if (!holder)
        return;

    m_cellSize = holder->getContentSize();
    // The sample serves only for its size. If its layout cannot be read, a row is as tall as the
    // holder.
    if (const SkillUpgradeCell* sample = SkillUpgradeCell::createCell(-1, 0, nullptr))
    {
        m_cellSize.height = sample->getContentSize().height;
        m_itemWidth = sample->getContentSize().width;
    }
    CUITableView* table = CUITableView::create(this, holder->getContentSize());
    table->setDirection(CUIScrollView::Direction::Vertical);
    table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    table->setPosition({0, 0});
    holder->addChild(table);
    m_table = table;
}

void ItemCellGrid::reload()
{
    if (m_table)
        m_table->reloadData();
}

void ItemCellGrid::reloadInPlace()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

engine::Node* ItemCellGrid::cellOf(unsigned entry) const
{
    if (!m_table || m_columns < 1)
        return nullptr;
    // Row and tag follow from the entry: with three columns, entry 7 is in row 2 under tag 1.
    const auto columns = static_cast<unsigned>(m_columns);
    const CUITableViewCell* row = m_table->cellAtIndex(entry / columns);
    return row ? dynamic_cast<SkillUpgradeCell*>(row->getChildByTag(static_cast<int>(entry % columns))) : nullptr;
}

unsigned ItemCellGrid::numberOfCellsInTableView(CUITableView*)
{
    if (!m_items || m_columns < 1)
        return 0;
    const auto columns = static_cast<unsigned>(m_columns);
    // Rounds up so that a part-filled last row is counted: 7 items in 3 columns give (7 + 2) / 3 =
    // 3 rows.
    return (static_cast<unsigned>(m_items->size()) + columns - 1) / columns;
}

CUITableViewCell* ItemCellGrid::tableCellAtIndex(CUITableView* table, unsigned row)
{
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = CUITableViewCell::create();
    if (!m_items)
        return cell;

    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(std::max(m_columns, 0));
    for (int column = 0; column < m_columns; ++column)
    {
        // Item cells are tagged with their column, so a reused row finds those it already has and
        // only refills them.
        auto* itemCell = dynamic_cast<SkillUpgradeCell*>(cell->getChildByTag(column));
        const size_t entry = first + static_cast<size_t>(column);
        if (entry >= m_items->size())
        {
            // Hidden rather than removed, since the row may later be reused for a full one.
            if (itemCell)
                itemCell->setVisible(false);
            continue;
        }

        const FedItem& item = (*m_items)[entry];
        if (itemCell)
        {
            itemCell->setItemID(item.itemId, item.chosen);
            itemCell->setVisible(true);
        }
        else if ((itemCell = SkillUpgradeCell::createCell(item.itemId, item.chosen, nullptr)))
        {
            const float width = itemCell->getContentSize().width;
            cell->addChild(itemCell, 0, column);
            itemCell->ignoreAnchorPointForPosition(false);
            itemCell->setAnchorPoint({0.5f, 0});
            // Centres the whole row: a width of 320 with three cells of 100 leaves a margin of 10,
            // and the centres fall at 60, 160 and 260.
            itemCell->setPosition(
                {(m_cellSize.width - static_cast<float>(m_columns) * width) / 2 + width / 2 + width * column, 0});
        }
        if (itemCell)
            itemCell->setClickItemListener(m_owner, m_listener);
    }
    return cell;
}
