#include "DrawingTest.h"

#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "support/CostGrowth.h"
#include "support/DeepXml.h"
#include "support/PeakMemory.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

// Each test starts with nothing cached, whatever the tests before it in the process left there: the sweeps' counts
// and where they go on from depend on every entry.
class CacheTest : public DrawingTest
{
protected:
    CacheTest()
    {
        // A sweep goes on from where the last one stopped up to the end, so the second starts at the first frame.
        SpriteFrameCache& frames = SpriteFrameCache::shared();
        for (int round = 0; round < 2; ++round)
            frames.autoRemoveUnusedSpriteFrames(frames.size(), frames.size());
        TextureCache::shared().removeUnusedTextures();
        EXPECT_EQ(frames.size(), 0);
        EXPECT_EQ(TextureCache::shared().size(), 0);
    }
};

TEST_F(CacheTest, OnePictureIsOneTextureWhateverItsNameOrRoute)
{
    TextureCache& cache = TextureCache::shared();
    write("disguised.png.pvr.ccz", *Files::read("quarters.png"));

    const Texture* texture = cache.addImage("quarters.png");
    const Texture* disguised = cache.addImage("disguised.png.pvr.ccz");

    ASSERT_TRUE(texture && disguised);
    EXPECT_EQ(cache.addImage(m_folder + "quarters.png"), texture);
    EXPECT_EQ(disguised->getContentSize(), Size(16, 16));
    EXPECT_NE(disguised->getName(), texture->getName());
}

TEST_F(CacheTest, BadFilesGiveNull)
{
    write("cut", Files::read("quarters.png")->substr(0, 50));
    write("empty", "");
    write("unclosed", R"(<sheet texture="quarters.png"><frame name="a")");
    write("pictureless", R"(<sheet texture="absent.png"/>)");

    for (const char* path : {"absent", "cut", "empty", "unclosed", "pictureless", ""})
    {
        SCOPED_TRACE(path);
        const auto expectNamed = [path](auto* result) {
            EXPECT_EQ(result, nullptr);
            EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path));
        };
        testing::internal::CaptureStderr();
        expectNamed(TextureCache::shared().addImage(path));
        testing::internal::CaptureStderr();
        expectNamed(SpriteFrameCache::shared().addSpriteFramesWithFile(path));
        testing::internal::CaptureStderr();
        expectNamed(LabelBMFont::create("text", path));
        testing::internal::CaptureStderr();
        expectNamed(ParticleSystemQuad::create(path));
    }
}

TEST_F(CacheTest, FilesNestedFarTooDeepGiveNullAndAreNamed)
{
    write("deep_sheet", farTooDeepXml(R"(<sheet texture="quarters.png"><frame name="a" x="0" y="0" w="8" h="8"/>)"));
    write("deep_list", farTooDeepXml("<plist><dict><key>maxParticles</key><integer>4</integer>"));
    expectReadingInAChild([] {
        const auto expectNamed = [](auto* result, const char* path) {
            EXPECT_EQ(result, nullptr) << path;
            EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path));
        };
        testing::internal::CaptureStderr();
        expectNamed(SpriteFrameCache::shared().addSpriteFramesWithFile("deep_sheet"), "deep_sheet");
        testing::internal::CaptureStderr();
        expectNamed(LabelBMFont::create("text", "deep_sheet"), "deep_sheet");
        testing::internal::CaptureStderr();
        expectNamed(ParticleSystemQuad::create("deep_list"), "deep_list");
    });
}

// Reading ahead changes nothing that the caches give: the same texture, and for a bad file the same null and report.
TEST_F(CacheTest, APictureReadAheadIsTheOneReadWhenWanted)
{
    // Noise, so that the file is large enough to be read ahead.
    Image noise(128, 128);
    std::uint32_t seed = 1;
    for (Color4& pixel : noise.pixels())
    {
        seed = seed * 1103515245 + 12345;
        pixel = {static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 16), 7, 255};
    }
    ASSERT_TRUE(noise.savePng(m_folder + "noise.png"));
    write("sheet", R"(<sheet texture="noise.png"><frame name="q" x="0" y="0" w="8" h="8"/></sheet>)");
    const std::string whole = *Files::read("noise.png");
    write("cut", whole.substr(0, whole.size() - 100));
    SpriteFrameCache::shared().prefetchSheet("sheet");
    TextureCache::shared().prefetch("cut");
    TextureCache::shared().prefetch("absent");

    const Texture* texture = SpriteFrameCache::shared().addSpriteFramesWithFile("sheet");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), Size(128, 128));
    EXPECT_EQ(TextureCache::shared().addImage("noise.png"), texture);
    for (const char* path : {"cut", "absent"})
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(TextureCache::shared().addImage(path), nullptr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path));
    }
}

