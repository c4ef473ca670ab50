// The older dungeon-selection frame and the older tutorial pages on layouts of the test.

#include "DungenLayout.h"
#include "OlderFrameTest.h"
#include "data/legacy/StaticDB.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/DungenMainFrame.h"
#include "ui/frames/MsgInfoFrame.h"
#include "ui/frames/guide/GuideStepFrame.h"

using testing::ElementsAre;

namespace
{

// Runs the dungeon frame and two tutorial pages on layouts given as strings, with a message frame
// standing by to catch refusals. The fixture fills the shared static tables, shows the message
// frame and publishes it through the global pointer; each test then shows its own frame, taps
// controls or calls handlers directly, and reads the result back by control path. Animations move
// on through advance, so a check of a scale depends on how much time was advanced before it.
constexpr const char* kMessages = R"(<Layout Name="msg" W="1024" H="768">
    <Canvas Name="MsgInfoCanvas" W="600" H="30" X="212" Y="300"><Label Name="TipLabel_1" W="600" H="30"/></Canvas>
</Layout>)";

// Makes the two click handlers callable from a test, which can then pass them a control of its
// choice. The inherited constructors take the layout name that addFrame returns.
class TestDungen : public WithLayout<DungenMainFrame>
{
public:
    using DungenMainFrame::_itemClick;
    using DungenMainFrame::_listClick;
    using WithLayout::WithLayout;
};

class DungeonFramesTest : public OlderFrameTest
{
protected:
    // The frames are members, so they are already constructed when this body runs. That works
    // because the table rows are read later, when a frame is shown; rows added after Show would
    // need another look at the tables.
    DungeonFramesTest()
    {
        StaticDB* tables = StaticDB::singleton();
        for (const auto& [id, text] :
             std::initializer_list<std::pair<unsigned, const char*>>{{111, "Guide"},
                                                                     {101, "Raid the goblins"},
                                                                     {1207, "Attack"},
                                                                     {1509, "Train some troops first"},
                                                                     {34018, "Every day"},
                                                                     {6003, "Hills"},
                                                                     {6001, "Forest"}})
            tables->AddTextInfo(id, text);
        // Group 3 is added before group 1, so that the list test can tell sorting by id from the
        // order of insertion.
        T_DungenGroup hills;
        hills.id = 3;
        hills.image = "ui/dunge/hills.png";
        hills.nameText = 6003;
        tables->AddDungenGroup(hills);
        T_DungenGroup forest;
        forest.id = 1;
        forest.image = "ui/dunge/forest.png";
        forest.nameText = 6001;
        tables->AddDungenGroup(forest);
        // Dungeon 11 is the one record with rewards. Its four amounts all differ, so a value
        // written to the wrong label would show up.
        T_DungenInfo camp;
        camp.id = 11;
        camp.gold = 100;
        camp.elixir = 200;
        camp.gems = 3;
        camp.heroClips = 4;
        tables->AddDungenInfo(camp);

        // The texts are in the tables by now, and the frame is shown before the global pointer
        // makes it reachable for the code under test.
        messages.Show();
        g_pMsgInfoFrame = &messages;
    }
    // The body of a destructor runs before the members are destroyed, so the global pointer is
    // cleared while the message frame still exists.
    ~DungeonFramesTest() override { g_pMsgInfoFrame = nullptr; }

    // Opens the second group, as a tap on its row and the row's handler do.
    void openHills()
    {
        // Row 1 is the group with id 3, since the list is sorted by id: row 0 holds 1 and row 1
        // holds 3. The list has rows once the frame has been shown, so call Show first.
        auto* groups = dungeons.control<D_ListBox>("CanvasMain.ListBoxDungen");
        D_Control* item = groups->Data(1)->GetControl("CanvasItem");
        tapControl(item);
        dungeons._listClick(item);
    }

    // The dungeon map has no configuration, so a test places the nodes that it would draw.
    D_Canvas* addDungeon(int id)
    {
        // Uses the single row that the list holds once a group is open, so openHills has to come
        // first.
        D_Canvas* row = dungeons.control<D_ListBox>("CanvasSub.ListBoxSub")->Data(0);
        auto* node = engine::make<D_Canvas>(80.0f, 80.0f);
        // The tag carries the dungeon's id: a click on a node tagged 11 makes 11 the selected
        // dungeon.
        node->setTag(id);
        // The click handler shows and hides this picture by its name, so the name must match the
        // one the frame looks up.
        node->Append(engine::make<D_Image>(80.0f, 80.0f), "ImageDungeShine");
        row->Append(node, std::to_string(id));
        return node;
    }

