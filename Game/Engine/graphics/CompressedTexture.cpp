/*
 * Unpacks a zlib container into memory and turns the texture inside it into an Image of four 8-bit
 * channels. decodeCompressedTexture checks the container's head and inflates the stream,
 * readTexture finds the size, format and start of the pixels in either version of the head, and
 * readPixels converts them one by one. Both versions are reduced to the same PixelFormat, so the
 * pixel loop does not know which one it reads. Each stage checks the sizes that the next one
 * relies on, and a failure gives null.
 */
#include "Engine/graphics/CompressedTexture.h"

#include "Engine/base/Log.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>

namespace engine
{
namespace
{
constexpr std::string_view kContainerMagic = "CCZ!";
constexpr std::size_t kContainerHeadSize = 16;
constexpr std::uint16_t kZlibMethod = 0;
// Pictures beyond this are refused, so that a damaged head cannot ask for gigabytes.
constexpr std::uint32_t kMaxSide = 4096;

// Both versions have a head of this length. Version 2 also stores it as its first field, which
// readTexture uses to recognise it.
constexpr std::size_t kHeadSize = 52;
constexpr std::uint32_t kVersion3 = 0x03525650;    // "PVR\3"
constexpr std::uint32_t kVersion2Tag = 0x21525650; // "PVR!"

// Does not check the range: the caller makes sure that four bytes lie at that offset, as
// decodeCompressedTexture does by asking for 16 bytes first.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
    return value;
}

// Stops at the end of the bytes, so missing ones count as zeros. The width may be at most 8, the
// bytes of the result.
std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < width && at + byte < bytes.size(); ++byte)
        value |= std::uint64_t{static_cast<std::uint8_t>(bytes[at + byte])} << (8 * byte);
    return value;
}

// Channels by name ('r', 'g', 'b', 'a', 'l'), in the order the format lists them, with their bits.
struct PixelFormat
{
    std::array<char, 4> names{};
    std::array<int, 4> bits{};

    // The first slot without a name or without bits ends the list, so a format of three channels
    // leaves its fourth slot zero. A code with no bits at all has no channels, which is how
    // formatOfVersion3 turns away compressed formats.
    int count() const
    {
        int channels = 0;
        while (channels < 4 && names[channels] != 0 && bits[channels] > 0)
            ++channels;
        return channels;
    }
    int totalBits() const
    {
        int total = 0;
        for (int channel = 0; channel < count(); ++channel)
            total += bits[channel];
        return total;
    }
};

std::optional<PixelFormat> formatOfVersion2(std::uint32_t type)
{
    struct Known
    {
        std::uint32_t type;
        PixelFormat format;
    };
    // Keyed by the low byte of the flags field, which is all that readTexture passes on.
    static const Known kKnown[] = {
        {0x10, {{'r', 'g', 'b', 'a'}, {4, 4, 4, 4}}},
        {0x11, {{'r', 'g', 'b', 'a'}, {5, 5, 5, 1}}},
        {0x12, {{'r', 'g', 'b', 'a'}, {8, 8, 8, 8}}},
        {0x13, {{'r', 'g', 'b'}, {5, 6, 5}}},
        {0x15, {{'r', 'g', 'b'}, {8, 8, 8}}},
        {0x16, {{'l'}, {8}}},
        {0x17, {{'l', 'a'}, {8, 8}}},
        {0x1A, {{'b', 'g', 'r', 'a'}, {8, 8, 8, 8}}},
        {0x1B, {{'a'}, {8}}},
    };
    for (const Known& known : kKnown)
    {
        if (known.type == type)
            return known.format;
    }
    return std::nullopt;
}

// The low four bytes name the channels and the high four give their bits; compressed formats have no names.
std::optional<PixelFormat> formatOfVersion3(std::uint64_t code)
{
    PixelFormat format;
    for (int channel = 0; channel < 4; ++channel)
    {
        format.names[channel] = static_cast<char>(code >> (8 * channel));
        format.bits[channel] = static_cast<int>((code >> (32 + 8 * channel)) & 0xFF);
    }
    const int channels = format.count();
    // A pixel must fill one to four whole bytes, because readPixels steps through the data by
    // bytes: 5-5-5-1 makes 16 bits and passes, 5-5-5 makes 15 and does not.
    if (channels == 0 || format.totalBits() % 8 != 0 || format.totalBits() > 32)
        return std::nullopt;
    for (int channel = 0; channel < channels; ++channel)
    {
        // More than 8 bits would not fit a channel of Color4, so 10-10-10-2 is refused here
        // although its sum of 32 passed the check above.
        if (format.bits[channel] > 8 || std::string_view("rgbal").find(format.names[channel]) == std::string_view::npos)
            return std::nullopt;
    }
    return format;
}

// Scales the full range of the channel to 0..255, rounding down: with 5 bits, 31 gives 255 and 16
// gives 16 * 255 / 31 = 131. The bits must be at least 1, or the divisor would be zero.
std::uint8_t widen(std::uint32_t value, int bits)
{
    const std::uint32_t most = (1u << bits) - 1;
    return static_cast<std::uint8_t>(value * 255 / most);
}

