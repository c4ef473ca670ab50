/*
 * Exercises the smaller controls through what a screen would do with them: touches, new values,
 * passing time and cloning. The fixture supplies a canvas in the test scene and a recorder that
 * notes which control called back and how often. Time moves only when a test calls advance(), so
 * running sweeps and countdowns can be read at chosen moments. Where a control wraps an engine
 * node, the tests compare the control's answers with the state of that node.
 */
#include "Engine/nodes/ControlSlider.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "support/UITest.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_CheckBox.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_LabelBMP.h"
#include "ui/controls/D_Progress.h"
#include "ui/controls/D_Scale9Sprite.h"
#include "ui/controls/D_Slider.h"
#include "ui/controls/D_TimerImage.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/layoutframe/D_Frame.h"

using testing::ElementsAre;

namespace
{

// Event target whose handler stores the sender, so a test can check both who called and that
// nobody called twice.
class Recorder : public D_EventTarget
{
public:
    void onEvent(D_Control* control) { calls.push_back(control); }

    // Plain pointers in the order of the calls; the tests only count and compare them.
    std::vector<D_Control*> calls;
};

class SmallWidgetsTest : public UITest
{
protected:
    SmallWidgetsTest() { canvas = m_scene.add(engine::make<D_Canvas>(1024.0f, 768.0f)); }

    D_Canvas* canvas;
    Recorder recorder;
};

TEST_F(SmallWidgetsTest, AFramesBackgroundSwallowsTouchesMeantForWhatLiesBehind)
{
    auto* behind = engine::make<D_Control>();
    behind->setContentSize(engine::Size(100, 100));
    behind->setPosition(100, 100);
    behind->SetTouchEnable(true);
    behind->SetEvtPriority(5);
    behind->AppendEvent(D_UI_EvtType::Release, &recorder, &Recorder::onEvent);
    m_scene.add(behind);
    // The frame covers 0 to 300 both ways and the control behind it 100 to 200, so a tap at (150,
    // 150) lands on both.
    D_Frame frame("cover", 300, 300);
    frame.SetBackground(D_CtrlImgType::File, "ui/kit/panel.png", false);
    m_scene->addChild(frame.GetCanvas());
    advance();

    tap({150, 150});
    EXPECT_TRUE(recorder.calls.empty());
    // The swallowed touch does not reach the map either.
    EXPECT_EQ(touchesOnMap(), 0);
    // Outside the background the touch goes on.
    frame.GetCanvas()->setPosition(400, 400);
    tap({150, 150});
    EXPECT_EQ(recorder.calls.size(), 1u);
    // The frame goes back over the control, but without its background. The tap now passes, so it
    // is the background that takes touches and not the frame's canvas.
    frame.ShowBackground(false);
    frame.GetCanvas()->setPosition(0, 0);
    tap({150, 150});
    EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST_F(SmallWidgetsTest, ABitmapLabelFillsNineTenthsOfItsHeightWithOneLine)
{
    auto* label = engine::make<D_LabelBMP>(200, 40, "ui/font/font_0.fnt");
    const engine::LabelBMFont* text = label->GetLabel();
    ASSERT_TRUE(text);
    // Nine tenths of 40 is 36. The content size is unscaled, hence the multiplication by the
    // scale.
    EXPECT_FLOAT_EQ(text->getContentSize().height * text->getScale(), 36);
    const float scale = text->getScale();
    label->SetText("1234");
    EXPECT_EQ(label->GetText(), "1234");
    // The scale follows from the height of one line, so another text of one line leaves it alone.
    EXPECT_FLOAT_EQ(text->getScale(), scale);
    EXPECT_EQ(label->getFntFile(), "ui/font/font_0.fnt");
    // A font that cannot be read leaves an empty control.
    auto* broken = engine::make<D_LabelBMP>(200, 40, "ui/font/none.fnt");
    // With no font there is no text node to keep the string, so the call has no effect and the
    // text reads back empty.
    broken->SetText("x");
    EXPECT_EQ(broken->GetText(), "");
}

TEST_F(SmallWidgetsTest, ATimerPictureSweepsToAValueOrRunsDownAndCallsOnce)
{
    auto* timer = engine::make<D_TimerImage>(60, 60, engine::ProgressTimerType::Radial);
    timer->setPercentage(40);
    // Before an image is set there is no node to hold a percentage, so the 40 reads back as 0.
    EXPECT_EQ(timer->getPercentage(), 0);
    timer->SetImage(D_CtrlImgType::File, "ui/kit/round.png");
    canvas->Append(timer, "timer");
    // Held, so that a new node cannot take its address.
    const engine::Ref<engine::ProgressTimer> node = timer->GetTimer();
    ASSERT_TRUE(node);
    // The picture is stretched to the control's width: 60 / 80 = 0.75.
    EXPECT_FLOAT_EQ(node->getScaleX(), 60.0f / 80);
    // An empty path keeps the picture that is shown; ClearImage, at the end of this test, is what
    // removes it.
    timer->SetImage(D_CtrlImgType::File, "");
    EXPECT_EQ(timer->GetTimer(), node);

    // A duration of 0 sets the value at once, without waiting for advance().
    timer->SetProgressValue(50, 0);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 50);
    // The countdown starts from full and not from the 50 just set: after 1.5 of its 3 seconds it
    // stands near 50, where a start from 50 would have given 25.
    timer->RunCDTime(3, &recorder, &Recorder::onEvent);
    EXPECT_TRUE(node->isReverseDirection());
    advance(1.5f);
    EXPECT_NEAR(timer->getPercentage(), 50, 1);
    // 1.5 + 1.6 = 3.1 seconds, just past the end, so the callback has run with the timer as its
    // sender. The extra second afterwards shows that it does not repeat.
    advance(1.6f);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_THAT(recorder.calls, ElementsAre(static_cast<D_Control*>(timer)));
    advance(1);
    EXPECT_EQ(recorder.calls.size(), 1u);

    // A sweep to a value cancels a countdown.
    timer->RunCDTime(3, &recorder, &Recorder::onEvent);
    advance(1);
    timer->SetProgressValue(50, 2);
    EXPECT_FALSE(node->isReverseDirection());
    advance(1);
    // After one of three seconds the countdown stood near 67, and the sweep goes down from there.
    // A sweep that started from 0 would still be below 50 here.
    EXPECT_GT(timer->getPercentage(), 50);
    advance(1.1f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 50);
    // Runs well past the moment when the cancelled countdown would have ended; the count of calls
    // stays at 1 because its callback was dropped too.
    advance(3);
    EXPECT_EQ(recorder.calls.size(), 1u);

    timer->SetImage(D_CtrlImgType::File, "ui/kit/badge.png");
    EXPECT_NE(timer->GetTimer(), node);
    timer->ClearImage();
    EXPECT_FALSE(timer->GetTimer());
    EXPECT_EQ(timer->GetImageType(), D_CtrlImgType::None);
}

TEST_F(SmallWidgetsTest, TheSliderRunsFromNoneToFiveAndIsFoundByItsTag)
{
    auto* control = engine::make<D_Slider>("volume", 3, 4);
    canvas->Append(control, "volume");
    control->setPosition(100, 100);
    // The engine slider is a child of the control and is looked up by its tag, so the tag has to
    // stay unique among the children.
    auto* slider = dynamic_cast<engine::ControlSlider*>(control->getChildByTag(D_Slider::kSliderTag));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->getMinimumValue(), 0);
    EXPECT_EQ(slider->getMaximumValue(), 5);
    advance();
    const float width = slider->getContentSize().width;
    // The tap lies at 0.6 of the width, and 0.6 of the range from 0 to 5 is 3. The tolerance of
    // 0.05 is one hundredth of that range.
    tap({100 + width * 0.6f, 100 + slider->getContentSize().height / 2});
    EXPECT_NEAR(slider->getValue(), 3, 0.05f);
}

