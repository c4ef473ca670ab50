// The older main HUD on a layout of the test: its player panel, tip buttons, counters and achievements.

#include "ui/frames/hud/GameFrame.h"
#include "OlderFrameTest.h"
#include "data/legacy/StaticDB.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "player/legacy/GameObjectManager.h"
#include "support/FakeServer.h"
#include "ui/controls/D_Image.h"
#include "ui/frames/AlertFrame.h"

#include <cmath>

using testing::ElementsAre;

namespace
{

// Tests the main HUD against the shared main player and static tables. The fixture registers the
// button style, fills the tables, sets the gold and shows the frame; a test then changes the
// player or picks a building, calls the matching refresh and reads labels, colours and positions
// back by control path. Player and tables outlive a single test, so the destructor undoes the
// pick, the building list and the global frame pointer. Refreshes with animation need advance
// before their final state can be checked.
constexpr unsigned short kGoldMine = 12;
constexpr unsigned short kWall = 13;
constexpr unsigned short kBarracks = 14;

// Each tip button is a canvas 100 wide with its face, picture and name.
constexpr const char* kTipButtonStyle = R"(<Layout Name="tip">
    <Image Name="FrameImg" W="100" H="100"/>
    <Image Name="BtnImage" W="60" H="60" X="20" Y="30"/>
    <Label Name="NameLabel" W="100" H="20"/>
</Layout>)";

// Spellings such as MoneyCanvs are lookup keys, used in the tests' paths as they stand. The gold
// and crystal canvases have the same four children, so one set of child names serves both.
constexpr const char* kPlayerPanel = R"(
    <Canvas Name="PlayerBaseInfo" W="400" H="140" X="0" Top="0">
        <Canvas Name="AttrCanvs" W="400" H="80">
            <Canvas Name="MoneyCanvs" W="200" H="40" Y="40">
                <Label Name="Label" W="100" H="20"/><Image Name="Image" W="30" H="30"/>
                <Label Name="MaxLabel" W="100" H="20" Y="20"/><Image Name="ProImg" W="200" H="10"/>
            </Canvas>
            <Canvas Name="CrystalCanvs" W="200" H="40">
                <Label Name="Label" W="100" H="20"/><Image Name="Image" W="30" H="30"/>
                <Label Name="MaxLabel" W="100" H="20" Y="20"/><Image Name="ProImg" W="200" H="10"/>
            </Canvas>
        </Canvas>
        <Canvas Name="CashCanvs" W="100" H="30" Y="90"><Image Name="BtnImg" W="30" H="30"/><Label Name="Label" W="60" H="20"/></Canvas>
        <Canvas Name="HonorCanvs" W="100" H="30" X="200" Y="90"><Image Name="Image" W="30" H="30"/><Label Name="Label" W="60" H="20"/></Canvas>
        <Canvas Name="CashProgress" W="10" H="10"/>
        <Label Name="ForceLabel" W="60" H="20" X="300"/>
    </Canvas>)";

// The button gets its face, picture and name label from the style, and extra adds children of its
// own beside them. The style must be registered under tip_button.xml before the frame is shown,
// which the fixture does.
std::string tipButton(const char* name, int x, const char* extra = "")
{
    return std::string(R"(<Canvas Name=")") + name + R"(" W="100" H="100" X=")" + std::to_string(x) +
           R"(" Touch="1" Style="tip_button.xml">)" + extra + "</Canvas>";
}

