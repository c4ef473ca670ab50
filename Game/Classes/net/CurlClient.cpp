/*
 * Passes HTTP requests from the main thread to one worker thread and brings the responses back.
 * send() keeps the full request in m_pending and queues a stripped copy as a job; the worker
 * performs the jobs one at a time and queues one response for each. The scheduled
 * dispatchResponseCallbacks() pairs the oldest response with the front of m_pending. Nothing but
 * position links the two, so every job has to yield exactly one response, in order, while the
 * client lives.
 */
#include "net/CurlClient.h"

#include "Engine/base/Scheduler.h"
#include "Engine/base/Threads.h"
#include "Engine/io/PendingTransfer.h"
#include "data/settings/UrlConfig.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// Atomic because the main thread may set them while the worker reads them.
struct CurlClient::Timeouts
{
    std::atomic<int> connectSeconds = 30;
    std::atomic<int> totalSeconds = 60;
};

namespace
{
CurlClient* s_instance = nullptr;

struct Job
{
    CurlRequest request; // Without its target and callback.
    std::string gameId;
    std::shared_ptr<const CurlClient::Timeouts> timeouts;
    // Made in send() and destroyed with the job: after its response has been queued, or when
    // quit() drops the job.
    std::unique_ptr<engine::PendingTransfer> pending;
};

// One job's libcurl handle, and what has to outlive the transfer.
class Transfer
{
public:
    explicit Transfer(const Job& job) : m_job(job) {}

    // Sets up the handle, runs the transfer and fills the response. It is good for one call, as
    // the response is moved out at the end.
    CurlResponse perform()
    {
        const bool isPost = m_job.request.type == CurlRequest::Type::Post;
        // A missing handle or the first refused option leaves this false; libcurl then performs
        // nothing and the response keeps its default code. Only a Get is told to follow redirects.
        const bool isSetUp =
            m_handle && setCommonOptions() && (isPost ? attachForm() : set(CURLOPT_FOLLOWLOCATION, 1L));
        const CURLcode result = isSetUp ? curl_easy_perform(m_handle.get()) : CURLE_FAILED_INIT;
        const bool performed = result == CURLE_OK;
        // A length announced past the bound ends the transfer before its body.
        m_response.tooLarge = m_response.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
        // The code is read after a failed transfer too: a body cut off after its headers still has one.
        long code = 0;
        if (isSetUp && curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &code) == CURLE_OK)
            m_response.responseCode = static_cast<int>(code);

        // A 404 is a complete transfer but no success; its body stays in data.
        m_response.succeeded = performed && m_response.responseCode == kHttpOk;
        if (!m_response.succeeded)
            m_response.errorText = m_errorText;
        if (m_response.tooLarge)
            m_response.data.clear();
        return std::move(m_response);
    }

private:
    static constexpr int kHttpOk = 200;

    // Taking fewer bytes than were given ends the transfer.
    static size_t collect(const char* bytes, size_t size, size_t count, void* transfer)
    {
        CurlResponse& response = static_cast<Transfer*>(transfer)->m_response;
        const size_t most = static_cast<Transfer*>(transfer)->m_job.request.mostBodyBytes;
        // With a bound of 100 and 90 bytes held, a chunk of 10 still fits and one of 11 ends the
        // transfer. The min keeps the subtraction from wrapping below 0.
        if (size * count > most - std::min(response.data.size(), most))
        {
            response.tooLarge = true;
            return 0;
        }
        response.data.append(bytes, size * count);
        return size * count;
    }

    template <class Value>
    bool set(CURLoption option, Value value)
    {
        return curl_easy_setopt(m_handle.get(), option, value) == CURLE_OK;
    }

    bool setCommonOptions()
    {
        // The append returns the head of the extended list. Releasing the old pointer first keeps
        // reset() from freeing the list that was just extended.
        for (const std::string& line : m_job.request.headers)
            m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
        // CURLOPT_NOSIGNAL keeps libcurl's timeouts from using signals, which matters in a process
        // with several threads. libcurl stores the pointers to the error buffer and the header
        // list instead of copying them, so both are members. The size option ends a transfer by
        // its announced length; collect() also covers bodies that announce none.
        return set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_ERRORBUFFER, m_errorText) &&
               set(CURLOPT_TIMEOUT, static_cast<long>(m_job.timeouts->totalSeconds.load())) &&
               set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_job.timeouts->connectSeconds.load())) &&
               set(CURLOPT_HTTPHEADER, m_headers.get()) && set(CURLOPT_URL, m_job.request.url.c_str()) &&
               set(CURLOPT_WRITEFUNCTION, collect) && set(CURLOPT_WRITEDATA, this) &&
               set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_job.request.mostBodyBytes));
    }

    // The file's content is read during the transfer, so the file has to stay in place until then.
    // A part that could not be added is null, and naming it fails, which ends the setup.
    bool attachForm()
    {
        m_form.reset(curl_mime_init(m_handle.get()));
        curl_mimepart* const gameId = curl_mime_addpart(m_form.get());
        curl_mimepart* const file = curl_mime_addpart(m_form.get());
        return curl_mime_name(gameId, "g_id") == CURLE_OK &&
               curl_mime_data(gameId, m_job.gameId.c_str(), CURL_ZERO_TERMINATED) == CURLE_OK &&
               curl_mime_name(file, m_job.request.formFieldName.c_str()) == CURLE_OK &&
               curl_mime_filedata(file, m_job.request.filePath.c_str()) == CURLE_OK &&
               set(CURLOPT_MIMEPOST, m_form.get());
    }

    // Only a reference, so the job has to outlive the transfer.
    const Job& m_job;
    CurlResponse m_response;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> m_form{nullptr, curl_mime_free};
    // Declared last so that it is destroyed first, while the form, the headers and the error text
    // it points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

