#include "CityGame.h"
#include "Engine/io/Files.h"
#include "Entries.h"
#include "net/ReplayFile.h"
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
};
constexpr int kSourceCount = 3;
} // namespace

// A download is left as the kept copy, the packed form unpacked, and the player reads that; a replay of the game's own
// is read from the resources.
void fuzz::replayFile(std::string_view bytes)
{
    CityGame::shared();
    if (bytes.empty())
        return;
    const auto source = static_cast<Source>(takeChoice(bytes, kSourceCount));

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
    CityGame::run(2);
    std::remove(path.c_str());
}
