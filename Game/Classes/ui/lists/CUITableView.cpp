/*
 * Shows a list of rows with cells just for those in view. _measureRows asks the data source for
 * sizes and stores the row boundaries in m_cellPositions, from which offsets and row numbers are
 * worked out. The table is its own scroll delegate, so each reported scroll reaches
 * _showRowsInView, which recycles cells that left the view and asks the source for missing ones. A
 * cell in use sits in m_cellsUsed, sorted by row, and a recycled one waits in m_cellsFreed for
 * dequeueCell. After the source changes, the rows must be measured again before the stored
 * positions match it.
 */
#include "ui/lists/CUITableView.h"

using engine::Point;
using engine::Touch;

namespace
{
constexpr unsigned kNoIndex = CUITableViewCell::kNoIndex;
}

CUITableView::CUITableView(CUITableViewDataSource* source, const engine::Size& viewSize, engine::Node* container)
    : CUIScrollView(viewSize, container), m_source(source)
{
    CUIScrollView::setDirection(Direction::Vertical);
    // This link is what loads rows during scrolling. The call is qualified because the table's own
    // setDelegate takes a different delegate and hides the base's.
    CUIScrollView::setDelegate(this);
}

CUITableView* CUITableView::create(CUITableViewDataSource* source, const engine::Size& viewSize,
                                   engine::Node* container)
{
    return engine::make<CUITableView>(source, viewSize, container);
}

void CUITableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (std::exchange(m_fillOrder, order) != order && !visibleCells().empty())
        reloadData();
}

void CUITableView::reloadData()
{
    // Recycling comes first, so that no cell keeps an old row number and the source is asked
    // afresh for what is in view.
    _recycleAllCells();
    _measureRows();
    setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
    if (_rowCount() > 0)
        scrollViewDidScroll(this);
}

void CUITableView::reloadDataInPlace()
{
    const Point offset = getContentOffset();
    const float scrolledFromTop = offset.y - minContainerOffset().y;
    // A size of 1 means that just the leading 0 is there, so no rows were measured. It has to be
    // read before reloadData measures again.
    const bool wasEmpty = m_cellPositions.size() == 1;
    reloadData();
    if (wasEmpty)
        return;
    // The distance from the top is kept. In a view of 200, content 500 high at offset -200 is 100
    // below its top offset of -300; if it grows to 700, the top offset is -500 and the new
    // position -400.
    getContainer()->setPosition(isHorizontal() ? offset : Point(0, minContainerOffset().y + scrolledFromTop));
    relocateContainer(false);
    _showRowsInView();
}

void CUITableView::reloadDataKeepingRows()
{
    const float keptHeight = getContentSize().height;
    Point offset = getContentOffset();
    reloadData();
    if (keptHeight <= 0)
        return;
    // The container moves down by as much as it grew. Correcting x by the width instead, as horizontal lists would,
    // made the view jump on every new page.
    offset.y -= getContentSize().height - keptHeight;
    setContentOffset(offset, false);
}

void CUITableView::reloadDataKeepingOffset()
{
    const engine::Size before = getContentSize();
    const Point offset = getContentOffset();
    reloadData();
    if (before.width != 0 || before.height != 0)
        setContentOffset({offset.x + before.width - getContentSize().width, offset.y}, false);
}

void CUITableView::scrollToIndex(unsigned index)
{
    if (index >= _rowCount())
        return;
    const Point corner = _offsetFromIndex(index);
    // The corner is the row's lower left, so adding its length gives the upper edge, which is then
    // placed at the view's top. Filled from the top, with five rows of 100 in a view of 200, row 2
    // has its top at 300 and the container goes to -100.
    const float top = corner.y + m_cellPositions[index + 1] - m_cellPositions[index];
    getContainer()->setPosition(isHorizontal() ? Point(-corner.x, 0) : Point(0, getViewSize().height - top));
    relocateContainer(false);
    // Setting the position directly reports nothing, and relocateContainer does so only when it
    // has to correct the offset.
    scrollViewDidScroll(this);
}

void CUITableView::updateCellAtIndex(unsigned index)
{
    if (index >= _rowCount())
        return;
    // The old cell is recycled before the source is asked, so it may already be reused for this
    // same row.
    if (CUITableViewCell* old = cellAtIndex(index))
        _moveCellOutOfSight(old);

    CUITableViewCell* cell = m_source->tableCellAtIndex(this, index);
    if (!cell)
        return;
    cell->setAnchorPoint({0, 0});
    cell->setPosition(_offsetFromIndex(index));
    // The number must be set before the insertion below, because the array finds a cell's place by
    // it.
    cell->setIdx(index);
    if (cell->getParent() != getContainer())
        getContainer()->addChild(cell);
    m_cellsUsed.insertSortedObject(*cell);
}

