/*
 * Turns a text into a picture with FreeType. initWithString opens and sizes the face, cuts the
 * text into words and gathers their glyphs into lines, starting a new line where a word would pass
 * the width. getBitmap then sizes the image, finds each line's pen from the alignment and draws
 * the glyphs. It needs a successful initWithString first, since the line metrics come from the
 * face. Glyph positions are whole pixels from the line's start with y upwards, while the image
 * counts rows downwards.
 */
#include "ui/text/CCFreeTypeFont.h"

#include "Engine/base/View.h"
#include "Engine/graphics/fonts/TextLayout.h"
#include "ui/text/FontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <climits>

namespace
{

constexpr int kSubpixels = 64;
constexpr int kDotsPerInch = 72;
constexpr int kFull = 255;
constexpr std::uint8_t kTextShade = 255;
constexpr std::uint8_t kOutlineShade = 0;
constexpr int kHorizontalMask = 0x0F;

using GlyphImage = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

FT_Library library()
{
    // Made on first use and never released, so a face can still be freed late, when other statics
    // are going.
    static const FT_Library shared = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return shared;
}

int toPixels(FT_Pos subpixels)
{
    // The shift rounds down, also below zero: 130 gives 2, and -65 gives -2 where a division would
    // give -1.
    return static_cast<int>(subpixels >> 6);
}

bool endsWord(char16_t character)
{
    // A character beyond ASCII is a word by itself, so a line can break after it. The comparison
    // also keeps such values away from isalnum, which takes only the range of an unsigned char.
    return character > SCHAR_MAX || !std::isalnum(character);
}

// How much of a pixel's new shade comes from what is drawn over it, out of 255.
int shadeShare(int coverage, int oldAlpha)
{
    const float over = static_cast<float>(coverage) / kFull;
    const float under = static_cast<float>(oldAlpha) / kFull;
    // The divisor is the joint opacity of both layers: 128 over 128 gives 170. It cannot be zero,
    // because blend deals with empty pixels before it calls this.
    return std::min(kFull, static_cast<int>(kFull * over / (over + under - over * under)));
}

void blend(engine::Color4& pixel, std::uint8_t shade, std::uint8_t coverage)
{
    // An empty pixel has no shade of its own, and mixing with it would darken the edges of white
    // text.
    if (coverage == kFull || pixel.a == 0)
    {
        pixel = {shade, shade, shade, coverage};
        return;
    }
    const int share = pixel.a == kFull ? coverage : shadeShare(coverage, pixel.a);
    // The red channel stands for all three, since the pictures are grey. White over opaque black
    // at coverage 128 gives 255 * 128 >> 8 = 127.
    const auto mixed = static_cast<std::uint8_t>(pixel.r + ((shade - pixel.r) * share >> 8));
    // Multiplies what both layers let through: 128 over 128 gives 255 - 127 * 127 / 255 = 192.
    const auto alpha = static_cast<std::uint8_t>(kFull - (kFull - coverage) * (kFull - pixel.a) / kFull);
    pixel = {mixed, mixed, mixed, alpha};
}

void drawBitmap(engine::Image& image, const FT_Bitmap& bitmap, int left, int top, std::uint8_t shade)
{
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row)
    {
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column)
        {
            // The pitch is the distance in bytes between rows, which may be more than the width.
            const std::uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
            // A requested size can be smaller than the text, so pixels outside the image are
            // dropped here.
            if (coverage != 0 && image.contains(left + column, top + row))
                blend(image.at(left + column, top + row), shade, coverage);
        }
    }
}

} // namespace

struct CCFreeTypeFont::Glyph
{
    // Usually still a vector outline; drawText renders it without using it up, so getBitmap can be
    // called again.
    GlyphImage image;
    int x;
    std::uint8_t shade;
};

// A word or a line: its glyphs in drawing order, the box around them, and where the next glyph goes.
struct CCFreeTypeFont::Run
{
    std::vector<Glyph> glyphs;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    // Advances past the last glyph, so it can differ from xMax, which follows the drawn shapes.
    int penX = 0;

    int width() const { return xMax - xMin; }
};

// The start of a baseline, from the top left of the picture.
struct CCFreeTypeFont::Pen
{
    int x;
    int y;
};

void CCFreeTypeFont::FaceDeleter::operator()(FT_Face face) const
{
    FT_Done_Face(face);
}

// The frame's width is the wrapping limit for texts that request no width.
CCFreeTypeFont::CCFreeTypeFont() : m_windowWidth(static_cast<int>(engine::View::shared().getFrameSize().width)) {}

CCFreeTypeFont::~CCFreeTypeFont() = default;

