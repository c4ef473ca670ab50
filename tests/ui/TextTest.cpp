/*
 * Checks text from typing to pixels: the editor's limit, delegate and visible slice, the wrapping
 * of labels, the lookup and keeping of font files, and the rasteriser's output. The fixture opens
 * a dialog with one editor and one label. Typing goes through the keyboard dispatcher, so a test
 * taps the editor before it types. Tests about logging capture the standard error stream and
 * compare the first and last place of a message to see that it was written once.
 */
#include "Engine/base/Log.h"
#include "Engine/graphics/Image.h"
#include "Engine/input/Ime.h"
#include "support/ScratchContent.h"
#include "support/UITest.h"
#include "ui/text/CCFreeTypeFont.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUITextEditor.h"
#include "ui/text/FontFiles.h"

#include <filesystem>

using engine::ImeDispatcher;

namespace
{

class TextTest : public UITest
{
protected:
    TextTest()
    {
        dialog.showUI(true);
        editor = dialog.members().find<CUITextEditor>("editor");
        label = dialog.members().find<CUILabelBMFont>("label");
    }

    // Returns the text with the line feeds that wrapping put in. The result depends on the width
    // that the label has at the time.
    std::u16string wrapped(const std::string& text) const
    {
        label->setString(text);
        return label->getDisplayedText();
    }

