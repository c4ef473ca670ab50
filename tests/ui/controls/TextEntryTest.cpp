/*
 * Checks text entry through a D_EditBox and the D_TextField inside it: layout, typing limits,
 * scrolling of long text, and when the keyboard and cursor come and go. The fixture puts a box of
 * 200 x 47 at (100, 100), so a tap at (150, 120) lands in it and attaches its field to the shared
 * ImeDispatcher. Typing and deleting go through that dispatcher to the attached field, so tests
 * that type have to tap first. Character counting is also checked directly, without a scene.
 */
#include "Engine/input/Ime.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "support/UITest.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Scale9Sprite.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/controls/input/D_TextField.h"

namespace
{

class TextEntryTest : public UITest
{
protected:
    TextEntryTest()
    {
        canvas = m_scene.add(engine::make<D_Canvas>(1024.0f, 768.0f));
        box = engine::make<D_EditBox>(200, 47, 4, 4, 0);
        box->setPosition(100, 100);
        canvas->Append(box, "name");
        advance();
    }

    // Asks the box each time, because ReSetSize replaces the field and a stored reference would
    // still mean the old one.
    D_TextField& field() const { return *box->GetTextField(); }

    D_Canvas* canvas;
    D_EditBox* box;
};

TEST_F(TextEntryTest, ASingleLineFieldTakesItsFontAndCursorFromItsHeight)
{
    // 47 - 2 x 4 = 39 high: text of (int)(39 / 1.3) = 30, a cursor of 4 x 39.
    EXPECT_FLOAT_EQ(field().getFontSize(), 30);
    ASSERT_TRUE(field().GetCursor());
    EXPECT_EQ(field().GetCursor()->boundingBox().size, engine::Size(4, 39));
    EXPECT_EQ(field().getPosition(), engine::Point(4, 4));
    EXPECT_FALSE(field().GetCursor()->isVisible());

    // Built with a font size, the field is multi-line: it takes the 16 as given instead of
    // deriving a size from its height, and has no cursor.
    auto* multiline = engine::make<D_TextField>(100, 60, 16);
    EXPECT_TRUE(multiline->IsMultiline());
    EXPECT_FALSE(multiline->GetCursor());
    EXPECT_FLOAT_EQ(multiline->getFontSize(), 16);

    // Both start empty in "Arial", at the top and, as the label has it, centred.
    for (const D_TextField* each :
         {static_cast<const D_TextField*>(&field()), static_cast<const D_TextField*>(multiline)})
    {
        EXPECT_EQ(each->getString(), "");
        EXPECT_EQ(each->getFontName(), "Arial");
        EXPECT_EQ(each->getHorizontalAlignment(), engine::TextAlignment::Center);
        EXPECT_EQ(each->getVerticalAlignment(), engine::VerticalTextAlignment::Top);
    }
}

TEST_F(TextEntryTest, TypingStopsAtTheMaximumCountedBeforeEachInsertion)
{
    tap({150, 120});
    ASSERT_EQ(engine::ImeDispatcher::shared().getAttached(), &field());
    EXPECT_TRUE(field().GetCursor()->isVisible());
    box->setInputMaxLength(3);
    type("ab");
    // Only two characters stand before this insertion, fewer than 3, so all four are accepted and
    // the text reaches six. The next insertion finds six and is refused.
    type("cdef");
    EXPECT_EQ(box->GetText(), "abcdef");
    type("g");
    EXPECT_EQ(box->GetText(), "abcdef");

    box->SetText("");
    // The line break is dropped, but the character after it is kept.
    type("a\nb");
    EXPECT_EQ(box->GetText(), "ab");
    // Three characters of two bytes each: the count is of characters.
    box->SetText("éé");
    type("é");
    type("x");
    EXPECT_EQ(box->GetText(), "ééé");
    // One deletion removes both bytes of the last character; removing a single byte would leave
    // broken UTF-8.
    engine::ImeDispatcher::shared().deleteBackward();
    EXPECT_EQ(box->GetText(), "éé");
}

TEST_F(TextEntryTest, AFieldShowsTheEndOfALongTextFromACharacterBoundary)
{
    tap({150, 120});
    // Nine characters in ten bytes, because "æ" takes two. Six repeats make 60 bytes, too wide for
    // the field, and put many two-byte characters where a cut could split them.
    const std::string word = "Fæstning ";
    for (int repeat = 0; repeat < 6; ++repeat)
        type(word);
    EXPECT_EQ(box->GetText().size(), 6 * word.size());
    const int start = field().GetDisplayStart();
    EXPECT_GT(start, 0);
    // The box is 200 wide with a margin of 4 on each side: 200 - 2 x 4 = 192.
    EXPECT_LE(field().getContentSize().width, 192);
    // UTF-8 continuation bytes have the form 10xxxxxx. In "Fæ" the bytes are 46 C3 A6: offset 1 is
    // a boundary, offset 2 is not, since A6 & C0 = 80.
    const auto isBoundary = [this](int at) { return (static_cast<unsigned char>(box->GetText()[at]) & 0xC0) != 0x80; };
    EXPECT_TRUE(isBoundary(start));

    for (int deleted = 0; deleted < 30; ++deleted)
    {
        engine::ImeDispatcher::shared().deleteBackward();
        EXPECT_TRUE(field().GetDisplayStart() == 0 || isBoundary(field().GetDisplayStart())) << deleted;
    }
    // With 30 of the 54 characters gone, more of the remaining text fits, so the shown part starts
    // earlier. The start is a byte offset, which is why substr can use it below.
    EXPECT_LT(field().GetDisplayStart(), start);
    EXPECT_EQ(field().getString(), box->GetText().substr(field().GetDisplayStart()));
}

TEST_F(TextEntryTest, TheKeyboardComesWithATapInsideAndGoesWithOneThatEndsOutside)
{
    tap({500, 500});
    EXPECT_EQ(touchesOnMap(), 1);
    EXPECT_FALSE(engine::ImeDispatcher::shared().getAttached());

    tap({150, 120});
    EXPECT_EQ(engine::ImeDispatcher::shared().getAttached(), &field());
    press({150, 120});
    // The touch begins inside but ends at x = 550, beyond the box's right edge at 300. Where it
    // ends decides that the keyboard goes.
    dragBy({400, 0});
    release();
    EXPECT_FALSE(engine::ImeDispatcher::shared().getAttached());
    EXPECT_FALSE(field().GetCursor()->isVisible());

    box->SetEditEnable(false);
    tap({150, 120});
    EXPECT_FALSE(engine::ImeDispatcher::shared().getAttached());
    EXPECT_FALSE(field().GetCursor()->isVisible());
    EXPECT_EQ(touchesOnMap(), 2);
}

TEST_F(TextEntryTest, TheEditFlagShowsOrHidesTheCursorWithOrWithoutTheKeyboard)
{
    ASSERT_FALSE(engine::ImeDispatcher::shared().getAttached());
    box->SetEditEnable(true);
    EXPECT_TRUE(field().GetCursor()->isVisible());
    box->SetEditEnable(false);
    EXPECT_FALSE(field().GetCursor()->isVisible());
}

TEST_F(TextEntryTest, AHiddenBoxLetsGoOfItsBackgroundAndTakesItBackBehindTheText)
{
    box->SetBackground("ui/kit/well.png");
    D_Scale9Sprite* background = box->GetBackground9();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getParent(), box);
    EXPECT_EQ(background->getZOrder(), -1);
    // Hiding takes the background off its parent without destroying it: the same sprite is back
    // after the box is shown again.
    box->setVisible(false);
    EXPECT_FALSE(background->getParent());
    EXPECT_FALSE(field().isVisible());
    box->setVisible(true);
    EXPECT_EQ(background->getParent(), box);
    EXPECT_EQ(background->getZOrder(), -1);
    EXPECT_TRUE(field().isVisible());

