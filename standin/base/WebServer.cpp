/*
 * Accepts HTTP requests on library threads but has them answered on the thread that calls
 * answerWaiting. A worker turns its request into a WebRequest, queues it with a promise and blocks
 * until the reply is set; answerWaiting takes the whole queue and fulfils each promise. Requests
 * therefore stay open until that call is made, and destruction answers those still queued as
 * unavailable.
 */
#include "standin/base/WebServer.h"

#include "standin/base/Loopback.h"

#include <httplib.h>

#include <future>
#include <utility>

namespace standin
{
namespace
{
// One for each of the client's two HTTP workers.
constexpr size_t kThreadCount = 2;
// What a request's body may hold, refused before it is read: the largest, a raid's replay, unpacks to 64 MB at most.
constexpr size_t kMostBodyBytes = size_t{64} << 20;

struct Exchange
{
    WebRequest request;
    std::promise<WebReply> reply;
};

WebRequest toWebRequest(const httplib::Request& received)
{
    WebRequest request;
    // Drops everything from the first ';' on: "/a;b=1" becomes "/a". Without one, find gives npos
    // and the path stays whole.
    request.path = received.path.substr(0, received.path.find(';'));
    request.parameters.insert(received.params.begin(), received.params.end());
    for (const auto& [field, part] : received.files)
    {
        // An uploaded part replaces a parameter of the same name, whereas the insert above keeps
        // the first of duplicates.
        request.parameters[field] = part.content;
        if (!part.filename.empty())
            request.fileNames[field] = part.filename;
    }
    return request;
}

// libcurl would send even loopback requests to a proxy that the environment names.
void exemptLoopbackFromProxy()
{
    // The lower-case name wins if both are set. A list found under either is carried over into
    // no_proxy with the loopback address added; "*" exempts every host already.
    const char* exempt = std::getenv(std::getenv("no_proxy") ? "no_proxy" : "NO_PROXY");
    if (!exempt)
        setenv("no_proxy", kLoopback, /*overwrite*/ 1);
    else if (std::string_view(exempt) != "*")
        setenv("no_proxy", (std::string(exempt) + "," + kLoopback).c_str(), /*overwrite*/ 1);
}

// The library's default also shares the port, which would let two runs take each other's requests.
void reuseAddressOnly(socket_t socket)
{
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}
} // namespace

// Shared between the HTTP workers and the owner's thread: m_mutex guards the queue and the
// stopping flag, and is never held while a reply is awaited or made.
class WebServer::Threads
{
public:
    Threads()
    {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            const WebReply reply = waitForReply(toWebRequest(request));
            response.status = reply.status;
            response.set_content(reply.body, "application/octet-stream");
        };
        m_server.Get(".*", handler).Post(".*", handler);
        // One request per connection, so that an idle kept-alive connection does not occupy one of
        // the few workers.
        m_server.set_socket_options(reuseAddressOnly).set_tcp_nodelay(true).set_keep_alive_max_count(1);
        m_server.set_payload_max_length(kMostBodyBytes);
        m_server.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    }

    ~Threads()
    {
        {
            // The flag is set before the queue is emptied: a request that comes later is refused
            // at once, and none can be queued with nobody left to answer it. A worker left waiting
            // would keep the listening thread from ending.
            const std::lock_guard lock(m_mutex);
            m_isStopping = true;
        }
        for (Exchange& exchange : takeWaiting())
            exchange.reply.set_value({.status = WebReply::kUnavailable});

        // stop() does nothing until the listening thread is under way.
        while (m_listening.valid() && m_listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        {
            if (m_server.is_running())
            {
                m_server.stop();
                m_listening.wait();
            }
        }
    }

    // The port that was opened, or 0.
    uint16_t listen(int port)
    {
        if (port == 0)
            port = m_server.bind_to_any_port(kLoopback);
        else if (!m_server.bind_to_port(kLoopback, port))
            port = 0;
        if (port <= 0)
            return 0;
        // listen_after_bind returns only once the server stops, hence the thread of its own. The
        // port is already bound here, so its number can be returned right away.
        m_listening = std::async(std::launch::async, [this] { m_server.listen_after_bind(); });
        return static_cast<uint16_t>(port);
    }

    std::vector<Exchange> takeWaiting()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_waiting, {});
    }

private:
    WebReply waitForReply(WebRequest request)
    {
        std::unique_lock lock(m_mutex);
        if (m_isStopping)
            return {.status = WebReply::kUnavailable};
        m_waiting.push_back({std::move(request), {}});
        // The future is taken under the lock, because once it is released takeWaiting may move the
        // queue, and this entry with it, to the other thread.
        std::future<WebReply> reply = m_waiting.back().reply.get_future();
        lock.unlock();
        return reply.get();
    }

    httplib::Server m_server;
    std::future<void> m_listening;
    std::mutex m_mutex;
    std::vector<Exchange> m_waiting;
    bool m_isStopping = false;
};

std::string WebRequest::parameter(const std::string& name) const
{
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : "";
}

WebServer::WebServer() : m_threads(std::make_unique<Threads>()) {}

WebServer::~WebServer() = default;

bool WebServer::listen(uint16_t port)
{
    exemptLoopbackFromProxy();
    m_port = m_threads->listen(port);
    return m_port != 0;
}

void WebServer::answerWaiting(const std::function<WebReply(const WebRequest&)>& answer)
{
    // The handler runs here, outside the lock, so workers can queue further requests meanwhile;
    // those wait for the next call.
    for (Exchange& exchange : m_threads->takeWaiting())
        exchange.reply.set_value(answer(exchange.request));
}
} // namespace standin
