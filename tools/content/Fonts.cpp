#include "Canvas.h"
#include "Converters.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kSubpixels = 64; // FreeType measures in 64ths of a pixel
constexpr uint8_t kOutlineShade = 28;

template <auto release>
struct Releaser
{
    void operator()(auto* handle) const { release(handle); }
};

template <typename Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

void check(FT_Error error)
{
    if (error != 0)
        throw ContentError("FreeType error " + std::to_string(error));
}

// How much of each pixel a glyph covers. `left` and `top` place it from the pen, y up.
struct Coverage
{
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> values;

    uint8_t at(int x, int y) const
    {
        const int column = x - left, row = top - y;
        return column >= 0 && column < width && row >= 0 && row < height ? values[row * width + column] : 0;
    }
};

struct Glyph
{
    int code;
    int advance;
    Coverage letter;
    Coverage outline;
};

class Typeface
{
public:
    Typeface(const fs::path& file, const TiXmlElement& font)
    {
        FT_Library library = nullptr;
        check(FT_Init_FreeType(&library));
        m_library.reset(library);

        FT_Face face = nullptr;
        check(FT_New_Face(library, file.c_str(), 0, &face));
        m_face.reset(face);
        const double size = numberOr(font, "size", 24) * kSubpixels;
        check(FT_Set_Char_Size(face, std::lround(size * numberOr(font, "squeeze", 1)), std::lround(size), 0, 0));

        FT_Stroker stroker = nullptr;
        check(FT_Stroker_New(library, &stroker));
        m_stroker.reset(stroker);
        FT_Stroker_Set(stroker, std::lround(numberOr(font, "outline", 0) * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }

    int ascent() const { return static_cast<int>(m_face->size->metrics.ascender / kSubpixels); }
    int lineHeight() const { return static_cast<int>(m_face->size->metrics.height / kSubpixels) + 1; }

    Glyph glyph(int code) const
    {
        check(FT_Load_Char(m_face.get(), code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT));
        const int advance = static_cast<int>((m_face->glyph->advance.x + kSubpixels / 2) / kSubpixels);
        return {code, advance, _rasterise(/*outlined*/ false), _rasterise(/*outlined*/ true)};
    }

private:
    Coverage _rasterise(bool outlined) const
    {
        FT_Glyph shape = nullptr;
        check(FT_Get_Glyph(m_face->glyph, &shape));
        if (outlined)
            check(FT_Glyph_StrokeBorder(&shape, m_stroker.get(), /*inside*/ false, /*destroy*/ true));
        check(FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true));
        const Owned<FT_Glyph, FT_Done_Glyph> owner(shape);

        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = rendered.bitmap;
        Coverage coverage{
            rendered.left, rendered.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
        for (int row = 0; row < coverage.height; ++row)
        {
            const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
            coverage.values.insert(coverage.values.end(), first, first + coverage.width);
        }
        return coverage;
    }

    Owned<FT_Library, FT_Done_FreeType> m_library;
    Owned<FT_Face, FT_Done_Face> m_face;
    Owned<FT_Stroker, FT_Stroker_Done> m_stroker;
};

// White letters on a dark outline: a label's colour then tints the letters only.
void paint(const Glyph& glyph, const SDL_Rect& area, Canvas& canvas)
{
    for (int row = 0; row < area.h; ++row)
    {
        for (int column = 0; column < area.w; ++column)
        {
            const int x = glyph.outline.left + column, y = glyph.outline.top - row;
            const uint8_t letter = glyph.letter.at(x, y);
            const uint8_t shade = std::max(letter, kOutlineShade);
            canvas.at(area.x + column, area.y + row) = {shade, shade, shade, std::max(letter, glyph.outline.at(x, y))};
        }
    }
}

Outputs convertBitmapFont(const Task& task, const TiXmlElement& font)
{
    const Typeface typeface(task.fontFolder / requiredText(font, "from"), font);
    const std::vector<double> ranges = numbersOf(font, "ranges", 2);

    std::vector<Glyph> glyphs;
    std::vector<SDL_Rect> areas;
    for (size_t first = 0; first + 1 < ranges.size(); first += 2)
    {
        for (int code = static_cast<int>(ranges[first]); code <= ranges[first + 1]; ++code)
        {
            glyphs.push_back(typeface.glyph(code));
            areas.push_back({0, 0, glyphs.back().outline.width, glyphs.back().outline.height});
        }
    }
    const SDL_Point size = pack(areas);
    Canvas canvas(size.x, size.y);

    const fs::path fontFile = task.outputFolder / requiredText(font, "name");
    const fs::path textureFile = fs::path(fontFile).replace_extension(".png");
    TiXmlElement description("font");
    description.SetAttribute("texture", textureFile.filename().string());
    description.SetAttribute("lineHeight", typeface.lineHeight());
    description.SetAttribute("base", typeface.ascent());
    for (size_t index = 0; index < glyphs.size(); ++index)
    {
        const Glyph& glyph = glyphs[index];
        paint(glyph, areas[index], canvas);
        TiXmlElement& entry = appendElement(description, "glyph");
        entry.SetAttribute("code", glyph.code);
        setArea(entry, areas[index]);
        entry.SetAttribute("left", glyph.outline.left);
        entry.SetAttribute("top", typeface.ascent() - glyph.outline.top);
        entry.SetAttribute("advance", glyph.advance);
    }
    saveXml(description, fontFile);
    canvas.savePng(textureFile);
    return {fontFile, textureFile};
}

} // namespace

Outputs convertFonts(const Task& task)
{
    const TiXmlDocument document = loadXml(task.source);
    Outputs outputs;
    for (const TiXmlElement* font : childrenOf(*document.RootElement(), "bitmap"))
    {
        const Outputs files = convertBitmapFont(task, *font);
        outputs.insert(outputs.end(), files.begin(), files.end());
    }
    for (const TiXmlElement* font : childrenOf(*document.RootElement(), "outline"))
    {
        outputs.push_back(task.outputFolder / requiredText(*font, "name"));
        fs::create_directories(outputs.back().parent_path());
        fs::copy_file(task.fontFolder / requiredText(*font, "from"), outputs.back(),
                      fs::copy_options::overwrite_existing);
    }
    return outputs;
}
