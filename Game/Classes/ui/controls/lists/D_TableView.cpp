/*
 * Keeps an ordered list of equally sized canvases and hangs in the scroll container only those the
 * window can show. Adding or removing a row first recomputes the content size and offset; a
 * refresh then turns the offset into a range of indexes, takes down rows that left it and places
 * those inside. _offsetFromIndex and _indexFromOffset are the two directions of one mapping and
 * have to change together, since both placing and touch selection rest on them. The item size has
 * to be set before any row is made. Row clean-up may call back into the list, so loops that take
 * rows down walk copies.
 */
#include "ui/controls/lists/D_TableView.h"

#include "Engine/input/TouchDispatcher.h"
#include "ui/controls/D_Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// A pinch takes two fingers; a third is still taken, and only a fourth is refused.
constexpr std::size_t kPinchTouches = 2;
} // namespace

D_TableView::~D_TableView()
{
    // Rows out of sight belong to nothing else; rows in the container go with it.
    m_freeItems.clear();
    m_items.clear();
}

// The view becomes its own delegate, so scrolling comes back through scrollViewDidScroll. Vertical
// is only the starting direction; a caller wanting another sets it afterwards.
bool D_TableView::InitWithViewSize(const engine::Size& size)
{
    const bool done = initWithViewSize(size);
    setDirection(Direction::Vertical);
    setDelegate(this);
    setTouchPriority(kTouchPriority);
    _updateContentSize(true);
    return done;
}

