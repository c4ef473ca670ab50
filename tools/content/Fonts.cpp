/*
 * Renders ranges of characters from a font file into one PNG sheet with an XML description of
 * where each glyph lies, and copies other fonts unchanged. A Typeface loads one character at a
 * time and rasterises it twice, as the bare letter and as the letter grown by its outline. Glyphs
 * and their areas are kept in two lists that match by index, with the area of an optional plate
 * last. Packing gives the areas their places, and only then can the sheet be created, painted and
 * described.
 */
#include "Canvas.h"
#include "Converters.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr int kSubpixels = 64; // FreeType measures in 64ths of a pixel
constexpr uint8_t kOutlineShade = 28;

// Makes a C release function part of the deleter's type, so that an owner stores no function
// pointer and can start out empty.
template <auto release>
struct Releaser
{
    void operator()(auto* handle) const { release(handle); }
};

// FreeType's handles are themselves pointer types, while unique_ptr wants the type they point to.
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

    // Takes a point relative to the pen: with left 2 and top 10, (2, 10) is the first value and
    // (2, 9) starts the second row. Points outside the box give 0, so paint can ask for the letter
    // where only the outline reaches.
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
    // Both are measured from the same pen position, so one x and y mean the same pixel in each,
    // though their boxes differ.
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
        // Each handle gets its owner at once, so that a later check that throws still releases the
        // earlier ones.
        m_library.reset(library);

        FT_Face face = nullptr;
        check(FT_New_Face(library, file.c_str(), 0, &face));
        m_face.reset(face);
        // With a resolution of 0 FreeType assumes 72 dpi, where a point is a pixel: size 24
        // becomes 1536 units. The squeeze scales the width alone, so 0.9 gives 1382 by 1536.
        const double size = numberOr(font, "size", 24) * kSubpixels;
        check(FT_Set_Char_Size(face, std::lround(size * numberOr(font, "squeeze", 1)), std::lround(size), 0, 0));

        FT_Stroker stroker = nullptr;
        check(FT_Stroker_New(library, &stroker));
        m_stroker.reset(stroker);
        FT_Stroker_Set(stroker, std::lround(numberOr(font, "outline", 0) * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }

    int ascent() const { return static_cast<int>(m_face->size->metrics.ascender / kSubpixels); }
    // Drops the fraction and adds a pixel: 1830 units give 28 + 1 = 29.
    int lineHeight() const { return static_cast<int>(m_face->size->metrics.height / kSubpixels) + 1; }

    Glyph glyph(int code) const
    {
        // Fills the face's one glyph slot, which the advance and both rasterisings below read, so
        // it must come first. Embedded bitmaps are refused because only an outline can be stroked.
        // A character that the font lacks loads its "missing" glyph instead of failing.
        check(FT_Load_Char(m_face.get(), code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT));
        // Rounds to the nearest pixel: 600 units give 9, 610 give 10.
        const int advance = static_cast<int>((m_face->glyph->advance.x + kSubpixels / 2) / kSubpixels);
        return {code, advance, _rasterise(/*outlined*/ false), _rasterise(/*outlined*/ true)};
    }

private:
    Coverage _rasterise(bool outlined) const
    {
        FT_Glyph shape = nullptr;
        // A copy of the slot's glyph, so that stroking it leaves the slot as it was for the other
        // rasterising.
        check(FT_Get_Glyph(m_face->glyph, &shape));
        if (outlined)
            check(FT_Glyph_StrokeBorder(&shape, m_stroker.get(), /*inside*/ false, /*destroy*/ true));
        check(FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true));
        // Ownership starts only here because the calls above destroy the glyph they are given and
        // put a new one in its place.
        const Owned<FT_Glyph, FT_Done_Glyph> owner(shape);

        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = rendered.bitmap;
        Coverage coverage{
            rendered.left, rendered.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
        for (int row = 0; row < coverage.height; ++row)
        {
            // Rows lie a pitch apart, which need not equal the width, so they are copied one by
            // one. A space has no rows and leaves the values empty.
            const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
            coverage.values.insert(coverage.values.end(), first, first + coverage.width);
        }
        return coverage;
    }

    // The order matters: members are destroyed from the last to the first, and the library must
    // outlive the face and stroker made from it.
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
            // Where only the outline covers a pixel, the letter is 0 and the shade 28; inside the
            // letter it rises to 255. Alpha takes the larger coverage, so pixels that neither
            // reaches stay transparent.
            const uint8_t shade = std::max(letter, kOutlineShade);
            canvas.at(area.x + column, area.y + row) = {shade, shade, shade, std::max(letter, glyph.outline.at(x, y))};
        }
    }
}

// A plate to stretch behind each line: rounded ends, a middle of one colour, as high as the line.
struct Plate
{
    Pixel color;
    int corner = 0;
    int cap = 0; // the width of each end, a little more than the corner, so that the middle is plain

    // Leaves four plain columns between the ends: a corner of 8 gives caps of 10 and a width of
    // 24.
    int width() const { return 2 * cap + 4; }
};