bool CCFreeTypeFont::initWithString(const char* text, const char* fontName, int fontSize, int width, int height,
                                    float outlineScale, const engine::Point& outlineOffset)
{
    const auto size = static_cast<float>(fontSize);
    // The outline values are fractions of the font size: at size 24, a scale of 0.1 gives 2.4, cut
    // to 2. A result of 0 means no outline.
    m_outlineThickness = static_cast<int>(size * outlineScale);
    m_outlineShiftX = static_cast<int>(size * outlineOffset.x);
    m_outlineShiftY = static_cast<int>(size * outlineOffset.y * kSubpixels);
    // Zero stands for a size that is not given, and negative values are treated the same.
    m_requestedWidth = std::max(width, 0);
    m_requestedHeight = std::max(height, 0);
    return text && openFace(fontName, fontSize) && initGlyphs(text);
}

bool CCFreeTypeFont::openFace(const char* fontName, int fontSize)
{
    const std::string* file = FontFiles::find(fontName);
    if (!file)
        return false;
    if (!m_face)
    {
        FT_Face face = nullptr;
        // FreeType does not copy these bytes, so the string must stay in memory as long as the
        // face.
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file->data());
        if (FT_New_Memory_Face(library(), bytes, static_cast<FT_Long>(file->size()), 0, &face) != 0)
            return false;
        m_face.reset(face);
    }
    // Character sizes are in 64ths of a point, and at 72 dots per inch a point is a pixel: size 24
    // becomes 1536 and gives 24 pixels.
    const FT_F26Dot6 size = fontSize * kSubpixels;
    return FT_Select_Charmap(m_face.get(), FT_ENCODING_UNICODE) == 0 &&
           FT_Set_Char_Size(m_face.get(), size, size, kDotsPerInch, kDotsPerInch) == 0;
}

bool CCFreeTypeFont::initGlyphs(const char* text)
{
    m_lines.clear();
    // The views in the loops point into this string, so it needs a name and must outlive them.
    const std::u16string characters = engine::toUtf16(text);
    for (std::u16string_view rest : engine::splitLines(characters))
    {
        // Added before any word, so an empty line still takes up its height.
        m_lines.emplace_back();
        while (!rest.empty())
        {
            // The search leaves out the last character, so the result can always be included in
            // the word, and no word is empty. "ab, c" becomes "ab,", " " and "c".
            const auto last = std::find_if(rest.begin(), rest.end() - 1, endsWord);
            const std::u16string_view word(rest.begin(), last + 1);
            if (!addWord(word))
                return false;
            rest.remove_prefix(word.size());
        }
    }
    return true;
}

bool CCFreeTypeFont::addWord(std::u16string_view word)
{
    Run& line = m_lines.back();
    Run run;
    // The word is laid out as a continuation of the line, so its box can be compared directly with
    // the wrapping width.
    run.penX = line.penX;
    if (!initWordGlyphs(word, run))
        return false;
    computeBox(run);

    // An empty line takes its first word however wide it is. Without this, a word wider than the
    // limit would open new lines for ever.
    if (line.glyphs.empty())
    {
        line = std::move(run);
        return true;
    }
    if (run.xMax > (m_requestedWidth > 0 ? m_requestedWidth : m_windowWidth))
    {
        m_lines.emplace_back();
        // The glyphs were placed after the old line's text, so the word is laid out again from the
        // start of the new line.
        return addWord(word);
    }
    std::ranges::move(run.glyphs, std::back_inserter(line.glyphs));
    line.xMax = run.xMax;
    line.penX = run.penX;
    return true;
}

bool CCFreeTypeFont::initWordGlyphs(std::u16string_view word, Run& run) const
{
    FT_Face face = m_face.get();
    FT_UInt previous = 0;
    for (const char16_t character : word)
    {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Vector kerning{};
        // Index 0 is the face's missing glyph, which has no kerning pairs; it also marks that
        // there is no previous character in this word.
        if (FT_HAS_KERNING(face) && previous != 0 && index != 0)
            FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kerning);
        run.penX += toPixels(kerning.x);

        // Embedded bitmaps are refused because only a vector shape can be thickened for the
        // outline.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0 || !addGlyph(run, false))
            return false;
        // The second copy must be taken before the next character replaces what the face has
        // loaded.
        if (m_outlineThickness > 0 && !addGlyph(run, true))
            return false;
        run.penX += toPixels(face->glyph->advance.x);
        previous = index;
    }
    // Outlines go first, so that a letter's outline does not cover the neighbour before it in the
    // word. The order within each group is kept.
    std::stable_partition(run.glyphs.begin(), run.glyphs.end(),
                          [](const Glyph& glyph) { return glyph.shade == kOutlineShade; });
    return true;
}

