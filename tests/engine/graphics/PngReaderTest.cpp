#include "Engine/graphics/PngReader.h"
#include "Engine/graphics/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
using engine::Color4;
using engine::Image;

enum Filter : std::uint8_t
{
    NoFilter,
    Sub,
    Up,
    Average,
    Paeth,
};

std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data)
{
    const std::string typeAndData = type + data;
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typeAndData +
           bigEndian(static_cast<std::uint32_t>(check));
}

int predictor(std::uint8_t filter, int left, int above, int aboveLeft)
{
    switch (filter)
    {
    case Sub:
        return left;
    case Up:
        return above;
    case Average:
        return (left + above) / 2;
    case Paeth:
    {
        const int estimate = left + above - aboveLeft;
        const int toLeft = std::abs(estimate - left);
        const int toAbove = std::abs(estimate - above);
        const int toAboveLeft = std::abs(estimate - aboveLeft);
        return toLeft <= toAbove && toLeft <= toAboveLeft ? left : toAbove <= toAboveLeft ? above : aboveLeft;
    }
    default:
        return 0;
    }
}

struct Picture
{
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes; // row by row, `channels` a pixel
};

// A PNG file written the plain way, row by row with the filter of the row's number.
struct PngFile
{
    std::uint8_t depth = 8;
    std::uint8_t colour = 6;
    std::uint8_t interlace = 0;
    std::vector<std::uint8_t> filters = {NoFilter, Sub, Up, Average, Paeth};
    int idatChunks = 1;
    std::string before = {};  // chunks between the header and the data
    std::string between = {}; // a chunk between the first and the second data chunk
    bool withEnd = true;

    std::string write(const Picture& picture) const
    {
        const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * picture.channels;
        std::string raw;
        for (int y = 0; y < picture.height; ++y)
        {
            const std::uint8_t filter = filters[static_cast<std::size_t>(y) % filters.size()];
            raw += static_cast<char>(filter);
            const std::uint8_t* row = &picture.bytes[y * rowBytes];
            const std::uint8_t* rowAbove = y > 0 ? row - rowBytes : nullptr;
            const std::size_t pixelBytes = picture.channels;
            for (std::size_t i = 0; i < rowBytes; ++i)
            {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                const int above = rowAbove ? rowAbove[i] : 0;
                const int aboveLeft = rowAbove && i >= pixelBytes ? rowAbove[i - pixelBytes] : 0;
                raw += static_cast<char>(row[i] - predictor(filter, left, above, aboveLeft));
            }
        }
        uLongf packedSize = compressBound(raw.size());
        std::string packed(packedSize, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                 raw.size());
        packed.resize(packedSize);

        std::string file("\x89PNG\r\n\x1a\n", 8);
        file += chunk("IHDR", bigEndian(picture.width) + bigEndian(picture.height) + static_cast<char>(depth) +
                                  static_cast<char>(colour) + std::string(2, '\0') + static_cast<char>(interlace));
        file += before;
        const std::size_t piece = packed.size() / idatChunks + 1;
        for (int i = 0; i < idatChunks; ++i)
        {
            file += chunk("IDAT", packed.substr(std::min(packed.size(), i * piece), piece));
            if (i == 0)
                file += between;
        }
        return withEnd ? file + chunk("IEND", "") : file;
    }
};

// Noise, so that every filter meets every kind of neighbour, and wraps around; every fifth byte is the same.
Picture sample(int width, int height, int channels)
{
    Picture picture{width, height, channels, {}};
    std::uint32_t seed = 12345;
    for (int i = 0; i < width * height * channels; ++i)
    {
        seed = seed * 1103515245 + 12345;
        picture.bytes.push_back(i % 5 != 0 ? static_cast<std::uint8_t>(seed >> 16) : static_cast<std::uint8_t>(250));
    }
    return picture;
}

void expectPixels(const std::optional<Image>& image, const Picture& picture)
{
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), picture.width);
    ASSERT_EQ(image->height(), picture.height);
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const std::uint8_t* p = &picture.bytes[(y * picture.width + x) * picture.channels];
            const Color4 expected{p[0], p[1], p[2], picture.channels == 4 ? p[3] : std::uint8_t{255}};
            ASSERT_EQ(image->at(x, y), expected) << x << ',' << y;
        }
    }
}

