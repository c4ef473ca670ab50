// Typed look-ups of the controls of an older frame's layout, and setters that accept a missing control, so that a
// frame's binding reads as the list of its controls.
#pragma once

#include "Engine/base/Color.h"
#include "ui/controls/D_Canvas.h"
#include "ui/layoutframe/D_Frame.h"

#include <string>

class D_Image;

namespace frame
{

// Null when the holder is null, the path finds nothing or the control is of another kind.
template <class T = D_Control>
T* find(const D_Canvas* canvas, const std::string& path)
{
    return canvas ? dynamic_cast<T*>(canvas->GetControl(path)) : nullptr;
}

template <class T = D_Control>
T* find(const D_Frame* frame, const std::string& path)
{
    return frame ? dynamic_cast<T*>(frame->GetControl(path)) : nullptr;
}

template <class T = D_Control>
T* find(const D_Control* canvas, const std::string& path)
{
    return find<T>(dynamic_cast<const D_Canvas*>(canvas), path);
}

// A text label or a bitmap-font label.
void setText(D_Control* label, const std::string& text);
std::string getText(const D_Control* label);
void setColor(D_Control* label, const engine::Color3& color);
void setVisible(D_Control* control, bool visible);
void setTag(D_Control* control, int tag);
void setTouchEnable(D_Control* control, bool enabled);
// A picture from a file.
void setImage(D_Control* image, const std::string& file);
void setGray(D_Control* image, bool gray);

template <class T>
void onRelease(D_Control* control, T* target, void (T::*handler)(D_Control*))
{
    if (control)
        control->AppendEvent(D_UI_EvtType::Release, target, handler);
}

} // namespace frame
