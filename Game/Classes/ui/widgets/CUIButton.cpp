/*
 * Follows a touch from its beginning to its end and turns it into control events. The children are
 * offered the touch first through m_route; only one that they refuse, and that is not on a clear
 * pixel, presses the button itself. m_pressed marks such a press, and the end or the cancelling of
 * a touch sends an event only while it is set. A press can also start a chain of timers that
 * repeats the tap, which stops when the touch ends or the button leaves the scene.
 */
#include "ui/widgets/CUIButton.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "core/audio/AudioManager.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/Grayable.h"

#include <algorithm>
#include <map>

using engine::ControlEvent;
using engine::Touch;

namespace
{

constexpr std::uint16_t kClickSound = 120;
constexpr int kShortestRepeatMs = 16;
constexpr engine::Point kCentre{0.5f, 0.5f};

// The decoded pictures of the transparency test, shared by all buttons.
std::map<std::string, engine::Image>& sharedImages()
{
    static auto* const images = new std::map<std::string, engine::Image>;
    return *images;
}

// A picture that fails to load is not remembered, so it is tried again at the next test. The
// pointer holds until the entry is erased, as a map does not move its entries.
const engine::Image* sharedImage(const std::string& path)
{
    if (const auto known = sharedImages().find(path); known != sharedImages().end())
        return &known->second;
    auto image = engine::Image::fromFile(path);
    return image ? &(sharedImages()[path] = std::move(*image)) : nullptr;
}

} // namespace

CUIButton* CUIButton::createWithSprite(engine::Sprite* sprite)
{
    CUIButton* button = create();
    button->setAnchorPoint(kCentre);
    button->addBackground(sprite);
    return button;
}

CUIButton* CUIButton::createWithImage(const std::string& path)
{
    return createWithSprite(engine::Sprite::create(path));
}

// Ends at the released size, even if the button is pressed at the time.
void CUIButton::setScale(float scaleX, float scaleY)
{
    m_baseScale = {scaleX, scaleY};
    setZoomEnabled(false);
}

void CUIButton::setScaleX(float scale)
{
    m_baseScale.x = scale;
    Control::setScaleX(scale);
}

void CUIButton::setScaleY(float scale)
{
    m_baseScale.y = scale;
    Control::setScaleY(scale);
}

void CUIButton::setZoomEnabled(bool zoomed)
{
    // Computed from the base and not from the present scale, so that repeated calls do not add up:
    // a base of 2 with a factor of 0.96 gives 1.92 each time.
    const engine::Point scale = zoomed ? m_baseScale * m_zoomScale : m_baseScale;
    Control::setScaleX(scale.x);
    Control::setScaleY(scale.y);
}

void CUIButton::setGray(bool gray)
{
    m_gray = gray;
    setGray(gray, this);
}

void CUIButton::setGray(bool gray, engine::Node* root)
{
    walkTree(root, [gray](engine::Node& node) {
        if (auto* picture = dynamic_cast<Grayable*>(&node); picture && node.isVisible())
            picture->setGray(gray);
        return true;
    });
}

void CUIButton::setEnabled(bool enabled, bool grayWhenDisabled)
{
    setEnabled(enabled);
    // Works both ways: enabling with this flag also takes the grey away, while without it the look
    // stays as it was.
    if (grayWhenDisabled)
        setGray(!enabled);
}

void CUIButton::setTimeHit(bool enabled, int intervalMs, int firstDelayMs)
{
    m_repeats = enabled;
    // An interval of 0 becomes 16 ms, and a first delay of 0 becomes 1 ms.
    m_repeatIntervalMs = std::max(intervalMs, kShortestRepeatMs);
    m_firstRepeatMs = std::max(firstDelayMs, 1);
}

void CUIButton::addBackground(engine::Sprite* sprite)
{
    if (!sprite)
        return;
    // Holds the sprite in case it is already the background: taking it from its parent could
    // otherwise destroy it before it is added again.
    const engine::Ref<engine::Sprite> background = sprite;
    if (m_background)
        m_background->removeFromParent();
    m_background = sprite;
    addChild(sprite, sprite->getZOrder(), /*tag*/ 0);

    const engine::Size& size = sprite->getContentSize();
    // The button takes the size at which the sprite is shown: 100 by 40 at a scale of 0.5 gives 50
    // by 20.
    setContentSize({size.width * sprite->getScaleX(), size.height * sprite->getScaleY()});
    sprite->setAnchorPoint(kCentre);
    sprite->setPosition(getContentSize().centre());
}

