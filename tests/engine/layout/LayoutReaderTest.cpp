#include "LayoutFixture.h"

#include "Engine/graphics/TextureCache.h"
#include "Engine/layout/Layout.h"
#include "Engine/layout/TimelinePlayer.h"
#include "Engine/layout/parsing/Element.h"
#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "support/CostGrowth.h"
#include "support/DeepXml.h"
#include "support/PeakMemory.h"

#include <filesystem>
#include <sstream>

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
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("deep.ccbi is not read: nested deeper than 256 levels"));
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

namespace
{
std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Nodes one inside the other, `inside` in the innermost.
std::string nestedNodes(int levels, const std::string& inside = "")
{
    return repeated("<CCNode>", levels) + inside + repeated("</CCNode>", levels);
}

int depthBelow(const Node& node)
{
    return node.getChildren().empty() ? 0 : 1 + depthBelow(*node.getChildren().front());
}
} // namespace

// The file's root element is a level of its own: 255 nodes in it make the 256 levels that any XML may have.
TEST_F(LayoutReaderTest, ALayoutNestsAsDeepAsAnyXmlAndDeeperIsToldAsSuch)
{
    for (const int levels : {65, 255})
    {
        const Node* root = read(nestedNodes(levels));
        ASSERT_NE(root, nullptr) << levels;
        EXPECT_EQ(depthBelow(*root), levels - 1);
    }
    // Styles may extend one another as deep, each step on its own.
    std::string styles = R"(<style id="s0" type="CCNode" tag="7"/>)";
    for (int step = 1; step < 200; ++step)
        styles += "<style id='s" + std::to_string(step) + "' extends='s" + std::to_string(step - 1) + "'/>";
    const Node* styled = read(styles + "<s199/>");
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->getTag(), 7);

    m_content.write("deep.xml", "<part>" + nestedNodes(200) + "</part>");
    m_content.write("loop.xml", R"(<part><CCNode><include file="loop.xml"/></CCNode></part>)");
    std::vector<std::pair<std::string, std::string>> refused = {
        {file(nestedNodes(100, R"(<include file="deep.xml"/>)")), "nested deeper than 256 levels"},
        {file(R"(<style id="deep" type="CCNode">)" + nestedNodes(200) + "</style>" + nestedNodes(100, "<deep/>")),
         "nested deeper than 256 levels"},
        {file(nestedNodes(2, R"(<include file="loop.xml"/>)")), "a file or a style includes itself: loop.xml"},
        {file(R"(<style id="a" type="CCNode"><CCNode><a/></CCNode></style><a/>)"),
         "a file or a style includes itself: the style a"},
        {file(R"(<style id="a" type="CCNode" extends="b"/><style id="b" extends="a"/><a/>)"),
         "the style a extends itself"},
    };
    // Layouts that each hold the next three levels down: the root of g(k) stands 3 (k - first) levels below the first.
    for (int k = 0; k < 99; ++k)
        m_content.write("g" + std::to_string(k) + ".ccbi",
                        "<layout>" + nestedNodes(3, "<CCBFile file='g" + std::to_string(k + 1) + ".ccbi'/>") +
                            "</layout>");
    m_content.write("g99.ccbi", "<layout><CCNode/></layout>");
    // From g14, the root of g99 is the 256th level.
    const Node* chain = LayoutReader().read("g14.ccbi");
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(depthBelow(*chain), 255);
    // From g13, the second node of g98 is the 257th; from g0, that of g85.
    refused.emplace_back("g13.ccbi",
                         "with the layouts it holds, it nests deeper than 256 levels, past them in g98.ccbi");
    refused.emplace_back("g0.ccbi",
                         "with the layouts it holds, it nests deeper than 256 levels, past them in g85.ccbi");

    for (const auto& [path, message] : refused)
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LayoutReader().read(path), nullptr) << path;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(path + ": " + message));
    }
}

