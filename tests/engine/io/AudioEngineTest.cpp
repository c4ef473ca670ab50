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

TEST(AudioEngine, StopsOneEffectByItsHandleAndRestartsAfterAnEnd)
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
    audio.playMusic(sampleSound(), /*loop*/ true);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    audio.end();
}

TEST(AudioEngine, IsSilentWithoutADevice)
{
    setenv("SDL_AUDIODRIVER", "none", /*overwrite*/ 1);
    AudioEngine& audio = AudioEngine::shared();

    audio.playMusic(sampleSound(), /*loop*/ true);
    audio.pauseMusic();
    EXPECT_EQ(audio.playEffect(sampleSound()), AudioEngine::kNoEffect);
    audio.end();
}
} // namespace
