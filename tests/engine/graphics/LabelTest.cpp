#include "DrawingTest.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/fonts/TrueTypeFont.h"
#include "Engine/graphics/fonts/TrueTypeText.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "support/CostGrowth.h"

using namespace engine;

class LabelTest : public DrawingTest
{
protected:
    // "a" is a red square and "b" a green one; every character is 10 wide.
    LabelTest()
    {
        write("font.fnt", R"(<font texture="quarters.png" lineHeight="12" base="10">
            <glyph code="32" advance="10"/>
            <glyph code="97" x="0" y="0" w="8" h="8" left="2" top="1" advance="10"/>
            <glyph code="98" x="8" y="0" w="8" h="8" left="2" top="1" advance="10"/></font>)");
    }

    static int inkInColumn(const Image& image, int x)
    {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            ink += image.at(x, y).a;
        return ink;
    }
};

TEST(TextLayoutTest, MalformedUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(toUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(toUtf16("\x80z\xE4\xB8"), u"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(toUtf16("\xC0\x80\xFF"), u"\uFFFD\uFFFD\uFFFD");
}

TEST(TextLayoutTest, WrapsAtSpacesAndIdeographsAndSplitsOnlyOverlongWords)
{
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u""},
        {u"ab cd", u"ab cd"},
        {u"ab cde", u"ab\ncde"},
        {u"abcde   fg", u"abcde\nfg"},
        {u"abcdefghijkl", u"abcde\nfghij\nkl"},
        {u"a\n\nb\n", u"a\n\nb\n"},
        {u"一二三四五六七", u"一二三四五\n六七"},
    };
    const auto oneWide = [](char16_t) { return 1.0f; };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(wrapText(text, 5, oneWide), wrapped);
    EXPECT_EQ(wrapText(u"ab cde", 5, oneWide, /*breakAnywhere*/ true), u"ab cd\ne");
    EXPECT_EQ(wrapText(u"ab", 0.5f, oneWide), u"a\nb");
    EXPECT_EQ(wrapText(u"abcdefghijkl ab cd", 5, oneWide, false, /*breakLongWords*/ false), u"abcdefghijkl\nab cd");
    EXPECT_EQ(wrapText(u"ab abcdefgh", 5, oneWide, false, /*breakLongWords*/ false), u"ab\nabcdefgh");
}

TEST_F(LabelTest, BitmapLettersAreTaggedByIndexAndSkipMissingGlyphs)
{
    LabelBMFont* label = LabelBMFont::create("a?b\nab", "font.fnt");
    EXPECT_EQ(label->getContentSize(), Size(20, 24));
    EXPECT_EQ(label->getChildrenCount(), 4);
    EXPECT_EQ(label->getChildByTag(1), nullptr);
    EXPECT_EQ(label->getChildByTag(5)->getPosition(), Point(16, 7));

    label->setString("?a");
    EXPECT_EQ(label->getChildrenCount(), 1);
    EXPECT_NE(label->getChildByTag(1), nullptr);

    EXPECT_FALSE(label->setFntFile("absent.fnt"));
    EXPECT_EQ(label->getContentSize(), Size(10, 12));
}

TEST_F(LabelTest, BitmapLabelWrapsAlignsAndFadesButKeepsItsText)
{
    LabelBMFont* label = place(LabelBMFont::create("", "font.fnt", 40, TextAlignment::Right));
    label->setOpacity(128);
    label->setString("aaa b");
    EXPECT_EQ(label->getString(), "aaa b");
    EXPECT_EQ(label->getDisplayedText(), u"aaa\nb");

    const Image shot = OffscreenGL(64, 64).render(*m_root);
    EXPECT_TRUE(pixelIs(shot, 5, 18, {128, 0, 0}));
    EXPECT_TRUE(pixelIs(shot, 5, 6, kBlack));
    EXPECT_TRUE(pixelIs(shot, 25, 6, {0, 128, 0}));

    label->setScale(0.5f);
    EXPECT_EQ(label->getDisplayedText(), u"aaa b");
}

