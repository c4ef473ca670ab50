// A scroll view of equally sized canvas rows kept in order. Only the rows inside the visible window hang in the
// scrolling container; removed rows wait in a pool for reuse, and a tap turns into a selected index.
#pragma once

#include "Engine/nodes/ScrollView.h"

#include <deque>
#include <vector>

class D_Canvas;

enum class D_TableViewVFillOrder : int
{
    TopDown = 0,
    BottomUp = 1
};

enum class D_TableViewHFillOrder : int
{
    LeftToRight = 0,
    RightToLeft = 1
};

class D_TableView : public engine::ScrollView, public engine::ScrollViewDelegate
{
public:
    static constexpr int kTouchPriority = -6;
    // A step of the finger shorter than this on both axes does not count as a move.
    static constexpr float kMoveThreshold = 3.0f;

    D_TableView() = default;
    ~D_TableView() override;

    bool InitWithViewSize(const engine::Size& size);

    // Once only, and only with positive sides.
    bool SetItemSize(int width, int height);
    bool SetItemSize(const engine::Size& size);
    const engine::Size& GetItemSize() const { return m_itemSize; }
    void SetCanvas(D_Canvas* canvas) { m_canvas = canvas; }
    void SetScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    void SetTableViewHFillOrder(D_TableViewHFillOrder order);
    void SetTableViewVFillOrder(D_TableViewVFillOrder order);
    D_TableViewHFillOrder GetTableViewHFillOrder() const { return m_hFillOrder; }
    D_TableViewVFillOrder GetTableViewVFillOrder() const { return m_vFillOrder; }

    // Null while the item size is unset.
    D_Canvas* AppendItem(bool scrollToEnd);
    // The first pooled row, now the last active one; null with an empty pool.
    D_Canvas* GetFreeItem();
    D_Canvas* GetItem(int index) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int GetItemIndex(const D_Canvas* item) const;
    const std::vector<engine::Ref<D_Canvas>>& GetItems() const { return m_items; }
    int GetFreeCount() const { return static_cast<int>(m_freeItems.size()); }
    void RemoveItem(int index);
    void RemoveAllItem();
    void reloadData();
    void AdjustViewAtIndex(unsigned index, bool animated);
    void ReflashOffset(bool scrollToEnd);
    void SetEnabled(bool enabled);
    void ReflashFont();
    void setVisible(bool visible) override;

    int GetSelectIndex() const { return m_selectedIndex; }
    int GetOldSelectIndex() const { return m_oldSelectedIndex; }
    bool IsClicked() const { return m_clicked; }
    // Whether the finger on it, or the last one, moved far enough to be no tap. The scroll view forgets its own flag
    // as the finger lifts, before the list's release handlers would ask.
    bool HasTouchMoved() const { return isTouchMoved() || m_movedAtRelease; }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onExit() override;

    engine::Point _offsetFromIndex(int index) const;
    int _indexFromOffset(engine::Point offset) const;

private:
    void _updateContentSize(bool keepTop);
    void _refreshVisible(engine::Point offset);
    void refreshVisible() { _refreshVisible(getContentOffset()); }
    void detach(D_Canvas* item);
    int indexUnder(const engine::Touch* touch) const;

    engine::Size m_itemSize;
    std::vector<engine::Ref<D_Canvas>> m_items;
    std::deque<engine::Ref<D_Canvas>> m_freeItems;
    // The rows that the last refresh hung in the container, so that a refresh visits those and the rows in sight
    // rather than every row of a long list.
    std::vector<engine::Ref<D_Canvas>> m_shown;
    D_Canvas* m_canvas = nullptr;
    D_TableViewVFillOrder m_vFillOrder = D_TableViewVFillOrder::TopDown;
    D_TableViewHFillOrder m_hFillOrder = D_TableViewHFillOrder::LeftToRight;
    int m_lastDirection = -1;
    bool m_enabled = true;
    bool m_scrollEnabled = true;
    bool m_clicked = false;
    bool m_movedAtRelease = false;
    int m_touchDownIndex = -1;
    int m_selectedIndex = -1;
    int m_oldSelectedIndex = -1;
};
