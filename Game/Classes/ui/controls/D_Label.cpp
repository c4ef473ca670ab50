/*
 * Draws the control's text through one child label, either TrueType or bitmap font, never both.
 * SetText creates the TrueType label on first need, while SetBmpFont replaces whatever label is
 * there with a bitmap one, which SetText then uses. Size, colour and alignment are also kept in
 * the control, so they can be set before a label exists. SetText is also the step that fits and
 * aligns the text, so it belongs after changes of font, size or alignment. LabelManager at the end
 * lends out labels and takes them back for reuse.
 */
#include "ui/controls/D_Label.h"

#include "Engine/actions/Actions.h"
#include "Engine/actions/CompositeActions.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "core/app/DeviceStrings.h"
#include "core/app/Language.h"
#include "ui/D_UI.h"

#include <algorithm>

namespace
{
// A high order, so that the text is drawn over the control's other children with lower ones.
constexpr int kTextZOrder = 999;
// Separate tags let each stop method end its own kind of fade and leave the other running.
constexpr int kFadeOutTag = 1;
constexpr int kFadeInTag = 2;
constexpr int kFirstKernelWithBitmapFonts = 3000000;
constexpr float kShrinkStep = 0.1f;
constexpr const char* kTrueTypeFont = "Arial";
constexpr const char* kPoolFont = "font_1.fnt";
constexpr engine::Size kPoolLabelSize{300, 80};

// Languages written without spaces between words.
bool breaksWithoutSpace()
{
    switch (g_Lang)
    {
    case 1:
    case 6:
    case 7:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

// Any value other than Left and Right counts as centred, which is also the control's default.
engine::TextAlignment toEngine(D_TextAlignmentH alignment)
{
    switch (alignment)
    {
    case D_TextAlignmentH::Left:
        return engine::TextAlignment::Left;
    case D_TextAlignmentH::Right:
        return engine::TextAlignment::Right;
    default:
        return engine::TextAlignment::Center;
    }
}

engine::VerticalTextAlignment toEngine(D_TextAlignmentV alignment)
{
    switch (alignment)
    {
    case D_TextAlignmentV::Top:
        return engine::VerticalTextAlignment::Top;
    case D_TextAlignmentV::Bottom:
        return engine::VerticalTextAlignment::Bottom;
    default:
        return engine::VerticalTextAlignment::Center;
    }
}
} // namespace

// The font size starts as the control's height: a label of 300 x 80 begins with size 80 until
// SetFontSize changes it.
D_Label::D_Label(float width, float height) : D_Control(D_CtrlType::Label), m_fontSize(height)
{
    setContentSize(engine::Size(width, height));
}

void D_Label::SetBmpFont(const char* file)
{
    if (g_nDeviceKernelVersion < kFirstKernelWithBitmapFonts || !file)
        return;
    // The folder of the current language is tried first, so a font there takes precedence over one
    // of the same name in the common folder.
    const D_UI& ui = *D_UI::Instance();
    std::string path = ui.getLanguageFontFolder() + file;
    if (!engine::Files::exists(path))
    {
        path = ui.getFontRoot() + file;
        if (!engine::Files::exists(path))
            return;
    }
    if (m_fontName == file)
        return;
    // The label starts with a single letter so that the height of one line can be measured below.
    // The control's width, cut to whole points, becomes the width at which text wraps.
    engine::LabelBMFont* label = engine::LabelBMFont::create(
        "a", path, static_cast<float>(static_cast<int>(getContentSize().width)), toEngine(m_alignH));
    // A font file that exists but cannot be read leaves the label as it was.
    if (!label)
        return;
    // The name and the old labels change only now that the new label exists. Text shown by an old
    // label is not carried over; it takes another SetText to show it.
    m_fontName = file;
    if (m_ttf)
        removeChild(m_ttf, true);
    m_ttf = nullptr;
    if (m_bitmap)
        removeChild(m_bitmap, true);
    m_bitmap = label;
    m_bitmap->setColor(m_color);
    m_bitmap->setLineBreakWithoutSpace(false);
    m_bitmap->setAnchorPoint(engine::Point(0, 0));
    // Measured while the label still holds its one letter. This is the unscaled height on which
    // every later scale rests: font size 40 over a line height of 32 gives 1.25.
    m_lineHeight = m_bitmap->getContentSize().height;
    if (m_lineHeight > 0)
        m_bitmap->setScale(m_fontSize / m_lineHeight);
    m_bitmap->setString("");
    addChild(m_bitmap, kTextZOrder);
    if (m_multiline)
        allowBreaksWithoutSpace();
}

void D_Label::ReflashFont()
{
    if (m_bitmap)
        SetBmpFont(m_fontName.c_str());
}

// Text without spaces offers no place to wrap, so in those languages a line may break between any
// two characters.
void D_Label::allowBreaksWithoutSpace()
{
    if (m_bitmap && breaksWithoutSpace())
        m_bitmap->setLineBreakWithoutSpace(true);
}

void D_Label::SetText(const char* text)
{
    const std::string value = text ? text : "";
    if (m_bitmap)
    {
        m_bitmap->setString(value);
        if (!m_multiline)
        {
            // Each call starts from the full font size, so a short text after a long one grows
            // back. From scale 1, a text 240 wide in a control 200 wide goes to 0.9 (216) and then
            // 0.8 (192), where it fits. Because the steps stop above zero, a very long text can
            // still be wider than the control.
            float scale = m_lineHeight > 0 ? m_fontSize / m_lineHeight : 1.0f;
            const float width = m_bitmap->getContentSize().width;
            // Mend: the steps stop before the scale would reach zero or below (a text turned over or gone), and where
            // a step no longer changes the scale, which for a font size far beyond any would never end.
            while (scale * width > getContentSize().width && scale - kShrinkStep > 0 && scale - kShrinkStep < scale)
                scale -= kShrinkStep;
            m_bitmap->setScale(scale);
        }
        // Has to follow the scaling, because the position is worked out from the scaled size.
        placeBitmap();
        return;
    }
    if (m_ttf)
    {
        m_ttf->setString(value);
        if (!m_multiline)
            placeTTF();
        return;
    }
    // With no label yet, empty text has nothing to show, so none is created.
    if (value.empty())
        return;
    const int height = static_cast<int>(getContentSize().height);
    // The smaller of the two: font size 40 in a control 30 high creates the text at 30, so that it
    // is not larger than the control.
    const float size = static_cast<float>(height) > m_fontSize ? m_fontSize : static_cast<float>(height);
    m_ttf = engine::LabelTTF::create(value, kTrueTypeFont, size);
    m_ttf->setVerticalAlignment(toEngine(m_alignV));
    m_ttf->setHorizontalAlignment(toEngine(m_alignH));
    m_ttf->setColor(m_color);
    m_ttf->setAnchorPoint(engine::Point(0, 0));
    m_ttf->setPosition(engine::Point(0, 0));
    addChild(m_ttf, kTextZOrder);
    if (m_multiline)
    {
        // A multi-line label is given the control's whole rectangle and aligns the text inside it,
        // so it stays at the origin and placeTTF is not needed.
        m_ttf->setDimensions(getContentSize());
        return;
    }
    placeTTF();
}

// Aligns the scaled text by moving the label. In a control 200 wide, text 120 wide starts at 40
// when centred and at 80 on the right; text 260 wide, centred, starts at -30 and sticks out
// equally on both sides.
void D_Label::placeBitmap()
{
    const engine::Size& own = getContentSize();
    const float scale = m_bitmap->getScale();
    const float width = m_bitmap->getContentSize().width * scale;
    const float height = m_bitmap->getContentSize().height * scale;
    float x = 0;
    if (m_alignH == D_TextAlignmentH::Center)
        x = (own.width - width) * 0.5f;
    else if (m_alignH == D_TextAlignmentH::Right)
        x = own.width - width;
    // Heights count upwards from the bottom edge, so 0 is the bottom and the top needs the full
    // difference.
    float y = 0;
    if (m_alignV == D_TextAlignmentV::Center)
        y = (own.height - height) * 0.5f;
    else if (m_alignV == D_TextAlignmentV::Top)
        y = own.height - height;
    m_bitmap->setAnchorPoint(engine::Point(0, 0));
    m_bitmap->setPosition(engine::Point(x, y));
}

// Reads the alignment from the label, which received it on creation or from the setters, and the
// control's size in whole points.
void D_Label::placeTTF()
{
    const float width = static_cast<float>(static_cast<int>(getContentSize().width));
    const float height = static_cast<float>(static_cast<int>(getContentSize().height));
    const engine::Size& text = m_ttf->getContentSize();
    engine::Point position = m_ttf->getPosition();
    switch (m_ttf->getVerticalAlignment())
    {
    case engine::VerticalTextAlignment::Center:
        position.y = (height - text.height) * 0.5f;
        break;
    case engine::VerticalTextAlignment::Top:
        position.y = height - text.height;
        break;
    case engine::VerticalTextAlignment::Bottom:
        break;
    }
    switch (m_ttf->getHorizontalAlignment())
    {
    case engine::TextAlignment::Center:
        position.x = (width - text.width) * 0.5f;
        break;
    case engine::TextAlignment::Right:
        position.x = width - text.width;
        break;
    case engine::TextAlignment::Left:
        break;
    }
    m_ttf->setPosition(position);
}

std::string D_Label::GetText() const
{
    if (m_ttf)
        return m_ttf->getString();
    if (m_bitmap)
        return m_bitmap->getString();
    return {};
}

// A bitmap label is only rescaled here. Fitting it to the width and placing it again happen in the
// next SetText, which starts from the size stored below.
void D_Label::SetFontSize(float size)
{
    if (m_ttf)
        m_ttf->setFontSize(size);
    else if (m_bitmap && m_lineHeight > 0)
        m_bitmap->setScale(size / m_lineHeight);
    m_fontSize = size;
}

void D_Label::SetColor(const engine::Color3& color)
{
    if (m_ttf)
        m_ttf->setColor(color);
    else if (m_bitmap)
        m_bitmap->setColor(color);
    // Stored even without a label, since both places that create one colour it from this field.
    m_color = color;
}

void D_Label::SetHorizontalAlignment(D_TextAlignmentH alignment)
{
    m_alignH = alignment;
    if (m_ttf)
        m_ttf->setHorizontalAlignment(toEngine(alignment));
    else if (m_bitmap)
        m_bitmap->setAlignment(toEngine(alignment));
}

void D_Label::SetVerticalAlignment(D_TextAlignmentV alignment)
{
    m_alignV = alignment;
    // A bitmap label is given no vertical alignment; placeBitmap reads m_alignV instead.
    if (m_ttf)
        m_ttf->setVerticalAlignment(toEngine(alignment));
}

void D_Label::SetMultline(bool multiline)
{
    m_multiline = multiline;
    if (multiline)
        allowBreaksWithoutSpace();
}

// The size of the text as drawn: a bitmap label reports its size unscaled, so the scale is
// multiplied in. Without a label the control's own size stands in.
engine::Size D_Label::getFontContentSize() const
{
    if (m_ttf)
        return m_ttf->getContentSize();
    if (m_bitmap)
    {
        const engine::Size& size = m_bitmap->getContentSize();
        return engine::Size(size.width * m_bitmap->getScaleX(), size.height * m_bitmap->getScaleY());
    }
    return getContentSize();
}

void D_Label::FadeIn(float seconds)
{
    // The two label classes need a common type for the choice, hence the casts. The fade runs on
    // the text, not on the control, and without a label there is nothing to fade.
    engine::Node* text = m_ttf ? static_cast<engine::Node*>(m_ttf) : static_cast<engine::Node*>(m_bitmap);
    if (!text)
        return;
    engine::Action* fade = engine::act::fadeIn(seconds);
    fade->setTag(kFadeInTag);
    text->runAction(fade);
}

void D_Label::StopFadeIn()
{
    if (engine::Node* text = m_ttf ? static_cast<engine::Node*>(m_ttf) : static_cast<engine::Node*>(m_bitmap))
        text->stopActionByTag(kFadeInTag);
}

void D_Label::FadeOut(float seconds)
{
    engine::Node* text = m_ttf ? static_cast<engine::Node*>(m_ttf) : static_cast<engine::Node*>(m_bitmap);
    if (!text)
        return;
    engine::Action* fade =
        engine::make<engine::Sequence>(std::vector<engine::IntervalAction*>{engine::act::fadeOut(seconds)});
    // Set before the action starts, so that StopFadeOut can find it by this tag.
    fade->setTag(kFadeOutTag);
    text->runAction(fade);
}

void D_Label::StopFadeOut()
{
    if (engine::Node* text = m_ttf ? static_cast<engine::Node*>(m_ttf) : static_cast<engine::Node*>(m_bitmap))
        text->stopActionByTag(kFadeOutTag);
}

// Created on the first call and not destroyed at exit, so the labels it holds are not released
// then either.
LabelManager* LabelManager::Instance()
{
    static auto* const instance = new LabelManager;
    return instance;
}

// Hands out the label that has been free longest, or a new one when none is free. A reused label
// gets only its scale and parent reset; text, colour, font size and alignment are still those of
// its last use, so set whatever matters.
D_Label* LabelManager::Create()
{
    engine::Ref<D_Label> label;
    if (m_free.empty())
    {
        label = engine::make<D_Label>(kPoolLabelSize.width, kPoolLabelSize.height);
        label->SetBmpFont(kPoolFont);
    }
    else
    {
        // The reference is taken before the erase, which might otherwise release the last one and
        // delete the label.
        label = m_free.front();
        m_free.erase(m_free.begin());
        label->setScale(1.0f);
        label->removeFromParentAndCleanup(true);
    }
    // The pool keeps its own reference, so the returned pointer stays valid without the caller
    // holding one. Give it back through Destory rather than deleting it.
    m_used.push_back(label);
    return label.get();
}

void LabelManager::Destory(D_Label* label)
{
    if (!label)
        return;
    // Leaving the parent and the used list can each drop a reference, and this one carries the
    // label through both.
    const engine::Ref<D_Label> keep(label);
    label->removeFromParentAndCleanup(true);
    const auto used = std::find_if(m_used.begin(), m_used.end(),
                                   [label](const engine::Ref<D_Label>& each) { return each.get() == label; });
    // This also catches a label returned twice: it is no longer in the used list, so it cannot
    // enter the free list again and be handed to two users at once.
    if (used == m_used.end())
        return;
    m_used.erase(used);
    m_free.push_back(keep);
}