std::optional<Plate> plateOf(const TiXmlElement& font)
{
    if (!font.Attribute("plate"))
        return std::nullopt;
    const std::vector<double> rgba = numbersOf(font, "plate", 4);
    const auto byte = [](double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); };
    const int corner = static_cast<int>(numberOr(font, "corner", 0));
    return Plate{{byte(rgba[0]), byte(rgba[1]), byte(rgba[2]), byte(rgba[3])}, corner, corner + 2};
}

// How much of the pixel's square a rectangle with rounded corners covers, from its distance to the edge.
void paint(const Plate& plate, const SDL_Rect& area, Canvas& canvas)
{
    // A corner larger than half the height would overlap itself, so the ends become half circles
    // at most.
    const double radius = std::min<double>(plate.corner, area.h / 2.0);
    const double halfWidth = area.w / 2.0 - radius, halfHeight = area.h / 2.0 - radius;
    for (int row = 0; row < area.h; ++row)
    {
        for (int column = 0; column < area.w; ++column)
        {
            // How far the pixel's centre lies beyond the inner rectangle whose corners are the
            // centres of the rounding; 0 within it.
            const double x = std::max(std::abs(column + 0.5 - area.w / 2.0) - halfWidth, 0.0);
            const double y = std::max(std::abs(row + 0.5 - area.h / 2.0) - halfHeight, 0.0);
            // Falls from 1 to 0 over one pixel across the edge: with radius 8, a distance of 7
            // gives 1 and 8.2 gives 0.3.
            const double coverage = std::clamp(radius + 0.5 - std::hypot(x, y), 0.0, 1.0);
            Pixel pixel = plate.color;
            pixel.alpha = static_cast<uint8_t>(std::lround(pixel.alpha * coverage));
            canvas.at(area.x + column, area.y + row) = pixel;
        }
    }
}

Outputs convertBitmapFont(const Task& task, const TiXmlElement& font)
{
    const Typeface typeface(task.fontFolder / requiredText(font, "from"), font);
    // Pairs of first and last code, both included: 32 and 126 give 95 glyphs.
    const std::vector<double> ranges = numbersOf(font, "ranges", 2);
    // Room above and below the letters, for a plate to show around them.
    const int padding = static_cast<int>(numberOr(font, "padding", 0));
    const int lineHeight = typeface.lineHeight() + 2 * padding;
    const std::optional<Plate> plate = plateOf(font);

    std::vector<Glyph> glyphs;
    std::vector<SDL_Rect> areas;
    for (size_t first = 0; first + 1 < ranges.size(); first += 2)
    {
        for (int code = static_cast<int>(ranges[first]); code <= ranges[first + 1]; ++code)
        {
            glyphs.push_back(typeface.glyph(code));
            // The outline's box sets the size, as paint walks that box and not the letter's.
            areas.push_back({0, 0, glyphs.back().outline.width, glyphs.back().outline.height});
        }
    }
    // With a rim of its own top and bottom rows, so that a plate's edges stay as sharp as its middle when drawn.
    if (plate)
        areas.push_back({0, 0, plate->width(), lineHeight + 2});
    // All areas must be in the list by now. The loop below finds a glyph's place by its index, and
    // the plate's by being last, so their order has to survive packing.
    const SDL_Point size = pack(areas);
    Canvas canvas(size.x, size.y);

    const fs::path fontFile = task.outputFolder / requiredText(font, "name");
    const fs::path textureFile = fs::path(fontFile).replace_extension(".png");
    TiXmlElement description("font");
    description.SetAttribute("texture", textureFile.filename().string());
    description.SetAttribute("lineHeight", lineHeight);
    description.SetAttribute("base", typeface.ascent() + padding);
    for (size_t index = 0; index < glyphs.size(); ++index)
    {
        const Glyph& glyph = glyphs[index];
        paint(glyph, areas[index], canvas);
        TiXmlElement& entry = appendElement(description, "glyph");
        entry.SetAttribute("code", glyph.code);
        setArea(entry, areas[index]);
        entry.SetAttribute("left", glyph.outline.left);
        // From the line's top down to the glyph's: an ascent of 22, a padding of 3 and an outline
        // top of 18 give 7.
        entry.SetAttribute("top", typeface.ascent() + padding - glyph.outline.top);
        entry.SetAttribute("advance", glyph.advance);
    }
    if (plate)
    {
        const SDL_Rect& rimmed = areas.back();
        // Leaves out the rim rows, so the description names just the part to draw.
        const SDL_Rect area{rimmed.x, rimmed.y + 1, rimmed.w, lineHeight};
        paint(*plate, area, canvas);
        for (int column = 0; column < area.w; ++column)
        {
            canvas.at(area.x + column, rimmed.y) = canvas.at(area.x + column, area.y);
            canvas.at(area.x + column, area.y + area.h) = canvas.at(area.x + column, area.y + area.h - 1);
        }
        TiXmlElement& entry = appendElement(description, "plate");
        setArea(entry, area);
        entry.SetAttribute("cap", plate->cap);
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
        // Copying does not create missing folders, and without the overwrite option it fails on a
        // file left by an earlier run.
        fs::create_directories(outputs.back().parent_path());
        fs::copy_file(task.fontFolder / requiredText(*font, "from"), outputs.back(),
                      fs::copy_options::overwrite_existing);
    }
    return outputs;
}
