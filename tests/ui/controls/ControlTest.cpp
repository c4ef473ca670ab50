/*
 * Checks the D_ controls, mostly on a running scene: the fixture sets up a canvas with one button,
 * and a test sends touches, changes flags or the tree, then reads the recorded events or the
 * controls' state. A canvas holds its controls by name, so lookup, hiding, removal and cloning go
 * through it, while events go to pairs of target object and method. A touch that no control takes
 * is counted on the map, and that count runs on through a test.
 */
#include "Engine/base/Log.h"
#include "Engine/base/WeakRef.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "support/CostGrowth.h"
#include "support/UITest.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Label.h"

using testing::ElementsAre;

namespace
{

// Events are bound to this object's address, so it has to stay in place while a control can still
// raise them. An entry is the event and the control's name, in the order of the calls.
class Recorder : public D_EventTarget
{
public:
    void onPress(D_Control* control) { calls.push_back("press " + control->GetName()); }
    void onRelease(D_Control* control) { calls.push_back("release " + control->GetName()); }
    void onHold(D_Control* control) { calls.push_back("hold " + control->GetName()); }

    std::vector<std::string> calls;
};

// A canvas of 400 x 300 at (100, 100) on the running scene, holding a 100 x 100 control "button" at (50, 50).
class ControlTest : public UITest
{
protected:
    ControlTest()
    {
        canvas = m_scene.add(engine::make<D_Canvas>(400.0f, 300.0f));
        canvas->setPosition(100, 100);
        button = engine::make<D_Control>();
        button->setContentSize(engine::Size(100, 100));
        button->setPosition(50, 50);
        button->SetTouchEnable(true);
        canvas->Append(button, "button");
        button->AppendEvent(D_UI_EvtType::Press, &recorder, &Recorder::onPress);
        button->AppendEvent(D_UI_EvtType::Release, &recorder, &Recorder::onRelease);
        advance();
    }

    // Bare pointers: the scene holds the canvas and the canvas holds the button, so a test that
    // removes the button must not use its pointer afterwards.
    D_Canvas* canvas;
    D_Control* button;
    Recorder recorder;
};

TEST_F(ControlTest, AControlTakesTouchesOnlyWhereItAndEveryCanvasAboveItAreVisibleAndHit)
{
    tap({200, 200});
    // Press is bound as well, yet a tap on a plain control raises just the release; a touchable
    // canvas raises both.
    EXPECT_THAT(recorder.calls, ElementsAre("release button"));
    EXPECT_EQ(touchesOnMap(), 0);

    // Outside the canvas, though inside the control.
    button->setPosition(350, 50);
    // The canvas spans 100 to 500 in x and the moved button 450 to 550. At 520 the button is hit
    // but its canvas is not, so the touch goes to the map.
    tap({520, 200});
    EXPECT_EQ(touchesOnMap(), 1);

    button->setPosition(50, 50);
    // The base class's setVisible() is called by name to pass over the canvas's own version, which
    // would take the children off the stage. The button is still in place, so it is the canvas's
    // visibility that stops the touch.
    canvas->D_Control::setVisible(false);
    tap({200, 200});
    EXPECT_EQ(touchesOnMap(), 2);
    canvas->D_Control::setVisible(true);

    button->SetEnabled(false);
    tap({200, 200});
    EXPECT_EQ(touchesOnMap(), 3);
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(ControlTest, ReleaseHandlersRunWhereverTheFingerIsLiftedButNotOnceTheControlIsHiddenOrDisabled)
{
    press({200, 200});
    // The finger ends at (700, 500), outside both the button and the canvas.
    dragBy({500, 300});
    release();
    EXPECT_THAT(recorder.calls, ElementsAre("release button"));

    press({200, 200});
    button->setVisible(false);
    release();
    button->setVisible(true);

    press({200, 200});
    button->SetEnabled(false);
    release();
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(ControlTest, HandlerPairsAreKeptOnceAndClearingKeepsTheHoldHandlers)
{
    // The fixture has bound this pair of target and method already, so it is not added again. The
    // next line pairs the target with another method and does count, which makes 2.
    button->AppendEvent(D_UI_EvtType::Release, &recorder, &Recorder::onRelease);
    button->AppendEvent(D_UI_EvtType::Release, &recorder, &Recorder::onPress);
    button->AppendEvent(D_UI_EvtType::Hold, &recorder, &Recorder::onHold);
    button->AppendEvent(static_cast<D_UI_EvtType>(6), &recorder, &Recorder::onHold);
    EXPECT_EQ(button->GetEvents(D_UI_EvtType::Release).size(), 2u);

    button->RemoveAllEvent();
    EXPECT_TRUE(button->GetEvents(D_UI_EvtType::Press).empty());
    EXPECT_TRUE(button->GetEvents(D_UI_EvtType::Release).empty());
    EXPECT_EQ(button->GetEvents(D_UI_EvtType::Hold).size(), 1u);
}

TEST_F(ControlTest, TheBackgroundFollowsVisibilitySizeAndTheShowFlag)
{
    button->SetBackground(D_CtrlImgType::File, "ui/kit/card.png");
    engine::Scale9Sprite* sprite = button->GetBackgroundSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getZOrder(), -1);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 100));
    button->setContentSize(engine::Size(60, 40));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(60, 40));

    // The show flag is kept apart from the control's visibility: switched off while the control is
    // hidden, it still holds the background back when the control returns.
    button->setVisible(false);
    button->ShowBackground(false);
    EXPECT_FALSE(button->IsShowBackground());
    button->setVisible(true);
    EXPECT_FALSE(sprite->isVisible());
    button->ShowBackground(true);
    EXPECT_TRUE(sprite->isVisible());

    // Type None and an empty file name both leave the present background in place.
    button->SetBackground(D_CtrlImgType::None, "ui/kit/card.png");
    button->SetBackground(D_CtrlImgType::File, "");
    EXPECT_EQ(button->GetBackgroundSprite(), sprite);
    button->SetBackground(D_CtrlImgType::File, "ui/kit/nothing.png");
    EXPECT_EQ(button->GetBackgroundFile(), "ui/kit/nothing.png.pvr.ccz");
    EXPECT_NE(button->GetBackgroundSprite(), sprite);
}

