/*
 * Lays out a texture header as little-endian fields and appends the pixels, then compresses the
 * whole file with zlib behind a header of big-endian fields. packedTexture() runs both stages for
 * a picture, while tests can call each stage alone.
 */
#include "support/PackedTexture.h"

#include <zlib.h>

namespace
{
// Lowest byte first: 52 in four bytes gives 34 00 00 00 in hex. A width over 8 would shift past
// the value.
std::string littleEndian(std::uint64_t value, int width)
{
    std::string bytes;
    for (int byte = 0; byte < width; ++byte)
        bytes += static_cast<char>(value >> (8 * byte));
    return bytes;
}

// Highest byte first: 2 in two bytes gives 00 02.
std::string bigEndian(std::uint32_t value, int width)
{
    std::string bytes;
    for (int byte = width - 1; byte >= 0; --byte)
        bytes += static_cast<char>(value >> (8 * byte));
    return bytes;
}
} // namespace

std::string textureFileV3(std::string_view names, std::array<int, 4> bits, int width, int height,
                          std::string_view pixels)
{
    // The low four bytes hold the channel names and the high four their bit counts, so "rgba" with
    // 8 bits each gives 0x0808080861626772.
    std::uint64_t format = 0;
    for (std::size_t channel = 0; channel < 4; ++channel)
    {
        // A format with fewer than four channels has zero for the names that are left.
        const char name = channel < names.size() ? names[channel] : 0;
        format |= std::uint64_t{static_cast<std::uint8_t>(name)} << (8 * channel);
        format |= std::uint64_t{static_cast<std::uint8_t>(bits[channel])} << (32 + 8 * channel);
    }
    // Height goes before width, the reverse of the parameters. The fields add up to 52 bytes, and
    // the pixels follow directly.
    return littleEndian(0x03525650, 4) + littleEndian(0, 4) + littleEndian(format, 8) + littleEndian(0, 4) +
           littleEndian(0, 4) + littleEndian(height, 4) + littleEndian(width, 4) + littleEndian(1, 4) +
           littleEndian(1, 4) + littleEndian(1, 4) + littleEndian(1, 4) + littleEndian(0, 4) + std::string(pixels);
}

std::string textureFileV2(std::uint32_t type, int width, int height, std::string_view pixels)
{
    // The first field is the header's own length: six fields of 4 bytes, 20 zero bytes and two
    // more fields make 52.
    return littleEndian(52, 4) + littleEndian(height, 4) + littleEndian(width, 4) + littleEndian(0, 4) +
           littleEndian(type, 4) + littleEndian(pixels.size(), 4) + std::string(5 * 4, '\0') +
           littleEndian(0x21525650, 4) + littleEndian(1, 4) + std::string(pixels);
}

std::string packTexture(std::string_view file)
{
    // Room for the worst case, since data that does not compress grows a little. compress2 then
    // sets `size` to the length really used, and the rest is cut off below.
    std::string stream(compressBound(file.size()), '\0');
    uLongf size = stream.size();
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(file.data()), file.size(),
              Z_BEST_COMPRESSION);
    // The stream starts after 16 bytes. The last header field is the length before compression,
    // not that of the stream.
    return "CCZ!" + bigEndian(0, 2) + bigEndian(2, 2) + bigEndian(0, 4) +
           bigEndian(static_cast<std::uint32_t>(file.size()), 4) + stream.substr(0, size);
}

std::string packedTexture(const engine::Image& image)
{
    std::string pixels;
    for (const engine::Color4& pixel : image.pixels())
        pixels += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
                   static_cast<char>(pixel.a)};
    return packTexture(textureFileV3("rgba", {8, 8, 8, 8}, image.width(), image.height(), pixels));
}
