#include "Engine/graphics/PngReader.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
namespace
{
constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kTypeBytes = 4;
constexpr std::size_t kCheckBytes = 4;
constexpr std::uint32_t kLongestChunk = 0x7fffffff;
constexpr std::size_t kHeaderBytes = 13;
constexpr std::uint8_t kBitsPerChannel = 8;
// Deflate makes at most some 1032 bytes of one, so a header that promises more than that is damaged.
constexpr std::uint64_t kMostInflation = 1032;

enum ColourType : std::uint8_t
{
    Rgb = 2,
    Rgba = 6,
};

enum Filter : std::uint8_t
{
    NoFilter,
    Sub,
    Up,
    Average,
    Paeth,
};

std::uint32_t bigEndian(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
           static_cast<std::uint32_t>(b[2]) << 8 | b[3];
}

struct Chunk
{
    std::string_view type;
    std::string_view data;
};

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The chunks in file order, each checked against its CRC.
class Chunks
{
public:
    explicit Chunks(std::string_view bytes) : m_rest(bytes) {}

    // False at the end of the bytes and at a chunk that is cut short, misnamed or damaged.
    bool next(Chunk& chunk)
    {
        if (m_rest.size() < kLengthBytes + kTypeBytes + kCheckBytes)
            return false;
        const std::uint32_t length = bigEndian(m_rest.data());
        if (length > kLongestChunk || m_rest.size() - kLengthBytes - kTypeBytes - kCheckBytes < length)
            return false;
        const std::string_view typeAndData = m_rest.substr(kLengthBytes, kTypeBytes + length);
        const std::uint32_t check = bigEndian(typeAndData.data() + typeAndData.size());
        if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != check)
            return false;
        chunk.type = typeAndData.substr(0, kTypeBytes);
        chunk.data = typeAndData.substr(kTypeBytes);
        for (const char c : chunk.type)
        {
            if (!isLetter(c))
                return false;
        }
        m_rest.remove_prefix(kLengthBytes + typeAndData.size() + kCheckBytes);
        return true;
    }

private:
    std::string_view m_rest;
};

bool isCritical(std::string_view type)
{
    return (type[0] & 0x20) == 0;
}

struct Header
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t channels = 0;
};

std::optional<Header> readHeader(const Chunk& chunk)
{
    if (chunk.type != "IHDR" || chunk.data.size() != kHeaderBytes)
        return std::nullopt;
    const char* data = chunk.data.data();
    Header header{bigEndian(data), bigEndian(data + 4)};
    const auto depth = static_cast<std::uint8_t>(data[8]);
    const auto colour = static_cast<std::uint8_t>(data[9]);
    const bool isPlain = data[10] == 0 && data[11] == 0 && data[12] == 0; // deflate, adaptive filters, no interlace
    // A side longer than a texture's would have the pixels allocated, in the gigabytes, before the data is read.
    const auto largestSide = static_cast<std::uint32_t>(Image::kLargestSide);
    if (header.width == 0 || header.height == 0 || header.width > largestSide || header.height > largestSide ||
        depth != kBitsPerChannel || (colour != Rgb && colour != Rgba) || !isPlain)
        return std::nullopt;
    header.channels = colour == Rgba ? 4 : 3;
    return header;
}

// The compressed pixels: the IDAT chunks, which follow one another, joined. Nothing when the file holds a chunk that
// this reader does not know how to apply, such as a colour key, or does not end properly.
std::optional<std::string> readPixelData(Chunks& chunks)
{
    std::string data;
    bool hasData = false;
    bool dataEnded = false;
    Chunk chunk;
    while (chunks.next(chunk))
    {
        if (chunk.type == "IEND")
            return hasData ? std::optional(std::move(data)) : std::nullopt;
        if (chunk.type == "IDAT")
        {
            if (dataEnded)
                return std::nullopt;
            hasData = true;
            data.append(chunk.data);
            continue;
        }
        dataEnded = hasData;
        // A suggested palette is there for screens with few colours and changes nothing.
        if (chunk.type == "tRNS" || (isCritical(chunk.type) && chunk.type != "PLTE"))
            return std::nullopt;
    }
    return std::nullopt;
}

// The channels of one pixel, widened so that the arithmetic of a filter cannot overflow. Paeth's filter is most of a
// large sheet's rows and leans on the pixel just made, so its channels are worked out side by side.
using Lanes = std::int16_t __attribute__((vector_size(16)));
using LaneBytes = std::uint8_t __attribute__((vector_size(8)));

template <std::size_t Channels>
Lanes loadPixel(const std::uint8_t* bytes)
{
    LaneBytes pixel{};
    std::memcpy(&pixel, bytes, Channels);
    return __builtin_convertvector(pixel, Lanes);
}

template <std::size_t Channels>
void storePixel(std::uint8_t* bytes, Lanes channels)
{
    const LaneBytes pixel = __builtin_convertvector(channels, LaneBytes);
    std::memcpy(bytes, &pixel, Channels);
}

Lanes absolute(Lanes value)
{
    return value < 0 ? -value : value;
}

