// Lays a text out in lines and draws it, white over a dark thickened copy, into a picture. Sizes are in pixels.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/graphics/Image.h"

#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

class CCFreeTypeFont
{
public:
    // An alignment is one vertical and one horizontal value, or-ed together.
    enum Alignment
    {
        kAlignLeft = 0x01,
        kAlignRight = 0x02,
        kAlignCentre = 0x03,
        kAlignTop = 0x10,
        kAlignBottom = 0x20,
        kAlignMiddle = 0x30,
    };

    CCFreeTypeFont();
    ~CCFreeTypeFont();

    // A width or height of 0 follows the text. The font of the first call stays, whatever later calls name.
    bool initWithString(const char* text, const char* fontName, int fontSize, int width, int height, float outlineScale,
                        const engine::Point& outlineOffset);
    // An unknown alignment draws at the middle left.
    engine::Image getBitmap(int alignment) const;

private:
    struct Glyph;
    struct Run;
    struct Pen;
    struct FaceDeleter
    {
        void operator()(FT_FaceRec_* face) const;
    };

    bool openFace(const char* fontName, int fontSize);
    bool initGlyphs(const char* text);
    bool addWord(std::u16string_view word);
    bool initWordGlyphs(std::u16string_view word, Run& run) const;
    bool addGlyph(Run& run, bool isOutline) const;
    void computeBox(Run& run) const;

    int lineHeight() const;
    int textHeight() const;
    Pen getPenForAlignment(size_t lineIndex, int alignment, const engine::Image& image) const;
    static void drawText(const Run& line, engine::Image& image, const Pen& pen);

    std::unique_ptr<FT_FaceRec_, FaceDeleter> m_face;
    std::vector<Run> m_lines;
    int m_requestedWidth = 0;
    int m_requestedHeight = 0;
    int m_windowWidth;
    int m_outlineThickness = 0;
    int m_outlineShiftX = 0;
    int m_outlineShiftY = 0; // In 64ths of a pixel.
};