// 15 MB of empty elements made 1.3 GB of them before the expansion refused them; a file of a gigabyte was read whole.
// Either is refused before anything is built, and named once however often it is asked for.
TEST_F(LayoutReaderTest, ALayoutOfFarTooManyPiecesOrBytesIsRefusedUnbuiltAndNamedOnce)
{
    std::string elements = "<layout><CCNode>";
    for (int element = 0; element < (15 << 20) / 4; ++element)
        elements += "<a/>";
    m_content.write("login.ccbi", elements + "</CCNode></layout>");
    const std::string huge = m_content.write("huge.ccbi", "<layout><CCNode/></layout>");
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);

    const PeakMemory memory;
    // Both said the same way.
    for (const auto& [path, named] : {std::pair{"login.ccbi", "login.ccbi is not read: more than 524288 elements, "
                                                              "attributes and texts"},
                                      std::pair{"huge.ccbi", "huge.ccbi is not read: its 1073741824 bytes"}})
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LayoutReader().read(path), nullptr) << path;
        EXPECT_EQ(LayoutReader().read(path), nullptr) << path;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr(named));
        std::istringstream lines(log);
        int naming = 0;
        for (std::string line; std::getline(lines, line);)
            naming += line.find(path) != std::string::npos ? 1 : 0;
        EXPECT_EQ(naming, 1) << log;
    }
    EXPECT_LT(memory.growth(), std::size_t{64} << 20);
}

// A few hundred bytes that would make gigabytes of elements, or nodes, or text; and what real layouts do.
TEST_F(LayoutReaderTest, ALayoutThatMultipliesFarPastAnyRealOneIsRefusedAndNamesTheFile)
{
    const std::string repeats = file(R"(<CCNode><repeat var="a" from="1" to="1000"><repeat var="b" from="1" to="1000">)"
                                     R"(<repeat var="c" from="1" to="1000"><CCNode name="n$a.$b.$c"/>)"
                                     R"(</repeat></repeat></repeat></CCNode>)");

    for (int part = 0; part < 30; ++part)
    {
        const std::string next = "part" + std::to_string(part + 1) + ".xml";
        m_content.write("part" + std::to_string(part) + ".xml",
                        "<part><include file='" + next + "'/><include file='" + next + "'/></part>");
    }
    m_content.write("part30.xml", "<part><CCNode/></part>");
    const std::string includes = file(R"(<CCNode><include file="part0.xml"/></CCNode>)");

    std::string doubled = R"(_p0="abcdefgh")";
    for (int step = 1; step <= 40; ++step)
        doubled +=
            " _p" + std::to_string(step) + "='$p" + std::to_string(step - 1) + "$p" + std::to_string(step - 1) + "'";
    const std::string parameters = file("<CCNode " + doubled + " name='$p40'/>");

    for (const std::string& path : {repeats, includes, parameters})
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LayoutReader().read(path), nullptr) << path;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr(path + ": it expands to more than 64 MB, past it in "));
        EXPECT_THAT(log, HasSubstr(path == includes ? "past it in part" : "past it in " + path));
    }

    // Each file holds the next twice: f30 makes 1 node, f29 3, ... f15 2^16 - 1 = 65,535, the first past 50,000.
    for (int level = 0; level < 30; ++level)
    {
        const std::string next = "f" + std::to_string(level + 1) + ".ccbi";
        m_content.write("f" + std::to_string(level) + ".ccbi", "<layout><CCNode><CCBFile file='" + next +
                                                                   "'/><CCBFile file='" + next +
                                                                   "'/></CCNode></layout>");
    }
    m_content.write("f30.ccbi", "<layout><CCNode/></layout>");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LayoutReader().read("f0.ccbi"), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("f0.ccbi: with the layouts it holds, it makes more than 50000 nodes, past them in f15.ccbi"));
    EXPECT_NE(LayoutReader().read("f16.ccbi"), nullptr);

    // Real layouts: a thousand rounds of a few properties, and styles that each extend the one before twice.
    Node* rows = read(
        R"(<CCNode><repeat var="i" from="1" to="1000"><CCNode name="row$i" pos="$i,2" tag="$i"/></repeat></CCNode>)");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getChildrenCount(), 1000);
    EXPECT_EQ(m_members.at("row1000")->getTag(), 1000);
    std::string styles = R"(<style id="s0" type="CCNode" tag="5"/>)";
    for (int step = 1; step <= 60; ++step)
        styles += "<style id='s" + std::to_string(step) + "' extends='s" + std::to_string(step - 1) + " s" +
                  std::to_string(step - 1) + "'/>";
    const Node* styled = read(styles + "<s60/>");
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->getTag(), 5);

    // A hundred styles of 999 properties each (with its id, as many as an element may have), on one node: each
    // property is added once, not looked for among all the others, so that twice the styles cost twice as much.
    const auto wide = [this](int styles) {
        std::string text;
        std::string names;
        for (int style = 0; style < styles; ++style)
        {
            text += "<style id='w" + std::to_string(style) + "'";
            for (int property = 0; property < 999; ++property)
                text += " int.p" + std::to_string(property) + "_" + std::to_string(style) + "='1'";
            text += "/>";
            names += " w" + std::to_string(style);
        }
        return file(text + "<CCNode style='" + names + "'/>");
    };
    std::shared_ptr<const Layout> layout;
    const CostGrowth growth = growthWhenDoubled(
        [&](int times) { return [&layout, path = wide(50 * times)] { layout = Layout::load(path); }; });
    EXPECT_LT(growth.factor(), 3) << growth;
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->root.properties.size(), 99900u);
}

