// What the desktop host tells the player beside its log.

#include "Desktop/Host.h"
#include "Engine/base/Log.h"
#include "standin/StandIn.h"
#include "standin/base/SavedAccount.h"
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

// The kept account is read before the game's first frame, which a large account held for over a second: a part that
// does not fit is told of by the time that frame is drawn.
TEST(Host, ReadsTheKeptAccountBeforeItsFirstFrame)
{
    const ScratchFolder data;
    const std::string path = standin::StandIn::savePath(data.path(), standin::Scenario::Veteran);
    ASSERT_TRUE(standin::SavedAccount::open(path)->write({{"city", "[1, 2"}}));
    desktop::Options options;
    options.dataFolder = data.path();
    options.headless = true;

    desktop::Host host(options);
    std::vector<std::string> toldAtFirstFrame;
    bool isFirst = true;
    host.observeFrames([&](std::chrono::nanoseconds) {
        if (std::exchange(isFirst, false))
            toldAtFirstFrame = host.standIn()->takeNotices();
    });
    host.launch();

    EXPECT_THAT(toldAtFirstFrame, ElementsAre(HasSubstr("its part \"city\" does not fit")));
}
} // namespace
