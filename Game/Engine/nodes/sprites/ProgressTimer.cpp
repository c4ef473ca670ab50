#include "Engine/nodes/sprites/ProgressTimer.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/nodes/sprites/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace engine
{
namespace
{

constexpr float kFull = 100;

// A point of the sprite's quad, from its fractions across (left to right) and up (bottom to top).
Vertex inside(const Quad& quad, Point fraction)
{
    const auto mix = [](const Vertex& a, const Vertex& b, float t) {
        Vertex out = a;
        out.x = std::lerp(a.x, b.x, t);
        out.y = std::lerp(a.y, b.y, t);
        out.u = std::lerp(a.u, b.u, t);
        out.v = std::lerp(a.v, b.v, t);
        return out;
    };
    const Vertex bottom = mix(quad.bottomLeft, quad.bottomRight, fraction.x);
    const Vertex top = mix(quad.topLeft, quad.topRight, fraction.x);
    return mix(bottom, top, fraction.y);
}

Quad triangle(const Vertex& a, const Vertex& b, const Vertex& c)
{
    // Drawn as (topLeft, bottomLeft, topRight) and (bottomRight, topRight, bottomLeft): the second one is empty.
    return Quad{a, b, c, c};
}

// Where the ray from the centre at that clockwise angle from twelve o'clock leaves the unit square.
Point edgeAt(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float dx = std::sin(radians);
    const float dy = std::cos(radians);
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

class ProgressFromTo : public IntervalAction
{
public:
    ProgressFromTo(float duration, std::optional<float> from, float to)
        : IntervalAction(duration), m_from(from), m_to(to)
    {
    }

    void startWithTarget(Node* target) override
    {
        IntervalAction::startWithTarget(target);
        m_timer = dynamic_cast<ProgressTimer*>(target);
        m_start = m_from.value_or(m_timer ? m_timer->getPercentage() : 0);
    }

    void update(float progress) override
    {
        if (m_timer)
            m_timer->setPercentage(std::lerp(m_start, m_to, std::clamp(progress, 0.0f, 1.0f)));
    }

    IntervalAction* clone() const override { return make<ProgressFromTo>(getDuration(), m_from, m_to); }
    IntervalAction* reverse() const override
    {
        return m_from ? make<ProgressFromTo>(getDuration(), m_to, *m_from) : nullptr;
    }

private:
    ProgressTimer* m_timer = nullptr;
    std::optional<float> m_from;
    float m_start = 0;
    float m_to;
};

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = make<ProgressTimer>();
    timer->setAnchorPoint(Point(0.5f, 0.5f));
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0f, kFull);
}

void ProgressTimer::tintChanged() {}

void ProgressTimer::draw()
{
    if (!m_sprite || !m_sprite->getTexture() || !m_sprite->getTexture()->hasImage() || m_percentage <= 0)
        return;
    Quad quad = m_sprite->getQuad();
    quad.setColor(vertexColor(getDisplayedColor(), getDisplayedOpacity(), true));
    // A reversed sweep is the mirror image of a forward one.
    const auto at = [&](Point fraction) {
        return inside(quad, m_reverse ? Point(1 - fraction.x, fraction.y) : fraction);
    };
    const float share = m_percentage / kFull;
    std::vector<Quad> pieces;
    if (m_type == ProgressTimerType::Bar)
    {
        pieces.push_back(Quad{at({0, 1}), at({0, 0}), at({share, 1}), at({share, 0})});
    }
    else
    {
        const Vertex centre = at({0.5f, 0.5f});
        const float sweep = share * 360;
        float from = 0;
        // One triangle for each eighth of the turn keeps every piece within one side of the square.
        while (from < sweep)
        {
            const float to = std::min(sweep, std::floor(from / 45 + 1) * 45);
            pieces.push_back(triangle(centre, at(edgeAt(from)), at(edgeAt(to))));
            from = to;
        }
    }
    Renderer::shared().drawQuads(pieces, m_sprite->getMaterial());
}

namespace act
{

IntervalAction* progressTo(float duration, float percentage)
{
    return make<ProgressFromTo>(duration, std::nullopt, percentage);
}

IntervalAction* progressFromTo(float duration, float from, float to)
{
    return make<ProgressFromTo>(duration, from, to);
}

} // namespace act

} // namespace engine