void CUITableView::insertCellAtIndex(unsigned index)
{
    if (!m_source || index >= m_source->numberOfCellsInTableView(this))
        return;
    // Raising each number from the index on keeps the array sorted: an insertion at 4 turns rows
    // 3, 4, 5 into 3, 5, 6, and _rearrangeCells fills row 4 if it is in view.
    for (CUITableViewCell* cell : visibleCells())
    {
        if (cell->getIdx() >= index)
            cell->setIdx(cell->getIdx() + 1);
    }
    _rearrangeCells();
}

void CUITableView::removeCellAtIndex(unsigned index)
{
    CUITableViewCell* removed = cellAtIndex(index);
    if (!removed)
        return;
    // The cell leaves before the others move down, so that two cells never share a number: without
    // row 4, rows 3, 4, 5 become 3, 4.
    _moveCellOutOfSight(removed);
    for (CUITableViewCell* cell : visibleCells())
    {
        if (cell->getIdx() > index)
            cell->setIdx(cell->getIdx() - 1);
    }
    _rearrangeCells();
}

CUITableViewCell* CUITableView::dequeueCell()
{
    if (m_cellsFreed.empty())
        return nullptr;
    CUITableViewCell* cell = m_cellsFreed.front();
    // The queue may hold the last reference, so the cell is retained and autoreleased before it is
    // popped, and lives on until the caller has taken it.
    cell->retain();
    cell->autorelease();
    m_cellsFreed.pop_front();
    return cell;
}

// The source may have changed since it was last measured; only rows that both know of are shown.
unsigned CUITableView::_rowCount()
{
    const auto measured = static_cast<unsigned>(m_cellPositions.size() - 1);
    return m_source ? std::min(measured, m_source->numberOfCellsInTableView(this)) : 0;
}

void CUITableView::_recycleAllCells()
{
    while (!visibleCells().empty())
        _moveCellOutOfSight(visibleCells().front());
}

void CUITableView::_measureRows()
{
    const unsigned rows = m_source ? m_source->numberOfCellsInTableView(this) : 0;
    // There is one more boundary than there are rows: lengths of 40, 60 and 50 give 0, 40, 100,
    // 150, and row 1 runs from 40 to 100.
    m_cellPositions.assign(1, 0);
    for (unsigned row = 0; row < rows; ++row)
    {
        const engine::Size size = m_source->tableCellSizeForIndex(this, row);
        m_cellPositions.push_back(m_cellPositions.back() + (isHorizontal() ? size.width : size.height));
    }

    engine::Size content = rows > 0 ? getViewSize() : engine::Size();
    (isHorizontal() ? content.width : content.height) = m_cellPositions.back();
    setContentSize(content);
}

void CUITableView::_rearrangeCells()
{
    _measureRows();
    // Cells past the new end must go before the loop below, as _offsetFromIndex reads the boundary
    // after the row.
    while (!visibleCells().empty() && visibleCells().back()->getIdx() >= _rowCount())
        _moveCellOutOfSight(visibleCells().back());
    for (CUITableViewCell* cell : visibleCells())
        cell->setPosition(_offsetFromIndex(cell->getIdx()));
    _showRowsInView();
}

Point CUITableView::_offsetFromIndex(unsigned index)
{
    const bool topDown = m_fillOrder == VerticalFillOrder::TopDown;
    const float contentHeight = getContentSize().height;
    // The y axis points up, so filling from the top counts down from the content's height. With
    // boundaries 0, 40, 100, 150, row 0 lies at 110 and row 2 at 0; from the bottom, row 0 lies at
    // 0.
    if (!isHorizontal())
        return {0, topDown ? contentHeight - m_cellPositions[index + 1] : m_cellPositions[index]};
    return {m_cellPositions[index], topDown ? contentHeight - m_source->tableCellSizeForIndex(this, index).height : 0};
}

// The first row for a point before the list, and none for one beyond it. A point on the line between two rows belongs
// to the first of them that the halving probes, as both ends of a row count as its own.
unsigned CUITableView::_indexFromOffset(Point offset)
{
    if (m_fillOrder == VerticalFillOrder::TopDown)
        offset.y = getContentSize().height - offset.y;
    const float position = isHorizontal() ? offset.x : offset.y;

    // Signed, because high becomes -1 for an empty list or a point before the first row. Both
    // cases return 0, so a caller cannot take the result as proof that the row exists.
    int low = 0;
    int high = static_cast<int>(_rowCount()) - 1;
    while (low <= high)
    {
        const int middle = low + (high - low) / 2;
        if (position < m_cellPositions[middle])
            high = middle - 1;
        else if (position <= m_cellPositions[middle + 1])
            return static_cast<unsigned>(middle);
        else
            low = middle + 1;
    }
    return low <= 0 ? 0 : kNoIndex;
}

