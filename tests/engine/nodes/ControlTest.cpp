/*
 * Checks how a ControlButton passes touches to its targets: in the order they were added, event by
 * event, and with the touches coming through a Menu. Each test puts a button on a running scene,
 * adds lambdas that note their calls, taps one fixed point and compares the notes.
 */
#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/ControlButton.h"
#include "Engine/nodes/Menu.h"
#include "support/RunningScene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

constexpr Point kOnButton{100, 100};

ControlButton* makeButton()
{
    ControlButton* button = ControlButton::create();
    button->setContentSize({50, 50});
    button->setPosition(kOnButton);
    return button;
}

} // namespace

TEST(ControlTest, CallsEachTargetOnceInOrderWhileTheyRemoveThings)
{
    RunningScene scene;
    const int nodesBefore = Node::liveCount();
    ControlButton* button = scene.add(makeButton());
    scene.advance();

    std::string calls;
    // Only the addresses count: each element stands for one owner, and its value is not read.
    const char owners[3] = {};
    const auto first = [&](Control* sender, ControlEvent event) {
        calls += 'a';
        sender->removeTarget(&owners[1], event);
        sender->removeFromParent();
    };
    button->addTarget(&owners[0], ControlEvent::TouchUpInside, first);
    button->addTarget(&owners[1], ControlEvent::TouchUpInside, [&](auto...) { calls += 'b'; });
    button->addTarget(&owners[2], ControlEvent::TouchUpInside, [&](auto...) { calls += 'c'; });
    // Owner 0 already listens to this event. A second entry would give "aca", and one moved to the
    // back "bca".
    button->addTarget(&owners[0], ControlEvent::TouchUpInside, first);

    scene.tap(kOnButton);
    EXPECT_EQ(calls, "ac");
    // The button left its parent inside the first call, yet lasted until c had been called; by now
    // it is gone.
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST(ControlTest, RemovingAllTargetsOfAnEventLeavesTheOtherEvents)
{
    RunningScene scene;
    ControlButton* button = scene.add(makeButton());
    scene.advance();
    std::string calls;
    const char owners[2] = {};
    button->addTarget(&owners[0], ControlEvent::TouchUpInside, [&](auto...) { calls += 'a'; });
    button->addTarget(&owners[1], ControlEvent::TouchUpInside, [&](auto...) { calls += 'b'; });
    button->addTarget(&owners[0], ControlEvent::TouchDown, [&](auto...) { calls += 'd'; });

    button->removeAllTargets(ControlEvent::TouchUpInside);
    scene.tap(kOnButton);
    EXPECT_EQ(calls, "d");
}

TEST(ControlTest, AButtonInAMenuTellsAReleaseOutsideFromATap)
{
    RunningScene scene;
    Menu* menu = scene.add(Menu::create());
    ControlButton* button = makeButton();
    // With its own touch handling off, the button gets its events through the menu.
    button->setTouchEnabled(false);
    menu->addChild(button);
    std::vector<ControlEvent> events;
    for (const ControlEvent event : {ControlEvent::TouchUpInside, ControlEvent::TouchUpOutside})
        button->addTarget(this, event, [&](Control*, ControlEvent sent) { events.push_back(sent); });

    TouchDispatcher::shared().touchBegan(0, kOnButton);
    TouchDispatcher::shared().touchEnded(0, {300, 300});
    scene.tap(kOnButton);
    menu->setVisible(false);
    // A hidden menu takes no touch, so this tap adds no event.
    scene.tap(kOnButton);

    EXPECT_EQ(events, std::vector({ControlEvent::TouchUpOutside, ControlEvent::TouchUpInside}));
    EXPECT_EQ(button->getScale(), 1);
}
