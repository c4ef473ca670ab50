/*
 * Builds a particle system from a property list and gives its quads either sheet tiles or the
 * shape of a ribbon. Loading runs from initWithFile through a shared cache of parsed lists to
 * initWithDictionary, which reads the settings, prepares the derived values and then sets the
 * texture; the tile animation comes last because it needs that texture. After that,
 * updateQuadWithParticle picks a particle's tile and leaves the placing to the base class, or lays
 * out a band itself. Drawing is held back while a needed texture has no image.
 */
#include "scene/particles/AnimationParticleQuadSystem.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/io/Dictionary.h"
#include "Engine/io/Files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

using engine::Dictionary;
using engine::Point;
using engine::Quad;
using engine::Texture;

namespace
{

constexpr int kFirstContinuousPool = 32;

class ListCache
{
public:
    static ListCache& shared()
    {
        // Made with new and not deleted, so the cache can still be used while other static objects
        // are being destroyed.
        static auto* cache = new ListCache;
        return *cache;
    }

    // Null when the file cannot be read. A list stays for reuse within the bytes that the kept lists' files may take
    // together, the least recently used leaving first: effects name as many lists as their table holds.
    std::shared_ptr<const Dictionary> find(const std::string& file)
    {
        ++m_uses;
        if (const auto known = m_entries.find(file); known != m_entries.end())
        {
            known->second.secondsLeft = kKeepSeconds;
            known->second.lastUse = m_uses;
            return known->second.list;
        }
        // Weighed before the file is read; what cannot be weighed is counted as nothing, as it reads as nothing.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(engine::Files::fullPath(file), error);
        const std::uintmax_t bytes = error ? 0 : size;
        // A failed read is kept as a null list too, so a faulty file is not read again at each
        // request while its entry lasts.
        std::optional<Dictionary> read = Dictionary::fromFile(file);
        std::shared_ptr<const Dictionary> list = read ? std::make_shared<const Dictionary>(std::move(*read)) : nullptr;
        if (bytes > kMostBytes)
            return list;
        // This ends even for a big list: once the map is empty m_bytes is 0, and a list above the
        // limit has already been returned without being kept. Callers that hold a dropped list
        // keep it alive through their shared pointer.
        while (!m_entries.empty() && (m_bytes + bytes > kMostBytes || m_entries.size() >= kMostLists))
            _dropLeastRecentlyUsed();
        m_entries.emplace(file, Entry{list, kKeepSeconds, bytes, m_uses});
        m_bytes += bytes;
        return list;
    }

    void age(float seconds)
    {
        m_sinceSweep += seconds;
        if (m_sinceSweep <= kSweepSeconds)
            return;
        // The time is taken off in lumps at each sweep, however recently an entry was used. With
        // steps of one second a sweep comes every 301 seconds, so an entry goes from 600 to 299 to
        // -2 and leaves at the second sweep after its last use.
        for (auto& [file, entry] : m_entries)
            entry.secondsLeft -= m_sinceSweep;
        std::erase_if(m_entries, [this](const auto& item) {
            if (item.second.secondsLeft >= 0)
                return false;
            // The predicate also does the bookkeeping: m_bytes must remain the sum over the kept
            // entries, or find would evict too early or too late.
            m_bytes -= item.second.bytes;
            return true;
        });
        m_sinceSweep = 0;
    }

    std::uintmax_t bytes() const { return m_bytes; }

private:
    static constexpr float kKeepSeconds = 600;
    static constexpr float kSweepSeconds = 300;
    // Far above the game's lists of a few kilobytes each, or a few hundred of them.
    static constexpr std::uintmax_t kMostBytes = std::uintmax_t{64} << 20;
    static constexpr std::size_t kMostLists = 4096;

    struct Entry
    {
        std::shared_ptr<const Dictionary> list;
        float secondsLeft = 0;
        std::uintmax_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    void _dropLeastRecentlyUsed()
    {
        const auto oldest = std::ranges::min_element(
            m_entries, [](const auto& one, const auto& other) { return one.second.lastUse < other.second.lastUse; });
        m_bytes -= oldest->second.bytes;
        m_entries.erase(oldest);
    }

