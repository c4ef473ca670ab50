// The older tutorial's steps: the barracks step, the dungeon-select step and the step back from a dungeon, on the
// older main HUD and the home map.

#include "core/app/GameLogic.h"
#include "data/legacy/StaticDB.h"
#include "legacy/BarracksStep.h"
#include "legacy/DungenSelectStep.h"
#include "legacy/DungenStep.h"
#include "player/OtherPlayers.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/SelfScene.h"
#include "scene/nodes/INode.h"
#include "support/OlderHomeTest.h"
#include "ui/frames/DungenLayout.h"
#include "ui/frames/DungenMainFrame.h"
#include "ui/frames/OlderFrameTest.h"
#include "ui/frames/guide/GuideStepFrame.h"
#include "ui/frames/hud/GameFrame.h"
#include "ui/layoutframe/D_Frame.h"

namespace
{
using namespace older_tutorial;
using testing::ElementsAre;

// These ids tie the two tests' buildings to their records in StaticDB; a placed building's type
// must be one of the records added by the fixture.
constexpr unsigned short kBarracks = 40;
constexpr unsigned short kGoldMine = 41;

// The HUD's panels: the player's, the attack panel and the bottom panel with the function button.
constexpr const char* kMainLayout = R"(<Layout Name="main" W="1024" H="768">
    <Canvas Name="PlayerBaseInfo" W="400" H="140" X="0" Top="0"/>
    <Canvas Name="AttackCanvas" W="300" H="300" X="0" Y="120">
        <Canvas Name="AttackCanvas_2" W="100" H="60" X="80" Y="70" Touch="1"/>
    </Canvas>
    <Canvas Name="ButtomCanvas" W="1024" H="200"><Canvas Name="FunctionBtn" W="100" H="100" Touch="1"/></Canvas>
</Layout>)";

// Sets up a home map with the older HUD in front of it, on which a step is checked by hand. A test
// changes the game's state, calls checkStep and reads the step's state, its sub-step and the
// panels left visible.
class OlderTutorialSteps : public OlderHomeTest
{
protected:
    OlderTutorialSteps()
    {
        // The hud member is already constructed when this body runs, so the layout file has to be
        // in place by the time Show is called at the end.
        m_content.write("resource/ui/frames/main.xml", kMainLayout);
        // The building records are added before the home is loaded and before a test places
        // buildings of these types.
        StaticDB::singleton()->AddBuildInfo({kGoldMine, 0, 5, T_BuildInfo::kProduction, 12});
        StaticDB::singleton()->AddBuildInfo({kBarracks, 0, 5, T_BuildInfo::kFixed, 3});
        loadHome();
        GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
        hud.Show();
    }

    ~OlderTutorialSteps() override
    {
        // The HUD is a member and is destroyed after this body, so the global pointer to it is
        // cleared first.
        g_pGameFrame = nullptr;
        GetMainPlayer()->GetBuildingList().clear();
    }

    Building* place(int id, unsigned short type, unsigned short x, unsigned short y)
    {
        // Hides the base's version and gives each building a node of its own, which the steps can
        // then find.
        return OlderHomeTest::place(id, type, x, y, engine::make<INode>());
    }

    // The HUD's panels that are visible.
    std::vector<std::string> shownPanels() const
    {
        std::vector<std::string> shown;
        // The fixed order lets a test compare the result with an exact list.
        for (const char* panel : {"PlayerBaseInfo", "AttackCanvas", "ButtomCanvas"})
        {
            if (hud.shown(panel))
                shown.emplace_back(panel);
        }
        return shown;
    }

    struct Hud : WithLayout<GameFrame>
    {
        // The steps reach the HUD through this global, so constructing the member is what makes it
        // the current one.
        Hud() : WithLayout<GameFrame>("ui/frames/main.xml") { g_pGameFrame = this; }
    } hud;
};

