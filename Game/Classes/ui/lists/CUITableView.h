// A scrolling list that keeps only the rows in view, and reuses the cells of the others. Nothing shows before the
// first reloadData. For rows that all come from one layout, UIList is less work.
#pragma once

#include "ui/lists/CUIScrollView.h"
#include "ui/lists/CUITableViewCell.h"

#include <deque>

class CUITableView;

class CUITableViewDataSource
{
public:
    virtual ~CUITableViewDataSource() = default;

    virtual engine::Size tableCellSizeForIndex(CUITableView* table, unsigned /*index*/)
    {
        return cellSizeForTable(table);
    }
    virtual engine::Size cellSizeForTable(CUITableView*) { return {}; }
    virtual CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(CUITableView* table) = 0;
};

class CUITableViewDelegate : public CUIScrollViewDelegate
{
public:
    // A tap anywhere on the row, also on a button in it.
    virtual void tableCellTouched(CUITableView* table, CUITableViewCell* cell) = 0;
    virtual void tableCellHighlight(CUITableView*, CUITableViewCell*) {}
    virtual void tableCellUnhighlight(CUITableView*, CUITableViewCell*) {}
    virtual void tableCellWillRecycle(CUITableView*, CUITableViewCell*) {}
};

class CUITableView : public CUIScrollView, public CUIScrollViewDelegate
{
public:
    enum class VerticalFillOrder
    {
        TopDown,
        BottomUp
    };

    // It starts vertical and bottom up. Neither the data source nor the delegate is owned.
    CUITableView(CUITableViewDataSource* source, const engine::Size& viewSize, engine::Node* container = nullptr);
    static CUITableView* create(CUITableViewDataSource* source, const engine::Size& viewSize,
                                engine::Node* container = nullptr);

    void setDataSource(CUITableViewDataSource* source) { m_source = source; }
    void setDelegate(CUITableViewDelegate* delegate) { m_tableDelegate = delegate; }
    CUITableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Asks for everything again, and scrolls back to the top or the left.
    void reloadData();
    // The same, but stays where it is as far as the new rows allow.
    void reloadDataInPlace();
    // The same, for a list that fills from the top and grows at its end as pages arrive: the rows in view stay where
    // they were, and the new ones appear below them.
    void reloadDataKeepingRows();
    // The same, but the content offset comes back as it was, its x moved by as much as the content's width changed
    // (which keeps a horizontal list where it was). A list that was empty before starts at the top or the left.
    void reloadDataKeepingOffset();
    // Scrolls the row to the top or the left of the view, or as near as the list's ends allow.
    void scrollToIndex(unsigned index);
    void updateCellAtIndex(unsigned index);
    // For after the data source has gained or lost that row.
    void insertCellAtIndex(unsigned index);
    void removeCellAtIndex(unsigned index);

    // Null for a row that is out of view.
    CUITableViewCell* cellAtIndex(unsigned index) const { return m_cellsUsed.objectWithObjectID(index); }
    // In the order of their rows.
    const std::vector<engine::Ref<CUITableViewCell>>& visibleCells() const { return m_cellsUsed.objects(); }
    // The cell that has waited longest for reuse, autoreleased; null when there is none.
    CUITableViewCell* dequeueCell();
    // A waiting cell of that class, or else a new one made from the arguments.
    template <class Cell, class... Arguments>
    Cell* reuseCell(Arguments&&... arguments)
    {
        Cell* cell = dynamic_cast<Cell*>(dequeueCell());
        return cell ? cell : engine::make<Cell>(std::forward<Arguments>(arguments)...);
    }

    void scrollViewDidScroll(CUIScrollView* view) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }

private:
    unsigned _rowCount();
    void _recycleAllCells();
    void _measureRows();
    void _rearrangeCells();
    void _showRowsInView();
    engine::Point _offsetFromIndex(unsigned index);
    unsigned _indexFromOffset(engine::Point offset);
    void _moveCellOutOfSight(engine::Ref<CUITableViewCell> cell);
    void _unhighlight();

    CUITableViewDataSource* m_source;
    CUITableViewDelegate* m_tableDelegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BottomUp;
    // Where each row starts along the list, and last the length of them all.
    std::vector<float> m_cellPositions{0};
    ArrayForObjectSorting<CUITableViewCell> m_cellsUsed;
    std::deque<engine::Ref<CUITableViewCell>> m_cellsFreed;
    engine::WeakRef<CUITableViewCell> m_touchedCell;
};
