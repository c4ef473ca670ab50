#include "session/replay/CVideoManager.h"

#include "Engine/base/Object.h"
#include "Engine/io/Files.h"
#include "core/Log.h"
#include "core/UrlFormat.h"
#include "core/app/LocalFiles.h"
#include "data/settings/UrlConfig.h"
#include "net/CurlClient.h"
#include "net/MsgHead.h"
#include "net/ReplayFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using replay_file::kPackedSuffix;

namespace
{
constexpr const char* kUploadFolder = "UP/";
constexpr const char* kDownloadFolder = "DOWN/";
constexpr size_t kUploadsDeletedPerStart = 20;
constexpr size_t kDownloadsKept = 5;
constexpr size_t kMinDownloadSize = 10;
constexpr int kUploadTimeoutSeconds = 90;

std::string fullPath(const std::string& name)
{
    return engine::Files::writablePath() + name;
}

std::string keptCopyPath(std::int64_t battleId)
{
    return fullPath(kDownloadFolder + std::to_string(battleId));
}

void delFile(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

// In the order of the listing. A folder that cannot be listed has none.
std::vector<fs::path> filesIn(const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        if (std::error_code ignored; !entry->is_directory(ignored))
            files.push_back(entry->path());
    }
    return files;
}

void cleanFolder(const std::string& folder, size_t keep, size_t deleteAtMost = SIZE_MAX)
{
    const std::vector<fs::path> files = filesIn(folder);
    const size_t surplus = files.size() - std::min(files.size(), keep);
    std::for_each_n(files.begin(), std::min(surplus, deleteAtMost), delFile);
}

// The target appears whole or not at all: half a download would be served as the kept copy ever after.
bool convertFile(const std::string& source, const std::string& target,
                 const std::function<bool(std::istream&, std::ostream&)>& convert)
{
    const std::string unfinished = target + ".part";
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(unfinished, std::ios::binary);
    std::error_code error;
    const bool converted = in && out && convert(in, out);
    if (converted)
        fs::rename(unfinished, target, error);
    delFile(unfinished);
    return converted && !error;
}
} // namespace

CVideoManager::CVideoManager()
{
    engine::Files::createFolder(fullPath(kUploadFolder));
    cleanFolder(fullPath(kUploadFolder), /*keep*/ 0, kUploadsDeletedPerStart);
    engine::Files::createFolder(fullPath(kDownloadFolder));
    cleanFolder(fullPath(kDownloadFolder), kDownloadsKept);
}

void CVideoManager::setVideoName(std::int64_t battleId)
{
    m_videoName = kUploadFolder + std::to_string(battleId);
}

void CVideoManager::saveMsg(MsgId id, std::string_view bytes)
{
    // Once cut, nothing more: a shorter record that still fitted would leave a hole with later actions behind it.
    if (bytes.empty() || bytes.size() > MsgHead::kMaxFrameSize || m_saidFull)
        return;
    const std::string record = replay_file::makeRecord(id, bytes);
    // A replay that could not be unpacked again is not recorded further: a server that sends without end would
    // otherwise have all of it kept in memory.
    if (m_records.size() + record.size() > replay_file::kMostPlainBytes)
    {
        m_saidFull = true;
        LOG_ERROR("The replay %s is longer than %zu bytes: the rest of the battle is not recorded.",
                  m_videoName.c_str(), replay_file::kMostPlainBytes);
        return;
    }
    m_records += record;
}

void CVideoManager::writeVideo() const
{
    // A folder that cannot be written is said once, or every replay would be lost without a word.
    if (!m_records.empty() && !m_videoName.empty() && !engine::Files::write(fullPath(m_videoName), m_records))
        warnThatFilesAreNotKept();
}

void CVideoManager::requestSaveVideo(MsgId id, std::string_view bytes) const
{
    if (bytes.empty() || bytes.size() > MsgHead::kMaxFrameSize || m_videoName.empty())
        return;
    if (!engine::Files::write(fullPath(m_videoName), replay_file::makeRecord(id, bytes)))
        warnThatFilesAreNotKept();
}

void CVideoManager::requestZipFile() const
{
    const std::string plain = fullPath(m_videoName);
    const std::string packed = plain + kPackedSuffix;
    if (m_videoName.empty() || !convertFile(plain, packed, replay_file::pack))
        return;
    delFile(plain);
    requestUpload(packed);
}

