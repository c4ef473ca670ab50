// The TrueType label of layouts, for what players write. It keeps the font that it was created with.
#pragma once

#include "Engine/nodes/labels/LabelTTF.h"
#include "ui/text/LayoutText.h"

#include <memory>
#include <optional>

class CCFreeTypeFont;

class CUILabelTTF : public engine::LabelTTF, public LayoutText
{
public:
    CUILabelTTF();
    ~CUILabelTTF() override;

    static CUILabelTTF* create() { return engine::make<CUILabelTTF>(); }
    static CUILabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                               const engine::Size& dimensions = {},
                               engine::TextAlignment alignment = engine::TextAlignment::Center,
                               engine::VerticalTextAlignment verticalAlignment = engine::VerticalTextAlignment::Top);
    static CUILabelTTF* createWithFontDefinition(const std::string& text, const engine::FontDefinition& definition);

    void setFontName(const std::string&) override {}

    // The thickness and the shift of the dark copy behind the text, as shares of the font size. Only
    // createImageWithString draws that copy.
    void setStrikeOutScale(float scale);
    void setStrikeOutOffset(float x, float y);

    // See CCFreeTypeFont for the arguments. Nothing for an empty text, or without a font.
    std::optional<engine::Image> createImageWithString(const char* text, int width, int height, int alignment,
                                                       const char* fontName, int fontSize);

private:
    std::unique_ptr<CCFreeTypeFont> m_rasteriser;
    float m_strikeOutScale = 0;
    engine::Point m_strikeOutOffset;
};
