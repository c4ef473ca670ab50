// The three scenes, on the sample maps.

#include "Engine/nodes/sprites/Sprite.h"
#include "battle/world/CMapManager.h"
#include "core/app/GameLogic.h"
#include "scene/ArenaScene.h"
#include "scene/BattleScene.h"
#include "scene/EffectManager.h"
#include "scene/EffectPlayer.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/map/MapAreaManager.h"
#include "scene/nodes/INode.h"
#include "support/MapTest.h"

using engine::Node;
using engine::Point;

namespace
{

// Holds what the tests share: the scene manager, a process-wide singleton, and the map layer on
// show. level() and cellAtCentre() read map, so a test has to set it first, as show() does.
class Scenes : public MapTest
{
protected:
    static constexpr int kEndlessEffect = 7;
    static constexpr int kShortEffect = 1;

    // The singleton outlives a test, so its scenes are dropped here, while the members of the base
    // class still exist.
    ~Scenes() override { scenes->Clear(); }

    template <class Scene>
    Scene* show(Scene* scene)
    {
        map = m_scene.add(scene->GetMapLayer());
        return scene;
    }

    // LoadMap returns false while steps remain, so time passes between the steps until it reports
    // the end. It counts in progress, which therefore has to live across the turns.
    SelfScene* showHome()
    {
        SelfScene* home = scenes->GetSelfScene();
        home->Init();
        for (int progress = 0; !home->LoadMap(&progress);)
            advance();
        return show(home);
    }

    BattleScene* showBattle() { return show(scenes->InitBattleScene(kBattleMap)); }

    const Node::Children& level(eMapContentLevel which) const { return map->GetContainer(which)->getChildren(); }