TEST_F(OlderTutorialSteps, TheBarracksStepShowsItsPageButNeverFinishesByItself)
{
    BarracksStep step;
    EXPECT_FALSE(step.checkBegin());
    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::Waiting) << "no barracks yet";

    // The mine comes first in the building list, so a step that took any building would pick the
    // wrong one.
    place(1, kGoldMine, 20, 20);
    Building* barracks = place(2, kBarracks, 30, 30);
    step.checkStep();
    EXPECT_EQ(step.GetBuilding(), barracks);
    EXPECT_NE(step.GetBuildingNode(), nullptr);
    EXPECT_EQ(step.GetFunctionButton(), hud.control("ButtomCanvas.FunctionBtn"));
    EXPECT_EQ(step.GetState(), Step::GuideShown);
    EXPECT_THAT(shownPanels(), ElementsAre("ButtomCanvas"));
    EXPECT_NE(GuideFrameBarracks::existing(), nullptr);

    // Making the panels visible again shows that the step hides them at each check and not just
    // once.
    hud.ShowAll();
    step.checkStep();
    EXPECT_THAT(shownPanels(), ElementsAre("ButtomCanvas")) << "shown again on every check";

    step.stepBegin();
    // Repeated checks bring the sub-step to 7 but not the state to Finished; that takes the call
    // to stepFinished below.
    for (int check = 0; check < 3; ++check)
        step.checkStep();
    EXPECT_EQ(step.GetState(), Step::Running);
    EXPECT_EQ(step.GetSubStep(), 7);

    step.stepFinished();
    hud.ShowAll();
    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::Finished);
    EXPECT_EQ(shownPanels().size(), 3u) << "a finished step leaves the HUD alone";
}

TEST_F(OlderTutorialSteps, TheDungeonSelectStepFinishesBackHomeFromTheFirstDungeon)
{
    DungenSelectStep step;
    // This step depends on no building, so the first check already shows its page.
    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::GuideShown);
    EXPECT_EQ(step.GetInnerAttackCanvas(), hud.control("AttackCanvas.AttackCanvas_2"));
    EXPECT_THAT(shownPanels(), ElementsAre("AttackCanvas"));
    EXPECT_NE(GuideFrameDungenSelect::existing(), nullptr);

    step.stepBegin();
    EXPECT_EQ(step.GetState(), Step::Running);
    // Beginning the step also creates the dungeon frame, which is not yet shown. That is why the
    // sub-step points at the attack panel.
    EXPECT_EQ(step.GetSubStep(), 2) << "the dungeons are closed and the attack panel is there";
    EXPECT_NE(DungenMainFrame::existing(), nullptr);

    // Finishing takes two things: the dungeon player's id is 1, the first dungeon, and the game is
    // back in the own city. The world map satisfies only the first.
    GetDungePlayer()->SetUserId(1);
    GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::Running) << "not home yet";
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::Finished);
    EXPECT_EQ(step.GetSubStep(), DungenSelectStep::kBackHome);

    hud.ShowAll();
    step.checkStep();
    // Unlike the barracks step, this one hides the other panels again even after it has finished.
    EXPECT_THAT(shownPanels(), ElementsAre("AttackCanvas")) << "a finished step still shows its page";
}

// The game builds no layout for the dungeon frame that the step makes, so a test gives it one, and turns its pages
// and picks its dungeon as its own handlers do.
struct DungeonPages : DungenMainFrame
{
    // A protected member named through the derived class gives a pointer to a member of the base,
    // which may be applied to a plain DungenMainFrame. Writing frame->m_pFrame here would not
    // compile. The two helpers below use the same form.
    static void giveLayout(DungenMainFrame* frame, const std::string& file)
    {
        (frame->*&DungeonPages::m_pFrame).reset(D_Frame::createWithFile(file));
    }
    static void showGroups(DungenMainFrame* frame, bool groups) { (frame->*&DungeonPages::_showTab)(groups); }
    static void select(DungenMainFrame* frame, uint16_t id) { (frame->*&DungeonPages::_selectDungen)(id); }
};