std::string mainLayout()
{
    std::string buttons;
    int x = 0;
    // The buttons overlap in the layout, 10 apart at a width of 100. That does no harm, because
    // the frame gives the shown ones their places when it refreshes them.
    for (const char* name :
         {"InfoBtn", "SpeedBtn", "DelBtn", "CancleBtn", "FunctionBtn", "CollectBtn", "SelectRowBtn", "EvolutionBtn",
          "RotateRowBtn", "DefenseBtn", "HeroReviveBtn", "HeroInBtn", "ConsortiaBtn", "BuyBuffBtn", "ConsortiaBossBtn"})
    {
        // Speed and delete carry a number label directly, hero revival has it one level deeper
        // inside ProduceCanvas, and the remaining names in the loop get no extra child. The depth
        // matters, since it is part of the path, as in ButtomCanvas.SpeedBtn.NumLabel.
        const char* extra =
            std::string(name) == "SpeedBtn" || std::string(name) == "DelBtn"
                ? R"(<Label Name="NumLabel" W="60" H="20"/>)"
            : std::string(name) == "HeroReviveBtn"
                ? R"(<Canvas Name="ProduceCanvas" W="60" H="20"><Label Name="NumLabel" W="60" H="20"/></Canvas>)"
                : "";
        buttons += tipButton(name, x, extra);
        x += 10;
    }
    // The upgrade button stands apart from the loop because its price label shares a canvas with a
    // picture. Its price is read as UpgradeBtn.UpgradeCanvas.NumLabel.
    buttons += tipButton("UpgradeBtn", 0, R"(<Canvas Name="UpgradeCanvas" W="80" H="20">
        <Image Name="ProduceImage" W="20" H="20"/><Label Name="NumLabel" W="60" H="20" X="20"/></Canvas>)");
    return std::string(R"(<Layout Name="main" W="1024" H="768">)") + kPlayerPanel + R"(
    <Canvas Name="CashRewardCanvas" W="60" H="60" X="900" Y="600" Touch="1">
        <Canvas Name="NumCanvas" W="30" H="30"><Label Name="NameLabel" W="30" H="30"/></Canvas>
    </Canvas>
    <Canvas Name="AttackCanvas" W="300" H="300" X="0" Y="120">
        <Canvas Name="EmailCanvas" W="60" H="60" X="200" Touch="1">
            <Canvas Name="NumCanvas" W="30" H="30"><Label Name="NameLabel" W="30" H="30"/></Canvas>
        </Canvas>
        <Canvas Name="AchievementsCanvas" W="60" H="60" X="200" Y="100" Touch="1">
            <Canvas Name="NumCanvas" W="30" H="30"><Label Name="NameLabel" W="30" H="30"/></Canvas>
        </Canvas>
        <Label Name="TxtLabel" W="80" H="20" Y="280"/>
        <Canvas Name="AttackImg" W="80" H="80" Touch="1"/>
        <Canvas Name="AttackCanvas_1" W="100" H="60" X="80" Touch="1">
            <Canvas Name="MoneyCanvas" W="100" H="30"><Label Name="Label" W="100" H="30"/></Canvas>
        </Canvas>
        <Canvas Name="AttackCanvas_2" W="100" H="60" X="80" Y="70" Touch="1"/>
    </Canvas>
    <Canvas Name="ButtomCanvas" W="1024" H="200">
        <Label Name="ButtomTitleLabel" W="400" H="30" Y="170"/>)" +
           buttons + R"(
    </Canvas>
    <Canvas Name="ForceCanvs" W="200" H="40" X="400" Top="0">
        <Label Name="NameLabel" W="120" H="20"/><Label Name="ForceLabel" W="60" H="20" X="120"/>
        <Image Name="Image" W="20" H="20" X="180"/>
    </Canvas>
    <Canvas Name="FarmerCanvs" W="120" H="40" X="600" Top="0"><Label Name="Label" W="60" H="20"/><Image Name="BtnImg" W="30" H="30" X="80"/></Canvas>
    <Canvas Name="ProtectCanvas" W="160" H="40" X="750" Top="0"><Label Name="Label" W="120" H="20"/><Image Name="BtnImg" W="30" H="30" X="120"/></Canvas>
    <Image Name="ImageAchievementPlay" W="90" H="90"/>
    <Canvas Name="CanvasShop" W="300" H="100" Right="0" Y="0">
        <Canvas Name="ShopCanvs" W="100" H="100" Touch="1">
            <Canvas Name="NumCanvas" W="30" H="30"><Label Name="Label" W="30" H="30"/></Canvas>
            <Label Name="TxtLabel" W="100" H="20"/>
        </Canvas>
        <Canvas Name="SettingsCanvas" W="100" H="100" X="100" Touch="1"/>
        <Canvas Name="RankCanvas" W="100" H="100" X="200" Touch="1"/>
    </Canvas>
</Layout>)";
}

