/*
 * Adds a thickened, shifted copy behind the text of a TrueType label. The two setters store its
 * shape and ask for a new texture; createImageWithString hands the stored values to a rasteriser,
 * which draws the picture.
 */
#include "ui/text/CUILabelTTF.h"

#include "ui/text/CCFreeTypeFont.h"

// Both are defined here because the header only declares CCFreeTypeFont, and destroying the
// unique_ptr needs the complete type.
CUILabelTTF::CUILabelTTF() = default;
CUILabelTTF::~CUILabelTTF() = default;

CUILabelTTF* CUILabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                 const engine::Size& dimensions, engine::TextAlignment alignment,
                                 engine::VerticalTextAlignment verticalAlignment)
{
    return createWithFontDefinition(text, {fontName, fontSize, dimensions, alignment, verticalAlignment});
}

CUILabelTTF* CUILabelTTF::createWithFontDefinition(const std::string& text, const engine::FontDefinition& definition)
{
    CUILabelTTF* label = create();
    return label->initWithFontDefinition(text, definition) ? label : nullptr;
}

void CUILabelTTF::setStrikeOutScale(float scale)
{
    m_strikeOutScale = scale;
    updateTexture();
}

void CUILabelTTF::setStrikeOutOffset(float x, float y)
{
    m_strikeOutOffset = {x, y};
    updateTexture();
}

std::optional<engine::Image> CUILabelTTF::createImageWithString(const char* text, int width, int height, int alignment,
                                                                const char* fontName, int fontSize)
{
    if (!text || !*text)
        return std::nullopt;
    // Made for the first text that is not empty, then kept for later pictures. Scale and offset
    // are passed on every call, so a change shows in the next picture.
    if (!m_rasteriser)
        m_rasteriser = std::make_unique<CCFreeTypeFont>();
    if (!m_rasteriser->initWithString(text, fontName, fontSize, width, height, m_strikeOutScale, m_strikeOutOffset))
        return std::nullopt;
    return m_rasteriser->getBitmap(alignment);
}