bool D_TableView::SetItemSize(int width, int height)
{
    return SetItemSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

// The size is fixed once set because rows are created with it and every position and index is
// computed from it.
bool D_TableView::SetItemSize(const engine::Size& size)
{
    if (m_itemSize.width > 0 || m_itemSize.height > 0 || size.width <= 0 || size.height <= 0)
        return false;
    m_itemSize = size;
    return true;
}

void D_TableView::SetTableViewHFillOrder(D_TableViewHFillOrder order)
{
    m_hFillOrder = order;
    _updateContentSize(true);
}

void D_TableView::SetTableViewVFillOrder(D_TableViewVFillOrder order)
{
    m_vFillOrder = order;
    _updateContentSize(true);
}

// Gives the lower left corner of a row in the container. Vertical positions count from the bottom,
// so a top-down list is mirrored: with 5 rows of height 40, index 0 is at y 160 and index 4 at y
// 0. The positions of a mirrored list therefore change with the row count. The index is not
// checked.
engine::Point D_TableView::_offsetFromIndex(int index) const
{
    const int count = GetItemCount();
    if (getDirection() == Direction::Horizontal)
    {
        const int slot = m_hFillOrder == D_TableViewHFillOrder::LeftToRight ? index : count - 1 - index;
        return {static_cast<float>(slot) * m_itemSize.width, 0};
    }
    const int slot = m_vFillOrder == D_TableViewVFillOrder::TopDown ? count - 1 - index : index;
    return {0, static_cast<float>(slot) * m_itemSize.height};
}

// Reverses _offsetFromIndex for a row's corner: with 5 rows of height 40 filled top-down, y 120
// gives 200 - 120 - 40 = 40, hence index 1. For a mirrored order the caller subtracts one item
// size from an arbitrary point first, or the result is one row off. Points outside the content
// give the nearest end row; -1 means no rows or no item size.
int D_TableView::_indexFromOffset(engine::Point offset) const
{
    const int count = GetItemCount();
    if (count == 0 || m_itemSize.width <= 0 || m_itemSize.height <= 0)
        return -1;
    const engine::Size& content = getContentSize();
    if (m_vFillOrder == D_TableViewVFillOrder::TopDown)
        offset.y = content.height - offset.y - m_itemSize.height;
    if (m_hFillOrder == D_TableViewHFillOrder::RightToLeft)
        offset.x = content.width - offset.x - m_itemSize.width;
    const float along =
        getDirection() == Direction::Horizontal ? offset.x / m_itemSize.width : offset.y / m_itemSize.height;
    // Far outside the content the quotient may not fit an int.
    const float limited = std::clamp(along, -1.0f, static_cast<float>(count));
    return std::clamp(static_cast<int>(limited), 0, count - 1);
}

// Sizes the content for the current rows and corrects the offset to suit. With keepTop a top-down
// list returns to its first row; without it the offset is adjusted for exactly one removed row.
// Does nothing until the item size is set.
void D_TableView::_updateContentSize(bool keepTop)
{
    if (m_itemSize.width <= 0 || m_itemSize.height <= 0)
        return;
    const auto count = static_cast<float>(m_items.size());
    const bool horizontal = getDirection() == Direction::Horizontal;
    setContentSize(horizontal ? engine::Size(count * m_itemSize.width, m_itemSize.height)
                              : engine::Size(m_itemSize.width, count * m_itemSize.height));
    const int direction = horizontal ? 0 : 1;
    // The remembered direction starts at -1, so the first sized update also begins from a zero
    // offset.
    if (direction != m_lastDirection)
    {
        setContentOffset(engine::Point(0, 0), false);
        m_lastDirection = direction;
    }
    const engine::Size& view = getViewSize();
    const engine::Size& content = getContentSize();
    if (m_vFillOrder == D_TableViewVFillOrder::TopDown)
    {
        engine::Point offset = getContentOffset();
        offset.x = 0;
        // Content 300 high in a window of 200 gets offset -100, which puts its top edge at the
        // window's top. Otherwise one row has just gone: six rows of 60 at offset -160 become five
        // at -100, the same distance from the top. The cap at 0 keeps the content's bottom edge
        // from rising above the window's.
        if (view.height > content.height || keepTop)
            offset.y = view.height - content.height;
        else
            offset.y = std::min(offset.y + m_itemSize.height, 0.0f);
        setContentOffset(offset, false);
    }
    // Item 0 stands at the right edge: a change of content keeps that edge in view.
    if (m_hFillOrder == D_TableViewHFillOrder::RightToLeft && (view.width > content.width || keepTop))
        setContentOffset(engine::Point(view.width - content.width, getContentOffset().y), false);
}

void D_TableView::ReflashOffset(bool scrollToEnd)
{
    _updateContentSize(true);
    // The end depends on the fill order. Bottom-up and left-to-right lists have their last row at
    // the far edge, so content 500 wide in a window of 300 needs x -200. Top-down and
    // right-to-left lists have it at the origin, where a zero offset shows it.
    if (scrollToEnd)
    {
        const engine::Size& view = getViewSize();
        const engine::Size& content = getContentSize();
        engine::Point offset;
        if (m_vFillOrder == D_TableViewVFillOrder::BottomUp)
            offset.y = content.height > view.height ? view.height - content.height : 0;
        else if (m_hFillOrder == D_TableViewHFillOrder::LeftToRight)
            offset.x = content.width > view.width ? view.width - content.width : 0;
        setContentOffset(offset, false);
    }
    refreshVisible();
}

// Rows out of sight have no parent, so callers may pass any row. The caller has to hold a
// reference, since the container's own goes here.
void D_TableView::detach(D_Canvas* item)
{
    if (item->getParent())
        item->removeFromParentAndCleanup(true);
}

void D_TableView::_refreshVisible(engine::Point offset)
{
    // Rows taken out of the list were taken down as they left.
    if (m_items.empty())
    {
        m_shown.clear();
        return;
    }
    // The window is measured in the container's units: zoomed to 2, a window 200 high covers only
    // 100 of content. A zero scale falls back to the plain size to avoid dividing by zero.
    const engine::Size& view = getViewSize();
    const float scaleX = getContainer()->getScaleX();
    const float scaleY = getContainer()->getScaleY();
    const float viewWidth = scaleX != 0 ? view.width / scaleX : view.width;
    const float viewHeight = scaleY != 0 ? view.height / scaleY : view.height;
    const bool horizontal = getDirection() == Direction::Horizontal;

    // The negated offset is the content point at the window's lower left corner. For mirrored
    // orders it moves to the opposite edge, less one row, as _indexFromOffset expects. Ten rows of
    // 60 at offset -400 in a window of 200 start at y 540, index 0; a window height lower, y 340
    // gives index 3, which is partly visible.
    engine::Point point = engine::Point(0, 0) - offset;
    if (!horizontal && m_vFillOrder == D_TableViewVFillOrder::TopDown)
        point.y += viewHeight - m_itemSize.height;
    if (horizontal && m_hFillOrder == D_TableViewHFillOrder::RightToLeft)
        point.x += viewWidth - m_itemSize.width;
    const int first = _indexFromOffset(point);
    if (!horizontal)
        point.y += m_vFillOrder == D_TableViewVFillOrder::TopDown ? -viewHeight : viewHeight;
    else
        point.x += m_hFillOrder == D_TableViewHFillOrder::RightToLeft ? -viewWidth : viewWidth;
    const int last = _indexFromOffset(point);
    const int low = std::min(first, last);
    const int high = std::max(first, last);
    // The list is not empty here, so -1 can only mean that the item size is unset.
    if (low < 0)
    {
        for (const engine::Ref<D_Canvas>& item : std::exchange(m_shown, {}))
            detach(item);
        return;
    }

    // A row may remove rows from inside its clean-up: walk copies.
    const std::vector<engine::Ref<D_Canvas>> inSight(m_items.begin() + low, m_items.begin() + high + 1);
    std::vector<const D_Canvas*> staying;
    staying.reserve(inSight.size());
    for (const engine::Ref<D_Canvas>& item : inSight)
        staying.push_back(item.get());
    // Sorted by address only for the binary search below; the display order stays in inSight.
    std::sort(staying.begin(), staying.end());
    // m_shown already holds the new range while the old rows come down, so a refresh started from
    // a row's clean-up compares against the current state.
    for (const engine::Ref<D_Canvas>& item : std::exchange(m_shown, inSight))
    {
        if (!std::binary_search(staying.begin(), staying.end(), item.get()))
            detach(item);
    }
    for (int index = low; index <= high; ++index)
    {
        D_Canvas* item = inSight[index - low];
        // Rows already hanging are moved too, since a change in the row count shifts positions in
        // a mirrored order.
        item->setPosition(_offsetFromIndex(index));
        if (!item->getParent())
            getContainer()->addChild(item);
    }
}

void D_TableView::scrollViewDidScroll(engine::ScrollView* /*view*/)
{
    refreshVisible();
}

void D_TableView::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

// Brings the row's lower left corner to that of the window, so in a vertical list the row ends up
// at the bottom. The offset is not limited here, and the index has to be below the row count.
void D_TableView::AdjustViewAtIndex(unsigned index, bool animated)
{
    if (m_items.empty())
        return;
    const engine::Point target = engine::Point(0, 0) - _offsetFromIndex(static_cast<int>(index));
    setContentOffset(target, animated);
    // Refreshes for the target rather than the current offset, so that the destination rows hang
    // there even while an animated scroll is still on its way.
    _refreshVisible(target);
}

D_Canvas* D_TableView::AppendItem(bool scrollToEnd)
{
    if (m_itemSize.width <= 0 || m_itemSize.height <= 0)
        return nullptr;
    // Sides are rounded to whole units, 99.6 to 100, while positions keep using the exact item
    // size.
    auto* item = engine::make<D_Canvas>(static_cast<float>(static_cast<int>(m_itemSize.width + 0.5f)),
                                        static_cast<float>(static_cast<int>(m_itemSize.height + 0.5f)));
    item->SetCanvas(m_canvas);
    m_items.emplace_back(item);
    ReflashOffset(scrollToEnd);
    return item;
}

D_Canvas* D_TableView::GetFreeItem()
{
    if (m_freeItems.empty())
        return nullptr;
    // This reference keeps the row alive between leaving the pool and joining the list.
    const engine::Ref<D_Canvas> item = m_freeItems.front();
    m_freeItems.pop_front();
    m_items.push_back(item);
    _updateContentSize(true);
    return item;
}

D_Canvas* D_TableView::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[index].get() : nullptr;
}