// Every test starts from a shown frame with 1000 gold of at most 2000, no building picked and the
// global frame pointer not set by the fixture.
class GameFrameTest : public OlderFrameTest
{
protected:
    GameFrameTest()
    {
        // The frame member is constructed before this body runs, but it is shown at the end of it,
        // so the style and the tables are in place when the controls are filled.
        addFrame("tip_button.xml", kTipButtonStyle);
        StaticDB* tables = StaticDB::singleton();
        tables->AddTextInfo(24, "No shield");
        // The format of the title: with the name text 100 and level 1 it gives "Gold Mine Lv1".
        tables->AddTextInfo(61, "%s Lv%d");
        tables->AddTextInfo(100, "Gold Mine");
        tables->AddTextInfo(101, "Wall");
        // The last value is the id of the name text, so 100 leads to "Gold Mine" and 101 to
        // "Wall".
        tables->AddBuildInfo({kGoldMine, 0, 3, 0, E_Building_GoldMine, 100});
        tables->AddBuildInfo({kWall, 0, 3, 1, 4, 101});
        tables->AddBuildInfo({kBarracks, 0, 1, 0, 3, 102});
        T_BuildLvlInfo level;
        // One record serves for all levels, so an upgrade costs 300 whichever level it leads to.
        // The tests of the price colour rely on that number.
        level.goldCost = 300;
        for (unsigned char lvl : {1, 2, 3})
        {
            tables->AddBuildLvlInfo(kGoldMine, lvl, level);
            tables->AddBuildLvlInfo(kWall, lvl, level);
        }
        tables->AddBuildLvlInfo(kBarracks, 1, level);
        // Set before Show, so the panel opens with 1000 on its label; the counting test starts
        // from there.
        player.SetMoney(1000);
        player.SetMaxMoney(2000);
        frame.Show();
    }

    ~GameFrameTest() override
    {
        // The pick is dropped before the list is emptied, so the player does not keep pointing at
        // a building that has left the list. Without both steps the next test would begin with
        // this one's building.
        player.PlayerBase::PickUpGameObject(nullptr, false);
        player.GetBuildingList().clear();
        // Runs before the frame member is destroyed, so the global pointer does not outlive the
        // frame.
        g_pGameFrame = nullptr;
    }

    // Creates a level 1 building, lists it under its id and picks it. A second call with the same
    // id replaces the list entry with a new building. The tip buttons are not refreshed here: a
    // test calls RefreshTipBtn afterwards, or sends a server reply that does it.
    Building* pick(int id, unsigned short type, bool wholeRow = false)
    {
        auto* building =
            static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, type));
        building->SetID(id);
        building->SetLvl(1);
        player.GetBuildingList()[id] = building;
        // The qualified name selects the version of PlayerBase, whatever Player itself declares
        // under that name.
        player.PlayerBase::PickUpGameObject(building, wholeRow);
        return building;
    }

    std::vector<E_BtnFuncType> shownButtons() const { return frame.GetShownTipButtons(); }

    Player& player = *GetMainPlayer();
    WithLayout<GameFrame> frame{addFrame("main.xml", mainLayout())};
};

TEST_F(GameFrameTest, ShowingFillsThePanelAndTheShieldCounter)
{
    ASSERT_TRUE(frame.IsShow());
    EXPECT_EQ(frame.text("PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label"), "1000");
    EXPECT_EQ(frame.text("PlayerBaseInfo.AttrCanvs.MoneyCanvs.MaxLabel"), "Max:2000");
    EXPECT_EQ(frame.text("ProtectCanvas.Label"), "No shield");
    EXPECT_FALSE(frame.shown("ButtomCanvas"));
    EXPECT_FALSE(frame.shown("AttackCanvas.AttackCanvas_1"));

    // 3600 seconds read as "1h 00m". The label follows at the next Update, not when the end time
    // is set, so each change here is followed by one.
    player.SetProtectEndTime(3600);
    frame.Update(1);
    EXPECT_EQ(frame.text("ProtectCanvas.Label"), "1h 00m");
    player.SetProtectEndTime(0);
    frame.Update(1);
    EXPECT_EQ(frame.text("ProtectCanvas.Label"), "No shield");
}

TEST_F(GameFrameTest, GoldCountsUpInFiftiethsAndSettles)
{
    player.SetMoney(1500);
    frame.UpdatePlayerInfoData(E_UpdatePlayerType::Gold, true);
    // The distance is 1500 - 1000 = 500, and a fiftieth of it is 10 per step.
    EXPECT_EQ(frame.GetMoneyStep(), 10);
    // A tenth of a second is enough to start the count but not to end it, so the label must lie
    // strictly between the old and the new amount.
    advance(0.1f);
    const int halfway = std::stoi(frame.text("PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label"));
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 1500);
    advance(2);
    EXPECT_EQ(frame.text("PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label"), "1500");
    // A step of 0 marks a count that has arrived.
    EXPECT_EQ(frame.GetMoneyStep(), 0);

    player.SetMoney(1490);
    frame.UpdatePlayerInfoData(E_UpdatePlayerType::Gold, true);
    // The distance is -10, and -10 / 50 is 0 in whole numbers. The step is therefore raised to one
    // in the direction of the change, or the label would stay at 1500.
    EXPECT_EQ(frame.GetMoneyStep(), -1) << "a distance below fifty still moves";
    advance(1);
    EXPECT_EQ(frame.text("PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label"), "1490");
}

