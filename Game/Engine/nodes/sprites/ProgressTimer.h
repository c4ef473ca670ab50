// Shows part of a sprite: a sweep about its centre that starts at twelve o'clock and runs clockwise (or, reversed,
// anticlockwise), or a bar that grows from one side. The percentage is how much of the sprite shows.
#pragma once

#include "Engine/actions/Action.h"
#include "Engine/nodes/Tintable.h"

namespace engine
{

class Sprite;

enum class ProgressTimerType
{
    Radial,
    // Grows from the left edge.
    Bar
};

class ProgressTimer : public Tinted<Node>
{
public:
    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setType(ProgressTimerType type) { m_type = type; }
    ProgressTimerType getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    void draw() override;

protected:
    void tintChanged() override;

private:
    Ref<Sprite> m_sprite;
    ProgressTimerType m_type = ProgressTimerType::Radial;
    float m_percentage = 0;
    bool m_reverse = false;
};

namespace act
{
// Run on a ProgressTimer; on anything else they only take their time.
IntervalAction* progressTo(float duration, float percentage);
IntervalAction* progressFromTo(float duration, float from, float to);
} // namespace act

} // namespace engine
