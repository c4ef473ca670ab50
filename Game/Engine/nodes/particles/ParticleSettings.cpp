/*
 * Fills particle settings from a dictionary of flat keys. fromDictionary() works on its own copy
 * of the settings passed in, overwrites the members common to both modes, then those of the mode
 * it has read, and returns the copy.
 */
#include "Engine/nodes/particles/ParticleSettings.h"

#include "Engine/io/Dictionary.h"

namespace engine
{

namespace
{

Point readPoint(const Dictionary& plist, const std::string& prefix)
{
    return {plist.floatValue(prefix + "x"), plist.floatValue(prefix + "y")};
}

Color4F readColor(const Dictionary& plist, const std::string& prefix)
{
    return {plist.floatValue(prefix + "Red"), plist.floatValue(prefix + "Green"), plist.floatValue(prefix + "Blue"),
            plist.floatValue(prefix + "Alpha")};
}

Varied<float> readVaried(const Dictionary& plist, const std::string& key)
{
    return {plist.floatValue(key), plist.floatValue(key + "Variance")};
}

} // namespace

ParticleSettings ParticleSettings::fromDictionary(const Dictionary& plist, ParticleSettings settings)
{
    // Every emitterType other than 0 counts as radius mode.
    settings.mode = plist.intValue("emitterType") == 0 ? Mode::Gravity : Mode::Radius;
    settings.totalParticles = plist.intValue("maxParticles");
    settings.duration = plist.floatValue("duration");
    settings.life = readVaried(plist, "particleLifespan");
    // The rate that keeps the emitter about full: 150 particles living 3 seconds need 50 a second.
    // A lifespan of zero or less would make the division meaningless, so the rate passed in stays.
    if (settings.life.value > 0)
        settings.emissionRate = static_cast<float>(settings.totalParticles) / settings.life.value;

    // Only the variance is read here; the value stays as passed in.
    // ParticleSystemQuad::initWithFile() applies the list's source position to the node instead.
    settings.sourcePosition.variance = readPoint(plist, "sourcePositionVariance");
    settings.angle = readVaried(plist, "angle");
    settings.startSize = readVaried(plist, "startParticleSize");
    settings.endSize = readVaried(plist, "finishParticleSize");
    settings.startSpin = readVaried(plist, "rotationStart");
    settings.endSpin = readVaried(plist, "rotationEnd");
    settings.startColor = {readColor(plist, "startColor"), readColor(plist, "startColorVariance")};
    settings.endColor = {readColor(plist, "finishColor"), readColor(plist, "finishColorVariance")};

    if (settings.mode == Mode::Gravity)
    {
        settings.gravity = readPoint(plist, "gravity");
        settings.speed = readVaried(plist, "speed");
        // Written out because the variance keys shorten the name to Accel, which readVaried()
        // would not find.
        settings.radialAccel = {plist.floatValue("radialAcceleration"), plist.floatValue("radialAccelVariance")};
        settings.tangentialAccel = {plist.floatValue("tangentialAcceleration"),
                                    plist.floatValue("tangentialAccelVariance")};
    }
    else
    {
        // Particles start at the maximum radius and end at the minimum, so they usually travel
        // inwards.
        settings.startRadius = readVaried(plist, "maxRadius");
        settings.endRadius = readVaried(plist, "minRadius");
        settings.rotatePerSecond = readVaried(plist, "rotatePerSecond");
    }
    return settings;
}

} // namespace engine
