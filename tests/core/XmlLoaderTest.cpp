#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "core/Tinyxml_loader.h"
#include "support/PeakMemory.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include <cstring>
#include <filesystem>
#include <thread>

using namespace Tinyxml_loader;

namespace
{
class XmlLoader : public testing::Test
{
protected:
    XmlLoader()
    {
        engine::Files::setContentRoots({folder.path()});
        engine::Files::setWritablePath(folder.path());
    }

    static Document waitForThread(const char* path, int id)
    {
        Document document;
        while (!(document = LoadTiXmlCodumentThread(path, false, id)))
            std::this_thread::yield();
        return document;
    }

    ScratchFolder folder;
};
} // namespace

TEST_F(XmlLoader, OnlyAnUnreadableFileGivesNoDocument)
{
    folder.write("good.xml", "\xEF\xBB\xBF<a name=\"&#233;\"/>");
    folder.write("bad.xml", "not xml");

    EXPECT_STREQ(LoadTiXmlCodument("good.xml")->RootElement()->Attribute("name"), "é");
    EXPECT_TRUE(LoadTiXmlCodument("bad.xml")->Error());
    EXPECT_EQ(LoadTiXmlCodument("missing.xml", false), nullptr);
    EXPECT_EQ(LoadTiXmlCodumentOnData("")->RootElement(), nullptr);
    EXPECT_EQ(LoadTiXmlCodumentOnData(nullptr), nullptr);
    EXPECT_EQ(LoadTiXmlCodument(nullptr), nullptr);
    EXPECT_EQ(LoadTiXmlCodumentOnTmp(nullptr), nullptr);
    EXPECT_EQ(LoadTiXmlCodumentThread(nullptr, false, 1), nullptr);
}

TEST_F(XmlLoader, DownloadedTablesAreFoundByTheirBareName)
{
    folder.write("tmp/text.xml", "<downloaded/>");
    EXPECT_STREQ(LoadTiXmlCodumentOnTmp("resource/xml/text.xml")->RootElement()->Value(), "downloaded");
    EXPECT_NE(LoadTiXmlCodumentOnTmp("text.xml"), nullptr);
    EXPECT_EQ(LoadTiXmlCodumentOnTmp("other.xml", false), nullptr);
}

TEST_F(XmlLoader, TheThreadLoadsOneDocumentAtATimeAndKeepsEachForItsId)
{
    // Five takes long enough to be still loading when six is asked for.
    folder.write("five.xml", "<five>" + std::string(8 << 20, 'x') + "</five>");
    folder.write("six.xml", "<six/>");
    EXPECT_EQ(LoadTiXmlCodumentThread("missing.xml", false, 4), nullptr);
    EXPECT_EQ(LoadTiXmlCodumentThread("five.xml", false, 5), nullptr);
    EXPECT_EQ(LoadTiXmlCodumentThread("six.xml", false, 6), nullptr);
    EXPECT_STREQ(waitForThread("five.xml", 5)->RootElement()->Value(), "five");
    // Six was refused while five was loading, so only this call starts it.
    EXPECT_EQ(LoadTiXmlCodumentThread("six.xml", false, 6), nullptr);
    EXPECT_STREQ(waitForThread("six.xml", 6)->RootElement()->Value(), "six");
}

// A text of small elements becomes some 55 times its length of elements: a server list as long as a download may be
// took gigabytes. Past 16 MB, far longer than any table of the game, a text is not parsed, downloaded or read from a
// file.
TEST_F(XmlLoader, ATextLongerThanSixteenMegabytesGivesAnEmptyDocument)
{
    constexpr std::size_t kLongest = 16 * 1024 * 1024;
    // Rows of a kilobyte, padded to the exact length.
    const auto table = [](std::size_t length) {
        const std::string row = "<row text=\"" + std::string(1000, 'x') + "\"/>";
        std::string text = "<table>";
        while (text.size() + row.size() + 8 <= length)
            text += row;
        text.append(length - 8 - text.size(), ' ');
        return text + "</table>";
    };
    const std::string longest = table(kLongest);
    const std::string tooLong = table(kLongest + 1);
    ASSERT_EQ(longest.size(), kLongest);
    ASSERT_EQ(tooLong.size(), kLongest + 1);
    const std::string writable = folder.path() + "/writable/";
    folder.write("content/longest.xml", longest);
    folder.write("content/too_long.xml", tooLong);
    folder.write("writable/too_long.xml", tooLong);
    engine::Files::setContentRoots({folder.path() + "/content"});
    engine::Files::setWritablePath(writable);
    engine::MissingContent::take();

    const Document parsed = LoadTiXmlCodumentOnData(longest.c_str());
    ASSERT_FALSE(parsed->Error());
    EXPECT_NE(parsed->RootElement()->FirstChildElement("row"), nullptr);
    EXPECT_FALSE(LoadTiXmlCodument("longest.xml")->Error());

    for (const Document& refused :
         {LoadTiXmlCodumentOnData(tooLong.c_str(), "The list"), LoadTiXmlCodument((writable + "too_long.xml").c_str()),
          LoadTiXmlCodument("too_long.xml")})
    {
        EXPECT_TRUE(refused->Error());
        EXPECT_EQ(refused->RootElement(), nullptr);
    }
    EXPECT_THAT(engine::MissingContent::take(),
                testing::ElementsAre(testing::StartsWith("fault too_long.xml: it is longer than")));
}