    // The editor's box is 100 by 30 with its lower left corner at 500,300, so this point lies
    // inside it.
    static constexpr engine::Point kInEditor{540, 310};
    PlainDialog dialog{addLayout("text", R"(
        <group>
            <CUITextEditor name="editor" fontSize="20" pos="500,300" float.preferredSizeWidth="100"
                           int.preferredSizeHeight="30"/>
            <heading name="label" width="150"/>
        </group>)")};
    // Both point into the dialog above, which owns them, and are good for as long as it stands.
    CUITextEditor* editor;
    CUILabelBMFont* label;
};

TEST_F(TextTest, TypingStopsAtAWholeCharacterWithinALimitThatEnterCountsTowards)
{
    // The limit counts bytes. "Brindl" takes 6 and each "é" 2, so "Brindléé" fills the 10 exactly
    // and neither the "€" nor the "x" gets in.
    editor->setLengthLimit(10);
    tap(kInEditor);
    ASSERT_TRUE(ImeDispatcher::shared().isKeyboardOpen());
    type("Brindléé€x");
    EXPECT_EQ(editor->getString(), "Brindléé");
    // This takes away a whole "é" and leaves 8 bytes. The "€" needs 3 and only 2 are free, so it
    // is refused whole rather than cut.
    ImeDispatcher::shared().deleteBackward();
    type("€");
    EXPECT_EQ(editor->getString(), "Brindlé");
    // Characters are counted here, not bytes: 7 characters in 8 bytes.
    EXPECT_EQ(editor->getCharCount(), 7);

    // Two bytes are free, so "a" and "b" fit and "c" is dropped.
    type("abc");
    EXPECT_EQ(editor->getString(), "Brindléab");

    // The line feed and what follows it count towards the limit too: a full editor takes no Enter, and at 9 bytes
    // "b\nc" loses its "c" and then its line feed.
    type("\n");
    EXPECT_TRUE(ImeDispatcher::shared().isKeyboardOpen());
    ImeDispatcher::shared().deleteBackward();
    type("b\nc");
    EXPECT_EQ(editor->getString(), "Brindléab");
    EXPECT_TRUE(ImeDispatcher::shared().isKeyboardOpen());

    // With 9 bytes in the editor, the line feed fits as the tenth. It closes the keyboard and does
    // not become part of the text.
    ImeDispatcher::shared().deleteBackward();
    type("\n");
    EXPECT_FALSE(ImeDispatcher::shared().isKeyboardOpen());
    EXPECT_EQ(editor->getString(), "Brindléa");
}

TEST_F(TextTest, ATouchThatLeavesTheBoxOpensNoKeyboard)
{
    press(kInEditor);
    // The drag ends at 640, beyond the right edge of the box at 600, so the release no longer
    // counts as a tap on the editor.
    dragBy({100, 0});
    release();
    EXPECT_FALSE(ImeDispatcher::shared().isKeyboardOpen());
}

TEST_F(TextTest, ADelegateCanKeepTheFieldFromActing)
{
    // Returning true tells the field that the delegate has dealt with the input and that it should
    // do nothing itself.
    struct : CUITextFieldDelegate
    {
        bool onTextFieldInsertText(CUITextFieldTTF*, std::string_view text) override { return text == "\n"; }
        bool onTextFieldDeleteBackward(CUITextFieldTTF*, std::string_view text) override { return text == "é"; }
    } delegate;
    editor->setDelegate(&delegate);
    tap(kInEditor);
    // "éa" goes in. The line feed is claimed by the delegate, so the keyboard stays open, and the
    // text behind it is not inserted.
    type("éa\ndropped");
    // The first deletion removes "a". The second offers the whole "é" to the delegate, which
    // claims it, so it stays.
    ImeDispatcher::shared().deleteBackward();
    ImeDispatcher::shared().deleteBackward();
    EXPECT_EQ(editor->getString(), "é");
    EXPECT_TRUE(ImeDispatcher::shared().isKeyboardOpen());
}

TEST_F(TextTest, WhatIsShownIsThePlaceholderTheBulletsOrTheEndOfTheLine)
{
    editor->setPlaceHolder("Name");
    // The call names LabelTTF to read what is drawn, which differs from the editor's own text for
    // a placeholder or bullets.
    EXPECT_EQ(editor->LabelTTF::getString(), "Name");
    editor->setSecureTextEntry(true);
    editor->setString("é");
    // There is one bullet for each byte, and "é" has two.
    EXPECT_EQ(editor->LabelTTF::getString(), "••");

    // A text set by code is shown whole, in the label's own dimensions, until the next keystroke lays it out.
    editor->setSecureTextEntry(false);
    editor->setDimensions({300, 30});
    editor->setString(std::string(39, 'w'));
    EXPECT_EQ(editor->getDimensions(), engine::Size(300, 30));
    EXPECT_EQ(editor->getTextureRect().size.width, 300);
    tap(kInEditor);
    type("w");
    // Typing lays the text out on one line of free width, so the dimensions return to zero.
    EXPECT_EQ(editor->getDimensions(), engine::Size());
    // What is drawn is a slice as wide as the box, and its right end is the end of the texture, so
    // the last characters typed are the ones in view.
    EXPECT_EQ(editor->getTextureRect().size.width, 100);
    EXPECT_EQ(editor->getTextureRect().maxX(), editor->getTexture()->getPixelsWide());
    // The layout anchored the editor while it was empty, before its box had a size: the box's lower left corner
    // stands at the editor's position.
    EXPECT_EQ(editor->worldBoundingBox().minX(), 500);
    EXPECT_EQ(editor->worldBoundingBox().minY(), 300);
}

TEST_F(TextTest, LabelsWrapLatinByWordsAndTheRestByCharacters)
{
    label->setWidth(900);
    // The space before a break stays at the end of its line, so no character of the text is lost.
    EXPECT_EQ(wrapped("raid the castle"), u"raid the \ncastle");
    // A line feed that is already there is kept as it is, and no second one is added.
    EXPECT_EQ(wrapped("a \nb"), u"a \nb");
    // A long word is not split: it moves to a line of its own.
    EXPECT_EQ(wrapped("a Constantinopolitan b"), u"a \nConstantinopolitan \nb");

    const std::string signs = "################";
    // A row of signs is no Latin word, so it may break between any two of them. Once splitting at
    // spaces is switched on, even a longer row stays whole because it holds no space.
    EXPECT_NE(wrapped(signs).find(u'\n'), std::u16string::npos);
    CUILabelBMFont::setSpaceSplit(true);
    EXPECT_EQ(wrapped(signs + "#").find(u'\n'), std::u16string::npos);
}

TEST_F(TextTest, FontNamesBecomePaths)
{
    EXPECT_EQ(FontFiles::systemPath("Roboto"), "/system/fonts/Roboto.ttf");
    // An extension is recognised whatever its case and is kept as written; otherwise ".ttf" is
    // added.
    EXPECT_EQ(FontFiles::systemPath("Roboto.TTF"), "/system/fonts/Roboto.TTF");
    EXPECT_EQ(FontFiles::systemPath(nullptr), "/system/fonts/DroidSansFallback.ttf");
    EXPECT_EQ(FontFiles::packagedPath("my/Fonts/a"), "my/Fonts/a.ttf");
}

// A table may name any number of fonts that the game does not have.
TEST_F(TextTest, FontNamesThatFallBackShareOneCopyOfTheFallback)
{
    const ScratchContent content;
    content.write("fonts/Arial.ttf", "the packaged fallback");
    const std::string* fallback = FontFiles::find("Arial");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(*fallback, "the packaged fallback");
    // The pointers are compared, not the contents: equal pointers show that no second copy was
    // made for an unknown name.
    for (const char* name : {"Unheard", "Unheard Bold", "Other"})
        EXPECT_EQ(FontFiles::find(name), fallback) << name;
}

// Fonts are kept whole once read: fonts of 40 MB are kept until they would pass the fonts' whole, and one past it is
// named once, however often it is asked for, and the packaged fallback stands in.
TEST_F(TextTest, FontsKeptTogetherStayWithinTheirWhole)
{
    constexpr std::size_t kFontBytes = std::size_t{40} << 20;
    // Whole division gives 6: six fonts take 240 MB, and a seventh would bring them to 280, past
    // 256. The files are numbered from 0, so fat_6 is the one too many.
    constexpr int kFitting = 256 / 40;
    const ScratchContent content;
    content.write("fonts/Arial.ttf", "the packaged fallback");
    const std::string first = content.write("fonts/fat_0.ttf", "");
    std::filesystem::resize_file(first, kFontBytes);
    // The hard links give one file seven names, so the test does not need seven times the disk
    // space.
    for (int index = 1; index <= kFitting; ++index)
        std::filesystem::create_hard_link(first, content.path() + "/fonts/fat_" + std::to_string(index) + ".ttf");

    const std::string* fallback = FontFiles::find("Arial");
    testing::internal::CaptureStderr();
    // The second round asks for everything again: the kept fonts must still be there, and the
    // refused one must not be logged a second time.
    for (int round = 0; round < 2; ++round)
    {
        for (int index = 0; index < kFitting; ++index)
        {
            const std::string* kept = FontFiles::find(("fat_" + std::to_string(index)).c_str());
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->size(), kFontBytes);
        }
        EXPECT_EQ(FontFiles::find(("fat_" + std::to_string(kFitting)).c_str()), fallback);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string refused = "fonts/fat_" + std::to_string(kFitting) + ".ttf is not read";
    EXPECT_NE(log.find(refused), std::string::npos) << log;
    // The first and the last place found are the same, so the message stands in the log once.
    EXPECT_EQ(log.find(refused), log.rfind(refused)) << log;
}

// A property that an editor does not know is named once, however many editors and loads hold it.
TEST_F(TextTest, AnEditorsUnknownPropertyIsNamedOnce)
{
    std::string editors;
    for (int index = 0; index < 50; ++index)
        editors +=
            "<CUITextEditor name=\"e" + std::to_string(index) + "\" float.glowRadius=\"2\" int.caretStyle=\"1\"/>";
    const std::string layout = addLayout("editors", "<group>" + editors + "</group>");
    // Verbose logging is a global switch. It is turned on for the loads and off again before the
    // checks, so it does not reach into other tests.
    engine::setVerboseLogging(true);
    testing::internal::CaptureStderr();
    for (int load = 0; load < 3; ++load)
    {
        // Each round builds its dialog anew from the layout, so the 50 editors meet the unknown
        // properties three times over.
        PlainDialog editorsDialog{layout};
        editorsDialog.showUI(true);
        editorsDialog.closeUI(true);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLogging(false);
    for (const std::string named : {"Unexpected property: 'glowRadius'", "Unexpected property: 'caretStyle'"})
    {
        EXPECT_NE(log.find(named), std::string::npos) << log;
        EXPECT_EQ(log.find(named), log.rfind(named));
    }
}

TEST_F(TextTest, TheRasteriserWrapsAlignsAndOutlines)
{
    // Counts exact matches over the full height, in the columns from fromX up to but not including
    // toX.
    const auto countPixels = [](const engine::Image& image, engine::Color4 color, int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = fromX; x < toX; ++x)
                count += image.at(x, y) == color;
        }
        return count;
    };
    const int bottomRight = CCFreeTypeFont::kAlignBottom | CCFreeTypeFont::kAlignRight;
    CUILabelTTF* ttf = CUILabelTTF::create();
    ttf->setStrikeOutScale(0.1f);
    // A font that cannot be found gives no image, and the caller has to check for that.
    EXPECT_FALSE(ttf->createImageWithString("Hall", 0, 0, bottomRight, "absent", 30));

