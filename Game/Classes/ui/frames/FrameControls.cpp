/*
 * Hands values to controls whose run-time type can take them; since a dynamic_cast of null gives
 * null, a missing control and one of the wrong kind are both passed over in silence.
 */
#include "ui/frames/FrameControls.h"

#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_LabelBMP.h"

namespace frame
{

void setText(D_Control* label, const std::string& text)
{
    if (auto* plain = dynamic_cast<D_Label*>(label))
        plain->SetText(text.c_str());
    else if (auto* bitmap = dynamic_cast<D_LabelBMP*>(label))
        bitmap->SetText(text.c_str());
}

std::string getText(const D_Control* label)
{
    if (auto* plain = dynamic_cast<const D_Label*>(label))
        return plain->GetText();
    if (auto* bitmap = dynamic_cast<const D_LabelBMP*>(label))
        return bitmap->GetText();
    // Also the answer for a missing control, so a caller cannot tell it from an empty label.
    return {};
}

// Only a plain label changes colour; a bitmap-font label keeps its own.
void setColor(D_Control* label, const engine::Color3& color)
{
    if (auto* plain = dynamic_cast<D_Label*>(label))
        plain->SetColor(color);
}

void setVisible(D_Control* control, bool visible)
{
    if (control)
        control->setVisible(visible);
}

void setTag(D_Control* control, int tag)
{
    if (control)
        control->setTag(tag);
}

void setTouchEnable(D_Control* control, bool enabled)
{
    if (control)
        control->SetTouchEnable(enabled);
}

void setImage(D_Control* image, const std::string& file)
{
    if (auto* picture = dynamic_cast<D_Image*>(image))
        picture->SetImage(D_CtrlImgType::File, file.c_str());
}

void setGray(D_Control* image, bool gray)
{
    if (auto* picture = dynamic_cast<D_Image*>(image))
        picture->SetGray(gray);
}

} // namespace frame
