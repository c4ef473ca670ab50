// The engine pieces that the older widget set stands on: drawing a node into a picture, the progress timer's sweeps,
// the push button's looks per state and the text-entry label's own editing.
#include "DrawingTest.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/input/Ime.h"
#include "Engine/nodes/ControlButton.h"
#include "Engine/nodes/RenderToImage.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/labels/TextFieldTTF.h"
#include "Engine/nodes/sprites/ProgressTimer.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"

using namespace engine;
using OlderWidgetEngineTest = DrawingTest;

TEST_F(OlderWidgetEngineTest, ANodeDrawnIntoAPictureLeavesTheFrameAsItWas)
{
    const OffscreenGL gl(64, 64);
    place(Sprite::create("quarters.png"), {40, 40});
    // This sprite is never added to m_root, so only renderToImage draws it.
    Sprite* sprite = Sprite::create("quarters.png");
    sprite->setAnchorPoint({});
    sprite->setPosition({2, 0});

    const Image picture = renderToImage(*sprite, 20, 16);
    ASSERT_EQ(picture.width(), 20);
    ASSERT_EQ(picture.height(), 16);
    // Top row first, as an Image holds it; what the sprite does not cover stays clear.
    EXPECT_EQ(picture.at(0, 0).a, 0);
    // The sprite begins at column 2, so column 4 is in its left half and column 14 in its right.
    EXPECT_EQ(picture.at(4, 2), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(picture.at(14, 2), (Color4{0, 255, 0, 255}));
    EXPECT_EQ(picture.at(4, 12), (Color4{0, 0, 255, 255}));

    const Image shot = gl.render(*m_root);
    // Heights count from the bottom here: the placed sprite has its lower left corner at (40, 40),
    // and 4 right and 12 up from there is its red quarter.
    EXPECT_TRUE(pixelIs(shot, 44, 52, kRed));
    // The other sprite, at (2, 0), would cover this point if it had been drawn into the frame as
    // well.
    EXPECT_TRUE(pixelIs(shot, 10, 10, kBlack));
}

TEST_F(OlderWidgetEngineTest, AProgressTimerSweepsClockwiseFromTwelveOrBack)
{
    const OffscreenGL gl(64, 64);
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("quarters.png"));
    // At this scale the middle of the picture is at (16, 16), so points at 8 and 24 fall in
    // different quarters.
    place(timer, {0, 0})->setScale(2);
    timer->setPercentage(130);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(25);
    Image shot = gl.render(*m_root);
    // Only the upper right quarter, green in the picture, shows.
    EXPECT_TRUE(pixelIs(shot, 24, 24, kGreen));
    EXPECT_TRUE(pixelIs(shot, 8, 24, kBlack));
    EXPECT_TRUE(pixelIs(shot, 24, 8, kBlack));

    timer->setReverseDirection(true);
    shot = gl.render(*m_root);
    EXPECT_TRUE(pixelIs(shot, 8, 24, kRed));
    EXPECT_TRUE(pixelIs(shot, 24, 24, kBlack));

    timer->setType(ProgressTimerType::Bar);
    timer->setReverseDirection(false);
    timer->setPercentage(50);
    shot = gl.render(*m_root);
    EXPECT_TRUE(pixelIs(shot, 8, 8, kBlue));
    EXPECT_TRUE(pixelIs(shot, 24, 8, kBlack));

    IntervalAction* sweep = act::progressFromTo(1, 100, 0);
    timer->runAction(sweep);
    // A first step of 0 adds no time, so the next one is half of the second that the action lasts,
    // and 100 has fallen to 50.
    sweep->step(0);
    sweep->step(0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 50);
    const Ref<IntervalAction> back = sweep->reverse();
    ASSERT_TRUE(back);
    back->startWithTarget(timer);
    // update takes the part of the action that is done, not seconds; 1 is the end of the way back
    // from 0 to 100.
    back->update(1);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
}

TEST_F(OlderWidgetEngineTest, APushButtonShowsTheLookOfItsStateOrElseTheNormalOne)
{
    ControlButton* button = place(ControlButton::create("Go", "Arial", 20));
    Scale9Sprite* normal = Scale9Sprite::create("quarters.png");
    Scale9Sprite* disabled = Scale9Sprite::create("quarters.png");
    button->setBackgroundSpriteForState(normal, ControlState::Normal);
    button->setBackgroundSpriteForState(disabled, ControlState::Disabled);
    // Highlighted gets a title colour but no background or title of its own, so both of those come
    // from the normal state below.
    button->setTitleColorForState(Color3{255, 0, 0}, ControlState::Highlighted);
    button->setPreferredSize({120, 40});
    EXPECT_EQ(button->getContentSize(), Size(120, 40));
    EXPECT_EQ(normal->getContentSize(), Size(120, 40));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());

    // Turned off before the highlight, so that the scale checked below stays 1.
    button->setZoomOnTouchDown(false);
    button->setHighlighted(true);
    EXPECT_EQ(button->getState(), ControlState::Highlighted);
    EXPECT_EQ(button->getCurrentTitle(), "Go");
    EXPECT_EQ(button->getTitleLabel()->getColor(), (Color3{255, 0, 0}));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(button->getScale(), 1);
    button->setHighlighted(false);
    EXPECT_EQ(button->getTitleLabel()->getColor(), kWhite);

    button->setEnabled(false);
    EXPECT_EQ(button->getState(), ControlState::Disabled);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(disabled->isVisible());
    // No size was set for this state, so it gives the 20 that the button was created with.
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(ControlState::Disabled), 20);
}

TEST_F(OlderWidgetEngineTest, ATextEntryLabelWithoutDelegateEditsItsOwnText)
{
    const Ref<TextFieldTTF> field = makeRef<TextFieldTTF>();
    field->initWithString("", "Arial", 16);
    // Only a field on the stage can be seen, and so typed into.
    const Ref<Node> stage = makeRef<Node>();
    stage->addChild(field.get());
    // No director runs this stage, so the test enters it by hand and leaves it at the end.
    stage->onEnter();
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(ImeDispatcher::shared().isKeyboardOpen());
    ImeDispatcher::shared().insertText("Keep\xc3\xa9");
    EXPECT_EQ(field->getString(), "Keep\xc3\xa9");
    // The last character is two bytes in UTF-8; one deletion takes both, so the text goes from six
    // bytes to four.
    ImeDispatcher::shared().deleteBackward();
    EXPECT_EQ(field->getString(), "Keep");
    EXPECT_TRUE(field->detachWithIME());
    EXPECT_FALSE(ImeDispatcher::shared().isKeyboardOpen());
    stage->onExit();
}