    const auto oneLine = ttf->createImageWithString("Hall", 200, 0, bottomRight, "default", 30);
    const auto twoLines = ttf->createImageWithString("Town Hall", 100, 0, bottomRight, "default", 30);
    ASSERT_TRUE(oneLine && twoLines);
    // The image is one pixel wider than the 200 asked for, which is why the right half below runs
    // to 201.
    EXPECT_EQ(oneLine->width(), 201);
    // At a width of 100 the two words do not fit side by side and wrap into two lines.
    EXPECT_EQ(twoLines->height(), 2 * oneLine->height());
    // Aligned to the right, the word leaves the left 100 columns untouched, with every pixel at
    // the empty colour.
    EXPECT_EQ(countPixels(*oneLine, {}, 0, 100), 100 * oneLine->height());
    EXPECT_GT(countPixels(*oneLine, {255, 255, 255, 255}, 100, 201), 50);
    EXPECT_GT(countPixels(*oneLine, {0, 0, 0, 255}, 100, 201), 50);

    // The dark copy's sideways shift, a share of the size, is counted in 64ths of a pixel: a shift of the whole size
    // (30) moves the copy by under a pixel against the text.
    const auto edges = [](const engine::Image& image, bool dark) {
        // The span starts out empty, with its left end beyond the image and its right end before
        // it, so the first matching pixel sets both. If nothing matches it stays that way.
        std::pair<int, int> span{image.width(), -1};
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const engine::Color4 pixel = image.at(x, y);
                // The dark copy counts with its half-transparent rim, while the text counts only
                // where it is fully white.
                if (dark ? pixel.a > 0 && pixel.r < 128 : pixel == engine::Color4{255, 255, 255, 255})
                    span = {std::min(span.first, x), std::max(span.second, x)};
            }
        }
        return span;
    };
    ttf->setStrikeOutOffset(1, 0);
    const auto shifted = ttf->createImageWithString("Hall", 200, 0, bottomRight, "default", 30);
    ASSERT_TRUE(shifted);
    // The distance between the dark edge and the white edge is compared, not their places, so a
    // shift of the whole word by the alignment does not matter. Both sides are checked because a
    // sideways move shows at each.
    for (const bool leftEdge : {true, false})
    {
        const auto edge = [&](const engine::Image& image, bool dark) {
            return leftEdge ? edges(image, dark).first : edges(image, dark).second;
        };
        EXPECT_NEAR(edge(*shifted, true) - edge(*shifted, false), edge(*oneLine, true) - edge(*oneLine, false), 1);
    }
}

} // namespace