// Whole-byte channels lie in memory in the order of their names; packed ones put the first name in the highest bits.
std::optional<Image> readPixels(std::string_view data, int width, int height, const PixelFormat& format)
{
    const int channels = format.count();
    const auto pixelBytes = static_cast<std::size_t>(format.totalBits() / 8);
    const auto needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * pixelBytes;
    // Only too little data is an error. Whatever follows the first picture is ignored.
    if (data.size() < needed)
    {
        logError("a packed texture holds %zu bytes of pixels, not %zu", data.size(), needed);
        return std::nullopt;
    }
    bool byteChannels = true;
    for (int channel = 0; channel < channels; ++channel)
        byteChannels &= format.bits[channel] == 8;

    Image image(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * pixelBytes;
            const std::uint64_t pixel = littleEndian(data, at, pixelBytes);
            // Channels that the format lacks keep these values: a picture without alpha is opaque,
            // and one with alpha alone is black.
            Color4 color{0, 0, 0, kOpaque};
            // Whole-byte channels are read from the lowest bits up and packed ones from the top
            // down. For 5-6-5 the shift starts at 16 and goes to 11, 5 and 0, so the pixel 0xF800
            // has 31 in its first channel and 0 in the others.
            int shift = byteChannels ? 0 : format.totalBits();
            for (int channel = 0; channel < channels; ++channel)
            {
                const int bits = format.bits[channel];
                if (!byteChannels)
                    shift -= bits;
                const std::uint8_t value = widen(static_cast<std::uint32_t>(pixel >> shift) & ((1u << bits) - 1), bits);
                if (byteChannels)
                    shift += bits;
                switch (format.names[channel])
                {
                case 'r':
                    color.r = value;
                    break;
                case 'g':
                    color.g = value;
                    break;
                case 'b':
                    color.b = value;
                    break;
                case 'a':
                    color.a = value;
                    break;
                // Only 'l' gets here, as both format functions let no other name through; it is
                // spread over the three colours as a grey.
                default:
                    color.r = color.g = color.b = value;
                    break;
                }
            }
            image.at(x, y) = color;
        }
    }
    return image;
}

// Expects the unpacked file. The fields are kept in 64 bits until they have been checked, so that
// no sum of them can wrap.
std::optional<Image> readTexture(std::string_view file)
{
    if (file.size() < kHeadSize)
    {
        logError("a packed texture is shorter than its head");
        return std::nullopt;
    }
    std::optional<PixelFormat> format;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t dataAt = kHeadSize;
    if (littleEndian(file, 0, 4) == kVersion3)
    {
        format = formatOfVersion3(littleEndian(file, 8, 8));
        height = littleEndian(file, 24, 4);
        width = littleEndian(file, 28, 4);
        // Version 3 puts metadata of this length between the head and the pixels.
        dataAt += littleEndian(file, 48, 4);
    }
    else if (littleEndian(file, 0, 4) == kHeadSize && littleEndian(file, 44, 4) == kVersion2Tag)
    {
        format = formatOfVersion2(littleEndian(file, 16, 4) & 0xFF);
        height = littleEndian(file, 4, 4);
        width = littleEndian(file, 8, 4);
    }
    else
    {
        logError("a packed texture has no texture head");
        return std::nullopt;
    }
    if (!format)
    {
        logError("a packed texture is in a pixel format that cannot be read");
        return std::nullopt;
    }
    // Must come before the casts to int and before substr, which throws when its start lies past
    // the end.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || dataAt > file.size())
    {
        logError("a packed texture claims %llu x %llu pixels", static_cast<unsigned long long>(width),
                 static_cast<unsigned long long>(height));
        return std::nullopt;
    }
    return readPixels(file.substr(dataAt), static_cast<int>(width), static_cast<int>(height), *format);
}
} // namespace

bool isCompressedTexture(std::string_view bytes)
{
    return bytes.starts_with(kContainerMagic);
}

std::optional<Image> decodeCompressedTexture(std::string_view bytes)
{
    if (!isCompressedTexture(bytes) || bytes.size() < kContainerHeadSize)
        return std::nullopt;
    const auto method =
        static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[4]) << 8 | static_cast<std::uint8_t>(bytes[5]));
    const std::uint32_t size = bigEndian32(bytes, 12);
    // The largest picture of the largest format, with a head and its metadata.
    constexpr std::uint32_t kMaxSize = kMaxSide * kMaxSide * 4 + 65536;
    // The size comes from the file and is allocated right below, so it is bounded first: at most
    // 4096 * 4096 * 4 + 65536 = 67174400 bytes, and at least one texture head.
    if (method != kZlibMethod || size < kHeadSize || size > kMaxSize)
    {
        logError("a packed texture is packed with method %u to %u bytes", method, size);
        return std::nullopt;
    }
    std::string file(size, '\0');
    // Goes in as the room in the buffer and comes out as the bytes written. A stream that is too
    // long makes uncompress fail; one that is too short succeeds, and only the comparison with the
    // size catches it.
    uLongf unpacked = size;
    const std::string_view stream = bytes.substr(kContainerHeadSize);
    if (uncompress(reinterpret_cast<Bytef*>(file.data()), &unpacked, reinterpret_cast<const Bytef*>(stream.data()),
                   static_cast<uLong>(stream.size())) != Z_OK ||
        unpacked != size)
    {
        logError("a packed texture does not unpack to its %u bytes", size);
        return std::nullopt;
    }
    return readTexture(file);
}
} // namespace engine
