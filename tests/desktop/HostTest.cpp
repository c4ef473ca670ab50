// What the desktop host tells the player beside its log.

#include "Desktop/Host.h"
#include "Engine/base/Log.h"
#include "standin/StandIn.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

// A damaged saved account is set aside with a line on standard error; a player who started the game from a desktop
// never sees that, so the same words come in a window of their own before the game starts, unless nobody is there.
TEST(Host, SaysInAWindowThatADamagedSavedAccountWasSetAside)
{
    const struct
    {
        bool headless;
        const char* script;
        bool shows;
    } cases[] = {{false, "", true}, {true, "", false}, {false, "play.journey", false}};
    for (const auto& [headless, script, shows] : cases)
    {
        const ScratchFolder data;
        data.write(standin::StandIn::savePath("", standin::Scenario::Veteran), "not an account at all");
        desktop::Options options;
        options.dataFolder = data.path();
        options.headless = headless;
        options.script = script;
        engine::recordLog();

        desktop::Host host(options);
        std::vector<std::string> shown;
        host.setNoticeWindow([&shown](const std::string& text) { shown.push_back(text); });
        host.tellPlayer();
        host.tellPlayer();

        if (!shows)
        {
            EXPECT_TRUE(shown.empty()) << script;
            continue;
        }
        ASSERT_THAT(shown, ElementsAre(HasSubstr("cannot be read"))) << "once";
        EXPECT_THAT(shown[0], HasSubstr("account starts afresh"));
        EXPECT_TRUE(engine::logContains(shown[0])) << "the same words as on standard error";
    }
}
} // namespace
