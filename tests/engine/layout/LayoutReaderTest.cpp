#include "LayoutFixture.h"

#include "Engine/graphics/TextureCache.h"
#include "Engine/layout/Layout.h"
#include "Engine/layout/TimelinePlayer.h"
#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "support/DeepXml.h"

using namespace engine;
using testing::HasSubstr;

using LayoutReaderTest = LayoutFixture;

TEST_F(LayoutReaderTest, PlacesNodesWithinTheirParentsAndHandsOverTypedProperties)
{
    Node* root = read(R"(
        <CCLayer size="50%,100%-68" int.myMasking="1" float.type="2" string.tid="a $$5">
          <CCLayerColor name="a" pos="100%-20, 50%+(3-1)*5" size="10" scale="2,-1" z="-3" tag="0xbaadfade"
                        color="#ff8000" opacity="7" visible="false" glitter="yes"/>
          <Unheard name="b"/>
        </CCLayer>)");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(512, 700));

    Node* a = m_members.at("a");
    EXPECT_EQ(a->getPosition(), Point(492, 360));
    EXPECT_EQ(a->getScaleY(), -1);
    EXPECT_EQ(a->getZOrder(), -3);
    EXPECT_EQ(static_cast<unsigned>(a->getTag()), 0xbaadfade);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(dynamic_cast<Tintable&>(*a).getColor(), (Color3{255, 128, 0}));
    EXPECT_EQ(m_members.at("b")->getParent(), root);

    EXPECT_EQ(m_properties.at("myMasking")->getInt(), 1);
    EXPECT_EQ(m_properties.at("type")->getFloat(), 2);
    EXPECT_EQ(m_properties.at("tid")->getString(), "a $5");
}

TEST_F(LayoutReaderTest, ASpriteTakesItsFrameFromTheSheetItNames)
{
    for (const char* sheet : {"one", "two"})
    {
        Image(16, 16).savePng(m_content.path() + sheet + ".png");
        m_content.write(std::string(sheet) + ".plist",
                        "<sheet texture='" + std::string(sheet) +
                            ".png'><frame name='icon' x='0' y='0' w='8' h='8'/></sheet>");
    }
    const auto textureOf = [this](const char* sheet) {
        read("<CCSprite name='icon' frame='" + std::string(sheet) + ".plist>icon'/>");
        return static_cast<Sprite*>(m_members.at("icon"))->getTexture();
    };
    const Texture* first = textureOf("one");
    const Texture* second = textureOf("two");
    EXPECT_EQ(first, TextureCache::shared().addImage("one.png"));
    EXPECT_EQ(second, TextureCache::shared().addImage("two.png"));
}

TEST_F(LayoutReaderTest, ExpandsStylesIncludesAndRepeats)
{
    m_content.write("row.xml", R"(<part _count="2" _step="10">
        <repeat var="i" from="1" to="$count"><CCNode name="${prefix}_$i" pos="$i*$step,0"/></repeat></part>)");
    Node* root = read(R"(
        <style id="frame" type="CCNode" size="100,50" tag="1" _backTag="5">
          <CCNode tag="$backTag"/><slot/><CCNode if="$close" name="$close" pos="100%,100%"/>
        </style>
        <style id="wideFrame" extends="frame" size="300,50" _backTag="6"/>
        <style id="tagged" tag="2"/>
        <wideFrame style="tagged" _close="x">
          <include file="row.xml" _prefix="star" _count="3" _step="$unset"/>
          <frame name="inner" _close=""/>
        </wideFrame>)");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 2);

    std::string names;
    for (Node* child : root->getChildren())
        names += child->getMemberName() + ' ';
    EXPECT_EQ(names, " star_1 star_2 star_3 inner x ");
    EXPECT_NE(root->getChildByTag(6), nullptr);
    EXPECT_EQ(m_members.at("star_3")->getPositionX(), 30);
    EXPECT_EQ(m_members.at("x")->getPosition(), Point(300, 50));
    EXPECT_EQ(m_members.at("inner")->getChildrenCount(), 1);
}

