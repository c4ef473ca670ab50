#include "Engine/audio/AudioEngine.h"

#include "support/Paths.h"
#include "support/ScratchFolder.h"
#include "support/SdlAllocations.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

std::string littleEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// 16 KB of 8-bit samples at one a second: four and a half hours.
std::string slowWav()
{
    constexpr std::uint32_t kSamples = 16 * 1024;
    return "RIFF" + littleEndian(36 + kSamples, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
           littleEndian(1, 2) + littleEndian(/*rate*/ 1, 4) + littleEndian(1, 4) + littleEndian(1, 2) +
           littleEndian(8, 2) + "data" + littleEndian(kSamples, 4) + std::string(kSamples, '\x80');
}

// A module of one pattern played at all 128 places of its order at its slowest, 31 ticks of 20 ms a row: 128 x 64
// rows of 0.62 s, 85 minutes from 2 KB.
std::string slowModule()
{
    constexpr int kSampleWords = 16;
    std::string module(20, '\0');
    for (int sample = 0; sample < 31; ++sample)
    {
        std::string head(30, '\0');
        if (sample == 0)
        {
            head[23] = kSampleWords;
            head[25] = 64; // volume
            head[29] = 1;  // no loop
        }
        module += head;
    }
    module += static_cast<char>(128);
    module += '\0';
    module += std::string(128, '\0'); // every place plays pattern 0
    module += "M.K.";
    std::string pattern(64 * 4 * 4, '\0');
    pattern.replace(0, 4, std::string("\x00\xd6\x1f\x1f", 4)); // a note of sample 1, speed 31
    return module + pattern + std::string(2 * kSampleWords, '\x40');
}

// An effect is decoded whole at its first play; one that plays for hours is refused before it is decoded, named once
// however often it is asked for, and not read again.
TEST(AudioEngine, RefusesAnEffectThatPlaysForHoursAndNamesItOnce)
{
    SdlAllocations::watch();
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    const ScratchFolder folder;
    AudioEngine& audio = AudioEngine::shared();
    ASSERT_NE(audio.playEffect(sampleSound()), AudioEngine::kNoEffect);

    for (const std::string& path : {folder.write("slow.wav", slowWav()), folder.write("slow.mod", slowModule())})
    {
        SdlAllocations::reset();
        testing::internal::CaptureStderr();
        for (int play = 0; play < 3; ++play)
        {
            EXPECT_EQ(audio.playEffect(path), AudioEngine::kNoEffect) << path;
            audio.end();
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_LE(SdlAllocations::largest(), SdlAllocations::kCeiling) << path;
        // The work of decoding: hours of sound come to hundreds of megabytes, however they are split.
        EXPECT_LE(SdlAllocations::total(), SdlAllocations::kCeiling) << path;
        std::size_t named = 0;
        for (std::size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1))
            ++named;
        EXPECT_EQ(named, 1u) << log;
    }
    // A real effect still plays.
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
