/*
 * Turns the bytes of a picture file into RGBA pixels, and writes and flips such pixels. A picture
 * passes through stages: the size in its head is checked before any decoder allocates for it, a
 * plain PNG goes to its own reader, and the rest go to SDL_image under an allocation bound, after
 * which toImage copies the surface into an Image. fromFile wraps this with reading, logging and a
 * process-wide list of files that gave no picture, which is guarded by a mutex and spares them a
 * second decoding until they change.
 */
#include "Engine/graphics/Image.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/base/SdlAllocationBound.h"
#include "Engine/graphics/CompressedTexture.h"
#include "Engine/graphics/PngReader.h"
#include "Engine/io/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace engine
{

namespace
{

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the surface. Null is fine, since a unique_ptr does not call its deleter for it.
Surface own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

using Check = int (*)(SDL_RWops*);
using Loader = SDL_Surface* (*)(SDL_RWops*);

// Recognises just these three formats. For others the result stays Sniffed, for which decoderOf
// has no decoder, so the decode() that takes a format gives null; WebP is read there only when the
// caller names it.
PictureFormat sniff(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return PictureFormat::Png;
    if (bytes.starts_with("II") || bytes.starts_with("MM"))
        return PictureFormat::Tiff;
    if (bytes.starts_with("\xff\xd8"))
        return PictureFormat::Jpeg;
    return PictureFormat::Sniffed;
}

std::pair<Check, Loader> decoderOf(PictureFormat format)
{
    switch (format)
    {
    case PictureFormat::Jpeg:
        return {IMG_isJPG, IMG_LoadJPG_RW};
    case PictureFormat::Png:
        return {IMG_isPNG, IMG_LoadPNG_RW};
    case PictureFormat::Tiff:
        return {IMG_isTIF, IMG_LoadTIF_RW};
    case PictureFormat::WebP:
        return {IMG_isWEBP, IMG_LoadWEBP_RW};
    default:
        return {nullptr, nullptr};
    }
}

// The largest single allocation of a decoder: the pixels of the largest picture in the widest format, with room for
// its rows' padding.
constexpr std::size_t kLargestDecoderAllocation =
    std::size_t{Image::kLargestSide} * Image::kLargestSide * sizeof(Color4) + 1024 * 1024;

struct Extent
{
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

// Empty past the end.
std::string_view part(std::string_view bytes, std::size_t at, std::size_t count)
{
    // The test is needed because substr throws when its start lies past the end; a count that
    // reaches too far is merely cut.
    return at < bytes.size() ? bytes.substr(at, count) : std::string_view();
}

// Bytes past the end read as zeros.
std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < width; ++byte)
        value = value << 8 | (at + byte < bytes.size() ? static_cast<std::uint8_t>(bytes[at + byte]) : 0);
    return value;
}

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint64_t value = 0;
    // Goes from the last byte to the first, so the first ends up lowest: the bytes 00 04 give
    // 1024.
    for (std::size_t byte = width; byte-- > 0;)
        value = value << 8 | (at + byte < bytes.size() ? static_cast<std::uint8_t>(bytes[at + byte]) : 0);
    return value;
}

