/*
 * Moves a Tintable node's opacity to m_to, from m_from or, where that is empty, from the opacity
 * found at each start.
 */
#include "Engine/actions/Fade.h"

#include "Engine/nodes/Tintable.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Fade::Fade(float duration, std::optional<std::uint8_t> from, std::uint8_t to)
    : IntervalAction(duration), m_from(from), m_to(to)
{
}

void Fade::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_tintable = target ? target->asTintable() : nullptr;
    m_start = m_from.value_or(m_tintable ? m_tintable->getOpacity() : kOpaque);
}

void Fade::update(float progress)
{
    if (m_tintable)
        m_tintable->setOpacity(opacityAt(progress));
}

std::uint8_t Fade::opacityAt(float progress) const
{
    // A curve may push progress past 0 or 1, and the result would then not fit a byte.
    return static_cast<std::uint8_t>(std::lerp(m_start, m_to, std::clamp(progress, 0.0f, 1.0f)));
}

IntervalAction* Fade::clone() const
{
    return make<Fade>(getDuration(), m_from, m_to);
}

IntervalAction* Fade::reverse() const
{
    // Without a fixed start, the opacity to go back to is not known beforehand.
    return m_from ? make<Fade>(getDuration(), m_to, *m_from) : nullptr;
}

} // namespace engine
