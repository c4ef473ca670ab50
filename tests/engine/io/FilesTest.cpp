#include "Engine/io/Files.h"

#include "Engine/base/MissingContent.h"
#include "Engine/io/Dictionary.h"
#include "Engine/io/Encoding.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{
using engine::Files;
using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(Files, EarlierSearchPathsAndRootsShadowLaterOnes)
{
    const ScratchFolder folder;
    folder.write("card/ui/a", "card");
    folder.write("mod/resource/ui/a", "mod");
    folder.write("mod/resource/ui/b", "mod");
    folder.write("base/resource/ui/b", "base");
    const std::string absolute = folder.write("base/resource/ui/c", "base");
    Files::setContentRoots({folder.path() + "mod", folder.path() + "base"});
    Files::setSearchPaths({"/no/such/folder/", folder.path() + "card", "resource/"});

    EXPECT_EQ(Files::read("ui/a"), "card");
    EXPECT_EQ(Files::read("ui/b"), "mod");
    EXPECT_EQ(Files::read("resource/ui/c"), "base");
    EXPECT_EQ(Files::read(absolute), "base");
    EXPECT_EQ(Files::fullPath("ui/c"), absolute);
    EXPECT_FALSE(Files::exists("ui")) << "a folder is no file";
}

TEST(Files, OnlyNoticedReadsOfContentCountAsMissing)
{
    Files::read("ui/lost.png");
    Files::read("ui/lost.png");
    Files::exists("ui/probed.png");
    Files::read("/no/such/user.tmp");
    Files::setMissingFileNotice(false);
    Files::read("ui/optional.png");

    EXPECT_THAT(engine::MissingContent::take(), ElementsAre("file ui/lost.png"));
}

TEST(Files, WritingReplacesTheWholeFileAndLeavesNoDraft)
{
    const ScratchFolder folder;
    const std::string path = folder.write("user.tmp", "a long old text");
    fs::create_directory(folder.path() + "taken");

    EXPECT_TRUE(Files::write(path, "new", Files::Access::OwnerOnly));
    EXPECT_FALSE(Files::write(folder.path() + "taken", "text"));
    EXPECT_FALSE(Files::write(folder.path() + "absent/file", "text"));

    EXPECT_EQ(Files::read(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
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

    zip[zip.find("list")] = 'm';
    EXPECT_EQ(Files::readFromZip(folder.write("damaged.zip", zip), "info.xml"), std::nullopt);
}

TEST(Encoding, DecodesBase64AndBothKindsOfStream)
{
    EXPECT_EQ(engine::decodeBase64("QnJp\n bmRsZQ=="), "Brindle");
    EXPECT_EQ(engine::decodeBase64("Qn*p"), std::nullopt);
    EXPECT_EQ(engine::decodeBase64("QnJpb"), std::nullopt);

    for (const char* encoded : {"eJztwSEBAAAAw6DA6+9f4wIoAAAAAAAAAAAAAAAAAAAAAAAAAB4MejupQQ==",
                                "H4sIAAAAAAACA+3BIQEAAADDoMDr71/jAigAAAAAAAAAAAAAAAAAAAAAAAAAHgxBO3j0IE4AAA=="})
    {
        const std::string stream = *engine::decodeBase64(encoded);
        EXPECT_EQ(engine::inflate(stream), std::string(20000, 'k'));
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
    EXPECT_EQ(list->text("on"), "1");
    EXPECT_TRUE(list->has("name"));
    EXPECT_EQ(list->intValue("absent"), 0);
    EXPECT_EQ(list->child("frames")->child("0")->intValue("w"), 8);
    EXPECT_FALSE(engine::Dictionary::parse(xml.substr(0, xml.size() / 2)));
}
} // namespace
