#include "Engine/audio/AudioEngine.h"

#include "support/Paths.h"
#include "support/ScratchFolder.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace
{
using engine::AudioEngine;

std::string sampleSound()
{
    return sampleContentFolder() + "resource/sound/coin.wav";
}

bool deviceIsOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// An end comes with every change of screen, and closing the device would stall that frame while it drains.
TEST(AudioEngine, StopsOneEffectByItsHandleAndRestartsAfterAnEndOnTheOpenDevice)
{
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    const ScratchFolder folder;
    AudioEngine& audio = AudioEngine::shared();

    const unsigned first = audio.playEffect(sampleSound(), /*loop*/ true);
    audio.playEffect(sampleSound(), /*loop*/ true);
    EXPECT_EQ(audio.playEffect(folder.write("noise.wav", "RIFF, cut short")), AudioEngine::kNoEffect);
    audio.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.end();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(deviceIsOpen());
    audio.playMusic(sampleSound(), /*loop*/ true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.end();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio.currentMusic(), "");

    audio.playMusic(sampleSound(), /*loop*/ true);
    audio.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    audio.close();
    EXPECT_FALSE(deviceIsOpen());
    EXPECT_NE(audio.playEffect(sampleSound()), AudioEngine::kNoEffect);
    audio.close();
}

TEST(AudioEngine, IsSilentWithoutADevice)
{
    setenv("SDL_AUDIODRIVER", "none", /*overwrite*/ 1);
    AudioEngine& audio = AudioEngine::shared();

    audio.playMusic(sampleSound(), /*loop*/ true);
    audio.pauseMusic();
    EXPECT_EQ(audio.playEffect(sampleSound()), AudioEngine::kNoEffect);
    audio.close();
}
} // namespace