    std::map<std::string, Entry> m_entries;
    std::uintmax_t m_bytes = 0;
    std::uint64_t m_uses = 0;
    float m_sinceSweep = 0;
};

// A band from the particle to the one before it, as wide as the particle.
void setBand(Quad& quad, Point position, const tCUIParticle& particle)
{
    const Point along = particle.offsetToPrevious.normalized();
    // Half the particle's size, at right angles to the band. The sign keeps this vector from
    // pointing down, so the picture does not flip when the band runs left: for size 10, the offset
    // (30, 40) gives (-4, 3) and (-30, 40) gives (4, 3).
    const Point up = Point(-along.y, along.x) * (along.x >= 0 ? particle.size : -particle.size) / 2;
    quad.bottomLeft.setPosition(position - up);
    quad.topLeft.setPosition(position + up);
    quad.bottomRight.setPosition(position - up + particle.offsetToPrevious);
    quad.topRight.setPosition(position + up + particle.offsetToPrevious);
}

} // namespace

AnimationParticleQuadSystem* AnimationParticleQuadSystem::create(const std::string& file, bool selfRender)
{
    auto* system = engine::make<AnimationParticleQuadSystem>();
    system->setSelfRender(selfRender);
    system->initWithFile(file);
    return system;
}

AnimationParticleQuadSystem* AnimationParticleQuadSystem::create(bool selfRender)
{
    auto* system = engine::create<AnimationParticleQuadSystem>();
    system->setSelfRender(selfRender);
    return system;
}

void AnimationParticleQuadSystem::updateDictionChache(float seconds)
{
    ListCache::shared().age(seconds);
}

std::uintmax_t AnimationParticleQuadSystem::keptListBytes()
{
    return ListCache::shared().bytes();
}

bool AnimationParticleQuadSystem::initWithFile(const std::string& file)
{
    // Set before anything is loaded, since _besideList takes the folder of the textures from it.
    m_plistPath = engine::Files::fullPath(file);
    const std::shared_ptr<const Dictionary> plist = ListCache::shared().find(file);
    if (!plist)
        return true;
    initWithDictionary(*plist);

    // A compressed texture has no alpha; a picture of the same name holds it.
    constexpr std::string_view kCompressed = ".ktx";
    std::string name = plist->text("textureFileName");
    if (const size_t ending = name.rfind(kCompressed); ending != std::string::npos)
        addTexture(_textureBesideList(name.replace(ending, kCompressed.size(), ".png")), 1);

    if (plist->intValue("Animation") != 0)
    {
        // The texture set by initWithDictionary is handed back in; the frame rectangle matters
        // only when the list gives no tile size.
        const engine::Rect frame(0, 0, plist->intValue("FrameX"), plist->intValue("FrameY"));
        setTextureWithRectForAnimation(getTexture(), frame, plist->intValue("TileX"), plist->intValue("TileY"),
                                       plist->intValue("FrameNum"), plist->intValue("RemoveParticle") != 0);
        m_randomFirstTile = plist->intValue("RandomFrame") != 0;
    }
    return true;
}

bool AnimationParticleQuadSystem::initWithDictionary(const Dictionary& plist)
{
    if (plist.has("ContinueEmitter"))
        m_continueEmitter = plist.boolValue("ContinueEmitter");
    // A continuous emitter ignores the list's maximum: it starts with 32 slots and doubles them in
    // addParticle when they run out.
    if (!_readSettings(plist, m_continueEmitter ? kFirstContinuousPool : plist.intValue("maxParticles")))
        return false;
    if (getEmitterMode() == Mode::Gravity && plist.has("RealEmitterType"))
        m_shape = static_cast<EmitterShape>(plist.intValue("RealEmitterType"));
    if (m_continueEmitter)
        setEmissionRate(plist.floatValue("EmissionRate"));
    if (m_shape == EmitterShape::Line)
        _readLine(plist);
    // Must follow the settings and the line's values, as it derives the tilt, the line's length
    // and the drift's unit direction from them.
    InitData();
    if (getBatchNode())
        return true;

    setOpacityModifyRGB(false);
    const std::string& name = plist.text("textureFileName");
    if (name.empty())
        return _readEmbeddedTexture(plist, _besideList(name));

    // setTexture may swap the blend function for one that suits the texture's alpha. The list's
    // own choice is put back through TexturedNode, which bypasses that adjustment.
    const engine::BlendFunc blendOfList = getBlendFunc();
    setTexture(_textureBesideList(name));
    TexturedNode::setBlendFunc(blendOfList);
    return true;
}

// A name in the list's own folder.
std::string AnimationParticleQuadSystem::_besideList(const std::string& name) const
{
    // For a path without a slash, npos + 1 wraps to 0, the folder is empty and the name stands
    // alone.
    return m_plistPath.substr(0, m_plistPath.rfind('/') + 1) + name;
}

// An empty texture stands for a missing picture, and keeps the system from drawing.
Texture* AnimationParticleQuadSystem::_textureBesideList(const std::string& name) const
{
    Texture* texture = _tryTexture(_besideList(name));
    return texture ? texture : engine::make<Texture>();
}

void AnimationParticleQuadSystem::setTextureWithRectForAnimation(Texture* texture, const engine::Rect& rect,
                                                                 int tileWidth, int tileHeight, int frameNum,
                                                                 bool removeParticle)
{
    if (!texture || !texture->hasImage())
        return;
    CUIParticleSystem::setTexture(texture);
    m_sheetSize = texture->getContentSize();
    m_tileWidth = tileWidth;
    m_tileHeight = tileHeight;
    m_removeAfterLastTile = removeParticle;
    if (!_hasTiles())
    {
        initTexCoordsWithRect(rect);
        return;
    }
    calculateMaxItems();
    // A rate of 10 tiles a second holds each for 0.1 seconds; a rate below 1 gives -1, which stops
    // the animation and also avoids a division by zero.
    m_frameSeconds = frameNum < 1 ? -1 : 1.0f / frameNum;
}

void AnimationParticleQuadSystem::setDisplayFrameForAnimation(const engine::SpriteFrame& frame, int tileWidth,
                                                              int tileHeight, int frameNum, bool removeParticle)
{
    setTextureWithRectForAnimation(frame.getTexture(), frame.getRect(), tileWidth, tileHeight, frameNum,
                                   removeParticle);
}

void AnimationParticleQuadSystem::calculateMaxItems()
{
    // Whole tiles only: 256 pixels hold 4 columns of 60, and the rest is left out. The tile size
    // must be above 0, which the caller has checked with _hasTiles.
    m_columns = getTexture()->getPixelsWide() / m_tileWidth;
    m_rows = getTexture()->getPixelsHigh() / m_tileHeight;
}

void AnimationParticleQuadSystem::addTexture(Texture* texture, int index)
{
    if ((index != 1 && index != 2) || texture == getAddTexture(index))
        return;
    m_addedTextures[index - 1] = texture;
    updateBlendFunc();
}

Texture* AnimationParticleQuadSystem::getAddTexture(int index) const
{
    return index == 1 || index == 2 ? m_addedTextures[index - 1].get() : nullptr;
}

void AnimationParticleQuadSystem::setVisible(bool visible)
{
    CUIParticleSystemQuad::setVisible(visible);
    if (visible || !getBatchNode())
        return;
    // The update of a hidden system returns before it writes quads, so those in the batch would
    // keep their last shape and stay on show unless emptied here.
    for (unsigned index = 0; index < getParticleCount(); ++index)
    {
        if (Quad* quad = _quadOf(m_particles[index]))
            quad->setRect({});
    }
}

void AnimationParticleQuadSystem::draw()
{
    Texture* const first = getAddTexture(1);
    // A first added texture without an image blocks the drawing as well, whereas having no added
    // texture at all does not.
    if (!getTexture() || !getTexture()->hasImage() || (first && !first->hasImage()))
        return;
    if (!m_textureReady)
        reUpdateTex();
    // The second texture is bound only along with a first one; alone on index 2 it has no effect
    // here.
    if (first && engine::Renderer::shared().beginRawDraw())
    {
        first->bind(1);
        if (Texture* second = getAddTexture(2))
            second->bind(2);
    }
    CUIParticleSystemQuad::draw();
}

void AnimationParticleQuadSystem::reUpdateTex()
{
    if (m_textureReady)
        return;
    initTexCoordsWithRect(_rectToApply());
    if (getTexture())
        m_sheetSize = getTexture()->getContentSize();
    m_textureReady = true;
}

bool AnimationParticleQuadSystem::_advanceTile(tCUIParticle& particle, float seconds) const
{
    if (m_randomFirstTile && !particle.frameChosen && m_columns > 0 && m_rows > 0)
    {
        // With 4 columns, 4 rows and a fraction of 0.6 this is tile 9: column 1, row 2. The
        // fraction can round up to exactly 1, giving tile 16, and the remainder by the rows brings
        // that back to row 0.
        const int tile = static_cast<int>(m_columns * m_rows * _randomFraction());
        particle.frameColumn = tile % m_columns;
        particle.frameRow = tile / m_columns % m_rows;
        particle.frameChosen = true;
    }
    if (m_frameSeconds <= 0)
        return true;

    particle.frameTimer += seconds;
    // A long step can pass several tiles: at 0.1 seconds a tile, a timer of 0.25 moves on by two
    // and keeps 0.05 for the next step.
    while (particle.frameTimer >= m_frameSeconds)
    {
        particle.frameTimer -= m_frameSeconds;
        if (++particle.frameColumn < m_columns)
            continue;
        particle.frameColumn = 0;
        if (++particle.frameRow < m_rows)
            continue;
        particle.frameRow = 0;
        // The particle is not removed here, in the middle of the quad pass; the next update finds
        // its life used up and frees the slot.
        if (m_removeAfterLastTile)
            particle.timeToLive = 0;
        return false;
    }
    return true;
}

// Tiles show upside down; sheets are drawn for that.
void AnimationParticleQuadSystem::_showTile(Quad& quad, const tCUIParticle& particle) const
{
    // Texture coordinates are shares of the sheet: tiles of 64 on a sheet of 256 by 256 put column
    // 1, row 2 at 0.25 to 0.5 across and 0.5 to 0.75 down the rows.
    const float width = m_tileWidth / m_sheetSize.width;
    const float height = m_tileHeight / m_sheetSize.height;
    const float left = static_cast<float>(m_tileWidth * particle.frameColumn) / m_sheetSize.width;
    const float bottom = static_cast<float>(m_tileHeight * particle.frameRow) / m_sheetSize.height;
    _setTexCoords(quad, left, left + width, bottom + height, bottom);
}

void AnimationParticleQuadSystem::updateQuadWithParticle(tCUIParticle* particle, Point position, float seconds)
{
    Quad* quad = _quadOf(*particle);
    // When the sheet has just been run through, the quad is left as it was, so the previous tile
    // stays for this step instead of the first one flashing up.
    if (!quad || (_hasTiles() && !_advanceTile(*particle, seconds)))
        return;
    if (_hasTiles())
        _showTile(*quad, *particle);

    if (m_distortion != ParticleDistortion::Ribbon)
    {
        CUIParticleSystemQuad::updateQuadWithParticle(particle, position, seconds);
        return;
    }
    // A ribbon takes its direction from the neighbouring particle, so the particle's own rotation
    // plays no part and the base class is not called.
    quad->setColor(_colorOf(*particle));
    setBand(*quad, position, *particle);
}
