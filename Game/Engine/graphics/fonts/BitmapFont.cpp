/*
 * Fills a bitmap font's glyph table and optional plate from its XML file, and hands out one shared
 * copy for each full path. A load looks among the kept fonts first, then among the failed paths,
 * and turns to the file only when both miss. The font is filled before it enters the map, so
 * callers get a finished, const object.
 */
#include "Engine/graphics/fonts/BitmapFont.h"

#include "Engine/graphics/AtlasFile.h"
#include "Engine/io/Files.h"

#include <limits>
#include <map>
#include <set>

namespace engine
{

const BitmapFont* BitmapFont::load(const std::string& path)
{
    static auto& fonts = *new std::map<std::string, BitmapFont>;
    // Those that could not be read, or were refused for their size, which are neither read nor named again: every
    // label of the font asks for it.
    static auto& unreadable = *new std::set<std::string>;

    const std::string fullPath = Files::fullPath(path);
    if (const auto known = fonts.find(fullPath); known != fonts.end())
        return &known->second;
    if (unreadable.contains(fullPath))
        return nullptr;

    AtlasFile file;
    if (!file.read(path, "font", "glyph"))
    {
        unreadable.insert(fullPath);
        return nullptr;
    }
    BitmapFont font;
    font.read(file);
    // Map nodes stay put when others are added, so pointers handed out earlier remain valid.
    return &fonts.emplace(fullPath, std::move(font)).first->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char16_t character) const
{
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

void BitmapFont::read(const AtlasFile& file)
{
    m_texturePath = file.texturePath();
    m_lineHeight = AtlasFile::number(file.root(), "lineHeight");
    for (auto* glyph = file.root().FirstChildElement("glyph"); glyph; glyph = glyph->NextSiblingElement("glyph"))
    {
        const float code = AtlasFile::number(*glyph, "code");
        // Checked while still a float, since converting a value that char16_t cannot hold is
        // undefined: 65535 passes, 65536 is skipped.
        if (code <= 0 || code > std::numeric_limits<char16_t>::max() || code == u'\n')
            continue;
        // A code listed twice keeps its last entry.
        m_glyphs[static_cast<char16_t>(code)] = {AtlasFile::rect(*glyph), AtlasFile::number(*glyph, "left"),
                                                 AtlasFile::number(*glyph, "top"),
                                                 AtlasFile::number(*glyph, "advance")};
    }
    if (const TiXmlElement* plate = file.root().FirstChildElement("plate"))
    {
        const Rect rect = AtlasFile::rect(*plate);
        // With a cap of 10, a plate 20 wide is dropped and one 21 wide is kept.
        const float cap = AtlasFile::number(*plate, "cap");
        // Ends that meet or overlap leave no middle to stretch.
        if (rect.size.width > 2 * cap && rect.size.height > 0 && cap >= 0)
            m_plate = Plate{rect, cap};
    }
}

} // namespace engine
