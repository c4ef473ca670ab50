// Uploads and downloads replay files on a worker thread of its own. Requests are performed in order, and their
// callbacks run on the main thread in that order, at most one per frame.
#pragma once

#include "Engine/base/Ref.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct CurlResponse;

struct CurlRequest
{
    // Far above any replay: a body that would grow past it ends the transfer, which then fails.
    static constexpr std::size_t kMostBodyBytes = 32 << 20;

    enum class Type
    {
        Get = 0,
        Post = 1, // A multipart form of the game id and one file.
        None = 2, // Succeeds without a transfer.
    };

    Type type = Type::None;
    std::string url = {};
    std::string filePath = {};
    std::string formFieldName = {};
    std::vector<std::string> headers = {}; // Complete lines.
    std::string tag = {};                  // For the requester to read back.
    std::size_t mostBodyBytes = kMostBodyBytes;
    engine::Ref<engine::Object> target = {}; // Kept alive until the callback has run.
    std::function<void(const CurlResponse&)> callback = {};
};

struct CurlResponse
{
    static constexpr int kNoResponseCode = -1;

    CurlRequest request;
    bool succeeded = false; // The transfer was complete and its code was 200.
    bool tooLarge = false;  // The body would have grown past the request's bound; what came is dropped.
    std::string data;
    int responseCode = kNoResponseCode;
    std::string errorText;
};

class CurlClient : public engine::Object
{
public:
    static CurlClient* getInstance();
    // Drops the requests that have not been delivered.
    static void destroyInstance();

    void send(CurlRequest request);

    // Both hold for the transfers that start afterwards, also those already waiting.
    void setTimeoutForConnect(int seconds);
    void setTimeoutForRead(int seconds);

    struct Timeouts;

private:
    class Worker;

    CurlClient();
    ~CurlClient() override;

    void dispatchResponseCallbacks();

    // Shared with the worker, which reads them as each transfer starts.
    std::shared_ptr<Timeouts> m_timeouts;
    // The worker gets only copies of their texts, so targets and callbacks never leave the main thread.
    std::deque<CurlRequest> m_pending;
    std::shared_ptr<Worker> m_worker;
};
