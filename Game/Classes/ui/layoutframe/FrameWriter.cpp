/*
 * Turns a live frame into an XML tree and saves it. FrameWriter::write fills the root element,
 * then passes each control the frame did not inherit to writeControl, which creates the element,
 * lets writeCommon add the placement and writeKind the rest. List templates and canvases come back
 * to writeControl for their children, so the tree is written depth first. The parent's size
 * travels down with each call because relative values are shares of it. The all-relative setting
 * overrides the flags that each control holds.
 */
#include "ui/layoutframe/FrameWriter.h"

#include "Engine/io/Files.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "core/app/LocalFiles.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Button.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_CheckBox.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_LabelBMP.h"
#include "ui/controls/D_Progress.h"
#include "ui/controls/D_TimerImage.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/controls/lists/D_TableView.h"
#include "ui/layoutframe/D_Frame.h"

#include <tinyxml.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{

// The format attribute lets the compiler check the arguments against the format. Output beyond 511
// characters is cut off, so this is used for numbers only; names and paths are joined as strings
// instead.
[[gnu::format(printf, 1, 2)]] std::string print(const char* format, ...)
{
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

// Two decimals make steps of a hundredth of the parent: 333 of 1000 is written as 0.33.
std::string fraction(double value)
{
    return print("%.2f", value);
}

// The cast drops the fraction towards zero and does not round: 12.9 gives 12 and -0.5 gives 0.
std::string whole(double value)
{
    return print("%d", static_cast<int>(value));
}

// Kind value 1 with the name a.png gives {1,a.png}, the form that SplitWithForm takes apart. That
// function refuses an empty name, or one with a comma or an opening brace in it.
std::string picture(D_CtrlImgType kind, const std::string& name)
{
    return "{" + std::to_string(static_cast<int>(kind)) + "," + name + "}";
}

std::string colour(const engine::Color3& value)
{
    return print("%d,%d,%d", value.r, value.g, value.b);
}

void set(TiXmlElement& element, const char* name, const std::string& value)
{
    element.SetAttribute(name, value);
}

// Zero where the side has no length, where any fraction would do.
double share(double part, double whole)
{
    // The parameters are doubles, so whole-number sizes do not divide as integers: 50 of 200 gives
    // 0.25, not 0.
    return whole != 0 ? part / whole : 0.0;
}

const char* elementName(D_CtrlType kind)
{
    switch (kind)
    {
    case D_CtrlType::Button:
        return "Button";
    case D_CtrlType::EditBox:
        return "EditBox";
    case D_CtrlType::Label:
        return "Label";
    case D_CtrlType::Progress:
        return "Progress";
    case D_CtrlType::Image:
        return "Image";
    case D_CtrlType::Canvas:
        return "Canvas";
    case D_CtrlType::ListBox:
        return "ListBox";
    case D_CtrlType::LabelBMP:
        return "LabelBMP";
    case D_CtrlType::CheckBox:
        return "CheckBox";
    case D_CtrlType::TimerImage:
        return "TimerImage";
    case D_CtrlType::ProgressEx:
        return "ProgressEx";
    case D_CtrlType::Custom:
        return "Custom";
    // Null makes writeControl leave the control out, together with everything inside it.
    default:
        return nullptr;
    }
}

} // namespace

// An empty path writes back to the frame's own file. The result is that of the file write alone; a
// control that is left out does not make it false.
bool FrameWriter::write(const D_Frame& frame, const std::string& path, bool allRelative)
{
    TiXmlDocument document;
    // LinkEndChild hands the new node to its parent, and the document frees the whole tree when it
    // goes out of scope, so nothing is deleted here.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    auto* layout = new TiXmlElement("Layout");
    document.LinkEndChild(layout);
    layout->SetAttribute("Name", frame.GetName());
    // A frame that inherits names the other layout and writes no size, even when everything is to
    // be relative.
    if (const T_Inherit* inherit = frame.GetInherit())
        layout->SetAttribute("Inherit", inherit->file);
    else
    {
        // The frame has no parent control, so its share is taken of the screen: 480 wide on a 960
        // wide screen gives R_W 0.50. Each side is decided by its own flag.
        const engine::Size window = D_UI::GetScreenSize();
        if (allRelative || (frame.GetRelativeFlags() & D_Frame::kRelativeWidth))
            set(*layout, "R_W", fraction(share(frame.GetWidth(), window.width)));
        else
            layout->SetAttribute("W", frame.GetWidth());
        if (allRelative || (frame.GetRelativeFlags() & D_Frame::kRelativeHeight))
            set(*layout, "R_H", fraction(share(frame.GetHeight(), window.height)));
        else
            layout->SetAttribute("H", frame.GetHeight());
    }
    if (!frame.GetSpriteSheet().empty())
        layout->SetAttribute("res", frame.GetSpriteSheet());
    // An inherited background belongs to the layout named in Inherit; writing it here would turn
    // it into a setting of this frame.
    if (frame.GetBackgroundSprite() && !frame.IsBackgroundInherited())
        set(*layout, "Background", picture(frame.GetBackgroundType(), frame.GetBackgroundFile()));

    const FrameWriter writer(allRelative);
    // Controls at the root are measured against the frame's present size, not against the screen.
    const auto width = static_cast<float>(frame.GetWidth());
    const auto height = static_cast<float>(frame.GetHeight());
    for (auto control = frame.ControlBegin(); control != frame.ControlEnd(); ++control)
        if (!frame.IsInheritCtrl(*control))
            if (TiXmlElement* element = writer.writeControl(**control, width, height))
                layout->LinkEndChild(element);
    return engine::Files::write(path.empty() ? frame.GetFile() : path, printXml(document));
}

