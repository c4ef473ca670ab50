// The packed texture container: its pixel formats, and damaged files.

#include "Engine/graphics/Image.h"
#include "support/Hex.h"
#include "support/PackedTexture.h"

#include <gtest/gtest.h>

namespace
{
using engine::Color4;

// A container that fails to decode comes back as an empty vector, so a caller sees a mismatch in
// pixels or count and no empty optional is dereferenced.
std::vector<Color4> pixelsOf(const std::string& container)
{
    const std::optional<engine::Image> image = engine::Image::decode(container);
    // The pixels are copied out because the image ends with this function.
    return image ? std::vector<Color4>(image->pixels().begin(), image->pixels().end()) : std::vector<Color4>{};
}

TEST(CompressedTexture, EachFormatGivesTheSameTwoPixels)
{
    // An orange of (255, 136, 0, 255) and a half-clear blue of (0, 0, 255, 136) where the format allows it.
    struct Case
    {
        std::string file;
        std::vector<Color4> pixels;
        const char* why;
    };
    // Packed pixels are 16-bit words with the low byte first: 0ff8 reads as 0xF80F, whose nibbles
    // 15, 8, 0, 15 widen by 17 to (255, 136, 0, 255). In 5-6-5, 00f8 reads as 0xF800, which is
    // full red alone.
    const Case cases[] = {
        {textureFileV3("rgba", {8, 8, 8, 8}, 2, 1, fromHex("ff8800ff 0000ff88")),
         {{255, 136, 0, 255}, {0, 0, 255, 136}},
         "bytes in the order of their names"},
        {textureFileV3("bgra", {8, 8, 8, 8}, 1, 1, fromHex("0088ffff")), {{255, 136, 0, 255}}, "the other order"},
        {textureFileV3("rgba", {4, 4, 4, 4}, 2, 1, fromHex("0ff8 f800")),
         {{255, 136, 0, 255}, {0, 0, 255, 136}},
         "packed: red in the highest bits"},
        {textureFileV3("rgb", {5, 6, 5, 0}, 1, 1, fromHex("00f8")), {{255, 0, 0, 255}}, "no alpha is opaque"},
        {textureFileV2(0x12, 2, 1, fromHex("ff8800ff 0000ff88")),
         {{255, 136, 0, 255}, {0, 0, 255, 136}},
         "a head of version 2"},
        {textureFileV2(0x10, 1, 1, fromHex("0ff8")), {{255, 136, 0, 255}}, "version 2 packed"},
        {textureFileV2(0x1B, 1, 1, fromHex("88")), {{0, 0, 0, 136}}, "alpha alone"},
        {textureFileV2(0x16, 1, 1, fromHex("88")), {{136, 136, 136, 255}}, "grey"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(pixelsOf(packTexture(test.file)), test.pixels) << test.why;
}

TEST(CompressedTexture, ADamagedContainerGivesNoPicture)
{
    const std::string good = packTexture(textureFileV3("rgba", {8, 8, 8, 8}, 2, 2, std::string(16, 'x')));
    // Stops the test unless the undamaged container decodes; otherwise the cases cut from it could
    // fail for another reason and prove nothing.
    ASSERT_EQ(pixelsOf(good).size(), 4u);
    std::string wrongSize = good;
    wrongSize[15] ^= 1;
    // Two cases disagree with their pixel data: 2 x 2 at 4 bytes needs 16 bytes and gets 15, and
    // 100000 x 2 needs 800,000 and gets 16.
    const std::string cases[] = {
        good.substr(0, good.size() - 3),
        good.substr(0, 10),
        wrongSize,
        packTexture(textureFileV3("rgba", {8, 8, 8, 8}, 2, 2, std::string(15, 'x'))),
        packTexture(textureFileV3("rgba", {8, 8, 8, 8}, 100000, 2, std::string(16, 'x'))),
        packTexture(textureFileV3("rgbx", {8, 8, 8, 8}, 1, 1, "xxxx")),
        packTexture(textureFileV3("rgba", {12, 12, 8, 0}, 1, 1, "xxxx")),
        packTexture(textureFileV2(0x0C, 1, 1, "xxxx")),
        packTexture("PVR"),
    };
    for (const std::string& damaged : cases)
        EXPECT_FALSE(engine::Image::decode(damaged).has_value()) << toHex(damaged.substr(0, 32));
}
} // namespace
