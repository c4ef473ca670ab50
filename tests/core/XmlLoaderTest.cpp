#include "Engine/io/Files.h"
#include "core/Tinyxml_loader.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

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