void CVideoManager::requestUpload(const std::string& path)
{
    if (g_strGameVideoPushUrl.empty())
        return;
    const auto deleteOnceStored = [path](const CurlResponse& response) {
        if (response.succeeded)
            delFile(path);
    };
    CurlClient::getInstance()->setTimeoutForRead(kUploadTimeoutSeconds);
    CurlClient::getInstance()->send({
        .type = CurlRequest::Type::Post,
        .url = formatUrl("%s?g_id=%u", {UrlArgument::verbatim(g_strGameVideoPushUrl), g_GameID}),
        .filePath = path,
        .formFieldName = "video",
        .callback = deleteOnceStored,
    });
}

bool CVideoManager::requestDownload(std::int64_t battleId)
{
    m_downloadId = battleId;
    if (g_strGameVideoPullUrl.empty())
        return false;
    if (engine::Files::exists(keptCopyPath(battleId)))
        return requestReadVideo(battleId).value_or(false);
    if (!m_downloadsInFlight.insert(battleId).second)
        return false;

    CurlClient::getInstance()->send({
        .type = CurlRequest::Type::Get,
        .url = formatUrl("%s?video=%s%s&g_id=%u",
                         {UrlArgument::verbatim(g_strGameVideoPullUrl), battleId, kPackedSuffix, g_GameID}),
        .callback = [this, battleId](const CurlResponse& response) { _downloadComplete(battleId, response); },
    });
    return true;
}

void CVideoManager::_downloadComplete(std::int64_t battleId, const CurlResponse& response)
{
    m_downloadsInFlight.erase(battleId);
    if (response.tooLarge)
        LOG_ERROR("The replay %lld is larger than %zu bytes: it is not kept.", static_cast<long long>(battleId),
                  response.request.mostBodyBytes);
    const bool isDownloaded = response.succeeded && response.data.size() >= kMinDownloadSize;
    const bool isWritten = isDownloaded && engine::Files::write(keptCopyPath(battleId) + kPackedSuffix, response.data);
    if (isDownloaded && !isWritten)
        warnThatFilesAreNotKept(); // As when a battle's replay cannot be written.
    const bool isKept = isWritten && requestUnZipFile(battleId);
    // Another replay may have been asked for in the meantime: this one is then kept but not delivered. A reading has
    // told the listeners itself, also when its records broke off.
    if (!isKept || !requestReadVideo(battleId).has_value())
        dispathFinish(false);
}

bool CVideoManager::requestUnZipFile(std::int64_t battleId)
{
    const std::string plain = keptCopyPath(battleId);
    const std::string packed = plain + kPackedSuffix;
    const auto unpack = [battleId](std::istream& in, std::ostream& out) {
        return replay_file::unpack(in, out, std::to_string(battleId));
    };
    const bool unpacked = engine::Files::exists(plain) || convertFile(packed, plain, unpack);
    delFile(packed);
    return unpacked;
}

std::optional<bool> CVideoManager::requestReadVideo(std::int64_t battleId) const
{
    if (battleId != m_downloadId)
        return std::nullopt;
    std::ifstream plain(keptCopyPath(battleId), std::ios::binary);
    if (!plain)
        return std::nullopt;
    return _deliver(plain, MsgHead::kMaxFrameSize);
}

bool CVideoManager::readLocalVideo(const std::string& path) const
{
    // As for a download's plain file: one far larger than any replay is not read whole.
    std::error_code error;
    if (const auto size = fs::file_size(engine::Files::fullPath(path), error);
        !error && size > replay_file::kMostPlainBytes)
    {
        LOG_ERROR("The replay %s is larger than %zu bytes: it is not read.", path.c_str(),
                  replay_file::kMostPlainBytes);
        return false;
    }
    const std::string bytes = engine::Files::read(path).value_or("");
    std::istringstream plain(bytes);
    return !bytes.empty() && _deliver(plain, bytes.size());
}

bool CVideoManager::_deliver(std::istream& plain, size_t maxRecordLength) const
{
    // As the live battle's messages come a frame each, what a record's handlers made and nobody kept goes with the
    // record: a file that holds many set-ups, all read in one frame, kept every earlier set-up's models till its end.
    const auto dispathMsg = [this](MsgId id, std::string_view bytes) {
        const engine::AutoreleaseScope recordScope;
        notifyListeners(&IVideoListener::onUpdateMsg, id, bytes);
    };
    const bool ok = replay_file::readRecords(plain, maxRecordLength, dispathMsg);
    dispathFinish(ok);
    return ok;
}
