// A font whose glyphs are rectangles of one picture. Fonts are read once and kept. The file is
// <font texture="" lineHeight base><glyph code x y w h left top advance/>...</font>.
#pragma once

#include "Engine/base/Geometry.h"

#include <string>
#include <unordered_map>

namespace engine
{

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

    // Null when the file cannot be read.
    static const BitmapFont* load(const std::string& path);

    const std::string& texturePath() const { return m_texturePath; }
    float lineHeight() const { return m_lineHeight; }
    // Null when the font lacks the character.
    const Glyph* glyph(char16_t character) const;

private:
    bool read(const std::string& path);

    std::string m_texturePath;
    float m_lineHeight = 0;
    std::unordered_map<char16_t, Glyph> m_glyphs;
};

} // namespace engine
