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
    ScrollView* m_view = m_scene.add(ScrollView::create({400, 400}));
    Point m_reportedOffset;
    int m_zoomReports = 0;
    bool m_zoomLocked = false;
};

TEST_F(ScrollViewTest, FollowsAFingerPastTheThresholdThenCoastsToRest)
{
    flick({1, 0});
    EXPECT_EQ(m_view->getContentOffset(), Point(-500, -500));

    flick({-10, 0});
    EXPECT_EQ(m_view->getContentOffset(), Point(-510, -500));
    m_scene.advance(2);
    const Point rest = m_view->getContentOffset();
    EXPECT_LT(rest.x, -600);
    m_scene.advance();
    EXPECT_EQ(m_view->getContentOffset(), rest);
}

TEST_F(ScrollViewTest, EndsAtItsLimitWhetherOrNotItBounces)
{
    for (const bool bounces : {true, false})
    {
        m_view->setBounceable(bounces);
        m_view->setContentOffset({-500, -500});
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
    EXPECT_EQ(m_view->getZoomScale(), 2);
    EXPECT_EQ(m_view->getContentOffset(), Point(-1100, -1100));

    m_view->setZoomScaleInDuration(1, 0.5f);
    m_scene.advance(0.5f);
    EXPECT_EQ(m_view->getZoomScale(), 1);
    EXPECT_NEAR(m_view->getContentOffset().x, -450, 0.1);
}

TEST_F(ScrollViewTest, ADelegateCanHoldTheZoomFromInsideItsReport)
{
    m_zoomLocked = true;
    m_view->setZoomScale(2);
    EXPECT_EQ(m_zoomReports, 2);
    EXPECT_EQ(m_view->getZoomScale(), 1);
    EXPECT_EQ(m_view->getContentOffset(), Point(-500, -500));
}
