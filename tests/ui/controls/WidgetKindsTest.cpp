/*
 * Controls are made in code, without a layout, and judged by the sprites, labels and event calls
 * that come out of them. The fixture lays a canvas at the origin of the scene; append puts a
 * control on it and runs a frame, after which touches go to points in the same coordinates. Events
 * come back through the recorder as strings in the order raised, so one comparison shows both what
 * fired and how often. Pictures of known pixel size are written first, so that expected scales,
 * positions and crops can be worked out by hand.
 */
#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/ControlButton.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "support/UITest.h"
#include "ui/controls/D_Button.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_CheckBox.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Progress.h"

using testing::ElementsAre;

namespace
{

class Recorder : public D_EventTarget
{
public:
    void onPress(D_Control* control) { calls.push_back("press " + control->GetName()); }
    void onRelease(D_Control* control) { calls.push_back("release " + control->GetName()); }
    void onEnd(D_Control* control) { calls.push_back("end " + control->GetName()); }

    std::vector<std::string> calls;
};

// A canvas over the whole window at the origin, so that local points are design points.
class WidgetKindsTest : public UITest
{
protected:
    WidgetKindsTest() { canvas = m_scene.add(engine::make<D_Canvas>(1024.0f, 768.0f)); }

    // A picture of one colour, written into the scratch content; returns the name the client uses.
    std::string picture(const std::string& name, int width, int height,
                        engine::Color4 colour = engine::Color4{200, 40, 40, 255}) const
    {
        engine::Image image(width, height);
        for (engine::Color4& pixel : image.pixels())
            pixel = colour;
        const std::string path = "test/" + name;
        // The file lands under resource/, but the returned name leaves that prefix out:
        // "square.png" is written to resource/test/square.png and loaded as test/square.png. The
        // write comes first because it yields the path that savePng then fills.
        image.savePng(m_content.write("resource/" + path, ""));
        return path;
    }

    // Name and position are set and a frame has run before this returns, so a test can touch the
    // control at once.
    template <class T>
    T* append(T* control, const std::string& name, engine::Point at)
    {
        control->setPosition(at);
        canvas->Append(control, name);
        advance();
        return control;
    }

    D_Canvas* canvas;
    Recorder recorder;
};

TEST_F(WidgetKindsTest, APictureFitsItsControlByTheSizeMode)
{
    const std::string square = picture("square.png", 50, 50);
    // The picture is 50 by 50 and the control 100 by 50. Fit takes the smaller ratio, min(100 /
    // 50, 50 / 50) = 1, and centres the rest: (100 - 50) / 2 = 25. Stretch scales the axes apart,
    // 2 and 1, which leaves nothing to centre. Original stays at 1 and is centred like Fit.
    const struct
    {
        D_ImgSizeMode mode;
        float scaleX, scaleY, x, y;
    } cases[] = {
        {D_ImgSizeMode::Fit, 1, 1, 25, 0},
        {D_ImgSizeMode::Stretch, 2, 1, 0, 0},
        {D_ImgSizeMode::Original, 1, 1, 25, 0},
    };
    for (const auto& each : cases)
    {
        auto* image = engine::make<D_Image>(100.0f, 50.0f);
        image->SetSizeMode(each.mode);
        image->SetImage(D_CtrlImgType::File, square.c_str());
        const engine::Sprite* sprite = image->GetSprite();
        ASSERT_TRUE(sprite);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), each.scaleX) << static_cast<int>(each.mode);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), each.scaleY) << static_cast<int>(each.mode);
        EXPECT_EQ(sprite->getPosition(), engine::Point(each.x, each.y)) << static_cast<int>(each.mode);
    }

    // A missing picture keeps the name and shows nothing, without dividing by its zero size.
    auto* missing = engine::make<D_Image>(100.0f, 50.0f);
    missing->SetImage(D_CtrlImgType::File, "test/none.png");
    EXPECT_EQ(missing->GetImageFile(), "test/none.png");
    EXPECT_FLOAT_EQ(missing->GetSprite()->getScaleX(), 1.0f);
    missing->SetImage(D_CtrlImgType::File, "");
    EXPECT_EQ(missing->GetImageFile(), "test/none.png");
}

