/*
 * Takes one package from the server's offer to its unpacked files, with m_state guarding the
 * steps. The server's answer records the offer, RequestDownload fetches it, and the completion
 * handler stores the zip and lists its files. Stage then calls UpdateFile on a schedule until it
 * returns true, which leaves the state at Installed or Failed.
 */
#include "core/app/VersionManager.h"

#include "Engine/io/Files.h"
#include "Engine/io/HttpClient.h"
#include "core/Helpers.h"
#include "core/Tinyxml_loader.h"
#include "core/app/LocalFiles.h"
#include "core/app/Stage.h"
#include "data/TableReader.h"
#include "net/MessageReader.h"

#include <algorithm>
#include <filesystem>
#include <tinyxml.h>

namespace
{
enum class CheckResult : std::uint8_t
{
    Accepted = 0,
    PackageOffered = 1
};

// Names come from the server and from the package, so they must not lead out of the folder they are written to.
bool staysInFolder(const std::filesystem::path& name)
{
    // Whole path parts are compared, so "tables/a..b" passes, while "../a", "/a", "tables/" and an
    // empty name do not.
    return name.has_filename() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}
} // namespace

int VersionManager::GetVersionNumber() const
{
    return Version_StrToInt(m_version.c_str());
}

bool VersionManager::isOlderThanRequired() const
{
    return GetVersionNumber() < Version_StrToInt(m_requiredVersion.c_str());
}

void VersionManager::RespVersionValid(const char* frame)
{
    const MessageReader message(frame);
    // The enum has a fixed underlying type, so any byte can be converted; those without a case end
    // in the default as a refusal.
    switch (CheckResult{message.u8(4)})
    {
    case CheckResult::Accepted:
        m_state = State::Accepted;
        break;
    case CheckResult::PackageOffered:
        m_state = State::PackageOffered;
        m_packageUrl = message.text(5);
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text becomes the
        // name.
        m_packageName = m_packageUrl.substr(m_packageUrl.rfind('/') + 1);
        break;
    default:
        m_state = State::Refused;
        break;
    }
}

void VersionManager::RequestDownload()
{
    if (m_state != State::PackageOffered || m_packageUrl.empty())
        return;
    // Changed before sending, so a second call during the download returns at the check above.
    m_state = State::Downloading;
    engine::HttpClient::shared().send({.url = m_packageUrl, .onComplete = [this](const engine::HttpResponse& response) {
                                           _downloadUpdateZipComplete(response);
                                       }});
}

void VersionManager::_downloadUpdateZipComplete(const engine::HttpResponse& response)
{
    if (!response.succeeded || !staysInFolder(m_packageName) || !engine::Files::write(_packagePath(), response.body))
    {
        m_state = State::Failed;
        return;
    }
    // The list must be filled before the step starts, since UpdateFile takes an empty list for a
    // finished job.
    _listPackageFiles();
    m_state = State::Unpacking;
    Stage::singleton()->UpdateGame();
}

void VersionManager::_listPackageFiles()
{
    const std::string info =
        engine::Files::readFromZip(_packagePath(), "info.xml", engine::Files::Kind::Text).value_or("");
    const Tinyxml_loader::Document document =
        Tinyxml_loader::LoadTiXmlCodumentOnData(info.c_str(), "The package's list of files");

    m_filesToUnpack.clear();
    for (const TableRow& entry : TableRow(document->RootElement()).child().children())
    {
        // A name that fails the check is left out, and the other files are still unpacked.
        if (std::string name = entry.text("File"); staysInFolder(name))
            m_filesToUnpack.push_back(std::move(name));
    }
}

bool VersionManager::UpdateFile()
{
    if (m_state != State::Unpacking)
        return true;

    if (!m_filesToUnpack.empty() && _unpack(m_filesToUnpack.front()))
    {
        m_filesToUnpack.pop_front();
        return false;
    }
    // A file leaves the list only after it was unpacked, so anything still listed here means that
    // a write failed. The package is deleted on either outcome.
    m_state = m_filesToUnpack.empty() ? State::Installed : State::Failed;
    deleteLocalFile(m_packageName.c_str());
    return true;
}

// A listed file that the package lacks is skipped; only a failed write is an error.
bool VersionManager::_unpack(const std::string& name) const
{
    const std::optional<std::string> bytes =
        engine::Files::readFromZip(_packagePath(), name, engine::Files::Kind::Text);
    const std::filesystem::path target = engine::Files::writablePath() + "tmp/" + name;
    // A listed name may contain folders, so the target's parent is created before the write.
    return !bytes || (engine::Files::createFolder(target.parent_path()) && engine::Files::write(target, *bytes));
}

std::string VersionManager::_packagePath() const
{
    return engine::Files::writablePath() + m_packageName;
}
