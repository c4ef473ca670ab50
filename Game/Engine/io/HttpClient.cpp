/*
 * Makes HTTP transfers with libcurl on one background thread and hands the results back to the
 * thread that polls for them. The first send() creates the Worker, which moves each exchange from
 * its waiting queue through transfer() to its finished queue, both queues under one mutex.
 * deliverResponses() empties the finished queue, passes each response to FailureNotes for logging
 * and then runs its callback. No lock guards the client's own pointer to the worker, so send() and
 * deliverResponses() belong on the same thread.
 */
#include "Engine/io/HttpClient.h"

#include "Engine/base/Log.h"
#include "Engine/base/Threads.h"
#include "Engine/io/PendingTransfer.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace engine
{
namespace
{
constexpr long kStatusOk = 200;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestBody = 256 * 1024 * 1024;

struct Exchange
{
    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<PendingTransfer> pending;
};

// Tells libcurl to abort by returning another number than it was given, so a body that would pass
// 256 MiB ends as a failed transfer. With 268,435,000 bytes held, a chunk of 456 still fits and
// one of 457 is refused. The bytes already gathered stay in the response.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

HttpResponse transfer(const HttpRequest& request)
{
    HttpResponse response;
    response.tag = request.tag;

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps libcurl from using signals for its timeouts, which is not safe in a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.readTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    const CURLcode result = curl_easy_perform(curl);

    // Stays 0 when no response arrived, as when the host cannot be reached.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    // Any other status counts as a failure even when the transfer itself was complete: a 204 gives
    // the error "HTTP status 204".
    response.succeeded = result == CURLE_OK && status == kStatusOk;
    if (!response.succeeded)
        response.error = result == CURLE_OK ? "HTTP status " + std::to_string(status) : curl_easy_strerror(result);
    return response;
}

// A service that is down fails every request of a kind for one cause: the first failure is named, and how many more
// failed the same way once one of that kind succeeds or fails for another cause.
class FailureNotes
{
public:
    // Five timeouts in a row under one tag log the first and count four; a success then logs
    // "failed 4 more times" and forgets the tag. A different error does the same, then is logged
    // and remembered as a new first failure.
    void note(const HttpResponse& response)
    {
        const auto failing = m_failing.find(response.tag);
        if (failing != m_failing.end() && !response.succeeded && failing->second.error == response.error)
        {
            ++failing->second.repeats;
            return;
        }
        if (failing != m_failing.end())
        {
            // Comes before the erase, which destroys the entry being reported.
            sayRepeats(*failing);
            m_failing.erase(failing);
        }
        if (response.succeeded)
            return;
        // With the map full, a failure of a further tag is still logged, but not remembered, so
        // its repeats are logged one by one.
        log("HTTP request \"%s\" failed: %s", response.tag.c_str(), response.error.c_str());
        if (m_failing.size() < kMostKinds)
            m_failing.emplace(response.tag, Failing{response.error, 0});
    }

private:
    // Far more kinds than the client sends.
    static constexpr std::size_t kMostKinds = 256;

    struct Failing
    {
        std::string error;
        long repeats;
    };

    static void sayRepeats(const std::pair<const std::string, Failing>& failing)
    {
        if (failing.second.repeats > 0)
            log("HTTP request \"%s\" failed %ld more times: %s", failing.first.c_str(), failing.second.repeats,
                failing.second.error.c_str());
    }

    std::map<std::string, Failing> m_failing;
};
} // namespace

// Exchanges are only moved across the threads, so whatever a callback captures lives and dies on the main thread.
class HttpClient::Worker
{
public:
    Worker()
    {
        // Must be finished before the thread starts, since that thread goes straight on to use
        // libcurl.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        startThread([this] { run(); });
    }

    void add(std::unique_ptr<Exchange> exchange)
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(std::move(exchange));
        m_wakeUp.notify_one();
    }

    // Takes the whole queue at once, so that callbacks run with the mutex free and may call send()
    // themselves.
    std::deque<std::unique_ptr<Exchange>> takeFinished()
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_finished, {});
    }

private:
    [[noreturn]] void run()
    {
        for (;;)
        {
            std::unique_ptr<Exchange> exchange = awaitNext();
            exchange->response = transfer(exchange->request);

            const std::scoped_lock lock(m_mutex);
            // Dropped under the lock that also publishes the exchange, so whoever takes the
            // finished queue finds this already released.
            exchange->pending.reset();
            m_finished.push_back(std::move(exchange));
        }
    }

    std::unique_ptr<Exchange> awaitNext()
    {
        std::unique_lock lock(m_mutex);
        // The condition is tested before sleeping and after each wake-up, so neither an exchange
        // added earlier nor a spurious wake-up does harm.
        m_wakeUp.wait(lock, [this] { return !m_waiting.empty(); });
        std::unique_ptr<Exchange> exchange = std::move(m_waiting.front());
        m_waiting.pop_front();
        return exchange;
    }

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<std::unique_ptr<Exchange>> m_waiting;
    std::deque<std::unique_ptr<Exchange>> m_finished;
};

HttpClient::HttpClient() = default;
// Defined here because destroying the pointer needs the complete Worker type.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::shared()
{
    // Never deleted, because the worker thread runs without end and uses the mutex and queues
    // until the process exits.
    static auto* instance = new HttpClient;
    return *instance;
}

void HttpClient::send(HttpRequest request)
{
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    m_worker->add(std::make_unique<Exchange>(Exchange{std::move(request), {}, std::make_unique<PendingTransfer>()}));
}

std::size_t HttpClient::deliverResponses()
{
    if (!m_worker)
        return 0;
    static auto& notes = *new FailureNotes;
    // Holds the exchanges until the function returns, so their callbacks are destroyed on this
    // thread. A request sent by a callback waits for a later call.
    const std::deque<std::unique_ptr<Exchange>> finished = m_worker->takeFinished();
    for (const std::unique_ptr<Exchange>& exchange : finished)
    {
        const HttpResponse& response = exchange->response;
        notes.note(response);
        if (exchange->request.onComplete)
            exchange->request.onComplete(response);
    }
    return finished.size();
}
} // namespace engine
