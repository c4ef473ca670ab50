// Builds the packed texture container that the engine reads, for fixtures and for tests of the reader.
#pragma once

#include "Engine/graphics/Image.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A texture file of version 3 in an uncompressed format: its channels' names and bits, and the pixel bytes.
std::string textureFileV3(std::string_view names, std::array<int, 4> bits, int width, int height,
                          std::string_view pixels);
// The same of version 2, by its pixel type.
std::string textureFileV2(std::uint32_t type, int width, int height, std::string_view pixels);
// Wraps a texture file into the container.
std::string packTexture(std::string_view file);
// The picture as 8-bit RGBA in the container.
std::string packedTexture(const engine::Image& image);
