/*
 * Serves requests on the test's own thread, with exchange taking turns between answering and
 * running callbacks. Replies go out in the order they were queued, whatever the request asks for.
 */
#include "support/FakeWebService.h"

#include "Engine/io/HttpClient.h"
#include "Engine/io/PendingTransfer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

FakeWebService::FakeWebService()
{
    // Keeps a proxy from the environment out of the loopback traffic.
    setenv("no_proxy", "127.0.0.1", /*overwrite*/ 1);
    EXPECT_TRUE(m_server.listen(0));
}

std::string FakeWebService::host() const
{
    return "http://127.0.0.1:" + std::to_string(m_server.port());
}

void FakeWebService::exchange()
{
    // A callback may send another request, so it goes round again until a round delivers no
    // response.
    do
    {
        while (engine::PendingTransfer::any())
        {
            m_server.answerWaiting(std::bind_front(&FakeWebService::answer, this));
            std::this_thread::yield();
        }
    } while (engine::HttpClient::shared().deliverResponses() > 0);
}

standin::WebReply FakeWebService::answer(const standin::WebRequest& request)
{
    m_requests.push_back(request);
    if (m_replies.empty())
        return {"", standin::WebReply::kUnavailable};
    const standin::WebReply reply = m_replies.front();
    m_replies.pop_front();
    return reply;
}