TEST_F(ControlTest, PlacementsMeasureFromTheTopOfTheCanvas)
{
    // Placement counts whole units, 100.7 x 60.5 as 100 x 60. TopRight() measures x from the left
    // edge, giving 10, and TopLeft() from the right edge, 400 - 100 + 10 = 310. Both put y at 300
    // - 60 - 5 = 235.
    button->setContentSize(engine::Size(100.7f, 60.5f));
    button->TopRight(10, -5);
    EXPECT_EQ(button->getPosition(), engine::Point(10, 300 - 60 - 5));
    button->TopLeft(10, -5);
    EXPECT_EQ(button->getPosition(), engine::Point(400 - 100 + 10, 300 - 60 - 5));

    auto* loose = engine::make<D_Control>();
    loose->TopLeft(10, 10);
    EXPECT_EQ(loose->getPosition(), engine::Point(0, 0));
}

TEST(UIScale, IsTheTighterSideOfTheWindowAgainst1024By768)
{
    // For 800 x 1536 the sides give 800 / 1024 = 0.78125 and 1536 / 768 = 2, and the smaller wins.
    // These ratios are exact in binary, so plain equality will do.
    for (const auto& [window, scale] : std::vector<std::pair<engine::Size, float>>{
             {{1024, 768}, 1.0f}, {{2048, 1536}, 2.0f}, {{1280, 720}, 0.9375f}, {{800, 1536}, 0.78125f}})
        EXPECT_EQ(D_UI::ScaleFor(window), scale) << window.width << " x " << window.height;
}

TEST_F(ControlTest, PathsDescendOnlyThroughCanvases)
{
    auto* inner = engine::make<D_Canvas>(100.0f, 100.0f);
    auto* innermost = engine::make<D_Canvas>(50.0f, 50.0f);
    auto* label = engine::make<D_Label>(50.0f, 20.0f);
    auto* leaf = engine::make<D_Control>();
    ASSERT_TRUE(canvas->Append(inner, "A"));
    ASSERT_TRUE(inner->Append(innermost, "B"));
    ASSERT_TRUE(innermost->Append(leaf, "C"));
    ASSERT_TRUE(canvas->Append(label, "L"));
    inner->Append(engine::make<D_Control>(), "L");

    EXPECT_EQ(canvas->GetControl("A.B"), innermost);
    EXPECT_EQ(canvas->GetControl("A.B.C"), leaf);
    // L is a label and not a canvas, so the path cannot go on below it. ".A" starts with an empty
    // name, which finds nothing.
    EXPECT_EQ(canvas->GetControl("L.x"), nullptr);
    EXPECT_EQ(canvas->GetControl("missing.B"), nullptr);
    EXPECT_EQ(canvas->GetControl(".A"), nullptr);
    EXPECT_EQ(leaf->GetCanvas(), innermost);
    EXPECT_EQ(leaf->GetEvtPriority(), -4);

    EXPECT_FALSE(canvas->Append(engine::make<D_Control>(), "A"));
    EXPECT_FALSE(canvas->Append(nullptr, "Z"));
}

