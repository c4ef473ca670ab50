/*
 * Builds one frame from XML that it writes itself, takes a screenshot and checks chosen pixels
 * against the solid colours the widgets were given. The fixture writes the pictures and a nested
 * layout first, because the frame names them as files. The test then loads the frame, changes some
 * widgets from code, fills the list, advances, taps the check box and takes the shot. Text has no
 * predictable pixel, so it is checked by counting light pixels inside a box.
 */
#include "core/app/DeviceStrings.h"
#include "support/UITest.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_CheckBox.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_Slider.h"
#include "ui/controls/D_TimerImage.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/layoutframe/D_Frame.h"

#include <memory>

namespace
{

constexpr engine::Color3 kBack{40, 44, 60};
constexpr engine::Color3 kRed{210, 60, 50};
constexpr engine::Color3 kViolet{200, 40, 160};
constexpr engine::Color3 kBlue{60, 120, 220};
constexpr engine::Color3 kGreen{90, 180, 70};
constexpr engine::Color3 kYellow{240, 200, 60};
constexpr engine::Color3 kPaper{240, 236, 226};
constexpr engine::Color3 kInk{20, 20, 30};
// 0.1 red + 0.6 green + 0.3 blue of the violet, truncated.
constexpr std::uint8_t kVioletGrey = 92;

// Every widget kind of the older set in one frame, read from its file and drawn through GL.
class FramePictureTest : public UITest
{
protected:
    FramePictureTest()
    {
        g_nDeviceKernelVersion = 3000000;
        D_UI::Instance()->setFontRoot("ui/font/");
        // The first entry spells out std::pair so that the bare braces after it can convert to the
        // same type. The two violet entries become violet.png and violet.pvr.png, equal in colour,
        // so the test can expect one grey from both names.
        for (const auto& [name, colour] : {std::pair{"back", kBack},
                                           {"red", kRed},
                                           {"violet", kViolet},
                                           {"violet.pvr", kViolet},
                                           {"blue", kBlue},
                                           {"green", kGreen},
                                           {"yellow", kYellow},
                                           {"paper", kPaper},
                                           {"ink", kInk}})
            solid(std::string(name) + ".png", colour);
        // The test's frame refers to this layout as picture_part.xml alone, so it is written to
        // the same folder as picture.xml.
        m_content.write("resource/ui/frames/picture_part.xml", R"(<Layout Name="part">
            <Image Name="dot" W="40" H="40" X="10" Y="10" Image="test/red.png"/></Layout>)");
    }

