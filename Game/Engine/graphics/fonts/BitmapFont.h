// A font whose glyphs are rectangles of one picture. Fonts are read once and kept. The file is
// <font texture="" lineHeight base><glyph code x y w h left top advance/>...<plate x y w h cap/></font>; the
// plate, when there is one, is a picture that a label stretches behind each line of its text.
#pragma once

#include "Engine/base/Geometry.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace engine
{

class AtlasFile;

class BitmapFont
{
public:
    struct Glyph
    {
        Rect rect;
        // From the pen, and from the top of the line, to the glyph's top left.
        float left = 0;
        float top = 0;
        float advance = 0;
    };

    // Drawn as its two ends, `cap` wide each, around its middle stretched to the length of the line.
    struct Plate
    {
        Rect rect;
        float cap = 0;
    };

    // Null, logged, when the file cannot be read or has more glyphs than there are UTF-16 units; such a font is named
    // once and not read again.
    static const BitmapFont* load(const std::string& path);

    const std::string& texturePath() const { return m_texturePath; }
    float lineHeight() const { return m_lineHeight; }
    // Null when the font lacks the character.
    const Glyph* glyph(char16_t character) const;
    // Null for a font without a plate.
    const Plate* plate() const { return m_plate ? &*m_plate : nullptr; }

private:
    void read(const AtlasFile& file);

    std::string m_texturePath;
    float m_lineHeight = 0;
    std::unordered_map<char16_t, Glyph> m_glyphs;
    std::optional<Plate> m_plate;
};

} // namespace engine
