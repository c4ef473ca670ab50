// A TrueType font at one size, with the glyphs it has rendered so far. Fonts are opened once and kept.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_SizeRec_;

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

    // Null when the file is no font. A glyph larger than a few times the size is left blank, and the font named
    // once: its outline can reach far beyond its square, and the glyph's pixels would be allocated whole.
    static TrueTypeFont* load(const std::string& path, int pixelSize);

    // The face is shared between the sizes of a font; each size has a scaler of its own, which the face frees.
    TrueTypeFont(FT_FaceRec_* face, int pixelSize, std::string path = {});
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }
    const Glyph& glyph(char16_t character);

private:
    Glyph render(char16_t character) const;

    FT_FaceRec_* m_face;
    // Setting a face's size again runs the font's hinting set-up anew, which costs ten times a glyph: each size keeps
    // its own, set up once, and makes it the face's before it renders.
    FT_SizeRec_* m_size = nullptr;
    int m_pixelSize;
    std::string m_path;
    mutable bool m_toldOfLargeGlyph = false;
    int m_ascent = 0;
    int m_lineHeight = 0;
    std::unordered_map<char16_t, Glyph> m_glyphs;
};

} // namespace engine