// Timelines of a few lines that would make a billion keys; and many timelines, each found once among the others and
// its track's node once among the nodes.
TEST_F(LayoutReaderTest, TimelinesThatMultiplyFarPastAnyRealOnesAreRefusedAndManyAreReadInOnePass)
{
    const std::string frames = file(R"(<CCNode><repeat var="i" from="1" to="1000"><CCNode name="x"/></repeat></CCNode>)"
                                    R"(<repeat var="t" from="1" to="1000"><timeline name="t$t">)"
                                    R"(<track node="x" frames="a_{1..1000}.png"/></timeline></repeat>)");
    // A million keys and one in one text, refused before they are made.
    const std::string keys =
        file("<CCNode/><timeline name='t'><track scale='" + repeated("1;", 1000000) + "1'/></timeline>");
    for (const std::string& path : {frames, keys})
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LayoutReader().read(path), nullptr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(path + ": its timelines make more than 1000000 keys"));
    }

    // Groups of a thousand nodes and as many timelines, each timeline's track on the last node.
    const auto many = [this](int groups) {
        const std::string last = std::to_string(groups);
        return file(R"(<CCNode><repeat var="i" from="1" to=")" + last +
                    R"("><repeat var="j" from="1" to="1000">)"
                    R"(<CCNode name="n$i.$j"/></repeat></repeat></CCNode>)"
                    R"(<repeat var="i" from="1" to=")" +
                    last +
                    R"("><repeat var="j" from="1" to="1000">)"
                    R"(<timeline name="t$i.$j" next="t$i.$j"><track node="n)" +
                    last +
                    R"(.1000" rotation="$j"/>)"
                    R"(<call at="0.5" name="late"/><call at="0" name="first"/><call at="0.5" name="later"/>)"
                    R"(</timeline></repeat></repeat>)");
    };
    std::shared_ptr<const Layout> layout;
    const CostGrowth growth = growthWhenDoubled(
        [&](int times) { return [&layout, path = many(10 * times)] { layout = Layout::load(path); }; });
    EXPECT_LT(growth.factor(), 3) << growth;
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->timelines.size(), 20000u);
    EXPECT_EQ(layout->timelines.back().chainedId, 19999);
    const std::vector<std::string> cues = {"first", "late", "later"};
    std::vector<std::string> names;
    for (const Cue& cue : layout->cues.back())
        names.push_back(cue.name);
    EXPECT_EQ(names, cues);
}

