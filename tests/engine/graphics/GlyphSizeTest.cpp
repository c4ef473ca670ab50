#include "Engine/graphics/fonts/TrueTypeFont.h"
#include "support/PeakMemory.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
using engine::TrueTypeFont;

std::string u16(int value)
{
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string u32(std::uint32_t value)
{
    return u16(static_cast<int>(value >> 16)) + u16(static_cast<int>(value & 0xffff));
}

// A font of one glyph, "A": a triangle from (low, low) to (high, high) in font units, of which its square has
// unitsPerEm.
std::string triangleFont(int unitsPerEm, int low, int high)
{
    const std::string version = u32(0x00010000);
    const std::string bounds = u16(low) + u16(low) + u16(high) + u16(high);
    std::map<std::string, std::string> tables;
    tables["head"] = version + version + u32(0) + u32(0x5F0F3CF5) + u16(0) + u16(unitsPerEm) + std::string(16, '\0') +
                     bounds + u16(0) + u16(8) + u16(2) + u16(/*short offsets*/ 0) + u16(0);
    tables["hhea"] = version + u16(unitsPerEm) + u16(0) + u16(0) + u16(unitsPerEm) + std::string(6, '\0') + u16(1) +
                     std::string(12, '\0') + u16(/*metrics*/ 2);
    tables["maxp"] = version + u16(/*glyphs*/ 2) + u16(3) + u16(1) + std::string(22, '\0');
    tables["hmtx"] = u16(unitsPerEm) + u16(0) + u16(unitsPerEm) + u16(0);
    // One contour of three points on the curve, each a 16-bit step from the one before.
    std::string glyph = u16(1) + bounds + u16(2) + u16(0) + "\x01\x01\x01" + u16(low) + u16(high - low) +
                        u16(low - high) + u16(low) + u16(0) + u16(high - low) + '\0';
    tables["glyf"] = glyph;
    tables["loca"] = u16(0) + u16(0) + u16(static_cast<int>(glyph.size() / 2));
    // Unicode, one segment for "A" and the closing one.
    tables["cmap"] = u16(0) + u16(1) + u16(3) + u16(1) + u32(12) + u16(4) + u16(32) + u16(0) + u16(4) + u16(4) +
                     u16(1) + u16(0) + u16('A') + u16(0xffff) + u16(0) + u16('A') + u16(0xffff) + u16(1 - 'A') +
                     u16(1) + u16(0) + u16(0);

    std::string directory = version + u16(static_cast<int>(tables.size())) + std::string(6, '\0');
    std::string body;
    const std::size_t start = 12 + 16 * tables.size();
    for (const auto& [tag, data] : tables)
    {
        directory += tag + u32(0) + u32(static_cast<std::uint32_t>(start + body.size())) +
                     u32(static_cast<std::uint32_t>(data.size()));
        body += data + std::string((4 - data.size() % 4) % 4, '\0');
    }
    return directory + body;
}

// A glyph whose outline reaches far beyond its square would be rendered whole into a bitmap of its bounds: a few
// hundred bytes of font asked for 256 MB a glyph at 512 pixels. It is left blank, and the font named once.
TEST(GlyphSize, AGlyphFarLargerThanItsSizeIsLeftBlankWithoutRenderingIt)
{
    const ScratchFolder folder;
    // 2,000 units of 64 to the square, at 512 pixels: 16,000 pixels a side.
    const std::string huge = folder.write("huge.ttf", triangleFont(64, 0, 2000));
    const std::string plain = folder.write("plain.ttf", triangleFont(2048, 0, 1000));

    TrueTypeFont* font = TrueTypeFont::load(huge, 512);
    ASSERT_NE(font, nullptr);
    testing::internal::CaptureStderr();
    const PeakMemory memory;
    const TrueTypeFont::Glyph& glyph = font->glyph(u'A');
    EXPECT_LT(memory.growth(), std::size_t{64} << 20);
    EXPECT_TRUE(glyph.coverage.empty());
    EXPECT_EQ(glyph.width, 0);
    TrueTypeFont::load(huge, 512)->glyph(u'A');
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(huge), std::string::npos) << log;
    EXPECT_EQ(log.find(huge), log.rfind(huge)) << log;

    // Half its square at 64 pixels: 32 a side.
    const TrueTypeFont::Glyph& fitting = TrueTypeFont::load(plain, 64)->glyph(u'A');
    EXPECT_NEAR(fitting.width, 32, 1);
    EXPECT_EQ(fitting.coverage.size(), static_cast<std::size_t>(fitting.width * fitting.height));
    EXPECT_GT(fitting.height, 0);
}

// Every font is kept whole once read: fonts of 40 MB (a real one padded with zeros) are kept until they would pass the
// fonts' whole, and each past it is named once, however often it is asked for, and not read.
TEST(GlyphSize, FontsKeptTogetherStayWithinTheirWhole)
{
    constexpr std::size_t kFontBytes = std::size_t{40} << 20;
    constexpr std::size_t kWhole = std::size_t{256} << 20;
    constexpr int kFonts = 8;
    const ScratchFolder folder;
    const std::string first = folder.write("fat_0.ttf", triangleFont(2048, 0, 1000));
    std::filesystem::resize_file(first, kFontBytes);
    std::vector<std::string> paths{first};
    for (int index = 1; index < kFonts; ++index)
    {
        paths.push_back(folder.write("fat_" + std::to_string(index) + ".ttf", ""));
        std::filesystem::remove(paths.back());
        std::filesystem::create_hard_link(first, paths.back());
    }

    const PeakMemory memory;
    testing::internal::CaptureStderr();
    int kept = 0;
    for (int round = 0; round < 3; ++round)
    {
        for (const std::string& path : paths)
            kept += TrueTypeFont::load(path, 16) ? 1 : 0;
    }
    const std::string log = testing::internal::GetCapturedStderr();
    const int fitting = static_cast<int>(kWhole / kFontBytes);
    EXPECT_EQ(kept, 3 * fitting);
    EXPECT_LT(memory.growth(), kWhole + kFontBytes);
    for (int index = 0; index < kFonts; ++index)
    {
        const auto named = log.find(paths[index]);
        EXPECT_EQ(named != std::string::npos, index >= fitting) << paths[index] << "\n" << log;
        EXPECT_EQ(named, log.rfind(paths[index])) << log;
    }
}
} // namespace
