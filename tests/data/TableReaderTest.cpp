#include "data/TableReader.h"
#include "Engine/base/MissingContent.h"
#include "core/text/SSBaseString.h"
#include "support/AllTables.h"
#include "support/CostGrowth.h"
#include "support/DeepXml.h"
#include "support/LoggedLines.h"
#include "support/Paths.h"
#include "support/TableTest.h"

#include <tinyxml.h>

#include <memory>

using namespace testing;

namespace
{
std::string sampleText(const std::string& path)
{
    const std::string folder = path.starts_with("resource/") ? "" : "resource/";
    return engine::Files::read(sampleContentFolder() + folder + path).value();
}
} // namespace

using TableReaderTest = TableTest;

TEST_F(TableReaderTest, ThePlainReadingGivesZeroWhereTheQueryReadingKeepsTheValue)
{
    give("t", R"(<t number=" 12px" word="many" real="+1.5e1x"/>)");
    const TableFile file("resource/xml/t.xml");
    const TableRow row = file.root();

    EXPECT_EQ(row.integer("number"), 12);
    EXPECT_EQ(row.integer("word", 7), 0);
    EXPECT_EQ(row.integer("absent"), 0);
    EXPECT_EQ(row.real("real"), 15);
    EXPECT_EQ(row.real("word", 7), 0);

    int field = 7;
    EXPECT_FALSE(row.read("word", field));
    EXPECT_FALSE(row.read("absent", field));
    row.overwrite("absent", field);
    EXPECT_EQ(field, 7);
    row.overwrite("word", field);
    EXPECT_EQ(field, 0);
}

TEST_F(TableReaderTest, ListsDropTheEntriesOfTheWrongLength)
{
    give("t", R"(<t one="5" three="7,2,9" list="1,2;3;4,5,6" keyed="1=a,b,5=c"/>)");
    const TableFile file("resource/xml/t.xml");
    const TableRow row = file.root();

    NumberValue pair;
    EXPECT_FALSE(row.read("one", pair));
    EXPECT_FALSE(row.readExactly("three", pair));
    EXPECT_EQ(pair, NumberValue());
    EXPECT_TRUE(row.read("three", pair));
    EXPECT_EQ(pair, (NumberValue{7, 2}));

    std::vector<NumberValue> pairs;
    row.appendExactly("list", pairs);
    row.append("list", pairs);
    EXPECT_THAT(pairs, ElementsAre(NumberValue{1, 2}, NumberValue{1, 2}, NumberValue{4, 5}));
    EXPECT_THAT(row.keyedTexts("keyed"), ElementsAre(Pair(1, "a"), Pair(5, "c")));
}

// Each row without its key shows a box, up to a bound that keeps a table of many such rows from queueing as many.
TEST_F(TableReaderTest, EachRowWithoutItsKeyIsNamedInABox)
{
    give("t", R"(<t><r/><r ID="x"/><r ID="7"/></t>)");
    const TableFile file("resource/xml/t.xml");
    EXPECT_THAT(childrenWithRequiredKey(file.root(), "ID"), ElementsAre(Pair(7, _)));
    EXPECT_THAT(m_boxes, ElementsAre("loadItemConfig: loadPitConfig err: ", "loadItemConfig: loadPitConfig err: "));

    std::string rows;
    for (int row = 0; row < 1000; ++row)
        rows += "<r/>";
    give("t", "<t>" + rows + R"(<r ID="7"/></t>)");
    m_boxes.clear();
    const TableFile many("resource/xml/t.xml");
    const std::string log = logOf([&] { EXPECT_THAT(childrenWithRequiredKey(many.root(), "ID"), SizeIs(1)); });
    EXPECT_THAT(m_boxes, SizeIs(32));
    EXPECT_EQ(linesHolding(log, "968 more rows lack ID"), 1);
}

TEST_F(TableReaderTest, AMissingFileShowsItsManagersBox)
{
    for (const TableManager& manager : allTableManagers())
    {
        std::vector<std::string> expected;
        for (const TableSource& source : manager.sources)
        {
            if (!source.boxTitle.empty())
                expected.push_back(source.boxTitle + ": cannot read xml: " + source.path);
        }
        m_boxes.clear();
        manager.loadAfresh();
        EXPECT_EQ(m_boxes, expected) << manager.sources[0].path;
    }
}