    WithLayout<MsgInfoFrame> messages{addFrame("MsgInfo.xml", kMessages)};
    TestDungen dungeons{addFrame("DungenMain.xml", dungeonLayout())};
};

TEST_F(DungeonFramesTest, TheGroupListShowsEveryGroupAndAGroupOpensWithNothingSelected)
{
    dungeons.Show();
    advance(0.5f);
    auto* groups = dungeons.control<D_ListBox>("CanvasMain.ListBoxDungen");
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 0; i < groups->Count(); ++i)
    {
        D_Canvas* row = groups->Data(i);
        rows.emplace_back(row->GetControl("CanvasItem")->getTag(),
                          static_cast<D_Label*>(row->GetControl("LabelName"))->GetText());
        // Both rows come up grey, without background and with touch off on CanvasItem. openHills
        // does not depend on that touch flag, because it calls the list handler itself.
        EXPECT_TRUE(static_cast<D_Image*>(row->GetControl("ImgItem"))->IsGray());
        EXPECT_FALSE(row->GetControl("ImgBkg")->isVisible());
        EXPECT_FALSE(row->GetControl("CanvasItem")->IsTouchEnable());
    }
    EXPECT_THAT(rows, ElementsAre(std::pair(1, "Forest"), std::pair(3, "Hills")));
    EXPECT_EQ(static_cast<D_Image*>(groups->Data(1)->GetControl("ImgItem"))->GetImageFile(), "ui/dunge/hills.png");
    EXPECT_EQ(dungeons.text("CanvasMain.CanvasTop.LabelTime"), "Every day");
    EXPECT_FALSE(dungeons.shown("CanvasMain.CanvasTop.ImgAdd"));
    EXPECT_EQ(dungeons.text("CanvasSub.ButtomCanvas.CanvasAttack.Label"), "Attack");
    // The two pages exclude each other: the group list goes with ImgTopLeft, a group's page with
    // BackImg.
    EXPECT_TRUE(dungeons.shown("CanvasMain"));
    EXPECT_TRUE(dungeons.shown("ImgTopLeft"));
    EXPECT_FALSE(dungeons.shown("CanvasSub"));
    EXPECT_FALSE(dungeons.shown("BackImg"));

    openHills();
    EXPECT_EQ(dungeons.GetCurrentGroup(), 3);
    // 0 stands for no selection, and the bottom canvas with rewards and attack button stays hidden
    // as long as that holds.
    EXPECT_EQ(dungeons.GetSelectedDungen(), 0);
    EXPECT_FALSE(dungeons.shown("CanvasMain"));
    EXPECT_TRUE(dungeons.shown("CanvasSub"));
    EXPECT_FALSE(dungeons.shown("CanvasSub.ButtomCanvas"));
    EXPECT_EQ(dungeons.control<D_ListBox>("CanvasSub.ListBoxSub")->Count(), 1);

    tapControl(dungeons.control("BackImg"));
    EXPECT_TRUE(dungeons.shown("CanvasMain"));
    EXPECT_FALSE(dungeons.shown("CanvasSub"));
}

