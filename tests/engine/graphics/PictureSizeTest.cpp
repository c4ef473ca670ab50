#include "Engine/graphics/Image.h"
#include "Engine/graphics/PngReader.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "support/CostGrowth.h"
#include "support/PeakMemory.h"
#include "support/ScratchFolder.h"
#include "support/SdlAllocations.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace
{
using engine::Image;
using engine::PictureFormat;

// Far more than any picture that a texture can take, and far less than the pictures below would be.
constexpr std::size_t kMost = SdlAllocations::kCeiling;

std::string bytesOf(std::uint64_t value, int count, bool bigEndian)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(value >> (8 * (bigEndian ? count - 1 - i : i)));
    return bytes;
}
std::string le16(std::uint64_t v)
{
    return bytesOf(v, 2, false);
}
std::string le32(std::uint64_t v)
{
    return bytesOf(v, 4, false);
}
std::string be16(std::uint64_t v)
{
    return bytesOf(v, 2, true);
}
std::string be32(std::uint64_t v)
{
    return bytesOf(v, 4, true);
}

std::string pngChunk(const std::string& type, const std::string& data)
{
    const std::string typeAndData = type + data;
    return be32(data.size()) + typeAndData +
           be32(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size()));
}

std::string png(std::uint32_t width, std::uint32_t height, const std::string& data)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           pngChunk("IHDR", be32(width) + be32(height) + std::string("\x08\x06\0\0\0", 5)) + pngChunk("IDAT", data) +
           pngChunk("IEND", "");
}

constexpr std::uint32_t kHuge = 60000;

// The head of a picture of kHuge x kHuge pixels (of 16,383 a side for WebP, the most it has; of 19,000 for QOI and
// 30,000 for PCX, whose loaders refuse more themselves) in each format that the general decoder knows by its bytes, and
// little else.
struct Case
{
    const char* format;
    std::string bytes;
};

std::vector<Case> hugePictures()
{
    // Its loader takes its sides as signed 16-bit numbers.
    constexpr std::uint32_t kHugePcx = 30000;
    const std::string bmpInfo = le32(40) + le32(kHuge) + le32(kHuge) + le16(1) + le16(32) + std::string(24, '\0');
    std::string tiffEntries;
    const auto tiffEntry = [&tiffEntries](std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
        tiffEntries += le16(tag) + le16(type) + le32(1) + le32(value);
    };
    constexpr std::uint16_t kShort = 3;
    constexpr std::uint16_t kLong = 4;
    tiffEntry(256, kLong, kHuge); // width
    tiffEntry(257, kLong, kHuge); // length
    tiffEntry(258, kShort, 8);    // bits a sample
    tiffEntry(259, kShort, 1);    // no compression
    tiffEntry(262, kShort, 1);    // black is zero
    tiffEntry(273, kLong, 8);     // strip offsets
    tiffEntry(277, kShort, 1);    // samples a pixel
    tiffEntry(278, kLong, kHuge); // rows a strip
    tiffEntry(279, kLong, 16);    // strip bytes
    constexpr std::uint32_t kWebPSide = 16383;
    const std::uint32_t webpSides = (kWebPSide - 1) | (kWebPSide - 1) << 14 | 1u << 28;
    const std::string ico = le16(0) + le16(1) + le16(1) + std::string("\0\0\0\0", 4) + le16(1) + le16(32) + le32(40) +
                            le32(22) + le32(40) + le32(kHuge) + le32(2 * kHuge) + le16(1) + le16(32) +
                            std::string(24, '\0');
    return {
        {"PNG", png(kHuge, kHuge, std::string(16, '\0'))},
        {"JPEG", std::string("\xff\xd8\xff\xdb", 4) + be16(67) + '\0' + std::string(64, '\x01') + "\xff\xc0" +
                     be16(11) + '\x08' + be16(kHuge) + be16(kHuge) + std::string("\x01\x01\x11\x00", 4) + "\xff\xda" +
                     be16(8) + std::string("\x01\x01\x00\x00\x3f\x00", 6) + "\xff\xd9"},
        {"GIF", "GIF89a" + le16(kHuge) + le16(kHuge) + std::string(3, '\0') + ',' + le16(0) + le16(0) + le16(kHuge) +
                    le16(kHuge) + std::string("\0\x02\x02\x44\x01\0;", 8)},
        {"BMP", "BM" + le32(54 + 16) + le32(0) + le32(54) + bmpInfo + std::string(16, '\0')},
        {"TIFF", "II*" + std::string(1, '\0') + le32(8) + le16(9) + tiffEntries + le32(0) + std::string(16, '\0')},
        {"WebP", "RIFF" + le32(4 + 8 + 5) + "WEBPVP8L" + le32(5) + '\x2f' + le32(webpSides) + std::string(8, '\0')},
        {"QOI", "qoif" + be32(19000) + be32(19000) + std::string("\x04\x00", 2) + std::string(7, '\0') + '\x01'},
        {"PNM", "P6\n60000 60000\n255\n" + std::string(16, '\0')},
        {"PCX", std::string("\x0a\x05\x01\x08", 4) + le16(0) + le16(0) + le16(kHugePcx - 1) + le16(kHugePcx - 1) +
                    std::string(53, '\0') + '\x01' + le16(kHugePcx) + std::string(76, '\0')},
        {"XCF", std::string("gimp xcf file\0", 14) + be32(kHuge) + be32(kHuge) + be32(0) + be32(0) + be32(0) + be32(0) +
                    be32(0)},
        {"XPM", "/* XPM */\nstatic char *p[] = {\n\"60000 60000 1 1\",\n\". c #000000\",\n\"...\"};\n"},
        {"ILBM", "FORM" + be32(4 + 8 + 20 + 8 + 4) + "PBM BMHD" + be32(20) + be16(kHuge) + be16(kHuge) + be32(0) +
                     std::string("\x08\x00\x00\x00", 4) + be16(0) + std::string("\x01\x01", 2) + be16(kHuge) +
                     be16(kHuge) + "BODY" + be32(4) + std::string(4, '\0')},
        {"ICO", ico},
        {"SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60000\" height=\"60000\"><rect width=\"1\" "
                "height=\"1\"/></svg>"},
    };
}

