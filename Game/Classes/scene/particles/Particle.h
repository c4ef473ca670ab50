// One particle of a CUIParticleSystem, and the settings that the game's emitters have beyond the engine's.
#pragma once

#include "Engine/nodes/particles/ParticleSettings.h"

#include <string>

struct tCUIParticle
{
    static constexpr int kNone = -1;

    // From the emitter. Changes are per second, rotations clockwise degrees.
    engine::Point position;
    // Where the emitter was at the particle's birth.
    engine::Point startPosition;
    engine::Color4F color;
    engine::Color4F colorChange;
    float size = 0;
    float sizeChange = 0;
    float rotation = 0;
    float rotationChange = 0;
    float timeToLive = 0;
    unsigned atlasIndex = 0;

    // Gravity mode
    engine::Point velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;

    // Radius mode, in radians
    float angle = 0;
    float angularSpeed = 0;
    float radius = 0;
    float radiusChange = 0;

    // 3D mode
    float depth = 0;
    float depthVelocity = 0;
    float damping = 0;
    float mass = 0;

    // The tile of a sprite sheet
    bool frameChosen = false;
    int frameColumn = 0;
    int frameRow = 0;
    float frameTimer = 0;

    // The neighbours in the order of emission, as indices into the pool.
    int previous = kNone;
    int next = kNone;
    engine::Point offsetToPrevious{0.01f, 0.01f};
    // The point of a line emitter's line that the particle belongs to.
    engine::Point linePoint;
};

// Property lists store these numbers.
enum class EmitterShape : int
{
    Box = 0,
    Disc = 2,
    Line = 5
};

enum class ParticleDistortion : int
{
    None = 0,
    Ribbon = 1
};

// The 3D mode: particles also fly in depth, slow down, and may meet a floor.
struct ParticleSpace
{
    bool enabled = false;
    // About the x axis, in degrees.
    float tilt = 0;
    float floor = 0;
    bool diesOnFloor = false;
    bool bouncesOnFloor = false;
    std::string collisionEffect;
    // The share of its speed that a particle keeps in a twentieth of a second.
    engine::Varied<float> damping;
    engine::Varied<float> mass{1, 0};
    // Limits of the sine of the launch elevation.
    float maxY = 0.9999f;
    float minY = -0.99999f;
};

// A line emitter lays its particles one after another along the position variance, and may shake them sideways.
struct ParticleLine
{
    float minIncrement = 0;
    float maxIncrement = 0;
    float maxDeviation = 0;
    float driftDeviation = 0;
    float driftPeriod = 0;
    float driftFactor = 0;
    engine::Point driftDirection;
};
