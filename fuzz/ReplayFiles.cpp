#include "CityGame.h"
#include "Engine/io/Files.h"
#include "Entries.h"
#include "core/app/GameLogic.h"
#include "net/ReplayFile.h"
#include "session/legacy/GameBattlePlayer.h"
#include "session/legacy/VideoFileManager.h"
#include "session/replay/CRecordRaidManager.h"

#include <cstdio>
#include <sstream>

namespace
{
constexpr std::int64_t kBattleId = 4242;
// A replay that plays gets this long before the player is taken home.
constexpr int kPlayedFrames = 120;
constexpr const char* kResourcePath = "replay.rec";

enum class Source
{
    Download,
    PackedDownload,
    Resource,
    // The older record, kept plain or packed.
    OlderDownload,
    OlderPackedDownload,
};
constexpr int kSourceCount = 5;

// The older player loads the whole file at once and has no playback of its own; the game is taken home after it.
void playOlderRecord(const std::string& plain, bool packed)
{
    const std::string name = std::to_string(kBattleId);
    const std::string path = engine::Files::writablePath() + "DOWN/" + name;
    VideoFileManager* files = VideoFileManager::Instance();
    engine::Files::write(packed ? path + ".gz" : path, plain);
    if (!packed || files->RequestUnZipFile(name))
        files->RequestDownload(static_cast<unsigned>(kBattleId), 0);
    fuzz::CityGame::run(2);
    GameBattlePlayer::Instance()->Reset();
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    fuzz::CityGame::run(2);
    std::remove(path.c_str());
    std::remove((path + ".gz").c_str());
}
} // namespace

// A download is left as the kept copy, the packed form unpacked, and the player reads that; a replay of the game's own
// is read from the resources. An older record is left as the older player's kept copy, plain or packed.
void fuzz::replayFile(std::string_view bytes)
{
    CityGame::shared();
    if (bytes.empty())
        return;
    const auto source = static_cast<Source>(takeChoice(bytes, kSourceCount));
    if (source == Source::OlderDownload || source == Source::OlderPackedDownload)
        return playOlderRecord(std::string(bytes), source == Source::OlderPackedDownload);

    std::string plain(bytes);
    if (source == Source::PackedDownload)
    {
        std::istringstream packed(plain);
        std::ostringstream unpacked;
        if (!replay_file::unpack(packed, unpacked))
            return;
        plain = unpacked.str();
    }
    const std::string file = source == Source::Resource ? kResourcePath : "DOWN/" + std::to_string(kBattleId);
    const std::string path = engine::Files::writablePath() + file;
    engine::Files::write(path, plain);

    CRecordRaidManager* player = CRecordRaidManager::singleton();
    if (source == Source::Resource)
        player->readLocalVideo(path.c_str());
    else
        player->requestReport(kBattleId);
    for (int frames = 0; frames < kPlayedFrames && player->isVolid(); ++frames)
        CityGame::run(1);
    if (player->isVolid())
        player->backHome();
    fuzz::CityGame::run(2);
    std::remove(path.c_str());
}