// The plate is the blue quarter, with ends 2 wide: each line's plate runs from 2 before its first pen position to 2
// after its last, and the letters stand on it.
TEST_F(LabelTest, APlatedFontDrawsAPlateBehindEachLineAndCountsItsEndsInTheSize)
{
    write("plated.fnt", R"(<font texture="quarters.png" lineHeight="12" base="10">
        <glyph code="97" x="0" y="0" w="8" h="8" left="2" top="1" advance="10"/>
        <glyph code="98" x="8" y="0" w="8" h="8" left="2" top="1" advance="10"/>
        <plate x="0" y="8" w="8" h="8" cap="2"/></font>)");
    LabelBMFont* label = place(LabelBMFont::create("a\nab", "plated.fnt", 0, TextAlignment::Center));
    EXPECT_EQ(label->getContentSize(), Size(24, 24));

    const Image shot = OffscreenGL(32, 32).render(*m_root);
    // The lower line, "ab", is the widest: its plate spans the label.
    for (const int x : {1, 3, 13, 23})
        EXPECT_TRUE(pixelIs(shot, x, 6, kBlue)) << "at " << x;
    EXPECT_TRUE(pixelIs(shot, 8, 6, kRed));
    EXPECT_TRUE(pixelIs(shot, 18, 6, kGreen));
    EXPECT_TRUE(pixelIs(shot, 25, 6, kBlack));
    // The upper line, "a", is centred on a shorter plate of its own.
    EXPECT_TRUE(pixelIs(shot, 3, 18, kBlack));
    EXPECT_TRUE(pixelIs(shot, 6, 18, kBlue));
    EXPECT_TRUE(pixelIs(shot, 12, 18, kRed));
    EXPECT_TRUE(pixelIs(shot, 18, 18, kBlue));
    EXPECT_TRUE(pixelIs(shot, 20, 18, kBlack));

    label->setString("");
    EXPECT_EQ(label->getChildrenCount(), 0);
}

// A label makes a sprite for each letter, so that a damaged table's text of megabytes took gigabytes: it shows the
// first 16,384 UTF-16 units of any longer text, without half of a pair, wrapped or not, and names each such text once.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

