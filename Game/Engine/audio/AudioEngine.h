// Plays one piece of music and any number of effects. The sound device is opened by the first sound after the start or
// a close(); without a device everything here succeeds in silence. For the main thread only.
#pragma once

#include <memory>
#include <string>

namespace engine
{
class AudioEngine
{
public:
    static constexpr unsigned kNoEffect = 0;

    static AudioEngine& shared();

    // Replaces the current music.
    void playMusic(const std::string& path, bool loop);
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    // The path of the music that was last started and not stopped since, or empty.
    const std::string& currentMusic() const { return m_currentMusic; }

    // Returns the handle for stopEffect(), or kNoEffect when the sound cannot be played.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    // Stops and releases every sound. The device stays open: closing it waits for it to drain, some 70 ms, and the
    // client ends the audio at every change of screen.
    void end();
    // Ends, and closes the device too.
    void close();

private:
    class Device;

    AudioEngine();
    ~AudioEngine();

    Device* openDevice();

    std::unique_ptr<Device> m_device;
    bool m_deviceMissing = false;
    std::string m_currentMusic;
    unsigned m_lastHandle = kNoEffect;
};
} // namespace engine
