/*
 * Turns sound ids into files and hands them to the audio engine. Init loads the table into
 * m_sounds; a play by id then looks up the entry, checks the player's switch and picks one of the
 * sound's files at random, and effects must also keep a minimum gap. The switches start on, are
 * overwritten by the server's settings message, and are reported back when they are changed
 * through the setters.
 */
#include "core/audio/AudioManager.h"

#include "Engine/audio/AudioEngine.h"
#include "Engine/base/Clock.h"
#include "Engine/layout/TimelinePlayer.h"
#include "core/app/DeviceStrings.h"
#include "data/TableReader.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"

#include <cstdlib>

using engine::AudioEngine;

namespace
{

constexpr const char* kSoundTable = "resource/sound/sound.xml";
constexpr const char* kDeviceWithoutEffects = "GT-I9100";

// The numbers are sent to the server, so they cannot be changed on this side alone.
enum class Switch
{
    Effects = 2,
    Music = 3
};

void reportToServer(Switch which, bool on)
{
    MessageWriter(MsgId::ChangeSetting, 16).i32(8, static_cast<int>(which)).i32(12, on).send();
}

AudioInfo readSound(const TableRow& row)
{
    AudioInfo sound;
    sound.id = static_cast<std::uint16_t>(row.integer("Id"));
    sound.timeGapMs = static_cast<std::uint16_t>(row.integer("TimeGap"));
    SSString(row.text("Name")).splitTo([&sound](const SSString& file) { sound.files.push_back(file.str()); }, ';');
    // A list such as "a;b;" yields an empty last piece, which a random pick could otherwise
    // choose.
    std::erase(sound.files, "");
    return sound;
}

size_t randomIndex(size_t count)
{
    // The count must not be 0, as the remainder would be undefined; callers rule out an empty list
    // first.
    return static_cast<size_t>(lrand48()) % count;
}

bool routeTimelineSounds()
{
    // The manager is looked up when a cue plays and not here, because this runs while static
    // objects are still being initialised.
    engine::TimelinePlayer::setSoundPlayer(
        [](const std::string& file) { AudioManager::singleton()->PlayEffect(file.c_str(), /*loop*/ false); });
    return true;
}

// From the library's load on, the sound cues of layouts are the manager's to play.
[[maybe_unused]] const bool timelineSoundsRouted = routeTimelineSounds();

} // namespace

bool AudioManager::Init()
{
    const TableFile table(kSoundTable);
    if (!table.root())
        return false;

    NetMessage::Instance()->RegisterListener(MsgId::Settings, this, &AudioManager::allMsgDeal);
    m_folder = table.root().text("Path");
    for (const TableRow& row : table.root().children())
    {
        const AudioInfo sound = readSound(row);
        // When an id occurs twice, the first row is kept.
        m_sounds.try_emplace(sound.id, sound);
    }
    return true;
}

void AudioManager::allMsgDeal(const char* frame)
{
    if (!frame)
        return;
    const MessageReader msg(frame);
    // Sets the members directly, because the setters would send the values straight back to the
    // server.
    m_effectsOn = msg.i32(24) > 0;
    m_musicOn = msg.i32(28) > 0;
}

void AudioManager::PlayBackground(std::uint16_t id, bool loop)
{
    // Comes before the checks, so an unknown id, or one without files, leaves silence and not the
    // previous music.
    StopAllBackgroundAudio();
    m_musicId = id;
    const AudioInfo* music = _getAudioInfo(id);
    if (m_musicOn && music && !music->files.empty())
        AudioEngine::shared().playMusic(m_folder + music->files[_chooseMusicFile(music->files.size())], loop);
}

void AudioManager::PlayBackground(const char* file, bool loop) const
{
    if (m_musicOn && file)
        AudioEngine::shared().playMusic(file, loop);
}

// Never the same of several files twice running.
size_t AudioManager::_chooseMusicFile(size_t count)
{
    if (count == 1)
        return 0;
    constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    srand48(engine::Clock::wallMicroseconds() % kMicrosecondsPerSecond);
    const size_t drawn = randomIndex(count);
    // With three files, drawing 2 right after 2 gives (2 + 1) % 3 = 0.
    m_lastMusicFile = drawn == m_lastMusicFile ? (drawn + 1) % count : drawn;
    return m_lastMusicFile;
}

int AudioManager::PlayEffect(std::uint16_t id, bool loop)
{
    const AudioInfo* sound = _getAudioInfo(id);
    if (!m_effectsOn || !sound || g_strDeviceInfo == kDeviceWithoutEffects)
        return kEffectNotPlayed;
    // Asked only after the checks above, because a passing answer also records the time: an effect
    // refused by the switch does not start a gap.
    if (!_passesTimeGap(*sound))
        return kEffectTooSoon;
    if (sound->files.empty())
        return kEffectNotPlayed;
    return PlayEffect((m_folder + sound->files[randomIndex(sound->files.size())]).c_str(), loop);
}

int AudioManager::PlayEffect(const char* file, bool loop) const
{
    return file ? static_cast<int>(AudioEngine::shared().playEffect(file, loop)) : kEffectNotPlayed;
}

bool AudioManager::_passesTimeGap(const AudioInfo& sound)
{
    if (sound.timeGapMs == 0)
        return true;
    // A steady clock, not the wall clock: a wall clock set back would silence the sound until it caught up.
    const std::int64_t now = engine::Clock::steadyMilliseconds();
    // A sound not played before has no entry and passes. With a gap of 200 ms and a play at 1000,
    // a call at 1150 is refused without moving the stamp, so one at 1200 passes.
    const auto last = m_lastPlayedMs.find(sound.id);
    if (last != m_lastPlayedMs.end() && now - last->second < sound.timeGapMs)
        return false;
    m_lastPlayedMs[sound.id] = now;
    return true;
}

void AudioManager::StopBackground() const
{
    AudioEngine::shared().stopMusic(/*release*/ false);
}

void AudioManager::StopAllBackgroundAudio() const
{
    AudioEngine::shared().stopMusic(/*release*/ true);
}

void AudioManager::StopEffect(unsigned handle) const
{
    AudioEngine::shared().stopEffect(handle);
}

void AudioManager::StopAllEffectAudio() const
{
    AudioEngine::shared().stopAllEffects();
}

void AudioManager::unloadAllAudio() const
{
    AudioEngine::shared().end();
}

void AudioManager::SetPlayBackgroundAudio(bool on)
{
    // Must be set before PlayBackground is called, which checks it. An id of 0 means that no music
    // was chosen by id, so there is nothing to start or stop.
    m_musicOn = on;
    if (m_musicId != 0)
    {
        if (on)
            PlayBackground(m_musicId, /*loop*/ true);
        else
            StopBackground();
    }
    reportToServer(Switch::Music, on);
}

void AudioManager::SetPlayEffectAudion(bool on)
{
    m_effectsOn = on;
    if (!on)
        StopAllEffectAudio();
    reportToServer(Switch::Effects, on);
}

// Gives null for an unknown id. The pointer stays valid while entries are added, since a std::map
// does not move its elements.
const AudioInfo* AudioManager::_getAudioInfo(std::uint16_t id) const
{
    const auto found = m_sounds.find(id);
    return found != m_sounds.end() ? &found->second : nullptr;
}
