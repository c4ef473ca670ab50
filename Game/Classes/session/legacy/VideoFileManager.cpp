/*
 * Writes battle record files, packs and uploads them, and downloads others for playback. Writing
 * has a fixed order: SetVideoName, RequestSaveFileHead, RequestOpenVideo, RequestSaveVideo for
 * each packet, RequestCloseVideo, then RequestZipFile, which starts the upload. A download passes
 * through _downloadComplete and RequestUnZipFile to RequestReadVideo, which feeds the records to
 * GameBattlePlayer. m_videoName ties the writing steps together, m_awaitedId decides which
 * download may play, and the retry queue and failure counts live in memory only.
 */
#include "session/legacy/VideoFileManager.h"

#include "Engine/base/Clock.h"
#include "Engine/io/Files.h"
#include "core/Log.h"
#include "core/UrlFormat.h"
#include "core/app/GameLogic.h"
#include "data/settings/UrlConfig.h"
#include "net/CurlClient.h"
#include "net/ReplayFile.h"
#include "session/legacy/GameBattlePlayer.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

VideoFileManager* VideoFileManager::m_pThis = nullptr;

namespace
{
constexpr const char* kUploadFolder = "UP";
constexpr const char* kDownloadFolder = "DOWN";
constexpr const char* kPackedSuffix = ".gz";
constexpr std::size_t kUploadsDeletedPerStart = 20;
constexpr std::size_t kDownloadsKept = 5;
constexpr int kUploadTimeoutSeconds = 90;

std::string fullPath(const std::string& name)
{
    return engine::Files::writablePath() + name;
}

std::string downloadName(const std::string& name)
{
    return std::string(kDownloadFolder) + "/" + name;
}

using Head = VideoBytes<VideoFileManager::kHeadSize>;

Head makeHead(std::uint8_t battleKind, std::uint8_t form, std::uint16_t value)
{
    Head head;
    head.setU16(0, VideoFileManager::kHeadMagic);
    head.setU8(2, battleKind);
    head.setU8(3, form);
    head.setU16(4, value);
    head.setU16(6, VideoFileManager::kVersion);
    head.setU32(8, static_cast<std::uint32_t>(engine::Clock::wallSeconds()));
    return head;
}

bool isKnownHead(const Head& head)
{
    return head.u16(0) == VideoFileManager::kHeadMagic && head.u16(6) == VideoFileManager::kVersion;
}

// The files of a folder, in the order of its listing; sub-folders are never among them.
std::vector<fs::path> filesIn(const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        if (std::error_code ignored; !fs::is_directory(entry->path(), ignored))
            files.push_back(entry->path());
    }
    return files;
}

// Gives 0 when the upper four bits of a tag name no kind; RequestReadVideo refuses the file on
// that.
std::size_t fullSizeOf(VideoRecordKind kind)
{
    switch (kind)
    {
    case VideoRecordKind::Init:
        return MSG_BATTLE_INIT_::kFullSize;
    case VideoRecordKind::Section:
        return MSG_BATTLE_SECTION_::kFullSize;
    case VideoRecordKind::Spell:
        return MSG_BATTLE_SPELL_::kFullSize;
    case VideoRecordKind::Magic:
        return MSG_BATTLE_REPLAY_MAGIC_::kFullSize;
    case VideoRecordKind::Command:
        return MSG_BATTLE_REPLAY_COMMAND_::kFullSize;
    case VideoRecordKind::Foot:
        return _VIDEO_FOOT_::kSize;
    }
    return 0;
}

