/*
 * Draws a button from the looks stored for its states and turns touches into control events. Each
 * setter that affects the look ends in needsLayout(), which picks the title and background for the
 * current state, sizes the button and centres both. The touch methods set the highlight first and
 * send the event afterwards, so handlers see the new state. The highlight also remembers whether
 * the finger was inside at the last touch.
 */
#include "Engine/nodes/ControlButton.h"

#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr float kPressedScale = 1.1f;
constexpr int kBackgroundZOrder = -1;
constexpr int kTitleZOrder = 1;
const std::string kNoTitle;

} // namespace

ControlButton::ControlButton()
{
    // Undoes the Layer default, so that the button is placed by its anchor point.
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize)
{
    ControlButton* button = create();
    // The font has to be set before the title, because setting the title lays the button out and
    // creates the label from these fields.
    button->m_fontName = fontName;
    button->m_defaultFontSize = fontSize;
    button->setTitleForState(title, ControlState::Normal);
    return button;
}

ControlState ControlButton::getState() const
{
    if (!isEnabled())
        return ControlState::Disabled;
    if (isHighlighted())
        return ControlState::Highlighted;
    if (isSelected())
        return ControlState::Selected;
    return ControlState::Normal;
}

void ControlButton::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    needsLayout();
}

void ControlButton::setSelected(bool selected)
{
    Control::setSelected(selected);
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted)
{
    // Without this check a repeated press would record the enlarged scale as the resting one, and
    // the button would grow from 1.1 to 1.21.
    if (highlighted == isHighlighted())
        return;
    Control::setHighlighted(highlighted);
    needsLayout();
    if (!m_zoomOnTouchDown)
        return;

    // Remembers the scale before the press, so a button scaled to 0.5 goes to 0.55 and back to
    // 0.5.
    if (highlighted)
        m_restingScale = {getScaleX(), getScaleY()};
    const Point scale = m_restingScale * (highlighted ? kPressedScale : 1);
    setScaleX(scale.x);
    setScaleY(scale.y);
}

// Falls back separately for each attribute: has names the flag to check, so a state with only its
// own title still takes its colour from the normal look. The normal look may lack the attribute
// too, which is why the callers test the flag again.
const ControlButton::Look& ControlButton::lookFor(ControlState state, bool Look::*has) const
{
    // Static, because a reference to it is returned.
    static const Look none;
    const auto own = m_looks.find(state);
    if (own != m_looks.end() && own->second.*has)
        return own->second;
    const auto normal = m_looks.find(ControlState::Normal);
    return normal != m_looks.end() ? normal->second : none;
}

void ControlButton::setTitleForState(const std::string& title, ControlState state)
{
    Look& entry = look(state);
    entry.title = title;
    entry.hasTitle = true;
    m_styled = true;
    needsLayout();
}

const std::string& ControlButton::getTitleForState(ControlState state) const
{
    const Look& entry = lookFor(state, &Look::hasTitle);
    return entry.hasTitle ? entry.title : kNoTitle;
}

void ControlButton::setTitleColorForState(const Color3& color, ControlState state)
{
    Look& entry = look(state);
    entry.titleColor = color;
    entry.hasColor = true;
    m_styled = true;
    needsLayout();
}

const Color3& ControlButton::getTitleColorForState(ControlState state) const
{
    const Look& entry = lookFor(state, &Look::hasColor);
    return entry.hasColor ? entry.titleColor : kWhite;
}

void ControlButton::setTitleTTFSizeForState(float size, ControlState state)
{
    Look& entry = look(state);
    entry.titleSize = size;
    entry.hasSize = true;
    m_styled = true;
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(ControlState state) const
{
    const Look& entry = lookFor(state, &Look::hasSize);
    return entry.hasSize ? entry.titleSize : m_defaultFontSize;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state)
{
    Look& entry = look(state);
    // The previous background is also a child, so dropping the reference alone would leave it in
    // the button.
    if (entry.background)
        removeChild(entry.background, true);
    // The reference is taken before the sprite leaves its old parent, which might have been the
    // only one holding it.
    entry.background = sprite;
    if (sprite)
    {
        sprite->removeFromParentAndCleanup(true);
        addChild(sprite, kBackgroundZOrder);
    }
    m_styled = true;
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const
{
    // Gives only the state's own background, unlike the title getters; needsLayout() does the
    // falling back.
    const auto own = m_looks.find(state);
    return own != m_looks.end() ? own->second.background.get() : nullptr;
}

void ControlButton::setPreferredSize(const Size& size)
{
    m_preferredSize = size;
    m_styled = true;
    needsLayout();
}

void ControlButton::needsLayout()
{
    // A button that is only its children keeps them as they are.
    if (!m_styled)
        return;
    const ControlState state = getState();

    Scale9Sprite* shown = getBackgroundSpriteForState(state);
    if (!shown)
        shown = getBackgroundSpriteForState(ControlState::Normal);
    // Backgrounds of all states stay children, and only the shown one is visible.
    for (const auto& [each, entry] : m_looks)
        if (entry.background)
            entry.background->setVisible(entry.background.get() == shown);

    const std::string& title = getTitleForState(state);
    // The label is made at the first title that is not empty. After that it is kept, and an empty
    // title merely clears its text.
    if (!m_titleLabel && !title.empty())
    {
        m_titleLabel = LabelTTF::create(title, m_fontName, getTitleTTFSizeForState(state));
        addChild(m_titleLabel, kTitleZOrder);
    }
    if (m_titleLabel)
    {
        m_titleLabel->setString(title);
        m_titleLabel->setFontSize(getTitleTTFSizeForState(state));
        m_titleLabel->setColor(getTitleColorForState(state));
    }

    Size size = m_preferredSize;
    // Both sides must be positive for the preferred size to count. Otherwise each side is the
    // larger of the two: a title of 80 by 20 on a background of 60 by 40 gives 80 by 40.
    if (size.width <= 0 || size.height <= 0)
    {
        const Size titleSize = m_titleLabel ? m_titleLabel->getContentSize() : Size();
        // The original size is used because the content size is overwritten below; measuring that
        // would keep the button from shrinking again.
        const Size backgroundSize = shown ? shown->getOriginalSize() : Size();
        size = Size(std::max(titleSize.width, backgroundSize.width), std::max(titleSize.height, backgroundSize.height));
    }
    setContentSize(size);
    const Point centre(size.width / 2, size.height / 2);
    if (m_titleLabel)
        m_titleLabel->setPosition(centre);
    if (shown)
    {
        shown->setContentSize(size);
        shown->setPosition(centre);
    }
}

bool ControlButton::onTouchBegan(Touch* touch)
{
    if (!isEnabled() || !isVisibleInTree() || !isTouchInside(touch))
        return false;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch)
{
    const bool inside = isEnabled() && isTouchInside(touch);
    // Must be worked out before setHighlighted(), which overwrites the previous position of the
    // finger. The move that crosses the edge sends only enter or exit, and later ones send inside
    // or outside. A button disabled during the drag counts as left.
    const bool crossed = inside != isHighlighted();
    setHighlighted(inside);
    if (crossed)
        sendActionsForControlEvents(inside ? ControlEvent::TouchDragEnter : ControlEvent::TouchDragExit);
    else
        sendActionsForControlEvents(inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside);
}

void ControlButton::onTouchEnded(Touch* touch)
{
    // Tested before the highlight goes, while a pressed button still has its enlarged scale.
    const bool inside = isEnabled() && isTouchInside(touch);
    setHighlighted(false);
    // Sent last, since a handler may remove the button and nothing here uses it afterwards.
    sendActionsForControlEvents(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*)
{
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

} // namespace engine