int D_TableView::GetItemIndex(const D_Canvas* item) const
{
    for (int index = 0; index < GetItemCount(); ++index)
        if (m_items[index].get() == item)
            return index;
    return -1;
}

// The row goes to the back of the pool, and later rows move down by one index. An index out of
// range is ignored.
void D_TableView::RemoveItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return;
    const engine::Ref<D_Canvas> item = m_items[index];
    detach(item);
    m_items.erase(m_items.begin() + index);
    m_freeItems.push_back(item);
    // False because exactly one row has gone, which is the case the offset correction is made for.
    _updateContentSize(false);
    refreshVisible();
}

void D_TableView::RemoveAllItem()
{
    // The list is emptied before any row comes down, so code run by a row's clean-up finds no rows
    // in it. The pool receives them in list order.
    const std::vector<engine::Ref<D_Canvas>> items = std::move(m_items);
    m_items.clear();
    for (const engine::Ref<D_Canvas>& item : items)
    {
        detach(item);
        m_freeItems.push_back(item);
    }
    refreshVisible();
}

// Rows are kept, not rebuilt: all come down, and those in the window are hung and placed afresh.
void D_TableView::reloadData()
{
    for (const engine::Ref<D_Canvas>& item : std::vector<engine::Ref<D_Canvas>>(m_items))
        detach(item);
    _updateContentSize(true);
    refreshVisible();
}

void D_TableView::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    for (const engine::Ref<D_Canvas>& item : m_items)
        item->SetEnabled(enabled);
}

// Pooled rows are included, or they would come back with the old font.
void D_TableView::ReflashFont()
{
    for (const engine::Ref<D_Canvas>& item : m_items)
        item->ReflashFont();
    for (const engine::Ref<D_Canvas>& item : m_freeItems)
        item->ReflashFont();
}

void D_TableView::setVisible(bool visible)
{
    if (!visible)
    {
        // m_shown still lists these rows afterwards. That does no harm, as the next refresh goes
        // by each row's parent and hangs again those it needs.
        for (const engine::Ref<D_Canvas>& item : std::vector<engine::Ref<D_Canvas>>(m_items))
            detach(item);
    }
    else
        refreshVisible();
    ScrollView::setVisible(visible);
}

