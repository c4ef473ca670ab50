// The scrolling list of layouts: a table view inside a canvas of its own, whose rows are copies of a template canvas.
// The controls of a new row keep the template's press and release handlers, so that they reach the same handler,
// which tells the row by GetItemPos of the control's canvas. A removed row waits for reuse; it comes back looking like
// the template, with its values but without handlers.
#pragma once

#include "Engine/nodes/ScrollView.h"
#include "ui/controls/D_Control.h"

class D_Canvas;
class D_TableView;

class D_ListBox : public D_Control
{
public:
    D_ListBox(int width, int height, engine::ScrollView::Direction direction);
    ~D_ListBox() override;

    // Once only.
    bool SetTemplate(D_Canvas* row);
    D_Canvas* GetTemplate() const { return m_template; }
    // A new row, or a pooled one made to look like the template again; null without a template.
    D_Canvas* Append(bool scrollToEnd);
    void Remove(int index);
    void RemoveAll();
    D_Canvas* Data(int index) const;
    int Count() const;
    int GetItemPos(const D_Canvas* row) const;
    int GetSelectIndex() const;
    int GetOldSelectIndex() const;
    bool IsClicked() const;
    bool IsMoved() const;
    void AdjustViewAtIndex(unsigned index, bool animated);
    void SetScrollEnabled(bool enabled);
    void ReflashFont();

    engine::ScrollView::Direction GetDirection() const { return m_direction; }
    D_TableView* GetTableView() const { return m_table; }
    D_Canvas* GetInnerCanvas() const { return m_inner; }

    void setVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Copies a template control into a row, with its press and release handlers.
    static void _appendSub(D_Canvas* row, const D_Control* control);

private:
    static void _resetSub(D_Canvas* row, const D_Canvas* source);

    engine::Ref<D_Canvas> m_template;
    engine::ScrollView::Direction m_direction;
    engine::Ref<D_TableView> m_table;
    engine::Ref<D_Canvas> m_inner;
};
