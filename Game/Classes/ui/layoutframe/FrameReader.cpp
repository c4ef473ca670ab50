/*
 * Builds a D_Frame from an XML layout and the files it takes in. The chain of inherited files is
 * read from its far end, so that nearer files add their controls later and replace the background
 * and sheet. Each element passes through readControl, which checks the limits, and
 * readControlAtDepth, which works out size and place, to build, which makes the control and comes
 * back to readChildren for nested ones. m_reading lists the files now open and exposes a file that
 * includes itself. The first fatal problem is kept in m_fault; from then on no control is made,
 * and read returns null.
 */
#include "ui/layoutframe/FrameReader.h"

#include "Engine/base/Log.h"
#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"
#include "core/Tinyxml_loader.h"
#include "core/app/Language.h"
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
#include "ui/layoutframe/LayoutValues.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace
{

const char* attribute(const TiXmlElement& element, const char* name)
{
    return element.Attribute(name);
}

// An attribute that is present but empty counts too, and then reads as 0 through integer and real.
bool has(const TiXmlElement& element, const char* name)
{
    return element.Attribute(name) != nullptr;
}

// Far beyond any window. Sizes and places are kept within it, so that a broken file cannot overflow an int.
constexpr double kPointLimit = 1 << 20;

double bounded(double value)
{
    // NaN is caught first because clamp would let it through, and turning it into an int is
    // undefined. Infinity is simply clamped to the limit.
    return std::isnan(value) ? 0.0 : std::clamp(value, -kPointLimit, kPointLimit);
}

int whole(double value)
{
    // Cuts towards zero: 10.9 becomes 10 and -3.7 becomes -3. Callers that want rounding add 0.5
    // first.
    return static_cast<int>(bounded(value));
}

// The attribute as a number, 0 when it is absent; what does not fit an int stops at its limit.
int integer(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    if (!value)
        return 0;
    // Reads the leading digits and ignores the rest: "12px" is 12, "abc" is 0. Where long is wider
    // than int, the clamp below keeps the conversion in range.
    const long number = std::strtol(value, nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double real(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    // Text such as "nan" or "1e999" is valid for strtod, so the result is bounded here, before
    // anyone calculates with it.
    return value ? bounded(std::strtod(value, nullptr)) : 0.0;
}

std::string text(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    // Absent and empty look the same to the caller. Code that must tell them apart asks has first.
    return value ? value : "";
}

struct Picture
{
    D_CtrlImgType kind = D_CtrlImgType::None;
    std::string name;
};

// Reads the form that SplitWithForm accepts: the number of a D_CtrlImgType, then a name. Success
// is taken to mean that at least two parts were filled in.
std::optional<Picture> pictureReference(const std::string& value)
{
    std::vector<std::string> parts;
    if (!SplitWithForm(value.c_str(), parts))
        return std::nullopt;
    return Picture{static_cast<D_CtrlImgType>(std::atoi(parts[0].c_str())), parts[1]};
}

// A reference in braces, or else the whole text as a picture file.
std::optional<Picture> pictureOrFile(const std::string& value)
{
    if (std::optional<Picture> reference = pictureReference(value))
        return reference;
    if (value.empty())
        return std::nullopt;
    return Picture{D_CtrlImgType::File, value};
}

// Keeps the order of the entries, which becomes the order of animation frames or progress layers.
// An entry that is not a reference is dropped; a bare file name does not count here, unlike in
// pictureOrFile.
std::vector<Picture> pictureList(const std::string& value)
{
    std::vector<std::string> entries;
    SplitStr(value, ";", entries);
    std::vector<Picture> pictures;
    for (const std::string& entry : entries)
        if (std::optional<Picture> picture = pictureReference(entry))
            pictures.push_back(*picture);
    return pictures;
}

std::optional<engine::Color3> colour(const std::string& value)
{
    std::vector<std::string> parts;
    SplitStr(value, ",", parts);
    // Exactly three parts make a colour, as in "255,128,0". Anything else, an empty text included,
    // gives none, and the callers then leave the control's own colour alone.
    if (parts.size() != 3)
        return std::nullopt;
    const auto byte = [](const std::string& part) { return static_cast<std::uint8_t>(std::atoi(part.c_str())); };
    return engine::Color3{byte(parts[0]), byte(parts[1]), byte(parts[2])};
}

float uiScale()
{
    return D_UI::Instance()->getScale();
}

// The attributes and flags that place a control along one side of its parent.
struct Axis
{
    const char* fromFarEdge;      // points
    const char* shareFromFarEdge; // of the parent's length
    const char* share;            // of the parent's length, from the origin
    const char* fromOrigin;       // points
    std::uint8_t centreBit;
    std::uint8_t anchorFlag;
    std::uint8_t relativeFarFlag;
    std::uint8_t relativeShareFlag;
};

// The centre bits are 1 across and 2 up, so a "Center" of 3 centres a control both ways.
constexpr Axis kAcross{
    "Right", "R_Right", "R_X", "X", 1, D_Control::kAnchorRight, D_Control::kRelativeRight, D_Control::kRelativeX};
constexpr Axis kUp{
    "Top", "R_Top", "R_Y", "Y", 2, D_Control::kAnchorTop, D_Control::kRelativeTop, D_Control::kRelativeY};

// Places one control, gathering the anchor and relative flags of both axes.
struct Placement
{
    // The element and both flag sets are references to the caller's variables: along is const and
    // still writes the flags through them. A Placement must not outlive the call that made it.
    const TiXmlElement& element;
    double scale;
    std::uint8_t centre;
    std::uint8_t& anchor;
    std::uint8_t& relative;

    // Where a control `length` long starts in a parent `extent` long. The far edge comes first, then a share, the
    // centre and last the points from the origin.
    double along(const Axis& axis, double extent, int length) const
    {
        if (has(element, axis.fromFarEdge))
        {
            anchor |= axis.anchorFlag;
            // With a parent 800 long, a control of 100, a distance of 20 and a scale of 1.5, the
            // start is 700 - 30 = 670. Only the distance is scaled here, since both lengths are
            // already in window points.
            return (extent - length) - integer(element, axis.fromFarEdge) * scale;
        }
        if (has(element, axis.shareFromFarEdge))
        {
            anchor |= axis.anchorFlag;
            relative |= axis.relativeFarFlag;
            // A share of 0.1 in a parent of 800 puts the far edge at 720, so a control of 100
            // starts at 620. Both flags are set: the control hangs on the far edge, and its
            // distance is a share.
            return extent * (1 - real(element, axis.shareFromFarEdge)) - length;
        }
        if (has(element, axis.share))
        {
            relative |= axis.relativeShareFlag;
            return real(element, axis.share) * extent;
        }
        // Centring beats a plain "X" or "Y" but yields to the attributes tested above. It sets
        // neither flag; the caller stores the centre bits on the control.
        if (centre & axis.centreBit)
            return (extent - length) * 0.5;
        if (has(element, axis.fromOrigin))
            return integer(element, axis.fromOrigin) * scale;
        return 0;
    }
};

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // The slash stays on, so that load can append a file name directly: "ui/a/main.xml" gives
    // "ui/a/", and "main.xml" gives "./".
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

D_Label* buildLabel(const TiXmlElement& element, int width, int height)
{
    const std::string shown = text(element, "Text");
    const std::string colourText = text(element, "Color");
    auto* label = engine::make<D_Label>(static_cast<float>(width), static_cast<float>(height));
    const float scale = uiScale();
    const bool relativeSize = has(element, "R_FSize");
    const bool plainSize = has(element, "FSize");
    if (has(element, "BmpFont"))
    {
        label->SetBmpFont(attribute(element, "BmpFont"));
        if (relativeSize)
            label->SetFontSize(static_cast<float>(bounded(real(element, "R_FSize") * height + g_FontFixed * scale)));
        else if (plainSize)
            label->SetFontSize(
                static_cast<float>(bounded((integer(element, "FSize") + g_FontFixed) * static_cast<double>(scale))));
    }
    else if (relativeSize)
        label->SetFontSize(static_cast<float>(bounded(real(element, "R_FSize") * height)));
    else if (plainSize)
        label->SetFontSize(static_cast<float>(bounded(integer(element, "FSize") * static_cast<double>(scale))));
    if (has(element, "TextAlignment"))
        label->SetHorizontalAlignment(static_cast<D_TextAlignmentH>(integer(element, "TextAlignment")));
    if (has(element, "VTextAlignment"))
        label->SetVerticalAlignment(static_cast<D_TextAlignmentV>(integer(element, "VTextAlignment")));
    // Set even when the attribute is absent, which reads as 0 and means a single line.
    label->SetMultline(integer(element, "Multline") > 0);
    if (!colourText.empty())
        if (std::optional<engine::Color3> value = colour(colourText))
            label->SetColor(*value);
    label->SetText(shown.c_str());
    return label;
}

D_EditBox* buildEditBox(const TiXmlElement& element, int width, int height)
{
    int paddingX = 0;
    int paddingY = 0;
    std::vector<std::string> padding;
    if (SplitWithForm(attribute(element, "Padding"), padding))
    {
        // Padding is given in unscaled points and cut to whole ones: 5 at a scale of 1.5 is 7.5
        // and becomes 7.
        paddingX = whole(std::atoi(padding[0].c_str()) * static_cast<double>(uiScale()));
        paddingY = whole(std::atoi(padding[1].c_str()) * static_cast<double>(uiScale()));
    }
    // Bounded like every other size: a font size near the int limit turns into a float that no int holds when written.
    auto* box = engine::make<D_EditBox>(width, height, paddingX, paddingY, whole(integer(element, "FSize")));
    if (std::optional<engine::Color3> value = colour(text(element, "Color")))
        box->SetColor(*value);
    return box;
}

D_Image* buildImage(const TiXmlElement& element, int width, int height)
{
    auto* image = engine::make<D_Image>(static_cast<float>(width), static_cast<float>(height));
    if (has(element, "SizeMode"))
        image->SetSizeMode(static_cast<D_ImgSizeMode>(integer(element, "SizeMode")));
    // The frames of "Anim" must be references in braces, while "Image" below may also be a bare
    // file name. A control can have both.
    for (const Picture& frame : pictureList(text(element, "Anim")))
        image->AppendAnimFrame(frame.kind, frame.name.c_str());
    if (has(element, "AnimDaly"))
        image->SetAnimInterval(static_cast<float>(real(element, "AnimDaly")));
    if (std::optional<Picture> picture = pictureOrFile(text(element, "Image")))
        image->SetImage(picture->kind, picture->name.c_str());
    return image;
}

D_TimerImage* buildTimerImage(const TiXmlElement& element, int width, int height)
{
    auto* timer = engine::make<D_TimerImage>(width, height,
                                             static_cast<engine::ProgressTimerType>(integer(element, "TimerType")));
    if (std::optional<Picture> picture = pictureOrFile(text(element, "Image")))
        timer->SetImage(picture->kind, picture->name.c_str());
    return timer;
}

D_Progress* buildProgress(const TiXmlElement& element, int width, int height)
{
    auto* bar = engine::make<D_Progress>(static_cast<float>(width), static_cast<float>(height));
    for (const Picture& layer : pictureList(text(element, "ProgressImage")))
        bar->AppendContent(layer.kind, layer.name.c_str(), -1);
    if (has(element, "Direction"))
        bar->SetDirection(static_cast<D_ProgressDir>(integer(element, "Direction")));
    if (has(element, "InsideDist"))
        bar->SetInsideDist(static_cast<float>(real(element, "InsideDist")));
    // The maximum goes in before the value, so that the layout's own maximum is in force when the
    // value is set. buildProgressEx keeps the same order.
    if (has(element, "MaxValue"))
        bar->SetMaximum(integer(element, "MaxValue"));
    if (has(element, "CurValue"))
        bar->SetContentValue(integer(element, "CurValue"), false);
    return bar;
}

D_ProgressEx* buildProgressEx(const TiXmlElement& element, int width, int height)
{
    auto* bar = engine::make<D_ProgressEx>(static_cast<float>(width), static_cast<float>(height));
    // One picture for the fill and one for the background, where D_Progress takes a whole list of
    // layers. Each may be a reference or a bare file name.
    if (std::optional<Picture> fill = pictureOrFile(text(element, "ProgressImage")))
        bar->SetContentImage(fill->kind, fill->name.c_str());
    if (std::optional<Picture> background = pictureOrFile(text(element, "ProgressBackground")))
        bar->SetProBackground(background->kind, background->name.c_str());
    if (has(element, "MaxValue"))
        bar->SetMaximum(integer(element, "MaxValue"));
    if (has(element, "CurValue"))
        bar->SetContentValue(integer(element, "CurValue"));
    return bar;
}

D_CheckBox* buildCheckBox(const TiXmlElement& element, int width, int height)
{
    auto* box = engine::make<D_CheckBox>(width, height);
    if (std::optional<Picture> background = pictureReference(text(element, "Background")))
        box->SetBackground(background->kind, background->name.c_str());
    int fillerWidth = 0;
    int fillerHeight = 0;
    // The share is rounded to the nearest point: 0.67 of a width of 40 is 26.8, plus 0.5 is 27.3,
    // which is cut to 27. "Filler_W", tested afterwards, replaces the result. Height works the
    // same way, and a size that is not given stays 0.
    if (has(element, "FillerR_W"))
        fillerWidth = whole(width * real(element, "FillerR_W") + 0.5);
    if (has(element, "Filler_W"))
        fillerWidth = integer(element, "Filler_W");
    if (has(element, "FillerR_H"))
        fillerHeight = whole(height * real(element, "FillerR_H") + 0.5);
    if (has(element, "Filler_H"))
        fillerHeight = integer(element, "Filler_H");
    if (std::optional<Picture> filler = pictureReference(text(element, "Filler")))
        box->SetFiller(filler->kind, filler->name.c_str(), fillerWidth, fillerHeight);
    return box;
}

// Of one frame with all the files it takes in: far more than any screen holds.
constexpr int kMostControls = 50000;

} // namespace

// Ties a parsed file to its entry in the list of files being read: the file counts as open for as
// long as this object lives. The destructor removes the last entry, whichever it is, so these
// objects must be destroyed in the reverse order of their making. Copying is forbidden because a
// copy would remove a second entry.
struct FrameReader::Loaded
{
    Loaded(std::vector<std::string>& reading, std::string key, Tinyxml_loader::Document document)
        : reading(reading), document(std::move(document))
    {
        reading.push_back(std::move(key));
    }
    ~Loaded() { reading.pop_back(); }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    // The elements belong to the document, so pointers to them are good only while this object
    // lives. A document without a root must be turned away before it is wrapped here, as read and
    // load both do.
    const TiXmlElement* layout() const { return document->RootElement(); }

    std::vector<std::string>& reading;
    Tinyxml_loader::Document document;
};

D_Frame* FrameReader::read(const std::string& path)
{
    Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(path.c_str(), false);
    if (!document)
    {
        engine::logError("layout %s: the file cannot be read", path.c_str());
        return nullptr;
    }
    if (document->Error())
    {
        engine::logError("layout %s: %s", path.c_str(), engine::xmlErrorText(*document).c_str());
        return nullptr;
    }
    const TiXmlElement* layout = document->RootElement();
    // Only the top file needs a name, because the frame is called by it. Files taken in through
    // load are accepted without one.
    if (!layout || !layout->Attribute("Name"))
    {
        engine::logError("layout %s: the layout has no name", path.c_str());
        return nullptr;
    }
    // The constructor already puts the canvas on the root layer. Held by unique_ptr, a frame that
    // fails later is deleted, and its destructor takes the canvas off again.
    auto frame = std::make_unique<D_Frame>(layout->Attribute("Name"));
    frame->m_file = path;
    // Must be set before anything is taken in, since load looks for files in this folder.
    frame->m_folder = folderOf(path);

    FrameReader reader(*frame);
    // The key has the same full-path form as those made in load, so a file that leads back to the
    // top one is recognised. Declared after reader, top is destroyed first, while the list it
    // points into still exists.
    const Loaded top(reader.m_reading, engine::Files::fullPath(path), std::move(document));
    const std::string inherit = text(*top.layout(), "Inherit");
    if (!inherit.empty())
        reader.readInherited(inherit);
    else
        reader.readFrameSize(*top.layout());
    // After the inherited files, so that the frame's own sheet and background replace theirs.
    reader.readSheetAndBackground(*top.layout(), false);
    // The null record leaves these controls out of the inherited ones, which is how IsInheritCtrl
    // tells them apart.
    reader.readRootControls(*top.layout(), nullptr);
    // A fault anywhere below gives up the whole frame. A file that merely cannot be read was
    // logged and left out, and does not get here.
    if (!reader.m_fault.empty())
    {
        engine::logError("layout %s: %s", path.c_str(), reader.m_fault.c_str());
        return nullptr;
    }
    return frame.release();
}

// Opens a file that the frame takes in, or returns null. An empty path is passed over silently and
// an unreadable file with a log line; only a circle of files sets m_fault and so fails the frame.
std::unique_ptr<FrameReader::Loaded> FrameReader::load(const std::string& path)
{
    if (path.empty())
        return nullptr;
    // The path is tried as it stands, then in the folder of the top file. That is the top file's
    // folder even when the request comes from a file that lies elsewhere.
    const std::string found = engine::Files::exists(path) ? path : m_frame.m_folder + path;
    const std::string key = engine::Files::fullPath(found);
    // Only files that are open now are compared. Two canvases may use the same style file one
    // after the other, but a file may not take itself in, directly or through others.
    if (std::find(m_reading.begin(), m_reading.end(), key) != m_reading.end())
    {
        // The first fault is kept, since it names the place where the trouble began.
        if (m_fault.empty())
            m_fault = path + " leads back to a file that includes it";
        return nullptr;
    }
    Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(found.c_str(), false);
    if (!document || document->Error() || !document->RootElement())
    {
        engine::log("layout %s: %s cannot be read, and is left out", m_frame.m_file.c_str(), path.c_str());
        return nullptr;
    }
    return std::make_unique<Loaded>(m_reading, key, std::move(document));
}

void FrameReader::readInherited(const std::string& path)
{
    // Inheriting adds no level: a chain of 20,000 files took four seconds, growing with its square, and 60,000 the
    // stack.
    if (m_reading.size() >= engine::kMostXmlLevels)
    {
        if (m_fault.empty())
            m_fault = "it inherits from a chain of more than " + std::to_string(engine::kMostXmlLevels) +
                      " files, past them in " + path;
        return;
    }
    const std::unique_ptr<Loaded> loaded = load(path);
    if (!loaded)
        return;
    // The new record goes to the end of the list. As it is added before the recursion, a frame
    // that inherits B, which inherits C, lists B and then C, although the controls of C are
    // appended first.
    std::unique_ptr<T_Inherit>* end = &m_frame.m_inherit;
    while (*end)
        end = &(*end)->next;
    *end = std::make_unique<T_Inherit>();
    T_Inherit* record = end->get();
    // The path as the layout gives it, not the place where load found the file.
    record->file = path;

    const TiXmlElement& layout = *loaded->layout();
    const std::string inherit = text(layout, "Inherit");
    // The farther file is read first, so that this one's background and sheet replace its. Only
    // the last file of the chain, the one that inherits nothing, sets the frame's size.
    if (!inherit.empty())
        readInherited(inherit);
    else
        readFrameSize(layout);
    readSheetAndBackground(layout, true);
    readRootControls(layout, record);
}

// A share is taken of the window and points are multiplied by the scale: "R_W" 0.5 of a window of
// 960 is 480, and "W" 400 at 1.5 is 600. Here the share wins when both are given; for a control it
// is the points that win.
void FrameReader::readFrameSize(const TiXmlElement& layout)
{
    const engine::Size window = D_UI::GetScreenSize();
    const float scale = uiScale();
    int width = 0;
    int height = 0;
    m_frame.m_relativeFlags = 0;
    if (has(layout, "R_W"))
    {
        width = whole(window.width * real(layout, "R_W"));
        m_frame.m_relativeFlags |= D_Frame::kRelativeWidth;
    }
    else
        width = whole(integer(layout, "W") * static_cast<double>(scale));
    if (has(layout, "R_H"))
    {
        height = whole(window.height * real(layout, "R_H"));
        m_frame.m_relativeFlags |= D_Frame::kRelativeHeight;
    }
    else
        height = whole(integer(layout, "H") * static_cast<double>(scale));
    m_frame.SetSize(width, height);
}

void FrameReader::readSheetAndBackground(const TiXmlElement& layout, bool inherited)
{
    const std::string sheet = text(layout, "res");
    if (!sheet.empty())
    {
        // The sheet is loaded before the background and the controls, because their pictures may
        // be sprite frames that come from it. Every file's sheet is loaded, but the frame
        // remembers only the latest.
        D_UI::AddSpriteFramesWithFile(sheet);
        m_frame.m_spriteSheet = sheet;
    }
    // A file without a valid reference leaves an inherited background in place.
    if (std::optional<Picture> background = pictureReference(text(layout, "Background")))
        m_frame.SetBackground(background->kind, background->name.c_str(), inherited);
}

void FrameReader::readRootControls(const TiXmlElement& layout, T_Inherit* record)
{
    // Read after the size is settled, since the shares and far edges of the root controls are
    // measured against it.
    const auto width = static_cast<float>(m_frame.m_width);
    const auto height = static_cast<float>(m_frame.m_height);
    for (const TiXmlElement* child = layout.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        D_Control* control = readControl(*child, width, height);
        // Only a control that the canvas took is recorded: a refused one is gone at the end of the frame, and its
        // address could come back as another control's.
        if (control && m_frame.Append(control, text(*child, "Name")) && record)
            record->controls.insert(control);
    }
}

void FrameReader::readChildren(const TiXmlElement& parent, D_Canvas& canvas)
{
    // The canvas is the measure, also for children that come from a style or custom file: the size
    // written in such a file's root is not used.
    const engine::Size& size = canvas.getContentSize();
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement())
        if (D_Control* control = readControl(*child, size.width, size.height))
            canvas.Append(control, text(*child, "Name"));
}

// A frame of a few files that each take in the next twice, or a long chain of them, would make controls without end.
bool FrameReader::mayReadAnother()
{
    // After a fault each further element is refused here, so the loops and recursions still under
    // way run out without making controls.
    if (!m_fault.empty())
        return false;
    const std::string& file = m_reading.back();
    // Counts over the whole frame, whichever file a control comes from. The count goes up before
    // the test, so the 50,000th control is still made and the next one is the fault. Elements that
    // turn out to make nothing count as well.
    if (++m_controls > kMostControls)
        m_fault = "it makes more than " + std::to_string(kMostControls) + " controls, past them in " + file;
    else if (m_depth >= engine::kMostXmlLevels)
        m_fault = "it nests deeper than " + std::to_string(engine::kMostXmlLevels) +
                  " levels with the files it takes in, past them in " + file;
    return m_fault.empty();
}

D_Control* FrameReader::readControl(const TiXmlElement& element, float parentWidth, float parentHeight)
{
    if (!mayReadAnother())
        return nullptr;
    // The depth goes up around the whole build, so it also grows through style and custom files,
    // whose controls are read inside the call. It comes down again whether or not a control was
    // made.
    ++m_depth;
    D_Control* control = readControlAtDepth(element, parentWidth, parentHeight);
    --m_depth;
    return control;
}

D_Control* FrameReader::readControlAtDepth(const TiXmlElement& element, float parentWidth, float parentHeight)
{
    const double A = parentWidth;
    const double B = parentHeight;
    const double S = uiScale();
    // With 1 the width's share is taken of the parent's height, with 2 the height's share of its
    // width, so that a control can keep its proportions. In a parent of 800 by 600, "R_W" and
    // "R_H" of 0.1 with "Fixed" 1 give 60 by 60.
    const int fixed = integer(element, "Fixed");
    const auto centre = static_cast<std::uint8_t>(integer(element, "Center"));
    std::uint8_t anchor = 0;
    std::uint8_t relative = 0;

    int height = 0;
    // Points win over a share. Scaled points are cut, while a share has 0.5 added and so is
    // rounded.
    if (has(element, "H"))
        height = whole(integer(element, "H") * S);
    else if (has(element, "R_H"))
    {
        height = whole(real(element, "R_H") * (fixed == 2 ? A : B) + 0.5);
        relative |= D_Control::kRelativeHeight;
    }
    int width = 0;
    if (has(element, "W"))
        width = whole(integer(element, "W") * S);
    else if (has(element, "R_W"))
    {
        width = whole(real(element, "R_W") * (fixed == 1 ? B : A) + 0.5);
        relative |= D_Control::kRelativeWidth;
    }

    // Both lengths must be known by now: the far edge and the centre are worked out from the
    // control's own size.
    const Placement place{element, S, centre, anchor, relative};
    // These two calls also fill anchor and relative, which are stored on the control at the end.
    const double x = place.along(kAcross, A, width);
    const double y = place.along(kUp, B, height);

    D_Control* control = build(element, element.ValueStr(), width, height);
    // An element that makes no control is skipped, and its siblings are still read.
    if (!control)
        return nullptr;
    if (std::optional<Picture> background = pictureReference(text(element, "Background")))
        control->SetBackground(background->kind, background->name.c_str());
    if (has(element, "Tag"))
        control->setTag(integer(element, "Tag"));
    // Attributes like this one are applied only when present, so that a missing one keeps the
    // control's default instead of becoming 0.
    if (has(element, "Touch"))
        control->SetTouchEnable(integer(element, "Touch") != 0);
    if (has(element, "Zoom"))
        control->SetZoomEnable(integer(element, "Zoom") != 0);
    if (has(element, "Priority"))
        control->SetEvtPriority(integer(element, "Priority"));
    control->setPosition(static_cast<float>(bounded(x)), static_cast<float>(bounded(y)));
    if (has(element, "RotationX"))
        control->setRotationX(static_cast<float>(real(element, "RotationX")));
    if (has(element, "Rotation"))
        control->setRotation(static_cast<float>(real(element, "Rotation")));
    if (has(element, "zOrder"))
        control->setZOrder(integer(element, "zOrder"));
    // The finished position no longer shows whether it came from points, a share, the far edge or
    // the centre, so the control keeps what the layout said.
    control->m_fixed = fixed;
    control->m_anchorFlags = anchor;
    control->m_relativeFlags = relative;
    control->m_center = centre;
    return control;
}

// Chooses the control by the element's name, matched exactly, capitals included. The result is not
// in a canvas yet; the caller has to append it or hand it on.
D_Control* FrameReader::build(const TiXmlElement& element, const std::string& kind, int width, int height)
{
    if (kind == "Button")
    {
        auto* button = engine::make<D_Button>(width, height, text(element, "Text").c_str());
        const std::string normal = text(element, "NormalImg");
        const std::string disabled = text(element, "DisableImg");
        if (!normal.empty())
            button->SetNormalImg(normal.c_str());
        if (!disabled.empty())
            button->SetDisabledImg(disabled.c_str());
        return button;
    }
    if (kind == "EditBox")
        return buildEditBox(element, width, height);
    if (kind == "Label")
        return buildLabel(element, width, height);
    if (kind == "Image")
        return buildImage(element, width, height);
    if (kind == "TimerImage")
        return buildTimerImage(element, width, height);
    if (kind == "Progress")
        return buildProgress(element, width, height);
    if (kind == "ProgressEx")
        return buildProgressEx(element, width, height);
    if (kind == "CheckBox")
        return buildCheckBox(element, width, height);
    if (kind == "LabelBMP")
    {
        // The font is what the control is made of.
        if (!has(element, "File"))
            return nullptr;
        auto* label = engine::make<D_LabelBMP>(width, height, attribute(element, "File"));
        label->SetText(text(element, "Text").c_str());
        return label;
    }
    if (kind == "ListBox")
    {
        // A list without this attribute scrolls sideways, because absent reads as 0. By the same
        // rule it fills from left to right and from the top down.
        const auto direction = integer(element, "ScrollViewDir") == 0 ? engine::ScrollView::Direction::Horizontal
                                                                      : engine::ScrollView::Direction::Vertical;
        auto* list = engine::make<D_ListBox>(width, height, direction);
        list->GetTableView()->SetTableViewHFillOrder(integer(element, "HFillOrder") != 0
                                                         ? D_TableViewHFillOrder::RightToLeft
                                                         : D_TableViewHFillOrder::LeftToRight);
        list->GetTableView()->SetTableViewVFillOrder(
            integer(element, "VFillOrder") != 0 ? D_TableViewVFillOrder::BottomUp : D_TableViewVFillOrder::TopDown);
        const TiXmlElement* first = element.FirstChildElement();
        // Only the first child is looked at, and only when it is a "Template"; other children of a
        // list are ignored.
        if (first && first->ValueStr() == "Template")
        {
            D_Control* row = readControl(*first, static_cast<float>(width), static_cast<float>(height));
            // The row is null when a limit was reached. The type is checked because the cast below
            // is not.
            if (row && row->GetType() == D_CtrlType::Canvas)
            {
                // The name is set by hand, since the row goes to the list instead of through a
                // canvas's Append, which is given the name of other controls.
                row->SetName(text(*first, "Name"));
                list->SetTemplate(static_cast<D_Canvas*>(row));
            }
        }
        return list;
    }
    if (kind == "Canvas" || kind == "Template")
    {
        auto* canvas = engine::make<D_Canvas>(static_cast<float>(width), static_cast<float>(height));
        std::vector<std::string> styles;
        const std::string styleList = text(element, "Style");
        if (!styleList.empty())
            SplitStr(styleList, ";", styles);
        // Styles come first and in the order listed, so the canvas's own children are appended
        // after theirs. Each file is closed before the next one opens, and one that cannot be
        // loaded is left out while the canvas is still made.
        for (const std::string& style : styles)
            if (const std::unique_ptr<Loaded> loaded = load(style))
                readChildren(*loaded->layout(), *canvas);
        readChildren(element, *canvas);
        return canvas;
    }
    if (kind == "Custom")
    {
        const std::unique_ptr<Loaded> loaded = load(text(element, "File"));
        // Without its file a custom control is not made at all, whereas a canvas survives a
        // missing style.
        if (!loaded)
            return nullptr;
        auto* custom =
            engine::make<D_Custom>(static_cast<float>(width), static_cast<float>(height), text(element, "File"));
        // The children come from the file alone; those written inside the "Custom" element are not
        // read. The file stays open meanwhile, so a control whose file contains itself is caught
        // by load.
        readChildren(*loaded->layout(), *custom);
        return custom;
    }
    // An unknown element name makes nothing and is not logged.
    return nullptr;
}
