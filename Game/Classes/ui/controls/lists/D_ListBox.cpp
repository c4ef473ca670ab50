/*
 * Builds a scrolling list from one template canvas and leaves the keeping, placing and reusing of
 * rows to a table view. The table hangs in an inner canvas, which hangs in the control, so
 * visibility, enabling and fonts are passed down by hand. SetTemplate has to come first, as it
 * also fixes the row size in the table. Append then prefers a removed row, which it only resets,
 * and otherwise has the table make an empty canvas and fills it with copies of the template's
 * controls. Removal, lookup and selection go straight to the table.
 */
#include "ui/controls/lists/D_ListBox.h"

#include "ui/controls/ControlCopy.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/lists/D_TableView.h"

namespace
{
constexpr int kRowEventPriority = -4;

void copyHandlers(const D_Control& source, D_Control& copy)
{
    // Target and handler are copied as they stand, so a handler attached to the template after a
    // row was made does not reach that row.
    for (const D_UI_EvtType kind : {D_UI_EvtType::Press, D_UI_EvtType::Release})
        for (const D_EventPair& pair : source.GetEvents(kind))
            copy.AppendEvent(kind, pair.target, pair.handler);
}
} // namespace

D_ListBox::D_ListBox(int width, int height, engine::ScrollView::Direction direction)
    : D_Control(D_CtrlType::ListBox), m_direction(direction)
{
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    m_inner = engine::make<D_Canvas>(size.width, size.height);
    m_table = engine::make<D_TableView>();
    m_table->InitWithViewSize(size);
    // Has to follow InitWithViewSize, which sets the direction to vertical.
    m_table->setDirection(direction);
    m_table->setPosition(engine::Point(0, 0));
    // Each row the table makes gets this canvas as its owner, so it is set before the first row
    // can exist.
    m_table->SetCanvas(m_inner);
    m_table->reloadData();
    m_inner->addChild(m_table);
    addChild(m_inner);
}

D_ListBox::~D_ListBox()
{
    // Rows keep a plain pointer to the inner canvas as their owner; the pooled ones outlive nothing here.
    for (const engine::Ref<D_Canvas>& row : m_table->GetItems())
        row->SetCanvas(nullptr);
}

bool D_ListBox::SetTemplate(D_Canvas* row)
{
    if (!row || m_template)
        return false;
    // Held, though not shown: the layout reader makes the template and hands it over.
    m_template = row;
    // Fractions are cut off: a template 99.5 wide gives rows 99 wide. A side below 1 becomes 0,
    // which the table refuses, and Append then returns null.
    const engine::Size& size = row->getContentSize();
    m_table->SetItemSize(static_cast<int>(size.width), static_cast<int>(size.height));
    return true;
}

D_Canvas* D_ListBox::Append(bool scrollToEnd)
{
    if (!m_template)
        return nullptr;
    if (D_Canvas* pooled = m_table->GetFreeItem())
    {
        // The pooled row still has its controls from its first use, so nothing is copied again.
        // Its handlers are dropped here, and the caller attaches those it needs.
        _resetSub(pooled, m_template);
        if (scrollToEnd)
            m_table->ReflashOffset(true);
        return pooled;
    }
    D_Canvas* row = m_table->AppendItem(scrollToEnd);
    if (!row)
        return nullptr;
    if (m_template->GetBackgoundImgType() != D_CtrlImgType::None)
        row->SetBackground(m_template->GetBackgoundImgType(), m_template->GetBackgroundFile().c_str());
    row->SetTouchEnable(m_template->IsTouchEnable());
    row->SetZoomEnable(m_template->IsZoomEnable());
    if (row->IsTouchEnable())
        row->SetEvtPriority(kRowEventPriority);
    // Only the controls go through _appendSub; handlers on the template canvas itself are not
    // copied to the row.
    for (const D_Control* control : m_template->GetControls())
        _appendSub(row, control);
    return row;
}