CurlResponse perform(const Job& job)
{
    if (job.request.type == CurlRequest::Type::Get || job.request.type == CurlRequest::Type::Post)
        return Transfer(job).perform();
    CurlResponse response;
    response.succeeded = true;
    return response;
}
} // namespace

// The queues between the two threads. The detached thread shares it, so it outlives a destroyed client.
class CurlClient::Worker
{
public:
    static std::shared_ptr<Worker> start()
    {
        // Runs before the thread starts, so the worker finds libcurl initialized.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto worker = std::make_shared<Worker>();
        engine::startThread([worker] { worker->run(); });
        return worker;
    }

    void add(Job job)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_wakeUp.notify_one();
    }

    // Drops the waiting jobs. A transfer already under way runs to its end before the thread
    // stops.
    void quit()
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        m_jobs.clear();
        m_wakeUp.notify_one();
    }

    std::optional<CurlResponse> takeResponse()
    {
        const std::lock_guard lock(m_mutex);
        return takeOldest(m_responses);
    }

private:
    template <class T>
    static std::optional<T> takeOldest(std::deque<T>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        std::optional<T> oldest = std::move(queue.front());
        queue.pop_front();
        return oldest;
    }

    void run()
    {
        while (const std::optional<Job> job = waitForJob())
        {
            // The mutex is not held during the transfer, so add(), quit() and takeResponse() need
            // not wait for it.
            CurlResponse response = perform(*job);
            const std::lock_guard lock(m_mutex);
            m_responses.push_back(std::move(response));
        }
    }

    std::optional<Job> waitForJob()
    {
        std::unique_lock lock(m_mutex);
        // The condition covers spurious wake-ups and a notification sent before the wait began.
        // After quit() the queue is empty, so the result is nullopt and the loop in run() ends.
        m_wakeUp.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
        return takeOldest(m_jobs);
    }

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<Job> m_jobs;
    std::deque<CurlResponse> m_responses;
    bool m_quit = false;
};

CurlClient* CurlClient::getInstance()
{
    if (!s_instance)
        s_instance = new CurlClient();
    return s_instance;
}

void CurlClient::destroyInstance()
{
    if (!s_instance)
        return;
    // The scheduled lambda holds a bare this, so it has to go before the client is released.
    engine::Scheduler::shared().unscheduleAll(s_instance);
    std::exchange(s_instance, nullptr)->release();
}

CurlClient::CurlClient() : m_timeouts(std::make_shared<Timeouts>())
{
    engine::Scheduler::shared().schedule(this, "dispatch", 0, [this](float) { dispatchResponseCallbacks(); });
    // Paused until the first send(), which also creates the worker that
    // dispatchResponseCallbacks() uses without a check.
    engine::Scheduler::shared().pauseTarget(this);
}

CurlClient::~CurlClient()
{
    if (m_worker)
        m_worker->quit();
}

void CurlClient::send(CurlRequest request)
{
    if (!m_worker)
        m_worker = Worker::start();

    m_pending.push_back(request);
    request.target.reset();
    request.callback = nullptr;
    // The game id is read now, on the caller's thread, so a later change does not affect a waiting
    // job.
    m_worker->add({.request = std::move(request),
                   .gameId = std::to_string(static_cast<unsigned>(g_GameID)),
                   .timeouts = m_timeouts,
                   .pending = std::make_unique<engine::PendingTransfer>()});
    engine::Scheduler::shared().resumeTarget(this);
}

void CurlClient::setTimeoutForConnect(int seconds)
{
    m_timeouts->connectSeconds = seconds;
}

void CurlClient::setTimeoutForRead(int seconds)
{
    m_timeouts->totalSeconds = seconds;
}

void CurlClient::dispatchResponseCallbacks()
{
    if (std::optional<CurlResponse> response = m_worker->takeResponse())
    {
        response->request = std::move(m_pending.front());
        // Removed before the callback runs, so a callback that calls send() finds the queue
        // consistent.
        m_pending.pop_front();
        if (response->request.callback)
            response->request.callback(*response);
    }
    // Checked after the callback, so a request sent from it keeps the schedule running.
    if (m_pending.empty())
        engine::Scheduler::shared().pauseTarget(this);
}
