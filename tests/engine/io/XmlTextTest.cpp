#include "Engine/io/XmlText.h"
#include "support/CostGrowth.h"
#include "support/PeakMemory.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace
{
std::string repeated(std::string_view piece, int times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string nested(int levels)
{
    return repeated("<a>", levels) + repeated("</a>", levels);
}

// How deep the elements that the parser made nest, walked without recursion.
int depthOfTree(const TiXmlNode& document)
{
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open = {{&document, 0}};
    while (!open.empty())
    {
        const auto [node, depth] = open.back();
        open.pop_back();
        for (const TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement())
        {
            deepest = std::max(deepest, depth + 1);
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

// The nodes below the document, and the attributes of its elements.
std::size_t piecesOfTree(const TiXmlNode& document)
{
    std::size_t pieces = 0;
    std::vector<const TiXmlNode*> open = {&document};
    while (!open.empty())
    {
        const TiXmlNode* node = open.back();
        open.pop_back();
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
        {
            ++pieces;
            if (const TiXmlElement* element = child->ToElement())
            {
                for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
                     attribute = attribute->Next())
                    ++pieces;
            }
            open.push_back(child);
        }
    }
    return pieces;
}

void parseAsIs(TiXmlDocument& document, const std::string& text)
{
    const std::string padded = text + std::string(4, '\0');
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
}

int parsedDepth(const std::string& text)
{
    TiXmlDocument document;
    parseAsIs(document, text);
    return depthOfTree(document);
}

std::size_t parsedPieces(const std::string& text)
{
    TiXmlDocument document;
    parseAsIs(document, text);
    return piecesOfTree(document);
}
} // namespace

// What follows the end is well-formed, so a parse that strays past it would succeed.
TEST(XmlTextTest, ATextThatEndsInsideAUtf8SequenceEndsThere)
{
    for (const std::string& text : {"<a>x\xCA\0<b/></a>"s, "<a>x\xF0\x90\0<b/></a>"s, "<a>x\xE0\0\0<b/></a>"s})
    {
        TiXmlDocument document;
        engine::parseXml(document, text);
        EXPECT_TRUE(document.Error()) << testing::PrintToString(text);
    }

    TiXmlDocument document;
    engine::parseXml(document, "<a name=\"Caf\xC3\xA9\">\xE2\x82\xAC</a>");
    ASSERT_FALSE(document.Error());
    EXPECT_STREQ(document.RootElement()->Attribute("name"), "Caf\xC3\xA9");
    EXPECT_STREQ(document.RootElement()->GetText(), "\xE2\x82\xAC");
}

TEST(XmlTextTest, TheDepthCountsElementsOnly)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"no XML", 0},
        {"<a/>", 1},
        {"<a><b/><c></c></a><d><e><f/></e></d>", 3},
        {"<a>text<b>more</b >&lt;&#x3C;&#60;</a>", 2},
        {"<a><!-- <b><c> --><!----><!-- </a> --></a>", 1},
        {"<a><![CDATA[<b><c>]]></a>", 1},
        {"<?xml version=\"1.0\" encoding='UTF-8'?><!DOCTYPE a><a><?pi <b> ?><?pi x?></a>", 1},
        {"<a x=\"1>2\" y='/>' z=\"</a>\"><b/></a>", 2},
        {"<a x=\"/>\"><b></b></a>", 2},
        {"<?xml version=\"1>\" standalone='</a>'?><a><b/></a>", 2},
        // End tags outside every element, and a '<' that starts no element.
        {"</a></a><a><b>1 < 2</b></a>", 2},
        // As the parser reads them: a UTF-8 lead byte takes the next bytes, "</a" among them, and a character
        // reference runs to the next ';'.
        {"<a>\xC3</a><b/>", 2},
        {"<a>\xF0</a>x<b/>", 2},
        {"<a>&#x</a>x41;<b/>", 2},
        {"<a>&#</a>#9;<b/>", 2},
        {"<a x='\xE2'>'<b/>'></a>", 1},
        {"\xEF\xBB\xBF<a>\xEF\xBB\xBF<b/></a>", 2},
    };
    for (const auto& [text, depth] : cases)
    {
        EXPECT_EQ(engine::xmlDepth(text), depth) << testing::PrintToString(text);
        EXPECT_EQ(parsedDepth(text), depth) << "the parser, " << testing::PrintToString(text);
    }
    EXPECT_EQ(engine::xmlDepth(nested(1000), /*enough*/ 10), 11);
    EXPECT_EQ(engine::xmlDepth("<a>\0<b/></a>"s), 1);
}