TEST_F(ControlTest, RemovingAChildDestroysItAndOnlyTheNamedOne)
{
    engine::WeakRef<D_Control> gone(button);
    auto* other = engine::make<D_Control>();
    // Bears the name "other" but was not appended: removal by pointer goes by identity, so the
    // real "other" must stay.
    auto* impostor = engine::make<D_Control>();
    impostor->SetName("other");
    canvas->Append(other, "other");
    canvas->RemoveControl(impostor);
    canvas->RemoveControl("nothing");
    canvas->RemoveControl(button);
    advance();
    EXPECT_FALSE(gone);
    EXPECT_THAT(canvas->GetControls(), ElementsAre(other));

    engine::WeakRef<D_Control> last(other);
    canvas->RemoveAll();
    advance();
    EXPECT_FALSE(last);
    EXPECT_TRUE(canvas->GetControls().empty());
}

TEST_F(ControlTest, AHiddenCanvasKeepsItsChildrenOffTheStageAndReturnsThemAtZOrderZero)
{
    auto* raised = engine::make<D_Control>();
    raised->setZOrder(5);
    canvas->Append(raised, "raised");
    EXPECT_EQ(raised->getZOrder(), 5);

    // Hiding detaches the children, yet the canvas still finds them by name. Showing adds them
    // again at order 0, so raised loses its 5.
    canvas->setVisible(false);
    EXPECT_FALSE(button->isRunning());
    EXPECT_EQ(button->getParent(), nullptr);
    EXPECT_EQ(canvas->GetControl("raised"), raised);
    canvas->setVisible(true);
    EXPECT_TRUE(button->isRunning());
    EXPECT_EQ(raised->getParent(), canvas);
    EXPECT_EQ(raised->getZOrder(), 0);
    tap({200, 200});
    EXPECT_THAT(recorder.calls, ElementsAre("release button"));
}

// A canvas of a frame file's tens of thousands of controls hides, shows and goes in time that grows with them: each
// control taken off the stage moved all those after it.
TEST_F(ControlTest, ACanvasOfManyControlsHidesAndGoesInTimeThatGrowsWithThem)
{
    constexpr int kControls = 20000;
    // The outer function builds the controls and returns the work to measure. That work holds many
    // by Ref, because the canvas drops it in RemoveControl() before RemoveAll() runs.
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        engine::Ref<D_Canvas> many = engine::make<D_Canvas>(400.0f, 300.0f);
        for (int index = 0; index < times * kControls; ++index)
            many->Append(engine::make<D_Control>(), std::to_string(index));
        canvas->Append(many, "many");
        return [this, many, times] {
            many->setVisible(false);
            EXPECT_FALSE(many->GetControl("0")->getParent());
            many->setVisible(true);
            EXPECT_EQ(many->GetControl(std::to_string(times * kControls - 1))->getParent(), many.get());
            canvas->RemoveControl("many");
            many->RemoveAll();
            EXPECT_TRUE(many->getChildren().empty());
        };
    });
    // Linear work gives a factor near 2 and quadratic work one near 4, so 3 separates them with
    // room for noise.
    EXPECT_LT(growth.factor(), 3) << growth;
}

TEST_F(ControlTest, ControlsThatGoWriteNoLineEach)
{
    engine::recordLog();
    {
        // The canvas and its rows go when the scope ends, before the log is read.
        const engine::AutoreleaseScope scope;
        const engine::Ref<D_Canvas> rows = engine::make<D_Canvas>(400.0f, 300.0f);
        for (int index = 0; index < 100; ++index)
            rows->Append(engine::make<D_Control>(), "row " + std::to_string(index));
    }
    // The text also matches rows 70 to 79, so eleven of the hundred rows are covered.
    EXPECT_FALSE(engine::logContains("row 7"));
}

