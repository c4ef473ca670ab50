// The files of the older battle record. It writes GameBattlePlayer's packets into a record file in the writable
// folder's "UP/", packs the finished file and uploads it, trying a failed upload again from a queue; it downloads a
// record by id into "DOWN/", unpacks it and hands its packets back to GameBattlePlayer, which then plays it. Made on
// first use, by the frame driver's second tick or by the recorder, and kept until exit.
//
// Both files open with a 12-byte head: u16 0xFACD, u8 battle kind (1 a raid, 0 an arena battle; 0 when packed), u8 1
// (plain) or 2 (packed), u16 a byte of the start frame (0 when packed), u16 version 10000, u32 seconds since 1970.
// The plain file then holds records: u8 tag (kind << 4, bit 0 when a u16 length follows), the length, the payload;
// the packed one chunks of a u32 length and one zlib stream of a piece of the plain file, its head included.
#pragma once

#include "Engine/base/Object.h"

#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct CurlResponse;

class VideoFileManager : public engine::Object
{
public:
    static constexpr std::uint16_t kHeadMagic = 0xFACD;
    static constexpr std::uint16_t kVersion = 10000;
    static constexpr std::size_t kHeadSize = 12;
    static constexpr std::uint8_t kPlainFile = 1;
    static constexpr std::uint8_t kPackedFile = 2;
    // Uploads of one file, after the first, before it is given up.
    static constexpr int kMaxRetries = 21;
    // Calls of RequestReupload between two retries.
    static constexpr int kReuploadTicks = 6;

    static VideoFileManager* Instance();
    static VideoFileManager* m_pThis;

    // Relative to the writable folder.
    void CreateFolder(const std::string& folder) const;
    // All: up to 20 files go; otherwise all but 5.
    void CleanFolder(const std::string& folder, bool all) const;
    static void DelFile(const std::string& fullPath);

    void SetVideoName(std::int64_t id);
    const std::string& GetVideoName() const { return m_videoName; }
    // Writes the head of a new record file; an existing one is left as it is.
    void RequestSaveFileHead(std::uint8_t battleKind, std::uint8_t value) const;
    bool RequestOpenVideo();
    void RequestCloseVideo();
    // One record of the open file: the payload's first `length` bytes, or its kind's full size when the tag has no
    // length or the length is 0. A shorter payload is filled up with zeros.
    void RequestSaveVideo(std::string_view data, std::uint8_t tag, std::uint16_t length);
    void RequestZipFile();
    void RequestUpload(const std::string& name);
    void RequestReupload();

    // Plays the record of that id, from the kept copy or after its download.
    void RequestDownload(unsigned int id, unsigned char flag);
    bool RequestDownload(const char* name);
    bool TaskRequest(const std::string& name) { return m_downloading.insert(name).second; }
    void TaskCompleted(const std::string& name) { m_downloading.erase(name); }
    bool RequestUnZipFile(const std::string& name) const;
    bool RequestReadVideo(const std::string& name) const;
    // A download that completes afterwards is kept but not played.
    void RequestBreakoff() { m_awaitedId = 0; }

    const std::list<std::string>& retryQueue() const { return m_retryQueue; }
    const std::map<std::string, int>& failureCounts() const { return m_failures; }

private:
    struct FileCloser
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, FileCloser>;

    VideoFileManager();
    ~VideoFileManager() override = default;

    void _uploadComplete(const CurlResponse& response);
    void _downloadComplete(const CurlResponse& response);

    File m_video;
    std::uint32_t m_awaitedId = 0;
    std::set<std::string> m_downloading;
    std::map<std::string, int> m_failures;
    std::list<std::string> m_retryQueue;
    std::string m_videoName;
    std::uint8_t m_downloadFlag = 0;
    std::uint8_t m_reuploadTick = 0;
};