TEST_F(OlderTutorialSteps, TheDungeonSelectStepFollowsTheDungeonFrameFromItsGroupsToTheFirstDungeon)
{
    T_DungenGroup forest;
    forest.id = 1;
    StaticDB::singleton()->AddDungenGroup(forest);
    m_content.write("resource/ui/frames/DungenMain.xml", dungeonLayout());
    // With id 0 there is no first dungeon to come back from, so the step keeps running although
    // the game is in the own city.
    GetDungePlayer()->SetUserId(0);
    DungenSelectStep step;
    step.checkStep();
    step.stepBegin();
    // Hiding the inner attack panel moves the sub-step from 2 to 1 while the frame is closed.
    hud.control("AttackCanvas.AttackCanvas_2")->setVisible(false);
    hud.ShowAll();
    step.checkStep();
    EXPECT_EQ(step.GetSubStep(), 1) << "no attack panel: open the dungeons first";
    EXPECT_EQ(shownPanels().size(), 3u) << "a running step that does not finish shows no page";

    DungenMainFrame* dungeons = DungenMainFrame::singleton();
    DungeonPages::giveLayout(dungeons, "ui/frames/DungenMain.xml");
    // The frame needs its layout before it can be shown, hence the order.
    dungeons->Show();
    ASSERT_TRUE(dungeons->IsShow());
    std::vector<int> subSteps;
    // Records the sub-step after each change, so the whole path can be compared at once.
    const auto check = [&] {
        step.checkStep();
        subSteps.push_back(step.GetSubStep());
    };
    check();
    DungeonPages::showGroups(dungeons, false);
    check();
    DungeonPages::select(dungeons, 1);
    check();
    DungeonPages::select(dungeons, 2);
    check();
    DungeonPages::showGroups(dungeons, true);
    check();
    dungeons->Close();
    check();
    // In order: groups page 3, dungeon page 4, first dungeon picked 5, another dungeon 4, groups
    // again 3, frame closed 1. The sub-step follows the frame both ways and is no counter.
    EXPECT_THAT(subSteps, ElementsAre(3, 4, 5, 4, 3, 1));
    EXPECT_EQ(step.GetState(), Step::Running);
}

TEST_F(OlderTutorialSteps, TheStepBackFromADungeonReadsItsTableAndWaitsForItsOwner)
{
    m_content.write("cc_data/NewGuide.xml", R"(<Guide>
        <G Type="1"><E ID="5" Lvl="2" Num="3"/><E ID="6" Lvl="4" Num="5"/></G>
        <G Type="2"><E ID="7" Num="8"/></G>
        <G Type="259"><E ID="9" Lvl="70000"/></G>
        <G Type="4"><E ID="10" Num="1"/></G>
    </Guide>)");
    // The constructor reads the table, so the file has to be written first.
    DungenStep step;
    ASSERT_EQ(step.levelGoals().size(), 2u);
    EXPECT_EQ(step.levelGoals()[1].level, 4);
    EXPECT_EQ(step.levelGoals()[1].count, 5);
    ASSERT_EQ(step.countGoals().size(), 1u);
    EXPECT_EQ(step.countGoals()[0].count, 8);
    // The type is kept in eight bits: 259 - 256 = 3, which fills the third list.
    ASSERT_EQ(step.levelEntries().size(), 1u) << "type 259 is 3";
    // The level is kept in sixteen bits: 70000 - 65536 = 4464.
    EXPECT_EQ(step.levelEntries()[0].level, 4464);
    EXPECT_TRUE(step.checkBegin());

    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::GuideShown);
    step.stepBegin();
    step.checkStep();
    // stepBegin does not move this step on, so the test sets Running by hand.
    EXPECT_EQ(step.GetState(), Step::GuideShown) << "nothing of its own starts it";

    step.SetState(Step::Running);
    // An id other than 0 means that a dungeon is still loaded, and the running step waits until it
    // is 0.
    GetDungePlayer()->SetUserId(3);
    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::Running);
    GetDungePlayer()->SetUserId(0);
    step.checkStep();
    EXPECT_EQ(step.GetState(), Step::Finished);

    m_content.write("cc_data/NewGuide.xml", "<Guide><G Type=");
    // A new step is made, since the first one already holds the good table. A broken file is
    // reported by the return value.
    EXPECT_FALSE(DungenStep()._loadConfig());
}
} // namespace
