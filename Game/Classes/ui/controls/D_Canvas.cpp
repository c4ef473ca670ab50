/*
 * Keeps named children in two containers that must change together: the map owns them by name, and
 * the list holds bare pointers in the order of appending. Append and the remove methods maintain
 * both, along with the node tree and each child's pointer back to its canvas. Hiding takes the
 * children out of the tree but not out of the containers, so showing can put them back. The canvas
 * also takes touches itself, shrinking while pressed and running a heartbeat for hold handlers.
 * Clone builds a new tree by calling CopyOf for each child.
 */
#include "ui/controls/D_Canvas.h"

#include "ui/controls/ControlCopy.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/lists/D_ListBox.h"

#include <algorithm>

namespace
{
constexpr int kChildEventPriority = -4;
} // namespace

D_Canvas::D_Canvas(float width, float height) : D_Canvas(width, height, D_CtrlType::Canvas) {}

D_Canvas::D_Canvas(float width, float height, D_CtrlType kind) : D_Control(kind)
{
    setContentSize(engine::Size(width, height));
}

D_Canvas::~D_Canvas()
{
    RemoveAll();
}

bool D_Canvas::Append(D_Control* control, const std::string& name)
{
    // Checked before anything changes, so a refused control keeps its old name, canvas and parent.
    if (!control || m_controls.count(name))
        return false;
    control->SetCanvas(this);
    control->SetName(name);
    m_controls.emplace(name, control);
    m_list.push_back(control);
    // Must come before addChild: on a canvas that is on the stage, addChild makes the control
    // enter it too, and D_Control::onEnter registers with the priority it finds then.
    control->SetEvtPriority(kChildEventPriority);
    if (control->getZOrder() != 0)
        addChild(control, control->getZOrder());
    else
        addChild(control);
    return true;
}

D_Control* D_Canvas::GetControl(const std::string& path) const
{
    const std::size_t dot = path.find('.');
    // For "a.b.c" the head is "a", and "b.c" is then looked up inside it. A path that starts with
    // a dot is not split but taken as one whole name.
    if (dot == std::string::npos || dot == 0)
    {
        const auto found = m_controls.find(path);
        return found == m_controls.end() ? nullptr : found->second.get();
    }
    const D_Control* head = GetControl(path.substr(0, dot));
    // The kind is what makes the cast below valid, so a path through any other kind of control
    // finds nothing.
    if (!head || (head->GetType() != D_CtrlType::Canvas && head->GetType() != D_CtrlType::Custom))
        return nullptr;
    return static_cast<const D_Canvas*>(head)->GetControl(path.substr(dot + 1));
}

void D_Canvas::RemoveControl(const std::string& name)
{
    const auto found = m_controls.find(name);
    if (found == m_controls.end())
        return;
    // This reference keeps the control alive once the map has let go of its own; the lines below
    // still use the pointer.
    const engine::Ref<D_Control> control = found->second;
    m_controls.erase(found);
    m_list.erase(std::remove(m_list.begin(), m_list.end(), control.get()), m_list.end());
    removeChild(control.get(), true);
    control->SetCanvas(nullptr);
}

void D_Canvas::RemoveControl(D_Control* control)
{
    if (!control)
        return;
    const auto found = m_controls.find(control->GetName());
    // Another control under that name is not this one.
    if (found != m_controls.end() && found->second.get() == control)
        RemoveControl(control->GetName());
}

void D_Canvas::RemoveAll()
{
    // In one pass, in the order of their names: one at a time, each would move all the children after it.
    std::vector<engine::Ref<engine::Node>> leaving;
    leaving.reserve(m_controls.size());
    for (const auto& [name, control] : m_controls)
        leaving.emplace_back(control.get());
    removeChildren(leaving, true);
    // A child that someone else still holds must not keep a pointer to this canvas.
    for (auto& [name, control] : m_controls)
        control->SetCanvas(nullptr);
    m_controls.clear();
    m_list.clear();
}

