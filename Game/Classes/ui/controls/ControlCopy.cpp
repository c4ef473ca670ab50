/*
 * Makes a new control of the same kind and size as a given one. CopyOf picks a helper by the
 * control's type; the helper constructs the copy and carries over chosen properties through
 * getters and setters. Position, children and touch handlers are not carried over here. The
 * purpose matters to labels alone.
 */
#include "ui/controls/ControlCopy.h"

#include "ui/controls/D_Button.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_CheckBox.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_Progress.h"
#include "ui/controls/D_TimerImage.h"

namespace
{

// Cuts towards zero: 120.7 becomes 120.
int whole(float value)
{
    return static_cast<int>(value);
}

// Needs both a kind and a file name; otherwise the copy keeps the background it was constructed
// with.
void copyBackground(const D_Control& source, D_Control& copy)
{
    if (source.GetBackgoundImgType() != D_CtrlImgType::None && !source.GetBackgroundFile().empty())
        copy.SetBackground(source.GetBackgoundImgType(), source.GetBackgroundFile().c_str());
}

// Carries over the size, the text and up to three pictures. A picture with no file name is
// skipped, so the copy keeps its own default for that state.
D_Control* copyButton(const D_Button& source, const engine::Size& size)
{
    auto* button = engine::make<D_Button>(whole(size.width), whole(size.height), source.GetText().c_str());
    if (!source.GetNormalImg().empty())
        button->SetNormalImg(source.GetNormalImg().c_str());
    if (!source.GetHighlightedImg().empty())
        button->SetHighlightedImg(source.GetHighlightedImg().c_str());
    if (!source.GetDisabledImg().empty())
        button->SetDisabledImg(source.GetDisabledImg().c_str());
    return button;
}

D_Control* copyLabel(const D_Label& source, const engine::Size& size, CopyPurpose purpose)
{
    auto* label = engine::make<D_Label>(size.width, size.height);
    copyBackground(source, *label);
    label->SetColor(source.GetColor());
    // The fraction of a font size is dropped: 18.5 becomes 18.
    label->SetFontSize(static_cast<float>(whole(source.GetFontSize())));
    label->SetVerticalAlignment(source.GetVerticalAlignment());
    label->SetHorizontalAlignment(source.GetHorizontalAlignment());
    if (!source.GetBmpFont().empty())
        label->SetBmpFont(source.GetBmpFont().c_str());
    // A label for a row gets the multiline flag but no text, so the caller has to fill it in. For
    // other purposes it gets the source's text, and the flag is not carried over.
    if (purpose == CopyPurpose::Row)
    {
        label->SetMultline(source.IsMultline());
        return label;
    }
    label->SetText(source.GetText().c_str());
    label->SetColor(source.GetColor());
    return label;
}

// Rebuilds the bar's picture layers in the source's order, leaving out those without a file. The
// value of layer 0 is the only one carried over.
D_Control* copyProgress(const D_Progress& source, const engine::Size& size)
{
    auto* bar = engine::make<D_Progress>(size.width, size.height);
    copyBackground(source, *bar);
    bar->SetDirection(source.GetDirection());
    bar->SetMaximum(source.GetMaximum());
    bar->SetInsideDist(source.GetInsideDist());
    for (const auto& layer : source.GetContents())
        if (!layer->m_file.empty())
            bar->AppendContent(layer->m_kind, layer->m_file.c_str(), -1);
    // After the layers, which start at 0: set before them, the value would find no layer to hold it.
    bar->SetContentValue(source.GetCurrentValue(0), 0, false);
    return bar;
}

D_Control* copyImage(const D_Image& source, const engine::Size& size)
{
    auto* image = engine::make<D_Image>(size.width, size.height);
    if (source.GetImageType() != D_CtrlImgType::None)
        image->SetImage(source.GetImageType(), source.GetImageFile().c_str());
    // Applied even without a picture, so that one set later on the copy finds the source's size
    // mode.
    image->SetSizeMode(source.GetSizeMode());
    return image;
}

// The filler and the background are independent: either is left as constructed when the source has
// none.
D_Control* copyCheckBox(const D_CheckBox& source, const engine::Size& size)
{
    auto* box = engine::make<D_CheckBox>(whole(size.width), whole(size.height));
    if (source.GetFillerType() != D_CtrlImgType::None)
        box->SetFiller(source.GetFillerType(), source.GetFillerFile().c_str(), source.GetFillerWidth(),
                       source.GetFillerHeight());
    if (source.GetBackgoundImgType() != D_CtrlImgType::None)
        box->SetBackground(source.GetBackgoundImgType(), source.GetBackgroundFile().c_str());
    return box;
}

D_Control* copyTimerImage(const D_TimerImage& source, const engine::Size& size)
{
    // The timer type is passed at construction, with the size cut to whole numbers. The percentage
    // follows below, so the copy shows the same progress as the source at this moment.
    auto* timer = engine::make<D_TimerImage>(whole(size.width), whole(size.height), source.GetTimerType());
    if (source.GetImageType() != D_CtrlImgType::None)
        timer->SetImage(source.GetImageType(), source.GetImageFile().c_str());
    timer->setPercentage(source.getPercentage());
    return timer;
}

D_Control* copyProgressEx(const D_ProgressEx& source, const engine::Size& size)
{
    auto* bar = engine::make<D_ProgressEx>(size.width, size.height);
    // Both pictures are passed on as plain files, because just their file names are read from the
    // source.
    if (!source.GetProBackground().empty())
        bar->SetProBackground(D_CtrlImgType::File, source.GetProBackground().c_str());
    if (!source.GetContentImage().empty())
        bar->SetContentImage(D_CtrlImgType::File, source.GetContentImage().c_str());
    bar->SetMaximum(source.GetMaximum());
    bar->SetContentValue(source.GetCurrentValue());
    return bar;
}

} // namespace

// The casts below are unchecked: GetType must name the real class of the control, or the behaviour
// is undefined. A new kind of control needs its own case and a helper that reads what should be
// kept.
D_Control* CopyOf(const D_Control& source, CopyPurpose purpose)
{
    const engine::Size& size = source.getContentSize();
    switch (source.GetType())
    {
    case D_CtrlType::Button:
        return copyButton(static_cast<const D_Button&>(source), size);
    case D_CtrlType::Label:
        return copyLabel(static_cast<const D_Label&>(source), size, purpose);
    case D_CtrlType::Progress:
        return copyProgress(static_cast<const D_Progress&>(source), size);
    case D_CtrlType::Image:
        return copyImage(static_cast<const D_Image&>(source), size);
    // Needs no helper or cast, as its size and background are all that is copied and both come
    // from the base class.
    case D_CtrlType::Canvas:
    {
        auto* canvas = engine::make<D_Canvas>(size.width, size.height);
        copyBackground(source, *canvas);
        return canvas;
    }
    case D_CtrlType::CheckBox:
        return copyCheckBox(static_cast<const D_CheckBox&>(source), size);
    case D_CtrlType::TimerImage:
        return copyTimerImage(static_cast<const D_TimerImage&>(source), size);
    case D_CtrlType::ProgressEx:
        return copyProgressEx(static_cast<const D_ProgressEx&>(source), size);
    // Any other kind gives null, so callers must check the result before using it.
    default:
        return nullptr;
    }
}
