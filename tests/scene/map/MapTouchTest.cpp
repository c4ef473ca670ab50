// Panning, zooming, tapping and holding, all through the touch dispatcher.

#include "Engine/input/TouchDispatcher.h"
#include "core/CellPos.h"
#include "scene/map/ModifyableMap.h"
#include "support/MapTest.h"

#include <gmock/gmock.h>

using engine::Point;

namespace
{

// The middle of a 1024 x 768 view. Overlay also uses its x as a border: touches to the left of 512
// are its own.
constexpr Point kMiddle{512, 384};

// Opens the battle map centred and writes down the taps it reports. The tests send fingers through
// the dispatcher and then read the result from the content node's position, the zoom and the list
// of taps.
class MapTouch : public MapTest
{
protected:
    MapTouch() { open(kBattleMap); }

    // Can be called again to change the map: the old one leaves its parent first, so it cannot
    // take touches meant for the new one. The handler is set anew here because it belongs to the
    // map, not to the fixture.
    void open(int mapId)
    {
        // Members are initialised before the constructor's body runs, so map is null on the first
        // call and nothing is removed.
        if (map)
            map->removeFromParent();
        map = showMap(mapId);
        map->CameraMoveToCentre();
        map->SetTarge(this);
        map->SetTouchEvent([this](int, int x, int y, INode*) { taps.emplace_back(x, y); });
    }

    // How far the content is shifted in the view. It grows as the map is dragged right or up, and
    // at (0, 0) the map's lower left corner lies on that of the view.
    Point offset() const { return map->GetContentNode()->getPosition(); }

    // Takes the location by value because the conversion writes its result back through the
    // pointer.
    Point mapPointAt(Point location) const
    {
        map->ScenePointToMapPoint(&location);
        return location;
    }

    // Works in map coordinates. The far edges get 0.01 of slack for the rounding in their sums,
    // the near edges none.
    bool showsNoEdge() const
    {
        const engine::Rect visible = map->GetVisibleRect();
        return visible.minX() >= 0 && visible.minY() >= 0 && visible.maxX() <= map->GetMapWidth() + 0.01f &&
               visible.maxY() <= map->GetMapHeight() + 0.01f;
    }

    // With 0 notches nothing is sent, which lets a caller turn the wheel on some frames by passing
    // frame % 2.
    void wheel(bool up, int notches)
    {
        while (notches-- > 0)
            engine::MouseWheelDispatcher::shared().dispatch(0, 0, up, 1);
    }

    // A plain pointer that keeps nothing alive: code that takes the map off the stage and wants it
    // back must hold a Ref meanwhile.
    NormalMap* map = nullptr;
    std::vector<Point> taps;
};

// Counts what the home map routes to it.
class Overlay : public engine::Layer
{
public:
    // Refusing the right half lets a touch at x = 800 pass on to the map below, while one at x =
    // 100 stays here.
    bool onTouchBegan(engine::Touch* touch) override { return touch->getLocation().x < kMiddle.x; }
    void onTouchMoved(engine::Touch*) override { ++moves; }
    void onTouchEnded(engine::Touch*) override { ++ends; }
    void onTouchCancelled(engine::Touch*) override { ++cancels; }