// Reads a record file from its start; what is not there reads as nothing.
class RecordReader
{
public:
    explicit RecordReader(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at >= m_bytes.size(); }
    std::string_view take(std::size_t size)
    {
        // substr throws when it starts past the end, and m_at can be there after a short read, so
        // the start is held at the size and such a read comes back empty.
        const std::string_view taken = m_bytes.substr(std::min(m_at, m_bytes.size()), size);
        m_at += size;
        return taken;
    }
    std::uint16_t takeU16()
    {
        VideoBytes<2> bytes;
        bytes.assign(take(2));
        return bytes.u16(0);
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// The const in the parameter type picks the loader for record packets out of each overloaded pair,
// as the ignored overloads take pointers to non-const. The packet is a local and ends with this
// call.
template <class Packet>
void deliver(std::string_view payload, void (GameBattlePlayer::*push)(const Packet*))
{
    Packet packet;
    packet.assign(payload);
    (GameBattlePlayer::Instance()->*push)(&packet);
}
} // namespace

VideoFileManager* VideoFileManager::Instance()
{
    if (!m_pThis)
        m_pThis = new VideoFileManager();
    return m_pThis;
}

// Files still in the upload folder are left from an earlier run, whose retry queue is gone, so
// they are deleted rather than sent.
VideoFileManager::VideoFileManager()
{
    CreateFolder(kUploadFolder);
    CleanFolder(kUploadFolder, true);
    CreateFolder(kDownloadFolder);
    CleanFolder(kDownloadFolder, false);
}

void VideoFileManager::CreateFolder(const std::string& folder) const
{
    const std::string path = fullPath(folder);
    if (!engine::Files::exists(path))
        engine::Files::createFolder(path);
}

void VideoFileManager::CleanFolder(const std::string& folder, bool all) const
{
    const std::vector<fs::path> files = filesIn(fullPath(folder));
    // Taking the smaller value first keeps the unsigned subtraction from wrapping: 8 downloads
    // give 8 - 5 = 3 to delete, 3 downloads give 3 - 3 = 0. Which files go follows the listing
    // order, not their age.
    const std::size_t removed =
        all ? std::min(files.size(), kUploadsDeletedPerStart) : files.size() - std::min(files.size(), kDownloadsKept);
    for (std::size_t index = 0; index < removed; ++index)
        DelFile(files[index]);
}

void VideoFileManager::DelFile(const std::string& fullPath)
{
    std::error_code ignored;
    if (engine::Files::exists(fullPath))
        fs::remove(fullPath, ignored);
}

void VideoFileManager::SetVideoName(std::int64_t id)
{
    m_videoName = std::string(kUploadFolder) + "/" + std::to_string(id);
}

void VideoFileManager::RequestSaveFileHead(std::uint8_t battleKind, std::uint8_t value) const
{
    const std::string path = fullPath(m_videoName);
    if (m_videoName.empty() || engine::Files::exists(path))
        return;
    if (const File file{std::fopen(path.c_str(), "ab")})
    {
        const Head head = makeHead(battleKind, kPlainFile, value);
        std::fwrite(head.bytes().data(), 1, kHeadSize, file.get());
    }
}

// Append mode keeps the head that RequestSaveFileHead wrote, so the head has to be written first.
// A file still open is closed before the new one is opened.
bool VideoFileManager::RequestOpenVideo()
{
    if (m_videoName.empty())
        return false;
    RequestCloseVideo();
    m_video.reset(std::fopen(fullPath(m_videoName).c_str(), "ab"));
    return m_video != nullptr;
}

// Closing also writes out what stdio still buffers; RequestZipFile reads the file through a stream
// of its own and would miss the unwritten end.
void VideoFileManager::RequestCloseVideo()
{
    m_video.reset();
}

// Without data, a name or an open file nothing is written and nothing is counted. The length must
// not exceed the full size of the kind, because RequestReadVideo refuses a file at such a record.
void VideoFileManager::RequestSaveVideo(std::string_view data, std::uint8_t tag, std::uint16_t length)
{
    if (!data.data() || m_videoName.empty() || !m_video)
        return;
    const bool hasLength = (tag & 1) != 0;
    if (!hasLength)
        length = 0;
    std::string record(1, static_cast<char>(tag));
    // Low byte first: a length of 300 (0x012C) is stored as 2C 01.
    if (hasLength)
        record += {static_cast<char>(length), static_cast<char>(length >> 8)};

    const auto kind = static_cast<VideoRecordKind>(tag >> 4);
    std::size_t payloadSize = fullSizeOf(kind);
    if (kind != VideoRecordKind::Foot && payloadSize > 0 && length > 0)
        payloadSize = length;
    std::string payload(data.substr(0, payloadSize));
    // The reader steps on by the size alone, so a short payload has to be filled: 4 bytes with a
    // length of 10 get 6 zeros.
    payload.resize(payloadSize, '\0');
    record += payload;
    std::fwrite(record.data(), 1, record.size(), m_video.get());

    if (kind != VideoRecordKind::Foot)
        GameBattlePlayer::Instance()->FootMsgInc();
}

// Packs the closed record file into a second file beside it and sends that one. When packing
// fails, the half-written packed file goes and the plain one stays; on success only the packed one
// is left.
void VideoFileManager::RequestZipFile()
{
    const std::string plainPath = fullPath(m_videoName);
    std::ifstream plain(plainPath, std::ios::binary);
    if (m_videoName.empty() || !plain)
        return;
    const std::string packedPath = plainPath + kPackedSuffix;
    std::ofstream packed(packedPath, std::ios::binary | std::ios::trunc);
    if (!packed)
        return;
    const Head head = makeHead(0, kPackedFile, 0);
    packed << head.bytes();
    if (!replay_file::pack(plain, packed))
    {
        LOG_WARNING("The battle record %s could not be packed.", m_videoName.c_str());
        packed.close();
        DelFile(packedPath);
        return;
    }
    plain.close();
    packed.close();
    DelFile(plainPath);
    RequestUpload(m_videoName + kPackedSuffix);
}

// The name is relative to the writable folder, such as UP/42.gz, and travels as the request's tag,
// so that _uploadComplete can find the file and its failure count again. Without a push address
// the packed file stays on disk.
void VideoFileManager::RequestUpload(const std::string& name)
{
    if (g_strGameVideoPushUrl.empty())
        return;
    CurlClient::getInstance()->setTimeoutForRead(kUploadTimeoutSeconds);
    CurlClient::getInstance()->send({
        .type = CurlRequest::Type::Post,
        .url = formatUrl("%s?g_id=%u", {UrlArgument::verbatim(g_strGameVideoPushUrl), g_GameID}),
        .filePath = fullPath(name),
        .formFieldName = "video",
        .tag = name,
        .target = engine::Ref<engine::Object>(this),
        .callback = [this](const CurlResponse& response) { _uploadComplete(response); },
    });
}

// A failure puts the name at the back of the queue until its count is used up: failures 1 to 21
// store the counts 1 to 21, and the 22nd finds 21, which is above 20, and gives the file up. The
// packed file then stays on disk.
void VideoFileManager::_uploadComplete(const CurlResponse& response)
{
    const std::string& name = response.request.tag;
    if (response.succeeded)
    {
        DelFile(fullPath(name));
        m_failures.erase(name);
        return;
    }
    if (const auto failures = m_failures.find(name); failures != m_failures.end() && failures->second > kMaxRetries - 1)
    {
        LOG_WARNING("The battle record %s is given up after %d failed uploads.", name.c_str(), kMaxRetries + 1);
        m_failures.erase(failures);
        // With 21 or more other files still failing, the waiting retries are dropped as well,
        // names and counts together.
        if (m_failures.size() > static_cast<std::size_t>(kMaxRetries - 1))
        {
            m_failures.clear();
            m_retryQueue.clear();
        }
        return;
    }
    m_retryQueue.push_back(name);
    ++m_failures[name];
}

// The sixth call sends one file, so the pace of the retries follows the caller's. The name leaves
// the queue before sending; a new failure puts it back at the end.
void VideoFileManager::RequestReupload()
{
    if (++m_reuploadTick < kReuploadTicks)
        return;
    m_reuploadTick = 0;
    if (m_retryQueue.empty())
        return;
    const std::string name = m_retryQueue.front();
    m_retryQueue.pop_front();
    RequestUpload(name);
}

void VideoFileManager::RequestDownload(unsigned int id, unsigned char flag)
{
    m_awaitedId = id;
    m_downloadFlag = flag;
    RequestDownload(std::to_string(id).c_str());
}

// True after a request means only that it was sent; for a kept copy it tells whether playback
// began. The pull address is tested first, so without one a kept copy is not played either.
bool VideoFileManager::RequestDownload(const char* name)
{
    if (g_strGameVideoPullUrl.empty() || !name)
        return false;
    if (engine::Files::exists(fullPath(downloadName(name))))
        return RequestReadVideo(name);
    // Fails while the same name is still being fetched, which keeps two downloads from writing one
    // file.
    if (!TaskRequest(name))
        return false;
    CurlClient::getInstance()->send({
        .type = CurlRequest::Type::Get,
        .url = formatUrl("%s?video=%s%s&g_id=%u",
                         {UrlArgument::verbatim(g_strGameVideoPullUrl), name, kPackedSuffix, g_GameID}),
        .tag = name,
        .target = engine::Ref<engine::Object>(this),
        .callback = [this](const CurlResponse& response) { _downloadComplete(response); },
    });
    return true;
}

void VideoFileManager::_downloadComplete(const CurlResponse& response)
{
    const std::string& name = response.request.tag;
    // Done before any return, or a failed download would block later requests for the same name.
    TaskCompleted(name);
    if (response.tooLarge)
        LOG_WARNING("The downloaded battle record %s is larger than %zu bytes: it is not kept.", name.c_str(),
                    response.request.mostBodyBytes);
    if (!response.succeeded)
        return;
    if (!engine::Files::write(fullPath(downloadName(name)) + kPackedSuffix, response.data))
    {
        LOG_WARNING("The downloaded battle record %s could not be stored.", name.c_str());
        return;
    }
    if (RequestUnZipFile(name))
        RequestReadVideo(name);
}

bool VideoFileManager::RequestUnZipFile(const std::string& name) const
{
    const std::string plainPath = fullPath(downloadName(name));
    const std::string packedPath = plainPath + kPackedSuffix;
    if (engine::Files::exists(plainPath))
        return true;
    std::ifstream packed(packedPath, std::ios::binary);
    if (!packed)
        return false;

    std::string headBytes(kHeadSize, '\0');
    packed.read(headBytes.data(), static_cast<std::streamsize>(kHeadSize));
    Head head;
    head.assign(headBytes);
    if (packed.gcount() != static_cast<std::streamsize>(kHeadSize) || !isKnownHead(head))
    {
        LOG_WARNING("The downloaded battle record %s has no known head.", name.c_str());
        packed.close();
        DelFile(packedPath);
        return false;
    }
    std::ofstream plain(plainPath, std::ios::binary | std::ios::trunc);
    const bool unpacked = plain && replay_file::unpack(packed, plain, name);
    packed.close();
    plain.close();
    DelFile(packedPath);
    if (!unpacked)
    {
        LOG_WARNING("The downloaded battle record %s does not unpack.", name.c_str());
        // A partly written plain file must not stay, because RequestDownload takes an existing
        // file of that name for a kept copy.
        DelFile(plainPath);
    }
    return unpacked;
}

// A record plays only while the player is idle and the name is still the awaited id, so
// RequestBreakoff or a request for another id stops it here.
bool VideoFileManager::RequestReadVideo(const std::string& name) const
{
    GameBattlePlayer* player = GameBattlePlayer::Instance();
    if (player->GetVideoPlaying() || std::to_string(m_awaitedId) != name)
        return false;
    const std::optional<std::string> file = engine::Files::read(fullPath(downloadName(name)));
    if (!file)
        return false;

    // A file shorter than the head takes the rest of it from a plain head of an arena battle.
    Head head = makeHead(0, kPlainFile, 0);
    head.assign(std::string_view(*file).substr(0, kHeadSize));
    if (!isKnownHead(head))
    {
        LOG_WARNING("The battle record %s has no known head.", name.c_str());
        return false;
    }

    RecordReader records(std::string_view(*file).substr(std::min(file->size(), kHeadSize)));
    for (std::uint16_t record = 0; !records.atEnd(); ++record)
    {
        const std::uint8_t tag = static_cast<std::uint8_t>(records.take(1).front());
        const std::uint16_t length = (tag & 1) != 0 ? records.takeU16() : 0;
        const auto kind = static_cast<VideoRecordKind>(tag >> 4);
        const std::size_t fullSize = fullSizeOf(kind);
        // Without a valid size the start of the next record cannot be found, so reading stops. The
        // length of a foot is left out of the test, since its payload has a fixed size.
        if (fullSize == 0 || (kind != VideoRecordKind::Foot && length > fullSize))
        {
            LOG_WARNING("The battle record %s has a record of kind %d and length %d.", name.c_str(), tag >> 4, length);
            return false;
        }
        const std::string_view payload = records.take(kind == VideoRecordKind::Foot || length == 0 ? fullSize : length);
        switch (kind)
        {
        case VideoRecordKind::Init:
            deliver(payload, &GameBattlePlayer::PushVideoInit);
            break;
        case VideoRecordKind::Section:
            deliver(payload, &GameBattlePlayer::PushVideoSection);
            break;
        case VideoRecordKind::Spell:
            deliver(payload, &GameBattlePlayer::PushVideoSpell);
            break;
        case VideoRecordKind::Magic:
            deliver(payload, &GameBattlePlayer::PushVideoMagic);
            break;
        case VideoRecordKind::Command:
            deliver(payload, &GameBattlePlayer::PushVideoCommand);
            break;
        case VideoRecordKind::Foot:
        {
            _VIDEO_FOOT_ foot;
            foot.assign(payload);
            // The foot counts the records before it and not itself. As record starts at 0, a foot
            // after 3 records arrives with record at 3 and must say 3.
            if (foot.magic != _VIDEO_FOOT_::kMagic || foot.recordCount != record)
            {
                LOG_WARNING("The battle record %s ends in a foot that counts %d records, not %d.", name.c_str(),
                            foot.recordCount, record);
                player->Reset();
                return false;
            }
            player->PushVideoFoot(&foot);
            break;
        }
        }
    }

    const E_Game_State state = head.u8(2) != 0 ? E_Game_State::RaidReplay : E_Game_State::ArenaReplay;
    GameLogic::singleton()->SetGameState(state);
    player->GameVideoBegin(state);
    return true;
}