// Where a layout goes past a bound, the message names the file in which it does: a layout that holds another both high
// up and deep down, in either order, and the children of a style, which is no file. Layouts whose roots each hold the
// next stand on one level; some 30,000 of them once overflowed the stack.
TEST_F(LayoutReaderTest, APastBoundIsToldInTheFileWhereItLies)
{
    // Under a root node and 250 more, holder.ccbi's root is the 252nd level and that of inner.ccbi, ten deep, the
    // 253rd: the 257th is inner.ccbi's fifth.
    m_content.write("inner.ccbi", "<layout>" + nestedNodes(10) + "</layout>");
    m_content.write("holder.ccbi", "<layout><CCNode><CCBFile file='inner.ccbi'/></CCNode></layout>");
    const std::string deep = nestedNodes(250, "<CCBFile file='holder.ccbi'/>");
    // One that holds itself at its root, and 250 levels under it.
    m_content.write("self.ccbi", "<layout><CCBFile file='self.ccbi'>" + nestedNodes(250) + "</CCBFile></layout>");
    const std::string shallow = "<CCBFile file='holder.ccbi'/>";
    const std::string styled = file(R"(<style id="big" type="CCNode"><repeat var="a" from="1" to="1000">)"
                                    R"(<repeat var="b" from="1" to="1000"><CCNode name="n$a.$b"/></repeat></repeat>)"
                                    R"(</style><big/>)");
    std::vector<std::pair<std::string, std::string>> refused = {
        {file("<CCNode>" + shallow + deep + "</CCNode>"),
         "with the layouts it holds, it nests deeper than 256 levels, past them in inner.ccbi"},
        {file("<CCNode>" + deep + shallow + "</CCNode>"),
         "with the layouts it holds, it nests deeper than 256 levels, past them in inner.ccbi"},
        {file(nestedNodes(9, "<CCBFile file='self.ccbi'/>")),
         "with the layouts it holds, it nests deeper than 256 levels, past them in self.ccbi"},
        {styled, "it expands to more than 64 MB, past it in " + styled + ", in the style big"},
    };
    // Layouts whose roots each hold the next, all on one level: 256 of them, c44 to c299, are read.
    for (int k = 0; k < 299; ++k)
        m_content.write("c" + std::to_string(k) + ".ccbi",
                        "<layout><CCBFile file='c" + std::to_string(k + 1) + ".ccbi'/></layout>");
    m_content.write("c299.ccbi", "<layout><CCNode tag='4'/></layout>");
    const Node* chain = LayoutReader().read("c44.ccbi");
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->getTag(), 4);
    refused.emplace_back("c43.ccbi", "with the layouts it holds, it holds more than 256 layouts one inside another, "
                                     "past them in c299.ccbi");
    refused.emplace_back("c0.ccbi", "with the layouts it holds, it holds more than 256 layouts one inside another, "
                                    "past them in c256.ccbi");

    for (const auto& [path, message] : refused)
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LayoutReader().read(path), nullptr) << path;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(path + ": " + message));
    }
}

namespace
{
int linesNaming(const std::string& log, const std::string& text)
{
    std::istringstream lines(log);
    int naming = 0;
    for (std::string line; std::getline(lines, line);)
        naming += line.find(text) != std::string::npos ? 1 : 0;
    return naming;
}
} // namespace

