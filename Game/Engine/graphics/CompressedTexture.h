// Reads the packed texture container: a 16-byte head ("CCZ!", a big-endian u16 method 0 for zlib, a u16 version, a
// u32 reserved, a big-endian u32 unpacked size) and one zlib stream of a texture file, whose head of version 2 or 3
// names the pixel format of its first picture. Uncompressed formats of up to four channels of 1 to 8 bits are read.
#pragma once

#include "Engine/graphics/Image.h"

#include <optional>
#include <string_view>

namespace engine
{
// Whether the bytes are such a container at all.
bool isCompressedTexture(std::string_view bytes);
// Null, with the reason logged, for a damaged container or a format it cannot read.
std::optional<Image> decodeCompressedTexture(std::string_view bytes);
} // namespace engine