TEST_F(SmallWidgetsTest, ACloneCopiesEveryKindButTextBoxesAndKeepsTheValues)
{
    auto* source = engine::make<D_Canvas>(300.0f, 200.0f);
    auto* bar = engine::make<D_Progress>(100.0f, 20.0f);
    bar->SetMaximum(10);
    bar->AppendContent(D_CtrlImgType::File, "ui/kit/bar_fill.png", -1);
    bar->SetContentValue(7, false);
    source->Append(bar, "bar");
    auto* simple = engine::make<D_ProgressEx>(100.0f, 20.0f);
    simple->SetContentImage(D_CtrlImgType::File, "ui/kit/bar_fill.png");
    simple->SetContentValue(30);
    source->Append(simple, "simple");
    auto* box = engine::make<D_CheckBox>(30, 30);
    box->SetFiller(D_CtrlImgType::File, "ui/kit/badge.png", 10, 10);
    source->Append(box, "box");
    auto* timer = engine::make<D_TimerImage>(30, 30, engine::ProgressTimerType::Bar);
    timer->SetImage(D_CtrlImgType::File, "ui/kit/round.png");
    timer->setPercentage(60);
    source->Append(timer, "timer");
    auto* image = engine::make<D_Image>(30.0f, 30.0f);
    image->SetSizeMode(D_ImgSizeMode::Fit);
    image->SetImage(D_CtrlImgType::File, "ui/kit/round.png");
    image->setTag(4);
    source->Append(image, "image");
    // The text box stands between two other controls, so the clone must skip it and still go on to
    // the label after it.
    source->Append(engine::make<D_EditBox>(100, 30, 2, 2, 0), "edit");
    auto* label = engine::make<D_Label>(100.0f, 30.0f);
    label->SetText("Copied");
    source->Append(label, "label");

    const engine::Ref<D_Canvas> copy = source->Clone();
    std::vector<std::string> names;
    for (const D_Control* control : copy->GetControls())
        names.push_back(control->GetName());
    // The copies come in the order in which the source received its controls, with only "edit"
    // missing.
    EXPECT_THAT(names, ElementsAre("bar", "simple", "box", "timer", "image", "label"));
    // The value of the layered bar comes with it, after its layer.
    EXPECT_EQ(static_cast<D_Progress*>(copy->GetControl("bar"))->GetCurrentValue(0), 7);
    // The casts check no types, so each name has to stand for the same kind of control as in the
    // source built above.
    EXPECT_EQ(static_cast<D_ProgressEx*>(copy->GetControl("simple"))->GetCurrentValue(), 30);
    // The filler has a size of its own, 10 here, apart from the 30 of the box around it.
    EXPECT_EQ(static_cast<D_CheckBox*>(copy->GetControl("box"))->GetFillerWidth(), 10);
    EXPECT_EQ(static_cast<D_TimerImage*>(copy->GetControl("timer"))->GetTimerType(), engine::ProgressTimerType::Bar);
    EXPECT_FLOAT_EQ(static_cast<D_TimerImage*>(copy->GetControl("timer"))->getPercentage(), 60);
    EXPECT_EQ(static_cast<D_Image*>(copy->GetControl("image"))->GetSizeMode(), D_ImgSizeMode::Fit);
    EXPECT_EQ(copy->GetControl("image")->getTag(), 4);
    EXPECT_EQ(static_cast<D_Label*>(copy->GetControl("label"))->GetText(), "Copied");
    engine::Ref<D_Canvas> keep(source);
}

} // namespace