    int moves = 0;
    int ends = 0;
    int cancels = 0;
};

TEST_F(MapTouch, EveryCellIsTappedWhereItIsDrawnAtAnyZoomAndWindowShape)
{
    for (const engine::Size window : {engine::Size(1024, 768), engine::Size(1365, 768), engine::Size(1024, 1024)})
    {
        // The window is set before the map is opened, so each shape begins with a map shown in
        // that window.
        setWindow(window.width, window.height);
        open(kBattleMap);
        // 0.1 asks for less than the map allows: 1024 / 0.1 is 10240 map units, far wider than the
        // map, so showsNoEdge() holds only because the zoom is limited.
        for (const float zoom : {0.1f, 0.676f, 1.0f, 1.5f})
        {
            map->SetZoomScale(zoom, 0);
            for (int index = 0; index < kGridSize * kGridSize; ++index)
            {
                // Row by row: index kGridSize - 1 is the last cell of row 0, and index kGridSize
                // is cell (0, 1).
                const CellPos cell{index % kGridSize, index / kGridSize};
                const Point point = map->GetMapPositionByCell(0, cell.x, cell.y, false);
                // Aims 90 to the right of the cell and 70 below it, so the tap lands away from the
                // middle of the view. A conversion that is right only at the middle would fail
                // here.
                map->CameraMoveTo(static_cast<int>(point.x) + 90, static_cast<int>(point.y) - 70, 0);
                // The screen point is worked out after the camera move, because the move changes
                // it.
                fingerDown(0, screenPointOf(*map, cell.x, cell.y));
                fingerUp(0, screenPointOf(*map, cell.x, cell.y));

                // Must come before taps[0] is read, as that is undefined on an empty vector.
                // ASSERT also ends the run at the first bad cell.
                ASSERT_EQ(taps.size(), 1u);
                const Point tapped = map->GetCellPosition(static_cast<int>(taps[0].x), static_cast<int>(taps[0].y));
                ASSERT_EQ((CellPos{static_cast<int>(tapped.x), static_cast<int>(tapped.y)}), cell) << "zoom " << zoom;
                ASSERT_TRUE(showsNoEdge());
                taps.clear();
            }
        }
    }
}

TEST_F(MapTouch, ADragStartsFromRestFollowsTheFingerAndCoasts)
{
    const Point start = offset();
    fingerDown(0, kMiddle);
    fingerTo(0, kMiddle + Point(1, 0));
    // Three units of travel are still too few to move the map.
    fingerTo(0, kMiddle + Point(3, 0));
    EXPECT_EQ(offset(), start);
    fingerTo(0, kMiddle + Point(23, 10));
    // The drag counts from the last point at rest, (3, 0), not from where the finger came down: 23
    // - 3 = 20 and 10 - 0 = 10. Counting from the start would make the map jump.
    EXPECT_EQ(offset(), start + Point(20, 10));

    fingerUp(0, kMiddle + Point(23, 10));
    advance(3);
    // The finger itself moved the map by 20, so at least 180 of this comes from coasting after it
    // lifts.
    EXPECT_GT(offset().x, start.x + 200);
    EXPECT_TRUE(taps.empty());
}

TEST_F(MapTouch, NoEdgeShowsHoweverTheMapIsFlungAndZoomed)
{
    for (const Point fling : {Point(450, 350), Point(-450, 350), Point(-450, -350), Point(450, -350)})
    {
        // Out, in and out again, while the map is still coasting. Ending on out leaves the zoom at
        // its lower limit for the check after the loops.
        for (const bool in : {false, true, false})
        {
            press(kMiddle);
            dragBy(fling);
            release();
            for (int frame = 0; frame < 40; ++frame)
            {
                // One notch on every odd frame, which makes 20 in a pass of 40 frames.
                wheel(in, frame % 2);
                advance();
                ASSERT_TRUE(showsNoEdge());
            }
        }
    }
    // The smallest zoom is the one at which the map just fills the view: 1024 / 3328, about 0.308.
    EXPECT_FLOAT_EQ(map->GetZoomScale(), 1024.0f / map->GetMapWidth());
}

TEST_F(MapTouch, APinchZoomsAboutTheFingersAndSpringsBack)
{
    const Point underLeft = mapPointAt({200, 300});
    const Point underRight = mapPointAt({400, 300});
    fingerDown(0, {200, 300});
    fingerDown(1, {400, 300});
    fingerTo(1, {480, 300});
    // The fingers go from 200 apart to 280 apart, and 280 / 200 = 1.4.
    EXPECT_NEAR(map->GetZoomScale(), 1.4f, 0.001f);
    // Both points are checked because the middle between the fingers moves too, from x = 300 to
    // 340: the map must shift as well as grow.
    EXPECT_TRUE(isNear(mapPointAt({200, 300}), underLeft));
    EXPECT_TRUE(isNear(mapPointAt({480, 300}), underRight));

    fingerDown(2, {900, 700});
    fingerTo(2, {700, 500});
    EXPECT_NEAR(map->GetZoomScale(), 1.4f, 0.001f) << "a third finger does nothing";
    fingerTo(1, {900, 300});
    // 700 / 200 would give 3.5, but a pinch stops at 1.8. That is above the 1.5 at which the map
    // rests, so it springs back once a finger lifts.
    EXPECT_FLOAT_EQ(map->GetZoomScale(), 1.8f);

    fingerUp(1, {900, 300});
    advance(0.6f);
    EXPECT_FLOAT_EQ(map->GetZoomScale(), 1.5f);

    // Read after the spring back has ended, since that moves the offset too.
    const Point before = offset();
    // This first step only starts the drag. The map then follows from x = 210, so the next step
    // shifts it by 240 - 210 = 30.
    fingerTo(0, {210, 300});
    fingerTo(0, {240, 300});
    EXPECT_EQ(offset(), before + Point(30, 0)) << "the finger that is left drags, without a jump";
}

TEST_F(MapTouch, AHeldFingerRepeatsTapsAndThenDoublesThem)
{
    press(kMiddle);
    // The first tap of a held finger comes between 0.5 and 0.7 seconds after the touch.
    advance(0.5f);
    EXPECT_TRUE(taps.empty());
    advance(0.2f);
    EXPECT_EQ(taps.size(), 1u);

    // Counts the taps of one second. The second may begin anywhere between two taps, so the count
    // can differ by one and the checks accept neighbouring numbers.
    const auto tapsInASecond = [this] {
        taps.clear();
        advance(1);
        return taps.size();
    };
    EXPECT_THAT(tapsInASecond(), testing::AnyOf(4, 5));
    // This second goes uncounted, because the change to the faster rate falls around it.
    advance(1);
    EXPECT_THAT(tapsInASecond(), testing::AnyOf(8, 9, 10));
}

TEST_F(MapTouch, RepeatedTapsFollowTheFingerWhileTheViewStandsStill)
{
    const Point start = offset();
    press(kMiddle);
    // Long enough for the touch to become a hold. From here a moving finger carries the taps
    // along, where an earlier move would drag the map.
    advance(0.5f);
    dragBy({200, 0});
    wheel(true, 1);
    advance(0.3f);
    // Taps arrive in whole numbers, hence the tolerance of 1.5. The point can be worked out
    // afterwards because the view has not moved.
    EXPECT_TRUE(isNear(taps.back(), mapPointAt(kMiddle + Point(200, 0)), 1.5f));

    release();
    taps.clear();
    advance(1);
    // Nothing was saved up during the hold: the map does not coast, and the wheel notch is dropped
    // rather than applied late.
    EXPECT_EQ(offset(), start);
    EXPECT_EQ(map->GetZoomScale(), 1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(MapTouch, StrayingCancellingOrLeavingTheStageEndsAHoldWithoutATap)
{
    // The first one strays before the hold has set in; the other two wait half a second so that
    // they break a hold under way.
    const std::function<void()> interruptions[] = {
        [] { fingerTo(0, kMiddle + Point(20, 0)); },
        [this] {
            advance(0.5f);
            engine::TouchDispatcher::shared().cancelAllTouches();
        },
        [this] {
            advance(0.5f);
            // Removing the map from its parent may drop the last reference to it. This one keeps
            // it alive until the scene takes it back.
            const engine::Ref<NormalMap> kept = map;
            map->removeFromParent();
            m_scene.add(map);
        },
    };
    for (const auto& interrupt : interruptions)
    {
        fingerDown(0, kMiddle);
        interrupt();
        advance(1);
        fingerUp(0, kMiddle + Point(20, 0));
        EXPECT_TRUE(taps.empty());

        const Point start = offset();
        // A hold keeps the view still, so a camera move that takes effect shows that the hold is
        // over. The map is centred again for the next round.
        map->CameraMoveTo(0, 0, 0);
        EXPECT_NE(offset(), start) << "the view is free again";
        map->CameraMoveToCentre();
    }
}

TEST_F(MapTouch, ATouchStopsACameraMoveOnlyBeforeItsFirstStep)
{
    const Point centred = offset();
    map->CameraMoveTo(0, 0, 1);
    // No frame has passed since the move was asked for, so the touch drops it and the view stays
    // centred.
    tap(kMiddle);
    advance(1.5f);
    EXPECT_EQ(offset(), centred);

    // The lower left corner of the map comes to the lower left of the view.
    map->CameraMoveTo(0, 0, 1);
    advance(0.5f);
    // Half of the move has run by now, and the tap no longer stops it.
    tap(kMiddle);
    advance(1);
    EXPECT_EQ(offset(), Point(0, 0));
}

// The battle map is 3328 x 2496 and the view 1024 x 768. A timed move ends on the offset worked out at its call,
// whatever the zoom does on the way: at zoom 1 the point (1864, 1348) comes to (512 - 1864, 384 - 1348). At zoom 0.5
// the point (1664, 300) cannot come to the middle: the nearest offset is (512 - 832, 0).
TEST_F(MapTouch, ATimedCameraMoveEndsOnTheOffsetOfItsCall)
{
    map->SetZoomScale(1, 0);
    map->CameraMoveTo(1864, 1348, 1);
    map->SetZoomScale(1.2f, 0.5f);
    advance(1.5f);
    EXPECT_FLOAT_EQ(map->GetZoomScale(), 1.2f);
    EXPECT_EQ(offset(), Point(-1352, -964));

    map->SetZoomScale(0.5f, 0);
    // Vertically 384 - 300 x 0.5 = 234 would leave a strip below the map uncovered, so the offset
    // is held at 0.
    map->CameraMoveTo(1664, 300, 1);
    map->SetZoomScale(1, 0);
    advance(1.5f);
    EXPECT_EQ(offset(), Point(-320, 0));

    // 512 - 3300 = -2788 and 384 - 2400 = -2016 both lie past the limits of -2304 and -1728, so
    // the view stops at the corner.
    map->CameraMoveTo(3300, 2400, 1);
    advance(1.5f);
    EXPECT_EQ(offset(), Point(1024 - 3328, 768 - 2496)) << "the upper right corner";

    map->CameraMoveTo(0, 0, 1);
    advance(0.5f);
    // Were the timed move still alive, the next second would carry the view on to (0, 0).
    map->CameraMoveTo(1664, 1248, 0);
    advance(1);
    EXPECT_TRUE(isNear(mapPointAt(kMiddle), {1664, 1248}, 0.01f)) << "a move made at once ends one under way";
}

TEST_F(MapTouch, TheHomeMapGivesOneTapToItsClickEvent)
{
    open(kHomeMap);
    std::vector<Point> clicks;
    map->SetClickEvent([&](float x, float y) { clicks.emplace_back(x, y); });

    press(kMiddle);
    dragBy({30, 0});
    release();
    fingerDown(0, kMiddle);
    fingerDown(1, kMiddle + Point(10, 0));
    fingerUp(1, kMiddle + Point(10, 0));
    fingerUp(0, kMiddle);
    // Leaves time for a click that is held back before it is raised.
    advance(2);
    EXPECT_TRUE(clicks.empty()) << "neither a drag nor a pinch is a tap";

    tap(screenPointOf(*map, 40, 45));
    tap(kMiddle);
    // Two taps in quick succession give one click, at the place of the first. It arrives in cells,
    // so the middle of cell (40, 45) is (40.5, 45.5).
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(isNear(clicks[0], {40.5f, 45.5f}, 0.1f));
    EXPECT_TRUE(taps.empty());
}

// The home map keeps each handler of a node move that it is given, though no move raises them, and notes the end of a
// move, as clearing its nodes makes one.
TEST_F(MapTouch, TheHomeMapKeepsItsNodeMoveHandlersAndNotesAMovesEnd)
{
    open(kHomeMap);
    auto* home = dynamic_cast<ModifyableMap*>(map);
    ASSERT_TRUE(home);
    std::vector<std::string> calls;
    // The handlers are set through the interface and read back through the class, so both must
    // reach the same ones.
    IMap& any = *map;
    any.SetMoveNodeBeginEvent([&](INode*) { calls.emplace_back("begin"); });
    any.SetNodeMovingEvent([&](INode*, bool allowed) { calls.emplace_back(allowed ? "allowed" : "refused"); });
    any.SetMoveNodeEndEvent([&](INode*, bool, bool*) { calls.emplace_back("end"); });
    ASSERT_TRUE(home->GetMoveNodeBeginEvent() && home->GetNodeMovingEvent() && home->GetMoveNodeEndEvent());
    // Null nodes do here, because the handlers above leave their arguments alone, apart from the
    // flag.
    home->GetMoveNodeBeginEvent()(nullptr);
    home->GetNodeMovingEvent()(nullptr, false);
    home->GetMoveNodeEndEvent()(nullptr, true, nullptr);
    EXPECT_THAT(calls, testing::ElementsAre("begin", "refused", "end"));

    EXPECT_FALSE(home->IsMoveEnded());
    map->ClearNode(true);
    EXPECT_TRUE(home->IsMoveEnded());
}

TEST_F(MapTouch, AnOverlayOfTheHomeMapKeepsItsTouchAndHoldsTheView)
{
    open(kHomeMap);
    auto* below = engine::make<Overlay>();
    auto* above = engine::make<Overlay>();
    map->GetContainer(eMapContentLevel::Overlay)->addChild(below);
    // Added last, so it lies on top and is asked first. It takes the touch, and the overlay below
    // sees none of it.
    map->GetContainer(eMapContentLevel::Overlay)->addChild(above);
    const Point start = offset();

    fingerDown(0, {100, 300});
    // Both overlays refuse this finger, yet it must not pan or zoom the map while the first one is
    // held by an overlay.
    fingerDown(1, {800, 300});
    fingerUp(1, {800, 300});
    fingerTo(0, {150, 300});
    fingerTo(0, {200, 300});
    fingerUp(0, {200, 300});
    advance(1);
    EXPECT_EQ(offset(), start);
    EXPECT_EQ(above->moves, 2);
    EXPECT_EQ(above->ends, 1);
    EXPECT_EQ(below->moves, 0);

    fingerDown(0, {100, 300});
    engine::TouchDispatcher::shared().cancelAllTouches();
    EXPECT_EQ(above->cancels, 1);

    // With the overlay's touch gone, one on the right half reaches the map and drags it.
    press({800, 300});
    dragBy({100, 0});
    EXPECT_GT(offset().x, start.x + 50);
}

} // namespace
