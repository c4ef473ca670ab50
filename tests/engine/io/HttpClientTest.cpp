#include "Engine/io/HttpClient.h"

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
} // namespace