// The caller owns the element until it links it into a tree.
TiXmlElement* FrameWriter::writeControl(const D_Control& control, float parentWidth, float parentHeight) const
{
    const char* name = elementName(control.GetType());
    if (!name)
        return nullptr;
    auto* element = new TiXmlElement(name);
    writeCommon(*element, control, parentWidth, parentHeight);
    writeKind(*element, control);
    return element;
}

// Also called directly for the row template of a list box, with the list's size as the parent.
void FrameWriter::writeCommon(TiXmlElement& element, const D_Control& control, float parentWidth,
                              float parentHeight) const
{
    const double A = parentWidth;
    const double B = parentHeight;
    const double x = control.getPositionX();
    const double y = control.getPositionY();
    const double width = control.getContentSize().width;
    const double height = control.getContentSize().height;
    // Relative sizes start from the whole size, so that they describe the same size as W and H
    // would: 50.9 wide in a parent of 100 gives 0.50, not 0.51. Positions keep their fraction
    // until they are printed.
    const auto wholeWidth = static_cast<double>(static_cast<int>(width));
    const auto wholeHeight = static_cast<double>(static_cast<int>(height));
    const std::uint8_t relative = control.m_relativeFlags;

    element.SetAttribute("Name", control.GetName());
    // The control's own flags are ignored here, so one held from the right or the top is written
    // by its x and y like the others.
    if (m_allRelative)
    {
        set(element, "R_X", fraction(share(x, A)));
        set(element, "R_Y", fraction(share(y, B)));
        set(element, "R_W", fraction(share(wholeWidth, control.m_fixed == 1 ? B : A)));
        set(element, "R_H", fraction(share(wholeHeight, control.m_fixed == 2 ? A : B)));
    }
    else
    {
        // The x share wins when both flags are set. R_Right is the gap left beyond the control: x
        // 300 and width 60 in a parent of 400 leave 40, written as 0.10.
        if (relative & D_Control::kRelativeX)
            set(element, "R_X", fraction(share(x, A)));
        else if (relative & D_Control::kRelativeRight)
            set(element, "R_Right", fraction(share(A - x - width, A)));
        else
            set(element, "X", whole(x));
        // Same order as for x. Since y grows upwards, the gap to the top is what remains above y
        // plus the height.
        if (relative & D_Control::kRelativeY)
            set(element, "R_Y", fraction(share(y, B)));
        else if (relative & D_Control::kRelativeTop)
            set(element, "R_Top", fraction(share(B - y - height, B)));
        else
            set(element, "Y", whole(y));
        // With m_fixed 1 the width is a share of the parent's height, and with 2 the height is a
        // share of its width. A control 100 wide in a 400 by 200 parent gives 0.50 with m_fixed 1,
        // and 0.25 otherwise.
        if (relative & D_Control::kRelativeWidth)
            set(element, "R_W", fraction(share(wholeWidth, control.m_fixed == 1 ? B : A)));
        else
            set(element, "W", whole(width));
        if (relative & D_Control::kRelativeHeight)
            set(element, "R_H", fraction(share(wholeHeight, control.m_fixed == 2 ? A : B)));
        else
            set(element, "H", whole(height));
    }
    // Tells which side the shares above were taken of; without it they would stand for another
    // size.
    if (control.m_fixed != 0)
        element.SetAttribute("Fixed", control.m_fixed);
    // Touch is written only when on and Zoom only when off, so a control with touch off and zoom
    // on carries neither.
    if (control.IsTouchEnable())
        element.SetAttribute("Touch", "1");
    if (!control.IsZoomEnable())
        element.SetAttribute("Zoom", "0");
    if (!control.GetBackgroundFile().empty())
        set(element, "Background", picture(control.GetBackgoundImgType(), control.GetBackgroundFile()));
    if (control.getTag() > 0)
        element.SetAttribute("Tag", control.getTag());
    if (control.getRotationX() != 0)
    {
        // One Rotation stands for both axes when they agree. The angle loses its fraction: 45.7
        // gives 45.
        if (control.getRotationX() == control.getRotationY())
            set(element, "Rotation", whole(control.getRotationX()));
        else
            set(element, "RotationX", whole(control.getRotationX()));
    }
    if (control.getZOrder() != 0)
        element.SetAttribute("zOrder", control.getZOrder());
    // Top and Right come in addition to the position above, and stay in whole units even when
    // everything else is relative. Height 50 at y 120 in a parent 200 high gives Top 30.
    if (control.m_anchorFlags & D_Control::kAnchorTop)
        set(element, "Top", whole(B - height - y));
    if (control.m_anchorFlags & D_Control::kAnchorRight)
        set(element, "Right", whole(A - width - x));
    if (control.m_center != 0)
        element.SetAttribute("Center", control.m_center);
}