// Small pictures read ahead together: each path gets its own picture, and a bad or absent file is reported as ever.
TEST_F(CacheTest, PicturesReadAheadTogetherAreEachTheOneReadWhenWanted)
{
    for (const int width : {3, 5, 7})
        ASSERT_TRUE(Image(width, 2).savePng(m_folder + "wide" + std::to_string(width) + ".png"));
    write("cut", Files::read("quarters.png")->substr(0, 50));
    const Texture* cached = TextureCache::shared().addImage("quarters.png");
    TextureCache::shared().prefetch(
        std::vector<std::string>{"wide3.png", "cut", "wide5.png", "absent", "wide3.png", "quarters.png", "wide7.png"});

    for (const int width : {7, 3, 5})
    {
        const Texture* texture = TextureCache::shared().addImage("wide" + std::to_string(width) + ".png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getContentSize(), Size(static_cast<float>(width), 2));
    }
    EXPECT_EQ(TextureCache::shared().addImage("quarters.png"), cached);
    for (const char* path : {"cut", "absent"})
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(TextureCache::shared().addImage(path), nullptr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path));
    }
}

TEST_F(CacheTest, TextureSweepGoesOnFromWhereItStoppedAndSparesWhatIsHeld)
{
    TextureCache& cache = TextureCache::shared();
    std::vector<Ref<Texture>> held;
    for (int i = 0; i < 60; ++i)
        held.emplace_back(cache.addImage(Image(1, 1), std::to_string(100 + i)));
    held.resize(22);

    cache.autoRemoveUnusedTexture(50, 20);
    EXPECT_EQ(cache.size(), 60);
    cache.autoRemoveUnusedTexture(50, 20);
    EXPECT_EQ(cache.size(), 38);

    // After a removal it starts over, at the held ones.
    cache.autoRemoveUnusedTexture(50, 20);
    EXPECT_EQ(cache.size(), 38);
    cache.autoRemoveUnusedTexture(5, 20);
    EXPECT_EQ(cache.size(), 33);

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 22);
}

TEST_F(CacheTest, SweptFramesComeBackWithTheirSheet)
{
    write("sheet.plist", R"(<sheet texture="quarters.png">
        <frame name="shown" x="0" y="0" w="8" h="8"/><frame name="spare" x="8" y="0" w="8" h="8"/></sheet>)");
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    const Texture* texture = frames.addSpriteFramesWithFile("sheet.plist");
    const Sprite* sprite = Sprite::createWithSpriteFrameName("shown");

    frames.autoRemoveUnusedSpriteFrames(70, 25);
    EXPECT_EQ(frames.findSpriteFrame("spare"), nullptr);

    EXPECT_EQ(frames.addSpriteFramesWithFile("sheet.plist"), texture);
    EXPECT_NE(frames.findSpriteFrame("spare"), nullptr);
    EXPECT_EQ(frames.findSpriteFrame("shown"), sprite->displayFrame());

    frames.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(frames.size(), 0);
}

