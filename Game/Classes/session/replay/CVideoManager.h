// Records a battle message by message, and sends the record to the replay storage as a file. It also fetches such files
// and hands their records to its listeners. In the writable folder, "UP/" holds the replays on their way out and
// "DOWN/" those kept from downloads.
#pragma once

#include "core/ChaSingleton.h"
#include "core/VectorRegister.h"
#include "net/MsgId.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct CurlResponse;

class IVideoListener
{
public:
    // One record. Its bytes last only for the call.
    virtual void onUpdateMsg(MsgId id, std::string_view bytes) = 0;
    // Follows the last record, or the first damage, or a download that failed.
    virtual void onFinish(bool ok) = 0;

protected:
    ~IVideoListener() = default;
};

class CVideoManager : public ChaSingleton<CVideoManager>, public VectorRegister<IVideoListener>
{
public:
    // Makes the two folders, and thins out what earlier runs have left there.
    CVideoManager();

    // A recorded battle calls these five in this order. Whatever fails, fails silently.
    void reset()
    {
        m_records.clear();
        m_saidFull = false;
    }
    void setVideoName(std::int64_t battleId);
    // Ignores what is empty, or longer than a frame can be.
    void saveMsg(MsgId id, std::string_view bytes);
    void writeVideo() const;
    // Packs the written file and uploads it. A failed upload is not tried again.
    void requestZipFile() const;
    // Makes the replay file anew with this one record alone, leaving the saved records as they are. What saveMsg
    // would ignore is not written.
    void requestSaveVideo(MsgId id, std::string_view bytes) const;

    // A kept copy is delivered within the call. False when that is damaged, or when nothing was started: the storage
    // is not configured, or this replay is already on its way.
    bool requestDownload(std::int64_t battleId);
    // Delivers a plain replay from the game's resources. Of one that is missing or empty the listeners hear nothing.
    bool readLocalVideo(const std::string& path) const;

private:
    static void requestUpload(const std::string& path);
    void _downloadComplete(std::int64_t battleId, const CurlResponse& response);
    static bool requestUnZipFile(std::int64_t battleId);
    // Whether the records were whole, once it has read the file and reported the end. Nothing, and nothing reported,
    // for a file that it cannot open or another replay than the one asked for last.
    std::optional<bool> requestReadVideo(std::int64_t battleId) const;
    bool _deliver(std::istream& plain, size_t maxRecordLength) const;
    void dispathFinish(bool ok) const { notifyListeners(&IVideoListener::onFinish, ok); }

    std::string m_videoName; // Relative to the writable folder.
    std::string m_records;   // As the plain file will hold them.
    bool m_saidFull = false; // That they reached the most that a replay may hold: none is added until the reset.
    std::int64_t m_downloadId = 0;
    std::set<std::int64_t> m_downloadsInFlight;
};
