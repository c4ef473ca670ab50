// The older defensive-battle watch and reward frames, and the racing frame, on layouts of the test.

#include "OlderFrameTest.h"
#include "core/app/GameLogic.h"
#include "data/legacy/StaticDB.h"
#include "ui/frames/battle/DefendsiveBattleWatchFrame.h"
#include "ui/frames/battle/DefensiveBattleRewardFrame.h"
#include "ui/frames/battle/RacingBattleFrame.h"

#include "Engine/nodes/labels/LabelTTF.h"

namespace
{

// Controls are looked up by dotted path, as in CanvasCenter.CanvasTime.LabelTip, so the names and
// the nesting must match what the frame asks for.
constexpr const char* kWatchLayout = R"(<Layout Name="watch" W="1024" H="768">
    <Canvas Name="CanvasCenter" W="400" H="300" Center="3">
        <Canvas Name="BtnEndBattle" W="200" H="60" Touch="1"><Label Name="Label" W="200" H="60"/></Canvas>
        <Canvas Name="CanvasTime" W="400" H="200" Y="100">
            <Label Name="LabelTime" W="200" H="40"/><Label Name="LabelTime_1" W="100" H="100" X="150" Y="60"/>
            <Label Name="LabelTip" W="400" H="40" Y="160"/>
        </Canvas>
    </Canvas>
    <Label Name="LabelBattleId" W="200" H="30" Top="0"/>
</Layout>)";

// The boxes are numbered from 1 and stand at x 20, 240 and 460, each 200 wide, so they do not
// overlap and a tap hits one only. Each has two faces in the same place, CanvasBox and
// CanvasReward, and turning the box swaps the one that shows.
std::string rewardLayout()
{
    std::string slots;
    for (int box = 1; box <= 3; ++box)
        slots += R"(<Canvas Name="CanvasBox_)" + std::to_string(box) + R"(" W="200" H="200" X=")" +
                 std::to_string(box * 220 - 200) + R"(">
            <Canvas Name="CanvasBox" W="200" H="200" Touch="1">
                <Label Name="LabelCreditNum" W="100" H="30"/><Image Name="CreditImg" W="30" H="30" X="100"/>
            </Canvas>
            <Canvas Name="CanvasReward" W="200" H="200" Touch="1"/>
        </Canvas>)";
    return R"(<Layout Name="reward" W="700" H="400">
    <Label Name="TitleLabel" W="400" H="40" Top="0"/>
    <Canvas Name="RewardMainCanvas" W="700" H="300">
        <Label Name="LabelCountDown" W="100" H="30" Y="260"/><Label Name="LabelCountDownNum" W="100" H="30" X="100" Y="260"/>
        <Label Name="LabelTip" W="200" H="30" X="300" Y="260"/>)" +
           slots + R"(
    </Canvas>
</Layout>)";
}

class BattleFramesTest : public OlderFrameTest
{
protected:
    BattleFramesTest()
    {
        StaticDB::singleton()->AddTextInfo(1502, "Hold them off!");
        StaticDB::singleton()->AddTextInfo(1501, "Get ready");
        GameLogic::singleton()->SetGameState(E_Game_State::WatchDefence);
        // The two frames work on each other: the end of the battle shows the reward, and closing
        // the reward starts the next battle. The members are built before this body runs, so their
        // addresses can be handed to the globals here.
        g_pDefendsiveBattleWatchFrame = &watch;
        g_pDefensiveBattleRewardFrame = &reward;
    }

    ~BattleFramesTest() override
    {
        // Members are destroyed after this body, so the globals are cleared while the frames still
        // exist and are not left pointing at dead ones.
        g_pDefendsiveBattleWatchFrame = nullptr;
        g_pDefensiveBattleRewardFrame = nullptr;
    }

    // How many boxes show their reward face, once every turn has ended.
    int turnedBoxes()
    {
        advance(0.5f);
        int turned = 0;
        for (int box = 1; box <= 3; ++box)
            turned += reward.shown("RewardMainCanvas.CanvasBox_" + std::to_string(box) + ".CanvasReward");
        return turned;
    }

    bool showsCredits(int box) const
    {
        const std::string slot = "RewardMainCanvas.CanvasBox_" + std::to_string(box) + ".CanvasBox.";
        return reward.shown(slot + "LabelCreditNum") && reward.shown(slot + "CreditImg");
    }

    WithLayout<DefendsiveBattleWatchFrame> watch{addFrame("DefensiveBattleWatchFrame.xml", kWatchLayout)};
    WithLayout<DefensiveBattleRewardFrame> reward{addFrame("DefensiveBattleReward.xml", rewardLayout())};
};

TEST_F(BattleFramesTest, TheBattleClockReadsMinutesAboveAMinuteAndSecondsBelow)
{
    watch.Show();
    ASSERT_TRUE(watch.IsShow()) << "the game state shows it";
    EXPECT_EQ(watch.GetStatus(), E_DefensiveBattle_Battle);
    EXPECT_EQ(watch.text("CanvasCenter.CanvasTime.LabelTip"), "Hold them off!");
    // A battle starts with 60.5 seconds. Above 60 the clock reads minutes and seconds, while 60.5
    // - 0.5 = 60.0 already reads in seconds alone. Fractions are dropped, so 59.5 and 59.1 both
    // read "59s".
    const std::pair<float, const char*> ticks[] = {{0, "1m 0s"}, {0.5f, "60s"}, {0.5f, "59s"}, {0.4f, "59s"}};
    for (const auto& [seconds, time] : ticks)
    {
        watch.Update(seconds);
        EXPECT_EQ(watch.text("CanvasCenter.CanvasTime.LabelTime"), time) << watch.GetTimeLeft();
    }

    watch.SetStatus(E_DefensiveBattle_Preparation);
    EXPECT_FLOAT_EQ(watch.GetTimeLeft(), 10.5f);
    EXPECT_EQ(watch.text("CanvasCenter.CanvasTime.LabelTip"), "Get ready");
    // 11 seconds overrun the 10.5 of the preparation, but the half second left over is not taken
    // from the battle, which starts with its full 60.5.
    watch.Update(11);
    EXPECT_EQ(watch.GetStatus(), E_DefensiveBattle_Battle) << "the battle follows the preparation";
    EXPECT_FLOAT_EQ(watch.GetTimeLeft(), 60.5f);
}

