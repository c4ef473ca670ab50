/*
 * Shows a fraction by shrinking the sprite's width or height, and animates it with steps from the
 * scheduler. progressToPercentage first finishes a running animation, then sets an end point and a
 * signed speed. _step moves the bar until it arrives, and stopUpdatePercentage puts it exactly on
 * the final fraction.
 */
#include "ui/actions/C9ScaleSpritePorgress.h"

#include "Engine/base/Scheduler.h"

#include <algorithm>

namespace
{
constexpr float kLeastVisibleFraction = 0.00001f;
}

C9ScaleSpritePorgress* C9ScaleSpritePorgress::create(engine::Scale9Sprite* sprite)
{
    if (!sprite)
        return nullptr;
    auto* bar = engine::make<C9ScaleSpritePorgress>();
    bar->setTarget9ScaleSprite(sprite);
    return bar;
}

void C9ScaleSpritePorgress::setTarget9ScaleSprite(engine::Scale9Sprite* sprite)
{
    m_sprite = sprite;
    // The sprite must come at its full size: setPercentage resizes it, so a shrunk sprite set
    // again would count as full.
    m_fullSize = sprite ? sprite->getContentSize() : engine::Size();
}

void C9ScaleSpritePorgress::setPercentage(float fraction)
{
    m_current = fraction > 0 ? std::min(fraction, 1.0f) : 0; // Also catches the NaN of 0 / 0.
    if (m_final == kUnset)
        m_final = m_current;
    if (!m_sprite)
        return;

    // Starts from the full size, not the present one, so that calls do not compound: 0.5 of 200
    // stays 100.
    engine::Size size = m_fullSize;
    (m_progressType == EProgressType::Width ? size.width : size.height) *= m_current;
    m_sprite->setContentSize(size);
    m_sprite->setVisible(m_current > kLeastVisibleFraction);
}

void C9ScaleSpritePorgress::progressToPercentage(float secondsPerFull, float target, EAnimType type, float turns,
                                                 float start)
{
    // Unscheduling may drop the last other reference, and the members are still needed after it.
    const engine::Ref<C9ScaleSpritePorgress> self = this;
    // Lands a running animation on its final fraction, where this one begins if no start is given.
    stopUpdatePercentage();
    if (start != kUnset)
        setPercentage(start);

    m_animType = type;
    m_end = m_final = target;
    if (m_current == target)
        return;
    // Rising from 0.8 to 0.3 with one turn gives an end of 1.3, so the bar travels 0.5 and passes
    // full.
    if (type != EAnimType::Plain)
        m_end += type == EAnimType::RiseWithWraps ? std::abs(turns) : -std::abs(turns);
    if (m_current == m_end)
        return;
    // No duration, or endless turns, would make the speed infinite or NaN: the bar goes straight to its target.
    if (!(secondsPerFull > 0) || !std::isfinite(m_end))
    {
        setPercentage(target);
        return;
    }
    m_speed = (m_end > m_current ? 1 : -1) / secondsPerFull;
    engine::Scheduler::shared().scheduleUpdate(this, /*priority*/ 0, [this](float seconds) { _step(seconds); });
}

void C9ScaleSpritePorgress::stopUpdatePercentage()
{
    setPercentage(m_final);
    engine::Scheduler::shared().unscheduleUpdate(this); // Last: the scheduler may hold the only reference.
}

void C9ScaleSpritePorgress::_step(float seconds)
{
    float fraction = m_current + m_speed * seconds;
    const bool wrapsUp = m_animType == EAnimType::RiseWithWraps;
    const bool wrapsDown = m_animType == EAnimType::FallWithWraps;
    const bool arrived = m_speed > 0 ? fraction >= m_end : fraction <= m_end;
    // A plain bar stops at its ends, so it would never reach a target beyond them.
    const bool stuck = m_speed > 0 ? fraction > 1 && !wrapsUp : fraction < 0 && !wrapsDown;
    if (arrived || stuck)
    {
        stopUpdatePercentage();
        return;
    }

    // The bar and its end shift together, which keeps the way left: 1.1 heading for 1.3 becomes
    // 0.1 heading for 0.3.
    const float wrap = fraction > 1 ? -1.0f : (fraction < 0 ? 1.0f : 0.0f);
    m_end += wrap;
    setPercentage(fraction + wrap);
}