// A frame asked for on its own sheet, when another sheet holds a frame of that name, is found by its name: a layout of
// thousands of sprites on a sheet of thousands of frames would otherwise walk the sheet for each sprite.
TEST_F(CacheTest, FramesOfASheetWhoseNamesAnotherSheetHoldsAreFoundByName)
{
    ASSERT_TRUE(Image(4, 4).savePng(m_folder + "other.png"));
    constexpr int kFrames = 16000;
    const auto sheetOf = [](const char* picture, int frames) {
        std::string text = std::string("<sheet texture=\"") + picture + "\">";
        for (int index = 0; index < frames; ++index)
            text += "<frame name=\"f" + std::to_string(index) + "\" x=\"0\" y=\"0\" w=\"2\" h=\"2\"/>";
        return text + "</sheet>";
    };
    for (const int times : {1, 2})
    {
        write("first" + std::to_string(times), sheetOf("quarters.png", kFrames * times));
        write("second" + std::to_string(times), sheetOf("other.png", kFrames * times));
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("first" + std::to_string(times)));
    }
    const Texture* other = TextureCache::shared().addImage("other.png");

    const CostGrowth growth = growthWhenDoubled([&](int times) {
        return [times, other] {
            const std::string sheet = "second" + std::to_string(times);
            for (int index = 0; index < kFrames * times; index += 1 + index % 3)
            {
                const SpriteFrame* frame =
                    SpriteFrameCache::shared().spriteFrameOfSheet(sheet, "f" + std::to_string(index));
                ASSERT_TRUE(frame && frame->getTexture() == other) << index;
            }
            drainAutoreleasePool();
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}

namespace
{
// How many times the text names the path.
int timesNamed(const std::string& text, const std::string& path)
{
    int count = 0;
    for (auto at = text.find(path); at != std::string::npos; at = text.find(path, at + 1))
        ++count;
    return count;
}

// A file of the root over that many children, each of the pattern with its index.
std::string manyElements(const std::string& root, const std::string& pattern, int count)
{
    std::string text = root;
    for (int index = 0; index < count; ++index)
    {
        std::string child = pattern;
        child.replace(child.find('#'), 1, std::to_string(index));
        text += child;
    }
    return text + "</" + root.substr(1, root.find(' ') - 1) + ">";
}

// A PNG of that size, all transparent, of a few kilobytes: its rows are packed as the file is made.
std::string blankPng(std::uint32_t side)
{
    const auto be32 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return be32(data.size()) + body +
               be32(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    };
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string row(1 + 4 * side, '\0');
    std::string packed;
    char out[1 << 16];
    for (std::uint32_t y = 0; y < side; ++y)
    {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do
        {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            packed.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", be32(side) + be32(side) + std::string("\x08\x06\0\0\0", 5)) + chunk("IDAT", packed) +
           chunk("IEND", "");
}
} // namespace

// A sheet or a font of more frames or glyphs than any (one more than there are UTF-16 units), or of more elements than
// any document may build, is refused, named once however often it is asked for, and not read again; a font of a few
// glyphs still reads.
TEST_F(CacheTest, SheetsAndFontsOfFarMoreFramesOrGlyphsThanAnyAreRefusedAndNamedOnce)
{
    constexpr int kPastAny = (1 << 16) + 1;
    const std::string sheet = R"(<sheet texture="quarters.png">)";
    const std::string font = R"(<font texture="quarters.png" lineHeight="12">)";
    write("many.plist", manyElements(sheet, R"(<frame name="f#"/>)", kPastAny));
    write("huge.plist", manyElements(sheet, R"(<frame name="f#" x="0" y="0" w="8" h="8"/>)", 4 * kPastAny));
    write("many.fnt", manyElements(font, R"(<glyph code="#"/>)", kPastAny));
    write("huge.fnt", manyElements(font, R"(<glyph code="#" x="0" y="0" w="8" h="8" advance="9"/>)", 4 * kPastAny));
    write("few.fnt", manyElements(font, R"(<glyph code="9#" x="0" y="0" w="8" h="8" advance="9"/>)", 2));

    testing::internal::CaptureStderr();
    for (int asked = 0; asked < 3; ++asked)
    {
        for (const char* path : {"many.plist", "huge.plist"})
            EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithFile(path), nullptr) << path;
        for (const char* path : {"many.fnt", "huge.fnt"})
            EXPECT_EQ(LabelBMFont::create("ab", path), nullptr) << path;
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SpriteFrameCache::shared().size(), 0);
    for (const char* path : {"many.plist", "huge.plist", "many.fnt", "huge.fnt"})
        EXPECT_EQ(timesNamed(log, path), 1) << path << "\n" << log;
    EXPECT_NE(LabelBMFont::create("ab", "few.fnt"), nullptr);
}

// Pictures made in memory (a particle file's own, a grey twin, one from the web) count in the whole as those read from
// files do: one that would pass it is not kept, and is named once however often it is offered.
TEST_F(CacheTest, PicturesMadeInMemoryCountInTheWhole)
{
    constexpr int kSide = 4096;
    constexpr std::size_t kPictureBytes = std::size_t{4} * kSide * kSide;
    const int fitting = static_cast<int>((TextureCache::kMostBytes - Texture::bytesInUse()) / kPictureBytes);
    std::vector<Ref<Texture>> held;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round)
    {
        for (int index = 0; index <= fitting; ++index)
        {
            if (Texture* texture =
                    TextureCache::shared().addImage(Image(kSide, kSide), "made " + std::to_string(index)))
                held.emplace_back(texture);
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(held.size(), 2u * fitting);
    EXPECT_LE(Texture::bytesInUse(), TextureCache::kMostBytes);
    EXPECT_EQ(timesNamed(log, "made " + std::to_string(fitting)), 1) << log;
    EXPECT_EQ(timesNamed(log, "made " + std::to_string(fitting - 1)), 0) << log;

    held.clear();
    EXPECT_NE(TextureCache::shared().addImage(Image(kSide, kSide), "made " + std::to_string(fitting)), nullptr);
}

// All the pictures held at once stay within the whole, those read ahead included: a picture that would pass it is not
// decoded and is named once, and is read once the others have gone. A ground of sheets that each fit a texture would
// otherwise take gigabytes.
TEST_F(CacheTest, ThePicturesKeptTogetherStayWithinTheirWhole)
{
    constexpr std::uint32_t kSide = 2048;
    constexpr std::size_t kPictureBytes = std::size_t{4} * kSide * kSide;
    constexpr std::size_t kWhole = TextureCache::kMostBytes;
    constexpr int kPictures = static_cast<int>(kWhole / kPictureBytes) + 8;
    const std::string png = blankPng(kSide);
    std::vector<std::string> paths;
    for (int index = 0; index < kPictures; ++index)
    {
        paths.push_back("ground_" + std::to_string(index) + ".png");
        write(paths.back(), png);
    }
    const int fitting = static_cast<int>((kWhole - Texture::bytesInUse()) / kPictureBytes);

    const PeakMemory peak;
    TextureCache::shared().prefetch(paths);
    std::vector<Ref<Texture>> held;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round)
    {
        for (const std::string& path : paths)
        {
            if (Texture* texture = TextureCache::shared().addImage(path))
                held.emplace_back(texture);
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(held.size(), 2u * fitting);
    EXPECT_LE(peak.growth(), kWhole + kPictureBytes);
    EXPECT_EQ(timesNamed(log, paths[fitting - 1]), 0) << log;
    for (int index = fitting; index < kPictures; ++index)
        EXPECT_EQ(timesNamed(log, paths[index]), 1) << paths[index];

    held.clear();
    EXPECT_NE(TextureCache::shared().addImage(paths.back()), nullptr);
}

namespace
{
// A PNG of a small picture whose file carries a private chunk of zeros up to that many bytes, written sparse.
void writeFatPng(const std::string& path, std::uint32_t side, std::size_t fileBytes)
{
    const std::string png = blankPng(side);
    // The signature and the head; the private chunk goes after them.
    constexpr std::size_t kHeadEnd = 8 + 25;
    const std::size_t zeros = fileBytes - png.size() - 12;
    const std::string type = "zzZz";
    uLong check = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    const std::string block(1 << 20, '\0');
    for (std::size_t left = zeros; left > 0;)
    {
        const std::size_t count = std::min(left, block.size());
        check = crc32(check, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(count));
        left -= count;
    }
    const auto be32 = [](std::uint64_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    std::ofstream file(path, std::ios::binary);
    file << png.substr(0, kHeadEnd) << be32(zeros) << type;
    file.seekp(static_cast<std::streamoff>(zeros), std::ios::cur);
    file << be32(check) << png.substr(kHeadEnd);
}

#ifdef __SANITIZE_ADDRESS__
// In the sanitizer's run-time library; g++ ships no header that declares it.
extern "C" void __sanitizer_purge_allocator();

// The sanitizer shadows each eight bytes of the heap with one of its own.
constexpr std::size_t withShadow(std::size_t bytes)
{
    return bytes + bytes / 8;
}
#else
constexpr std::size_t withShadow(std::size_t bytes)
{
    return bytes;
}
#endif

// Gives back what the heap keeps once freed, so that two runs measured one after the other start alike: the
// sanitizer holds freed blocks back, up to 256 MB of them, with their shadow, before it reuses them.
void giveBackFreedMemory()
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_purge_allocator();
#endif
    malloc_trim(0);
}

int threadsOfTheProcess()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// The bytes that the process has read from files and pipes so far.
std::size_t bytesReadByTheProcess()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    std::size_t bytes = 0;
    while (io >> name >> bytes && name != "rchar:")
    {
    }
    return bytes;
}
} // namespace

// Pictures read ahead are read by a few threads, each file once whoever reads it, and the files that they read, counted
// by their size before they are read, stay within the whole beside the textures held. Each sheet of a ground, a small
// picture in a file of 64 MB, would otherwise take a thread and its file's bytes at once, whatever the number of
// sheets.
TEST_F(CacheTest, PicturesReadAheadShareTheWholeAndAFewReaders)
{
    constexpr std::size_t kFileBytes = std::size_t{64} << 20;
    constexpr std::size_t kWhole = TextureCache::kMostBytes;
    constexpr std::size_t kSlack = std::size_t{16} << 20;
    constexpr int kMostPictures = 16;
    writeFatPng(m_folder + "fat_0.png", 64, kFileBytes);
    std::vector<std::string> paths{"fat_0.png"};
    for (int index = 1; index < kMostPictures; ++index)
    {
        paths.push_back("fat_" + std::to_string(index) + ".png");
        std::filesystem::create_hard_link(m_folder + paths[0], m_folder + paths.back());
    }

    struct Case
    {
        int pictures;
        // Held as textures beside them: with less than a file left, none is read ahead.
        std::size_t held;
    };
    for (const Case& each : {Case{8, 0}, Case{16, 0}, Case{16, kWhole - kFileBytes + kSlack / 4}})
    {
        SCOPED_TRACE(testing::Message() << each.pictures << " pictures beside " << (each.held >> 20) << " MB held");
        std::vector<Ref<Texture>> held;
        for (std::size_t bytes = 0; bytes < each.held; bytes += kFileBytes)
        {
            const auto rows = static_cast<int>(std::min(kFileBytes, each.held - bytes) / 4 / 4096);
            held.emplace_back(TextureCache::shared().addImage(Image(4096, rows), "held" + std::to_string(bytes)));
        }
        ASSERT_EQ(Texture::bytesInUse(), each.held);

        // The same pictures with nothing read ahead, each read by the caller when it is wanted: what the heap takes
        // for that, and keeps of it once freed, is not the readers' doing.
        giveBackFreedMemory();
        const PeakMemory alone;
        for (int index = 0; index < each.pictures; ++index)
            ASSERT_NE(TextureCache::shared().addImage(paths[index]), nullptr) << paths[index];
        const std::size_t readAlone = alone.growth();
        TextureCache::shared().removeUnusedTextures();
        ASSERT_EQ(Texture::bytesInUse(), each.held);

        giveBackFreedMemory();
        const int threads = threadsOfTheProcess();
        const std::size_t bytesRead = bytesReadByTheProcess();
        testing::internal::CaptureStderr();
        const PeakMemory peak;
        for (int index = 0; index < each.pictures; ++index)
            TextureCache::shared().prefetch(paths[index]);
        EXPECT_LE(threadsOfTheProcess(), threads + 4);
        for (int index = 0; index < each.pictures; ++index)
            EXPECT_NE(TextureCache::shared().addImage(paths[index]), nullptr) << paths[index];
        // What is read ahead takes at most what the whole has left beside the textures held.
        EXPECT_LE(peak.growth(), readAlone + withShadow(kWhole - each.held) + kSlack)
            << (readAlone >> 20) << " MB alone";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_LE(bytesReadByTheProcess() - bytesRead, each.pictures * kFileBytes + kSlack);

        held.clear();
        TextureCache::shared().removeUnusedTextures();
    }
}