    // A new size gives a new, empty field.
    box->SetText("Keep");
    box->ReSetSize(engine::Size(300, 60));
    EXPECT_EQ(box->GetText(), "");
    // The margin of 4 still applies: 60 - 2 x 4 = 52 high, which gives a font size of (int)(52 /
    // 1.3) = 40.
    EXPECT_FLOAT_EQ(field().getFontSize(), static_cast<int>(52 / 1.3f));
}

TEST(TextFieldCount, CharactersAreCountedByTheirLeadBytes)
{
    unsigned short out[8];
    // Six bytes hold three characters of one, two and three bytes. C3 A9 decodes to (3 << 6) | 29
    // = E9, and E5 A0 A1 to 5000 + 800 + 21 = 5821, all in hexadecimal.
    EXPECT_EQ(D_TextField::Utf82Unicode(out, 8, "a\xc3\xa9\xe5\xa0\xa1", 6), 3);
    EXPECT_EQ(out[1], 0xe9);
    EXPECT_EQ(out[2], 0x5821);
    // Three characters do not fit in room for two, and the result is -1 instead of a shortened
    // count. A null buffer and a negative length give the same answer.
    EXPECT_EQ(D_TextField::Utf82Unicode(out, 2, "abc", 3), -1);
    EXPECT_EQ(D_TextField::Utf82Unicode(nullptr, 2, "abc", 3), -1);
    EXPECT_EQ(D_TextField::Utf82Unicode(out, 8, "abc", -1), -1);
    // A lead byte cut off at the end is not read past the terminator.
    EXPECT_EQ(D_TextField::Utf82Unicode(out, 8, "a\xe5\xa0", 3), 1);
}

} // namespace