TEST_F(BattleFramesTest, TheLastSecondsGrowBigAndFade)
{
    watch.Show();
    // 60.5 - 58.1 leaves 2.4 seconds, of which the big label shows the whole 2.
    watch.Update(58.1f);
    const auto* big = watch.control<D_Label>("CanvasCenter.CanvasTime.LabelTime_1");
    EXPECT_TRUE(big->isVisible());
    EXPECT_EQ(big->GetText(), "2");
    advance(0.5f);
    // The fade runs from 255 down to 0 in about a second, so roughly 128 is left after half of it.
    // The growth to double size is already over at 0.6 seconds.
    EXPECT_NEAR(big->GetTTFLabel()->getOpacity(), 128, 10) << "half way through the fade";
    advance(0.1f);
    EXPECT_NEAR(big->getScale(), 2.0f, 0.01f);
    advance(0.5f);
    EXPECT_EQ(big->GetTTFLabel()->getOpacity(), 0);
}

TEST_F(BattleFramesTest, TheEndOfTheBattleShowsTheRewardAndNeverANegativeTime)
{
    watch.Show();
    // 100 is far more than the 60.5 that remain; the surplus is dropped and the clock stops at 0.
    watch.Update(100);
    EXPECT_EQ(watch.GetStatus(), E_DefensiveBattle_Finished);
    EXPECT_EQ(watch.text("CanvasCenter.CanvasTime.LabelTime"), "0s");
    EXPECT_EQ(watch.text("CanvasCenter.CanvasTime.LabelTime_1"), "0");
    EXPECT_TRUE(reward.IsShow());
    EXPECT_EQ(reward.text("TitleLabel"), "Congratulations clearance");
    EXPECT_EQ(reward.text("RewardMainCanvas.LabelCountDownNum"), "10s");

    watch.Update(1);
    EXPECT_EQ(watch.GetStatus(), E_DefensiveBattle_Finished) << "a finished battle no longer ticks";
    reward.Close();
    EXPECT_EQ(watch.GetStatus(), E_DefensiveBattle_Battle) << "closing the reward starts the next battle";
}

TEST_F(BattleFramesTest, WhenTimeRunsOutOneBoxTurnsAndTheOthersShowTheirCredits)
{
    reward.Show();
    EXPECT_EQ(turnedBoxes(), 0);
    // The countdown starts at 10 seconds, so 5 leaves "5s" and the 6 after it overrun the rest,
    // upon which the frame chooses a box by itself.
    reward.Update(5);
    EXPECT_EQ(reward.text("RewardMainCanvas.LabelCountDownNum"), "5s");
    reward.Update(6);
    ASSERT_EQ(reward.GetChosenBoxes().size(), 1u);
    EXPECT_FALSE(reward.shown("RewardMainCanvas.LabelCountDownNum"));
    EXPECT_EQ(turnedBoxes(), 1);
    // Chosen boxes are stored from 0, while the names of the controls count from 1.
    const int chosen = *reward.GetChosenBoxes().begin() + 1;
    for (int box = 1; box <= 3; ++box)
        EXPECT_EQ(showsCredits(box), box != chosen) << box;

    reward.Update(1);
    EXPECT_EQ(reward.GetChosenBoxes().size(), 1u) << "time has run out once";
    // Gives a box other than the chosen one: 1 leads to 2, 2 to 3 and 3 back to 1.
    const int other = chosen % 3 + 1;
    tapControl(reward.control("RewardMainCanvas.CanvasBox_" + std::to_string(other) + ".CanvasBox"));
    EXPECT_EQ(turnedBoxes(), 2);

    tapControl(reward.control("RewardMainCanvas.CanvasBox_" + std::to_string(other) + ".CanvasReward"));
    EXPECT_EQ(turnedBoxes(), 1) << "a reward face turns back to its box";
    EXPECT_TRUE(reward.shown("RewardMainCanvas.CanvasBox_" + std::to_string(other) + ".CanvasBox"));
}

TEST_F(BattleFramesTest, BoxNumbersOutsideTheThreeAreIgnored)
{
    reward.Show();
    // Valid numbers are 0 to 2, so 3 is the first one past the end. The countdown disappears when
    // time runs out and a box is chosen, so its still being there is a second sign that nothing
    // was.
    for (const int box : {-1, 3, 7})
        reward.SelectRewardBox(box);
    EXPECT_TRUE(reward.GetChosenBoxes().empty());
    EXPECT_TRUE(reward.shown("RewardMainCanvas.LabelCountDownNum"));
}

TEST_F(BattleFramesTest, TheRacingTipStandsAboveOtherFrames)
{
    WithLayout<RacingBattleFrame> racing{addFrame("RacingBattle.xml", R"(<Layout Name="racing" W="300" H="60">
        <Label Name="TipLabel" W="300" H="60" Text="Race to the gate"/></Layout>)")};
    racing.Show('x');
    ASSERT_NE(racing.GetTipLabel(), nullptr);
    EXPECT_EQ(racing.GetTipLabel()->GetText(), "Race to the gate");
    EXPECT_EQ(racing.layout()->GetCanvas()->getZOrder(), RacingBattleFrame::kZOrder);
}

} // namespace
