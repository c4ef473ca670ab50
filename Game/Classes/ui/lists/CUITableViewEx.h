// A table that stays still while its rows fit in the view, and cannot be dragged past its ends.
#pragma once

#include "ui/lists/CUITableView.h"

class CUITableViewEx : public CUITableView
{
public:
    using CUITableView::CUITableView;

    static CUITableViewEx* create(CUITableViewDataSource* source, const engine::Size& viewSize,
                                  engine::Node* container = nullptr);

    void setNeedAutoLockScroll(bool enabled) { m_autoLock = enabled; }
    bool isNeedAutoLockScroll() const { return m_autoLock; }
    void setNeedScrollLimit(bool enabled) { m_scrollLimit = enabled; }
    bool isNeedScrollLimit() const { return m_scrollLimit; }
    bool isLockScroll() const;

    // Moves the content without telling anybody, the table included.
    void setNewOffset(const engine::Point& offset);
    // These hold the end that the last drag went towards.
    void horizontalScrollLimit();
    void verticalScrollLimit();

    void scrollViewDidScroll(CUIScrollView* view) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

private:
    bool m_autoLock = true;
    bool m_scrollLimit = true;
    engine::Point m_fingerTravel; // Since the last touch began.
};