// Touches are not swallowed, so controls inside the rows can receive the same finger.
void D_TableView::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addDelegate(this, kTouchPriority, /*swallows*/ false);
}

// Shifts the point by one item size for mirrored orders: with 5 rows of 40 top-down, a touch at y
// 130 becomes 90, and 200 - 90 - 40 = 70 gives index 1, the row from 120 to 160. A touch beside
// the rows yields an end row, not -1, unless the list is empty.
int D_TableView::indexUnder(const engine::Touch* touch) const
{
    engine::Point point = getContainer()->convertToNodeSpace(touch->getLocation());
    if (m_vFillOrder == D_TableViewVFillOrder::TopDown)
        point.y -= m_itemSize.height;
    if (m_hFillOrder == D_TableViewHFillOrder::RightToLeft)
        point.x -= m_itemSize.width;
    return _indexFromOffset(point);
}

// A new finger is also refused once a drag has moved. The first finger starts a drag if scrolling
// is on, and the second starts a pinch.
bool D_TableView::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible() || (getParent() && !getParent()->isVisible()) || !m_enabled || m_touches.size() > kPinchTouches ||
        m_touchMoved || !getViewRect().contains(touch->getLocation()))
        return false;
    if (!isTracking(touch))
        m_touches.emplace_back(touch);
    if (m_touches.size() == 1 && m_scrollEnabled)
        beginDrag(touch);
    else if (m_touches.size() == kPinchTouches)
        beginPinch();
    m_clicked = false;
    m_movedAtRelease = false;
    // Taken where the release is, in the content, so that a tap on a row always agrees with itself.
    m_touchDownIndex = indexUnder(touch);
    return true;
}

void D_TableView::onTouchMoved(engine::Touch* touch)
{
    if (!isVisible() || !m_enabled || !isTracking(touch))
        return;
    // Content that fits the window does not scroll. The finger is not marked as moved here either,
    // so sliding within one row can still select it.
    const engine::Size& view = getViewSize();
    const engine::Size& content = getContentSize();
    if (getDirection() == Direction::Horizontal && view.width >= content.width)
        return;
    if (getDirection() == Direction::Vertical && view.height >= content.height)
        return;
    if (m_touches.size() == 1 && m_dragging)
    {
        const engine::Point point = convertToNodeSpace(touch->getLocation());
        const engine::Point step = point - m_touchPoint;
        // Each step is measured from the previous event, not from where the finger went down:
        // steps of 2 scroll the list but never mark a move, while a single step of 3 does.
        if (std::fabs(step.x) >= kMoveThreshold || std::fabs(step.y) >= kMoveThreshold)
            m_touchMoved = true;
        // Updated before the window test, so a finger that leaves and returns scrolls by its
        // latest step instead of jumping by the whole way it went outside.
        m_touchPoint = point;
        if (!getViewRect().contains(touch->getLocation()))
            return;
        engine::Point offset = getContentOffset();
        if (getDirection() == Direction::Horizontal)
            offset.x += step.x;
        else
            offset.y += step.y;
        const engine::Point low = minContainerOffset();
        const engine::Point high = maxContainerOffset();
        // Should the lower bound exceed the upper one, the lower wins; std::clamp is undefined for
        // such bounds.
        offset.x = std::max(std::min(offset.x, high.x), low.x);
        offset.y = std::max(std::min(offset.y, high.y), low.y);
        setContentOffset(offset, false);
    }
    else if (m_touches.size() == kPinchTouches && m_touchLength > 0)
        setZoomScale(getZoomScale() * pinchLength() / m_touchLength);
}

void D_TableView::onTouchEnded(engine::Touch* touch)
{
    if (isVisible() && m_enabled && isTracking(touch) && m_touches.size() == 1 && !m_touchMoved)
    {
        const int index = indexUnder(touch);
        // Press and release have to agree on the row. After taps on rows 3 and 5 the old index is
        // 3 and the new one 5; another tap on 5 makes both 5.
        if (index >= 0 && index == m_touchDownIndex)
        {
            m_oldSelectedIndex = m_selectedIndex;
            m_selectedIndex = index;
        }
        // Set for any single finger that did not move, even when the selection stays as it was,
        // for instance in an empty list.
        m_clicked = true;
    }
    // Has to be read before the base class handles the release, which clears the flag and forgets
    // the finger.
    if (isTracking(touch))
        m_movedAtRelease = m_touchMoved;
    // Hidden or not, the finger is forgotten, or the next touch would count as the second of a pinch.
    ScrollView::onTouchEnded(touch);
}

void D_TableView::onExit()
{
    ScrollView::onExit();
}