// A file is parsed beside the one copy of it that was read, which goes once it is parsed: a copy made for the parser
// held a second one, 13 MB more at the peak of a table at its bound. Not in the sanitizer's build, which keeps what is
// freed for a while, so that its peak holds every copy ever made.
#ifndef __SANITIZE_ADDRESS__
TEST_F(XmlLoader, AFileIsParsedBesideOneCopyOfIt)
{
    constexpr std::size_t kLength = 12 << 20;
    folder.write("long.xml", "<table><row text=\"" + std::string(kLength, 'x') + "\"/></table>");

    const PeakMemory memory;
    const Document parsed = LoadTiXmlCodument("long.xml");
    ASSERT_FALSE(parsed->Error());
    EXPECT_EQ(std::strlen(parsed->RootElement()->FirstChildElement("row")->Attribute("text")), kLength);
    // The file as read, and the parser's reading of the value beside the value itself: 43 MB, where the copy for the
    // parser made it 51.
    EXPECT_LT(memory.growth(), kLength * 39 / 10);
}
#endif

// A table, then a gigabyte of zeros: the zeros hid from a length counted up to the first of them, and all of it was
// read. The file's size is held, in the content and in the writable folder, and each is named once.
TEST_F(XmlLoader, AFileOfAGigabyteBehindItsTableIsRefusedUnreadAndNamedOnce)
{
    constexpr std::uintmax_t kGigabyte = std::uintmax_t{1} << 30;
    const std::string table = folder.write("text.xml", "<table><row id='1' text='Brindle'/></table>");
    const std::string account = folder.write("user.tmp", "<List UserID='5'/>");
    for (const std::string& path : {table, account})
        std::filesystem::resize_file(path, kGigabyte);
    engine::MissingContent::take();

    testing::internal::CaptureStderr();
    const PeakMemory memory;
    for (int round = 0; round < 2; ++round)
    {
        for (const Document& refused : {LoadTiXmlCodument("text.xml"), LoadTiXmlCodument(account.c_str())})
        {
            ASSERT_NE(refused, nullptr);
            EXPECT_TRUE(refused->Error());
            EXPECT_EQ(refused->RootElement(), nullptr);
        }
    }
    EXPECT_LT(memory.growth(), std::size_t{16} << 20);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("text.xml is not read: its 1073741824 bytes are more than the 16 MB"));
    EXPECT_EQ(log.find("text.xml"), log.rfind("text.xml")) << log;
    EXPECT_EQ(log.find("user.tmp"), log.rfind("user.tmp")) << log;
    EXPECT_THAT(engine::MissingContent::take(),
                testing::ElementsAre(testing::StartsWith("fault text.xml: it is longer than the 16 MB")));
}

// A table refused for its pieces was named only under --verbose, where one refused for its size is always named.
TEST_F(XmlLoader, ATableOfFarTooManyPiecesIsNamedOnceAsOneTooLargeIs)
{
    std::string rows = "<table>";
    for (int row = 0; row < 300'000; ++row)
        rows += "<r a='1'/>";
    folder.write("rows.xml", rows + "</table>");

    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round)
    {
        const Document refused = LoadTiXmlCodument("rows.xml");
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->RootElement(), nullptr);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("rows.xml is not read: more than 524288 elements, attributes and texts"));
    EXPECT_EQ(log.find("rows.xml"), log.rfind("rows.xml")) << log;
}