// Every filter on every kind of row: one pixel wide, odd widths, with and without alpha, data in several chunks.
TEST(PngReader, ReadsEveryFilterPixelForPixel)
{
    struct Case
    {
        int width;
        int height;
        int channels;
        int idatChunks;
    };
    for (const Case c : {Case{1, 10, 4, 1}, Case{7, 10, 4, 3}, Case{64, 40, 4, 1}, Case{1, 10, 3, 1}, Case{7, 10, 3, 2},
                         Case{33, 40, 3, 1}})
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " with " + std::to_string(c.channels) +
                     " channels");
        const Picture picture = sample(c.width, c.height, c.channels);
        const std::string file =
            PngFile{.colour = static_cast<std::uint8_t>(c.channels == 4 ? 6 : 2), .idatChunks = c.idatChunks}.write(
                picture);
        expectPixels(engine::readPlainPng(file), picture);
        expectPixels(Image::decode(file), picture);
        expectPixels(Image::decode(file, engine::PictureFormat::Png), picture);
    }
}

// Other kinds of PNG file and damaged ones are not this reader's: it gives nothing, and the general decoder, which
// reads every kind, still gets the file.
TEST(PngReader, LeavesOtherKindsAndDamagedFilesToTheGeneralDecoder)
{
    const Picture picture = sample(6, 5, 4);
    const std::string intact = PngFile{}.write(picture);
    ASSERT_TRUE(engine::readPlainPng(intact));

    std::string damagedCheck = intact;
    damagedCheck[45] ^= 1; // inside the first data chunk
    std::string badFilter = PngFile{.filters = {NoFilter, 5}}.write(picture);
    // The same file with other sizes in its header, the header's check made anew.
    const auto resized = [&intact](std::uint32_t width, std::uint32_t height) {
        std::string file = intact;
        file.replace(16, 8, bigEndian(width) + bigEndian(height));
        file.replace(29, 4,
                     bigEndian(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(&file[12]), 17))));
        return file;
    };

    const struct
    {
        const char* what;
        std::string file;
    } cases[] = {
        {"16 bits a channel", PngFile{.depth = 16}.write(picture)},
        {"interlaced", PngFile{.interlace = 1}.write(picture)},
        {"a colour key", PngFile{.colour = 2, .before = chunk("tRNS", std::string(6, '\0'))}.write(sample(6, 5, 3))},
        {"an unknown critical chunk", PngFile{.before = chunk("ZZZZ", "x")}.write(picture)},
        {"a chunk inside the data",
         PngFile{.idatChunks = 2, .between = chunk("tEXt", std::string("a\0b", 3))}.write(picture)},
        {"no end", PngFile{.withEnd = false}.write(picture)},
        {"a damaged check", damagedCheck},
        {"cut short", intact.substr(0, intact.size() - 20)},
        {"an unknown filter", badFilter},
        {"far more pixels than the data holds", resized(60000, 60000)},
        // The data must inflate to exactly the rows that the header promises: a row short would be drawn blank, and
        // a row over would be cut off unseen.
        {"a row more than the data holds", resized(6, 6)},
        {"a row fewer than the data holds", resized(6, 4)},
        {"a pixel more in each row", resized(7, 5)},
        {"no PNG at all", "GIF89a"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(engine::readPlainPng(c.file)) << c.what;

    // A suggested palette and text chunks change nothing.
    const Picture opaque = sample(5, 4, 3);
    expectPixels(
        engine::readPlainPng(PngFile{
            .colour = 2, .before = chunk("PLTE", std::string(3, '\x10')) + chunk("tEXt", std::string("k\0v", 3))}
                                 .write(opaque)),
        opaque);
    // What the general decoder reads comes out all the same: grey, one byte a pixel.
    Picture grey{3, 2, 1, {0, 100, 200, 50, 150, 250}};
    const std::optional<Image> decoded = Image::decode(PngFile{.colour = 0}.write(grey));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at(2, 0), (Color4{200, 200, 200, 255}));
    EXPECT_EQ(decoded->at(1, 1), (Color4{150, 150, 150, 255}));
}
} // namespace