TEST(XmlTextTest, ThePiecesAreWhatTheParserMakes)
{
    struct Case
    {
        std::string text;
        std::size_t pieces;
        // Fewer where the parser drops what it made.
        std::size_t kept;
    };
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"<a/>", 1, 1},
        {"<a x='1' y=\"2\"/>", 3, 3},
        {"<a>\n  <b/>\n  text &amp; more\n  <c></c>\n</a>", 4, 4},
        {"<?xml version='1.0'?><!-- note --><a><![CDATA[<b/>]]><?pi x?></a>", 5, 5},
        {"<!DOCTYPE a>\n<a>x<!---->y</a><b/>", 6, 6},
        // An end tag outside every element is a node of its own.
        {"</a><a/>", 2, 2},
        // A text that is white space once read.
        {"<a>&#32;</a>", 2, 1},
    };
    for (const auto& [text, pieces, kept] : cases)
    {
        EXPECT_EQ(engine::xmlPieces(text), pieces) << testing::PrintToString(text);
        EXPECT_EQ(parsedPieces(text), kept) << "the parser, " << testing::PrintToString(text);
    }
}

// Random texts of the pieces that the parser reads in its own way: the scan never finds them shallower than the parser
// nests them, nor of fewer pieces than it makes, and finds well-formed ones exactly as deep and as large.
TEST(XmlTextTest, TheScanNeverFindsLessThanTheParserMakes)
{
    const std::vector<std::string> pieces = {"<a>",
                                             "</a>",
                                             "<a/>",
                                             "<b",
                                             " x=",
                                             "\"",
                                             "'",
                                             ">",
                                             "/>",
                                             "<!--",
                                             "-->",
                                             "<![CDATA[",
                                             "]]>",
                                             "<?xml",
                                             " version=",
                                             " standalone=",
                                             "<?XML",
                                             "<?pi ",
                                             "?>",
                                             "\xF0",
                                             "\xC3",
                                             "\xE2",
                                             "\xEF\xBB\xBF",
                                             " ",
                                             "=",
                                             "/",
                                             "&#x41;",
                                             "&#x",
                                             "&#",
                                             ";",
                                             "x",
                                             "9",
                                             "<!DOCTYPE ",
                                             "t",
                                             "<",
                                             "</",
                                             "<a x='1'>",
                                             "<_a>",
                                             "</b>",
                                             "<b>",
                                             "\n"};
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round)
    {
        std::string text;
        for (int count = 1 + random() % 40; count > 0; --count)
            text += pieces[random() % pieces.size()];
        ASSERT_GE(engine::xmlDepth(text, 1000), parsedDepth(text)) << testing::PrintToString(text);
        ASSERT_GE(engine::xmlPieces(text), parsedPieces(text)) << testing::PrintToString(text);
    }

    const std::vector<std::string> inside = {"t",    "<!-- <a> -->",        "<![CDATA[<a><b>]]>", "<?pi <a> ?>",
                                             "<c/>", "<c x='>' y=\"/>\"/>", "&amp;&#x3C;",        "\xE2\x82\xAC"};
    for (int round = 0; round < 5000; ++round)
    {
        std::string text;
        std::vector<std::string> open;
        for (int count = random() % 60; count > 0; --count)
        {
            const unsigned choice = random() % 4;
            if (choice == 0)
                open.push_back(std::string(1, static_cast<char>('a' + random() % 3)));
            if (choice == 0)
                text += "<" + open.back() + " v='" + inside[random() % inside.size()] + "'>";
            else if (choice == 1 && !open.empty())
            {
                text += "</" + open.back() + ">";
                open.pop_back();
            }
            else
                text += inside[random() % inside.size()];
        }
        for (; !open.empty(); open.pop_back())
            text += "</" + open.back() + ">";
        text = "<?xml version='1.0'?><r>" + text + "</r>";
        ASSERT_EQ(engine::xmlDepth(text), parsedDepth(text)) << text;
        ASSERT_EQ(engine::xmlPieces(text), parsedPieces(text)) << text;
    }
}

