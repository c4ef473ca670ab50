// Turns text into a picture with a TrueType font.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"
#include "Engine/graphics/fonts/TextLayout.h"

#include <string>

namespace engine
{

class Image;

inline constexpr const char* kDefaultFont = "resource/fonts/default.ttf";

struct FontDefinition
{
    // The path of a font file. Any other name gives the default font.
    std::string fontName;
    float fontSize = 12;
    // The box that the text is wrapped and aligned in. A zero side follows the text.
    Size dimensions;
    TextAlignment alignment = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    Color3 fillColor = kWhite;

    bool operator==(const FontDefinition&) const = default;
};

// The first and last columns are always clear, so a texture rectangle may run off either end without smearing. Empty
// for an empty text, or when there is no font.
Image renderText(std::string_view utf8, const FontDefinition& definition);

// The text as renderText lays it out, with the newlines that wrapping in the box's width puts in. Empty when there is
// no font.
std::u16string layOutText(std::string_view utf8, const FontDefinition& definition);

} // namespace engine
