/*
 * Maps a value between two limits to a position along the track, and a touch back to a value.
 * Touches and changed limits both go through setValue(), which clamps, lays out the sprites and
 * then reports a change. The sprites come from create(); until then layout() does nothing.
 */
#include "Engine/nodes/ControlSlider.h"

#include "Engine/nodes/sprites/Sprite.h"

#include <algorithm>

namespace engine
{

ControlSlider::ControlSlider()
{
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
}

ControlSlider* ControlSlider::create(const std::string& track, const std::string& progress, const std::string& thumb)
{
    Sprite* trackSprite = Sprite::create(track);
    if (!trackSprite)
        return nullptr;
    auto* slider = engine::create<ControlSlider>();
    slider->m_track = trackSprite;
    slider->m_progress = Sprite::create(progress);
    slider->m_thumb = Sprite::create(thumb);
    // An empty sprite stands in for a picture that cannot be read, so layout() can use both
    // pointers unchecked.
    if (!slider->m_progress)
        slider->m_progress = Sprite::create();
    if (!slider->m_thumb)
        slider->m_thumb = Sprite::create();
    slider->setContentSize(trackSprite->getContentSize());
    slider->m_track->setAnchorPoint(Point(0, 0.5f));
    // Anchored at its left edge, so the progress picture grows to the right.
    slider->m_progress->setAnchorPoint(Point(0, 0.5f));
    slider->addChild(slider->m_track);
    slider->addChild(slider->m_progress);
    slider->addChild(slider->m_thumb);
    slider->layout();
    return slider;
}

void ControlSlider::setValue(float value)
{
    value = std::max(m_minimum, std::min(m_maximum, value));
    const bool changed = value != m_value;
    m_value = value;
    // Runs even for an unchanged value, because the limits may have moved: 0.5 sits halfway in 0
    // to 1 but at a quarter in 0 to 2. It comes before the event, so targets see the thumb in
    // place.
    layout();
    if (changed)
        sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void ControlSlider::setMinimumValue(float value)
{
    m_minimum = value;
    // Pushes the other limit along to keep the range in order: a minimum of 5 on 0 to 1 makes both
    // limits 5, and the value follows.
    m_maximum = std::max(m_maximum, m_minimum);
    setValue(m_value);
}

void ControlSlider::setMaximumValue(float value)
{
    m_maximum = value;
    m_minimum = std::min(m_minimum, m_maximum);
    setValue(m_value);
}

void ControlSlider::layout()
{
    if (!m_track)
        return;
    const Size& size = getContentSize();
    const float range = m_maximum - m_minimum;
    // Equal limits would divide by zero, so the thumb then stays at the start.
    const float share = range > 0 ? (m_value - m_minimum) / range : 0.0f;
    const float middle = size.height / 2;
    m_track->setPosition(Point(0, middle));
    m_progress->setPosition(Point(0, middle));
    if (const Texture* texture = m_progress->getTexture())
        m_progress->setTextureRect(Rect(0, 0, share * static_cast<float>(texture->getPixelsWide()),
                                        static_cast<float>(texture->getPixelsHigh())));
    m_thumb->setPosition(Point(share * size.width, middle));
}

float ControlSlider::valueAt(const Touch* touch) const
{
    const float width = getContentSize().width;
    // Past either end the share stays at 0 or 1, so a finger may leave the track. Halfway along
    // limits of 2 to 6 gives 4.
    const float share = width > 0 ? std::clamp(convertToNodeSpace(touch->getLocation()).x / width, 0.0f, 1.0f) : 0;
    return m_minimum + share * (m_maximum - m_minimum);
}

bool ControlSlider::onTouchBegan(Touch* touch)
{
    if (!isEnabled() || !isVisibleInTree())
        return false;
    // Tested by itself, as the thumb may reach beyond the slider's own bounds.
    const bool onThumb = m_thumb->containsWorldPoint(touch->getLocation());
    if (!onThumb && !isTouchInside(touch))
        return false;
    setSelected(true);
    setValue(valueAt(touch));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch)
{
    setValue(valueAt(touch));
}

void ControlSlider::onTouchEnded(Touch* touch)
{
    // Takes the final position while still selected, so a handler of this last change sees the
    // drag as going on.
    setValue(valueAt(touch));
    setSelected(false);
}

} // namespace engine
