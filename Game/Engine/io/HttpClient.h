// Asynchronous HTTP GET. One worker thread makes the transfers in the order they were sent, and the callbacks run on
// the main thread in that order, never inside send(). Only http and https are spoken, and certificates are checked.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine
{
struct HttpResponse
{
    // The transfer was complete and its status was 200.
    bool succeeded = false;
    int statusCode = 0;
    std::string body;
    std::string tag;
    // Why it failed. It never holds the URL, which may carry an access key.
    std::string error;
};

struct HttpRequest
{
    std::string url;
    std::function<void(const HttpResponse&)> onComplete = nullptr;
    std::string tag = {};
    int connectTimeoutSeconds = 30;
    // For the whole transfer.
    int readTimeoutSeconds = 60;
};

class HttpClient
{
public:
    static HttpClient& shared();

    // Every request completes, one with an empty or foreign URL as a failure.
    void send(HttpRequest request);

    // Runs the callbacks of the finished requests, and tells how many there were. The frame loop calls it.
    std::size_t deliverResponses();

private:
    class Worker;

    HttpClient();
    ~HttpClient();

    std::unique_ptr<Worker> m_worker;
};
} // namespace engine