TEST_F(WidgetKindsTest, APressedPictureShrinksAndOnlyAReleaseOnItCounts)
{
    auto* image = append(engine::make<D_Image>(100.0f, 50.0f), "icon", {100, 100});
    image->SetSizeMode(D_ImgSizeMode::Fit);
    image->SetImage(D_CtrlImgType::File, picture("square.png", 50, 50).c_str());
    image->SetTouchEnable(true);
    image->AppendEvent(D_UI_EvtType::Press, &recorder, &Recorder::onPress);
    image->AppendEvent(D_UI_EvtType::Release, &recorder, &Recorder::onRelease);
    advance();

    // The control covers x 100 to 200 and y 100 to 150, so this is its middle; the drag of 200
    // then ends at x 350, well off it.
    press({150, 125});
    EXPECT_FLOAT_EQ(image->GetSprite()->getScaleX(), 0.85f);
    // The shrunk picture stays centred: 50 * 0.85 = 42.5 wide, which leaves (100 - 42.5) / 2 =
    // 28.75 on the left.
    EXPECT_FLOAT_EQ(image->GetSprite()->getPositionX(), (100 - 50 * 0.85f) / 2);
    dragBy({200, 0});
    release();
    // Back at its scale, in the corner.
    EXPECT_FLOAT_EQ(image->GetSprite()->getScaleX(), 1.0f);
    EXPECT_EQ(image->GetSprite()->getPosition(), engine::Point(0, 0));
    EXPECT_THAT(recorder.calls, ElementsAre("press icon"));

    tap({150, 125});
    EXPECT_THAT(recorder.calls, ElementsAre("press icon", "press icon", "release icon"));

    // Without zoom, a release anywhere counts.
    image->SetZoomEnable(false);
    press({150, 125});
    dragBy({200, 0});
    release();
    EXPECT_EQ(recorder.calls.back(), "release icon");
}

TEST_F(WidgetKindsTest, AGreyPictureIsBuiltOnceAndTheColoursComeBack)
{
    const std::string name = picture("tinted.png", 4, 4, engine::Color4{100, 50, 200, 255});
    auto* image = append(engine::make<D_Image>(4.0f, 4.0f), "icon", {0, 0});
    image->SetImage(D_CtrlImgType::File, name.c_str());
    engine::Texture* colours = image->GetSprite()->getTexture();

    image->SetGray(true);
    // The grey copy sits in the shared cache under the picture's name with "_gray" added. Getting
    // the same pointer after a second SetGray(true) shows that it was looked up and not built
    // again.
    engine::Texture* grey = engine::TextureCache::shared().textureForKey(name + "_gray");
    ASSERT_TRUE(grey);
    EXPECT_EQ(image->GetSprite()->getTexture(), grey);
    image->SetGray(false);
    EXPECT_EQ(image->GetSprite()->getTexture(), colours);
    image->SetGray(true);
    EXPECT_EQ(engine::TextureCache::shared().textureForKey(name + "_gray"), grey);
    EXPECT_EQ(image->GetSprite()->getTexture(), grey);
    // A new picture is never grey.
    image->SetImage(D_CtrlImgType::File, name.c_str());
    EXPECT_FALSE(image->IsGray());
}

TEST_F(WidgetKindsTest, AnAnimationPlaysItsRoundsThenShowsThePictureAgainAndCallsOnce)
{
    auto* image = append(engine::make<D_Image>(10.0f, 10.0f), "anim", {0, 0});
    image->SetImage(D_CtrlImgType::File, "test/rest.png");
    for (const char* frame : {"test/1.png", "test/2.png", "test/3.png"})
        image->AppendAnimFrame(D_CtrlImgType::File, frame);
    // The interval equals the step of the loop below, so each advance carries the animation on by
    // one tick.
    image->SetAnimInterval(0.1f);
    image->PlayAnim(&recorder, &Recorder::onEnd, 2);
    // A second play while one runs changes nothing.
    image->PlayAnim(&recorder, &Recorder::onEnd, 5);

    std::vector<std::string> shown;
    for (int tick = 0; tick < 10; ++tick)
    {
        advance(0.1f);
        shown.push_back(image->GetImageFile());
    }
    // A round of three frames takes four ticks: three that show a frame and one, with the last
    // frame still up, that closes the round. Two rounds end on tick 2 * 4 = 8, which puts the
    // resting picture back and raises the end event. Had the second PlayAnim replaced the first,
    // its 5 rounds would still be running after the tenth tick.
    EXPECT_THAT(shown, ElementsAre("test/1.png", "test/2.png", "test/3.png", "test/3.png", "test/1.png", "test/2.png",
                                   "test/3.png", "test/rest.png", "test/rest.png", "test/rest.png"));
    EXPECT_THAT(recorder.calls, ElementsAre("end anim"));
    EXPECT_FALSE(image->IsAnimPlaying());
}

