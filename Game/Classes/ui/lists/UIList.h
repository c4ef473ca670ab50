// A list or grid whose items all come from one layout, described by a few functions. It is a member of its dialog,
// which attaches it at every showing; while there is no tree, its operations do nothing.
//
//     m_list.attach(member("m_pListView"), {.layout = "ui/mail_cell.ccbi",
//                                           .count = [this] { return m_mails.size(); },
//                                           .fill = [this](UIMembers& item, int index) { _fillMail(item, index); }});
#pragma once

#include "ui/lists/CUITableView.h"

class UIList : private CUITableViewDataSource
{
public:
    struct Description
    {
        // Its root has the size of an item, in points.
        std::string layout{};
        CUIScrollView::Direction direction = CUIScrollView::Direction::Vertical;
        // Items side by side in a row, or one below the other in a column. They are spread over the list's breadth.
        int itemsPerLine = 1;
        // Uses a CUITableViewEx.
        bool holdsAtEnds = false;
        // Each item's place in its line is cut to whole points, toward zero.
        bool wholePoints = false;

        std::function<size_t()> count{};
        // Items are reused, so this sets all that differs between them. It may bind their buttons afresh.
        std::function<void(UIMembers& item, int index)> fill{};
        // For a tap on an item that none of its buttons takes.
        std::function<void(int index)> onTap{};
    };

    UIList() = default;
    ~UIList() override;
    UIList(const UIList&) = delete;
    UIList& operator=(const UIList&) = delete;

    // Fills the holder, a layer with a size, with a new and empty table. Item 0 will be at the top left.
    void attach(const Widget& holder, Description description);

    // Both ask for the items again: the first scrolls back to the start, the second stays where it is.
    void reload();
    void refresh();
    // Fills one item again, if it is in view.
    void refreshItem(int index);
    void scrollTo(int index);

    // Null for an item that is out of view.
    LayoutLayer* item(int index) const;
    CUITableView* table() const { return m_table; }

private:
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned line) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _detach();
    bool _isHorizontal() const;
    int _count() const;
    CUITableViewCell* _makeLine(CUITableView* table);
    void _fill(LayoutLayer& item, int index) const;

    Description m_description;
    engine::Size m_itemSize;
    engine::WeakRef<CUITableView> m_table;
};
