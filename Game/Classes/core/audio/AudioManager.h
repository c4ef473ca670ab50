// Plays music and effects by their ids in the sound table. The player's two switches are stored on the game server.
#pragma once

#include "core/ChaSingleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct AudioInfo
{
    std::uint16_t id = 0;
    std::uint16_t timeGapMs = 0; // The least time between two plays as an effect.
    std::vector<std::string> files;
};

class AudioManager : public ChaSingleton<AudioManager>
{
public:
    // What PlayEffect answers in place of a handle.
    static constexpr int kEffectTooSoon = 0;
    static constexpr int kEffectNotPlayed = -1;

    // Reads the sound table and listens for the stored switches. False when the table cannot be read.
    bool Init();

    // The id is remembered even while the music is off, and plays when it is switched on.
    void PlayBackground(std::uint16_t id, bool loop);
    void PlayBackground(const char* file, bool loop) const;
    int PlayEffect(std::uint16_t id, bool loop = false);
    // Ignores the switches.
    int PlayEffect(const char* file, bool loop = false) const;

    // The first keeps the music loaded, the second releases it.
    void StopBackground() const;
    void StopAllBackgroundAudio() const;
    void StopEffect(unsigned handle) const;
    void StopAllEffectAudio() const;
    void unloadAllAudio() const;

    // Both tell the server.
    void SetPlayBackgroundAudio(bool on);
    void SetPlayEffectAudion(bool on);
    bool isMusicOn() const { return m_musicOn; }
    bool areEffectsOn() const { return m_effectsOn; }

    void allMsgDeal(const char* frame);

private:
    const AudioInfo* _getAudioInfo(std::uint16_t id) const;
    size_t _chooseMusicFile(size_t count);
    bool _passesTimeGap(const AudioInfo& sound);

    std::map<std::uint16_t, AudioInfo> m_sounds;
    std::map<std::uint16_t, std::int64_t> m_lastPlayedMs;
    std::string m_folder;
    std::uint16_t m_musicId = 0;
    size_t m_lastMusicFile = 0;
    bool m_musicOn = true;
    bool m_effectsOn = true;
};