TEST_F(WidgetKindsTest, APictureTakenOffStageAndPutBackEndsItsRound)
{
    auto* image = append(engine::make<D_Image>(10.0f, 10.0f), "anim", {0, 0});
    image->SetImage(D_CtrlImgType::File, "test/rest.png");
    for (const char* frame : {"test/1.png", "test/2.png", "test/3.png"})
        image->AppendAnimFrame(D_CtrlImgType::File, frame);
    image->SetAnimInterval(0.1f);
    image->PlayAnim(&recorder, &Recorder::onEnd, 1);
    advance(0.1f);
    ASSERT_EQ(image->GetImageFile(), "test/1.png");

    // Leaving marks it idle; back on stage, the next tick finds no frame at that index and ends the round.
    const engine::Ref<D_Image> keep(image);
    // The parent is read before the removal, because a control off the stage has none. The
    // reference above keeps the image alive while no parent holds it.
    engine::Node* parent = image->getParent();
    image->removeFromParentAndCleanup(false);
    EXPECT_FALSE(image->IsAnimPlaying());
    parent->addChild(image);
    advance(0.1f);
    EXPECT_EQ(image->GetImageFile(), "test/rest.png");
    EXPECT_THAT(recorder.calls, ElementsAre("end anim"));
}

TEST_F(WidgetKindsTest, ASimpleBarCropsItsFillToTheValue)
{
    auto* bar = engine::make<D_ProgressEx>(166.0f, 24.0f);
    bar->SetContentImage(D_CtrlImgType::File, picture("fill.png", 200, 10).c_str());
    bar->SetProBackground(D_CtrlImgType::File, picture("track.png", 20, 10).c_str());
    // This is the width of the crop in pixels of the picture, not on the screen. The scale of 166
    // / 200 = 0.83 is a separate factor, so a crop of 50 covers 41.5 units of the control.
    const auto shown = [bar] { return bar->GetContentSprite()->getTextureRect().size.width; };
    // Stretched over the control from the whole picture.
    EXPECT_FLOAT_EQ(bar->GetContentSprite()->getScaleX(), 166.0f / 200);
    // The crop is the picture's width times value over maximum: 200 * 25 / 100 = 50. A value above
    // the maximum is stored as the maximum, so 150 becomes 100. A negative one is stored as it is,
    // and only the crop is held at 0.
    const struct
    {
        int value, stored;
        float pixels;
    } cases[] = {{25, 25, 50}, {150, 100, 200}, {-5, -5, 0}, {100, 100, 200}};
    for (const auto& each : cases)
    {
        bar->SetContentValue(each.value);
        EXPECT_EQ(bar->GetCurrentValue(), each.stored) << each.value;
        EXPECT_FLOAT_EQ(shown(), each.pixels) << each.value;
    }
    bar->ModifyContentValue(-10);
    EXPECT_EQ(bar->GetCurrentValue(), 90);
    EXPECT_FLOAT_EQ(shown(), 180);
    // A bar without a maximum shows nothing rather than dividing by it.
    bar->SetMaximum(0);
    bar->SetContentValue(10);
    EXPECT_FLOAT_EQ(shown(), 0);
}

TEST_F(WidgetKindsTest, ALayeredBarFillsFromItsEdgeAndAnimatesOneStepAFrame)
{
    auto* bar = append(engine::make<D_Progress>(108.0f, 28.0f), "bar", {0, 0});
    bar->SetInsideDist(8);
    bar->AppendContent(D_CtrlImgType::File, picture("layer.png", 20, 10).c_str(), -1);
    bar->SetMaximum(80);
    bar->SetDirection(D_ProgressDir::FromRight);
    bar->SetContentValue(40, false);
    const engine::Scale9Sprite* layer = bar->GetContents().front()->m_sprite;
    // The inside distance of 8 comes off the width, which leaves 100 with a margin of 4 on each
    // side. A value of 40 out of 80 fills 50 of that. Counted from the right, the layer starts at
    // 108 - 4 - 50 = 54.
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.5f);
    EXPECT_EQ(layer->getPosition(), engine::Point(54, 4));
    // The middle argument is the layer's index. 500 is cut to the maximum of 80, and an index
    // without a layer, such as 3, reads as 0.
    bar->SetContentValue(500, 0, false);
    EXPECT_EQ(bar->GetCurrentValue(0), 80);
    EXPECT_EQ(bar->GetCurrentValue(3), 0);

    bar->SetDirection(D_ProgressDir::FromLeft);
    bar->SetContentValue(0, false);
    // The bar was emptied without animation first, so the climb starts from 0. It gains one unit a
    // frame: 1 / 80 after the first and 40 / 80 after the fortieth; by the frame after that the
    // animation is over.
    bar->SetContentValue(40, true);
    EXPECT_TRUE(bar->IsAnimating());
    advance();
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f / 80);
    for (int frame = 1; frame < 40; ++frame)
        advance();
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.5f);
    advance();
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_EQ(bar->GetCurrentValue(0), 40);
}

