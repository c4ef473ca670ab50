#include "Engine/audio/AudioEngine.h"

#include "Engine/base/Log.h"
#include "Engine/base/OncePerKey.h"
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
// An effect is decoded whole at its first play, on the thread that asks for it, and a few bytes of a module or a WAV
// can play for hours. The game's longest effect plays 1.7 s; a minute of a WAV decodes in some 60 ms.
constexpr int kLongestEffectSeconds = 60;
constexpr std::size_t kBytesPerSecond = std::size_t{kSampleRate} * kStereo * kBytesPerSample;
// What the decoder may take at once for the longest effect: the conversion to the device's format works in a buffer
// of the source's bytes times all its steps, which for a source of one or two channels comes to at most 8.7 times
// what it keeps (at 96 kHz; 8 bits, mono at 8 kHz 4.4 times, just under the device's rate 8 times).
constexpr std::size_t kLargestEffectBytes = std::size_t{9} * kLongestEffectSeconds * kBytesPerSecond;
// All the decoded effects kept at once: the game's take some 2 MB.
constexpr std::size_t kMostKeptEffectBytes = std::size_t{64} << 20;

struct SoundDeleter
{
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

SDL_RWops* streamOver(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The sounds are let go at each change of screen and asked for again: one that cannot be played is named once.
void reportUnplayable(const std::string& path)
{
    static auto& named = *new OncePerKey<std::string>;
    if (named.first(path))
        logError("Cannot play the sound %s", path.c_str());
}

struct Length
{
    // As the decoder reads it from the file; below 0 when it cannot tell.
    double seconds = -1;
    bool isMidi = false;
};

Length lengthOf(const std::string& bytes)
{
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS_RW(streamOver(bytes), kCloseStream),
                                                                     Mix_FreeMusic);
    if (!music)
        return {};
    return {Mix_MusicDuration(music.get()), Mix_GetMusicType(music.get()) == MUS_MID};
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
    const auto [seconds, isMidi] = lengthOf(bytes);
    // A MIDI file's decoder cannot tell its length, and synthesises one that never ends for as long as it is let,
    // seconds for a minute of many voices: as an effect, which is decoded whole at a tap, it would hold the frame.
    if (isMidi && seconds < 0)
    {
        overlongEffects().insert(path);
        logError("Cannot play the sound %s: the length of a MIDI effect cannot be told before it is decoded",
                 path.c_str());
        return nullptr;
    }
    if (seconds > kLongestEffectSeconds)
    {
        overlongEffects().insert(path);
        logError("Cannot play the sound %s: it plays %.0f s, longer than the %d s that an effect may", path.c_str(),
                 seconds, kLongestEffectSeconds);
        return nullptr;
    }
    const SdlAllocationBound bound(kLargestEffectBytes);
    // Closed here, not by the mixer: it leaves the stream open when the bytes are too few to be a sound.
    SDL_RWops* stream = streamOver(bytes);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, /*freesrc*/ 0);
    SDL_RWclose(stream);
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
        m_tooMany.clear();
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
        if (const auto refused = m_tooMany.find(path); refused != m_tooMany.end())
        {
            if (playingBytes() + refused->second > kMostKeptEffectBytes)
                return nullptr;
            m_tooMany.erase(refused);
        }
        const auto [entry, isNew] = m_effects.try_emplace(path);
        if (!isNew)
            return entry->second.get();

        if (const std::string bytes = Files::read(path, Files::Kind::Sound).value_or(""); !bytes.empty())
            entry->second.reset(loadEffect(path, bytes));
        else if (!Files::refused(path))
            reportUnplayable(path);
        if (entry->second && !makeRoom(path, entry->second->alen))
        {
            m_tooMany.insert_or_assign(path, entry->second->alen);
            m_effects.erase(path);
            return nullptr;
        }
        return entry->second.get();
    }

    // Whether an effect that decoded to that many bytes may be kept with the others, once those that are not playing
    // are let go when they must. One that may not is named once.
    bool makeRoom(const std::string& path, std::size_t bytes)
    {
        if (keptBytes() <= kMostKeptEffectBytes)
            return true;
        std::erase_if(m_effects, [&](const auto& effect) {
            return effect.first != path && effect.second && !isPlaying(effect.second.get());
        });
        if (keptBytes() <= kMostKeptEffectBytes)
            return true;
        if (m_namedAsTooMany.insert(path).second)
        {
            logError("Cannot play the sound %s: its %zu MB with the %zu MB of the effects playing pass the %zu MB that "
                     "the effects may keep",
                     path.c_str(), bytes >> 20, (keptBytes() - bytes) >> 20, kMostKeptEffectBytes >> 20);
        }
        return false;
    }

    std::size_t keptBytes() const
    {
        std::size_t bytes = 0;
        for (const auto& [path, chunk] : m_effects)
            bytes += chunk ? chunk->alen : 0;
        return bytes;
    }

    std::size_t playingBytes() const
    {
        std::size_t bytes = 0;
        for (const auto& [path, chunk] : m_effects)
            bytes += chunk && isPlaying(chunk.get()) ? chunk->alen : 0;
        return bytes;
    }

    static bool isPlaying(Mix_Chunk* chunk)
    {
        for (int channel = 0; channel < kChannelCount; ++channel)
        {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk)
                return true;
        }
        return false;
    }

    std::string m_musicPath;
    // Music is decoded from these bytes while it plays.
    std::string m_musicBytes;
    std::unique_ptr<Mix_Music, SoundDeleter> m_music;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, SoundDeleter>> m_effects;
    // The effect that last played on each channel.
    std::array<unsigned, kChannelCount> m_handles{};
    // The effects that did not fit beside those playing, with their bytes, which are decoded again only once they
    // would fit; each is named once.
    std::unordered_map<std::string, std::size_t> m_tooMany;
    std::unordered_set<std::string> m_namedAsTooMany;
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
