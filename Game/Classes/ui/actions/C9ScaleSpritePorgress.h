// A progress bar: it resizes a nine-slice sprite to a share of the size that it had at first. The screen keeps it in an
// engine::Ref. For a bar that never animates, Widget::setProgress is enough.
#pragma once

#include "Engine/nodes/sprites/Scale9Sprite.h"

class C9ScaleSpritePorgress : public engine::Object
{
public:
    enum class EProgressType
    {
        Width,
        Height
    };

    // The second and third run through full or empty once for every turn, as an experience bar does for each level.
    enum class EAnimType
    {
        Plain,
        RiseWithWraps,
        FallWithWraps
    };

    static constexpr float kUnset = -1;

    // Null for a null sprite.
    static C9ScaleSpritePorgress* create(engine::Scale9Sprite* sprite);

    void setTarget9ScaleSprite(engine::Scale9Sprite* sprite);
    engine::Scale9Sprite* getTargetSprite() const { return m_sprite; }
    void setPorgressType(EProgressType type) { m_progressType = type; }

    // From 0 to 1. An empty bar is hidden. Only the first call also sets the final fraction.
    void setPercentage(float fraction);
    float getCurrentPercentage() const { return m_current; }

    // Runs from `start`, or else from the final fraction, to a new one. It does not move when the two are equal,
    // whatever the turns.
    void progressToPercentage(float secondsPerFull, float target, EAnimType type = EAnimType::Plain, float turns = 0,
                              float start = kUnset);
    // Jumps to the final fraction.
    void stopUpdatePercentage();

private:
    void _step(float seconds);

    engine::Ref<engine::Scale9Sprite> m_sprite;
    engine::Size m_fullSize;
    EProgressType m_progressType = EProgressType::Width;
    EAnimType m_animType = EAnimType::Plain;
    float m_current = 0;
    float m_final = kUnset;
    float m_end = kUnset; // The final fraction plus the turns that are still to come.
    float m_speed = 0;    // Bar lengths a second.
};
