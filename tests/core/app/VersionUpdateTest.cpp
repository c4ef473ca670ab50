/*
 * Checks how VersionManager takes an update offer, downloads the package, unpacks it into the tmp
 * folder step by step and removes it. Each test queues the web reply first, then calls download()
 * or sends an offer itself, and follows the result through getState() and the files in the data
 * folder.
 */
#include "Engine/io/Encoding.h"
#include "core/app/VersionManager.h"
#include "support/LaunchedGame.h"

#include <filesystem>

namespace
{
using namespace std::chrono_literals;
using State = VersionManager::State;

// Its info.xml lists "a.xml", an entry without a name, "../evil", "absent" (which it lacks) and "b/c.xml".
constexpr const char* kPackage =
    "UEsDBBQAAAAAAAAAIQCKjhItWwAAAFsAAAAIAAAAaW5mby54bWw8cD48bD48ZiBGaWxlPSJhLnhtbCIvPjxmLz48ZiBGaWxlPSIuLi9ldmlsIi8+"
    "PGYgRmlsZT0iYWJzZW50Ii8+PGYgRmlsZT0iYi9jLnhtbCIvPjwvbD48L3A+UEsDBBQAAAAAAAAAIQCLntnTAQAAAAEAAAAFAAAAYS54bWxBUEsD"
    "BBQAAAAAAAAAIQCSWrTUAQAAAAEAAAAHAAAALi4vZXZpbEVQSwMEFAAAAAAAAAAhAKf/1z0BAAAAAQAAAAcAAABiL2MueG1sQ1BLAQIUAxQAAAAA"
    "AAAAIQCKjhItWwAAAFsAAAAIAAAAAAAAAAAAAACAAQAAAABpbmZvLnhtbFBLAQIUAxQAAAAAAAAAIQCLntnTAQAAAAEAAAAFAAAAAAAAAAAAAACA"
    "AYEAAABhLnhtbFBLAQIUAxQAAAAAAAAAIQCSWrTUAQAAAAEAAAAHAAAAAAAAAAAAAACAAaUAAAAuLi9ldmlsUEsBAhQDFAAAAAAAAAAhAKf/1z0B"
    "AAAAAQAAAAcAAAAAAAAAAAAAAIABywAAAGIvYy54bWxQSwUGAAAAAAQABADTAAAA8QAAAAAA";

// Holds only "other.xml".
constexpr const char* kPackageWithoutList =
    "UEsDBBQAAAAAALQFn12Ms2E0AQAAAAEAAAAJAAAAb3RoZXIueG1sT1BLAQIUAxQAAAAAALQFn12Ms2E0AQAAAAEAAAAJ"
    "AAAAAAAAAAAAAACAAQAAAABvdGhlci54bWxQSwUGAAAAAAEAAQA3AAAAKAAAAAAA";

class VersionUpdate : public LaunchedGame
{
protected:
    VersionUpdate() { launchConnected(); }

    // Offers an update the way the server does, with result 1 in byte 4 and the address in the 195
    // bytes after it, and then fetches it. The exchange serves a reply queued earlier; without one
    // the download fails.
    void download(const std::string& path)
    {
        m_server->deliver(serverFrame(3001, 200).u8(4, 1).text(5, 195, m_web.host() + path));
        m_versions.RequestDownload();
        m_web.exchange();
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(m_data.path() + name); }

    VersionManager& m_versions = *VersionManager::singleton();
};

TEST_F(VersionUpdate, UnpacksOneFileAStepAndNothingOutsideItsFolder)
{
    m_web.reply(*engine::decodeBase64(kPackage));
    download("/packages/update.zip");
    EXPECT_TRUE(exists("update.zip"));

    run(600ms);
    EXPECT_EQ(dataFile("tmp/a.xml"), "A");
    EXPECT_FALSE(exists("tmp/b/c.xml"));

    run(1600ms);
    EXPECT_EQ(m_versions.getState(), State::Installed);
    EXPECT_EQ(dataFile("tmp/b/c.xml"), "C");
    // The entry "../evil" starts from tmp, so it would land here, directly in the data folder. The
    // nameless and the absent entry do not keep the installation from finishing either.
    EXPECT_FALSE(exists("evil"));
    EXPECT_FALSE(exists("update.zip"));
}

TEST_F(VersionUpdate, APackageWithoutItsListIsStoredUnpacksNothingAndGoesAtTheFirstStep)
{
    m_web.reply(*engine::decodeBase64(kPackageWithoutList));
    download("/p.zip");
    EXPECT_TRUE(exists("p.zip"));

    EXPECT_TRUE(m_versions.UpdateFile());
    EXPECT_EQ(m_versions.getState(), State::Installed);
    EXPECT_FALSE(exists("p.zip"));
    EXPECT_FALSE(exists("tmp/other.xml"));
}

TEST_F(VersionUpdate, FailsWithoutAPackageOrAPlaceForIt)
{
    download("/down.zip");
    EXPECT_EQ(m_versions.getState(), State::Failed);

    // Bytes do arrive for these two addresses, but neither ends in a name under which a file could
    // be stored.
    for (const char* path : {"/packages/", "/packages/.."})
    {
        m_web.reply("bytes");
        download(path);
        EXPECT_EQ(m_versions.getState(), State::Failed) << path;
    }

    // A plain file named tmp blocks the folder to unpack into, so this time it is the unpacking
    // that fails and not the download.
    m_data.write("tmp", "a file where the folder should be");
    m_web.reply(*engine::decodeBase64(kPackage));
    download("/update.zip");
    run(600ms);
    EXPECT_EQ(m_versions.getState(), State::Failed);
}

TEST_F(VersionUpdate, DownloadsNothingUnlessOffered)
{
    // Result 0 leaves the state at Accepted and 2 at Refused, and RequestDownload() changes
    // neither.
    for (const auto& [result, state] : {std::pair{0, State::Accepted}, {2, State::Refused}})
    {
        m_server->deliver(serverFrame(3001, 8).u8(4, static_cast<uint8_t>(result)));
        m_versions.RequestDownload();
        EXPECT_EQ(m_versions.getState(), state);
    }
}
} // namespace