// Copies the glyph that the face has loaded.
bool CCFreeTypeFont::addGlyph(Run& run, bool isOutline) const
{
    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &copy) != 0)
        return false;
    Glyph glyph{GlyphImage(copy, FT_Done_Glyph), run.penX, isOutline ? kOutlineShade : kTextShade};
    if (isOutline && copy->format == FT_GLYPH_FORMAT_OUTLINE)
    {
        FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(copy)->outline;
        // The strength covers both sides together: a thickness of 2 gives 256 units, or four
        // pixels more in height, and the move below takes back half of that to centre it
        // vertically.
        FT_Outline_Embolden(outline, 2 * m_outlineThickness * kSubpixels);
        // Both parts of the move are in 64ths of a pixel: sideways the shift and the thickness count as such.
        FT_Outline_Translate(outline, m_outlineShiftX - m_outlineThickness,
                             m_outlineShiftY - m_outlineThickness * kSubpixels);
    }
    run.glyphs.push_back(std::move(glyph));
    return true;
}

void CCFreeTypeFont::computeBox(Run& run) const
{
    // The limits start inverted, so the first glyph sets both. The vertical ones start from the
    // font's metrics, which gives low letters the same baseline as tall ones.
    run.xMin = INT_MAX;
    run.xMax = INT_MIN;
    run.yMin = toPixels(m_face->size->metrics.descender);
    run.yMax = toPixels(m_face->size->metrics.ascender);
    for (const Glyph& glyph : run.glyphs)
    {
        FT_BBox box;
        FT_Glyph_Get_CBox(glyph.image.get(), FT_GLYPH_BBOX_PIXELS, &box);
        run.xMin = std::min(run.xMin, glyph.x + static_cast<int>(box.xMin));
        run.xMax = std::max(run.xMax, glyph.x + static_cast<int>(box.xMax));
        run.yMax = std::max(run.yMax, static_cast<int>(box.yMax));
    }
    if (run.xMax < run.xMin)
        run.xMin = run.xMax = run.yMin = run.yMax = 0;
}

int CCFreeTypeFont::lineHeight() const
{
    // The descender is negative: an ascender of 20 and a descender of -5 make 25.
    return toPixels(m_face->size->metrics.ascender) - toPixels(m_face->size->metrics.descender);
}

int CCFreeTypeFont::textHeight() const
{
    return m_lines.empty() ? 0 : lineHeight() * static_cast<int>(m_lines.size());
}

engine::Image CCFreeTypeFont::getBitmap(int alignment) const
{
    int widestLine = 0;
    for (const Run& line : m_lines)
        widestLine = std::max(widestLine, line.width());

    engine::Image image((m_requestedWidth > 0 ? m_requestedWidth : widestLine) + 1,
                        m_requestedHeight > 0 ? m_requestedHeight : textHeight());
    for (size_t index = 0; index < m_lines.size(); ++index)
        drawText(m_lines[index], image, getPenForAlignment(index, alignment, image));
    return image;
}

CCFreeTypeFont::Pen CCFreeTypeFont::getPenForAlignment(size_t lineIndex, int alignment,
                                                       const engine::Image& image) const
{
    int horizontal = alignment & kHorizontalMask;
    int vertical = alignment & ~kHorizontalMask;
    // If either half is out of range, both are replaced.
    if (horizontal < kAlignLeft || horizontal > kAlignCentre || vertical < kAlignTop || vertical > kAlignMiddle)
    {
        horizontal = kAlignLeft;
        vertical = kAlignMiddle;
    }

    const Run& line = m_lines[lineIndex];
    const int below = lineHeight() * static_cast<int>(lineIndex);
    const int spareWidth = image.width() - line.width();
    const int spareHeight = image.height() - textHeight();
    // Moves the box's left edge to column 0: a first letter that reaches 2 pixels left of its
    // origin has xMin -2 and starts at 2.
    Pen pen{-line.xMin, line.yMax + below};
    if (horizontal != kAlignLeft)
        pen.x += horizontal == kAlignRight ? spareWidth : spareWidth / 2;
    if (vertical == kAlignMiddle)
        pen.y += spareHeight / 2;
    else if (vertical == kAlignBottom)
        pen.y = line.yMin + spareHeight + lineHeight() + below;
    return pen;
}

void CCFreeTypeFont::drawText(const Run& line, engine::Image& image, const Pen& pen)
{
    for (const Glyph& glyph : line.glyphs)
    {
        FT_Glyph rendered = glyph.image.get();
        // A glyph that cannot be rendered is left out, and the rest of the line is still drawn.
        if (FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, /*destroy the outline*/ false) != 0)
            continue;
        // Rendering yields a new glyph that must be freed here, but one that was a bitmap already
        // comes back as the same pointer and still belongs to the line.
        const GlyphImage owner(rendered != glyph.image.get() ? rendered : nullptr, FT_Done_Glyph);
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(rendered);
        // The bitmap's top is measured upwards from the baseline, hence the minus: a pen at 20 and
        // a top of 15 start at row 5.
        drawBitmap(image, bitmap->bitmap, pen.x + glyph.x + bitmap->left, pen.y - bitmap->top, glyph.shade);
    }
}
