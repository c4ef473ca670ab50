#include "Engine/audio/AudioEngine.h"

#include "Engine/base/Log.h"
#include "Engine/base/SdlAllocationBound.h"
#include "Engine/base/Threads.h"
#include "Engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace engine
{
namespace
{
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 24;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kCloseStream = 1;
constexpr int kBytesPerSample = 2;
// An effect is decoded whole at its first play, and a few bytes of a module or a WAV can play for hours; no effect
// comes near this.
constexpr int kLongestEffectSeconds = 10 * 60;
// What the longest effect decodes to, with room for its conversion to the device's format.
constexpr std::size_t kLargestEffectBytes =
    std::size_t{2} * kLongestEffectSeconds * kSampleRate * kStereo * kBytesPerSample;

struct SoundDeleter
{
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

SDL_RWops* streamOver(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void reportUnplayable(const std::string& path)
{
    logError("Cannot play the sound %s", path.c_str());
}

// In seconds, as the decoder reads it from the file; below 0 when it cannot tell.
double lengthOf(const std::string& bytes)
{
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS_RW(streamOver(bytes), kCloseStream),
                                                                     Mix_FreeMusic);
    return music ? Mix_MusicDuration(music.get()) : -1;
}

// The effects refused for their length, which are neither read nor reported again; the others are forgotten at each
// end of the audio.
std::unordered_set<std::string>& overlongEffects()
{
    static auto* const paths = new std::unordered_set<std::string>;
    return *paths;
}

// Null, with the reason logged, for one that plays longer than an effect may or decodes to more.
Mix_Chunk* loadEffect(const std::string& path, const std::string& bytes)
{
    if (const double seconds = lengthOf(bytes); seconds > kLongestEffectSeconds)
    {
        overlongEffects().insert(path);
        logError("Cannot play the sound %s: it plays %.0f s, longer than the %d s that an effect may", path.c_str(),
                 seconds, kLongestEffectSeconds);
        return nullptr;
    }
    const SdlAllocationBound bound(kLargestEffectBytes);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(streamOver(bytes), kCloseStream);
    if (bound.refused())
    {
        Mix_FreeChunk(chunk);
        overlongEffects().insert(path);
        logError("Cannot play the sound %s: it decodes to more than the %zu MB that an effect may", path.c_str(),
                 kLargestEffectBytes >> 20);
        return nullptr;
    }
    if (!chunk)
        reportUnplayable(path);
    return chunk;
}
} // namespace

// The open mixer, with the sounds loaded into it.
class AudioEngine::Device
{
public:
    static std::unique_ptr<Device> open()
    {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0)
            return nullptr;
        Mix_AllocateChannels(kChannelCount);
        // The mixer's thread decodes the sounds, and gets a stack for signal handlers as the game's own threads do.
        Mix_SetPostMix([](void*, Uint8*, int) { giveThreadASignalStack(); }, nullptr);
        return std::make_unique<Device>();
    }

    ~Device()
    {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
    }

    void playMusic(const std::string& path, bool loop)
    {
        if (!m_music || path != m_musicPath)
            loadMusic(path);
        if (m_music)
            Mix_PlayMusic(m_music.get(), loop ? kForever : 1);
    }

    void releaseMusic()
    {
        m_music.reset();
        m_musicBytes = {};
    }

    void releaseAll()
    {
        Mix_HaltMusic();
        Mix_HaltChannel(kAllChannels);
        releaseMusic();
        m_effects.clear();
        m_handles.fill(kNoEffect);
    }

    bool playEffect(const std::string& path, bool loop, unsigned handle)
    {
        Mix_Chunk* chunk = effect(path);
        const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0) : -1;
        if (channel < 0)
            return false;
        m_handles[channel] = handle;
        return true;
    }

    void stopEffect(unsigned handle)
    {
        if (const auto found = std::ranges::find(m_handles, handle); found != m_handles.end())
            Mix_HaltChannel(static_cast<int>(found - m_handles.begin()));
    }

private:
    void loadMusic(const std::string& path)
    {
        releaseMusic();
        m_musicPath = path;
        m_musicBytes = Files::read(path, Files::Kind::Sound).value_or("");
        if (!m_musicBytes.empty())
            m_music.reset(Mix_LoadMUS_RW(streamOver(m_musicBytes), kCloseStream));
        if (!m_music && !Files::refused(path))
            reportUnplayable(path);
    }

    // A sound that cannot be loaded is remembered too, so that it is reported once.
    Mix_Chunk* effect(const std::string& path)
    {
        if (overlongEffects().contains(path))
            return nullptr;
        const auto [entry, isNew] = m_effects.try_emplace(path);
        if (!isNew)
            return entry->second.get();

        if (const std::string bytes = Files::read(path, Files::Kind::Sound).value_or(""); !bytes.empty())
            entry->second.reset(loadEffect(path, bytes));
        else if (!Files::refused(path))
            reportUnplayable(path);
        return entry->second.get();
    }

    std::string m_musicPath;
    // Music is decoded from these bytes while it plays.
    std::string m_musicBytes;
    std::unique_ptr<Mix_Music, SoundDeleter> m_music;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, SoundDeleter>> m_effects;
    // The effect that last played on each channel.
    std::array<unsigned, kChannelCount> m_handles{};
};

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::shared()
{
    static auto* instance = new AudioEngine;
    return *instance;
}

AudioEngine::Device* AudioEngine::openDevice()
{
    if (!m_device && !m_deviceMissing)
    {
        m_device = Device::open();
        m_deviceMissing = !m_device;
        if (m_deviceMissing)
            log("No sound: %s", SDL_GetError());
    }
    return m_device.get();
}

void AudioEngine::playMusic(const std::string& path, bool loop)
{
    m_currentMusic = path;
    if (Device* device = openDevice())
        device->playMusic(path, loop);
}

void AudioEngine::stopMusic(bool release)
{
    m_currentMusic.clear();
    if (!m_device)
        return;
    Mix_HaltMusic();
    if (release)
        m_device->releaseMusic();
}

void AudioEngine::pauseMusic()
{
    if (m_device)
        Mix_PauseMusic();
}

void AudioEngine::resumeMusic()
{
    if (m_device)
        Mix_ResumeMusic();
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop)
{
    Device* device = openDevice();
    const unsigned handle = ++m_lastHandle;
    return device && device->playEffect(path, loop, handle) ? handle : kNoEffect;
}

void AudioEngine::stopEffect(unsigned handle)
{
    if (m_device && handle != kNoEffect)
        m_device->stopEffect(handle);
}

void AudioEngine::stopAllEffects()
{
    if (m_device)
        Mix_HaltChannel(kAllChannels);
}

void AudioEngine::pauseAllEffects()
{
    if (m_device)
        Mix_Pause(kAllChannels);
}

void AudioEngine::resumeAllEffects()
{
    if (m_device)
        Mix_Resume(kAllChannels);
}

void AudioEngine::end()
{
    m_currentMusic.clear();
    if (m_device)
        m_device->releaseAll();
}

void AudioEngine::close()
{
    m_currentMusic.clear();
    m_device.reset();
}
} // namespace engine
