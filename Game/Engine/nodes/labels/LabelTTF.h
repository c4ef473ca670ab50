// Text in a TrueType font: a sprite whose texture is rendered anew whenever the text or its style changes.
#pragma once

#include "Engine/graphics/fonts/TrueTypeText.h"
#include "Engine/nodes/labels/Label.h"
#include "Engine/nodes/sprites/Sprite.h"

namespace engine
{

class LabelTTF : public Sprite, public Label
{
public:
    static LabelTTF* create() { return make<LabelTTF>(); }
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);

    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions = {}, TextAlignment alignment = TextAlignment::Center,
                        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    bool initWithFontDefinition(const std::string& text, const FontDefinition& definition);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }
    // As it is laid out, with the line breaks that wrapping in the dimensions' width added.
    std::u16string getDisplayedText() const { return layOutText(m_text, m_definition); }

    const FontDefinition& getFontDefinition() const { return m_definition; }

    virtual void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    void setDimensions(const Size& dimensions);
    void setHorizontalAlignment(TextAlignment alignment);
    void setVerticalAlignment(VerticalTextAlignment alignment);
    const std::string& getFontName() const { return m_definition.fontName; }
    float getFontSize() const { return m_definition.fontSize; }
    const Size& getDimensions() const { return m_definition.dimensions; }
    TextAlignment getHorizontalAlignment() const { return m_definition.alignment; }
    VerticalTextAlignment getVerticalAlignment() const { return m_definition.verticalAlignment; }

    // Renders the text again and shows all of it, even if nothing changed.
    void updateTexture();

private:
    template <class T>
    void change(T& field, const T& value);

    std::string m_text;
    FontDefinition m_definition;
};

} // namespace engine
