// The home scene's displays of buildings of the older building list, on the sample home map.

#include "core/app/GameLogic.h"
#include "data/legacy/StaticDB.h"
#include "legacy/WallNode.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/map/EllipseBase.h"
#include "scene/nodes/INode.h"
#include "support/FakeServer.h"
#include "support/OlderHomeTest.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_Progress.h"

namespace
{

// The ids under which the constructor files its building kinds. They reach the server as they are:
// 31 appears as 1f000000 in the request that the placing test expects.
constexpr unsigned short kGoldStore = 30;
constexpr unsigned short kCannon = 31;
constexpr unsigned short kGoldMine = 32;
constexpr unsigned short kBarracks = 33;

// Remembers the frame that it was told to stop at.
class RecordingNode : public INode
{
public:
    void stopAt(int frame) override { stoppedAt = frame; }

    // The frames under test run from 0 to 3, so -1 still shown at the end means that stopAt() was
    // not called.
    int stoppedAt = -1;
};

class OlderCityView : public OlderHomeTest
{
protected:
    // Fills the building tables first, then loads the home and hangs its map layer in the scene.
    // The tests' buildings look up their rows by the ids above, at level 1.
    OlderCityView()
    {
        StaticDB* tables = StaticDB::singleton();
        tables->AddBuildInfo({kGoldStore, 0, 5, T_BuildInfo::kProduction, E_Building_GoldStore});
        tables->AddBuildInfo({kCannon, 0, 5, T_BuildInfo::kProduction, 4});
        T_BuildLvlInfo store;
        // With room for 1000, the fill test's steps fall at 200, 500 and 800, which are 20, 50 and
        // 80 percent.
        store.capacity = 1000;
        tables->AddBuildLvlInfo(kGoldStore, 1, store);
        T_BuildLvlInfo cannon;
        cannon.rangeOuter = 9;
        cannon.rangeInner = 2;
        tables->AddBuildLvlInfo(kCannon, 1, cannon);
        tables->AddBuildInfo({kGoldMine, 0, 5, T_BuildInfo::kProduction, E_Building_GoldMine});
        tables->AddBuildLvlInfo(kGoldMine, 1, store);
        tables->AddBuildInfo({kBarracks, 0, 5, T_BuildInfo::kProduction, 3});
        T_BuildLvlInfo barracks;
        // The right-hand number of the housing label: 3 housed units read "3/20", and 20 count as
        // full.
        barracks.capacity = 20;
        tables->AddBuildLvlInfo(kBarracks, 1, barracks);

        loadHome();
        m_scene.add(home->GetMapLayer());
    }