TEST_F(WidgetKindsTest, ThePoolHandsBarsBackAtTheSizeAskedAndOffTheirParent)
{
    ProgressManager& pool = *ProgressManager::Instance();
    D_ProgressEx* first = pool.CreateEx(166, 24);
    canvas->addChild(first);
    first->SetMaximum(50);
    pool.DestoryEx(first);
    // The pointer is still good after DestoryEx because the pool keeps its own bars for reuse,
    // which the next CreateEx shows by returning this one.
    EXPECT_FALSE(first->getParent());
    D_ProgressEx* again = pool.CreateEx(80, 10);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->getContentSize(), engine::Size(80, 10));
    // The size is set anew, but the maximum of 50 is left from the earlier use, so whoever takes a
    // bar from the pool has to set the maximum it needs.
    EXPECT_EQ(again->GetMaximum(), 50);
    // One that the pool did not make is only taken off.
    auto* stranger = engine::make<D_ProgressEx>(10.0f, 10.0f);
    canvas->addChild(stranger);
    const std::size_t free = pool.FreeCountEx();
    pool.DestoryEx(stranger);
    EXPECT_FALSE(stranger->getParent());
    EXPECT_EQ(pool.FreeCountEx(), free);

    D_Progress* layered = pool.Create(100, 20);
    EXPECT_EQ(layered->GetInsideDist(), 8);
    EXPECT_EQ(layered->GetDirection(), D_ProgressDir::FromLeft);
    pool.Destory(layered);
    EXPECT_EQ(pool.Create(60, 12), layered);
    EXPECT_EQ(layered->getContentSize(), engine::Size(60, 12));
}

TEST_F(WidgetKindsTest, AButtonRaisesItsEventsThroughItsPushButtonUntilDisabled)
{
    auto* button = append(engine::make<D_Button>(120, 40, "Train"), "train", {100, 100});
    button->SetNormalImg("ui/kit/button_green.png");
    button->AppendEvent(D_UI_EvtType::Press, &recorder, &Recorder::onPress);
    button->AppendEvent(D_UI_EvtType::Release, &recorder, &Recorder::onRelease);
    engine::ControlButton* push = button->GetPushButton();
    EXPECT_FLOAT_EQ(push->getTitleLabel()->getFontSize(), 20);
    EXPECT_EQ(button->GetText(), "Train");
    EXPECT_EQ(push->getContentSize(), engine::Size(120, 40));

    tap({160, 120});
    EXPECT_THAT(recorder.calls, ElementsAre("press train", "release train"));
    // Lifted off the button: pressed, but not released.
    press({160, 120});
    dragBy({300, 0});
    release();
    EXPECT_EQ(recorder.calls.size(), 3u);

    button->SetText("Upgrade");
    button->SetFontSize(14);
    EXPECT_EQ(push->getTitleForState(engine::ControlState::Disabled), "Upgrade");
    EXPECT_FLOAT_EQ(push->getTitleTTFSizeForState(engine::ControlState::Selected), 14);

    button->SetEnabled(false);
    // Disabling acts on the inner push button, while the control's own flag still reads true. Ask
    // the push button when it matters whether taps get through.
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_FALSE(push->isEnabled());
    tap({160, 120});
    EXPECT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(button->GetText(), "Upgrade");
}

TEST_F(WidgetKindsTest, ACheckBoxTogglesItsMarkAtEachTouch)
{
    auto* box = append(engine::make<D_CheckBox>(50, 30), "box", {200, 200});
    box->SetBackground(D_CtrlImgType::File, picture("box.png", 10, 10).c_str());
    box->SetFiller(D_CtrlImgType::File, picture("mark.png", 10, 10).c_str(), 20, 20);
    engine::Sprite* mark = box->GetFillerSprite();
    // The mark is centred: (50 - 20) / 2 = 15 and (30 - 20) / 2 = 5. Its 10 pixel picture is
    // scaled by 2 to reach the 20 asked for. The sprite exists from here on but stays hidden until
    // the box is checked.
    EXPECT_EQ(mark->getPosition(), engine::Point(15, 5));
    EXPECT_FLOAT_EQ(mark->getScaleX(), 2);
    EXPECT_FALSE(mark->isVisible());
    box->SetFiller(D_CtrlImgType::File, "", 5, 5);
    EXPECT_EQ(box->GetFillerSprite(), mark);

    // Off until its touch flag is set.
    tap({225, 215});
    EXPECT_FALSE(box->IsChecked());
    box->SetTouchEnable(true);
    tap({225, 215});
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(mark->isVisible());
    tap({225, 215});
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(mark->isVisible());
    tap({300, 300});
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(box->GetBackgroundFile(), "test/box.png");
}

} // namespace
