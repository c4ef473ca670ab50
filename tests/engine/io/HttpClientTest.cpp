#include "Engine/io/HttpClient.h"

#include "Engine/base/Log.h"

#include "support/FakeWebService.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace
{
TEST(HttpClient, CompletesEveryRequestInSendOrderAndOnlyOverHttp)
{
    const ScratchFolder folder;
    const std::string binary("a\0\xff", 3);
    FakeWebService web;
    web.reply(binary);
    web.reply("gone", standin::WebReply::kNotFound);

    std::vector<std::string> outcomes;
    const auto send = [&](const std::string& tag, const std::string& url) {
        const auto record = [&outcomes](const engine::HttpResponse& response) {
            outcomes.push_back(response.tag + ' ' + (response.succeeded ? response.body : "failed"));
        };
        engine::HttpClient::shared().send({url, record, tag});
    };
    send("binary", web.host() + "/a");
    send("empty", "");
    send("absent", web.host() + "/b");
    send("local", "file://" + folder.write("secret", "key"));
    EXPECT_TRUE(outcomes.empty());

    web.exchange();
    EXPECT_THAT(outcomes, testing::ElementsAre("binary " + binary, "empty failed", "absent failed", "local failed"));
}

// A service that is down fails each request of a kind for the one cause: the first failure is named, and the count of
// the rest once a request of that kind gets through; a kind that fails for another cause is named apart.
TEST(HttpClient, NamesARunOfFailuresOfOneKindOnceWithItsCount)
{
    FakeWebService web;
    const auto send = [&](const std::string& tag) { engine::HttpClient::shared().send({web.host() + "/s", {}, tag}); };
    engine::setVerboseLogging(true);
    testing::internal::CaptureStderr();
    for (int retry = 0; retry < 100; ++retry)
        send("statistics");
    send("shop");
    web.exchange();
    web.reply("fine");
    send("statistics");
    send("statistics");
    web.exchange();
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLogging(false);

    const auto count = [&log](const std::string& text) {
        int times = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++times;
        return times;
    };
    EXPECT_EQ(count("HTTP request \"statistics\" failed: HTTP status 503"), 2) << log; // the run, and the one after
    EXPECT_EQ(count("HTTP request \"statistics\" failed 99 more times: HTTP status 503"), 1) << log;
    EXPECT_EQ(count("HTTP request \"shop\" failed: HTTP status 503"), 1) << log;
    EXPECT_EQ(count("HTTP request"), 4) << log;
}
} // namespace
