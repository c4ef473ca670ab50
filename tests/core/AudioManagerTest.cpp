/*
 * Runs the audio manager on a small sound table, with a test clock for the time gaps and a fake
 * server for the switches. Effects are judged by what PlayEffect() returns, music by the name that
 * the audio engine reports as current. The manager is a singleton that outlives the fixture, and
 * Init() is called on it before each test.
 */
#include "core/audio/AudioManager.h"
#include "Engine/audio/AudioEngine.h"
#include "core/app/DeviceStrings.h"
#include "support/FakeServer.h"
#include "support/ScratchContent.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::EndsWith;

namespace
{

class AudioManagerTest : public testing::Test
{
protected:
    AudioManagerTest()
    {
        // SDL chooses its driver when audio is opened, so this comes before Init(). The dummy
        // driver needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
        // A semicolon separates the files of one sound. Id 3 stands here twice, and the first
        // entry, star.wav, is the one that counts.
        content.write("resource/sound/sound.xml", R"(
            <sounds Path="resource/sound/">
                <sound Id="1" Name="hit.wav" TimeGap="500"/>
                <sound Id="2" Name="coin.wav;done.wav"/>
                <sound Id="3" Name="star.wav"/>
                <sound Id="3" Name="hit.wav"/>
                <sound Id="4" Name="" TimeGap="500"/>
            </sounds>)");
        EXPECT_TRUE(audio.Init());
    }

    static std::string music() { return engine::AudioEngine::shared().currentMusic(); }

    ScratchContent content;
    TestClock clock;
    FakeServer server;
    AudioManager& audio = *AudioManager::singleton();
};

TEST_F(AudioManagerTest, AnEffectKeepsItsTimeGap)
{
    EXPECT_GT(audio.PlayEffect(1), 0);
    clock.frame(300ms);
    EXPECT_EQ(audio.PlayEffect(1), AudioManager::kEffectTooSoon);
    // Now 600 ms have passed since the effect played but 300 ms since the refused attempt, so a
    // refusal must not start the gap again.
    clock.frame(300ms);
    EXPECT_GT(audio.PlayEffect(1), 0);

    EXPECT_EQ(audio.PlayEffect(99), AudioManager::kEffectNotPlayed);
    // For this device string effect 2 is not played, although it has files and no gap.
    g_strDeviceInfo = "GT-I9100";
    EXPECT_EQ(audio.PlayEffect(2), AudioManager::kEffectNotPlayed);
}

// The gap is taken before the files are looked at, and a file named by the caller plays whatever the switches say.
TEST_F(AudioManagerTest, AnEffectWithoutFilesStillKeepsItsGap)
{
    EXPECT_EQ(audio.PlayEffect(4), AudioManager::kEffectNotPlayed);
    clock.frame(300ms);
    EXPECT_EQ(audio.PlayEffect(4), AudioManager::kEffectTooSoon);

    audio.SetPlayEffectAudion(false);
    EXPECT_GT(audio.PlayEffect("resource/sound/hit.wav"), 0);
}

TEST_F(AudioManagerTest, MusicWithTwoFilesAlternates)
{
    // Five plays make it unlikely that a random choice between the two files would pass.
    for (int play = 0; play < 5; ++play)
    {
        const std::string before = music();
        audio.PlayBackground(2, true);
        EXPECT_NE(music(), before);
        clock.frame();
    }
}

TEST_F(AudioManagerTest, TheSwitchesComeFromTheServerAndGoBackToIt)
{
    audio.PlayBackground(1, true);
    // The 5 switches effects on, as any value but 0 might, and the 0 switches music off. The piece
    // already playing goes on.
    server.deliver(serverFrame(1121, 32).i32(24, 5).i32(28, 0));
    EXPECT_TRUE(audio.areEffectsOn());
    EXPECT_THAT(music(), EndsWith("hit.wav"));

    // The old piece stops and the new one stays silent, but its id is remembered: switching music
    // on starts star.wav.
    audio.PlayBackground(3, true);
    EXPECT_EQ(music(), "");
    audio.SetPlayBackgroundAudio(true);
    EXPECT_THAT(music(), EndsWith("star.wav"));

    audio.SetPlayEffectAudion(false);
    EXPECT_EQ(audio.PlayEffect(2), AudioManager::kEffectNotPlayed);
    // Changes made here are sent, 3 for music and 2 for effects; those that came from the server
    // are not sent back.
    EXPECT_THAT(server.takeRequests(), testing::ElementsAre("1120: 03000000 01000000", "1120: 02000000 00000000"));
}

} // namespace
