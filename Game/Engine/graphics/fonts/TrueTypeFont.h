// A TrueType font at one size, with the glyphs it has rendered so far. Fonts are opened once and kept.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine
{

class TrueTypeFont
{
public:
    // In pixels.
    struct Glyph
    {
        // From the pen on the baseline to the top left, y up.
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int advance = 0;
        std::vector<std::uint8_t> coverage;
    };

    // Null when the file is no font.
    static TrueTypeFont* load(const std::string& path, int pixelSize);

    // The face is shared between the sizes of a font.
    TrueTypeFont(FT_FaceRec_* face, int pixelSize);

    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }
    const Glyph& glyph(char16_t character);

private:
    Glyph render(char16_t character) const;

    FT_FaceRec_* m_face;
    int m_pixelSize;
    int m_ascent = 0;
    int m_lineHeight = 0;
    std::unordered_map<char16_t, Glyph> m_glyphs;
};

} // namespace engine
