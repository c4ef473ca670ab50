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

// Every change of screen lets the sounds go, and the next screen asks for its music and its clicks again: a file that
// cannot be played is named once however many screens ask for it.
TEST(AudioEngine, NamesASoundThatCannotBePlayedOnceHoweverManyScreensAskForIt)
{
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    const ScratchFolder folder;
    AudioEngine& audio = AudioEngine::shared();
    const std::string click = folder.write("broken_click.wav", "garbage!");
    const std::string music = folder.write("broken_music.wav", "garbage!");
    testing::internal::CaptureStderr();
    for (int screen = 0; screen < 50; ++screen)
    {
        audio.playMusic(music, /*loop*/ true);
        EXPECT_EQ(audio.playEffect(click), AudioEngine::kNoEffect);
        EXPECT_EQ(audio.playEffect(click), AudioEngine::kNoEffect);
        audio.end();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    for (const std::string& path : {click, music})
    {
        EXPECT_NE(log.find("Cannot play the sound " + path), std::string::npos) << log;
        EXPECT_EQ(log.find(path), log.rfind(path)) << path;
    }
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

namespace
{
// A WAV of that many seconds of silence, at that rate, bits and channels.
std::string silentWav(double seconds, std::uint32_t rate, int bits, int channels)
{
    const std::uint32_t frameBytes = bits / 8 * channels;
    const auto bytes = static_cast<std::uint32_t>(seconds * rate) * frameBytes;
    return "RIFF" + littleEndian(36 + bytes, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
           littleEndian(channels, 2) + littleEndian(rate, 4) + littleEndian(rate * frameBytes, 4) +
           littleEndian(frameBytes, 2) + littleEndian(bits, 2) + "data" + littleEndian(bytes, 4) +
           std::string(bytes, bits == 8 ? '\x80' : '\0');
}

std::string bigEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = count - 1; i >= 0; --i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// One note held for two minutes: 96 ticks a beat at the default half second a beat.
std::string heldNoteMidi()
{
    constexpr std::uint32_t kTicks = 2 * 60 * 2 * 96;
    std::string delta;
    for (std::uint32_t rest = kTicks; rest > 0; rest >>= 7)
        delta.insert(delta.begin(), static_cast<char>((rest & 0x7f) | (delta.empty() ? 0 : 0x80)));
    const std::string track =
        std::string("\x00\x90\x3c\x64", 4) + delta + "\x80\x3c\x40" + std::string("\x00\xff\x2f\x00", 4);
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(96, 2) + "MTrk" +
           bigEndian(track.size(), 4) + track;
}

int timesNamed(const std::string& log, const std::string& path)
{
    int named = 0;
    for (std::size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1))
        ++named;
    return named;
}
} // namespace

// An effect may play a minute, from a source of any rate, bits and channels: its conversion to the device's format
// works in a buffer of the source times every step, more than the effect keeps.
TEST(AudioEngine, AnEffectPlaysUpToAMinuteFromAnySourceAndNoLonger)
{
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    const ScratchFolder folder;
    AudioEngine& audio = AudioEngine::shared();
    struct Case
    {
        double seconds;
        std::uint32_t rate;
        int bits;
        int channels;
        bool plays;
    };
    const Case cases[] = {
        {59, 8000, 8, 1, true},   {61, 8000, 8, 1, false},   {59, 44099, 8, 1, true},
        {59, 44100, 16, 2, true}, {61, 44100, 16, 2, false}, {59, 96000, 16, 2, true},
    };
    for (const Case& test : cases)
    {
        const std::string name = std::to_string(static_cast<int>(test.seconds)) + "s_" + std::to_string(test.rate) +
                                 "_" + std::to_string(test.bits) + "_" + std::to_string(test.channels) + ".wav";
        const std::string path = folder.write(name, silentWav(test.seconds, test.rate, test.bits, test.channels));
        EXPECT_EQ(audio.playEffect(path) != AudioEngine::kNoEffect, test.plays) << name;
        audio.end();
    }
    audio.close();
}

// A MIDI file's decoder cannot tell its length, and synthesises one that never ends without end: as an effect it is
// refused before anything is synthesised, and named once.
TEST(AudioEngine, AMidiEffectIsRefusedBeforeItIsSynthesised)
{
    SdlAllocations::watch();
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    const ScratchFolder folder;
    AudioEngine& audio = AudioEngine::shared();
    const std::string path = folder.write("held.mid", heldNoteMidi());
    ASSERT_NE(audio.playEffect(sampleSound()), AudioEngine::kNoEffect);

    SdlAllocations::reset();
    testing::internal::CaptureStderr();
    for (int play = 0; play < 3; ++play)
    {
        EXPECT_EQ(audio.playEffect(path), AudioEngine::kNoEffect);
        audio.end();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_LT(SdlAllocations::largest(), std::size_t{1} << 20);
    EXPECT_EQ(timesNamed(log, path), 1) << log;
    audio.close();
}

// The effects kept decoded stay within their whole: one that would pass it beside those playing is refused and named
// once, and plays once they have stopped, which lets them go.
TEST(AudioEngine, TheEffectsKeptTogetherStayWithinTheirWhole)
{
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    const ScratchFolder folder;
    AudioEngine& audio = AudioEngine::shared();
    // Each decodes to 10.4 MB at the device's 44.1 kHz, 16 bits, stereo; six fit in the 64 MB.
    constexpr int kFitting = 6;
    std::vector<std::string> paths;
    for (int effect = 0; effect <= kFitting; ++effect)
        paths.push_back(folder.write("long" + std::to_string(effect) + ".wav", silentWav(59, 8000, 8, 1)));

    for (int effect = 0; effect < kFitting; ++effect)
        EXPECT_NE(audio.playEffect(paths[effect], /*loop*/ true), AudioEngine::kNoEffect) << effect;
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.playEffect(paths.back()), AudioEngine::kNoEffect);
    EXPECT_EQ(audio.playEffect(paths.back()), AudioEngine::kNoEffect);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(timesNamed(log, paths.back()), 1) << log;

    audio.stopAllEffects();
    EXPECT_NE(audio.playEffect(paths.back()), AudioEngine::kNoEffect);
    audio.close();
}