// Walks the row's controls and pairs each with the template control of the same name. Visibility,
// touch flag and handlers are reset, and for canvases the scale too; whatever else the last use
// changed, such as a background, stays until the caller sets it. A control with no namesake in the
// template is left alone.
void D_ListBox::_resetSub(D_Canvas* row, const D_Canvas* source)
{
    row->setVisible(true);
    row->setScale(1.0f);
    row->SetTouchEnable(source->IsTouchEnable());
    row->RemoveAllEvent();
    for (D_Control* control : row->GetControls())
    {
        const D_Control* original = source->GetControl(control->GetName());
        if (!original)
            continue;
        if (control->GetType() == D_CtrlType::Canvas && original->GetType() == D_CtrlType::Canvas)
        {
            _resetSub(static_cast<D_Canvas*>(control), static_cast<const D_Canvas*>(original));
            continue;
        }
        control->setVisible(true);
        control->SetTouchEnable(original->IsTouchEnable());
        control->RemoveAllEvent();
    }
}

void D_ListBox::_appendSub(D_Canvas* row, const D_Control* control)
{
    if (!row || !control)
        return;
    D_Control* copy = CopyOf(*control, CopyPurpose::Row);
    if (!copy)
        return;
    // The children go into the copied canvas before that canvas joins the row, so a nested layout
    // is complete when it is appended.
    if (control->GetType() == D_CtrlType::Canvas)
        for (const D_Control* child : static_cast<const D_Canvas*>(control)->GetControls())
            _appendSub(static_cast<D_Canvas*>(copy), child);
    if (control->GetBackgoundImgType() != D_CtrlImgType::None && !control->GetBackgroundFile().empty())
        copy->SetBackground(control->GetBackgoundImgType(), control->GetBackgroundFile().c_str());
    copy->setTag(control->getTag());
    copy->setPosition(control->getPosition());
    copyHandlers(*control, *copy);
    // A button takes its taps through its push button, whatever its own flags say.
    if (control->GetType() != D_CtrlType::Button)
    {
        copy->SetZoomEnable(control->IsZoomEnable());
        copy->SetTouchEnable(control->IsTouchEnable());
    }
    // The template's name is kept because _resetSub later finds the original by it.
    row->Append(copy, control->GetName());
}

void D_ListBox::Remove(int index)
{
    m_table->RemoveItem(index);
}

void D_ListBox::RemoveAll()
{
    m_table->RemoveAllItem();
}

D_Canvas* D_ListBox::Data(int index) const
{
    return m_table->GetItem(index);
}

int D_ListBox::Count() const
{
    return m_table->GetItemCount();
}

// Gives -1 for a canvas that is not in the list now, as with a removed row waiting in the pool.
// The position shifts when an earlier row goes, so ask again rather than store it.
int D_ListBox::GetItemPos(const D_Canvas* row) const
{
    return m_table->GetItemIndex(row);
}

int D_ListBox::GetSelectIndex() const
{
    return m_table ? m_table->GetSelectIndex() : -1;
}

int D_ListBox::GetOldSelectIndex() const
{
    return m_table ? m_table->GetOldSelectIndex() : -1;
}

bool D_ListBox::IsClicked() const
{
    return m_table && m_table->IsClicked();
}

bool D_ListBox::IsMoved() const
{
    return m_table && m_table->HasTouchMoved();
}

void D_ListBox::AdjustViewAtIndex(unsigned index, bool animated)
{
    m_table->AdjustViewAtIndex(index, animated);
}

void D_ListBox::SetScrollEnabled(bool enabled)
{
    m_table->SetScrollEnabled(enabled);
}

// Rows scrolled out of sight hang in no parent, so the table has to refresh them itself.
void D_ListBox::ReflashFont()
{
    m_inner->ReflashFont();
    m_table->ReflashFont();
}

// The table is told separately because hiding it takes its rows out of the container, and showing
// it hangs the visible ones again.
void D_ListBox::setVisible(bool visible)
{
    m_table->setVisible(visible);
    D_Control::setVisible(visible);
    m_inner->setVisible(visible);
}

void D_ListBox::SetEnabled(bool enabled)
{
    D_Control::SetEnabled(enabled);
    m_inner->SetEnabled(enabled);
    m_table->SetEnabled(enabled);
}

bool D_ListBox::onTouchBegan(engine::Touch* touch)
{
    return _isCanTouchBegan(touch);
}

// Dragging is done by the table, which registers for touches on its own.
void D_ListBox::onTouchMoved(engine::Touch* /*touch*/) {}

void D_ListBox::onTouchEnded(engine::Touch* /*touch*/)
{
    _touchUpEvt();
}
