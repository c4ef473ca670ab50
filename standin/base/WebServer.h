// The stand-in's HTTP port. Its threads only take requests in; the main thread answers them, so that handlers share
// the account and the tables without locks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace standin
{
struct WebRequest
{
    // A query parameter or a form field (for a file, its bytes); empty when there is none.
    std::string parameter(const std::string& name) const;

    std::string path; // Up to the first semicolon.
    std::map<std::string, std::string> parameters;
    // The names of the uploaded files, by form field.
    std::map<std::string, std::string> fileNames;
};

struct WebReply
{
    static constexpr int kOk = 200;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    std::string body = {};
    int status = kOk;
};

class WebServer
{
public:
    WebServer();
    ~WebServer();

    // 0 takes a free port.
    bool listen(uint16_t port);
    uint16_t port() const { return m_port; }

    void answerWaiting(const std::function<WebReply(const WebRequest&)>& answer);

private:
    class Threads;

    std::unique_ptr<Threads> m_threads;
    uint16_t m_port = 0;
};
} // namespace standin