void CUIButton::setTouchByTransparency(bool enabled, const std::string& picture)
{
    m_transparencyPicture = enabled ? picture : std::string();
    // The picture is shared, so another button that tests it has to load it again.
    if (!enabled)
        sharedImages().erase(picture);
}

bool CUIButton::onTouchBegan(Touch* touch)
{
    if (!isEnabled() || !isVisible() || !isTouchInside(touch))
        return false;
    // A new touch drops the press or the child's route of an earlier one before it is offered
    // around.
    m_pressed = false;
    m_route.cancel();
    if (m_route.begin(touch))
        return true;
    if (_isOnClearPixel(touch))
        return false;
    _press();
    return true;
}

void CUIButton::onTouchMoved(Touch* touch)
{
    // The button's own press ignores movement; only the place where the touch ends decides between
    // inside and outside.
    m_route.move(touch);
}

void CUIButton::onTouchEnded(Touch* touch)
{
    m_repeatTimer = nullptr;
    if (m_route.end(touch) || !m_pressed)
        return;
    if (m_zoomOnTouchDown)
        setZoomEnabled(false); // First, so that the hit test is made on the full size.
    _release(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void CUIButton::onTouchCancelled(Touch*)
{
    m_repeatTimer = nullptr;
    if (m_route.cancel() || !m_pressed)
        return;
    if (m_zoomOnTouchDown)
        setZoomEnabled(false);
    _release(ControlEvent::TouchCancel);
}

// A button that is taken away under the finger never hears the end of the touch.
void CUIButton::onExit()
{
    m_repeatTimer = nullptr;
    // The press is dropped without an event, but the size is restored for when the button is shown
    // again.
    if (std::exchange(m_pressed, false) && m_zoomOnTouchDown)
        setZoomEnabled(false);
    Control::onExit();
}

bool CUIButton::_isOnClearPixel(const Touch* touch) const
{
    const engine::Image* image = m_transparencyPicture.empty() ? nullptr : sharedImage(m_transparencyPicture);
    if (!image)
        return false;
    const Node* face = m_background ? static_cast<const Node*>(m_background.get()) : this;
    const engine::Point point = face->convertToNodeSpace(touch->getLocation());
    const auto x = static_cast<int>(point.x);
    // Image rows count from the top and node points from the bottom: in a face 40 high, a point at
    // 10 falls on row 30. A point outside the image does not count as clear, so the button takes
    // it.
    const auto y = static_cast<int>(face->getContentSize().height - point.y);
    return image->contains(x, y) && image->at(x, y).a == 0;
}

void CUIButton::_press()
{
    m_pressed = true;
    if (m_zoomOnTouchDown)
        setZoomEnabled(true);
    AudioManager::singleton()->PlayEffect(kClickSound);
    if (m_repeats)
        _repeatAfter(m_firstRepeatMs);
}

void CUIButton::_release(ControlEvent event)
{
    // A handler may remove the button, so this reference keeps it alive until the event has been
    // sent.
    const engine::Ref<CUIButton> self = this;
    m_pressed = false;
    sendActionsForControlEvents(event);
}

void CUIButton::_repeatAfter(int delayMs)
{
    const auto repeat = [this] {
        // No new timer is set here, so a button disabled or hidden while held stops repeating for
        // the rest of that press.
        if (!m_repeats || !isEnabled() || !isVisible())
            return;
        const engine::Ref<CUIButton> self = this;
        // The next timer is set before the event is sent: a handler that removes the button then
        // cancels it through onExit(), whereas in the other order it would be set after the exit.
        _repeatAfter(m_repeatIntervalMs);
        sendActionsForControlEvents(ControlEvent::TouchUpInside);
    };
    // With a first delay of 500 and an interval of 100, events come at about 500, 600 and 700 ms;
    // lifting the finger inside sends one more.
    m_repeatTimer = DelayCaller::callOnce(repeat, delayMs);
}