// The reference is taken by value because callers pass an element of the very array that this
// method erases from.
void CUITableView::_moveCellOutOfSight(engine::Ref<CUITableViewCell> cell)
{
    // The delegate is told first, while the cell still has its row number and its place in the
    // table.
    if (m_tableDelegate)
        m_tableDelegate->tableCellWillRecycle(this, cell);
    m_cellsFreed.push_back(cell);
    m_cellsUsed.removeSortedObject(*cell);
    // A recycled cell has no row, so a tap that ends on it must not reach the delegate.
    if (cell.get() == m_touchedCell.get())
        m_touchedCell.reset();
    // Comes after the removal above, which looks the cell up by its number.
    cell->reset();
    if (cell->getParent() == getContainer())
        getContainer()->removeChild(cell, /*cleanup*/ false);
}

void CUITableView::scrollViewDidScroll(CUIScrollView*)
{
    if (m_tableDelegate && _rowCount() > 0)
        m_tableDelegate->scrollViewDidScroll(this);
    _showRowsInView();
}

void CUITableView::_showRowsInView()
{
    const unsigned rows = _rowCount();
    if (rows == 0)
        return;
    const Point lowerLeft = -getContentOffset();
    const Point upperRight = lowerLeft + Point(getViewSize().width / getContainer()->getScaleX(),
                                               getViewSize().height / getContainer()->getScaleY());
    const bool topDown = m_fillOrder == VerticalFillOrder::TopDown;
    // Filled from the top, the upper edge of the view has the lowest row. With boundaries 0, 40,
    // 100, 150 and a view 60 high at offset -90, the edges lie 0 and 60 from the top, which gives
    // rows 0 and 1.
    const unsigned first = std::min(_indexFromOffset({lowerLeft.x, topDown ? upperRight.y : lowerLeft.y}), rows - 1);
    const unsigned last = std::min(_indexFromOffset({upperRight.x, topDown ? lowerLeft.y : upperRight.y}), rows - 1);

    while (!visibleCells().empty() && visibleCells().front()->getIdx() < first)
        _moveCellOutOfSight(visibleCells().front());
    while (!visibleCells().empty() && visibleCells().back()->getIdx() > last)
        _moveCellOutOfSight(visibleCells().back());
    for (unsigned row = first; row <= last; ++row)
    {
        // A row that already has a cell is left as it is, so changed data shows only after
        // updateCellAtIndex or a reload.
        if (!cellAtIndex(row))
            updateCellAtIndex(row);
    }
}

bool CUITableView::onTouchBegan(Touch* touch)
{
    if (!CUIScrollView::onTouchBegan(touch))
        return false;
    if (isDragging())
    {
        m_touchedCell = cellAtIndex(_indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation())));
        if (m_touchedCell && m_tableDelegate)
            m_tableDelegate->tableCellHighlight(this, m_touchedCell);
    }
    return true;
}

void CUITableView::onTouchMoved(Touch* touch)
{
    CUIScrollView::onTouchMoved(touch);
    // Checked after the base has handled the move, since that is where a touch turns into a drag;
    // from then on it is no tap.
    if (isTouchMoved())
        _unhighlight();
}

void CUITableView::onTouchEnded(Touch* touch)
{
    if (!isVisible())
        return;
    // Held by a strong reference, since the delegate may reload the table while it handles the
    // tap. After a drag or a recycling there is no cell here, so no tap is reported.
    const engine::Ref<CUITableViewCell> cell = std::exchange(m_touchedCell, nullptr).get();
    if (cell && m_tableDelegate && IsTouchInside(touch, this))
    {
        m_tableDelegate->tableCellUnhighlight(this, cell);
        m_tableDelegate->tableCellTouched(this, cell);
    }
    CUIScrollView::onTouchEnded(touch);
}

void CUITableView::onTouchCancelled(Touch* touch)
{
    CUIScrollView::onTouchCancelled(touch);
    _unhighlight();
}

void CUITableView::_unhighlight()
{
    // Emptying the member first means that further moves of the same drag do not unhighlight the
    // cell again.
    CUITableViewCell* cell = std::exchange(m_touchedCell, nullptr);
    if (cell && m_tableDelegate)
        m_tableDelegate->tableCellUnhighlight(this, cell);
}