void D_Canvas::SetEnabled(bool enabled)
{
    D_Control::SetEnabled(enabled);
    // Overwrites the flag of each child, so a child that was disabled by itself is enabled again
    // along with the canvas. Nested canvases pass the value further down.
    for (D_Control* control : m_list)
        control->SetEnabled(enabled);
}

void D_Canvas::setVisible(bool visible)
{
    if (visible == isVisible())
        return;
    // Hidden children leave the stage, so that they take no touches, but stay owned.
    if (!visible)
    {
        const std::vector<engine::Ref<engine::Node>> leaving(m_list.begin(), m_list.end());
        removeChildren(leaving, false);
    }
    else
    {
        // A control appended while the canvas was hidden got its parent at once in Append, so only
        // those without a parent are added.
        for (D_Control* control : m_list)
            if (!control->getParent())
                addChild(control, 0);
    }
    // The background sprite is not in the list and never left the tree; the base hides or shows
    // it.
    D_Control::setVisible(visible);
}

void D_Canvas::onEnter()
{
    m_offStage = false;
    D_Control::onEnter();
}

void D_Canvas::onExit()
{
    m_offStage = true;
    D_Control::onExit();
}

bool D_Canvas::onTouchBegan(engine::Touch* touch)
{
    if (m_offStage || !_isCanTouchBegan(touch))
        return false;
    if (m_zoomEnabled)
        setScale(kPressedScale);
    _touchDownEvt();
    // While the touch lasts, the hold handlers are raised every 0.15 seconds. Without such
    // handlers no timer is started.
    if (!m_holdHandlers.empty())
        schedule(kHoldHeartbeat, kHoldInterval, [this](float seconds) { _touchKeepHearbeat(seconds); });
    return true;
}

void D_Canvas::onTouchMoved(engine::Touch* /*touch*/) {}

void D_Canvas::onTouchEnded(engine::Touch* /*touch*/)
{
    // A release handler may remove this canvas from its owner; the reference keeps it alive for
    // the lines after the event.
    const engine::Ref<D_Canvas> self(this);
    if (m_zoomEnabled)
        setScale(1.0f);
    _touchUpEvt();
    if (!m_holdHandlers.empty())
        unschedule(kHoldHeartbeat);
}

void D_Canvas::ReflashFont()
{
    for (D_Control* control : m_list)
    {
        if (control->GetType() == D_CtrlType::Canvas)
            static_cast<D_Canvas*>(control)->ReflashFont();
        else if (control->GetType() == D_CtrlType::Label)
            static_cast<D_Label*>(control)->ReflashFont();
        else if (control->GetType() == D_CtrlType::ListBox)
            static_cast<D_ListBox*>(control)->ReflashFont();
    }
}

D_Canvas* D_Canvas::Clone() const
{
    const engine::Size& size = getContentSize();
    auto* copy = engine::make<D_Canvas>(size.width, size.height);
    for (const D_Control* control : m_list)
        _appendSub(copy, control);
    return copy;
}

void D_Canvas::_appendSub(D_Canvas* target, const D_Control* control)
{
    if (!target || !control)
        return;
    // Null for a kind that is not copied; such a child is simply left out of the clone.
    D_Control* copy = CopyOf(*control, CopyPurpose::Clone);
    if (!copy)
        return;
    // CopyOf returns a nested canvas without its children, so they are copied into it here, level
    // by level.
    if (control->GetType() == D_CtrlType::Canvas)
        for (const D_Control* child : static_cast<const D_Canvas*>(control)->m_list)
            _appendSub(static_cast<D_Canvas*>(copy), child);
    if (control->GetBackgoundImgType() != D_CtrlImgType::None && !control->GetBackgroundFile().empty())
        copy->SetBackground(control->GetBackgoundImgType(), control->GetBackgroundFile().c_str());
    copy->setTag(control->getTag());
    copy->setPosition(control->getPosition());
    target->Append(copy, control->GetName());
}

D_Custom::D_Custom(float width, float height, std::string file)
    : D_Canvas(width, height, D_CtrlType::Custom), m_file(std::move(file))
{
}