// A JPEG's size is in its first start-of-frame segment, after any number of others.
std::optional<Extent> jpegExtent(std::string_view bytes)
{
    constexpr unsigned kMarker = 0xff;
    // Skips the two bytes of the start-of-image marker.
    std::size_t at = 2;
    // Nine bytes reach the end of the sides in a frame segment: marker 2, length 2, precision 1,
    // height 2, width 2.
    while (at + 9 <= bytes.size())
    {
        if (static_cast<std::uint8_t>(bytes[at]) != kMarker)
            return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        const bool standalone = marker == kMarker || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
        if (standalone)
        {
            // A marker may be preceded by any number of 0xff fill bytes. Stepping over just one
            // keeps the next 0xff as the possible start of the marker.
            at += marker == kMarker ? 1 : 2;
            continue;
        }
        // Start of frame in any of its codings; 0xc4, 0xc8 and 0xcc lie among them but mean other things.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
            return Extent{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // The scan begins here, and what follows it is coded data rather than segments that could
        // be walked.
        if (marker == 0xda)
            return std::nullopt;
        // The length counts its own two bytes but not the marker's, so a length of 16 moves on by
        // 18. Even a damaged length of 0 moves on by 2, so the loop ends.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<Extent> tiffExtent(std::string_view bytes)
{
    const bool little = bytes.starts_with("II");
    // Reads in the byte order that the file declares, and gives 0 for a field that is not wholly
    // inside the file.
    const auto read = [&](std::size_t at, std::size_t width) {
        return at + width <= bytes.size() ? (little ? littleEndian(bytes, at, width) : bigEndian(bytes, at, width)) : 0;
    };
    constexpr std::uint64_t kWidthTag = 256;
    constexpr std::uint64_t kLengthTag = 257;
    constexpr std::uint64_t kShort = 3;
    constexpr std::size_t kEntryBytes = 12;
    const std::uint64_t directory = read(4, 4);
    Extent extent;
    for (std::uint64_t entry = 0, count = read(directory, 2); entry < count; ++entry)
    {
        // In 64 bits this cannot wrap: the directory's offset has 32 bits and the count of entries
        // 16.
        const std::uint64_t at = directory + 2 + entry * kEntryBytes;
        if (at + kEntryBytes > bytes.size())
            break;
        const std::uint64_t tag = read(at, 2);
        // A short value fills only the first two of the field's four bytes. In a big-endian file a
        // width of 1024 is stored as 04 00 00 00, which would read as 67108864 if all four were
        // taken.
        const std::uint64_t value = read(at + 8, read(at + 2, 2) == kShort ? 2 : 4);
        if (tag == kWidthTag)
            extent.width = value;
        else if (tag == kLengthTag)
            extent.height = value;
    }
    // A side still at zero was not found or is not valid, and the size then counts as unknown.
    return extent.width > 0 && extent.height > 0 ? std::optional(extent) : std::nullopt;
}

std::optional<Extent> webpExtent(std::string_view bytes)
{
    if (!bytes.starts_with("RIFF") || part(bytes, 8, 4) != "WEBP")
        return std::nullopt;
    const std::string_view chunk = part(bytes, 12, 4);
    // Each side is stored less one in 24 bits, so 1023 means 1024.
    if (chunk == "VP8X")
        return Extent{1 + littleEndian(bytes, 24, 3), 1 + littleEndian(bytes, 27, 3)};
    if (chunk == "VP8L")
    {
        constexpr std::uint64_t kFourteenBits = 0x3fff;
        // Two sides less one, 14 bits each, with the width lowest: 8373247 is 511 * 16384 + 1023,
        // hence 1024 x 512.
        const std::uint64_t sides = littleEndian(bytes, 21, 4);
        return Extent{1 + (sides & kFourteenBits), 1 + (sides >> 14 & kFourteenBits)};
    }
    // The upper two bits of each field are a scaling hint and not part of the size.
    if (chunk == "VP8 ")
        return Extent{littleEndian(bytes, 26, 2) & 0x3fff, littleEndian(bytes, 28, 2) & 0x3fff};
    return std::nullopt;
}

// The first text of the picture's array gives its width and height in decimals. Its loader does not survive a refusal
// of its pixels, so it must not ask for them.
std::optional<Extent> xpmExtent(std::string_view bytes)
{
    const std::size_t quote = bytes.find('"');
    std::string_view text = quote == std::string_view::npos ? std::string_view() : bytes.substr(quote + 1);
    Extent extent;
    for (std::uint64_t* side : {&extent.width, &extent.height})
    {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        // Without a quote or a number the text gives an error here, and the size is unknown. From
        // "16 32 4 1" the two rounds take 16 and 32.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *side);
        if (error != std::errc())
            return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    return extent;
}

// The size that the head of a picture names, in the formats whose loaders size their pixels by it before reading
// them. The loaders of the rest allocate through SDL, which a bound holds.
std::optional<Extent> declaredExtent(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && part(bytes, 12, 4) == "IHDR")
        return Extent{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xff\xd8"))
        return jpegExtent(bytes);
    if (bytes.starts_with(std::string_view("II*\0", 4)) || bytes.starts_with(std::string_view("MM\0*", 4)))
        return tiffExtent(bytes);
    if (bytes.starts_with("GIF8"))
        return Extent{littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2)};
    if (bytes.starts_with("BM"))
    {
        constexpr std::uint64_t kOldHeadBytes = 12;
        // The oldest kind of head has sides of 16 bits; the later ones have 32.
        if (littleEndian(bytes, 14, 4) == kOldHeadBytes)
            return Extent{littleEndian(bytes, 18, 2), littleEndian(bytes, 20, 2)};
        // A height below zero stands for rows from the top.
        const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
        // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32
        // bits.
        return Extent{littleEndian(bytes, 18, 4), static_cast<std::uint64_t>(std::abs(std::int64_t{height}))};
    }
    if (bytes.starts_with("/* XPM */"))
        return xpmExtent(bytes);
    if (bytes.starts_with("qoif"))
        return Extent{bigEndian(bytes, 4, 4), bigEndian(bytes, 8, 4)};
    return webpExtent(bytes);
}

// A negative side from a surface becomes a huge number when converted to the unsigned parameter,
// and so is refused too.
bool fitsATexture(std::uint64_t width, std::uint64_t height)
{
    return width <= Image::kLargestSide && height <= Image::kLargestSide;
}

// False, with the reason logged, for a picture whose head names a size that no texture can have.
bool declaresATextureSize(std::string_view bytes)
{
    const std::optional<Extent> extent = declaredExtent(bytes);
    // An unknown size passes: the allocation bound and the check in toImage still apply to it.
    if (!extent || fitsATexture(extent->width, extent->height))
        return true;
    logError("a picture of %llu x %llu pixels is larger than a texture can be, %d a side",
             static_cast<unsigned long long>(extent->width), static_cast<unsigned long long>(extent->height),
             Image::kLargestSide);
    return false;
}

// Runs the loader within the bound, and logs a picture that went past it.
template <typename Load>
Surface loadBounded(Load load)
{
    // Has to be in place before the loader runs and to last until refused() has been asked.
    const SdlAllocationBound bound(kLargestDecoderAllocation);
    Surface surface = own(load());
    if (bound.refused())
    {
        logError("a picture needs more memory than a texture can have, %zu MB", kLargestDecoderAllocation >> 20);
        // A loader may hand back a surface even after a refused allocation, so the result is
        // dropped whatever it is.
        surface.reset();
    }
    return surface;
}

std::optional<Image> toImage(const Surface& decoded)
{
    // A few bytes a pixel can pass the loader's bound with sides that no texture has, and would take four when
    // converted.
    if (decoded && !fitsATexture(decoded->w, decoded->h))
    {
        logError("a picture of %d x %d pixels is larger than a texture can be, %d a side", decoded->w, decoded->h,
                 Image::kLargestSide);
        return std::nullopt;
    }
    // A picture with alpha comes out of the decoder in our order already, and a big sheet takes tens of milliseconds
    // to copy.
    const bool isRgba = decoded && decoded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(decoded.get());
    const Surface converted =
        own(decoded && !isRgba ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    const SDL_Surface* rgba = isRgba ? decoded.get() : converted.get();
    // Null here covers both a failed decoding and a failed conversion.
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    // Rows are copied one at a time, because the surface's pitch may be larger than the row's
    // pixels, while those of an Image lie without gaps.
    const char* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(&image.at(0, y), row, rgba->w * sizeof(Color4));
    return image;
}

// The files that gave no picture, each with what it was then, so that one that is written anew is read anew.
class UnreadableFiles
{
public:
    void remember(const std::string& fullPath)
    {
        // A file that cannot be examined is not remembered, and will be tried again.
        if (const std::optional<Stamp> stamp = stampOf(fullPath))
        {
            const std::lock_guard lock(m_mutex);
            m_files.insert_or_assign(fullPath, *stamp);
        }
    }

    bool contains(const std::string& fullPath)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_files.find(fullPath);
        // The disk is asked only about files in the list. One that has since been deleted has no
        // stamp, which equals none, so it does not count as known.
        return found != m_files.end() && stampOf(fullPath) == found->second;
    }

private:
    struct Stamp
    {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };

    static std::optional<Stamp> stampOf(const std::string& fullPath)
    {
        std::error_code error;
        Stamp stamp{std::filesystem::file_size(fullPath, error), {}};
        // The time is asked for only after the size succeeded, so that the first error is not
        // overwritten by a later success.
        if (!error)
            stamp.written = std::filesystem::last_write_time(fullPath, error);
        return error ? std::nullopt : std::optional(stamp);
    }

    std::mutex m_mutex;
    std::map<std::string, Stamp> m_files;
};

UnreadableFiles& unreadableFiles()
{
    // Never destroyed, so a thread that still reads pictures while the process shuts down finds it
    // intact.
    static auto* const files = new UnreadableFiles;
    return *files;
}
} // namespace

// Negative sides become 0. The pixels are sized from the clamped members, which therefore must be
// declared before m_pixels in the class.
Image::Image(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(static_cast<size_t>(m_width) * m_height)
{
}

Image::Image(int width, int height, std::vector<Color4> pixels)
{
    // Takes the pixels only when they are exactly as many as the sides need; otherwise the members
    // keep their defaults. The signs are tested first, since a negative side would turn into a
    // huge one in the cast.
    if (width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        m_width = width;
        m_height = height;
        m_pixels = std::move(pixels);
    }
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // Comes first because the container is unknown to declaredExtent and to SDL_image.
    if (isCompressedTexture(bytes))
        return decodeCompressedTexture(bytes);
    if (!declaresATextureSize(bytes))
        return std::nullopt;
    // Null only means that this reader does not take the picture, which then goes to the general
    // decoder.
    if (std::optional<Image> plain = readPlainPng(bytes))
        return plain;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // IMG_Load_RW closes the source itself, even on failure, so nothing else here may close it.
    return toImage(loadBounded([source] { return source ? IMG_Load_RW(source, /*freesrc*/ 1) : nullptr; }));
}

std::optional<Image> Image::decode(std::string_view bytes, PictureFormat format)
{
    const PictureFormat named = format == PictureFormat::Sniffed ? sniff(bytes) : format;
    const auto [isOfFormat, load] = decoderOf(named);
    using RWops = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    // The loaders for single formats leave the source open, unlike the call in the other decode(),
    // so it is owned here.
    const RWops source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The format's own check puts the read position back, so the loader below starts at the first
    // byte. Bytes of another format than the named one give null without a log line.
    if (!source || !isOfFormat || !isOfFormat(source.get()) || !declaresATextureSize(bytes))
        return std::nullopt;
    if (std::optional<Image> plain = named == PictureFormat::Png ? readPlainPng(bytes) : std::nullopt)
        return plain;
    return toImage(loadBounded([&source, loader = load] { return loader(source.get()); }));
}

std::optional<Image> Image::fromFile(const std::string& path)
{
    return fromFile(path, {});
}

std::optional<Image> Image::fromFile(const std::string& path, const std::function<bool(std::size_t)>& admits)
{
    const std::string fullPath = Files::fullPath(path);
    // Ends a repeated request before the file is read, with no second log line.
    if (isKnownUnreadable(fullPath))
        return std::nullopt;
    const std::optional<std::string> bytes = Files::read(path, Files::Kind::Picture);
    if (!bytes && Files::refused(path))
    {
        // Refused files are remembered as well, but nothing is logged for them here.
        unreadableFiles().remember(fullPath);
        return std::nullopt;
    }
    // The caller can decline by size before anything is decoded, and is given 0 when the head does
    // not tell. The file is not remembered as unreadable, so a later call may succeed.
    if (bytes && admits && !admits(declaredTextureBytes(*bytes)))
        return std::nullopt;
    std::optional<Image> image = bytes ? decode(*bytes) : std::nullopt;
    if (!image && (bytes || Files::missingFileNotice()))
        logError("cannot read the picture %s", path.c_str());
    // Files under the writable path are not reported as faults of the content.
    if (!image && bytes && !fullPath.starts_with(Files::writablePath()))
        MissingContent::fault(path, "not a readable picture");
    // Only a file that was read and failed is remembered; a missing one may still turn up.
    if (!image && bytes)
        unreadableFiles().remember(fullPath);
    return image;
}

// What the picture takes once decoded, four bytes a pixel: 1024 x 1024 gives 4194304. A result of
// 0 means an unknown size, which includes the packed containers, or one too large.
std::size_t Image::declaredTextureBytes(std::string_view bytes)
{
    const std::optional<Extent> extent = declaredExtent(bytes);
    // A side past a texture's is refused when it is decoded; the product cannot overflow below it.
    if (!extent || !fitsATexture(extent->width, extent->height))
        return 0;
    return sizeof(Color4) * extent->width * extent->height;
}

bool Image::isKnownUnreadable(const std::string& fullPath)
{
    return unreadableFiles().contains(fullPath);
}

bool Image::savePng(const std::string& path) const
{
    if (empty())
        return false;
    constexpr int kBitsPerPixel = 32;
    // The surface borrows the pixels and does not free them, so it must not outlive this image.
    // They are only read while saving, which is why the const can be cast away.
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(m_pixels.data()), m_width, m_height, kBitsPerPixel,
                                               m_width * sizeof(Color4), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::flipVertically()
{
    if (empty())
        return;
    // Swaps rows from the outside in. With five rows, 0 and 4 change places, then 1 and 3, and row
    // 2 stays.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&at(0, top), &at(0, top) + m_width, &at(0, bottom));
}

} // namespace engine