// Each channel is predicted from whichever of left, above and above-left lies nearest to left + above - above-left.
template <std::size_t Channels>
void unfilterPaeth(const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out, std::size_t length)
{
    Lanes left{};
    Lanes aboveLeft{};
    for (std::size_t i = 0; i < length; i += Channels)
    {
        const Lanes up = loadPixel<Channels>(above + i);
        const Lanes fromAboveLeft = up - aboveLeft;
        const Lanes fromLeft = left - aboveLeft;
        const Lanes toLeft = absolute(fromAboveLeft);
        const Lanes toAbove = absolute(fromLeft);
        const Lanes toAboveLeft = absolute(fromAboveLeft + fromLeft);
        const Lanes prediction =
            ((toLeft <= toAbove) & (toLeft <= toAboveLeft)) ? left : (toAbove <= toAboveLeft ? up : aboveLeft);
        left = (loadPixel<Channels>(in + i) + prediction) & 0xff;
        storePixel<Channels>(out + i, left);
        aboveLeft = up;
    }
}

// One row back to its bytes; the row above is all zeros for the first one.
template <std::size_t Channels>
bool unfilter(std::uint8_t filter, const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out,
              std::size_t length)
{
    switch (filter)
    {
    case NoFilter:
        std::memcpy(out, in, length);
        return true;
    case Sub:
        std::memcpy(out, in, Channels);
        for (std::size_t i = Channels; i < length; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] + out[i - Channels]);
        return true;
    case Up:
        for (std::size_t i = 0; i < length; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
        return true;
    case Average:
        for (std::size_t i = 0; i < Channels; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] + (above[i] >> 1));
        for (std::size_t i = Channels; i < length; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] + ((out[i - Channels] + above[i]) >> 1));
        return true;
    case Paeth:
        unfilterPaeth<Channels>(in, above, out, length);
        return true;
    default:
        return false;
    }
}

// The rows are inflated into the end of the pixels' own memory and unfiltered forwards from there, so that a large
// sheet needs no second buffer of its size: each row is written where the rows still to be read have already been
// taken from.
template <std::size_t Channels>
std::optional<Image> unfilterInto(std::vector<Color4> pixels, std::size_t rawOffset, const Header& header)
{
    const std::size_t rowBytes = header.width * Channels;
    auto* const bytes = reinterpret_cast<std::uint8_t*>(pixels.data());
    std::vector<std::uint8_t> above(rowBytes);
    std::vector<std::uint8_t> row(rowBytes);
    const std::uint8_t* in = bytes + rawOffset;
    std::uint8_t* out = bytes;
    for (std::uint32_t y = 0; y < header.height; ++y, in += 1 + rowBytes, out += header.width * sizeof(Color4))
    {
        if (!unfilter<Channels>(in[0], in + 1, above.data(), row.data(), rowBytes))
            return std::nullopt;
        if constexpr (Channels == 4)
        {
            std::memcpy(out, row.data(), rowBytes);
        }
        else
        {
            for (std::size_t x = 0; x < header.width; ++x)
            {
                std::memcpy(out + 4 * x, &row[3 * x], 3);
                out[4 * x + 3] = 0xff;
            }
        }
        row.swap(above);
    }
    pixels.resize(static_cast<std::size_t>(header.width) * header.height);
    return Image(static_cast<int>(header.width), static_cast<int>(header.height), std::move(pixels));
}
} // namespace

std::optional<Image> readPlainPng(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        return std::nullopt;
    Chunks chunks(bytes.substr(kSignature.size()));
    Chunk first;
    const std::optional<Header> header = chunks.next(first) ? readHeader(first) : std::nullopt;
    const std::optional<std::string> compressed = header ? readPixelData(chunks) : std::nullopt;
    if (!compressed)
        return std::nullopt;

    const std::uint64_t rawBytes =
        std::uint64_t{header->height} * (1 + std::uint64_t{header->width} * header->channels);
    if (rawBytes > kMostInflation * compressed->size() + kMostInflation)
        return std::nullopt;
    // Room for the pixels, and for the filter byte of each row while the rows are inflated.
    const std::uint64_t pixelCount = std::uint64_t{header->width} * header->height;
    const std::uint64_t slack = (header->height + sizeof(Color4) - 1) / sizeof(Color4);
    if (pixelCount > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ||
        header->width > static_cast<std::uint32_t>(std::numeric_limits<int>::max() / sizeof(Color4)))
        return std::nullopt;
    std::vector<Color4> pixels(pixelCount + slack);
    const std::size_t rawOffset = pixels.size() * sizeof(Color4) - rawBytes;

    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed->data(), compressed->size(),
                                                reinterpret_cast<char*>(pixels.data()) + rawOffset, rawBytes,
                                                /*actual_out_nbytes_ret*/ nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    return header->channels == 4 ? unfilterInto<4>(std::move(pixels), rawOffset, *header)
                                 : unfilterInto<3>(std::move(pixels), rawOffset, *header);
}
} // namespace engine
