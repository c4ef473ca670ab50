#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "Engine/layout/Layout.h"
#include "Engine/layout/LayoutReader.h"
#include "Engine/layout/StandardLoaders.h"
#include "Engine/layout/parsing/Element.h"
#include "Engine/nodes/Node.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

using namespace engine;

TEST(SampleLayoutsTest, EveryLayoutReadsWithoutAComplaintAndFindsItsPictures)
{
    const std::string resources = sampleContentFolder() + "resource/";
    Files::setContentRoots({sampleContentFolder(), resources});

    // The client's own types are read as the engine classes that take the same properties.
    NodeLoaderLibrary library;
    library.registerStandardLoaders();
    for (const char* type : {"CUILayer", "CUIButton", "CCInfoNode", "batchnode", "CCSpriteBatchNode"})
        library.registerLoader(type, make<NodeLoader>());
    library.registerLoader("batchsprite", make<SpriteLoader>());
    library.registerLoader("CUITextEditor", make<LabelTTFLoader>());

    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources))
    {
        if (entry.path().extension() != ".ccbi")
            continue;
        SCOPED_TRACE(entry.path());
        testing::internal::CaptureStderr();
        EXPECT_NE(LayoutReader(library).read(entry.path()), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_THAT(MissingContent::take(), testing::IsEmpty());
        drainAutoreleasePool();
    }
    // What is kept of them all is bounded far above what they take.
    EXPECT_LT(Layout::keptBytes() * 8, Layout::kMostKeptBytes);
    EXPECT_LT(Element::keptBytes() * 8, Element::kMostKeptBytes);
}

// Frames are looked up by name alone, so of two with one name the sheet that is loaded first would win.
TEST(SampleLayoutsTest, NoTwoSheetsShareAFrameName)
{
    const std::regex frameName("<frame name=\"([^\"]*)\"");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sampleContentFolder()))
    {
        if (entry.path().extension() != ".plist")
            continue;
        const std::string sheet = Files::read(entry.path()).value_or("");
        for (std::sregex_iterator frame(sheet.begin(), sheet.end(), frameName), end; frame != end; ++frame)
            EXPECT_TRUE(names.insert(frame->str(1)).second) << frame->str(1) << " again in " << entry.path();
    }
}
