// The older map's overlays: the shaded area of a byte grid, the finger's trail and the shadow batch.

#include "Engine/graphics/Renderer.h"
#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/sprites/RenderTexture.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "legacy/DefenseViewManager.h"
#include "legacy/PathRender.h"
#include "legacy/ShadowBase.h"
#include "scene/map/DefenseView.h"
#include "support/PackedTexture.h"
#include "support/UITest.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// The same touch id must be used from began to ended for the moves to belong to one finger.
constexpr int kFinger = 3;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;

// Writes small pictures for the overlays before a test asks for them, then reads the result from
// tile rectangles, quad counts and screenshots. The shades are plain colours because the tests
// tell pieces apart by their texture rectangle, not by their look.
class MapOverlays : public UITest
{
protected:
    MapOverlays()
    {
        // The nine pieces of a shade stand one above the other, for cells of 64 x 32.
        for (const auto& [name, colour] : {std::pair("white", engine::Color4{255, 255, 255, 120}),
                                           std::pair("red", engine::Color4{230, 40, 30, 120})})
        {
            // A block of two by two cells is 128 x 64. With 4 points of margin a piece is 132 x
            // 68, and one starts every 64 + 10 = 74 points, nine in all.
            engine::Image shade(132, 9 * 74);
            for (engine::Color4& pixel : shade.pixels())
                pixel = colour;
            m_content.write("resource/scene/fill_area_" + std::string(name) + ".png.pvr.ccz", packedTexture(shade));
        }
        engine::Image fire(8, 8);
        for (engine::Color4& pixel : fire.pixels())
            pixel = {255, 255, 255, 255};
        // Writing an empty file first yields the path, and savePng then fills it.
        for (const char* name : {"resource/scene/fire.png", "resource/scene/shadow.png"})
            fire.savePng(m_content.write(name, ""));
    }

    // The piece of each tile, in the order of the tags.
    static std::vector<int> piecesOf(DefenseView* view)
    {
        // Turns each tile back into its index in the manager's list of pieces. Tags must run from
        // 0 without gaps; a missing tile shows as -1, and a rectangle that is not in the list
        // shows as the list's size.
        std::vector<int> pieces;
        const auto& rects = DefenseViewManager::GetInstance()->pieces();
        for (int tag = 0; tag < view->getChildrenCount(); ++tag)
        {
            const auto* tile = dynamic_cast<engine::Sprite*>(view->getChildByTag(tag));
            pieces.push_back(
                tile ? static_cast<int>(std::find(rects.begin(), rects.end(), tile->getTextureRect()) - rects.begin())
                     : -1);
        }
        return pieces;
    }

    // Three blocks one above the other in the middle of a grid of 6 x 6.
    static std::vector<unsigned char> column()
    {
        std::vector<unsigned char> grid(36);
        // Even coordinates, because the first cell of a block is the one that counts: column 2 in
        // rows 0, 2 and 4 marks three blocks.
        for (int y : {0, 2, 4})
            grid[y * 6 + 2] = 1;
        return grid;
    }

    static DefenseView* overlayOf(const std::vector<unsigned char>& grid, int width)
    {
        // The height follows from the size, so the grid must hold whole rows.
        return DefenseViewManager::GetInstance()->GetSelfDefenseView(
            grid.data(), width, static_cast<int>(grid.size()) / width, kCellWidth, kCellHeight);
    }
};

