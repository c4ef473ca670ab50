/*
 * Checks the director's frame times across a pause, the view's mapping from pixels to design
 * points, and a notification post during which an observer leaves. The clock is virtual, so a
 * minute away takes no real time.
 */
#include "Engine/base/Director.h"

#include "Engine/base/Clock.h"
#include "Engine/base/NotificationCenter.h"
#include "Engine/base/View.h"
#include "support/RunningScene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;

TEST(DirectorTest, DoesNotPassOnTheTimeSpentInTheBackground)
{
    Clock::useVirtualTime();
    RunningScene scene;
    Director& director = Director::shared();
    float total = 0;
    scene->schedule("sum", 0, [&](float seconds) { total += seconds; });
    const auto runFrameAfter = [&](std::chrono::milliseconds time) {
        Clock::advance(time);
        director.runFrame();
    };

    runFrameAfter(0ms);
    runFrameAfter(25ms);
    director.pause();
    director.stopAnimation();
    runFrameAfter(60s);
    director.resume();
    director.startAnimation();
    // This frame only starts the count anew, so of the three 25 ms steps two are summed.
    runFrameAfter(25ms);
    runFrameAfter(25ms);

    EXPECT_FLOAT_EQ(total, 0.05f);
    // The callback refers to total, which is destroyed before the scene.
    scene->unscheduleAll();
}

TEST(ViewTest, KeepsOneSideOfTheDesignAndMapsPixelsOntoIt)
{
    View view;
    view.setFrameSize({2560, 1536});
    // 1536 pixels over 768 points is a scale of 2, so the width becomes 2560 / 2 = 1280.
    view.setDesignResolutionSize({1024, 768}, ResolutionPolicy::FixedHeight);
    EXPECT_EQ(view.getDesignSize(), Size(1280, 768));
    // Pixels count down from the top, design points up from the bottom.
    EXPECT_EQ(view.toDesignPoint({2560, 0}), Point(1280, 768));

    view.setFrameSize({512, 512});
    view.setDesignResolutionSize({1024, 768}, ResolutionPolicy::FixedWidth);
    EXPECT_EQ(view.getDesignSize(), Size(1024, 1024));
}

TEST(NotificationCenterTest, SkipsAnObserverThatLeftDuringThePost)
{
    NotificationCenter center;
    std::string calls;
    // Only the addresses matter, as three distinct owners.
    const char owners[3] = {};
    center.addObserver(&owners[0], "event", [&] {
        calls += 'a';
        center.removeAllObservers(&owners[1]);
    });
    center.addObserver(&owners[1], "event", [&] { calls += 'b'; });
    center.addObserver(&owners[2], "other", [&] { calls += 'c'; });

    center.post("event");
    EXPECT_EQ(calls, "a");
}