TEST(XmlTextTest, ADocumentDeeperThanTheMostIsNotReadAndHoldsNothing)
{
    TiXmlDocument deepest;
    engine::parseXml(deepest, nested(engine::kMostXmlLevels));
    EXPECT_FALSE(deepest.Error());
    EXPECT_EQ(depthOfTree(deepest), engine::kMostXmlLevels);

    TiXmlDocument deeper;
    deeper.Parse("<old/>");
    engine::parseXml(deeper, "<!-- a real file -->" + nested(engine::kMostXmlLevels + 1));
    EXPECT_TRUE(deeper.Error());
    EXPECT_EQ(deeper.FirstChild(), nullptr);
    EXPECT_EQ(engine::xmlErrorText(deeper), "nested deeper than 256 levels");

    TiXmlDocument cut;
    engine::parseXml(cut, "<a>\n<b></c></a>");
    EXPECT_THAT(engine::xmlErrorText(cut), testing::EndsWith(" in line 2"));
}

// Each "&#" that no ';' follows once sent the scan through the rest of the text again: some minutes for these. In one
// pass, twice the references cost twice as much.
TEST(XmlTextTest, ReferencesWithoutAnEndAreScannedOnce)
{
    constexpr int kPieces = 1 << 20;
    const std::vector<std::pair<std::function<std::string(int)>, int>> hostile = {
        {[](int pieces) { return "<l><LoginServer><s><a>" + repeated("&#", 2 * pieces); }, 4},
        {[](int pieces) { return "<a x='" + repeated("&#x1", pieces) + "'><b/>" + repeated("&#", pieces); }, 2},
        // A ';' far behind the references does not make them cost more.
        {[](int pieces) { return "<a>" + repeated("&#1&#", pieces) + ";<b/></a>"; }, 2},
    };
    for (const auto& [text, depth] : hostile)
    {
        const CostGrowth growth = growthWhenDoubled([&text, depth](int times) {
            return [text = text(times * kPieces), depth] {
                EXPECT_EQ(engine::xmlDepth(text), depth);
                TiXmlDocument document;
                engine::parseXml(document, text);
            };
        });
        EXPECT_LT(growth.factor(), 3) << text(1).substr(0, 30) << ": " << growth;
    }
}

