/*
 * Checks how text entries are parsed and applied to labels, and how random names are put together
 * from two lists. An entry's attributes become a TextInfo, which is then written to a label
 * together with any arguments for its placeholders. What the entry does not set must stay as the
 * label had it. An unknown ID gives visible red text and a record in MissingContent instead of a
 * failure.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/text/TextConfigManager.h"
#include "data/text/UserNameConfig.h"
#include "support/TableTest.h"
#include "ui/text/CUILabelTTF.h"

using namespace testing;

using TextTablesTest = TableTest;

TEST_F(TextTablesTest, ReadsEscapesColoursAndRepeatedIds)
{
    // The table is a raw string, so its backslashes reach the parser as they stand.
    give("text", R"(<t><g><e Id="escapes" t="a\nb\q\\n\"/><e Id="rgb" c="FF8000"/><e Id="hex" c="0X10203040"/>
                         <e Id="bad" c="10zz30"/><e Id="halves" c="FF8G00"/><e Id="odd" c="FF800"/>
                         <e Id="none" c=""/><e t="nameless"/></g>
        <g Type="lh"><e Id="tip" t="first" f="big.fnt" s="2"/><e Id="tip" t="second"/></g></t>)");
    const TextConfigManager& texts = *TextConfigManager::singleton();

    // An escaped n becomes a line feed and a doubled backslash a single one; before any other
    // letter, or at the end, the backslash is kept.
    EXPECT_EQ(texts.getConfig("escapes")->m_sText.str(), "a\nb\\q\\n\\");
    // Six digits give an opaque colour, and eight set the alpha too, here 0x40 = 64.
    EXPECT_EQ(texts.getConfig("rgb")->m_color, (engine::Color4{255, 128, 0, 255}));
    EXPECT_EQ(texts.getConfig("hex")->m_color, (engine::Color4{16, 32, 48, 64}));
    // Pairs are read from the left and the first unreadable one ends the reading, with the rest
    // left at 255: in "10zz30" the 10 gives 16, but the final 30 is not used.
    EXPECT_EQ(texts.getConfig("bad")->m_color, (engine::Color4{16, 255, 255, 255}));
    EXPECT_EQ(texts.getConfig("halves")->m_color, (engine::Color4{255, 255, 255, 255}));
    // FF and 80 are read as 255 and 128; the single 0 left over is no pair, so blue stays 255.
    EXPECT_EQ(texts.getConfig("odd")->m_color, (engine::Color4{255, 128, 255, 255}));
    EXPECT_TRUE(texts.getConfig("halves")->m_bHasColor);
    EXPECT_FALSE(texts.getConfig("none")->m_bHasColor);

    const TextInfo& tip = *texts.getConfig("tip");
    EXPECT_EQ(tip.m_sText.str(), "second");
    // The second "tip" takes over the font of the first but not its scale, which falls back to -1.
    // The tips list still holds both elements.
    EXPECT_EQ(tip.m_sFontFile, "resource/ui/font/big.fnt");
    EXPECT_EQ(tip.m_fScale, -1);
    EXPECT_THAT(texts.getTipsConfigList(), SizeIs(2));
}

TEST_F(TextTablesTest, FillsLabelsAndLeavesAloneWhatTheEntryDoesNotSet)
{
    give("text", R"(<t><g><e Id="plain" t="{1} of {2}"/><e Id="styled" t="Gold" s="2" c="010203"/></g></t>)");
    const TextConfigManager& texts = *TextConfigManager::singleton();
    engine::LabelBMFont* label = engine::LabelBMFont::create();
    label->setScale(0.5f);
    label->setColor(engine::kBlue);

    texts.getAndSetToUI("plain", label);
    EXPECT_EQ(label->getString(), "{1} of {2}");
    texts.getAndSetToUI("plain", label, 5, "nine");
    EXPECT_EQ(label->getString(), "5 of nine");
    // initLabel takes the label's present string as the ID. "5 of nine" names no entry, so the
    // label is left alone and not marked as missing.
    texts.initLabel(label);
    EXPECT_EQ(label->getString(), "5 of nine");
    EXPECT_EQ(label->getScaleX(), 0.5f);
    EXPECT_EQ(label->getColor(), engine::kBlue);

    label->setString("styled");
    texts.initLabel(label);
    EXPECT_EQ(label->getString(), "Gold");
    EXPECT_EQ(label->getScaleX(), 2.0f);
    EXPECT_EQ(label->getColor(), (engine::Color3{1, 2, 3}));
}

TEST_F(TextTablesTest, AWidgetTtfLabelTakesTheSizeButKeepsItsFont)
{
    give("text", R"(<t><g><e Id="sized" t="{1}!" f="other.ttf" fs="31" e="0"/></g></t>)");
    auto* label = engine::make<CUILabelTTF>();
    const std::string font = label->getFontName();

    TextConfigManager::singleton()->getAndSetToUI("sized", label, "Go");
    // The size of 31 is taken over, but the entry's font file is not: this label keeps the font it
    // was made with.
    EXPECT_EQ(label->getString(), "Go!");
    EXPECT_EQ(label->getFontSize(), 31);
    EXPECT_EQ(label->getFontName(), font);
}

TEST_F(TextTablesTest, AMissingTextShowsInRedAndIsRecorded)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    engine::LabelBMFont* label = engine::LabelBMFont::create();

    // No text table is given in this test, so the label shows the ID itself, in red.
    texts.getAndSetToUI("lost", label);
    EXPECT_EQ(label->getString(), "lost");
    EXPECT_EQ(label->getColor(), engine::kRed);

    TextInfo::apply(texts.getCurrencyText(2), label);
    EXPECT_EQ(label->getString(), "no text id !");
    // The currency's ID is made from its number, 2 giving i_a_2. The superset match leaves room
    // for other records of the same run.
    EXPECT_THAT(engine::MissingContent::take(), IsSupersetOf({"text lost", "text i_a_2"}));
}

TEST_F(TextTablesTest, ARandomNameNeedsBothLists)
{
    UserNameConfig names;
    give("username", R"(<n><FName text="A"/></n>)");
    names.loadConfig();
    // Without a last name there is no name at all: the result is an empty string, not null and not
    // "A".
    EXPECT_STREQ(names.getRandName(), "");

    give("username", R"(<n><FName text="A"/><LName text="X"/><FName text="B"/></n>)");
    names.loadConfig();
    // The choice is random, so either first name may come before the one last name.
    EXPECT_THAT(std::string(names.getRandName()), AnyOf("AX", "BX"));
}
