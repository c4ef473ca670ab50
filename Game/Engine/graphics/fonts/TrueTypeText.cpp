/*
 * Lays UTF-8 text out in a font and paints it into an Image. Both public functions choose the
 * font, turn the box's sides into pixels and share one layout step, so the newlines that
 * layOutText reports are the ones that renderText draws. Rendering then measures the lines, sizes
 * the image from the box or from the text, and moves a baseline down line by line while a pen
 * advances glyph by glyph.
 */
#include "Engine/graphics/fonts/TrueTypeText.h"

#include "Engine/graphics/Image.h"
#include "Engine/graphics/fonts/TrueTypeFont.h"
#include "Engine/io/Files.h"

#include <algorithm>

namespace engine
{

namespace
{

constexpr int kClearColumns = 1;
constexpr int kMaxFontSize = 512;
constexpr int kMaxWidth = 8192;
constexpr int kMaxHeight = 4096;

// Zero, negative and NaN lengths give 0, which the callers read as a side without a fixed size.
// The limit is applied before rounding, so a huge float never reaches the integer conversion: 9000
// with a limit of 8192 gives 8192.
int toPixels(float length, int limit)
{
    return length > 0 ? static_cast<int>(std::lround(std::min(length, static_cast<float>(limit)))) : 0;
}

TrueTypeFont* findFont(const FontDefinition& definition)
{
    const int size = std::max(toPixels(definition.fontSize, kMaxFontSize), 1);
    const bool namesFile = !definition.fontName.empty() && Files::exists(definition.fontName);
    TrueTypeFont* font = namesFile ? TrueTypeFont::load(definition.fontName, size) : nullptr;
    // Reached for a name that is no file, and also for a file that exists but gives no font.
    return font ? font : TrueTypeFont::load(kDefaultFont, size);
}

int widthOf(std::u16string_view line, TrueTypeFont& font)
{
    int width = 0;
    for (const char16_t character : line)
        width += font.glyph(character).advance;
    return width;
}

void drawGlyph(Image& image, const TrueTypeFont::Glyph& glyph, int left, int top, Color3 color)
{
    // The loop bounds clip the glyph to the image and spare the clear columns. As x and y are
    // image coordinates, the coverage index takes the glyph's corner off again: with left at -2,
    // column 1 of the image reads column 3 of the glyph.
    for (int y = std::max(top, 0); y < std::min(top + glyph.height, image.height()); ++y)
    {
        for (int x = std::max(left, kClearColumns); x < std::min(left + glyph.width, image.width() - kClearColumns);
             ++x)
        {
            Color4& pixel = image.at(x, y);
            const std::uint8_t coverage = glyph.coverage[(y - top) * glyph.width + (x - left)];
            // Glyph boxes may overlap, so the larger alpha wins: a later glyph's empty corner
            // can't erase what an earlier one drew.
            pixel = {color.r, color.g, color.b, std::max(pixel.a, coverage)};
        }
    }
}

// Text that overflows its box keeps its beginning.
int alignedStart(int room, int needed, float leadingShare)
{
    // With a room of 100, 60 needed and a share of 0.5, the start is 20; with 140 needed the spare
    // room is clamped to 0.
    return static_cast<int>(static_cast<float>(std::max(room - needed, 0)) * leadingShare);
}

void drawLine(Image& image, std::u16string_view line, int baseline, TrueTypeFont& font,
              const FontDefinition& definition)
{
    const int room = image.width() - 2 * kClearColumns;
    int pen = kClearColumns + alignedStart(room, widthOf(line, font), leadingShare(definition.alignment));
    for (const char16_t character : line)
    {
        const TrueTypeFont::Glyph& glyph = font.glyph(character);
        drawGlyph(image, glyph, pen + glyph.left, baseline - glyph.top, definition.fillColor);
        pen += glyph.advance;
    }
}

std::u16string layOut(std::string_view utf8, TrueTypeFont& font, int boxWidth)
{
    std::u16string text = toUtf16(utf8);
    // A box of 100 wraps at 98, the width that drawLine has between the clear columns. A width of
    // 0 skips wrapping.
    if (boxWidth > 0)
        text = wrapText(text, boxWidth - 2 * kClearColumns, [&font](char16_t c) { return font.glyph(c).advance; });
    return text;
}

} // namespace

std::u16string layOutText(std::string_view utf8, const FontDefinition& definition)
{
    TrueTypeFont* font = utf8.empty() ? nullptr : findFont(definition);
    return font ? layOut(utf8, *font, toPixels(definition.dimensions.width, kMaxWidth)) : std::u16string();
}

Image renderText(std::string_view utf8, const FontDefinition& definition)
{
    TrueTypeFont* font = utf8.empty() ? nullptr : findFont(definition);
    if (!font)
        return {};

    const int boxWidth = toPixels(definition.dimensions.width, kMaxWidth);
    const int boxHeight = toPixels(definition.dimensions.height, kMaxHeight);
    const std::u16string text = layOut(utf8, *font, boxWidth);

    const std::vector<std::u16string_view> lines = splitLines(text);
    const int textHeight = static_cast<int>(lines.size()) * font->lineHeight();
    int textWidth = 0;
    for (const std::u16string_view line : lines)
        textWidth = std::max(textWidth, widthOf(line, *font));

    // A free side follows the text up to its limit: a widest line of 50 gives an image 52 wide.
    Image image(boxWidth > 0 ? boxWidth : std::min(textWidth + 2 * kClearColumns, kMaxWidth),
                boxHeight > 0 ? boxHeight : std::min(textHeight, kMaxHeight));
    int baseline =
        alignedStart(image.height(), textHeight, leadingShare(definition.verticalAlignment)) + font->ascent();
    for (const std::u16string_view line : lines)
    {
        drawLine(image, line, baseline, *font, definition);
        baseline += font->lineHeight();
    }
    return image;
}

} // namespace engine
