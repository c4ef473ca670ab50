/*
 * Adds a lock and a limit to a table's scrolling. While the content fits in the view, the lock
 * drops finger moves before the base table sees them. Otherwise the moves record how far the
 * finger has gone, and scrollViewDidScroll uses the sign of that travel to choose which end to
 * hold. The corrected offset is in place before the base table handles the scroll.
 */
#include "ui/lists/CUITableViewEx.h"

CUITableViewEx* CUITableViewEx::create(CUITableViewDataSource* source, const engine::Size& viewSize,
                                       engine::Node* container)
{
    return engine::make<CUITableViewEx>(source, viewSize, container);
}

bool CUITableViewEx::isLockScroll() const
{
    const engine::Size& view = getViewSize();
    const engine::Size& content = getContentSize();
    return m_autoLock && (isHorizontal() ? view.width >= content.width : view.height >= content.height);
}

void CUITableViewEx::setNewOffset(const engine::Point& offset)
{
    // With this table still the delegate, a notice of this move would come back into
    // scrollViewDidScroll and from there into the limit again.
    CUIScrollView::setDelegate(nullptr);
    setContentOffset(offset);
    CUIScrollView::setDelegate(this);
}

void CUITableViewEx::horizontalScrollLimit()
{
    // A view 300 wide over content 800 wide gives -500, so a drag to the right stops at 0 and one
    // to the left at -500.
    const float leftmost = getViewSize().width - getContentSize().width;
    engine::Point offset = getContentOffset();
    if (m_fingerTravel.x > 0)
        offset.x = std::min(offset.x, 0.0f);
    else if (m_fingerTravel.x < 0)
        offset.x = leftmost > 0 ? 0 : std::max(offset.x, leftmost);
    setNewOffset(offset);
}

void CUITableViewEx::verticalScrollLimit()
{
    const float lowest = getViewSize().height - getContentSize().height;
    engine::Point offset = getContentOffset();
    if (m_fingerTravel.y > 0)
        offset.y = std::min(offset.y, 0.0f);
    else if (m_fingerTravel.y < 0)
        offset.y = std::max(offset.y, lowest);
    setNewOffset(offset);
}

void CUITableViewEx::scrollViewDidScroll(CUIScrollView* view)
{
    // The limit comes first, so that the rows are chosen for where the content really stands.
    if (m_scrollLimit && !isLockScroll())
    {
        if (isHorizontal())
            horizontalScrollLimit();
        else
            verticalScrollLimit();
    }
    CUITableView::scrollViewDidScroll(view);
}

bool CUITableViewEx::onTouchBegan(engine::Touch* touch)
{
    if (!CUITableView::onTouchBegan(touch))
        return false;
    // Without this, a scroll before the finger's first move would be held by the direction of the
    // previous drag.
    m_fingerTravel = {};
    return true;
}

void CUITableViewEx::onTouchMoved(engine::Touch* touch)
{
    if (isLockScroll())
        return;
    m_fingerTravel = touch->getLocation() - touch->getStartLocation();
    CUITableView::onTouchMoved(touch);
}
