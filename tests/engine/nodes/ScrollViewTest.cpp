/*
 * Drives a ScrollView with fingers through the shared TouchDispatcher and checks where its content
 * ends up after drags, flicks, pinches, timed glides and zooms. The fixture is the view's
 * delegate, so it also sees what the view reports. Each test starts with a 400 by 400 view on
 * content of 2000 by 2000 at (-500, -500), which leaves room to move both ways.
 */
#include "Engine/nodes/ScrollView.h"

#include "Engine/input/TouchDispatcher.h"
#include "support/RunningScene.h"

#include <gtest/gtest.h>

using namespace engine;

class ScrollViewTest : public testing::Test, public ScrollViewDelegate
{
protected:
    ScrollViewTest()
    {
        m_view->setContentSize({2000, 2000});
        m_view->setMinScale(0.5f);
        m_view->setMaxScale(2);
        m_view->setContentOffset({-500, -500});
        m_view->setDelegate(this);
    }

    void scrollViewDidScroll(ScrollView* view) override { m_reportedOffset = view->getContentOffset(); }
    void scrollViewDidZoom(ScrollView* view) override
    {
        ++m_zoomReports;
        // Changes the zoom from inside the report of it. The inner call reports once more, and
        // setting 1 again in that second report is silent, which ends the recursion.
        if (m_zoomLocked)
            view->setZoomScale(1);
    }

    // The first step only passes the threshold.
    void flick(Point step)
    {
        const Point start(200, 200);
        m_fingers.touchBegan(0, start);
        m_fingers.touchMoved(0, start + step);
        m_fingers.touchMoved(0, start + step * 2);
        m_fingers.touchEnded(0, start + step * 2);
    }

    RunningScene m_scene;
    TouchDispatcher& m_fingers = TouchDispatcher::shared();
    // Needs m_scene, which therefore has to be declared above it.
    ScrollView* m_view = m_scene.add(ScrollView::create({400, 400}));
    Point m_reportedOffset;
    int m_zoomReports = 0;
    bool m_zoomLocked = false;
};

TEST_F(ScrollViewTest, FollowsAFingerPastTheThresholdThenCoastsToRest)
{
    // Two steps of 1 make 2 points, under the threshold of 6.4, so nothing moves.
    flick({1, 0});
    EXPECT_EQ(m_view->getContentOffset(), Point(-500, -500));

    // The first 10 passes the threshold and moves nothing, the second takes the content to -510;
    // the coasting comes with the frames below.
    flick({-10, 0});
    EXPECT_EQ(m_view->getContentOffset(), Point(-510, -500));
    m_scene.advance(2);
    const Point rest = m_view->getContentOffset();
    EXPECT_LT(rest.x, -600);
    m_scene.advance();
    EXPECT_EQ(m_view->getContentOffset(), rest);
}

// A finger that rested before it lifted, or moved slowly, leaves the content where it is; a flick coasts.
TEST_F(ScrollViewTest, CoastsOnlyAfterAFlickAtTheReleaseSpeed)
{
    struct Case
    {
        const char* name;
        Point step;        // per frame, for 12 frames
        float restSeconds; // before the release
        float travel;      // the steps after the one that passes the threshold of 0.04 inches (6.4 points)
        bool coasts;
    };
    // Travel counts the steps left after the threshold. A step of 12 passes 6.4 at once and leaves
    // 11; steps of 2 pass it with the fourth, at 8 points, and leave 8.
    const Case cases[] = {
        {"flick", {-12, 0}, 0, -11 * 12, true},
        {"flick that rested", {-12, 0}, 2, -11 * 12, false},
        {"flick that rested briefly", {-12, 0}, 0.05f, -11 * 12, true},
        {"slow drag", {-2, 0}, 0, -8 * 2, false},
    };
    for (const Case& c : cases)
    {
        m_view->setContentOffset({-500, -500});
        const Point start(200, 200);
        Point finger = start;
        m_fingers.touchBegan(0, finger);
        for (int frame = 0; frame < 12; ++frame)
        {
            finger = finger + c.step;
            m_fingers.touchMoved(0, finger);
            m_scene.advance();
        }
        m_scene.advance(c.restSeconds);
        const Point lifted = m_view->getContentOffset();
        // The content followed the finger one to one.
        EXPECT_EQ(lifted, Point(-500 + c.travel, -500)) << c.name;
        m_fingers.touchEnded(0, finger);
        m_scene.advance(3);
        EXPECT_EQ(m_view->getContentOffset() != lifted, c.coasts) << c.name;
    }
}

TEST_F(ScrollViewTest, EndsAtItsLimitWhetherOrNotItBounces)
{
    for (const bool bounces : {true, false})
    {
        m_view->setBounceable(bounces);
        m_view->setContentOffset({-500, -500});
        // The drag itself ends at -440; coasting has to carry the content the rest of the way to
        // the limit at 0.
        flick({60, 0});
        m_scene.advance(3);
        EXPECT_EQ(m_reportedOffset, Point(0, -500)) << bounces;
    }
}

TEST_F(ScrollViewTest, ZoomsAboutThePinchAndOtherwiseAboutItsCentre)
{
    m_fingers.touchBegan(0, {50, 100});
    m_fingers.touchBegan(1, {150, 100});
    m_fingers.touchMoved(1, {390, 100});
    m_fingers.cancelAllTouches();
    // The fingers go from 100 to 340 points apart, a factor of 3.4, which is held at the maximum
    // of 2.
    EXPECT_EQ(m_view->getZoomScale(), 2);
    // Under the first midpoint (100, 100) lies content point 600. At twice the size it is at 1200,
    // and 100 - 1200 is -1100.
    EXPECT_EQ(m_view->getContentOffset(), Point(-1100, -1100));

    m_view->setZoomScaleInDuration(1, 0.5f);
    m_scene.advance(0.5f);
    EXPECT_EQ(m_view->getZoomScale(), 1);
    // This time the view's centre at 200 stays put: (200 + 1100) / 2 is content point 650, and 200
    // - 650 is -450.
    EXPECT_NEAR(m_view->getContentOffset().x, -450, 0.1);
}

// The glide from (-500, -500) to (-300, -300) ends on the offset it was given, whatever the zoom does on the way.
TEST_F(ScrollViewTest, AGlideEndsOnTheOffsetItWasGivenWhateverTheZoomDoes)
{
    // The first case sets the zoom the view already has; the second really zooms while the glide
    // is under way. The glide then has 0.75 seconds left and the zoom takes 0.5, so the glide ends
    // last.
    const std::pair<float, Point> cases[] = {{1, {-300, -300}}, {2, {-300, -300}}};
    for (const auto& [zoom, end] : cases)
    {
        m_view->setZoomScale(1);
        m_view->setContentOffset({-500, -500});
        m_view->setContentOffsetInDuration({-300, -300}, 1);
        m_scene.advance(0.25f);
        m_view->setZoomScaleInDuration(zoom, 0.5f);
        m_scene.advance(1);
        EXPECT_EQ(m_view->getZoomScale(), zoom);
        EXPECT_NEAR(m_view->getContentOffset().x, end.x, 0.1) << zoom;
        EXPECT_NEAR(m_view->getContentOffset().y, end.y, 0.1) << zoom;
    }
}

TEST_F(ScrollViewTest, ADelegateCanHoldTheZoomFromInsideItsReport)
{
    m_zoomLocked = true;
    m_view->setZoomScale(2);
    EXPECT_EQ(m_zoomReports, 2);
    EXPECT_EQ(m_view->getZoomScale(), 1);
    EXPECT_EQ(m_view->getContentOffset(), Point(-500, -500));
}