TEST_F(LabelTest, ABitmapLabelShowsTheFirstSixteenThousandLettersOfAnyLongerText)
{
    constexpr std::size_t kShown = 16 * 1024;
    struct Case
    {
        std::string text;
        float width;
        std::size_t displayed;
    };
    std::string smiles = "a";
    for (std::size_t pair = 0; pair < kShown; ++pair)
        smiles += "\xF0\x9F\x98\x80";
    const Case cases[] = {
        {std::string(kShown, 'a'), 0, kShown},
        {std::string(100'000, 'a'), 0, kShown},
        {std::string(200'000, 'a'), 0, kShown},
        {repeated("bbbb ", 40'000), 50, kShown},
        {smiles, 0, kShown - 1},
    };
    testing::internal::CaptureStderr();
    for (const Case& test : cases)
    {
        for (int label = 0; label < 2; ++label)
        {
            LabelBMFont* shown = LabelBMFont::create(test.text, "font.fnt", test.width);
            EXPECT_EQ(shown->getDisplayedText().size(), test.displayed) << test.text.size();
            EXPECT_LE(shown->getChildrenCount(), static_cast<int>(kShown));
            EXPECT_EQ(shown->getString(), test.text);
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    std::size_t named = 0;
    for (auto at = log.find("letters of"); at != std::string::npos; at = log.find("letters of", at + 1))
        ++named;
    EXPECT_EQ(named, std::size(cases) - 1) << log;
}

// Letters and plates that are no longer shown leave together. One at a time, each moved all the children after it:
// cutting a text of 16,000 letters in 1,600 plated lines to two letters took some 2 x 10^8 moves, four times as many as
// for half of it.
TEST_F(LabelTest, ALongTextGivesWayToAShortOneInOnePass)
{
    write("plated.fnt", R"(<font texture="quarters.png" lineHeight="12" base="10">
        <glyph code="97" x="0" y="0" w="8" h="8" left="2" top="1" advance="10"/>
        <plate x="0" y="8" w="8" h="8" cap="2"/></font>)");
    const CostGrowth growth = growthWhenDoubled([](int times) {
        const Ref<LabelBMFont> label = LabelBMFont::create(repeated("aaaaaaaaa\n", 800 * times), "plated.fnt");
        evictCaches();
        return [label] { label->setString("a\na"); };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}

// A label far longer than the screen passes over the letters out of sight without touching them, at each frame: a frame
// of 16,000 letters cost twice one of 8,000, where both show the same ten. A letter or the label that moves shows what
// then stands on the screen.
TEST_F(LabelTest, AFrameOfALabelFarLongerThanTheScreenCostsWhatShowsOfIt)
{
    Renderer& renderer = Renderer::shared();
    renderer.setView({100, 100}, {100, 100});
    LabelBMFont* label = place(LabelBMFont::create(std::string(8000, 'a'), "font.fnt"));
    drawFrame(*m_root);
    EXPECT_EQ(renderer.getQuadCount(), 10);

    label->getLetter(5000)->setPosition(50, 50);
    drawFrame(*m_root);
    EXPECT_EQ(renderer.getQuadCount(), 11);
    // Letters 3999 to 4009, the first with its right edge on the screen's left one.
    label->setPositionX(-40000);
    drawFrame(*m_root);
    EXPECT_EQ(renderer.getQuadCount(), 11);
    label->setString(std::string(4004, 'a'));
    drawFrame(*m_root);
    EXPECT_EQ(renderer.getQuadCount(), 5);

    const Ref<LabelBMFont> labels[] = {LabelBMFont::create(std::string(8000, 'a'), "font.fnt"),
                                       LabelBMFont::create(std::string(16000, 'a'), "font.fnt")};
    const CostGrowth growth = growthWhenDoubled([&](int times) {
        if (labels[times - 1]->getParent() != m_root.get())
        {
            m_root->removeAllChildren();
            place(labels[times - 1].get());
            drawFrame(*m_root);
        }
        return [this] {
            for (int frame = 0; frame < 100; ++frame)
                drawFrame(*m_root);
        };
    });
    EXPECT_LT(growth.factor(), 1.5) << growth;
}

TEST_F(LabelTest, TrueTypeLabelFallsBackToTheDefaultFontAndWrapsInItsBox)
{
    LabelTTF* label = LabelTTF::create("Brindle Keeps", "No Such Font", 20);
    const Size oneLine = label->getContentSize();
    EXPECT_GT(oneLine.width, 100);

    label->setDimensions({100, 0});
    EXPECT_EQ(label->getContentSize(), Size(100, 2 * oneLine.height));

    label->setTextureRect({0, 0, 5, 5});
    label->updateTexture();
    EXPECT_EQ(label->getContentSize().width, 100);

    label->setDimensions({});
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(LabelTest, TrueTypeTextIsAlignedAndHasClearEdges)
{
    const Image block = renderText("█", {.fontName = "", .fontSize = 20, .dimensions = {}});
    EXPECT_EQ(inkInColumn(block, 0), 0);
    EXPECT_GT(inkInColumn(block, 1), 0);
    EXPECT_EQ(inkInColumn(block, block.width() - 1), 0);

    const Image boxed = renderText("█", {"", 20, {100, 100}, TextAlignment::Right, VerticalTextAlignment::Bottom});
    EXPECT_EQ(boxed.at(92, 90).a, kOpaque);
    EXPECT_EQ(boxed.at(92, 50).a, 0);
    EXPECT_EQ(inkInColumn(boxed, 50), 0);
}

// The sizes of a font share its face: a glyph asked of one size, between glyphs of another, is drawn at its own size.
TEST_F(LabelTest, EachSizeOfAFontDrawsItsGlyphsAtItsOwnSize)
{
    TrueTypeFont* small = TrueTypeFont::load(kDefaultFont, 15);
    TrueTypeFont* large = TrueTypeFont::load(kDefaultFont, 30);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(large, TrueTypeFont::load(kDefaultFont, 30));
    for (const char16_t letter : std::u16string_view(u"MgW"))
    {
        const TrueTypeFont::Glyph& big = large->glyph(letter);
        const TrueTypeFont::Glyph& little = small->glyph(letter);
        EXPECT_NEAR(big.advance, 2 * little.advance, 2) << static_cast<char>(letter);
        EXPECT_NEAR(big.height, 2 * little.height, 2) << static_cast<char>(letter);
        EXPECT_EQ(little.coverage.size(), static_cast<std::size_t>(little.width * little.height));
    }
    EXPECT_NEAR(large->lineHeight(), 2 * small->lineHeight(), 2);
}