TEST_F(DungeonFramesTest, ATappedDungeonBouncesAndShowsItsRewardsAndASecondTapAttacks)
{
    dungeons.Show();
    advance(0.5f);
    openHills();
    D_Canvas* camp = addDungeon(11);
    // No table record has the id 12, which covers the path where a selected dungeon has nothing to
    // show.
    D_Canvas* unknown = addDungeon(12);

    dungeons._itemClick(camp);
    EXPECT_EQ(dungeons.GetSelectedDungen(), 11);
    EXPECT_TRUE(dungeons.shown("CanvasSub.ButtomCanvas"));
    std::vector<std::string> rewards;
    for (const char* label : {"MoneyCanvas", "CrystalCanvas", "CashCanvas", "HeroClipCanvas"})
        rewards.push_back(dungeons.text(std::string("CanvasSub.ButtomCanvas.") + label + ".LabelNum"));
    // The labels are read in layout order: gold, elixir, gems, hero clips. Clips are written as a
    // range from 0 up to the record's number, so 4 becomes "0 - 4".
    EXPECT_THAT(rewards, ElementsAre("100", "200", "3", "0 - 4"));
    auto* shine = static_cast<D_Image*>(camp->GetControl("ImageDungeShine"));
    EXPECT_TRUE(shine->isVisible());
    EXPECT_EQ(shine->GetImageFile(), DungenMainFrame::kShinePicture);
    // 0.85, then 1.2 and 1.2 again, then back by the last 1.2.
    advance(0.5f);
    // In numbers the scale goes 0.85, 1.02, 1.224 and back to 1.02. The selected node therefore
    // rests larger than an unselected one.
    EXPECT_NEAR(camp->getScale(), 0.85f * 1.2f, 1e-4);

    // The other dungeon has no record: its rewards stay unwritten, and the first one settles back.
    dungeons._itemClick(unknown);
    EXPECT_EQ(dungeons.GetSelectedDungen(), 12);
    // Selecting another node puts the former one back to its plain scale at once, with no time
    // advanced, and takes its shine away.
    EXPECT_FLOAT_EQ(camp->getScale(), DungenMainFrame::kNodeScale);
    EXPECT_FALSE(shine->isVisible());
    EXPECT_TRUE(dungeons.shown("CanvasSub.ButtomCanvas"));

    // Tapping the selected one again attacks, which the older battle always refuses.
    dungeons._itemClick(unknown);
    EXPECT_EQ(messages.text("MsgInfoCanvas.TipLabel_1"), "Train some troops first");
    // Replaces the text left by the second tap, so that the next check depends on the attack
    // button alone.
    messages.ShowMsg("");
    tapControl(dungeons.control("CanvasSub.ButtomCanvas.CanvasAttack"));
    EXPECT_EQ(messages.text("MsgInfoCanvas.TipLabel_1"), "Train some troops first");

    // Opening a group again clears the choice.
    tapControl(dungeons.control("BackImg"));
    openHills();
    EXPECT_EQ(dungeons.GetSelectedDungen(), 0);
    EXPECT_FALSE(dungeons.shown("CanvasSub.ButtomCanvas"));
}

// Both begin canvases share one body. With secondBegin false the layout leaves out CanvasBegin_1,
// and everything else stays the same.
std::string guideLayout(bool secondBegin)
{
    // Starts in the middle of a tag: the callers' text puts the canvas name in front of these
    // attributes and the closing tag behind the labels.
    const std::string begin = R"(W="600" H="400" X="200" Y="200">
            <Label Name="Label_1" W="600" H="60" FSize="24"/>
            <Image Name="Image_1" W="200" H="100" X="200"/>
            <Label Name="Label_2" W="600" H="50" FSize="20"/>)";
    // Picture and shade stand at places the page is expected to change, X 20 and (5, 5), so a test
    // can see whether the page moved them.
    return std::string(R"(<Layout Name="guide" W="1024" H="768">
        <Canvas Name="GuideFrameBase" W="1024" H="768">
            <Canvas Name="CanvasMain" W="800" H="600" X="112" Y="84">
                <Label Name="TitleLabel" W="400" H="40" X="200" Top="0"/>
                <Label Name="NumLabel" W="100" H="40" Right="0" Top="0"/>
            </Canvas>
        </Canvas>
        <Canvas Name="CanvasContent" W="1024" H="768">
            <Canvas Name="StepBtn" W="200" H="60" X="800" Y="20" Touch="1"/>
        </Canvas>
        <Image Name="Img_MM" W="200" H="300" X="20" Y="20"/>
        <Canvas Name="CanvasBegin" )") +
           begin + "</Canvas>" + (secondBegin ? R"(<Canvas Name="CanvasBegin_1" )" + begin + "</Canvas>" : "") +
           R"(<Canvas Name="CanvasEnd" W="600" H="400"/>
        <Image Name="ImageShade" W="1024" H="768" X="5" Y="5"/>
    </Layout>)";
}

class TestGuideFirst : public WithLayout<GuideFrameDungen>
{
public:
    using WithLayout::WithLayout;
};

class TestGuideSelect : public WithLayout<GuideFrameDungenSelect>
{
public:
    using GuideFrameDungenSelect::_playContent;
    using WithLayout::WithLayout;
};