TEST_F(MapOverlays, EachShadedBlockTakesThePieceOfItsOpenSides)
{
    struct Case
    {
        // Row by row: in a grid 4 wide, index 10 is cell (2, 2), the first cell of block (1, 1).
        std::vector<unsigned char> grid;
        int width;
        std::vector<int> pieces;
        const char* why;
    };
    // Blocks of two by two; only the first cell of a block counts.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0}, 4, {5}, "all sides open: left and down count"},
        {column(), 6, {5, 7, 7}, "left and right open take the other corner"},
        {{101, 0, 1, 0, 0, 0, 0, 0}, 4, {8}, "a value above 100 is no tile but occupies its cell"},
        {{1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}, 4, {5, 8, 7, 6}, "the four corners of a square"},
        {{0, 0, 0, 0}, 2, {}, "nothing shaded"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(piecesOf(overlayOf(test.grid, test.width)), test.pieces) << test.why;

    // Pieces stand one above the other, 10 points apart with their margins.
    EXPECT_EQ(DefenseViewManager::GetInstance()->pieces()[5], engine::Rect(0, 368, 132, 68));
    DefenseView* single = overlayOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4);
    EXPECT_EQ(single->getChildByTag(0)->getPosition(), engine::Point(0, 33));
}

TEST_F(MapOverlays, TheBattleOverlayIsMadeOnceUntilCleared)
{
    DefenseViewManager* manager = DefenseViewManager::GetInstance();
    const unsigned char one[4] = {1, 0, 0, 0};
    const unsigned char none[4] = {};
    DefenseView* first = manager->GetBattleDefenseView(one, 2, 2, kCellWidth, kCellHeight);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_EQ(first->getTexture()->getPixelsHigh(), 9 * 74) << "read from its packed file";
    // The second grid is empty, yet the same view comes back with its one tile: while a battle
    // view is kept, the grid passed in is not looked at.
    EXPECT_EQ(manager->GetBattleDefenseView(none, 2, 2, kCellWidth, kCellHeight), first);
    EXPECT_EQ(first->getChildrenCount(), 1);
    advance();
    // The one reference left is what keeps the view alive between calls.
    EXPECT_EQ(first->referenceCount(), 1) << "kept";
    // After this the old pointer must not be used; the next call builds a new view, now from the
    // empty grid.
    manager->Clear();
    EXPECT_EQ(manager->GetBattleDefenseView(none, 2, 2, kCellWidth, kCellHeight)->getChildrenCount(), 0);
}

TEST_F(MapOverlays, ATimedFadeRisesToFullFallsToNothingAndThenCallsBack)
{
    struct Case
    {
        int start;
        // Each step moves 127.5. From 128 the sum 255.5 is capped at 255, then the fade falls to
        // 127.5, read as 127, and then to 0. From -200 the first step only reaches -72.5, which
        // ends it.
        std::vector<int> opacities; // after each step of 0.5 s, at 255 per second
    };
    // Below nothing at the first step, the fade ends there.
    for (const Case& fade : {Case{128, {255, 127, 0}}, Case{-200, {0}}})
    {
        DefenseView* view = overlayOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4);
        int calls = 0;
        const auto called = [&calls] { ++calls; };
        view->SetFadeOutCallback(1, called, fade.start);
        for (std::size_t step = 0; step < fade.opacities.size(); ++step)
        {
            // Checked before each step, so a callback that comes earlier than the last step is
            // caught.
            EXPECT_EQ(calls, 0) << fade.start << " step " << step;
            view->update(0.5f);
            EXPECT_EQ(view->getOpacity(), fade.opacities[step]) << fade.start << " step " << step;
        }
        EXPECT_EQ(calls, 1) << fade.start;
        // A finished fade must stay finished: another step neither calls back nor changes the
        // opacity.
        view->update(0.5f);
        EXPECT_EQ(calls, 1) << fade.start;
        EXPECT_EQ(view->getOpacity(), 0) << fade.start;
    }
}