    ~OlderCityView() override
    {
        // The player and the scene manager are reached through global accessors rather than owned
        // by the fixture, so each test takes its buildings and scenes out again.
        GetMainPlayer()->GetBuildingList().clear();
        SceneManager::GetInstance()->Clear();
    }
};

TEST_F(OlderCityView, ABuildingFindsTheNodeOnItsCellThatCarriesItsId)
{
    auto* node = engine::make<RecordingNode>();
    Building* store = place(7, kGoldStore, 30, 30, node);
    EXPECT_EQ(home->GetBuildingNode(store), node);

    // Cell and node stay the same here and only the id differs, so the lookup has to compare ids
    // as well as cells.
    store->SetID(8);
    EXPECT_EQ(home->GetBuildingNode(store), nullptr) << "another building's node";
    store->SetID(7);
    // Only the building moves; its node stays on (30, 30). The lookup goes by the building's
    // present cell and comes back empty.
    store->SetPos(40, 40);
    EXPECT_EQ(home->GetBuildingNode(store), nullptr) << "nothing on its cell";
    EXPECT_EQ(home->GetBuildingNode(nullptr), nullptr);
}

TEST_F(OlderCityView, AStoreShowsHowFullItIsInFourSteps)
{
    auto* node = engine::make<RecordingNode>();
    Building* store = place(7, kGoldStore, 30, 30, node);
    // Each threshold is tried from both sides: 199 of 1000 still gives frame 0 and 200 gives frame
    // 1.
    const std::pair<float, int> cases[] = {{0, 0},   {199, 0}, {200, 1}, {499, 1},
                                           {500, 2}, {799, 2}, {800, 3}, {1000, 3}};
    for (const auto& [amount, frame] : cases)
    {
        store->SetStore(amount);
        home->UdataBuildingCapacity(store);
        EXPECT_EQ(node->stoppedAt, frame) << amount;
    }

    auto* cannonNode = engine::make<RecordingNode>();
    home->UdataBuildingCapacity(place(9, kCannon, 40, 40, cannonNode));
    EXPECT_EQ(cannonNode->stoppedAt, -1) << "not a store";
}

TEST_F(OlderCityView, SpecialWallsAreListedOnceByDescendingValue)
{
    std::vector<engine::Ref<INode>> walls;
    NodeData values[3] = {{nullptr, 0, 5, {}}, {nullptr, 0, 9, {}}, {nullptr, 0, 7, {}}};
    for (NodeData& value : values)
    {
        walls.push_back(engine::makeRef<INode>());
        walls.back()->SetData(&value);
        home->AddSpecialWall(walls.back());
    }
    // Neither a wall that is already listed nor a null one may add an entry, so three walls are
    // expected after five calls.
    home->AddSpecialWall(walls[0]);
    home->AddSpecialWall(nullptr);
    const auto listed = [this] {
        std::vector<int> order;
        for (INode* wall : home->GetSpecialWalls())
            order.push_back(wall->GetData()->value);
        return order;
    };
    EXPECT_EQ(listed(), (std::vector<int>{9, 7, 5}));

    // walls[2] carries the value 7, so taking it out leaves 9 and 5 in their order.
    home->RemoveSpecialWall(walls[2]);
    EXPECT_EQ(listed(), (std::vector<int>{9, 5}));
    // Being in the list is not what this query answers: walls[1] heads it with 9, and the result
    // is still false.
    EXPECT_FALSE(home->IsSpecialWall(walls[1]));
    home->ResetAll();
    EXPECT_TRUE(home->GetSpecialWalls().empty());
}

TEST_F(OlderCityView, TappingADefenceSelectsItAndShowsItsReach)
{
    auto* node = engine::make<INode>();
    place(9, kCannon, 40, 40, node);
    auto* advanced = engine::make<engine::Node>();
    node->addChild(advanced, 0, 6000);

    home->MapTouched(0, 40, 40, node);
    EXPECT_TRUE(home->IsMoving());
    // Holds a reference of its own, so the ellipse can still be asked for its parent after the
    // home has taken it off the map.
    engine::Ref<EllipseBase> reach;
    // Keeps the first ellipse on the ground: nodes of other types cast to null, and once one is
    // found the later ones are passed over.
    for (engine::Node* ground : groundOf(*home->GetMapLayer()))
        reach = reach ? reach.get() : dynamic_cast<EllipseBase*>(ground);
    ASSERT_TRUE(reach);
    // The reach is checked at its full size, which it has to have after a tenth of a second.
    advance(0.1f);
    EXPECT_FLOAT_EQ(reach->getScale(), 1.0f);

    home->SetAdvancedStatus(node, 3, 0, 0, 0);
    EXPECT_EQ(node->getChildByTag(6000), nullptr);
    // A null building withdraws the reach that the tap had shown.
    home->SetEllipseBase(node, nullptr);
    EXPECT_EQ(reach->getParent(), nullptr);
    home->ResetAll();
    EXPECT_TRUE(home->IsMoving()) << "a reload leaves the older view's moving flag as it was";
}

TEST_F(OlderCityView, ThePlacingFormsConfirmAsksForTheBuildingOnItsCell)
{
    FakeServer server;
    auto* node = engine::make<INode>();
    place(9, kCannon, 30, 30, node);
    home->InitBuildForm();
    D_Canvas* form = home->GetBuildForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getContentSize(), (engine::Size{492, 204}));
    EXPECT_EQ(form->GetControl("btn_ok")->getPosition(), (engine::Point{306, 0}));
    EXPECT_EQ(form->GetControl("btn_cancel")->getPosition(), (engine::Point{0, 0}));
    home->InitBuildForm();
    EXPECT_EQ(home->GetBuildForm(), form) << "made once";

    // The form has to hang in the scene before the tap, because the button's place in the world
    // comes from the nodes above it.
    node->addChild(form);
    home->SetEllipseBase(node, GetMainPlayer()->GetBuilding(9));
    const D_Control* ok = form->GetControl("btn_ok");
    // The point is the middle of the area from the button's left edge to the form's right edge:
    // (492 - 306) / 2 = 93 across and 204 / 2 = 102 up.
    tap(ok->convertToWorldSpace({93, 102}));
    EXPECT_EQ(form->getParent(), nullptr);
    // Numbers are written low byte first: 1f000000 is 31, the cannon's kind and not its id 9, and
    // 1e001e00 is the cell (30, 30) as two 16-bit numbers.
    EXPECT_THAT(server.takeRequests(), testing::ElementsAre("1300: 1f000000 ffffffff 1e001e00 00000000 00000000"));
}

// A refused test placement greys the form's confirm button; an allowed one takes the grey away.
TEST_F(OlderCityView, ARefusedPlacementGreysTheConfirmButton)
{
    home->InitBuildForm();
    auto* ok = dynamic_cast<D_Image*>(home->GetBuildForm()->GetControl("btn_ok"));
    ASSERT_NE(ok, nullptr);
    // No node is needed for this: the flag alone decides the button's look.
    home->OnTestAddNodeChanged(nullptr, false);
    EXPECT_TRUE(ok->IsGray());
    home->OnTestAddNodeChanged(nullptr, true);
    EXPECT_FALSE(ok->IsGray());
}

