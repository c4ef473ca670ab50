// How a CUIParticleSystem is read from a property list.
#include "scene/particles/CUIParticleSystem.h"

#include "Engine/graphics/TextureCache.h"
#include "Engine/io/Dictionary.h"
#include "Engine/io/Encoding.h"
#include "Engine/io/Files.h"

using engine::Dictionary;
using engine::Files;

// The part of the name up to its last slash becomes the folder where the texture is looked for:
// "effects/fire.plist" gives "effects/". Without a slash, rfind gives npos, which wraps to 0 when
// 1 is added, so the folder is empty.
bool CUIParticleSystem::initWithFile(const std::string& file)
{
    m_plistPath = Files::fullPath(file);
    const std::optional<Dictionary> plist = Dictionary::fromFile(file);
    return plist && initWithDictionary(*plist, file.substr(0, file.rfind('/') + 1));
}

bool CUIParticleSystem::initWithDictionary(const Dictionary& plist)
{
    return initWithDictionary(plist, "");
}

// The settings come first, then InitData, then the texture. A false from the settings or from a
// broken embedded picture ends the load part way, and the values read so far stay set.
bool CUIParticleSystem::initWithDictionary(const Dictionary& plist, const std::string& folder)
{
    // "EmitterType" is the shape; "emitterType" is the mode.
    if (plist.has("EmitterType"))
        m_shape = static_cast<EmitterShape>(plist.intValue("EmitterType"));
    if (!_readSettings(plist, plist.intValue("maxParticles")))
        return false;
    // Replaces the rate that _readSettings derived from the pool size and the life, so it has to
    // come after that call.
    if (m_shape == EmitterShape::Line)
        setEmissionRate(plist.floatValue("EmissionRate"));
    InitData();
    // With a batch the load ends here, and the list's texture is not read.
    if (m_batch)
        return true;

    m_opacityModifyRGB = false;
    const std::string& name = plist.text("textureFileName");
    // Directories inside the stored name are dropped: "art/smoke.png" with the folder "effects/"
    // is looked for as "effects/smoke.png".
    const std::string path = folder + name.substr(name.rfind('/') + 1);
    engine::Texture* texture = name.empty() ? nullptr : _tryTexture(path);
    if (!texture)
        return _readEmbeddedTexture(plist, path);
    setTexture(texture);
    return true;
}

bool CUIParticleSystem::_readSettings(const Dictionary& plist, int totalParticles)
{
    if (!initWithTotalParticles(totalParticles))
        return false;

    m_settings = engine::ParticleSettings::fromDictionary(plist, m_settings);
    // Comes after the parsing, so an end radius variance given by the list has no effect in this
    // mode.
    if (m_settings.mode == Mode::Radius)
        setEndRadiusVar(0);
    // The rate stays zero until the list is accepted. The last step sets the real one: 100
    // particles with a life of 2 give a rate of 50.
    setEmissionRate(0);
    setPosition(plist.floatValue("sourcePositionx"), plist.floatValue("sourcePositiony"));
    // The qualified name calls the base class directly, past any override of setBlendFunc.
    TexturedNode::setBlendFunc({static_cast<unsigned>(plist.intValue("blendFuncSource")),
                                static_cast<unsigned>(plist.intValue("blendFuncDestination"))});
    // The stored number must agree with the mode that the parsed settings hold, or the load fails.
    if (plist.intValue("emitterType") != static_cast<int>(m_settings.mode))
        return false;

    if (m_settings.mode == Mode::Gravity && plist.has("rotationIsDir"))
        m_rotationIsDir = plist.boolValue("rotationIsDir");
    if (m_settings.mode == Mode::Gravity && plist.has("b3DEffect"))
        _readSpace(plist);
    if (plist.has("DistortionType"))
        m_distortion = static_cast<ParticleDistortion>(plist.intValue("DistortionType"));

    // No life gives an infinite rate, which fills the pool in the first step.
    setEmissionRate(static_cast<float>(m_totalParticles) / getLife());
    return true;
}

// The presence of "b3DEffect" leads here, not its value, so the other fields are filled even when
// the mode is off. The defaults of ParticleSpace are all overwritten, the mass of 1 and the
// elevation limits included.
void CUIParticleSystem::_readSpace(const Dictionary& plist)
{
    m_space.enabled = plist.boolValue("b3DEffect");
    m_space.tilt = plist.floatValue("RotRadians");
    m_space.floor = plist.floatValue("CollisionPlane");
    m_space.diesOnFloor = plist.boolValue("bPlayCollisionEffect");
    m_space.bouncesOnFloor = plist.boolValue("bCollisonEvent");
    // An effect named in the list counts only when particles die on the floor.
    m_space.collisionEffect = m_space.diesOnFloor ? plist.text("CollisionEffect") : "";
    m_space.damping = {plist.floatValue("dump"), plist.floatValue("dumpVar")};
    m_space.mass = {plist.floatValue("mass"), plist.floatValue("massVar")};
    m_space.maxY = plist.floatValue("maxYAngle");
    m_space.minY = plist.floatValue("minYAngle");
}

void CUIParticleSystem::_readLine(const Dictionary& plist)
{
    m_line.minIncrement = plist.floatValue("lineMinIncrement");
    m_line.maxIncrement = plist.floatValue("lineMaxIncrement");
    m_line.maxDeviation = plist.floatValue("lineMaxDeviation");
    m_line.driftDeviation = plist.floatValue("lineAffectMaxDeviation");
    m_line.driftPeriod = plist.floatValue("lineAffectTimeUpdate");
    m_line.driftFactor = plist.floatValue("lineAffectDrift");
    m_line.driftDirection = {plist.floatValue("lineAffectEndX"), plist.floatValue("lineAffectEndY")};
}

engine::Texture* CUIParticleSystem::_tryTexture(const std::string& path)
{
    return Files::exists(path) ? engine::TextureCache::shared().addImage(path) : nullptr;
}

// A list without picture data is accepted and simply sets no texture. Otherwise each stage runs
// only if the one before it gave a result, and a failure in one of them fails the whole load.
bool CUIParticleSystem::_readEmbeddedTexture(const Dictionary& plist, const std::string& key)
{
    const std::string& text = plist.text("textureImageData");
    if (text.empty())
        return true;

    const std::optional<std::string> packed = engine::decodeBase64(text);
    const std::optional<std::string> bytes = packed ? engine::inflate(*packed) : std::nullopt;
    std::optional<engine::Image> image = bytes ? engine::Image::decode(*bytes) : std::nullopt;
    if (!image)
        return false;
    // Cached under the path that was tried for the file. The image is moved from here and must not
    // be used afterwards.
    setTexture(engine::TextureCache::shared().addImage(std::move(*image), key));
    return true;
}
