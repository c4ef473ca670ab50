#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "Engine/layout/LayoutReader.h"
#include "Engine/layout/StandardLoaders.h"
#include "Engine/nodes/Node.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <filesystem>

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
}