    // Writes a 12 by 12 picture of one colour. The widgets stretch it to their own sizes, and a
    // single colour stays the same under scaling, so exact pixel checks remain possible.
    void solid(const std::string& name, engine::Color3 colour) const
    {
        engine::Image image(12, 12);
        for (engine::Color4& pixel : image.pixels())
            pixel = engine::Color4{colour.r, colour.g, colour.b, engine::kOpaque};
        // Writing empty text first gives the path of the file, which savePng then fills. The
        // layouts name the same file without the leading resource folder, as in test/red.png.
        image.savePng(m_content.write("resource/test/" + name, ""));
    }
};

// Samples are taken well inside or outside each widget, away from edges. When a widget is moved in
// the XML, its sample points below have to move with it.
TEST_F(FramePictureTest, AnOlderFrameDrawsEachKindOfWidget)
{
    // X and Y give the lower left corner of a widget, with y counted upwards, and children count
    // from their parent. The red dot of the nested part therefore starts at 780 + 20 + 10 = 810
    // across and 20 + 20 + 10 = 50 up, and its centre is (830, 70).
    m_content.write("resource/ui/frames/picture.xml", R"(<Layout Name="picture" W="1024" H="768"
            Background="{1,test/back.png}">
        <Image Name="plain" X="20" Y="20" W="100" H="100" Image="test/red.png"/>
        <Image Name="drawnGrey" X="140" Y="20" W="100" H="100" Image="test/violet.pvr.png"/>
        <Image Name="fileGrey" X="260" Y="20" W="100" H="100" Image="test/violet.png"/>
        <TimerImage Name="timer" X="380" Y="20" W="100" H="100" Image="{1,test/yellow.png}"/>
        <CheckBox Name="check" X="500" Y="20" W="60" H="60" Background="{1,test/paper.png}"
                  Filler="{1,test/ink.png}" Filler_W="20" Filler_H="20" Touch="1"/>
        <Button Name="go" X="600" Y="20" W="140" H="50" Text="Go" NormalImg="test/green.png"/>
        <Canvas Name="panel" X="780" Y="20" W="200" H="120" Background="{1,test/paper.png}">
            <Custom Name="part" X="20" Y="20" W="60" H="60" File="picture_part.xml"/>
        </Canvas>
        <ProgressEx Name="simple" X="20" Y="150" W="200" H="20" ProgressImage="test/blue.png"
                    ProgressBackground="test/paper.png" MaxValue="100" CurValue="50"/>
        <Progress Name="layered" X="260" Y="146" W="108" H="28" InsideDist="8" Direction="3"
                  ProgressImage="{1,test/green.png};" MaxValue="10" CurValue="5"/>
        <EditBox Name="name" X="20" Y="200" W="240" H="44" Padding="{6,4}"/>
        <Label Name="title" X="20" Y="300" W="400" H="40" Text="Older frame" Color="250,246,236" FSize="28"/>
        <LabelBMP Name="score" X="440" Y="300" W="200" H="40" File="ui/font/font_0.fnt" Text="1234"/>
        <ListBox Name="rows" X="700" Y="200" W="240" H="200" ScrollViewDir="1">
            <Template Name="row" W="240" H="40" Background="{1,test/paper.png}">
                <Image Name="swatch" X="5" Y="5" W="30" H="30" Image="test/blue.png"/>
                <Label Name="caption" X="45" Y="5" W="190" H="30" FSize="20" Color="20,20,30" TextAlignment="0"/>
            </Template>
        </ListBox>
    </Layout>)");
    const std::unique_ptr<D_Frame> frame(D_Frame::createWithFile("ui/frames/picture.xml"));
    // The calls below go through the pointer, so a frame that failed to load has to end the test
    // here.
    ASSERT_TRUE(frame);
    frame->Get<D_Image>("drawnGrey")->SetGray(true);
    frame->Get<D_Image>("fileGrey")->SetGray(true);
    frame->Get<D_TimerImage>("timer")->setPercentage(25);
    frame->Get<D_EditBox>("name")->SetBackground("test/paper.png");
    frame->Get<D_EditBox>("name")->SetText("Keeper");
    // The slider is made in code and not read from the XML, so it gets its position and its name
    // in the frame by hand.
    auto* slider = engine::make<D_Slider>("volume", 0, 0);
    slider->setPosition(440, 200);
    frame->Append(slider, "volume");
    auto* rows = frame->Get<D_ListBox>("rows");
    // Eight rows of 40 make 320, more than the view's 200, so five rows show and the rest must be
    // cut off at the edge.
    for (int index = 0; index < 8; ++index)
    {
        D_Canvas* row = rows->Append(false);
        // The cast is unchecked and relies on the template declaring caption as a Label.
        static_cast<D_Label*>(row->GetControl("caption"))->SetText(("Row " + std::to_string(index)).c_str());
    }
    advance();
    tap({530, 50});
    // Checking the state before the picture tells a tap that missed from a filler that was not
    // drawn.
    ASSERT_TRUE(frame->Get<D_CheckBox>("check")->IsChecked());

    const engine::Image shot = screenshot("older_frame");
    EXPECT_TRUE(pixelIs(shot, 5, 5, kBack));
    EXPECT_TRUE(pixelIs(shot, 70, 70, kRed));
    // Violet is (200, 40, 160), so its grey is 20 + 24 + 48 = 92 in each channel. Both pictures
    // must give it, whichever file name they were loaded from.
    EXPECT_TRUE(pixelIs(shot, 190, 70, {kVioletGrey, kVioletGrey, kVioletGrey}));
    EXPECT_TRUE(pixelIs(shot, 310, 70, {kVioletGrey, kVioletGrey, kVioletGrey}));
    // A quarter of the sweep: from twelve o'clock to three.
    EXPECT_TRUE(pixelIs(shot, 455, 95, kYellow));
    // The timer's centre is (430, 70). This point lies in its upper left quarter and the next one
    // in its lower right, which the sweep has not reached, so the background shows.
    EXPECT_TRUE(pixelIs(shot, 405, 95, kBack));
    EXPECT_TRUE(pixelIs(shot, 455, 45, kBack));
    EXPECT_TRUE(pixelIs(shot, 530, 50, kInk));
    // A corner of the check box, outside the 20 by 20 filler, still shows the box's own
    // background.
    EXPECT_TRUE(pixelIs(shot, 506, 26, kPaper));
    // Near the button's corner, clear of the text in its middle.
    EXPECT_TRUE(pixelIs(shot, 610, 30, kGreen));
    EXPECT_TRUE(pixelIs(shot, 790, 30, kPaper));
    EXPECT_TRUE(pixelIs(shot, 830, 70, kRed));
    // Half of each bar.
    EXPECT_TRUE(pixelIs(shot, 60, 160, kBlue));
    // The bar runs from 20 to 220 and stands at 50 of 100, so its fill ends at 120, between the
    // two samples.
    EXPECT_TRUE(pixelIs(shot, 180, 160, kPaper));
    EXPECT_TRUE(pixelIs(shot, 280, 160, kGreen));
    // This bar has no background picture, so its unfilled half shows the frame behind it.
    EXPECT_TRUE(pixelIs(shot, 340, 160, kBack));
    EXPECT_TRUE(pixelIs(shot, 250, 222, kPaper));
    // The list's first row at its top, the fifth at its bottom, and nothing of it outside the view.
    EXPECT_TRUE(pixelIs(shot, 720, 380, kBlue));
    // The fifth row spans 200 to 240 and its swatch 205 to 235, which puts the middle at 220.
    EXPECT_TRUE(pixelIs(shot, 720, 220, kBlue));
    EXPECT_TRUE(pixelIs(shot, 900, 385, kPaper));
    EXPECT_TRUE(pixelIs(shot, 720, 410, kBack));
    EXPECT_TRUE(pixelIs(shot, 720, 190, kBack));

    // Some text of each kind of label shows in its box.
    const auto lightPixelsIn = [&shot](int left, int bottom, int width, int height) {
        // Light means above 200 in all three channels. The frame's background and the button's
        // green both fall short of that, so what is counted in these boxes comes from the text. A
        // box over paper would count the paper too.
        int count = 0;
        for (int y = bottom; y < bottom + height; ++y)
            for (int x = left; x < left + width; ++x)
            {
                // The picture stores its top row first while the test counts y from the bottom. In
                // a shot 768 high, y 300 reads row 467.
                const engine::Color4& pixel = shot.at(x, shot.height() - 1 - y);
                count += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
            }
        return count;
    };
    EXPECT_GT(lightPixelsIn(20, 300, 400, 40), 100);
    EXPECT_GT(lightPixelsIn(440, 300, 200, 40), 100);
    EXPECT_GT(lightPixelsIn(600, 20, 140, 50), 20);
}

} // namespace