    // The point is cut to whole pixels before it becomes a cell. On cells of 32 x 24 pixels, one
    // pixel both ways shifts a coordinate by (1/16 + 1/12) / 2 = 0.07 cells, which the callers'
    // tolerance of 0.1 takes in.
    Point cellAtCentre() const
    {
        const Point centre = map->GetVisibleRect().centre();
        return map->GetCellPosition(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    SceneManager* scenes = SceneManager::GetInstance();
    // A plain pointer that keeps nothing alive; null until show() or a test sets it.
    NormalMap* map = nullptr;
};

TEST_F(Scenes, TheHomeGroundLoadsInStepsAndOutlastsAReset)
{
    SelfScene* home = scenes->GetSelfScene();
    EXPECT_EQ(home->Init(), 169);
    map = home->GetMapLayer();
    int progress = 0;
    // One call does a first step, leaves 5 in progress and reports that more remain.
    EXPECT_FALSE(home->LoadMap(&progress));
    EXPECT_EQ(progress, 5);

    showHome();
    EXPECT_EQ(home->GetMapLayer(), map);
    EXPECT_NEAR(map->GetZoomScale() * map->GetMapWidth(), 2.2f * 1024, 1);

    const std::size_t groundPieces = groundOf(*map).size();
    // The effect and the camera move give the reset something to undo. It has to empty the Model
    // level and bring the view back to the middle cell, yet keep the loaded ground.
    home->PlayGroundEffect(kEndlessEffect, 40, 40);
    map->CameraMoveTo(0, 0, 0);
    home->ResetAll();
    EXPECT_TRUE(level(eMapContentLevel::Model).empty());
    EXPECT_EQ(groundOf(*map).size(), groundPieces);
    EXPECT_TRUE(isNear(cellAtCentre(), {42, 42}, 0.1f));
}

TEST_F(Scenes, TheGroundFillsEveryPixelOutToTheCorners)
{
    showHome();
    for (const float zoom : {0.1f, 0.677f, 1.37f})
    {
        for (const int corner : {0, 9999})
        {
            map->SetZoomScale(zoom, 0);
            map->CameraMoveTo(corner, corner, 0);
            const engine::Image picture = screenshot(zoom < 0.2f ? "map_whole" : "");
            for (int step = 0; step < 1024; ++step)
            {
                // Steps 0 to 1023 give y from 0 to 767, so no pixel row is skipped. The samples
                // are a diagonal, the first and last rows and both side columns.
                const int y = step * 768 / 1024;
                for (const Point pixel :
                     {Point(step, y), Point(step, 0), Point(step, 767), Point(0, y), Point(1023, y)})
                    ASSERT_FALSE(pixelIs(picture, pixel.x, pixel.y, {0, 0, 0})) << pixel.x << ", " << pixel.y;
            }
        }
    }
}

TEST_F(Scenes, TheGameStateChoosesTheCurrentScene)
{
    // The scenes are fetched before any state is set, so the choice is checked by comparing
    // pointers.
    const BaseScene* battle = scenes->InitBattleScene(kBattleMap);
    const BaseScene* arena = scenes->GetArenaScene();
    const BaseScene* home = scenes->GetSelfScene();
    const std::pair<int, const BaseScene*> cases[] = {{5, battle}, {9, battle}, {10, arena},
                                                      {11, home},  {12, arena}, {16, home}};
    for (const auto& [state, scene] : cases)
    {
        GameLogic::singleton()->SetGameState(static_cast<E_Game_State>(state));
        EXPECT_EQ(scenes->GetSpecifyScene(eSceneType::Current), scene) << "state " << state;
    }
}

TEST_F(Scenes, ABattleSceneLeavesNothingBehind)
{
    // The count has to come back to this number, so a node still held by an action, an effect or
    // the overlay fails the test.
    const int nodesBefore = Node::liveCount();
    BattleScene* battle = showBattle();
    // Asking again while a battle exists gives the same scene, even for another map.
    EXPECT_EQ(scenes->InitBattleScene(kArenaMap), battle);
    EXPECT_EQ(scenes->GetSpecifyMap(eSceneType::Battle)->GetSceneType(), eSceneType::Battle);
    battle->PlayGroundEffect(kEndlessEffect, 40, 40);
    battle->ShowDefenseView(0);
    advance();

    scenes->DeleteBattleScene();
    MapAreaManager::singleton()->releaseArea();
    advance();
    EXPECT_EQ(scenes->GetSpecifyScene(eSceneType::Battle), nullptr);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

// The older scenes' helpers: a node taken off by an action's end, and cells, touches and magic that hold nothing.
TEST_F(Scenes, TheOlderScenesHelpersTakeANodeOffAndHoldNothing)
{
    BattleScene* battle = showBattle();
    Node* node = m_scene.add(Node::create());
    battle->removeNodeFromParent(node);
    EXPECT_EQ(node->getParent(), nullptr);
    battle->removeNodeFromParent(nullptr);

    EXPECT_EQ(battle->GetCellValue(10, 20), 0);
    EXPECT_EQ(battle->GetCellValueByPosion(100, 200), 0);
    EXPECT_EQ(battle->AddMagicNodeForReplay(1, 40, 40), nullptr);
    EXPECT_TRUE(battle->MapTouchDown(0, 0));
}

// The sample settings open the battle at 0.45 on the middle and zoom to 0.5 in 1 s while the view glides to a mark
// 8 cells (-10% of 84, cut to a whole cell) from the middle cell away from the given cell's side. The glide's offset
// is worked out at 0.45, so it ends with 0.45 / 0.5 of the mark's map point in the middle of the view. The cells are
// 32 x 24 pixels, and the middle cell (42, 42) stands at (1664, 1248).
TEST_F(Scenes, ABattleOpensByZoomingTowardTheAttackersSide)
{
    BattleScene* battle = showBattle();
    // Turns a cell into a map point: a step along x moves by (16, 12), one along y by (-16, 12).
    // Cell (50, 42) gives (1664 + 128, 1248 + 96) = (1792, 1344).
    const auto mapPointOf = [](Point cell) {
        return Point(1664 + 16 * (cell.x - cell.y), 1248 + 12 * (cell.x + cell.y - 84));
    };
    // A given cell near the low end of x puts the mark at 42 + 8 = 50, one near the high end at 42
    // - 8 = 34, and the same goes for y. The other coordinate stays at 42.
    const std::pair<Point, Point> sides[] = {
        {{0, 30}, {50, 42}}, {{80, 50}, {34, 42}}, {{30, 0}, {42, 50}}, {{50, 80}, {42, 34}}};
    for (const auto& [given, mark] : sides)
    {
        // The call starts over at 0.45 on the middle, although the turn before ended at 0.5
        // elsewhere, so one battle serves all four sides.
        battle->runCameraAndZoom(given.x, given.y);
        EXPECT_EQ(battle->getCurZoomScale(), 0.45f);
        EXPECT_TRUE(isNear(cellAtCentre(), {42, 42}, 0.1f));
        advance(1.2f);
        EXPECT_FLOAT_EQ(battle->getCurZoomScale(), 0.5f);
        EXPECT_TRUE(isNear(map->GetVisibleRect().centre(), mapPointOf(mark) * 0.9f, 0.01f))
            << given.x << "," << given.y;
    }

    // The raid passes the first column and the middle row of the attackers' area, always left of and below the
    // middle. Its mark (50, 42) lies on the line from the map's corner (0, 0) through the middle, which is 104 steps
    // of (16, 12), one cell along x, from the corner, 8 steps beyond the middle: the view ends on cell
    // (42 - 104 x 0.1 + 8 x 0.9, 42) = (38.8, 42), a little on the attackers' side of the middle.
    for (const int row : {2, 42, 81})
    {
        battle->runCameraAndZoom(0, row);
        advance(1.2f);
        EXPECT_TRUE(isNear(map->GetVisibleRect().centre(), mapPointOf({38.8f, 42}), 0.01f)) << row;
    }
}

TEST_F(Scenes, TheZoneOverlayPicksItsPiecesByTheMissingNeighbours)
{
    showBattle();
    const auto piecesOf = [](const Rangle& zone) {
        CMapManager::singleton()->setPushArena(zone);
        std::vector<int> pieces;
        // The pictures are told apart by their top edge, in rows of 58 pixels. Adding 2 before the
        // whole-number division lets an edge lie up to 2 pixels short of its row: 288 gives 290 /
        // 58 = 5.
        for (Node* piece : MapAreaManager::singleton()->getDefenderArea()->getChildren())
            pieces.push_back(static_cast<int>(static_cast<engine::Sprite*>(piece)->getTextureRect().minY() + 2) / 58);
        return pieces;
    };
    // A piece covers 2 x 2 cells, so this zone is one piece and the next, 4 cells wide, is two.
    // The lone piece shows the same picture as the last one of the larger zones.
    EXPECT_EQ(piecesOf({10, 10, 2, 2}), (std::vector{5}));
    EXPECT_EQ(piecesOf({10, 10, 4, 2}), (std::vector{7, 5}));
    // The zone is cut to the 84 x 84 cells: x from -4 to 6 becomes 0 to 6, y from 78 to 98 becomes
    // 78 to 84. That leaves 3 x 3 pieces, which use the pictures 0 to 8 once each.
    EXPECT_EQ(piecesOf({-4, 78, 10, 20}), (std::vector{6, 4, 7, 3, 0, 1, 8, 2, 5}));
}

TEST_F(Scenes, TheZoneOverlayPulsesOrFadesAsOne)
{
    BattleScene* battle = showBattle();
    CMapManager::singleton()->setPushArena({2, 2, 8, 80});
    battle->runCameraAndZoom(0, 42);
    advance(1.2f);
    battle->ShowDefenseView(0);
    screenshot("map_battle");

    auto* zone = static_cast<DefenseView*>(level(eMapContentLevel::Model).front().get());
    advance(1.5f);
    EXPECT_NEAR(static_cast<engine::Sprite*>(zone->getChildren().back().get())->getOpacity(), 112, 4);

    // This mode starts from full opacity, wherever the pulse had got to, and is down to nothing 2
    // s later.
    battle->ShowDefenseView(1);
    EXPECT_EQ(zone->getOpacity(), 255);
    advance(2);
    EXPECT_EQ(zone->getOpacity(), 0);
}

// A timed fade of the overlay rises from its start at full opacity per duration, falls back to nothing at the same
// speed, and then calls back once: 100 + 0.5 x 255 = 227, full after 0.7 s, 255 - 0.5 x 255 = 127.
TEST_F(Scenes, TheZoneOverlaysTimedFadeRisesFallsAndCallsBackOnce)
{
    const engine::Ref<DefenseView> zone = DefenseView::create("resource/scene/s_coords_white_line.png");
    zone->setOpacity(30);
    EXPECT_EQ(zone->getOpacity(), 0) << "without pieces";
    for (int tag = 0; tag < 2; ++tag)
        zone->addChild(engine::Sprite::createWithTexture(zone->getTexture()), 0, tag);
    const auto second = [&] { return static_cast<engine::Sprite*>(zone->getChildByTag(1))->getOpacity(); };

    int calls = 0;
    zone->SetFadeOutCallback(
        1, [&] { ++calls; }, 100);
    // The steps end at 0.5, 0.7, 1.2 and 1.8 s. At 0.7 s the rise would give 278 and is held at
    // 255. The fall starts from that full value at the next step, so the overshoot is not carried
    // over.
    for (const auto& [seconds, opacity] : {std::pair{0.5f, 227}, {0.2f, 255}, {0.5f, 127}, {0.6f, 0}})
    {
        EXPECT_EQ(calls, 0);
        zone->update(seconds);
        EXPECT_EQ(second(), opacity);
    }
    zone->update(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scenes, ThePlaceOutlinePulsesAndFadesAway)
{
    SelfScene* home = showHome();
    home->showPlaceArea(nullptr, 0);
    BaseScene::CellList cells;
    // Six rows of six blocks, each two cells wide: block 7 starts at (38, 38) and the last, 35, at
    // (46, 46).
    for (int block = 0; block < 36; ++block)
        cells.emplace_back(36 + block % 6 * 2, 36 + block / 6 * 2);
    home->showPlaceArea(&cells, 500);
    // Showing the same cells again must not add a second set: 36 pieces are expected below, not
    // 72.
    home->showPlaceArea(&cells, 500);
    advance(0.5f);
    screenshot("map_home");

    const Node* outline = level(eMapContentLevel::PlaceOutline).front();
    ASSERT_EQ(outline->getChildrenCount(), 36);
    EXPECT_TRUE(isNear(outline->getChildren().front()->worldBoundingBox().centre(),
                       midpoint(screenPointOf(*map, 36, 36), screenPointOf(*map, 37, 37))));

    // A null list means hide. The pieces go once the fade is over, but the outline node stays, so
    // the pointer taken above can still be read.
    home->showPlaceArea(nullptr, 500);
    advance(0.6f);
    EXPECT_EQ(outline->getChildrenCount(), 0);
}

TEST_F(Scenes, GroundEffectsLastUntilTheyFinishOrAreStopped)
{
    BattleScene* battle = showBattle();
    EXPECT_EQ(battle->PlayGroundEffect(987654, 1, 1), 0u);
    const unsigned brief = battle->PlayGroundEffect(kShortEffect, 1, 1);
    const unsigned endless = battle->PlayGroundEffect(kEndlessEffect, 42, 42);
    advance(3);
    // The short effect has finished within the 3 s, so its handle no longer stops anything.
    EXPECT_FALSE(battle->StopGroundEffect(brief));
    ASSERT_EQ(level(eMapContentLevel::Model).size(), 1u);
    // The cell's own point is at 1248, and half of its height of 24 takes off 12, which puts the
    // effect in the middle of the cell.
    EXPECT_EQ(level(eMapContentLevel::Model).front()->getPosition(), Point(1664, 1236));

    EXPECT_TRUE(battle->StopGroundEffect(endless));
    EXPECT_FALSE(battle->IsGroundEffectAlive(endless));
    EXPECT_TRUE(level(eMapContentLevel::Model).empty());
}

TEST_F(Scenes, SceneEffectsReplayAfterTheirDelayAtARandomPlace)
{
    const std::string file = " File=\"" + addLayout("bird", R"(<CCNode><CCNode id="bird"/></CCNode>
        <timeline name="fly" autoplay="true"><track node="bird" move="0:0,0; 1:100,0"/></timeline>)") +
                             '"';
    extendMap("home", R"(<SceneEffect><Effect Occurrence="99" DelayRange="2,2" PosRange="10,20,4")" + file +
                          R"(/><Effect Occurrence="-1")" + file + "/><Effect/></SceneEffect>");
    SelfScene* home = showHome();
    // Of the three entries one yields a node: neither Occurrence -1 nor the entry without
    // attributes does.
    ASSERT_EQ(level(eMapContentLevel::Effect).size(), 1u);
    const Node* root = level(eMapContentLevel::Effect).front();

    // The first run ends after 1 s and the pause of 2 s lasts until 3 s, so at 2.9 s the bird
    // still rests at 100. At 3.5 s the replay is half-way, near 50.
    advance(2.9f);
    EXPECT_EQ(root->getChildren().front()->getPositionX(), 100);
    const Point cell = map->GetCellPosition(root->getPositionX(), root->getPositionY());
    // The range 10,20,4 allows x from 10 to 14 on row 20, which is 12 with 2 to either side; 0.1
    // is left for rounding.
    EXPECT_NEAR(cell.x, 12, 2.1);
    EXPECT_NEAR(cell.y, 20, 0.1);
    advance(0.6f);
    EXPECT_NEAR(root->getChildren().front()->getPositionX(), 50, 15);

    // The replay that is pending by then must go with the effect.
    advance(1);
    // At 4.5 s the second run is over and a third is due at 6 s, within the 5 s that follow the
    // reset.
    home->ResetAll();
    advance(5);
    EXPECT_EQ(level(eMapContentLevel::Effect).size(), 1u);
}

TEST_F(Scenes, EachReplayOfASceneEffectDrawsItsPauseEvenWhenTheBoundsAreEqual)
{
    // The same seed gives the same numbers, so the value kept here is what the generator returns
    // after exactly one draw.
    srand48(11);
    lrand48();
    const long afterOneDraw = lrand48();

    BaseScene::EffectManager manager(nullptr, nullptr);
    manager.enableDelayControl(2, 2);
    srand48(11);
    // With bounds of 2 and 2 the pause is known without drawing. Skipping the draw would shift the
    // numbers that later users of the shared generator get, and the comparison would fail.
    manager.onTimelineCompleted("fly");
    EXPECT_EQ(lrand48(), afterOneDraw);
}

TEST_F(Scenes, TheArenaMarksItsBasesUntilTheFightStarts)
{
    ArenaScene* arena = show(scenes->GetArenaScene());
    advance();
    screenshot("map_arena");
    EXPECT_EQ(level(eMapContentLevel::Model).size(), 12u);
    arena->onStart();
    EXPECT_TRUE(level(eMapContentLevel::Model).empty());

    const auto baseAt = [&](int x, int y) {
        const Point point = map->GetMapPositionByCell(0, x, y, false);
        return arena->GetCellTypeInfo(point.x, point.y);
    };
    const CellTypeInfo* base = arena->GetCellTypeInfoByCamp(1, 2);
    ASSERT_NE(base, nullptr);
    // A base runs from x1 up to but not including x2, and likewise in y: its first and last cells
    // find it, while the cell at x2 and the one before y1 find nothing.
    EXPECT_EQ(baseAt(base->x1, base->y1), base);
    EXPECT_EQ(baseAt(base->x2 - 1, base->y2 - 1), base);
    EXPECT_EQ(baseAt(base->x2, base->y1), nullptr);
    EXPECT_EQ(baseAt(base->x1, base->y1 - 1), nullptr);
}

// A base's mark stands at its corner plus half its side, the half taken towards zero and one added for an odd side.
TEST_F(Scenes, ABasesMarkStandsHalfItsSideInFromItsCorner)
{
    extendMap("arena", R"(<base><Base Id="0" NodeId="31" x="20" y="20" w="-1"/>
        <Base Id="0" NodeId="31" x="20" y="20" w="1"/><Base Id="0" NodeId="31" x="20" y="20" w="3"/></base>)");
    show(scenes->GetArenaScene());
    advance();
    const Node::Children& marks = level(eMapContentLevel::Model);
    ASSERT_EQ(marks.size(), 3u);
    // The distances are 0 + 1 for a side of -1, 0 + 1 for 1 and 1 + 1 for 3. In C++ -1 % 2 is -1,
    // so testing for an odd side by comparing the remainder with 1 would miss the first.
    EXPECT_EQ(marks[0]->getPosition(), marks[1]->getPosition());
    EXPECT_NE(marks[1]->getPosition(), marks[2]->getPosition());
    EXPECT_EQ(scenes->GetArenaScene()->GetMainBuilding(0), nullptr) << "the older scene's nodes are never listed";
}

TEST_F(Scenes, ADeselectedNodeIsPutBack)
{
    SelfScene* home = showHome();
    INode* node = m_scene.add(engine::make<INode>());
    const float scale = node->getScale();
    node->setPosition(200, 100);
    home->SetSelectedStatus(node, true);
    advance(0.15f);
    EXPECT_GT(node->getPositionY(), 120);
    EXPECT_GT(node->getScale(), scale);

    // A touch that hits no node ends the selection, and nothing of the lift or the growth may
    // remain.
    home->MapTouched(0, 0, 0, nullptr);
    advance();
    EXPECT_EQ(node->getPosition(), Point(200, 100));
    EXPECT_EQ(node->getScale(), scale);
}

TEST_F(Scenes, AShakeDiesDownWhereItBegan)
{
    struct Case
    {
        int amplitude;
        float decay;
        float seconds;
    };
    Node* node = m_scene.add(Node::create());
    for (const auto [amplitude, decay, seconds] : {Case{8, 2, 0.72f}, Case{8, 0, 0.24f}, Case{8, 1, 0.24f}})
    {
        // The second shake replaces the first. If the strong one ran on, an action would be left
        // and the node would still be away from its origin at the end.
        EffectPlayer::Shake(node, 50, 1.1f);
        EffectPlayer::Shake(node, amplitude, decay);
        advance(seconds - 0.05f);
        EXPECT_NE(node->getPosition(), Point());
        advance(0.1f);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
        EXPECT_TRUE(isNear(node->getPosition(), {}, 0.001f));
    }
}

TEST_F(Scenes, ABorderEffectFadesInAndOut)
{
    m_content.write("resource/animation/4/1.png.pvr.ccz", *engine::Files::read("scene/s_coords_white_line.png"));
    m_content.write(
        "resource/xml/act/effect.xml",
        R"(<Effects><E a="9" b="2" c="4" d="256" e="0" f="1" g="1" h="200" i="200" j="0" k="1"/></Effects>)");
    showHome();
    EffectPlayer::GetInstance()->Play(nullptr, 9);
    advance(1.1f);
    // The border is a child of the map itself, beside the content node, so it does not move along
    // when the camera shifts the content.
    const Node* border = map->getChildren().back();
    ASSERT_EQ(border->getChildrenCount(), 14);
    EXPECT_EQ(static_cast<engine::Sprite*>(border->getChildren().front().get())->getOpacity(), 200);

    EffectPlayer::GetInstance()->RemoveEffect(9);
    advance(1.1f);
    EXPECT_EQ(map->getChildrenCount(), 1);
}

} // namespace
