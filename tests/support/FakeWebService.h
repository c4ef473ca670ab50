// An HTTP server on loopback that gives the replies a test queued, and 503 once they have run out.
#pragma once

#include "standin/base/WebServer.h"

#include <deque>
#include <vector>

class FakeWebService
{
public:
    FakeWebService();

    // "http://127.0.0.1:PORT"
    std::string host() const;

    void reply(const std::string& body, int status = standin::WebReply::kOk) { m_replies.push_back({body, status}); }

    // Serves the engine's HTTP client and runs its callbacks, until those send nothing more.
    void exchange();

    const std::vector<standin::WebRequest>& requests() const { return m_requests; }

private:
    standin::WebReply answer(const standin::WebRequest& request);

    standin::WebServer m_server;
    std::deque<standin::WebReply> m_replies;
    std::vector<standin::WebRequest> m_requests;
};
