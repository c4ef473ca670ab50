/*
 * Writes small layout files into the test's content folder, loads them through
 * D_Frame::createWithFile and checks what comes out: the tree of controls, the XML that Export
 * writes and, for a refused file, the lines in the log. The controls are compared as text, because
 * tree and describe flatten a frame into one line per control. Other tests load an exported file
 * again, tap and drag a list built from a row template, or keep frames by name in D_UI. The last
 * tests push control count, nesting and inheritance past their limits. Log recording has to be on
 * before the loads whose messages are checked.
 */
#include "Engine/base/Log.h"
#include "core/app/DeviceStrings.h"
#include "core/app/Language.h"
#include "support/UITest.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/controls/lists/D_TableView.h"
#include "ui/layoutframe/D_Frame.h"
#include "ui/layoutframe/LayoutValues.h"
#include "ui/widgets/CUILayer.h"

#include <chrono>
#include <memory>

using testing::ElementsAre;

namespace
{

class FrameFileTest : public UITest
{
protected:
    // Writes resource/ui/frames/NAME and returns its path as the client names it.
    std::string addFrame(const std::string& name, const std::string& xml) const
    {
        m_content.write("resource/ui/frames/" + name, xml);
        return "ui/frames/" + name;
    }

    // Takes over the bare pointer that createWithFile returns. A refused file gives null, so a
    // result has to be checked before it is used.
    static std::unique_ptr<D_Frame> load(const std::string& path)
    {
        return std::unique_ptr<D_Frame>(D_Frame::createWithFile(path));
    }
};

// One line per control, nested ones indented: kind, name, size, position and, when asked, the layout flags.
void describe(const D_Control& control, const std::string& indent, bool flags, std::vector<std::string>& out)
{
    const engine::Size& size = control.getContentSize();
    char line[256];
    // %g drops trailing zeros, so whole sizes print as 150x20. The type is printed as its number:
    // 3 is a label, 6 a canvas, 7 a list box and 15 a Custom. snprintf cuts a line longer than the
    // buffer instead of writing past it.
    std::snprintf(line, sizeof line, "%s%d %s %gx%g @%g,%g", indent.c_str(), static_cast<int>(control.GetType()),
                  control.GetName().c_str(), size.width, size.height, control.getPositionX(), control.getPositionY());
    std::string text = line;
    if (flags)
    {
        // The flags tell how a place was given, not just where it ended up. A control with R_Top
        // and R_X, for instance, prints a1 for the top edge and r36 for the two relative
        // attributes.
        std::snprintf(line, sizeof line, " f%d a%d r%d c%d", control.m_fixed, control.m_anchorFlags,
                      control.m_relativeFlags, control.m_center);
        text += line;
    }
    out.push_back(text);
    if (control.GetType() == D_CtrlType::Canvas || control.GetType() == D_CtrlType::Custom)
        for (const D_Control* child : static_cast<const D_Canvas&>(control).GetControls())
            describe(*child, indent + "  ", flags, out);
    // A list box is described by its template, not by its rows. The word template is part of the
    // indent and so repeats on the template's children.
    if (control.GetType() == D_CtrlType::ListBox)
        if (const D_Canvas* row = static_cast<const D_ListBox&>(control).GetTemplate())
            describe(*row, indent + "  template ", flags, out);
}

// Without flags the lines hold kind, name and geometry alone, which lets a reloaded frame be
// compared although a relative flag may differ.
std::vector<std::string> tree(const D_Frame& frame, bool flags = true)
{
    std::vector<std::string> out;
    for (auto control = frame.ControlBegin(); control != frame.ControlEnd(); ++control)
        describe(**control, "", flags, out);
    return out;
}

// SplitStr gives one piece more than there are separators, blank ones included: the three commas
// of a,,b, make four pieces. It replaces what the vector held, since one vector serves the three
// calls.
TEST(LayoutValues, SplitKeepsEveryPieceAndPictureReferencesNeedExactlyTwoParts)
{
    std::vector<std::string> pieces;
    SplitStr("a,,b,", ",", pieces);
    EXPECT_THAT(pieces, ElementsAre("a", "", "b", ""));
    SplitStr("", ",", pieces);
    EXPECT_THAT(pieces, ElementsAre(""));
    SplitStr("{1,a};{3,b}", ";", pieces);
    EXPECT_THAT(pieces, ElementsAre("{1,a}", "{3,b}"));

    // The old entry must vanish on success, and a failed call must leave the vector empty as well,
    // so a caller cannot go on with parts of an earlier reference.
    std::vector<std::string> parts{"stale"};
    EXPECT_TRUE(SplitWithForm("{1,ui/a.png}", parts));
    EXPECT_THAT(parts, ElementsAre("1", "ui/a.png"));
    // Among the refusals are three parts, a blank second part, no braces, a brace inside and no
    // closing brace.
    for (const char* bad : {"{1,ui/a.png,2}", "{1,}", "1,ui/a.png", "{1{,a}", "{1,a", ""})
    {
        EXPECT_FALSE(SplitWithForm(bad, parts)) << bad;
        EXPECT_TRUE(parts.empty()) << bad;
    }
    EXPECT_FALSE(SplitWithForm(nullptr, parts));
}

TEST_F(FrameFileTest, SizesAndPositionsComeFromTheParentAndTheFlagsAreKept)
{
    // The origin is the bottom left corner. The control right stands at x 400 - 100 - 10 = 290,
    // middle at (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125, and top at y 300 - 50 - 0.1 * 300
    // = 220. Elements of an unknown kind are dropped without failing the load, both inside a
    // canvas and directly in the layout.
    const std::unique_ptr<D_Frame> frame = load(addFrame("sizes.xml", R"(<Layout Name="sizes" W="400" H="300">
        <Canvas Name="wide" R_W="0.5" H="20" Fixed="1"/>
        <Canvas Name="tall" W="20" R_H="0.25" Fixed="2"/>
        <Canvas Name="right" W="100" H="10" Right="10" Y="5"/>
        <Canvas Name="middle" W="100" H="50" Center="3"/>
        <Canvas Name="top" W="100" H="50" R_Top="0.1" R_X="0.25"/>
        <Canvas Name="skipped" W="1" H="1"><Unknown Name="x"/></Canvas>
        <Whatever Name="nothing" W="1" H="1"/>
    </Layout>)"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetName(), "sizes");
    EXPECT_EQ(frame->GetWidth(), 400);
    EXPECT_EQ(frame->GetHeight(), 300);
    // 0.5 of the parent's height, 0.25 of its width.
    EXPECT_THAT(tree(*frame), ElementsAre("6 wide 150x20 @0,0 f1 a0 r1 c0", "6 tall 20x100 @0,0 f2 a0 r2 c0",
                                          "6 right 100x10 @290,5 f0 a2 r0 c0", "6 middle 100x50 @150,125 f0 a0 r0 c3",
                                          "6 top 100x50 @100,220 f0 a1 r36 c0", "6 skipped 1x1 @0,0 f0 a0 r0 c0"));

    const std::string exported = m_content.path() + "sizes_out.xml";
    ASSERT_TRUE(frame->Export(exported, false));
    const std::optional<std::string> text = engine::Files::read(exported);
    ASSERT_TRUE(text);
    // Both the position and the edge it was placed from.
    EXPECT_THAT(*text, testing::HasSubstr(R"(<Canvas Name="right" X="290" Y="5" W="100" H="10" Right="10" />)"));
    // The relative attributes are kept with two decimals, and the resolved distance is written as
    // well: 0.10 of the height 300 gives Top 30.
    EXPECT_THAT(*text, testing::HasSubstr(R"(R_X="0.25" R_Top="0.10" W="100" H="50" Top="30")"));
}

TEST_F(FrameFileTest, AnInheritingLayoutExportsOnlyItsOwnControlsAndReloadsToTheSameTree)
{
    addFrame("base_style.xml", R"(<Layout Name="style"><Label Name="caption" W="80" H="20" Text="Hi"/></Layout>)");
    addFrame("base_part.xml", R"(<Layout Name="part"><Canvas Name="inner" W="10" H="10"/></Layout>)");
    addFrame("base.xml", R"(<Layout Name="base" W="400" H="300" Background="{1,ui/kit/panel.png}">
        <Canvas Name="header" W="400" H="40" Top="0" Style="base_style.xml">
            <Label Name="caption" W="10" H="10"/>
            <Label Name="title" W="200" H="30" X="10" Y="5" Text="Barracks" Color="10,20,30"/>
        </Canvas>
        <Custom Name="part" W="50" H="50" X="300" Y="200" File="base_part.xml"/>
    </Layout>)");
    // The base already makes header, so the 1 x 1 given here is dropped and 400 x 40 stays. In the
    // template, count is measured from the row: 0.5 * 300 = 150 wide, and with R_Right 0 it starts
    // at 300 - 150 = 150.
    const std::string top = addFrame("top.xml", R"(<Layout Name="top" Inherit="base.xml"
            Background="{1,ui/kit/paper.png}">
        <Canvas Name="header" W="1" H="1"/>
        <ListBox Name="rows" W="300" H="200" X="50" Y="20" ScrollViewDir="1">
            <Template Name="row" W="300" H="40"><Label Name="count" R_W="0.5" R_H="1" R_Right="0"/></Template>
        </ListBox>
    </Layout>)");

    const std::unique_ptr<D_Frame> frame = load(top);
    ASSERT_TRUE(frame);
    const std::vector<std::string> expected{
        "6 header 400x40 @0,260 f0 a1 r0 c0",       "  3 caption 80x20 @0,0 f0 a0 r0 c0",
        "  3 title 200x30 @10,5 f0 a0 r0 c0",       "15 part 50x50 @300,200 f0 a0 r0 c0",
        "  6 inner 10x10 @0,0 f0 a0 r0 c0",         "7 rows 300x200 @50,20 f0 a0 r0 c0",
        "  template 6 row 300x40 @0,0 f0 a0 r0 c0", "  template   3 count 150x40 @150,0 f0 a2 r11 c0"};
    EXPECT_EQ(tree(*frame), expected);
    const std::vector<std::string> shape = tree(*frame, false);
    // The base's size, the top file's background, the base's controls first; the style's caption won its name.
    EXPECT_EQ(frame->GetWidth(), 400);
    EXPECT_EQ(frame->GetBackgroundFile(), "ui/kit/paper.png");
    EXPECT_FALSE(frame->IsBackgroundInherited());
    // IsInheritCtrl tells the base's controls from the frame's own, the split the export below
    // follows: header stays out of the file, and the reload brings it back from base.xml.
    EXPECT_TRUE(frame->IsInheritCtrl("header"));
    EXPECT_FALSE(frame->IsInheritCtrl("rows"));
    EXPECT_EQ(frame->Get<D_Label>("header.title")->GetText(), "Barracks");
    EXPECT_EQ(frame->Get<D_Label>("header.caption")->GetText(), "Hi");

    // This call serves to get a path that load understands; Export then overwrites the file.
    // Export takes the path on disk, load the one below resource/.
    const std::string exported = addFrame("top_out.xml", "");
    ASSERT_TRUE(frame->Export(m_content.path() + "resource/" + exported, false));
    const std::optional<std::string> text = engine::Files::read(exported);
    ASSERT_TRUE(text);
    EXPECT_THAT(*text, testing::HasSubstr(R"(Inherit="base.xml")"));
    EXPECT_THAT(*text, testing::Not(testing::HasSubstr("header")));
    EXPECT_THAT(*text, testing::Not(testing::HasSubstr(R"( W="400")")));

    const std::unique_ptr<D_Frame> reloaded = load(exported);
    ASSERT_TRUE(reloaded);
    // The writer gives an edge it was placed from as plain points, so only the relative flag of that edge is lost.
    EXPECT_EQ(tree(*reloaded, false), shape);
    EXPECT_EQ(reloaded->GetBackgroundFile(), "ui/kit/paper.png");
}

TEST_F(FrameFileTest, EachKindWritesBackTheAttributesItWasReadWith)
{
    g_nDeviceKernelVersion = 3000000;
    D_UI::Instance()->setFontRoot("ui/font/");
    // The correction of 2 is global, so it is in force for the load and reset right after. It
    // changes the bitmap font label, 16 + 2 = 18, while the plain label keeps 16.
    g_FontFixed = 2;
    const std::unique_ptr<D_Frame> frame = load(addFrame("kinds.xml", R"(<Layout Name="kinds" W="400" H="300">
        <Button Name="b" X="1" Y="2" W="60" H="30" Text="Go" NormalImg="ui/kit/button_green.png" Touch="1"
                Zoom="0" Tag="7" zOrder="2"/>
        <EditBox Name="e" W="100" H="30" Padding="{3,2}" FSize="14" Color="1,2,3"/>
        <Label Name="l" W="100" H="20" FSize="16" TextAlignment="0" VTextAlignment="2" Multline="1"
               Color="4,5,6" Text="Hello"/>
        <Label Name="bmp" W="100" H="20" BmpFont="font_0.fnt" FSize="16"/>
        <Image Name="i" W="20" H="20" SizeMode="0" Image="{1,ui/kit/round.png}" RotationX="30"/>
        <Image Name="turned" W="20" H="20" Image="ui/kit/round.png" Rotation="45" Anim="{1,a.png};{3,b}"
               AnimDaly="0.5"/>
        <TimerImage Name="t" W="20" H="20" TimerType="1" Image="ui/kit/round.png"/>
        <Progress Name="p" W="100" H="10" ProgressImage="{1,ui/kit/bar_fill.png};{1,ui/kit/bar_track.png}"
                  InsideDist="4.7" MaxValue="10" CurValue="3" Direction="1"/>
        <ProgressEx Name="x" W="100" H="10" ProgressImage="ui/kit/bar_fill.png"
                    ProgressBackground="{1,ui/kit/bar_track.png}" MaxValue="4" CurValue="2"/>
        <LabelBMP Name="m" W="100" H="20" File="ui/font/font_0.fnt" Text="12"/>
        <CheckBox Name="c" W="40" H="20" Filler="{1,ui/kit/badge.png}" FillerR_W="0.5" Filler_H="10"/>
        <ListBox Name="lb" W="100" H="100" ScrollViewDir="0" HFillOrder="1"><Template Name="row" W="50" H="100"/>
        </ListBox>
    </Layout>)"));
    g_FontFixed = 0;
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->Get<D_Label>("l")->GetFontSize(), 16);
    EXPECT_FLOAT_EQ(frame->Get<D_Label>("bmp")->GetFontSize(), 18);
    EXPECT_EQ(frame->Get<D_Image>("turned")->GetAnimFrames().size(), 2u);
    EXPECT_FLOAT_EQ(frame->Get<D_Image>("turned")->GetAnimInterval(), 0.5f);

    const std::string plain = m_content.path() + "kinds_plain.xml";
    const std::string relative = m_content.path() + "kinds_relative.xml";
    ASSERT_TRUE(frame->Export(plain, false));
    ASSERT_TRUE(frame->Export(relative, true));
    const std::string text = engine::Files::read(plain).value_or("");
    // Values the input left out appear with their defaults, such as SizeMode 1 and TextAlignment
    // 1. A bare picture path comes back as {1,path}, InsideDist 4.7 as the whole number 4, and the
    // filler's half of 40 as 20. Two literals without a comma between them are one expected
    // string; a comma there would split the check in two.
    for (const char* expected : {
             R"(<Button Name="b" X="1" Y="2" W="60" H="30" Touch="1" Zoom="0" Tag="7" zOrder="2" />)",
             R"(Padding="{3,2};" Color="1,2,3" FSize="14" />)",
             R"(Color="4,5,6" TextAlignment="0" VTextAlignment="2" Multline="1" FSize="16" Text="Hello" />)",
             R"(TextAlignment="1" BmpFont="font_0.fnt" FSize="18" />)",
             R"(RotationX="30" Image="{1,ui/kit/round.png}" SizeMode="0" />)",
             R"(Rotation="45" Image="{1,ui/kit/round.png}" SizeMode="1" />)",
             R"(Image="{1,ui/kit/round.png}" TimerType="1" />)",
             R"(ProgressImage="{1,ui/kit/bar_fill.png};{1,ui/kit/bar_track.png};" CurValue="3" MaxValue="10" )"
             R"(InsideDist="4" Direction="1" />)",
             R"(ProgressBackground="{1,ui/kit/bar_track.png}" ProgressImage="{1,ui/kit/bar_fill.png}" CurValue="2" )"
             R"(MaxValue="4" />)",
             R"(Text="12" File="ui/font/font_0.fnt" />)",
             R"(Filler="{1,ui/kit/badge.png}" Filler_W="20" Filler_H="10" />)",
             R"(ScrollViewDir="0" HFillOrder="1">)",
             R"(<Template Name="row" X="0" Y="0" W="50" H="100" />)",
         })
        EXPECT_THAT(text, testing::HasSubstr(expected));

    const std::string all = engine::Files::read(relative).value_or("");
    // The layout is measured against a screen of 1024 x 768: 400 / 1024 and 300 / 768 both give
    // 0.39. The button is measured against the layout: 1 / 400 rounds to 0.00, 2 / 300 to 0.01.
    // The font size is a share of the label's height, 16 / 20 = 0.8, and a filler 10 high in a box
    // of 20 becomes 0.5.
    for (const char* expected : {
             R"(<Layout Name="kinds" R_W="0.39" R_H="0.39">)",
             R"(<Button Name="b" R_X="0.00" R_Y="0.01" R_W="0.15" R_H="0.10" )",
             R"(R_FSize="0.800000")",
             R"(FillerR_W="0.500000" FillerR_H="0.500000")",
         })
        EXPECT_THAT(all, testing::HasSubstr(expected));
}

TEST_F(FrameFileTest, AnEditBoxsFontSizeStaysWithinTheBoundOfEverySizeAndIsWrittenBackSo)
{
    // The two sizes are the ends of the 32-bit integer range. Both are pulled back to 1048576 with
    // their sign kept, a number that a float holds exactly.
    const std::unique_ptr<D_Frame> frame = load(addFrame("huge_font.xml", R"(<Layout Name="huge" W="400" H="300">
        <EditBox Name="e" W="100" H="30" FSize="2147483647"/>
        <EditBox Name="f" W="100" H="30" FSize="-2147483648"/></Layout>)"));
    ASSERT_TRUE(frame);
    constexpr float kBound = 1 << 20;
    EXPECT_FLOAT_EQ(frame->Get<D_EditBox>("e")->GetFontSize(), kBound);
    EXPECT_FLOAT_EQ(frame->Get<D_EditBox>("f")->GetFontSize(), -kBound);

    const std::string path = m_content.path() + "huge_font_written.xml";
    ASSERT_TRUE(frame->Export(path, false));
    const std::string text = engine::Files::read(path).value_or("");
    EXPECT_THAT(text, testing::HasSubstr(R"(FSize="1048576")"));
    // Only a size above 0 is written.
    EXPECT_EQ(text.find("FSize=\"-"), std::string::npos);
}

// Records the releases of the row buttons. The vectors rows and moved grow together, so the same
// index in both belongs to one release. The list is borrowed from the frame, which has to outlive
// this object.
class RowTaps : public D_EventTarget
{
public:
    explicit RowTaps(const D_ListBox* list) : m_list(list) {}

    // A row's button also lifts under a finger that dragged the list; the list tells such a release apart.
    void onTrain(D_Control* button)
    {
        // The button's canvas is the row it sits in, and the list turns that row into its index,
        // so the button stores no index.
        rows.push_back(m_list->GetItemPos(button->GetCanvas()));
        moved.push_back(m_list->IsMoved());
    }

    std::vector<int> rows;
    std::vector<bool> moved;

private:
    const D_ListBox* m_list;
};

TEST_F(FrameFileTest, AListInAFrameScrollsAndARowsButtonTellsItsRow)
{
    const std::unique_ptr<D_Frame> frame = load(addFrame("barracks.xml", R"(<Layout Name="barracks" W="400" H="300">
        <ListBox Name="rows" W="300" H="200" X="50" Y="50" ScrollViewDir="1">
            <Template Name="row" W="300" H="50">
                <Label Name="name" W="200" H="40" X="5" Y="5"/>
                <Button Name="train" W="80" H="40" Right="5" Y="5" Text="Train" NormalImg="ui/kit/button_green.png"/>
            </Template>
        </ListBox>
    </Layout>)"));
    ASSERT_TRUE(frame);
    auto* list = frame->Get<D_ListBox>("rows");
    ASSERT_TRUE(list && list->GetTemplate());
    RowTaps taps(list);
    // The handler is attached to the template before rows are appended, since the rows are made
    // from it and take the handler along. One object thus hears the buttons of the ten rows.
    list->GetTemplate()->GetControl("train")->AppendEvent(D_UI_EvtType::Release, &taps, &RowTaps::onTrain);
    for (int index = 0; index < 10; ++index)
        ASSERT_TRUE(list->Append(false));
    advance();

    // The button of a row, in window points: the frame stands at the origin.
    const auto button = [list](int row) {
        // (40, 20) is the middle of the 80 x 40 button. The point is computed at each call,
        // because scrolling moves the rows.
        return list->Data(row)->GetControl("train")->convertToWorldSpace(engine::Point(40, 20));
    };
    tap(button(2));
    EXPECT_THAT(taps.rows, ElementsAre(2));
    // Twice three rows up: the ninth comes into view.
    for (int drag = 0; drag < 2; ++drag)
    {
        // The drags start on the buttons of rows 3 and 6 and move 150, three rows of 50. Ten rows
        // take 500 and the view shows 200, so two drags cover the 300 there is to scroll and the
        // offset ends at 0. The pause after a release lets the list come to rest.
        press(button(3 + 3 * drag));
        dragBy({0, 150});
        release();
        advance(2);
    }
    EXPECT_FLOAT_EQ(list->GetTableView()->getContentOffset().y, 0);
    ASSERT_TRUE(list->Data(8)->getParent());
    // A row that has scrolled out loses its parent, yet Data still returns it.
    EXPECT_FALSE(list->Data(0)->getParent());
    tap(button(8));
    // Rows 3 and 6 are the releases that ended the drags, 2 and 8 the real taps.
    EXPECT_THAT(taps.rows, ElementsAre(2, 3, 6, 8));
    EXPECT_THAT(taps.moved, ElementsAre(false, true, true, false));
}

TEST_F(FrameFileTest, BrokenFilesGiveNoFrameAndALogLineNamingTheFile)
{
    engine::recordLog();
    const struct
    {
        const char* name;
        const char* xml;
    } cases[] = {
        {"truncated.xml", R"(<Layout Name="t" W="10" H="10"><Canvas Name="a" W=")"},
        {"unnamed.xml", R"(<Layout W="10" H="10"/>)"},
        {"not_xml.xml", "\x01\x02 this is no layout"},
        {"empty.xml", ""},
        {"self.xml", R"(<Layout Name="self" Inherit="self.xml"/>)"},
        {"loop_a.xml", R"(<Layout Name="a" Inherit="loop_b.xml"/>)"},
        {"styled.xml", R"(<Layout Name="s" W="10" H="10"><Canvas Name="c" W="1" H="1" Style="styled.xml"/></Layout>)"},
        {"custom.xml", R"(<Layout Name="c" W="10" H="10"><Custom Name="c" W="1" H="1" File="custom.xml"/></Layout>)"},
    };
    // The second half of the loop must exist before loop_a.xml is loaded: a missing parent is left
    // out rather than refused, so there would be no loop to find.
    addFrame("loop_b.xml", R"(<Layout Name="b" Inherit="loop_a.xml"/>)");
    for (const auto& each : cases)
    {
        const std::string path = addFrame(each.name, each.xml);
        EXPECT_FALSE(load(path)) << each.name;
        EXPECT_TRUE(engine::logContains("layout " + path)) << each.name;
    }
    EXPECT_FALSE(load("ui/frames/missing.xml"));
    EXPECT_TRUE(engine::logContains("layout ui/frames/missing.xml"));

    // A missing parent, style or included file is only left out.
    const std::unique_ptr<D_Frame> partial = load(addFrame("partial.xml", R"(<Layout Name="p" W="10" H="10">
        <Canvas Name="c" W="1" H="1" Style="gone.xml"/><Custom Name="d" W="1" H="1" File="gone.xml"/></Layout>)"));
    ASSERT_TRUE(partial);
    // The two gaps end differently: the canvas stays without its style, while the Custom
    // disappears together with its file.
    EXPECT_THAT(tree(*partial), ElementsAre("6 c 1x1 @0,0 f0 a0 r0 c0"));
}

TEST_F(FrameFileTest, TheRegistryKeepsOneFramePerName)
{
    D_UI& ui = *D_UI::Instance();
    const std::string path = addFrame("named.xml", R"(<Layout Name="named" W="10" H="10"/>)");
    D_Frame* loaded = ui.LoadFrame(path, "");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ui.GetFrame("named"), loaded);
    // The name is taken, so the load returns null and the first frame stays registered. The same
    // file can still be loaded under a free name.
    EXPECT_FALSE(ui.LoadFrame(path, "named"));
    EXPECT_FALSE(ui.LoadFrame(path, ""));
    D_Frame* second = ui.LoadFrame(path, "again");
    ASSERT_TRUE(second);
    EXPECT_FALSE(ui.CreateFrame("again", 5, 5));
    D_Frame* made = ui.CreateFrame("made", 5, 5);
    ASSERT_TRUE(made);
    // A created frame hangs in the root layer at once. The cast lets both sides be compared as the
    // same kind of pointer.
    EXPECT_EQ(made->GetCanvas()->getParent(), static_cast<engine::Node*>(ui.getRootLayer()));

    EXPECT_TRUE(ui.ExportFrame("made", m_content.path() + "made.xml", false));
    EXPECT_FALSE(ui.ExportFrame("gone", m_content.path() + "gone.xml", false));
    // Registered under another name than its own: destroying it by pointer leaves the frame called "named" alone.
    EXPECT_TRUE(ui.DestoryFrame(second));
    EXPECT_EQ(ui.GetFrame("named"), loaded);
    EXPECT_FALSE(ui.GetFrame("again"));
    // Destroying ends the frame, so loaded must not be used past this call. A name that is already
    // gone gives false.
    EXPECT_TRUE(ui.DestoryFrame("named"));
    EXPECT_FALSE(ui.DestoryFrame("named"));
    EXPECT_FALSE(ui.DestoryFrame(static_cast<D_Frame*>(nullptr)));
    EXPECT_TRUE(ui.DestoryFrame("made"));
}

} // namespace

// Styles that each take in the next twice would make a billion controls; a chain of included files nests as deep as
// it is long.
TEST_F(FrameFileTest, AFrameOfFarMoreControlsOrLevelsThanAnyIsRefusedAndNamesTheFile)
{
    engine::recordLog();
    // The files s0 to s29 name their successor twice, which would give 2 to the power of 30 labels
    // at the end of the chain. The limit therefore has to stop the load while it runs; counting
    // afterwards would come too late.
    for (int style = 0; style < 30; ++style)
    {
        const std::string next = "s" + std::to_string(style + 1) + ".xml";
        addFrame("s" + std::to_string(style) + ".xml",
                 "<Layout Name='s'><Canvas Name='c' W='1' H='1' Style='" + next + ";" + next + "'/></Layout>");
    }
    addFrame("s30.xml", "<Layout Name='s'><Label Name='l' W='1' H='1'/></Layout>");
    const std::string many = addFrame("many.xml", "<Layout Name='m' W='9' H='9'><Canvas Name='c' W='1' H='1' "
                                                  "Style='s0.xml'/></Layout>");
    EXPECT_FALSE(load(many));
    EXPECT_TRUE(engine::logContains("layout " + many + ": it makes more than 50000 controls, past them in "));

    // c(k) holds a Custom of c(k + 1), and c299 a label: from c45 on, the label is the 256th level, from c44 the 257th.
    for (int file = 0; file < 299; ++file)
        addFrame("c" + std::to_string(file) + ".xml", "<Layout Name='c'><Custom Name='n' W='1' H='1' File='c" +
                                                          std::to_string(file + 1) + ".xml'/></Layout>");
    addFrame("c299.xml", "<Layout Name='c'><Label Name='l' W='1' H='1'/></Layout>");
    // One level for the Custom here, 254 for the files c45 to c298 and one for the label of c299
    // make 256. Starting at c44 adds one more.
    const std::string deepest = addFrame("deepest.xml", "<Layout Name='d' W='9' H='9'><Custom Name='n' W='1' H='1' "
                                                        "File='c45.xml'/></Layout>");
    EXPECT_TRUE(load(deepest));
    const std::string deeper = addFrame("deeper.xml", "<Layout Name='d' W='9' H='9'><Custom Name='n' W='1' H='1' "
                                                      "File='c44.xml'/></Layout>");
    EXPECT_FALSE(load(deeper));
    EXPECT_TRUE(engine::logContains("layout " + deeper +
                                    ": it nests deeper than 256 levels with the files it takes in, past them in "));
    EXPECT_TRUE(engine::logContains("ui/frames/c299.xml"));
}

// A frame inherits from a chain of as many files as a frame may nest, 256 with its own: i44 to i299 are read.
TEST_F(FrameFileTest, AFrameThatInheritsFromAChainOfFarMoreFilesThanAnyIsRefusedAndNamesTheFile)
{
    engine::recordLog();
    // The files up to i298 carry nothing but a name and a parent, so a size found at the start has
    // come down the whole chain from i299.
    for (int file = 0; file < 299; ++file)
        addFrame("i" + std::to_string(file) + ".xml",
                 "<Layout Name='i' Inherit='i" + std::to_string(file + 1) + ".xml'/>");
    addFrame("i299.xml", "<Layout Name='i' W='5' H='7'><Label Name='l' W='1' H='1'/></Layout>");
    const std::unique_ptr<D_Frame> longest = load("ui/frames/i44.xml");
    ASSERT_TRUE(longest);
    // Two frames of width 0 would also be equal, so the width is checked on its own first.
    EXPECT_GT(longest->GetWidth(), 0);
    EXPECT_EQ(longest->GetWidth(), load("ui/frames/i299.xml")->GetWidth());
    // The second name is the 257th file of the chain, the start plus 256: 43 + 256 = 299 and 0 +
    // 256 = 256. The message names that file and not the end of the chain, which for i0 lies
    // further on.
    for (const auto& [path, past] : {std::pair("i43.xml", "i299.xml"), std::pair("i0.xml", "i256.xml")})
    {
        EXPECT_FALSE(load("ui/frames/" + std::string(path))) << path;
        EXPECT_TRUE(engine::logContains("layout ui/frames/" + std::string(path) +
                                        ": it inherits from a chain of more than 256 files, past them in " + past))
            << path;
    }
}
