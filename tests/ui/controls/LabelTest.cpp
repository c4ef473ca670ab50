/*
 * Checks how a D_Label sizes, places, recolours and fades its text, when it swaps TrueType text
 * for bitmap text, and how LabelManager recycles labels. The fixture puts the device version and
 * the font folders back to known values, then tests drive a label through its setters and read the
 * engine node behind it. SetText comes after the other setters because alignments take effect
 * there. Expected sizes are mostly measured from the nodes themselves, so the checks do not depend
 * on the metrics of one font.
 */
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "core/app/DeviceStrings.h"
#include "support/UITest.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Label.h"

namespace
{

constexpr const char* kFont = "font_0.fnt";

class LabelTest : public UITest
{
protected:
    LabelTest()
    {
        // These settings are global and outlive a test. The fixture is constructed anew for each
        // test, so a test that lowers the version or empties the font root does not affect the
        // next one.
        g_nDeviceKernelVersion = 3000000;
        D_UI::Instance()->setLanguageFontFolder("ui/lang/");
        D_UI::Instance()->setFontRoot("ui/font/");
    }

    D_Label* label(float width, float height) { return m_scene.add(engine::make<D_Label>(width, height)); }
};

TEST_F(LabelTest, SingleLineBitmapTextWrapsBetweenWordsAndShrinksByTenthsUntilItFits)
{
    // Measure the texts at scale 1, then give the control a width between 0.8 and 0.9 of them.
    D_Label* probe = label(1000, 40);
    probe->SetBmpFont(kFont);
    const float lineHeight = probe->GetLineHeight();
    ASSERT_GT(lineHeight, 0);
    // A font size equal to the line height gives scale 1, as the assertion below confirms, so the
    // measured widths are the unscaled ones.
    probe->SetFontSize(lineHeight);
    probe->SetText("Barracks");
    const float word = probe->GetBMFontLabel()->getContentSize().width;
    probe->SetText("Barracks ready");
    const float natural = probe->GetBMFontLabel()->getContentSize().width;
    ASSERT_EQ(probe->GetBMFontLabel()->getScale(), 1.0f);

    // One word is never cut: it shrinks.
    D_Label* narrow = label(word * 0.83f, 40);
    narrow->SetBmpFont(kFont);
    narrow->SetFontSize(lineHeight);
    narrow->SetText("Barracks");
    const engine::LabelBMFont* text = narrow->GetBMFontLabel();
    // The control is 0.83 of the word wide: at 1.0 and 0.9 the word is still too wide, and 0.8 is
    // the first tenth that fits.
    EXPECT_FLOAT_EQ(text->getScale(), 0.8f);
    EXPECT_EQ(text->getString(), "Barracks");
    // Centred both ways, from the bottom-left corner.
    EXPECT_FLOAT_EQ(text->getPosition().x, (word * 0.83f - word * text->getScale()) * 0.5f);
    EXPECT_FLOAT_EQ(text->getPosition().y, (40 - text->getContentSize().height * text->getScale()) * 0.5f);
    // The node's own content size ignores its scale, while getFontContentSize reports the width as
    // shown, with the scale applied.
    EXPECT_FLOAT_EQ(narrow->getFontContentSize().width, word * text->getScale());

    // Words wrap at the control's width, and the two lines then fit as they are.
    D_Label* twoWords = label(natural * 0.83f, 40);
    twoWords->SetBmpFont(kFont);
    twoWords->SetFontSize(lineHeight);
    twoWords->SetText("Barracks ready");
    EXPECT_FLOAT_EQ(twoWords->GetBMFontLabel()->getScale(), 1.0f);
    // The longer line decides the width of the wrapped text, here "Barracks" alone.
    EXPECT_FLOAT_EQ(twoWords->GetBMFontLabel()->getContentSize().width, word);
    EXPECT_FLOAT_EQ(twoWords->GetBMFontLabel()->getContentSize().height, 2 * lineHeight);

    // Multi-line text keeps its scale.
    D_Label* multiline = label(natural * 0.5f, 40);
    multiline->SetBmpFont(kFont);
    multiline->SetFontSize(lineHeight);
    multiline->SetMultline(true);
    multiline->SetText("Barracks ready");
    EXPECT_FLOAT_EQ(multiline->GetBMFontLabel()->getScale(), 1.0f);
}

// Shrinking by tenths ends, also where a tenth is lost in a scale far beyond any, and never turns the text over.
TEST_F(LabelTest, ShrinkingEndsForAnyFontSizeAndKeepsTheScaleAboveZero)
{
    D_Label* probe = label(1000, 40);
    probe->SetBmpFont(kFont);
    const float lineHeight = probe->GetLineHeight();
    ASSERT_GT(lineHeight, 0);
    probe->SetFontSize(lineHeight);
    probe->SetText("Barracks");
    const float word = probe->GetBMFontLabel()->getContentSize().width;

    // The three cases strain the loop differently. No scale above zero fits a width of 0, and 0.05
    // of the word lies below the smallest tenth. With the huge font size the scale starts near
    // 1e9, where neighbouring floats are 64 apart, so subtracting 0.1 gives the same number back.
    for (const auto& [width, fontSize] :
         {std::pair{0.0f, lineHeight}, std::pair{word * 0.05f, lineHeight}, std::pair{word * 0.5f, lineHeight * 1e9f}})
    {
        D_Label* narrow = label(width, 40);
        narrow->SetBmpFont(kFont);
        narrow->SetFontSize(fontSize);
        narrow->SetText("Barracks");
        EXPECT_GT(narrow->GetBMFontLabel()->getScale(), 0) << width;
    }
}

TEST_F(LabelTest, ABitmapFontReplacesTheTrueTypeTextAndEmptiesIt)
{
    D_Label* text = label(166, 40);
    text->SetText("12:00");
    ASSERT_TRUE(text->GetTTFLabel());
    // The colour is set while the text is still TrueType, so finding it on the bitmap label below
    // shows that the switch carries it over. The string is not carried over and has to be set
    // again.
    text->SetColor({10, 20, 30});
    text->SetBmpFont(kFont);
    EXPECT_FALSE(text->GetTTFLabel());
    ASSERT_TRUE(text->GetBMFontLabel());
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(text->GetBMFontLabel()->getColor(), (engine::Color3{10, 20, 30}));
    EXPECT_EQ(text->GetBMFontLabel()->getZOrder(), 999);

    // The same font again, or one that no folder holds, leaves the label as it is.
    text->SetText("12:01");
    const engine::LabelBMFont* shown = text->GetBMFontLabel();
    text->SetBmpFont(kFont);
    text->ReflashFont();
    text->SetBmpFont("font_9.fnt");
    // Comparing the pointers shows that the node was not rebuilt. A rebuild would also have
    // emptied the text, as the first switch did.
    EXPECT_EQ(text->GetBMFontLabel(), shown);
    EXPECT_EQ(text->GetText(), "12:01");
    EXPECT_EQ(text->GetBmpFont(), kFont);
}

TEST_F(LabelTest, OlderDevicesKeepTrueTypeText)
{
    // One below the fixture's 3000000, which is the lowest version shown here to accept a bitmap
    // font.
    g_nDeviceKernelVersion = 2999999;
    D_Label* text = label(166, 40);
    text->SetText("12:00");
    text->SetBmpFont(kFont);
    EXPECT_TRUE(text->GetTTFLabel());
    EXPECT_FALSE(text->GetBMFontLabel());
    EXPECT_EQ(text->GetText(), "12:00");
}

TEST_F(LabelTest, TrueTypeTextIsNoTallerThanTheControlAndAlignsInsideIt)
{
    D_Label* text = label(200, 30);
    // Empty text creates no node, so the font content size falls back to the size of the control.
    text->SetText("");
    EXPECT_FALSE(text->GetTTFLabel());
    EXPECT_EQ(text->getFontContentSize(), engine::Size(200, 30));
    // Larger than the control's height of 30, so the size is cut to 30 when the text is set.
    text->SetFontSize(40);
    text->SetHorizontalAlignment(D_TextAlignmentH::Right);
    text->SetVerticalAlignment(D_TextAlignmentV::Top);
    text->SetText("Gold");
    const engine::LabelTTF* ttf = text->GetTTFLabel();
    ASSERT_TRUE(ttf);
    EXPECT_EQ(ttf->getFontSize(), 30.0f);
    EXPECT_EQ(ttf->getFontName(), "Arial");
    const engine::Size size = ttf->getContentSize();
    // Positions refer to the bottom-left corner of the text: Right leaves 200 - width before it,
    // and Top leaves 30 - height below it.
    EXPECT_EQ(ttf->getPosition(), engine::Point(200 - size.width, 30 - size.height));

    // Alignments move the text at the next SetText only.
    text->SetHorizontalAlignment(D_TextAlignmentH::Left);
    EXPECT_EQ(ttf->getPosition().x, 200 - size.width);
    // Left keeps the x that Right gave, even after this SetText, whereas Center below computes a
    // new one. The pointer ttf is read throughout, so the test relies on SetText keeping its node.
    text->SetText("Gold");
    EXPECT_EQ(ttf->getPosition().x, 200 - size.width);
    text->SetHorizontalAlignment(D_TextAlignmentH::Center);
    text->SetText("Gold");
    EXPECT_EQ(ttf->getPosition().x, (200 - size.width) * 0.5f);

    D_Label* wrapped = label(120, 60);
    wrapped->SetMultline(true);
    wrapped->SetText("A long line of text");
    EXPECT_EQ(wrapped->GetTTFLabel()->getDimensions(), engine::Size(120, 60));
}

TEST_F(LabelTest, FadesRunOnTheShownTextAndStopByTheirOwnTags)
{
    D_Label* text = label(100, 30);
    // There is no text yet for this fade to run on; the call must simply do no harm.
    text->FadeOut(1.0f);
    text->SetText("Gold");
    text->FadeOut(1.0f);
    // Stopping the other kind of fade must leave the running fade-out alone, which the falling
    // opacity below confirms.
    text->StopFadeIn();
    advance(0.5f);
    const int halfway = text->GetTTFLabel()->getOpacity();
    EXPECT_LT(halfway, 255);
    EXPECT_GT(halfway, 0);
    text->StopFadeOut();
    advance(0.5f);
    EXPECT_EQ(text->GetTTFLabel()->getOpacity(), halfway);
}

TEST_F(LabelTest, ThePoolReusesOnlyTheLabelsThatItHandedOut)
{
    LabelManager& pool = *LabelManager::Instance();
    D_UI::Instance()->setFontRoot("");
    D_Label* first = pool.Create();
    EXPECT_EQ(first->getContentSize(), engine::Size(300, 80));
    m_scene->addChild(first);
    first->setScale(2.0f);

    pool.Destory(first);
    // A second return of the same label must not add it again, or two later calls of Create would
    // hand out one label to two owners.
    pool.Destory(first);
    pool.Destory(nullptr);
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(first->getParent(), nullptr);

    D_Label* foreign = label(10, 10);
    // A label that the pool did not create is still taken off its parent, but it does not join the
    // free ones.
    pool.Destory(foreign);
    EXPECT_EQ(foreign->getParent(), nullptr);
    EXPECT_EQ(pool.FreeCount(), 1u);

    EXPECT_EQ(pool.Create(), first);
    // The scale of 2 set before the return is gone: a label comes out of the pool with its look
    // reset.
    EXPECT_EQ(first->getScale(), 1.0f);
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_NE(pool.Create(), first);
}

} // namespace