TEST_F(DungeonFramesTest, TheFirstGuidePageTurnsToItsSecondTextBeforeItCloses)
{
    TestGuideFirst page(addFrame("GuideStep_1.xml", guideLayout(true)));
    page.Show();
    auto* picture = page.control<D_Image>("Img_MM");
    EXPECT_TRUE(picture->isVisible());
    // The layout puts the picture at 20 and CanvasMain at 112, so 112 can come only from the
    // page's own alignment.
    EXPECT_EQ(picture->getPositionX(), 112) << "in line with the main canvas";
    advance(0.5f);
    EXPECT_NEAR(picture->getScale(), 1, 1e-4);
    EXPECT_EQ(page.text("GuideFrameBase.CanvasMain.TitleLabel"), "Guide");
    EXPECT_FALSE(page.shown("CanvasBegin"));
    EXPECT_FALSE(page.shown("CanvasBegin_1"));
    EXPECT_TRUE(page.shown("CanvasEnd"));
    EXPECT_FALSE(page.shown("ImageShade"));
    EXPECT_EQ(page.control("ImageShade")->getPosition(), engine::Point(0, 0));

    // The begin texts stand from the top of their canvas down.
    EXPECT_EQ(page.text("CanvasBegin.Label_1"), "Raid the goblins");
    // The height of the text depends on the font and the wrapping, so it is measured and not
    // written as a number.
    const float textHeight = page.control<D_Label>("CanvasBegin.Label_1")->getFontContentSize().height;
    // Y grows upwards, so the stack is counted down from the canvas height of 400: 101 for the top
    // margin, the text, the picture's 100 and a gap of 2. That leaves 197 less the text height,
    // and 145 less the text height for the second label, which is 50 high with another gap of 2.
    EXPECT_FLOAT_EQ(page.control("CanvasBegin.Image_1")->getPositionY(), 400 - 101 - textHeight - 100 - 2);
    EXPECT_FLOAT_EQ(page.control("CanvasBegin.Label_2")->getPositionY(), 400 - 101 - textHeight - 100 - 2 - 50 - 2);

    // Showing a shown page does not pop the picture in again.
    picture->setScale(0.5f);
    page.Show();
    advance(0.5f);
    EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);

    // The first text was found hidden above. It is shown again so that the tap has a text to turn
    // from; the next tap, with the second text up, closes the page.
    page.control("CanvasBegin")->setVisible(true);
    tapControl(page.control("CanvasContent.StepBtn"));
    EXPECT_FALSE(page.shown("CanvasBegin"));
    EXPECT_TRUE(page.shown("CanvasBegin_1"));
    EXPECT_EQ(page.text("GuideFrameBase.CanvasMain.NumLabel"), "2/5");
    EXPECT_TRUE(page.IsShow());
    tapControl(page.control("CanvasContent.StepBtn"));
    EXPECT_FALSE(page.IsShow());
}

// The first page binds its second begin canvas right after the first: without it, what comes after stays unbound.
TEST_F(DungeonFramesTest, AFirstGuidePageWithoutItsSecondBeginCanvasBindsNothingAfterIt)
{
    TestGuideFirst page(addFrame("GuideStep_1.xml", guideLayout(false)));
    page.Show();
    // Hiding the shade and moving it to the origin both need its binding, so it keeps the
    // visibility and the place the layout gave it.
    EXPECT_TRUE(page.shown("ImageShade"));
    EXPECT_EQ(page.control("ImageShade")->getPosition(), engine::Point(5, 5));
    EXPECT_FALSE(page.shown("CanvasBegin")) << "bound before the missing canvas";
}

TEST_F(DungeonFramesTest, TheShadeTicksAHundredTimesAndThePicturePopsInFromTheTwentieth)
{
    // This page does not depend on CanvasBegin_1: its shade is bound and reacts although the
    // layout lacks that canvas.
    TestGuideSelect page(addFrame("GuideStep_3.xml", guideLayout(false)));
    page.Show();
    advance(0.5f);
    EXPECT_EQ(page.text("GuideFrameBase.CanvasMain.NumLabel"), "5/5");
    auto* picture = page.control<D_Image>("Img_MM");
    // Sets up the opposite of what the ticks should reach: the picture hidden and the shade shown.
    picture->setVisible(false);
    page.control("ImageShade")->setVisible(true);

    std::vector<int> popsIn;
    for (int tick = 1; tick <= GuidePageFrame::kShadeTicks; ++tick)
    {
        // Visibility is compared before and after the call, so the list records the very tick at
        // which the picture appears.
        const bool hidden = !picture->isVisible();
        page._playContent(0.03f);
        if (hidden && picture->isVisible())
            popsIn.push_back(tick);
        // Together with the check after the loop this pins the hiding of the shade to the last
        // tick, not an earlier one.
        if (tick == 99)
        {
            EXPECT_TRUE(page.shown("ImageShade"));
        }
    }
    EXPECT_THAT(popsIn, ElementsAre(20));
    EXPECT_EQ(page.GetTickCount(), 100);
    EXPECT_FALSE(page.shown("ImageShade"));

    // One tap closes this page, where the first page needs two.
    tapControl(page.control("CanvasContent.StepBtn"));
    EXPECT_FALSE(page.IsShow());
}

} // namespace