// A layout within the bound of one read, read once for each of a hundred buildings, made millions of nodes. What the
// layouts keep together is bounded, at 500,000 nodes, and the refusal is named once while they are so many.
TEST_F(LayoutReaderTest, TheNodesThatLayoutsKeepTogetherAreBoundedAndTheRefusalIsNamedOnce)
{
    m_content.write("fence.ccbi", "<layout><CCNode>" + repeated("<CCNode/>", 39'999) + "</CCNode></layout>");
    m_content.write("site.ccbi", R"(<layout><CCNode><CCBFile file="fence.ccbi"/></CCNode></layout>)");
    const std::string small = file("<CCNode/>");
    const int keptBefore = Node::laidOutCount();
    // 40,001 nodes each.
    const std::size_t fit = static_cast<std::size_t>((500'000 - keptBefore) / 40'001);

    std::vector<Ref<Node>> sites;
    testing::internal::CaptureStderr();
    for (int read = 0; read < 20; ++read)
    {
        if (Node* site = LayoutReader().read("site.ccbi"))
            sites.emplace_back(site);
    }
    EXPECT_NE(LayoutReader().read(small), nullptr) << "a layout that fits is read";
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sites.size(), fit);
    EXPECT_EQ(linesNaming(log, "site.ccbi"), 1) << log;
    EXPECT_THAT(log, HasSubstr("it makes 40001 nodes, which would bring the nodes that layouts keep past 500000"));

    sites.clear();
    drainAutoreleasePool();
    EXPECT_EQ(Node::laidOutCount(), keptBefore);
    EXPECT_NE(LayoutReader().read("site.ccbi"), nullptr) << "once they are gone";
}

// A file of thousands of elements of unknown types, or of unknown properties, read once for each of a hundred
// buildings, wrote a line for each element at each read; one refused, a line at each read. Now the first complaint of
// a file is named, and a line says that more follow.
TEST_F(LayoutReaderTest, EachFileIsNamedOnceForWhatIsWrongWithIt)
{
    std::string unknownProperties;
    for (int node = 0; node < 1000; ++node)
        unknownProperties += "<CCNode b" + std::to_string(node) + "='1'/>";
    m_content.write("self.ccbi", R"(<layout><CCNode><CCBFile file="self.ccbi"/></CCNode></layout>)");
    const std::string types = file("<CCNode>" + repeated("<a/><b/>", 1000) + "</CCNode>");
    const std::string properties = file("<CCNode>" + unknownProperties + "</CCNode>");
    const std::string many = file("<CCNode>" + repeated("<CCNode/>", 50'000) + "</CCNode>");
    const std::string holder = file(R"(<CCNode><CCBFile file="self.ccbi"/></CCNode>)");
    // Why a file fails is named whatever was named before it.
    const std::string failing = file(R"(<CCNode b0="1" b1="1" pos="1,x"/>)");
    const std::pair<std::string, int> cases[] = {{types, 2},  {properties, 2},  {many, 1},
                                                 {holder, 0}, {"self.ccbi", 1}, {failing, 3}};
    testing::internal::CaptureStderr();
    for (int read = 0; read < 3; ++read)
    {
        for (const auto& [path, lines] : cases)
            LayoutReader().read(path);
        Layout::forgetAll();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    for (const auto& [path, lines] : cases)
        EXPECT_EQ(linesNaming(log, path + ":"), lines) << path << "\n" << log;
    EXPECT_THAT(log, HasSubstr(types + ": unknown node type a"));
    EXPECT_THAT(log, HasSubstr(types + ": and more, which are not named"));
    EXPECT_THAT(log, HasSubstr(properties + ": unknown property b0"));
    EXPECT_THAT(log, HasSubstr(failing + ": pos"));
}

// Every parsed layout was kept for good, some 20 MB for one of 45,000 nodes. What is kept is bounded by its size, and
// a layout that made way for others is parsed again, while the trees built from it live on.
TEST_F(LayoutReaderTest, WhatIsKeptOfParsedLayoutsStaysWithinItsBound)
{
    const std::string big = "<CCNode>" + repeated("<CCNode/>", 45'000) + "</CCNode>";
    std::vector<std::string> paths;
    for (int layout = 0; layout < 6; ++layout)
        paths.push_back(file(big));
    const Ref<Node> first = LayoutReader().read(paths[0]);
    ASSERT_NE(first, nullptr);
    m_content.write(paths[0], R"(<layout><CCNode tag="7"/></layout>)");
    for (const std::string& path : paths)
    {
        EXPECT_NE(Layout::load(path), nullptr);
        EXPECT_LE(Layout::keptBytes(), Layout::kMostKeptBytes);
        EXPECT_LE(Element::keptBytes(), Element::kMostKeptBytes);
    }
    EXPECT_GT(Layout::keptBytes(), Layout::kMostKeptBytes / 4) << "the bound counts what is kept";
    EXPECT_EQ(LayoutReader().read(paths[0])->getTag(), 7) << "parsed again";
    EXPECT_EQ(first->getChildrenCount(), 45'000);
}