// The casts are unchecked, so GetType must match the real class of the control. A new kind needs a
// name in elementName too, or writeControl never gets as far as this.
void FrameWriter::writeKind(TiXmlElement& element, const D_Control& control) const
{
    switch (control.GetType())
    {
    case D_CtrlType::EditBox:
    {
        const auto& box = static_cast<const D_EditBox&>(control);
        const int paddingX = static_cast<int>(box.GetPaddingX());
        const int paddingY = static_cast<int>(box.GetPaddingY());
        // One padding that is not zero writes both: 4 and 0 give {4,0}; with the semicolon as part
        // of the value.
        if (paddingX != 0 || paddingY != 0)
            set(element, "Padding", print("{%d,%d};", paddingX, paddingY));
        set(element, "Color", colour(box.GetColor()));
        if (static_cast<int>(box.GetFontSize()) > 0)
            element.SetAttribute("FSize", static_cast<int>(box.GetFontSize()));
        break;
    }
    case D_CtrlType::Label:
    {
        const auto& label = static_cast<const D_Label&>(control);
        set(element, "Color", colour(label.GetColor()));
        element.SetAttribute("TextAlignment", static_cast<int>(label.GetHorizontalAlignment()));
        if (label.GetVerticalAlignment() != D_TextAlignmentV::Center)
            element.SetAttribute("VTextAlignment", static_cast<int>(label.GetVerticalAlignment()));
        if (!label.GetBmpFont().empty())
            element.SetAttribute("BmpFont", label.GetBmpFont());
        if (label.IsMultline())
            element.SetAttribute("Multline", 1);
        const int fontSize = static_cast<int>(label.GetFontSize());
        // The font size is a share of the label's own height, not the parent's, and has six
        // decimals: 24 in a label 40 high gives 0.600000.
        if (m_allRelative)
            set(element, "R_FSize", print("%f", share(fontSize, label.getContentSize().height)));
        else
            element.SetAttribute("FSize", fontSize);
        const std::string text = label.GetText();
        if (!text.empty())
            element.SetAttribute("Text", text);
        break;
    }
    case D_CtrlType::Image:
    {
        const auto& image = static_cast<const D_Image&>(control);
        if (!image.GetImageFile().empty())
            set(element, "Image", picture(image.GetImageType(), image.GetImageFile()));
        element.SetAttribute("SizeMode", static_cast<int>(image.GetSizeMode()));
        break;
    }
    case D_CtrlType::TimerImage:
    {
        const auto& timer = static_cast<const D_TimerImage&>(control);
        if (!timer.GetImageFile().empty())
            set(element, "Image", picture(timer.GetImageType(), timer.GetImageFile()));
        element.SetAttribute("TimerType", static_cast<int>(timer.GetTimerType()));
        break;
    }
    case D_CtrlType::Progress:
    {
        const auto& bar = static_cast<const D_Progress&>(control);
        std::string layers;
        // Each layer that has a file adds one reference closed by a semicolon, as in
        // {1,a.png};{1,b.png}; and with no such layer the attribute is left out.
        for (const auto& layer : bar.GetContents())
            if (!layer->m_file.empty())
                layers += picture(layer->m_kind, layer->m_file) + ";";
        if (!layers.empty())
            set(element, "ProgressImage", layers);
        if (bar.GetCurrentValue(0) > 0)
            element.SetAttribute("CurValue", bar.GetCurrentValue(0));
        if (bar.GetMaximum() > 0)
            element.SetAttribute("MaxValue", bar.GetMaximum());
        if (static_cast<int>(bar.GetInsideDist()) != 0)
            element.SetAttribute("InsideDist", static_cast<int>(bar.GetInsideDist()));
        element.SetAttribute("Direction", static_cast<int>(bar.GetDirection()));
        break;
    }
    case D_CtrlType::ProgressEx:
    {
        const auto& bar = static_cast<const D_ProgressEx&>(control);
        // Written as picture files, whatever kind they were read as.
        if (!bar.GetProBackground().empty())
            set(element, "ProgressBackground", picture(D_CtrlImgType::File, bar.GetProBackground()));
        if (!bar.GetContentImage().empty())
            set(element, "ProgressImage", picture(D_CtrlImgType::File, bar.GetContentImage()));
        if (bar.GetCurrentValue() > 0)
            element.SetAttribute("CurValue", bar.GetCurrentValue());
        if (bar.GetMaximum() > 0)
            element.SetAttribute("MaxValue", bar.GetMaximum());
        break;
    }
    case D_CtrlType::LabelBMP:
    {
        const auto& label = static_cast<const D_LabelBMP&>(control);
        const std::string text = label.GetText();
        if (!text.empty())
            element.SetAttribute("Text", text);
        element.SetAttribute("File", label.getFntFile());
        break;
    }
    case D_CtrlType::CheckBox:
    {
        const auto& box = static_cast<const D_CheckBox&>(control);
        if (!box.GetFillerFile().empty())
            set(element, "Filler", picture(box.GetFillerType(), box.GetFillerFile()));
        const engine::Size& size = box.getContentSize();
        // The filler is measured against the check box itself, with six decimals: 15 in a box 60
        // wide gives 0.250000.
        if (m_allRelative)
        {
            set(element, "FillerR_W", print("%f", share(box.GetFillerWidth(), size.width)));
            set(element, "FillerR_H", print("%f", share(box.GetFillerHeight(), size.height)));
        }
        else
        {
            element.SetAttribute("Filler_W", box.GetFillerWidth());
            element.SetAttribute("Filler_H", box.GetFillerHeight());
        }
        break;
    }
    case D_CtrlType::ListBox:
    {
        const auto& list = static_cast<const D_ListBox&>(control);
        // 0 is horizontal; every other direction is written as 1.
        element.SetAttribute("ScrollViewDir", list.GetDirection() == engine::ScrollView::Direction::Horizontal ? 0 : 1);
        const D_TableView* table = list.GetTableView();
        if (table->GetTableViewVFillOrder() != D_TableViewVFillOrder::TopDown)
            element.SetAttribute("VFillOrder", static_cast<int>(table->GetTableViewVFillOrder()));
        if (table->GetTableViewHFillOrder() != D_TableViewHFillOrder::LeftToRight)
            element.SetAttribute("HFillOrder", static_cast<int>(table->GetTableViewHFillOrder()));
        // The row is a canvas but has to appear under the name Template, so it bypasses
        // writeControl and its children are written here. The row is measured against the list,
        // and its children against the row.
        if (const D_Canvas* row = list.GetTemplate())
        {
            auto* templ = new TiXmlElement("Template");
            const engine::Size& size = list.getContentSize();
            writeCommon(*templ, *row, size.width, size.height);
            const engine::Size& rowSize = row->getContentSize();
            for (const D_Control* child : row->GetControls())
                if (TiXmlElement* written = writeControl(*child, rowSize.width, rowSize.height))
                    templ->LinkEndChild(written);
            element.LinkEndChild(templ);
        }
        break;
    }
    // Children are measured against this canvas, and a canvas among them comes back here with its
    // own size.
    case D_CtrlType::Canvas:
    {
        const auto& canvas = static_cast<const D_Canvas&>(control);
        const engine::Size& size = canvas.getContentSize();
        for (const D_Control* child : canvas.GetControls())
            if (TiXmlElement* written = writeControl(*child, size.width, size.height))
                element.LinkEndChild(written);
        break;
    }
    case D_CtrlType::Custom:
        element.SetAttribute("File", static_cast<const D_Custom&>(control).GetFile());
        break;
    default:
        break;
    }
}
