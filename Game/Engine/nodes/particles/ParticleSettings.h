// What a particle emitter emits. Angles are degrees, times seconds, lengths design points.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"

namespace engine
{

class Dictionary;

// Each particle gets the value plus or minus up to the variance.
template <class T>
struct Varied
{
    T value{};
    T variance{};
};

struct ParticleSettings
{
    enum class Mode
    {
        Gravity,
        Radius
    };

    static constexpr float kForever = -1;
    // As an end size or end radius.
    static constexpr float kSameAsStart = -1;

    // Reads the keys of the list's mode only: the other mode's members stay as `settings` has them.
    static ParticleSettings fromDictionary(const Dictionary& plist, ParticleSettings settings);
    static ParticleSettings fromDictionary(const Dictionary& plist) { return fromDictionary(plist, {}); }

    Mode mode = Mode::Gravity;
    int totalParticles = 150;
    float duration = kForever;
    // Particles a second.
    float emissionRate = 0;

    Varied<Point> sourcePosition;
    Varied<float> life;
    // Anticlockwise from the x axis.
    Varied<float> angle;
    Varied<float> startSize;
    Varied<float> endSize;
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<Color4F> startColor{{1, 1, 1, 1}, {}};
    Varied<Color4F> endColor{{1, 1, 1, 1}, {}};

    // Gravity mode
    Point gravity;
    Varied<float> speed;
    Varied<float> radialAccel;
    Varied<float> tangentialAccel;

    // Radius mode
    Varied<float> startRadius;
    Varied<float> endRadius;
    Varied<float> rotatePerSecond;
};

} // namespace engine
