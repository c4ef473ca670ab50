/*
 * Exercises file reading, size limits, zip members, replacing writes, base64 and inflate decoding,
 * and plist parsing against real files in scratch folders. Files is used through static calls, so
 * roots and search paths set by one call steer later ones, and tests that look up relative names
 * they expect to find set both first. Misses and refusals come back as an empty optional, while
 * MissingContent and stderr show what was noted about them. Two tests take a PeakMemory before the
 * reads they measure, and one compares the cost of a zip with that of a zip twice as large.
 */
#include "Engine/io/Files.h"

#include "Engine/base/MissingContent.h"
#include "Engine/io/Dictionary.h"
#include "Engine/io/Encoding.h"
#include "support/CostGrowth.h"
#include "support/PeakMemory.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <filesystem>

namespace
{
using engine::Files;
using testing::ElementsAre;
using testing::StartsWith;
namespace fs = std::filesystem;

constexpr std::uintmax_t kGigabyte = std::uintmax_t{1} << 30;
// Far less than any of the files below, read, would take.
constexpr std::size_t kLittleMemory = 16 << 20;

// A few bytes, then a hole that takes no room until it is read.
std::string sparseFile(const ScratchFolder& folder, const std::string& name, std::uintmax_t size)
{
    const std::string path = folder.write(name, "<text/>");
    fs::resize_file(path, size);
    return path;
}

// Counts occurrences, overlapping ones included, since each search resumes one character after the
// last match. The log checks need an exact count to tell one message from a repeated one.
std::size_t countOf(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

TEST(Files, EarlierSearchPathsAndRootsShadowLaterOnes)
{
    const ScratchFolder folder;
    folder.write("card/ui/a", "card");
    folder.write("mod/resource/ui/a", "mod");
    folder.write("mod/resource/ui/b", "mod");
    folder.write("base/resource/ui/b", "base");
    const std::string absolute = folder.write("base/resource/ui/c", "base");
    Files::setContentRoots({folder.path() + "mod", folder.path() + "base"});
    // The first entry does not exist and must simply be passed over. The card folder is absolute
    // and stands before "resource/", which is relative and is looked for under each root in turn.
    Files::setSearchPaths({"/no/such/folder/", folder.path() + "card", "resource/"});

    // Both card and mod hold ui/a, and the earlier search path wins. For ui/b, which card lacks,
    // mod beats base because its root comes first.
    EXPECT_EQ(Files::read("ui/a"), "card");
    EXPECT_EQ(Files::read("ui/b"), "mod");
    // A name that already includes "resource/" is found from the root itself, without a search
    // path in front.
    EXPECT_EQ(Files::read("resource/ui/c"), "base");
    EXPECT_EQ(Files::read(absolute), "base");
    EXPECT_EQ(Files::fullPath("ui/c"), absolute);
    EXPECT_FALSE(Files::exists("ui")) << "a folder is no file";
}

TEST(Files, OnlyNoticedReadsOfContentCountAsMissing)
{
    // Read twice, yet the list below holds one entry for it, so repeated misses of a name are
    // merged.
    Files::read("ui/lost.png");
    Files::read("ui/lost.png");
    // Neither a probe with exists nor a read by absolute path leaves an entry; nor does a read
    // made while the notice is off.
    Files::exists("ui/probed.png");
    Files::read("/no/such/user.tmp");
    Files::setMissingFileNotice(false);
    Files::read("ui/optional.png");

    EXPECT_THAT(engine::MissingContent::take(), ElementsAre("file ui/lost.png"));
}

TEST(Files, AFileLargerThanItsKindAllowsIsRefusedByItsSizeAndNamedOnce)
{
    const ScratchFolder folder;
    Files::setContentRoots({folder.path()});
    Files::setSearchPaths({});
    const std::vector<std::pair<Files::Kind, std::string>> content = {{Files::Kind::Text, "xml/text.xml"},
                                                                      {Files::Kind::Picture, "building/buildings.png"},
                                                                      {Files::Kind::Sound, "sound/music_city.wav"},
                                                                      {Files::Kind::Font, "fonts/default.ttf"},
                                                                      {Files::Kind::Data, "xml/arena_map.bin"}};
    // A gigabyte and a quarter is 1073741824 + 268435456 = 1342177280 bytes, the number that the
    // log is searched for below.
    for (const auto& [kind, name] : content)
        sparseFile(folder, name, kGigabyte + kGigabyte / 4);
    const std::string account = sparseFile(folder, "data/user.tmp", kGigabyte);
    // Clears out what was noted before, because ElementsAre further down accepts no extra entry.
    engine::MissingContent::take();

    testing::internal::CaptureStderr();
    const PeakMemory memory;
    // The second round must be refused just as the first was, but without a second line in the log
    // or a second fault.
    for (int round = 0; round < 2; ++round)
    {
        for (const auto& [kind, name] : content)
        {
            EXPECT_EQ(Files::read(name, kind), std::nullopt) << name;
            EXPECT_TRUE(Files::refused(name)) << name;
        }
        EXPECT_EQ(Files::read(account, Files::Kind::Text), std::nullopt);
    }
    EXPECT_LT(memory.growth(), kLittleMemory);
    const std::string log = testing::internal::GetCapturedStderr();
    for (const auto& [kind, name] : content)
        EXPECT_EQ(countOf(log, name + " is not read: its 1342177280 bytes are more than"), 1) << log;
    // The file named by its absolute path is refused and logged like the others, but the list of
    // faults below has no entry for it.
    EXPECT_EQ(countOf(log, account + " is not read"), 1) << log;
    EXPECT_THAT(engine::MissingContent::take(),
                ElementsAre(StartsWith("fault xml/text.xml: it is longer than the 16 MB that a text may hold"),
                            StartsWith("fault building/buildings.png: it is longer than the 128 MB"),
                            StartsWith("fault sound/music_city.wav: it is longer than the 128 MB"),
                            StartsWith("fault fonts/default.ttf: it is longer than the 64 MB"),
                            StartsWith("fault xml/arena_map.bin: it is longer than the 64 MB")));

    // The bound holds the file's size, whatever its bytes are; one within it is read again.
    const std::size_t longest = Files::largest(Files::Kind::Text);
    // Tries both sides of the limit: one byte above it is refused, exactly the limit is read.
    fs::resize_file(folder.path() + "xml/text.xml", longest + 1);
    EXPECT_EQ(Files::read("xml/text.xml", Files::Kind::Text), std::nullopt);
    fs::resize_file(folder.path() + "xml/text.xml", longest);
    // With value_or a refused read shows up as size 0 and a plain mismatch, instead of access to
    // an empty optional.
    EXPECT_EQ(Files::read("xml/text.xml", Files::Kind::Text).value_or("").size(), longest);
    // A successful read also ends the refused state that the earlier attempts left on this name.
    EXPECT_FALSE(Files::refused("xml/text.xml"));
}

// What a member unpacks to is asked of the zip before any of it is unpacked.
TEST(Files, AZipMemberLargerThanItsKindAllowsIsRefusedUnpacked)
{
    const ScratchFolder folder;
    const std::string path = folder.path() + "update.zip";
    const std::size_t longest = Files::largest(Files::Kind::Text);
    // The second member is one byte over the limit for a text. Being all spaces it deflates to
    // very little, so the size of the archive itself gives no hint of it.
    const std::vector<std::pair<const char*, std::string>> members = {{"small.xml", "<list/>"},
                                                                      {"text.xml", std::string(longest + 1, ' ')}};
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : members)
    {
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED,
                                        /*zip64*/ 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    // Closing writes the zip's central directory, without which the members could not be found by
    // the reads below.
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    // Started after the archive is built, so that the long string in members is not counted as
    // growth. The check has to come before the Data read, which does unpack the whole member.
    const PeakMemory memory;
    EXPECT_EQ(Files::readFromZip(path, "text.xml", Files::Kind::Text), std::nullopt);
    EXPECT_LT(memory.growth(), std::size_t{4} << 20);
    EXPECT_EQ(Files::readFromZip(path, "small.xml", Files::Kind::Text), "<list/>");
    // The same member passes as Data, whose limit is higher: the kind asked for decides, not the
    // member.
    EXPECT_EQ(Files::readFromZip(path, "text.xml", Files::Kind::Data)->size(), longest + 1);
}

// A package is unpacked a member a step, each found by its name: a search of the zip's directory from its start for
// each made a package of many members cost the square of them.
TEST(Files, ReadingEveryMemberOfAZipCostsInProportionToThem)
{
    constexpr int kMembers = 1500;
    const ScratchFolder folder;
    std::vector<std::string> names;
    // Names enough for the larger archive; the smaller one, of 1500 members, uses the first half
    // of them.
    for (int i = 0; i < 2 * kMembers; ++i)
        names.push_back("xml/table_" + std::to_string(i) + ".xml");
    for (int times = 1; times <= 2; ++times)
    {
        zipFile zip = zipOpen64((folder.path() + std::to_string(times) + ".zip").c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        for (int i = 0; i < times * kMembers; ++i)
        {
            // Method 0 stores the bytes as they are, which keeps compression out of the measured
            // cost.
            ASSERT_EQ(zipOpenNewFileInZip64(zip, names[i].c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0,
                                            /*zip64*/ 0),
                      ZIP_OK);
            ASSERT_EQ(zipWriteInFileInZip(zip, "<t/>", 4), ZIP_OK);
            ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        }
        ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    }
    const CostGrowth growth = growthWhenDoubled([&](int times) {
        // The count is captured by value because the inner lambda outlives the parameter of the
        // outer one; the rest stays alive in the test.
        return [&, times] {
            const std::string path = folder.path() + std::to_string(times) + ".zip";
            for (int i = 0; i < times * kMembers; ++i)
                ASSERT_EQ(Files::readFromZip(path, names[i]), "<t/>") << names[i];
            EXPECT_EQ(Files::readFromZip(path, "xml/absent.xml"), std::nullopt);
        };
    });
    // Doubling the members makes a linear cost about 2 times as large and a quadratic one about 4
    // times, so 3 separates the two.
    EXPECT_LT(growth.factor(), 3) << growth;
}

TEST(Files, WritingReplacesTheWholeFileAndLeavesNoDraft)
{
    const ScratchFolder folder;
    const std::string path = folder.write("user.tmp", "a long old text");
    // A folder in the place of the target makes one write fail, and a missing parent folder makes
    // another fail.
    fs::create_directory(folder.path() + "taken");

    EXPECT_TRUE(Files::write(path, "new", Files::Access::OwnerOnly));
    EXPECT_FALSE(Files::write(folder.path() + "taken", "text"));
    EXPECT_FALSE(Files::write(folder.path() + "absent/file", "text"));

    EXPECT_EQ(Files::read(path), "new");
    // Compares the whole mode, so any bit for group or others fails the test.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The two entries are user.tmp and the folder "taken"; a draft left by any of the three writes
    // would make a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST(Files, ReadsAMemberOfAZipAndRefusesADamagedOne)
{
    const ScratchFolder folder;
    std::string zip = *engine::decodeBase64(
        "UEsDBBQAAAAAAAAAIQB9ILTgBwAAAAcAAAAIAAAAaW5mby54bWw8bGlzdC8+"
        "UEsBAhQDFAAAAAAAAAAhAH0gtOAHAAAABwAAAAgAAAAAAAAAAAAAAIABAAAAAGluZm8ueG1sUEsFBgAAAAABAAEANgAAAC0AAAAAAA==");
    const std::string path = folder.write("update.zip", zip);
    EXPECT_EQ(Files::readFromZip(path, "info.xml"), "<list/>");
    EXPECT_EQ(Files::readFromZip(path, "other.xml"), std::nullopt);

    // The member is stored uncompressed, so its text can be found in the raw archive. It becomes
    // "<mist/>", of the same length, which leaves the sizes right and the recorded checksum wrong.
    zip[zip.find("list")] = 'm';
    EXPECT_EQ(Files::readFromZip(folder.write("damaged.zip", zip), "info.xml"), std::nullopt);
}

TEST(Encoding, DecodesBase64AndBothKindsOfStream)
{
    // White space between the digits is skipped, but a character outside the alphabet fails the
    // whole text. So does a single digit left over after a group of four, as its 6 bits cannot
    // fill a byte.
    EXPECT_EQ(engine::decodeBase64("QnJp\n bmRsZQ=="), "Brindle");
    EXPECT_EQ(engine::decodeBase64("Qn*p"), std::nullopt);
    EXPECT_EQ(engine::decodeBase64("QnJpb"), std::nullopt);

    for (const char* encoded : {"eJztwSEBAAAAw6DA6+9f4wIoAAAAAAAAAAAAAAAAAAAAAAAAAB4MejupQQ==",
                                "H4sIAAAAAAACA+3BIQEAAADDoMDr71/jAigAAAAAAAAAAAAAAAAAAAAAAAAAHgxBO3j0IE4AAA=="})
    {
        const std::string stream = *engine::decodeBase64(encoded);
        // Both streams go through the same call with no word of their kind, so inflate has to tell
        // them apart itself.
        EXPECT_EQ(engine::inflate(stream), std::string(20000, 'k'));
        // A stream one byte short yields nothing at all, not the part that could be unpacked.
        EXPECT_EQ(engine::inflate(stream.substr(0, stream.size() - 1)), std::nullopt);
    }
}

TEST(Dictionary, ReadsEveryValueAsText)
{
    const std::string xml = R"(<plist><dict><key>speed</key><real>2.5</real><key>on</key><true/><key>name</key><string/>
        <key>frames</key><array><dict><key>w</key><integer>8</integer></dict></array></dict></plist>)";
    const std::optional<engine::Dictionary> list = engine::Dictionary::parse(xml);

    ASSERT_TRUE(list);
    EXPECT_EQ(list->floatValue("speed"), 2.5f);
    // A true element reads as the text "1", and an empty string still counts as a key that is
    // present.
    EXPECT_EQ(list->text("on"), "1");
    EXPECT_TRUE(list->has("name"));
    EXPECT_EQ(list->intValue("absent"), 0);
    // Items of an array are children named by their index, starting at "0".
    EXPECT_EQ(list->child("frames")->child("0")->intValue("w"), 8);
    // Half of the text leaves elements open, and parse then returns no dictionary instead of a
    // partial one.
    EXPECT_FALSE(engine::Dictionary::parse(xml.substr(0, xml.size() / 2)));
}
} // namespace
