#include "core/app/GameLogic.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

#include "Engine/input/MouseWheel.h"

namespace
{
// The sample map is 2400 x 1600, on a window of 1024 x 768; it opens at the zoom 0.8 of its map file, and the closest
// view of the whole window is 1024 / 2400 or 768 / 1600, whichever is larger: 0.48.
class OrbitMapTest : public UITest
{
protected:
    OrbitMapTest()
    {
        GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
        advance(0.5f);
        // The map is complete, and the interlude goes.
        server.deliver(serverFrame(2781, 8).i32(4, 1));
        advance(1.0f);
    }

    ~OrbitMapTest() override
    {
        map.exit();
        CSystemEnvironment::singleton()->onReload();
    }

    FakeServer server;
    OrbitMapUI& map = *OrbitMapUI::singleton();
};
} // namespace

TEST_F(OrbitMapTest, OpensOnceWithItsOffsetLimitsForItsZoom)
{
    ASSERT_TRUE(isOpen("orbit_main"));
    EXPECT_FLOAT_EQ(map.getScrollView()->getZoomScale(), 0.8f);
    EXPECT_EQ(map.getMinOffsetX(), 1024 - 1920);
    EXPECT_EQ(map.getMinOffsetY(), 768 - 1280);
    EXPECT_EQ(server.takeRequests().front(), "2750");

    // A second entry while it is open, or the delayed show of one, opens nothing more.
    GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
    advance(0.5f);
    EXPECT_TRUE(isOpen("orbit_main"));
}

TEST_F(OrbitMapTest, TheWheelZoomsWithinTheLimitsAndThePanStopsAtTheEdges)
{
    engine::MouseWheelDispatcher::shared().dispatch(512, 384, /*up*/ true, 2);
    EXPECT_FLOAT_EQ(map.getScrollView()->getZoomScale(), 0.8f * 1.2f);
    engine::MouseWheelDispatcher::shared().dispatch(512, 384, /*up*/ false, 30);
    EXPECT_FLOAT_EQ(map.getScrollView()->getZoomScale(), 0.48f);
    EXPECT_EQ(map.getMinOffsetX(), static_cast<int>(1024 - 0.48f * 2400));
    EXPECT_EQ(map.getMinOffsetY(), 0);

    map.getScrollView()->setContentOffset({40, 40});
    EXPECT_EQ(map.getScrollView()->getContentOffset(), engine::Point(0, 0));
    map.getScrollView()->setContentOffset({-5000, -5000});
    EXPECT_EQ(map.getScrollView()->getContentOffset(), engine::Point(map.getMinOffsetX(), 0));
}

TEST_F(OrbitMapTest, LeavingTheStateClosesTheMapAndItsPinchCatcher)
{
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    advance(0.5f);
    EXPECT_FALSE(isOpen("orbit_main"));
    EXPECT_EQ(map.getZoomView(), nullptr);
    // A wheel turn now finds no map.
    engine::MouseWheelDispatcher::shared().dispatch(512, 384, true, 2);
}
