/*
 * Reads sprite sheets and hands out their frames by name. readSheet() parses a sheet once and
 * keeps the result under its full path; addSpriteFramesWithFile() then loads the picture and makes
 * frames from the parsed geometry. The loaded flag lets later calls skip that second step.
 * Whatever drops frames must therefore clear the flag, or they would not come back when the sheet
 * is next asked for.
 */
#include "Engine/graphics/SpriteFrameCache.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/graphics/AtlasFile.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/Files.h"

#include <utility>

namespace engine
{

namespace
{

FrameGeometry readGeometry(const TiXmlElement& frame)
{
    FrameGeometry geometry;
    geometry.rect = AtlasFile::rect(frame);
    geometry.rotated = AtlasFile::number(frame, "rotated") != 0;
    geometry.offset = {AtlasFile::number(frame, "offsetX"), AtlasFile::number(frame, "offsetY")};
    // A frame without a source size counts as untrimmed.
    geometry.originalSize = {AtlasFile::number(frame, "sourceW", geometry.rect.size.width),
                             AtlasFile::number(frame, "sourceH", geometry.rect.size.height)};
    return geometry;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

Texture* SpriteFrameCache::addSpriteFramesWithFile(const std::string& path)
{
    Sheet* sheet = readSheet(path);
    if (!sheet)
        return nullptr;
    Texture* texture = TextureCache::shared().addImage(sheet->texturePath);
    // The flag is set only when the picture is missing. The report is made once, but the picture
    // is tried again at each call.
    if (!texture && !std::exchange(sheet->toldOfNoPicture, true))
    {
        logError("Sheet %s: no picture", path.c_str());
        MissingContent::fault(path, "no picture");
    }
    if (!texture || sheet->loaded)
        return texture;

    for (const auto& [name, geometry] : sheet->frames)
    {
        // A name already present keeps its frame, whichever sheet it came from. After a sweep this
        // adds back only the frames that are gone.
        if (!m_frames.find(name))
            m_frames.add(name, makeRef<SpriteFrame>(texture, geometry));
    }
    sheet->loaded = true;
    return texture;
}

void SpriteFrameCache::prefetchSheet(const std::string& path)
{
    if (const Sheet* sheet = readSheet(path); sheet && !sheet->loaded)
        TextureCache::shared().prefetch(sheet->texturePath);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    SpriteFrame* frame = m_frames.find(name);
    if (!frame)
        MissingContent::file(name);
    return frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameOfSheet(const std::string& sheetPath, const std::string& name)
{
    Texture* const texture = addSpriteFramesWithFile(sheetPath);
    const Sheet* const sheet = texture ? readSheet(sheetPath) : nullptr;
    if (!sheet)
        return spriteFrameByName(name);
    if (SpriteFrame* cached = m_frames.find(name); cached && cached->getTexture() == texture)
        return cached;
    // The name is held by a frame of another texture, so this one is made anew at each call and
    // left out of the cache.
    if (const auto frame = sheet->frames.find(name); frame != sheet->frames.end())
        return make<SpriteFrame>(texture, frame->second);
    MissingContent::file(name);
    return nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& path)
{
    // Looks only among the sheets already parsed, so that removing an unknown one reads no file.
    const auto sheet = m_sheets.find(Files::fullPath(path));
    if (sheet == m_sheets.end())
        return;

    // Goes by name alone, so a frame of the same name from another sheet is dropped too. Hence all
    // sheets must lose their loaded flag, not just this one.
    for (const auto& [name, geometry] : sheet->second.frames)
        m_frames.remove(name);
    forgetLoadedSheets();
}

void SpriteFrameCache::autoRemoveUnusedSpriteFrames(int limit, int stride)
{
    if (m_frames.sweep(limit, stride))
        forgetLoadedSheets();
}

// The pointer stays good while other sheets are added, because a std::map does not move its
// elements.
SpriteFrameCache::Sheet* SpriteFrameCache::readSheet(const std::string& path)
{
    const std::string fullPath = Files::fullPath(path);
    if (const auto known = m_sheets.find(fullPath); known != m_sheets.end())
        return &known->second;
    if (m_unreadable.contains(fullPath))
        return nullptr;

    AtlasFile file;
    if (!file.read(path, "sheet", "frame"))
    {
        m_unreadable.insert(fullPath);
        return nullptr;
    }

    Sheet& sheet = m_sheets[fullPath];
    sheet.texturePath = file.texturePath();
    for (auto* frame = file.root().FirstChildElement("frame"); frame; frame = frame->NextSiblingElement("frame"))
    {
        // Frames without a name are skipped.
        if (const char* name = frame->Attribute("name"))
            sheet.frames.try_emplace(name, readGeometry(*frame));
    }
    return &sheet;
}

void SpriteFrameCache::forgetLoadedSheets()
{
    for (auto& [path, sheet] : m_sheets)
        sheet.loaded = false;
}

} // namespace engine