TEST_F(LayoutReaderTest, TheFirstLoaderOfATypeGetsItsPropertiesInOrder)
{
    struct Recorder : NodeLoader
    {
        void onInt(const Property& property, int) override { log += property.name + ' '; }
        void onBlend(const Property& property, const BlendFunc&) override { log += property.name + ' '; }
        std::string log;
    };
    const auto recorder = makeRef<Recorder>();
    NodeLoaderLibrary library;
    library.registerLoader("CCSprite", recorder);
    library.registerStandardLoaders();

    LayoutReader(library).read(file(R"(<CCSprite int.type="2" blendFunc="add" int.blend="23"/>)"));
    EXPECT_EQ(recorder->log, "type blendFunc blend ");
}

TEST_F(LayoutReaderTest, ANestedLayoutKeepsItsOwnPlayerAndNoTimelineStartsBeforeTheListener)
{
    struct Listener : NodeLoadedListener
    {
        void onNodeLoaded(Node* node) override
        {
            ++nodes;
            node->stopAllActions();
        }
        int nodes = 0;
    } listener;
    const std::string fence = file(R"(<CCNode><CCNode name="post"/></CCNode>
        <timeline name="sway" autoplay="true"><track node="post" rotation="0:0; 1:10"/></timeline>)");
    LayoutReader reader(NodeLoaderLibrary::standard(), this, &listener);
    Node* root =
        m_scene.add(reader.read(file(R"(<CCNode><CCBFile name="fence" pos="5,6" file=")" + fence + R"("/></CCNode>)")));

    EXPECT_EQ(listener.nodes, 3);
    EXPECT_EQ(TimelinePlayer::of(root), reader.getTimelinePlayer());
    EXPECT_STREQ(TimelinePlayer::of(m_members.at("fence"))->getRunningName(), "sway");
    EXPECT_EQ(m_members.at("fence")->getPosition(), Point(5, 6));
    m_scene.advance(1);
    EXPECT_EQ(m_members.at("post")->getRotation(), 10);
}

TEST_F(LayoutReaderTest, BadFilesGiveNoTreeAndALogLineThatNamesThem)
{
    m_content.write("loop.xml", R"(<part><include file="loop.xml"/><include file="loop.xml"/></part>)");
    m_content.write("self.ccbi", R"(<layout><CCBFile file="self.ccbi"/></layout>)");
    m_content.write("cut.ccbi", R"(<layout><CCNode><CCNode pos="1,2"/>)");
    for (const std::string& path : {
             std::string("absent.ccbi"),
             std::string("self.ccbi"),
             std::string("cut.ccbi"),
             file(""),
             file("<CCNode/><CCNode/>"),
             file(R"(<CCNode pos="1,x"/>)"),
             file(R"(<CCNode pos="1/0"/>)"),
             file(R"(<CCNode opacity="256"/>)"),
             file(R"(<CCNode style="unheard"/>)"),
             file(R"(<CCNode><include file="loop.xml"/></CCNode>)"),
             file(R"(<CCNode><repeat var="i" from="0" to="2000000000"/></CCNode>)"),
             file(R"(<style id="a" type="CCNode" extends="a a"/><a/>)"),
             file(R"(<style id="a" type="CCNode"><a/><a/></style><a/>)"),
             file(R"(<CCNode/><timeline name="t"><track scale="0:big"/></timeline>)"),
         })
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LayoutReader().read(path), nullptr) << path;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(path));
    }
}

TEST_F(LayoutReaderTest, AFileNestedFarTooDeepGivesNoTreeAndALogLineThatNamesIt)
{
    m_content.write("deep.ccbi", farTooDeepXml("<layout><CCNode>"));
    expectReadingInAChild([] {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LayoutReader().read("deep.ccbi"), nullptr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("deep.ccbi: nested deeper than 256 levels"));
    });
}

TEST_F(LayoutReaderTest, AForgottenFileAndItsIncludesAreParsedAgain)
{
    m_content.write("part.xml", R"(<part><CCNode name="inner" tag="1"/></part>)");
    const std::string path = file(R"(<CCNode tag="1"><include file="part.xml"/></CCNode>)");
    ASSERT_NE(LayoutReader().read(path), nullptr);

    m_content.write(path, R"(<layout><CCNode tag="2"><include file="part.xml"/></CCNode></layout>)");
    m_content.write("part.xml", R"(<part><CCNode name="inner" tag="3"/></part>)");
    ASSERT_EQ(LayoutReader().read(path)->getTag(), 1);
    Layout::forgetAll();
    Node* root = LayoutReader(NodeLoaderLibrary::standard(), this).read(path);
    EXPECT_EQ(root->getTag(), 2);
    EXPECT_EQ(m_members.at("inner")->getTag(), 3);
}