TEST_F(MapOverlays, AFingerLeavesAStampPerPointOnceItGoesFarEnough)
{
    auto* trail = m_scene.add(engine::make<PathRender>());
    std::vector<std::pair<float, float>> moves;
    int ends = 0;
    trail->SetRendMoveEvent([&](float x, float y) { moves.emplace_back(x, y); });
    trail->SetRendMoveEndEvent([&] { ++ends; });
    engine::TouchDispatcher& fingers = engine::TouchDispatcher::shared();
    // Each stamp adds one quad while touchMoved runs, so the difference in the count is the number
    // of stamps for that move.
    const auto stampsOf = [&](engine::Point to) {
        const int before = engine::Renderer::shared().getQuadCount();
        fingers.touchMoved(kFinger, to);
        return engine::Renderer::shared().getQuadCount() - before;
    };

    fingers.touchBegan(kFinger, {100, 100});
    EXPECT_EQ(stampsOf({300, 100}), 0) << "not rendering";
    trail->StartRender();
    EXPECT_EQ(stampsOf({300, 100}), 0) << "the first move only marks its point";
    EXPECT_EQ(trail->lastPoint(), engine::Point(300, 100));
    // The short move leaves the last point at 300. The next one therefore measures 345.5 - 300 =
    // 45.5 and leaves 45 stamps, not 25.
    EXPECT_EQ(stampsOf({320, 100}), 0) << "20 points is not far enough";
    EXPECT_EQ(stampsOf({345.5f, 100}), 45);
    EXPECT_THAT(moves, IsEmpty()) << "no target";
    // Stamps were drawn without a target, but the move event is held back until one is set.
    trail->SetTarge(this);
    EXPECT_EQ(stampsOf({345.5f, 130}), 30);
    EXPECT_THAT(moves, ElementsAre(std::pair(345.5f, 130.0f)));
    fingers.touchEnded(kFinger, {345.5f, 130});
    EXPECT_EQ(ends, 1);
    // Lifting the finger stops the rendering by itself, so each new trail needs its own
    // StartRender.
    EXPECT_FALSE(trail->IsRending());
    EXPECT_EQ(trail->lastPoint().x, PathRender::kNoPoint);

    // A touch that begins while rendering starts the trail at once.
    trail->StartRender();
    // The last point is set by the touch itself here. Above, the touch came before StartRender, so
    // the first move was spent on marking it.
    fingers.touchBegan(kFinger, {500, 500});
    EXPECT_EQ(stampsOf({500, 530}), 30);
    trail->PauseRender();
    // 70 points would be far enough, so it is the pause that stops the stamps.
    EXPECT_EQ(stampsOf({500, 600}), 0);
    EXPECT_TRUE(ShadowBase().getTexture());
}

TEST_F(MapOverlays, TheTrailIsDrawnIntoItsPictureAndWipedAtTheEnd)
{
    screenshot();
    auto* trail = m_scene.add(engine::make<PathRender>());
    engine::TouchDispatcher& fingers = engine::TouchDispatcher::shared();
    trail->StartRender();
    fingers.touchBegan(kFinger, {200, 300});
    fingers.touchMoved(kFinger, {600, 300});
    fingers.touchMoved(kFinger, {600, 500});
    const engine::Image drawn = screenshot("path_render");
    // Points count from the bottom and image rows from the top, so point y is row height - 1 - y.
    const auto isLit = [&](int x, int y) { return drawn.at(x, drawn.height() - 1 - y).g > 20; };
    EXPECT_TRUE(isLit(400, 300)) << "along the first stretch";
    EXPECT_TRUE(isLit(600, 400)) << "along the second";
    EXPECT_FALSE(isLit(400, 450)) << "beside the trail";
    // The brush picture is pure white, so a difference between the channels comes from the trail's
    // own tint.
    const engine::Color4 stamped = drawn.at(400, drawn.height() - 1 - 300);
    EXPECT_EQ(stamped.g, stamped.b) << "a brush of red tints";
    EXPECT_LT(stamped.r, stamped.g);

    fingers.touchEnded(kFinger, {600, 500});
    const engine::Image wiped = screenshot();
    // The point is taken from the first stretch, which was lit before the finger was lifted.
    EXPECT_TRUE(pixelIs(wiped, 400, 300, {})) << "wiped";
}
} // namespace
