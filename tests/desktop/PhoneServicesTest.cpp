#include "Desktop/PhoneServices.h"

#include "Engine/io/Files.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
using desktop::PhoneServices;
using engine::JavaClass;

const JavaClass kActivity("game/Host");

TEST(PhoneServices, OnlyWebLinksGoToTheBrowser)
{
    EXPECT_TRUE(desktop::isWebLink("https://example.org/?a=1&b=%20"));
    for (const char* link : {"", "file:///etc/passwd", "--help", "http://a b", "http://a\nb"})
        EXPECT_FALSE(desktop::isWebLink(link)) << link;
}

TEST(PhoneServices, AnswerOnALaterFrameAndOnlyRecordUnderAScript)
{
    PhoneServices services(/*scripted*/ true);
    kActivity.call("ExitGame");
    kActivity.call("openUrl", {"https://example.org/forum"});
    EXPECT_FALSE(services.exitRequested()) << "answered inside the call";
    services.deliverAnswers();
    EXPECT_TRUE(services.exitRequested());

    ASSERT_EQ(services.recordedCalls().size(), 2u);
    EXPECT_EQ(services.recordedCalls()[1].method, "openUrl");
    EXPECT_EQ(services.recordedCalls()[1].arguments.at(0).text(), "https://example.org/forum");
    EXPECT_EQ(kActivity.callForString("getDeviceID"), "desktop-script");

    // Calls that lack their arguments, or have the wrong kind, change nothing.
    kActivity.call("openUrl");
    kActivity.call("updateURL");
    kActivity.call("setWebView", {"left", 1});
    kActivity.call("pay");
    services.deliverAnswers();
}

TEST(PhoneServices, KeepOneDeviceIdPerDataFolder)
{
    const ScratchFolder folder;
    engine::Files::setWritablePath(folder.path());
    std::optional<std::string> first;
    {
        const PhoneServices services(/*scripted*/ false);
        first = kActivity.callForString("getDeviceID");
    }
    const PhoneServices services(/*scripted*/ false);
    ASSERT_TRUE(first);
    EXPECT_GE(first->size(), 16u);
    EXPECT_EQ(kActivity.callForString("getDeviceID"), first);
}
} // namespace
