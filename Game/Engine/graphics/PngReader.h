// The engine's own reader of the kind of PNG file that the game's pictures are made of: 8 bits a channel, RGB or RGBA,
// not interlaced. It gives the same pixels as the general decoder in a fraction of its time, which a large sheet
// feels at start-up. Any other kind of PNG file, and a damaged one, gives nothing and is left to the general decoder;
// so does one larger than a texture, which the general decoder refuses.
#pragma once

#include "Engine/graphics/Image.h"

#include <optional>
#include <string_view>

namespace engine
{
std::optional<Image> readPlainPng(std::string_view bytes);
} // namespace engine
