// What both kinds of label share: alignments, UTF-16 and line wrapping.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class TextAlignment
{
    Left,
    Center,
    Right
};

enum class VerticalTextAlignment
{
    Top,
    Center,
    Bottom
};

// How much of the spare room goes before the text.
float leadingShare(TextAlignment alignment);
float leadingShare(VerticalTextAlignment alignment);

// Each malformed byte becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
bool isWhiteSpace(char16_t character);

std::vector<std::u16string_view> splitLines(std::u16string_view text);

// Puts in newlines so that no line is wider than `width`. Lines break at white space and between ideographs; within a
// word when it is wider than a line (unless `breakLongWords` is off: such a word then stands alone on its line, too
// wide), or anywhere with `breakAnywhere`.
std::u16string wrapText(std::u16string_view text, float width, const std::function<float(char16_t)>& advanceOf,
                        bool breakAnywhere = false, bool breakLongWords = true);

} // namespace engine
