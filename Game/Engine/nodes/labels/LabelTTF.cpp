/*
 * Keeps a label's text and font definition, and renders both into a new texture whenever one
 * changes. The setters go through change(), which compares, stores and then calls updateTexture();
 * the init methods store everything first and render once.
 */
#include "Engine/nodes/labels/LabelTTF.h"

namespace engine
{

template <class T>
void LabelTTF::change(T& field, const T& value)
{
    // An equal value returns early, so setting the same text every frame costs a comparison and no
    // rendering.
    if (field == value)
        return;
    field = value;
    updateTexture();
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    LabelTTF* label = create();
    return label->initWithString(text, fontName, fontSize) ? label : nullptr;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    return initWithFontDefinition(text, {fontName, fontSize, dimensions, alignment, verticalAlignment});
}

bool LabelTTF::initWithFontDefinition(const std::string& text, const FontDefinition& definition)
{
    m_text = text;
    m_definition = definition;
    // Unconditional, unlike in the setters: initialising with the values already held still
    // renders.
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text)
{
    change(m_text, text);
}

void LabelTTF::setFontName(const std::string& fontName)
{
    change(m_definition.fontName, fontName);
}

void LabelTTF::setFontSize(float fontSize)
{
    change(m_definition.fontSize, fontSize);
}

void LabelTTF::setDimensions(const Size& dimensions)
{
    change(m_definition.dimensions, dimensions);
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment)
{
    change(m_definition.alignment, alignment);
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment)
{
    change(m_definition.verticalAlignment, alignment);
}

void LabelTTF::updateTexture()
{
    const Ref<Texture> texture = makeRef<Texture>(renderText(m_text, m_definition));
    setTexture(texture);
    // When rendering gave no image, the rect takes the requested dimensions instead, so a label of
    // 200 by 50 keeps that size.
    setTextureRect(texture->hasImage() ? texture->getBounds() : Rect(Point(), m_definition.dimensions));
}

} // namespace engine
