#include "CityGame.h"
#include "Engine/io/Files.h"
#include "Entries.h"
#include "core/app/VersionManager.h"
#include "net/MessageWriter.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace
{
constexpr const char* kPackageName = "update.zip";
// The client unpacks one file a step, a step every half second.
constexpr auto kStep = std::chrono::milliseconds(500);
// More than a package of the longest input can list.
constexpr int kMostSteps = 2000;

// The game server's answer to the version check: a package is offered at this address.
std::string offer(const std::string& address)
{
    constexpr std::size_t kAddressAt = 5;
    return MessageWriter(MsgId::CheckVersionResult, kAddressAt + address.size() + 1)
        .u8(4, 1)
        .text(kAddressAt, address.size() + 1, address)
        .frame();
}
} // namespace

// The game server offers a package of newer tables; the input is what its download brings. The client lists its files
// and unpacks them, one a step, into the folder where the tables are looked for first, which is emptied again after.
void fuzz::updatePackage(std::string_view bytes)
{
    CityGame& game = CityGame::shared();
    VersionManager* versions = VersionManager::singleton();
    versions->RespVersionValid(offer(game.webAddress() + kPackageName).c_str());
    const std::string package(bytes);
    game.answerWeb([versions] { versions->RequestDownload(); }, [&](const std::string&) { return package; });
    for (int step = 0; step < kMostSteps && versions->getState() == VersionManager::State::Unpacking; ++step)
        CityGame::run(1, kStep);

    std::error_code error;
    std::filesystem::remove_all(engine::Files::writablePath() + "tmp", error);
    std::filesystem::remove(engine::Files::writablePath() + kPackageName, error);
}
