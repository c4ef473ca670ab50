/*
 * Serves as the data source that turns a flat run of items into table lines. attach measures one
 * item and builds the table; the table then asks for line counts, sizes and cells, and each cell
 * carries a fixed set of item layouts that are filled again whenever the cell is reused. An index
 * splits into a line by division and a place by remainder, and the place is also the child's tag,
 * which is how a shown item is found again.
 */
#include "ui/lists/UIList.h"

#include "ui/lists/CUITableViewEx.h"

#include <cmath>

namespace
{

LayoutLayer* makeItem(const std::string& layout)
{
    auto* item = engine::make<LayoutLayer>();
    item->loadLayout(layout);
    return item;
}

} // namespace

UIList::~UIList()
{
    _detach();
}

void UIList::_detach()
{
    if (!m_table)
        return;
    // The table may be held elsewhere a little longer, so it loses its pointer to this source
    // before the list lets go of it.
    m_table->setDataSource(nullptr);
    m_table->removeFromParent();
    m_table.reset();
}

void UIList::attach(const Widget& holder, Description description)
{
    _detach();
    m_description = std::move(description);
    // The number is a divisor in the index sums, so zero and negative values become 1.
    m_description.itemsPerLine = std::max(m_description.itemsPerLine, 1);
    // This item is made only to be measured; the size is used for the cells and for centring the
    // items.
    m_itemSize = makeItem(m_description.layout)->getContentSize();
    if (!holder)
        return;

    const engine::Size viewSize = holder.node()->getContentSize();
    CUITableViewDataSource* source = this;
    m_table =
        m_description.holdsAtEnds ? CUITableViewEx::create(source, viewSize) : CUITableView::create(source, viewSize);
    m_table->setDirection(m_description.direction);
    m_table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    holder.node()->addChild(m_table);
}

void UIList::reload()
{
    if (m_table)
        m_table->reloadData();
}

void UIList::refresh()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

void UIList::refreshItem(int index)
{
    if (LayoutLayer* shown = item(index))
        _fill(*shown, index);
}

void UIList::scrollTo(int index)
{
    if (m_table && index >= 0)
        m_table->scrollToIndex(index / m_description.itemsPerLine);
}

LayoutLayer* UIList::item(int index) const
{
    // The count is asked for afresh, so an index past the end of shortened data gives null even if
    // its hidden item still exists.
    if (!m_table || index < 0 || index >= _count())
        return nullptr;
    const CUITableViewCell* line = m_table->cellAtIndex(index / m_description.itemsPerLine);
    return line ? static_cast<LayoutLayer*>(line->getChildByTag(index % m_description.itemsPerLine)) : nullptr;
}

bool UIList::_isHorizontal() const
{
    return m_description.direction == CUIScrollView::Direction::Horizontal;
}

int UIList::_count() const
{
    return m_description.count ? static_cast<int>(m_description.count()) : 0;
}

unsigned UIList::numberOfCellsInTableView(CUITableView*)
{
    // Without a layout, all of the items would be in view at once.
    if (m_itemSize.width <= 0 || m_itemSize.height <= 0)
        return 0;
    // Rounds up, so that a part-filled line counts: 7 items at 3 per line give (7 + 2) / 3 = 3.
    return (_count() + m_description.itemsPerLine - 1) / m_description.itemsPerLine;
}

engine::Size UIList::cellSizeForTable(CUITableView* table)
{
    const engine::Size& view = table->getViewSize();
    return _isHorizontal() ? engine::Size(m_itemSize.width, view.height) : engine::Size(view.width, m_itemSize.height);
}

CUITableViewCell* UIList::tableCellAtIndex(CUITableView* table, unsigned line)
{
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = _makeLine(table);
    for (int place = 0; place < m_description.itemsPerLine; ++place)
    {
        // The cast relies on _makeLine having tagged one LayoutLayer for each place. Reused cells
        // keep that number, because attach builds a new table along with a new description.
        auto& item = static_cast<LayoutLayer&>(*cell->getChildByTag(place));
        const int index = static_cast<int>(line) * m_description.itemsPerLine + place;
        item.setVisible(index < _count());
        if (item.isVisible())
            _fill(item, index);
    }
    return cell;
}

// Each item stands in the middle of an equal share of the line, and is tagged with its place.
CUITableViewCell* UIList::_makeLine(CUITableView* table)
{
    CUITableViewCell* cell = CUITableViewCell::create();
    const engine::Size size = cellSizeForTable(table);
    cell->setContentSize(size);
    for (int place = 0; place < m_description.itemsPerLine; ++place)
    {
        // Two items per line have their centres at 0.25 and 0.75 of the breadth. In a column the
        // share is taken from 1, because y grows upwards and the first item belongs at the top.
        const float share = (static_cast<float>(place) + 0.5f) / static_cast<float>(m_description.itemsPerLine);
        const engine::Point centre = _isHorizontal() ? engine::Point(size.width / 2, size.height * (1 - share))
                                                     : engine::Point(size.width * share, size.height / 2);
        LayoutLayer* item = makeItem(m_description.layout);
        engine::Point corner = centre - m_itemSize.centre();
        if (m_description.wholePoints)
            corner = engine::Point(std::trunc(corner.x), std::trunc(corner.y));
        item->setPosition(corner);
        cell->addChild(item, 0, place);
    }
    return cell;
}

void UIList::_fill(LayoutLayer& item, int index) const
{
    // A reused item still has the bindings of its former index, and these must go before fill adds
    // the new ones.
    item.members().unbindAll();
    if (m_description.onTap)
        item.setTouchUpDelegate([onTap = m_description.onTap, index] { onTap(index); });
    if (m_description.fill)
        m_description.fill(item.members(), index);
}