// The parser compares each attribute with those before it on its element: a minute for this megabyte.
TEST(XmlTextTest, AnElementWithFarMoreAttributesThanAnyFileIsNotRead)
{
    const auto element = [](int attributes) {
        std::string text = "<a>\n<b";
        for (int i = 0; i < attributes; ++i)
            text += " v" + std::to_string(i) + "='1'";
        return text + "/></a>";
    };
    TiXmlDocument widest;
    engine::parseXml(widest, element(engine::kMostXmlAttributes));
    ASSERT_FALSE(widest.Error());
    EXPECT_STREQ(widest.RootElement()->FirstChildElement()->Attribute("v999"), "1");

    for (const int attributes : {engine::kMostXmlAttributes + 1, 100000})
    {
        TiXmlDocument wider;
        engine::parseXml(wider, element(attributes));
        EXPECT_TRUE(wider.Error());
        EXPECT_EQ(wider.FirstChild(), nullptr);
        EXPECT_EQ(engine::xmlErrorText(wider), "more than 1000 attributes on an element");
    }
    // Refused as it is read: compared each with those before it, twice the attributes cost four times as much.
    const CostGrowth growth = growthWhenDoubled([&element](int times) {
        return [text = element(100000 * times)] {
            TiXmlDocument wider;
            engine::parseXml(wider, text);
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}

std::string elementWith(int attributes)
{
    std::string text = "<a";
    for (int i = 0; i < attributes; ++i)
        text += " v" + std::to_string(i) + "=''";
    return text + "/>";
}

// Each piece takes some 250 bytes of the parser's: 16 MB of empty elements made a gigabyte of them.
TEST(XmlTextTest, ADocumentOfMorePiecesThanTheMostIsRefusedBeforeItIsBuilt)
{
    // Elements of 30 attributes each, as wide as the widest rows of the game, up to the pieces asked for.
    const auto rows = [](std::size_t pieces) {
        constexpr int kAttributes = 30;
        const std::string row = elementWith(kAttributes);
        std::string text = "<r>";
        std::size_t left = pieces - 1;
        for (; left > kAttributes + 1; left -= kAttributes + 1)
            text += row;
        return text + elementWith(static_cast<int>(left) - 1) + "</r>";
    };
    const std::string most = rows(engine::kMostXmlPieces);
    const std::string more = rows(engine::kMostXmlPieces + 1);
    const std::string emptyElements = "<r>" + repeated("<a/>", 4 << 20) + "</r>";
    ASSERT_EQ(engine::xmlPieces(most), engine::kMostXmlPieces);

    for (const std::string* refused : {&more, &emptyElements})
    {
        const PeakMemory memory;
        TiXmlDocument parsed;
        engine::parseXml(parsed, *refused);
        EXPECT_LT(memory.growth(), std::size_t{16} << 20);
        EXPECT_TRUE(engine::xmlRefused(parsed));
        EXPECT_EQ(parsed.FirstChild(), nullptr);
        EXPECT_EQ(engine::xmlErrorText(parsed), "more than 524288 elements, attributes and texts");
    }
    TiXmlDocument parsed;
    engine::parseXml(parsed, most);
    ASSERT_FALSE(parsed.Error());
    EXPECT_EQ(piecesOfTree(parsed), engine::kMostXmlPieces);
}

// The parser compares each attribute with those of its element before it: a thousand elements of the most attributes
// held it for four seconds.
TEST(XmlTextTest, WideElementsAreRefusedByThePairsOfAttributesThatTheParserWouldCompare)
{
    // 134 elements of the most attributes make 66,933,000 pairs; 593 more attributes make 175,528 and 594 make 176,121,
    // on either side of the 2^26 allowed.
    const std::string widest = repeated(elementWith(engine::kMostXmlAttributes), 134);
    TiXmlDocument most;
    engine::parseXml(most, "<r>" + widest + elementWith(593) + "</r>");
    EXPECT_FALSE(most.Error());

    for (const std::string& text : {"<r>" + widest + elementWith(594) + "</r>",
                                    "<r>" + repeated(elementWith(engine::kMostXmlAttributes), 1000) + "</r>"})
    {
        TiXmlDocument more;
        engine::parseXml(more, text);
        EXPECT_TRUE(engine::xmlRefused(more));
        EXPECT_EQ(more.FirstChild(), nullptr);
        EXPECT_EQ(engine::xmlErrorText(more), "more than 67108864 pairs of attributes that share an element");
    }
}

// Such a document once overflowed the stack; the child shows whether it still does.
TEST(XmlTextTest, AFarTooDeepDocumentEndsNothing)
{
    const auto readDeep = [] {
        for (const std::string& text : {repeated("<a>", 60000), nested(60000), repeated("<a>\xF0</a>", 60000)})
        {
            TiXmlDocument document;
            engine::parseXml(document, text);
            EXPECT_TRUE(document.Error());
        }
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(readDeep(), testing::ExitedWithCode(0), "");
}
