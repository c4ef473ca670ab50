/*
 * Checks that the music has already changed when a switch of game state reaches the listeners,
 * that a change of language reaches none, and how loading counts its steps.
 */
#include "ui/frames/FrameManager.h"
#include "Engine/audio/AudioEngine.h"
#include "core/audio/AudioManager.h"
#include "support/UITest.h"

namespace
{

using FrameManagerTest = UITest;

TEST_F(FrameManagerTest, EverySwitchEndsTheSoundAndTellsTheListeners)
{
    struct : IFrameListener
    {
        // Reads the music inside the callback, which is what proves the order: after AttackAgain
        // it is already empty.
        void onGameStateChange() override { music.push_back(engine::AudioEngine::shared().currentMusic()); }
        std::vector<std::string> music;
    } listener;
    ASSERT_TRUE(AudioManager::singleton()->Init());
    FrameManager::singleton()->RegListener(&listener);
    for (const E_Game_State state : {E_Game_State::Raid, E_Game_State::AttackAgain, E_Game_State::Arena})
        FrameManager::singleton()->SetGameState(state);

    const auto battleMusic = testing::EndsWith("music_battle.wav");
    EXPECT_THAT(listener.music, testing::ElementsAre(battleMusic, "", battleMusic));
}

TEST_F(FrameManagerTest, ALanguageChangeIsNoSwitchOfState)
{
    struct : IFrameListener
    {
        void onGameStateChange() override { ++told; }
        int told = 0;
    } listener;
    FrameManager::singleton()->RegListener(&listener);
    FrameManager::singleton()->LangChange();
    EXPECT_EQ(listener.told, 0);
}

TEST_F(FrameManagerTest, LoadingTakesSevenSteps)
{
    int step = 0;
    // Starts at 1 because the loop body does not run for the call that returns true. LoadGameUI
    // moves `step` on by itself, from 0 to 6.
    int calls = 1;
    while (!FrameManager::singleton()->LoadGameUI(step))
        ++calls;
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(step, 6);
    EXPECT_FALSE(FrameManager::singleton()->LoadGameUI(++step));
}

} // namespace