// Whatever its format, a picture larger than a texture can be is refused before its pixels are asked for: a few dozen
// bytes could otherwise take gigabytes.
TEST(PictureSize, APictureLargerThanATextureIsRefusedBeforeItsPixelsAreAllocated)
{
    SdlAllocations::watch();
    for (const auto& [format, bytes] : hugePictures())
    {
        SdlAllocations::reset();
        EXPECT_FALSE(Image::decode(bytes)) << format;
        EXPECT_LE(SdlAllocations::largest(), kMost) << format;
    }
    // Named formats, as a downloaded picture is decoded.
    const struct
    {
        PictureFormat format;
        const char* name;
    } named[] = {{PictureFormat::Png, "PNG"},   {PictureFormat::Jpeg, "JPEG"},   {PictureFormat::Tiff, "TIFF"},
                 {PictureFormat::WebP, "WebP"}, {PictureFormat::Sniffed, "PNG"}, {PictureFormat::Sniffed, "JPEG"}};
    const std::vector<Case> pictures = hugePictures();
    for (const auto& [format, name] : named)
    {
        const auto picture =
            std::ranges::find_if(pictures, [name](const Case& c) { return c.format == std::string(name); });
        SdlAllocations::reset();
        EXPECT_FALSE(Image::decode(picture->bytes, format)) << name << " as " << static_cast<int>(format);
        EXPECT_LE(SdlAllocations::largest(), kMost) << name << " as " << static_cast<int>(format);
    }

    // The largest that a texture can take still decodes: a white picture of that side, a few hundred kilobytes.
    const std::uint32_t side = Image::kLargestSide;
    std::string rows;
    const std::string row = '\0' + std::string(side * 4, '\xff');
    std::string packed(compressBound(row.size() * side), '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    for (std::uint32_t y = 0; y < side; ++y)
    {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = row.size();
        deflate(&stream, y + 1 == side ? Z_FINISH : Z_NO_FLUSH);
    }
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    const std::optional<Image> largest = Image::decode(png(side, side, packed));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->width(), Image::kLargestSide);
    EXPECT_EQ(largest->at(side - 1, side - 1), (engine::Color4{255, 255, 255, 255}));
}

// The engine's own reader is the first to see a PNG, and 1.2 MB of data passes its check of how far data can inflate
// for 60,000 x 5,000 pixels.
TEST(PictureSize, TheEnginesOwnReaderRefusesAWidePngWithoutAllocatingIt)
{
    const std::string wide = png(kHuge, 5000, std::string(1200 * 1000, '\0'));
    const PeakMemory memory;
    EXPECT_FALSE(engine::readPlainPng(wide));
    EXPECT_FALSE(Image::decode(wide));
    EXPECT_LT(memory.growth(), kMost);

    // Refused from its header: twice the pixels and their data cost no more.
    const std::string twice = png(kHuge, 10000, std::string(2400 * 1000, '\0'));
    const CostGrowth growth = growthWhenDoubled([&](int times) {
        return [&picture = times == 1 ? wide : twice] {
            EXPECT_FALSE(engine::readPlainPng(picture));
            EXPECT_FALSE(Image::decode(picture));
        };
    });
    EXPECT_LT(growth.factor(), 1.5) << growth;
}

// However many sprites ask for it, on its own or through its sheet, a picture that gives nothing is read, and named in
// the log, once, and so is its sheet; written anew it is read anew.
TEST(PictureSize, ARefusedPictureIsReadAndNamedOnceUntilItIsWrittenAnew)
{
    SdlAllocations::watch();
    const ScratchFolder folder;
    const std::string path = folder.write("huge.png", png(kHuge, kHuge, std::string(16, '\0')));
    const std::string sheet = folder.write("huge.plist", R"(<sheet texture="huge.png"/>)");
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(inotify_add_watch(watcher, path.c_str(), IN_OPEN), 0);
    const auto opens = [watcher] {
        int count = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t length; (length = read(watcher, events, sizeof events)) > 0;)
        {
            for (char* at = events; at < events + length;
                 at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                ++count;
        }
        return count;
    };

    engine::TextureCache& cache = engine::TextureCache::shared();
    testing::internal::CaptureStderr();
    for (int use = 0; use < 1000; ++use)
    {
        cache.prefetch(path);
        EXPECT_EQ(cache.addImage(path), nullptr);
        EXPECT_FALSE(Image::fromFile(path));
        EXPECT_EQ(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet), nullptr);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(opens(), 1);
    for (const std::string& name : {path, sheet})
    {
        std::size_t named = 0;
        for (std::size_t at = log.find(name); at != std::string::npos; at = log.find(name, at + 1))
            ++named;
        EXPECT_EQ(named, 1u) << log;
    }

    // A picture that a texture can take, in its place.
    Image small(2, 2);
    small.at(1, 1) = {1, 2, 3, 255};
    ASSERT_TRUE(small.savePng(path));
    const std::optional<Image> readAnew = Image::fromFile(path);
    ASSERT_TRUE(readAnew);
    EXPECT_EQ(readAnew->at(1, 1), (engine::Color4{1, 2, 3, 255}));
    EXPECT_NE(cache.addImage(path), nullptr);
    close(watcher);
}
} // namespace