TEST_F(TableReaderTest, EmptyTruncatedAndForeignFilesLoadWithoutComplaintOfReading)
{
    using Damage = std::string (*)(const std::string&);
    const Damage damages[] = {
        [](const std::string&) { return std::string(); },
        [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n<\xff"); },
        [](const std::string&) { return std::string("<a><b><c><d/></c></b></a>"); },
        [](const std::string& sample) { return sample.substr(0, sample.size() / 2); },
        [](const std::string& sample) { return sample.substr(0, sample.size() * 9 / 10); },
    };
    for (const Damage damage : damages)
    {
        for (const TableManager& manager : allTableManagers())
        {
            for (const TableSource& source : manager.sources)
                m_folder.write(source.path, damage(sampleText(source.path)));
            manager.loadAfresh();
        }
    }
    EXPECT_THAT(m_boxes, Each(Not(HasSubstr("cannot read"))));
}

TEST_F(TableReaderTest, FilesNestedFarTooDeepAreFaultsOfTheirOwn)
{
    // A manager may give up at its first malformed file, and a file is named once a run.
    expectReadingInAChild([this] {
        engine::MissingContent::take();
        std::vector<std::string> faults;
        for (const TableManager& manager : allTableManagers())
        {
            for (const TableSource& source : manager.sources)
                m_folder.write(source.path, farTooDeepXml());
            manager.loadAfresh();
            std::ranges::move(engine::MissingContent::take(), std::back_inserter(faults));
        }
        for (const TableManager& manager : allTableManagers())
            EXPECT_THAT(faults, Contains("fault " + manager.sources[0].path + ": nested deeper than 256 levels"));
        EXPECT_THAT(m_boxes, Each(Not(HasSubstr("cannot read"))));
    });
}

// The pieces of a list were all made at once, each a text of the pool, which grows by a fixed step: four million
// numbers took 22 s and 645 MB that the pool kept, and six million some 50 s. Read one by one, the pool stays as it
// was.
// A loader reads each attribute of a row by its name: a search from the first attribute for each made a row of many
// cost the square of them. Read in the file's order, or out of it, each is found, and a missing one is not.
TEST_F(TableReaderTest, ReadingEveryAttributeOfARowCostsInProportionToThem)
{
    TiXmlElement few("r");
    for (const char* name : {"a", "b", "c"})
        few.SetAttribute(name, name);
    const TableRow small(&few);
    EXPECT_EQ(small.text("b"), "b");
    EXPECT_EQ(small.text("a"), "a");
    EXPECT_EQ(small.text("c"), "c");
    EXPECT_FALSE(small.has("d"));
    EXPECT_EQ(small.text("c"), "c");

    constexpr int kAttributes = 900;
    constexpr int kReadings = 50;
    std::vector<std::string> names;
    for (int i = 0; i < 2 * kAttributes; ++i)
        names.push_back("attribute_" + std::to_string(i));
    std::vector<TiXmlElement> rows(2, TiXmlElement("r"));
    for (int times = 1; times <= 2; ++times)
    {
        for (int i = 0; i < times * kAttributes; ++i)
            rows[times - 1].SetAttribute(names[i].c_str(), i);
    }
    const CostGrowth growth = growthWhenDoubled([&rows, &names](int times) {
        return [&rows, &names, times] {
            for (int reading = 0; reading < kReadings; ++reading)
            {
                const TableRow row(&rows[times - 1]);
                int sum = 0;
                for (int i = 0; i < times * kAttributes; ++i)
                    sum += row.integer(names[i].c_str());
                EXPECT_EQ(sum, times * kAttributes * (times * kAttributes - 1) / 2);
            }
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}

TEST_F(TableReaderTest, AListOfMillionsOfNumbersIsReadPieceByPiece)
{
    constexpr int kPieces = 2'000'000;
    std::string numbers;
    std::string pairs;
    for (int i = 0; i < kPieces; ++i)
    {
        numbers += "2,";
        pairs += "1,2;";
    }
    TiXmlElement element("r");
    element.SetAttribute("numbers", (numbers + "2").c_str());
    element.SetAttribute("pairs", pairs.c_str());
    const TableRow row(&element);

    const std::size_t pooled = SSBaseString::pooledBlocks();
    const std::vector<float> singles = row.singles("numbers");
    const std::vector<std::vector<int>> entries = row.entriesOf("pairs", 2);
    EXPECT_LT(SSBaseString::pooledBlocks() - pooled, 10'000u);

    EXPECT_EQ(singles.size(), kPieces + 1u);
    EXPECT_EQ(singles.back(), 2);
    // The empty piece after the last semicolon holds no pair.
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(kPieces));
    EXPECT_EQ(entries.back(), (std::vector<int>{1, 2}));
}

// A keyed text is the piece's key and the text up to its next "=": a piece of millions of "=" made a text of the pool
// for each of them, all at once.
TEST_F(TableReaderTest, AKeyedTextOfMillionsOfEqualsSignsIsReadOnce)
{
    constexpr int kSigns = 2'000'000;
    TiXmlElement element("r");
    std::string rest;
    for (int i = 0; i < kSigns; ++i)
        rest += "x=";
    element.SetAttribute("keyed", ("3=brave=" + rest + ",4=,5,=6,7=calm").c_str());
    const TableRow row(&element);

    const std::size_t pooled = SSBaseString::pooledBlocks();
    const std::vector<std::pair<int, std::string>> texts = row.keyedTexts("keyed");
    EXPECT_LT(SSBaseString::pooledBlocks() - pooled, 10'000u);

    // "5" has no "=" and gives nothing; "=6" has the key 0.
    using Keyed = std::pair<int, std::string>;
    EXPECT_EQ(texts, (std::vector<Keyed>{{3, "brave"}, {4, ""}, {0, "6"}, {7, "calm"}}));
}
