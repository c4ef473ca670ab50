#include "Engine/graphics/fonts/TrueTypeFont.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <filesystem>
#include <map>
#include <utility>

namespace engine
{

namespace
{

struct FontFile
{
    // The face reads from these for as long as it lives.
    std::string bytes;
    FT_Face face = nullptr;
    std::map<int, TrueTypeFont> sizes;
};

// The bytes of all the fonts kept together, each whole for as long as the process lives: far above the game's one font
// of 0.8 MB, or a few that cover every script at some 20 MB each.
constexpr std::uintmax_t kMostFontBytes = std::uintmax_t{256} << 20;

// No glyph of a real font comes near this many times its size either way.
constexpr int kLargestGlyphInSizes = 4;

// FreeType measures in 64ths of a pixel.
int toPixels(FT_Pos length)
{
    return static_cast<int>((length + 32) >> 6);
}

FT_Library library()
{
    static FT_Library library = nullptr;
    if (!library)
        FT_Init_FreeType(&library);
    return library;
}

FontFile& openFile(const std::string& path)
{
    static auto& files = *new std::map<std::string, FontFile>;
    static std::uintmax_t bytesKept = 0;

    const auto [entry, isNew] = files.try_emplace(Files::fullPath(path));
    FontFile& file = entry->second;
    if (isNew)
    {
        // Asked before the file is read; one that would pass the whole is named once, and the default font stands in.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(entry->first, error);
        if (!error && bytesKept + size > kMostFontBytes)
        {
            logError("The font %s is not read: its %ju MB with the %ju MB of the fonts kept pass the %ju MB that they "
                     "may take together",
                     path.c_str(), size >> 20, bytesKept >> 20, kMostFontBytes >> 20);
            return file;
        }
        file.bytes = Files::read(path, Files::Kind::Font).value_or("");
        bytesKept += file.bytes.size();
        const auto* data = reinterpret_cast<const FT_Byte*>(file.bytes.data());
        if (FT_New_Memory_Face(library(), data, static_cast<FT_Long>(file.bytes.size()), 0, &file.face) != FT_Err_Ok &&
            !Files::refused(path))
        {
            logError("cannot read the font %s", path.c_str());
            MissingContent::fault(path, "not a readable font");
        }
    }
    return file;
}

} // namespace

TrueTypeFont* TrueTypeFont::load(const std::string& path, int pixelSize)
{
    FontFile& file = openFile(path);
    return file.face ? &file.sizes.try_emplace(pixelSize, file.face, pixelSize, path).first->second : nullptr;
}

TrueTypeFont::TrueTypeFont(FT_Face face, int pixelSize, std::string path)
    : m_face(face), m_pixelSize(pixelSize), m_path(std::move(path))
{
    if (FT_New_Size(m_face, &m_size) == FT_Err_Ok)
        FT_Activate_Size(m_size);
    FT_Set_Pixel_Sizes(m_face, 0, m_pixelSize);
    m_ascent = toPixels(m_face->size->metrics.ascender);
    m_lineHeight = m_ascent - toPixels(m_face->size->metrics.descender);
}

const TrueTypeFont::Glyph& TrueTypeFont::glyph(char16_t character)
{
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew && character >= u' ')
        entry->second = render(character);
    return entry->second;
}

TrueTypeFont::Glyph TrueTypeFont::render(char16_t character) const
{
    if (m_size)
        FT_Activate_Size(m_size);
    else
        FT_Set_Pixel_Sizes(m_face, 0, m_pixelSize);
    if (FT_Load_Char(m_face, character, FT_LOAD_NO_BITMAP) != FT_Err_Ok)
        return {};
    FT_GlyphSlotRec& outline = *m_face->glyph;
    if (outline.format == FT_GLYPH_FORMAT_OUTLINE)
    {
        FT_BBox box;
        FT_Outline_Get_CBox(&outline.outline, &box);
        const long largest = static_cast<long>(kLargestGlyphInSizes) * m_pixelSize;
        const long width = (box.xMax - box.xMin) >> 6;
        const long height = (box.yMax - box.yMin) >> 6;
        if (width > largest || height > largest)
        {
            if (!std::exchange(m_toldOfLargeGlyph, true))
                logError("a glyph of the font %s at %d pixels would be %ld x %ld, larger than a glyph may be",
                         m_path.c_str(), m_pixelSize, width, height);
            return {};
        }
    }
    if (FT_Render_Glyph(&outline, FT_RENDER_MODE_NORMAL) != FT_Err_Ok)
        return {};

    const FT_GlyphSlotRec& slot = *m_face->glyph;
    Glyph glyph;
    glyph.left = slot.bitmap_left;
    glyph.top = slot.bitmap_top;
    glyph.width = static_cast<int>(slot.bitmap.width);
    glyph.height = static_cast<int>(slot.bitmap.rows);
    glyph.advance = toPixels(slot.advance.x);
    for (int y = 0; y < glyph.height; ++y)
    {
        const unsigned char* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

} // namespace engine