// A hero's health bar stands under its node (tag 200) with the bar (250, at least 166 wide) and its time (251).
TEST_F(OlderCityView, AHerosHealthBarAndTimeStandUnderItsNode)
{
    auto* node = engine::make<INode>();
    m_scene.add(node);
    // 100 is below the least width, so the bar comes out 166 wide; the 300 asked for at the end is
    // kept.
    home->CreateHpProgress(node, 100);
    engine::Node* holder = node->getChildByTag(200);
    ASSERT_NE(holder, nullptr);
    auto* bar = dynamic_cast<D_ProgressEx*>(holder->getChildByTag(250));
    auto* time = dynamic_cast<D_Label*>(holder->getChildByTag(251));
    ASSERT_TRUE(bar && time);
    EXPECT_EQ(bar->getContentSize().width, 166);
    EXPECT_TRUE(bar->GetContentImage().starts_with("ui/res/pro3/pro_hero.png"));
    EXPECT_TRUE(bar->GetProBackground().starts_with("ui/res/pro3/pro_hero_bkg.png"));

    home->ModifyHpProgress(node, 30, 120, "12s");
    EXPECT_EQ(bar->GetMaximum(), 120);
    EXPECT_EQ(bar->GetCurrentValue(), 30);
    EXPECT_EQ(time->GetText(), "12s");

    // Removing takes away the holder with both of its children, so bar and time are not used after
    // this line.
    home->RemoveHpProgress(node);
    EXPECT_EQ(node->getChildByTag(200), nullptr);
    home->CreateHpProgress(node, 300);
    EXPECT_EQ(node->getChildByTag(200)->getChildByTag(250)->getContentSize().width, 300);
}

TEST_F(OlderCityView, ARowOfWallsBeingMovedNamesItsBuildingsAndTurns)
{
    EXPECT_TRUE(home->GetWallArray().empty()) << "no row is being moved";
    // Without a row there is nothing to turn, and the call has to return quietly.
    home->RotateSelected();

    auto row = engine::makeRef<WallNode>();
    std::vector<Building*> walls;
    // The same number serves as building id and as x cell, so walls 30 and 32 stand at (30, 30)
    // and (32, 30).
    for (const int x : {30, 32})
    {
        auto* piece = engine::make<INode>();
        walls.push_back(place(x, kCannon, static_cast<unsigned short>(x), 30, piece));
        piece->placement.cellX = static_cast<std::int8_t>(x);
        piece->placement.cellY = 30;
        row->AddWall(piece);
    }
    // This piece has a node record but was not placed as a building, so the row has three pieces
    // and names two buildings.
    auto* stranger = engine::make<INode>();
    stranger->SetNode(&info);
    row->AddWall(stranger);
    row->Reorder();
    home->SetMovingWall(row);
    EXPECT_EQ(home->GetWallArray(), walls) << "a piece without a building is left out";

    // Both walls share y = 30, so the row starts out along x and a single turn sets it along y.
    ASSERT_FALSE(row->IsAlongY());
    home->RotateSelected();
    EXPECT_TRUE(row->IsAlongY());
    home->ResetAll();
    EXPECT_TRUE(home->GetWallArray().empty()) << "a reset forgets the row";
}

TEST_F(OlderCityView, ABuildingCarriesItsProgressItsCollectBubbleAndItsHousing)
{
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    auto* mineNode = engine::make<INode>();
    Building* mine = place(5, kGoldMine, 30, 30, mineNode);
    // 90 seconds are left of 120, so the bar stands at 120 - 90 = 30 and the label reads "1m 30s".
    mine->StartTimer(90, 120);
    home->UpdateBuildingProgress(mine);
    auto* progress = dynamic_cast<D_Canvas*>(mineNode->getChildByTag(10001));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(static_cast<D_ProgressEx*>(progress->GetControl("Progress"))->GetCurrentValue(), 30);
    EXPECT_EQ(static_cast<D_Label*>(progress->GetControl("TimeLabel"))->GetText(), "1m 30s");
    mine->StartTimer(0, 0);
    home->UpdateBuildingProgress(mine);
    EXPECT_EQ(mineNode->getChildByTag(10001), nullptr) << "the build is over";

    mine->SetCollectable(true);
    // Changing the flag does not touch the display by itself in this test; the bubble is brought
    // into line by this call, once to show it and once to remove it.
    home->SetBuildingGainres(mine);
    ASSERT_NE(mineNode->getChildByTag(10002), nullptr);
    mine->SetCollectable(false);
    home->SetBuildingGainres(mine);
    EXPECT_EQ(mineNode->getChildByTag(10002), nullptr);

    auto* barracksNode = engine::make<INode>();
    Building* barracks = place(6, kBarracks, 40, 40, barracksNode);
    for (const auto& [housed, text, full] : {std::tuple{3.0f, "3/20", false}, std::tuple{20.0f, "20/20", true}})
    {
        barracks->SetStore(housed);
        home->UpdateBarrackSpace(barracks);
        // Looked up afresh in each round, so the check holds whether the update changes the old
        // display or puts a new one in its place.
        auto* space = dynamic_cast<D_Canvas*>(barracksNode->getChildByTag(10004));
        ASSERT_NE(space, nullptr);
        EXPECT_EQ(static_cast<D_Label*>(space->GetControl("SpaceLabel"))->GetText(), text);
        EXPECT_EQ(space->GetControl("FullImage")->isVisible(), full);
    }
}

} // namespace
