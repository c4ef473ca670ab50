/*
 * Runs the HTTP client against a small server on the loopback address and checks what each
 * transfer reports. A request is queued with send, carried out by a worker in the background, and
 * its response waits until a scheduler update hands it to the callback. The tests therefore first
 * wait for the transfers to finish and then step frames, one for each response they expect. The
 * client is a single shared instance, so a setting changed by one test has to be put back before
 * the next.
 */
#include "net/CurlClient.h"
#include "Engine/base/Scheduler.h"
#include "Engine/io/PendingTransfer.h"
#include "data/settings/UrlConfig.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace
{
class Transfers : public testing::Test
{
protected:
    Transfers()
    {
        // A proxy set in the environment would otherwise be asked for the loopback address, so it
        // is switched off for all hosts.
        setenv("no_proxy", "*", /*overwrite*/ 1);
        m_server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/header"); });
        m_server.Get("/header", [](const auto& request, auto& response) {
            response.set_content(request.get_header_value("X-Test"), "text/plain");
        });
        // The answer promises 100 bytes, but the provider sends 4 and gives up, so the client sees
        // a good status and then a broken body.
        m_server.Get("/cut", [](const auto&, auto& response) {
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("part", 4);
                return false;
            });
        });
        m_server.Get("/chunks", [](const auto&, auto& response) {
            // The offset is the number of bytes sent so far: parts go out at 0, 4 and 8, and at 12
            // the body is done. Its length is not announced in a header.
            response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset < 12)
                    sink.write("part", 4);
                else
                    sink.done();
                return true;
            });
        });
        m_server.Get(R"(/wait/(\d+))", [](const auto& request, auto& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.matches[1])));
            response.set_content("done", "text/plain");
        });
        m_server.Post("/upload", [](const auto& request, auto& response) {
            const auto file = request.get_file_value("video");
            response.set_content(request.get_file_value("g_id").content + file.filename + file.content, "text/plain");
        });
        // The port is chosen by the system and has to be known before the thread starts to listen,
        // since the address is built from it.
        address = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    // Stopping the server lets the listening call return. The thread is declared after the server,
    // so it is joined before the server is destroyed; without the stop that join would wait
    // forever.
    ~Transfers() override { m_server.stop(); }

    void transfer(CurlRequest request)
    {
        send(std::move(request));
        finish();
    }
    void send(CurlRequest request)
    {
        // This replaces a callback the caller may have set. It holds the fixture, so the responses
        // have to be delivered while the test still runs.
        request.callback = [this](const CurlResponse& response) { responses.push_back(response); };
        CurlClient::getInstance()->send(std::move(request));
    }
    static void finish()
    {
        // This waits for the transfers, not for their delivery: the responses stay empty until
        // frame is called.
        while (engine::PendingTransfer::any())
            std::this_thread::yield();
    }

    static void frame() { engine::Scheduler::shared().update(0.025f); }

    std::string address;
    std::vector<CurlResponse> responses;

private:
    httplib::Server m_server;
    std::jthread m_thread;
};
} // namespace

TEST_F(Transfers, AreDeliveredInOrderOnePerFrame)
{
    using enum CurlRequest::Type;
    transfer({.type = Get, .url = "http://127.0.0.1:1/"});
    transfer({.type = Get, .url = address + "/missing"});
    transfer({.type = Get, .url = address + "/moved", .headers = {"X-Test: hello"}, .tag = "third"});
    // A request without type and address makes no transfer, yet it keeps its place in the queue
    // and takes a frame of its own. It counts as succeeded, with the code -1.
    transfer({});
    transfer({.type = Get, .url = address + "/cut"});
    for (size_t frames = 0; frames < 5; ++frames)
    {
        // The count is checked before each frame, so a response that came early, or two in one
        // frame, would fail here.
        ASSERT_EQ(responses.size(), frames);
        frame();
    }

    ASSERT_EQ(responses.size(), 5u);
    // The code is read after every transfer; without an answer it is 0.
    EXPECT_FALSE(responses[0].succeeded);
    EXPECT_EQ(responses[0].responseCode, 0);
    EXPECT_NE(responses[0].errorText, "");
    EXPECT_FALSE(responses[1].succeeded);
    // The server did answer, so there is no error text although the transfer counts as failed.
    EXPECT_EQ(responses[1].responseCode, 404);
    EXPECT_EQ(responses[1].errorText, "");
    EXPECT_TRUE(responses[2].succeeded);
    EXPECT_EQ(responses[2].data, "hello");
    EXPECT_EQ(responses[2].request.tag, "third");
    EXPECT_TRUE(responses[3].succeeded);
    EXPECT_EQ(responses[3].responseCode, -1);
    EXPECT_FALSE(responses[4].succeeded);
    // The status came before the break, so the code is 200 and the bytes received are kept, but
    // the transfer still fails.
    EXPECT_EQ(responses[4].responseCode, 200);
    EXPECT_EQ(responses[4].data, "part");
    EXPECT_NE(responses[4].errorText, "");
}

