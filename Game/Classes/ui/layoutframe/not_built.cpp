/*
 * Keeps a frame's controls in one canvas, to which adding, finding, removing and walking them are
 * forwarded. The constructor makes that canvas, and the frame itself stores just its name and its
 * size.
 */
#include "core/NotBuilt.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Scale9Sprite.h"
#include "ui/layoutframe/D_Frame.h"

D_Frame::D_Frame(const std::string& name, int width, int height) : m_name(name), m_width(width), m_height(height)
{
    NOT_BUILT();
    // The control methods use m_canvas without a check, so it has to be made here, before the
    // first of them can run.
    m_canvas = engine::make<D_Canvas>(static_cast<float>(width), static_cast<float>(height));
}
D_Frame::~D_Frame() = default;
D_Frame* D_Frame::createWithFile(const std::string&)
{
    NOT_BUILT();
    // Null comes back whatever the argument is, so a caller has to test the result before using
    // it.
    return nullptr;
}
bool D_Frame::Export(const std::string&, bool) const
{
    NOT_BUILT();
    return false;
}
bool D_Frame::Append(D_Control* control, const std::string& name)
{
    return m_canvas->Append(control, name);
}
D_Control* D_Frame::GetControl(const std::string& path) const
{
    return m_canvas->GetControl(path);
}
void D_Frame::RemoveControl(const std::string& name)
{
    m_canvas->RemoveControl(name);
}
void D_Frame::RemoveControl(D_Control* control)
{
    m_canvas->RemoveControl(control);
}
bool D_Frame::IsInheritCtrl(const std::string&) const
{
    return false;
}
bool D_Frame::IsInheritCtrl(const D_Control*) const
{
    return false;
}
void D_Frame::SetSize(int, int)
{
    NOT_BUILT();
}
void D_Frame::SetPosition(const engine::Point&)
{
    NOT_BUILT();
}
void D_Frame::Center()
{
    NOT_BUILT();
}
void D_Frame::ZOrder(int)
{
    NOT_BUILT();
}
void D_Frame::SetVisible(bool)
{
    NOT_BUILT();
}
void D_Frame::SetEnabled(bool)
{
    NOT_BUILT();
}
void D_Frame::SetBackground(D_CtrlImgType, const char*, bool)
{
    NOT_BUILT();
}
void D_Frame::ShowBackground(bool)
{
    NOT_BUILT();
}
std::vector<D_Control*>::const_iterator D_Frame::ControlBegin() const
{
    // As with any vector, an Append or RemoveControl during a walk may invalidate the iterators,
    // so fetch them again afterwards.
    return m_canvas->GetControls().begin();
}
std::vector<D_Control*>::const_iterator D_Frame::ControlEnd() const
{
    return m_canvas->GetControls().end();
}
