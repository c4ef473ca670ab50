// What the two dialogs that feed bag items to a hero share: the items on offer with the counts chosen, the request that
// feeds them, the preview of the levels that they would give, and the grid of item cells that shows them.
#pragma once

#include "Engine/base/WeakRef.h"
#include "net/MsgId.h"
#include "ui/lists/CUITableView.h"

#include <cstdint>
#include <functional>
#include <vector>

// One kind of item on offer, with the count the bag held when the list was made.
struct FedItem
{
    int itemId = 0;
    int bagCount = 0;
    int chosen = 0;
    int heroType = 0; // Of the hero whose shard it is; 0 for none.
    int itemType = 0;
};

class ItemChoice
{
public:
    static constexpr size_t kItemsPerMessage = 20;
    static constexpr size_t kMessageSize = 176;

    std::vector<FedItem>& items() { return m_items; }
    const std::vector<FedItem>& items() const { return m_items; }
    FedItem* find(int itemId);

    // What the chosen units give, each the Value of its item; an item that has left the bag gives nothing. In 64 bits:
    // counts times values can pass the range of an int.
    int64_t chosenValue() const;
    // Raises the counts of the entries that take part, in list order and a unit at a time, until `base` and the chosen
    // value together reach `target`. True when any count rose.
    bool fillUpTo(int64_t base, int64_t target, const std::function<bool(const FedItem&)>& takesPart);
    // The chosen items in as many requests as they need, in list order. False when there were none.
    bool send(MsgId id, int heroId) const;

private:
    std::vector<FedItem> m_items;
};

// Where a run of levels would end: `value` of `need` is what the bar shows.
struct LevelPreview
{
    int gain = 0;
    int64_t value = 0;
    int64_t need = 0;
    bool capped = false;
};

using NeedOfLevel = std::function<int64_t(int level)>;

// From `level` with `exp` gathered: each full need gives a level, until a level more would pass `maxGain`, where the
// bar stays full.
LevelPreview previewLevels(int level, int64_t exp, int maxGain, const NeedOfLevel& need);
// What the levels `from` to `to` need together; 0 for none.
int64_t needOfLevels(int from, int to, const NeedOfLevel& need);
// For a bar: an empty share when nothing is needed and nothing is there, where the plain quotient would be NaN.
float shareOf(int64_t value, int64_t need);

// A table of item cells, a row of `columns` cells at a time, for one of the lists above. The dialog owns it, and is
// asked by every cell before a count changes.
class ItemCellGrid : private CUITableViewDataSource
{
public:
    using Listener = std::function<bool(int action, int itemId)>;

    // Makes the table in the holder, and measures a cell. Without a holder nothing shows.
    void create(engine::Node* holder, const std::vector<FedItem>& items, void* owner, Listener listener);
    // Zero columns show nothing.
    void setColumns(int columns) { m_columns = columns; }
    int columns() const { return m_columns; }
    // Width of the holder by height of one cell; zero before create.
    engine::Size cellSize() const { return m_cellSize; }
    // The width of one item cell.
    float itemWidth() const { return m_itemWidth; }

    void reload();
    // The same, but the list stays where it was scrolled to.
    void reloadInPlace();
    CUITableView* table() const { return m_table; }
    // The cell of that entry, if its row is loaded.
    engine::Node* cellOf(unsigned entry) const;

private:
    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    engine::WeakRef<CUITableView> m_table;
    const std::vector<FedItem>* m_items = nullptr;
    void* m_owner = nullptr;
    Listener m_listener;
    engine::Size m_cellSize;
    float m_itemWidth = 0;
    int m_columns = 0;
};