TEST_F(Transfers, ATimeOutHoldsForTheTransfersThatStartAfterIt)
{
    // The first keeps the worker busy while the second waits with the time-out it will start under.
    send({.type = CurlRequest::Type::Get, .url = address + "/wait/300"});
    send({.type = CurlRequest::Type::Get, .url = address + "/wait/1500"});
    CurlClient::getInstance()->setTimeoutForRead(1);
    finish();
    frame();
    frame();
    // The time-out is put back before the checks, because a failed ASSERT leaves the test at once
    // and the shared client would keep the short one.
    CurlClient::getInstance()->setTimeoutForRead(60);

    ASSERT_EQ(responses.size(), 2u);
    EXPECT_TRUE(responses[0].succeeded);
    EXPECT_FALSE(responses[1].succeeded);
    EXPECT_EQ(responses[1].data, "");
}

TEST_F(Transfers, UploadAFileAndHoldTheirTarget)
{
    ScratchFolder folder;
    folder.write("battle.rec", "|bytes");
    // The id is sent as an unsigned 32-bit number, so -1 arrives as 4294967295. The bar at the
    // start of the file's content sets it apart from the file name in the server's answer.
    g_GameID = -1;
    const auto target = engine::makeRef<engine::Object>();

    transfer({.type = CurlRequest::Type::Post,
              .url = address + "/upload",
              .filePath = folder.path() + "battle.rec",
              .formFieldName = "video",
              .target = target});
    // One reference is the test's own, the other belongs to the request that waits with its
    // response. After delivery the copy in the list holds the target, until the list is cleared.
    EXPECT_EQ(target->referenceCount(), 2);
    frame();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].data, "4294967295battle.rec|bytes");
    responses.clear();
    EXPECT_EQ(target->referenceCount(), 1);
}

TEST_F(Transfers, ABodyPastItsBoundEndsTheTransfer)
{
    using enum CurlRequest::Type;
    // Of a known length, and of one that is not told until the end.
    transfer({.type = Get, .url = address + "/header", .headers = {"X-Test: hello"}, .mostBodyBytes = 5});
    transfer({.type = Get, .url = address + "/header", .headers = {"X-Test: hello"}, .mostBodyBytes = 4});
    transfer({.type = Get, .url = address + "/chunks", .mostBodyBytes = 12});
    transfer({.type = Get, .url = address + "/chunks", .mostBodyBytes = 11});
    for (int frames = 0; frames < 4; ++frames)
        frame();

    ASSERT_EQ(responses.size(), 4u);
    const auto outcome = [](const CurlResponse& response) {
        return std::make_tuple(response.succeeded, response.tooLarge, response.data);
    };
    EXPECT_EQ(outcome(responses[0]), std::make_tuple(true, false, std::string("hello")));
    EXPECT_EQ(outcome(responses[1]), std::make_tuple(false, true, std::string()));
    EXPECT_EQ(outcome(responses[2]), std::make_tuple(true, false, std::string("partpartpart")));
    EXPECT_EQ(outcome(responses[3]), std::make_tuple(false, true, std::string()));
}