TEST_F(GameFrameTest, ThreeTipButtonsStandSideBySideInTheMiddle)
{
    StaticDB::singleton()->AddTextInfo(54, "Collect");
    pick(1, kGoldMine);
    // With false the buttons stand in their places at once, so positions can be checked without
    // advancing time.
    frame.RefreshTipBtn(false);
    EXPECT_THAT(shownButtons(), ElementsAre(E_BtnFunc_Info, E_BtnFunc_Upgrade, E_BtnFunc_Collect));
    EXPECT_TRUE(frame.shown("ButtomCanvas"));
    EXPECT_EQ(frame.text("ButtomCanvas.ButtomTitleLabel"), "Gold Mine Lv1");
    // (1024 - 3 x 105) / 2 = 354, then a button's width and a twentieth on.
    const float xs[] = {354, 459, 564};
    // 1024 - 315 = 709, and half of that is 354.5, so the expected 354 holds with the fraction cut
    // off. The others follow at 354 + 105 = 459 and 459 + 105 = 564.
    for (int i = 0; i < 3; ++i)
    {
        const D_Canvas* button = frame.GetTipButton(shownButtons()[i]);
        EXPECT_FLOAT_EQ(button->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(button->getPositionY(), 10) << "a twentieth of the bottom canvas";
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(frame.text("ButtomCanvas.UpgradeBtn.UpgradeCanvas.NumLabel"), "300");
    EXPECT_EQ(frame.control<D_Label>("ButtomCanvas.UpgradeBtn.UpgradeCanvas.NumLabel")->GetColor(),
              (engine::Color3{255, 255, 255}));
    EXPECT_EQ(frame.text("ButtomCanvas.CollectBtn.NameLabel"), "Collect");

    // One gold short of the price of 300 turns the label red; with 1000 it was white. The colour
    // is worked out on a refresh, so changing the money has to be followed by one.
    player.SetMoney(299);
    frame.RefreshTipBtn(false);
    EXPECT_EQ(frame.control<D_Label>("ButtomCanvas.UpgradeBtn.UpgradeCanvas.NumLabel")->GetColor(),
              (engine::Color3{255, 0, 0}));

    // With true the same buttons are animated: they start one button height below the edge, at
    // -100, and climb to 10.
    frame.RefreshTipBtn(true);
    const D_Canvas* collect = frame.GetTipButton(E_BtnFunc_Collect);
    EXPECT_FLOAT_EQ(collect->getPositionY(), -100) << "a rising button starts below the screen";
    advance(0.5f);
    EXPECT_FLOAT_EQ(collect->getPositionY(), 10) << "and overshoots back to its place";

    // The list of shown buttons is empty right after the refresh, while the canvas stays until the
    // sinking has ended. Code that asks for the shown buttons therefore does not see the ones
    // still moving out.
    player.PlayerBase::PickUpGameObject(nullptr, false);
    frame.RefreshTipBtn(true);
    EXPECT_TRUE(shownButtons().empty());
    advance(0.5f);
    EXPECT_FALSE(frame.shown("ButtomCanvas")) << "hidden once the last button has sunk";
}

TEST_F(GameFrameTest, AWallOffersToSelectItsRowOrToTurnASelectedRow)
{
    pick(2, kWall);
    frame.RefreshTipBtn(false);
    EXPECT_THAT(shownButtons(), ElementsAre(E_BtnFunc_Info, E_BtnFunc_SelectRow, E_BtnFunc_Upgrade));

    // The same wall id is picked again, this time as a whole row. Turning then replaces the single
    // wall's buttons, information included.
    pick(2, kWall, /*wholeRow*/ true);
    frame.RefreshTipBtn(false);
    EXPECT_THAT(shownButtons(), ElementsAre(E_BtnFunc_RotateRow)) << "no row to upgrade";
}

TEST_F(GameFrameTest, AnUnfinishedBuildingCanBeCancelledOrHurriedButNotUpgraded)
{
    Building* mine = pick(3, kGoldMine);
    // Both calls are needed for the case: the building is marked unfinished, and the timer gives
    // the hurry button 120 seconds to price.
    mine->SetUsable(false);
    mine->StartTimer(120, 120);
    frame.RefreshTipBtn(false);
    // Cancel and hurry take the place of upgrade, while the collect button of a gold mine stays
    // even now.
    EXPECT_THAT(shownButtons(), ElementsAre(E_BtnFunc_Info, E_BtnFunc_Cancle, E_BtnFunc_Speed, E_BtnFunc_Collect));
    // The expected price comes from the player's own conversion, so the test checks that the label
    // uses the remaining time and does not fix a rate.
    EXPECT_EQ(frame.text("ButtomCanvas.SpeedBtn.NumLabel"), std::to_string(Player::TimeExchange(120)));

    tapControl(frame.GetTipButton(E_BtnFunc_Cancle));
    // The alert carries the id of the picked building, here 3, as its value.
    EXPECT_THAT(AlertFrame::singleton()->GetValues(), ElementsAre(3));
}

TEST_F(GameFrameTest, TheBuilderCountAndTheBuilderButtonFollowTheMaximum)
{
    // No builder is busy, so both numbers of the label equal the maximum. The button for another
    // builder is there at four and gone at five, which pins the limit between them.
    for (const auto& [builders, text, buttonShown] : {std::tuple{4, "4/4", true}, std::tuple{5, "5/5", false}})
    {
        player.SetBuildingQueueMax(static_cast<uint8_t>(builders));
        frame.UpdatePlayerInfoData(E_UpdatePlayerType::BuildingQueue, false);
        EXPECT_EQ(frame.text("FarmerCanvs.Label"), text);
        EXPECT_EQ(frame.shown("FarmerCanvs.BtnImg"), buttonShown);
    }
}

TEST_F(GameFrameTest, TheAttackButtonOpensThePanelWithTheSearchPrice)
{
    // With no gold at all the search price cannot be met, so its label has to be red, as with the
    // upgrade price.
    player.SetMoney(0);
    tapControl(frame.control("AttackCanvas.AttackImg"));
    EXPECT_TRUE(frame.shown("AttackCanvas.AttackCanvas_1"));
    EXPECT_TRUE(frame.shown("AttackCanvas.AttackCanvas_2"));
    // The price is asked from the player, so the test holds for whatever amount applies to that
    // player.
    EXPECT_EQ(frame.text("AttackCanvas.AttackCanvas_1.MoneyCanvas.Label"), std::to_string(player.GetFindBattleMoney()));
    EXPECT_EQ(frame.control<D_Label>("AttackCanvas.AttackCanvas_1.MoneyCanvas.Label")->GetColor(),
              (engine::Color3{255, 0, 0}));

    // The same button opens and closes the panel.
    tapControl(frame.control("AttackCanvas.AttackImg"));
    EXPECT_FALSE(frame.shown("AttackCanvas.AttackCanvas_1"));
}

TEST_F(GameFrameTest, CountsShowFromOneAndACashRewardCountIsTheUnclaimedOnes)
{
    frame.ReflashTip(E_GameFrame_Tip_Email, 4);
    EXPECT_TRUE(frame.shown("AttackCanvas.EmailCanvas.NumCanvas"));
    EXPECT_EQ(frame.text("AttackCanvas.EmailCanvas.NumCanvas.NameLabel"), "4");
    // The number is not added to the count before: 4 - 1 would be 3 and the badge would stay
    // visible.
    frame.ReflashTip(E_GameFrame_Tip_Email, -1);
    EXPECT_FALSE(frame.shown("AttackCanvas.EmailCanvas.NumCanvas"));

    frame.ReflashTip(E_GameFrame_Tip_CashReward, 2);
    EXPECT_TRUE(frame.shown("CashRewardCanvas.NumCanvas"));
    // For rewards the count is taken from those that can be claimed, and this player has none, so
    // the 2 shown before does not survive.
    frame.ReflashTip(E_GameFrame_Tip_CashReward, -1);
    EXPECT_FALSE(frame.shown("CashRewardCanvas.NumCanvas")) << "no reward to claim";

    frame.SetShopNum(3);
    EXPECT_EQ(frame.text("CanvasShop.ShopCanvs.NumCanvas.Label"), "3");
    // Zero hides the badge instead of showing a 0.
    frame.SetShopNum(0);
    EXPECT_FALSE(frame.shown("CanvasShop.ShopCanvs.NumCanvas"));
}

TEST_F(GameFrameTest, AchievementsPlayInTheOrderTheyCameEachAfterTheOneBefore)
{
    for (unsigned short id : {3, 5, 7})
        StaticDB::singleton()->AddTaskInfo({id, "ui/res/task_" + std::to_string(id) + ".png"});
    // What is completed while the frame is closed has to wait in the queue, so both ids are kept
    // there in order of arrival.
    frame.Close();
    frame.AchievementTaskCompleted(3);
    frame.AchievementTaskCompleted(5);
    EXPECT_THAT(frame.GetPendingAchievements(), ElementsAre(3, 5)) << "the frame is hidden";

    // Showing the frame does not start the queue by itself: 3 and 5 are still waiting after it.
    // The next completed task starts the playing with its own picture, so 7 comes before the two
    // that waited.
    frame.Show();
    frame.AchievementTaskCompleted(7);
    const auto* picture = frame.control<D_Image>("ImageAchievementPlay");
    EXPECT_TRUE(picture->isVisible());
    // The picture starts at double size; no time has been advanced yet.
    EXPECT_FLOAT_EQ(picture->getScale(), 2.0f);
    std::vector<std::string> played{picture->GetImageFile()};
    EXPECT_THAT(frame.GetPendingAchievements(), ElementsAre(3, 5)) << "7 plays at once";
    for (int i = 0; i < 2; ++i)
    {
        // 2.1 seconds take one picture to its end and start the next, but do not finish that one
        // as well. Two rounds thus bring 3 and then 5.
        advance(2.1f);
        EXPECT_TRUE(picture->isVisible());
        played.push_back(picture->GetImageFile());
    }
    EXPECT_THAT(played, ElementsAre("ui/res/task_7.png", "ui/res/task_3.png", "ui/res/task_5.png"));
    // An id leaves the queue when its picture starts, so the queue is empty while 5 is still on
    // the screen.
    EXPECT_TRUE(frame.GetPendingAchievements().empty());
    advance(2.1f);
    EXPECT_FALSE(picture->isVisible());
}

TEST_F(GameFrameTest, TheBuildingListsRepliesRefreshThePickedBuildingsButtons)
{
    // The replies reach the frame through this global pointer. The test itself does not call
    // RefreshTipBtn, so the buttons can change only through the replies.
    g_pGameFrame = &frame;
    Building* mine = pick(4, kGoldMine);
    // The frame is 12 bytes long: the building's id lies at offset 4 and a second number at offset
    // 8, each four bytes.
    player.Server_RespGainresBuilding(serverFrame(1320, 12).i32(4, 4).i32(8, 0).data());
    EXPECT_THAT(shownButtons(), ElementsAre(E_BtnFunc_Info, E_BtnFunc_Upgrade, E_BtnFunc_Collect));

    // With 30 at offset 8 the removal takes time: the building stays picked but turns unusable,
    // and its buttons become those of an unfinished one.
    player.Server_RespDelBuilding(serverFrame(1326, 12).i32(4, 4).i32(8, 30).data());
    EXPECT_FALSE(mine->IsUsable());
    EXPECT_THAT(shownButtons(), ElementsAre(E_BtnFunc_Info, E_BtnFunc_Cancle, E_BtnFunc_Speed, E_BtnFunc_Collect));

    // With 0 at offset 8 the building goes at once. The pick is dropped with it, and the buttons
    // vanish without a call from the test.
    player.Server_RespDelBuilding(serverFrame(1326, 12).i32(4, 4).i32(8, 0).data());
    EXPECT_EQ(player.GetPickedObject(), nullptr);
    EXPECT_TRUE(shownButtons().empty());
}

TEST_F(GameFrameTest, HidingAllLeavesOnlyWhatATutorialStepShows)
{
    frame.HideAll();
    frame.ShowControl("ButtomCanvas");
    // An unknown name is passed over, and the controls shown so far stay as they are.
    frame.ShowControl("NoSuchControl");
    EXPECT_TRUE(frame.shown("ButtomCanvas"));
    EXPECT_FALSE(frame.shown("PlayerBaseInfo"));
    // Showing everything again does not simply turn each control on: the bottom canvas, forced on
    // above, goes back to following the pick and is hidden.
    frame.ShowAll();
    EXPECT_TRUE(frame.shown("PlayerBaseInfo"));
    EXPECT_FALSE(frame.shown("ButtomCanvas")) << "no building is picked";
}

} // namespace