TEST_F(ControlTest, APressedCanvasShrinksRaisesItsEventsAndHoldsEveryFifteenHundredths)
{
    canvas->SetName("canvas");
    canvas->SetTouchEnable(true);
    canvas->setScale(2.0f);
    canvas->AppendEvent(D_UI_EvtType::Press, &recorder, &Recorder::onPress);
    canvas->AppendEvent(D_UI_EvtType::Release, &recorder, &Recorder::onRelease);
    canvas->AppendEvent(D_UI_EvtType::Hold, &recorder, &Recorder::onHold);
    button->SetTouchEnable(false);

    press({120, 120});
    // The pressed scale is 0.85 itself and not 0.85 x 2, and after the release the canvas goes to
    // 1 and not back to 2.
    EXPECT_EQ(canvas->getScaleX(), 0.85f);
    EXPECT_EQ(canvas->getScaleY(), 0.85f);
    // Three steps of 0.15 s fit into 0.475 s, at 0.15, 0.30 and 0.45. The second that passes after
    // the release adds no further hold.
    advance(0.475f);
    release();
    advance(1.0f);
    EXPECT_EQ(canvas->getScale(), 1.0f);
    EXPECT_THAT(recorder.calls,
                ElementsAre("press canvas", "hold canvas", "hold canvas", "hold canvas", "release canvas"));

    canvas->SetZoomEnable(false);
    press({120, 120});
    EXPECT_EQ(canvas->getScale(), 1.0f);
    release();
}

TEST_F(ControlTest, EnablingPassesDownNestedCanvases)
{
    auto* inner = engine::make<D_Canvas>(100.0f, 100.0f);
    auto* leaf = engine::make<D_Control>();
    canvas->Append(inner, "inner");
    inner->Append(leaf, "leaf");
    canvas->SetEnabled(false);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(leaf->IsEnabled());
    canvas->SetEnabled(true);
    EXPECT_TRUE(leaf->IsEnabled());
}

TEST_F(ControlTest, AClonedCanvasCopiesLabelsAndCanvasesWithTheirTagsAndPlaces)
{
    auto* source = engine::make<D_Canvas>(200.0f, 100.0f);
    source->SetTouchEnable(true);
    auto* label = engine::make<D_Label>(80.0f, 30.0f);
    label->SetColor({200, 10, 20});
    label->SetFontSize(20.7f);
    label->SetHorizontalAlignment(D_TextAlignmentH::Right);
    label->SetText("Gold");
    label->setTag(7);
    label->setPosition(12, 34);
    auto* nested = engine::make<D_Canvas>(50.0f, 50.0f);
    nested->SetBackground(D_CtrlImgType::File, "ui/kit/card.png");
    nested->Append(engine::make<D_Label>(10.0f, 10.0f), "deep");
    source->Append(label, "label");
    source->Append(nested, "nested");
    source->Append(engine::make<D_Control>(D_CtrlType::EditBox), "edit");

    // Clone() takes labels and canvases, nested ones with their content, and leaves out the edit
    // box, so 2 of the 3 controls arrive. The touch flag is not carried over.
    D_Canvas* copy = source->Clone();
    EXPECT_EQ(copy->getContentSize(), engine::Size(200, 100));
    EXPECT_FALSE(copy->IsTouchEnable());
    ASSERT_EQ(copy->GetControls().size(), 2u);
    auto* copied = dynamic_cast<D_Label*>(copy->GetControl("label"));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetText(), "Gold");
    EXPECT_EQ(copied->GetColor(), (engine::Color3{200, 10, 20}));
    // The 20.7 set on the source label reads as 20: the fraction is cut off, not rounded.
    EXPECT_EQ(copied->GetFontSize(), 20.0f);
    EXPECT_EQ(copied->GetHorizontalAlignment(), D_TextAlignmentH::Right);
    EXPECT_EQ(copied->getTag(), 7);
    EXPECT_EQ(copied->getPosition(), engine::Point(12, 34));
    EXPECT_EQ(copy->GetControl("nested")->GetBackgroundFile(), "ui/kit/card.png");
    EXPECT_TRUE(copy->GetControl("nested.deep"));
    EXPECT_EQ(copy->GetControl("edit"), nullptr);
}

} // namespace
