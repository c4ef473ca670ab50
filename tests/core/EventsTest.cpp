/*
 * Checks the order in which frame work, reload listeners, named events and console commands are
 * run, especially when a callback adds or removes others. The callbacks append to one log, and
 * runFrames() closes each frame with a bar, so a single string shows both the order and the frame.
 * The tests register and remove through shared managers, and some listeners are destroyed without
 * being unregistered first.
 */
#include "core/CContinualRunner.h"
#include "core/CEventCenter.h"
#include "core/CSystemEnvironment.h"
#include "core/GameReloadManager.h"
#include "core/IConsoleCommandListener.h"

#include <gtest/gtest.h>

namespace
{
class Events : public testing::Test
{
protected:
    // Keeps the pointer and not a copy, so the word must outlive the callback; string literals do.
    std::function<void()> note(const char* word)
    {
        return [this, word] { log += word; };
    }

    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            CContinualRunner::run();
            log += '|';
        }
    }

    std::string log;
    const int owners[4] = {};
};

// One action answers three interfaces, so the same kind of object can stand in for a frame runner
// or either kind of reload listener.
struct Actor final : IContinualRunner, IGameReloaded, ISystemEvent
{
    explicit Actor(std::function<void()> action) : action(std::move(action)) {}

    void onContinualRun() override { action(); }
    void OnGameReloaded() override { action(); }
    void onReload() override { action(); }

    std::function<void()> action;
};
} // namespace

TEST_F(Events, PostedWorkRunsInItsFrameAndOrder)
{
    CContinualRunner::DelayFrameCall(note("3"), 3);
    // Runs in frame 1 and asks for two frames more, so "4" lands in frame 3, behind the "3" that
    // was posted earlier.
    CContinualRunner::DelayFrameCall([&] { CContinualRunner::DelayFrameCall(note("4"), 2); }, 1);
    CContinualRunner::PostUserEvent([&] {
        log += 'a';
        // Even with high priority, an event posted by an event waits for the next frame. The
        // delayed call below still runs in this one, because delayed calls come after the events.
        CContinualRunner::PostUserEvent(note("n"), eEventPriority_High);
        CContinualRunner::DelayFrameCall(note("s"), 1);
    });
    CContinualRunner::PostUserEvent(note("b"));
    CContinualRunner::PostUserEvent(note("H"), eEventPriority_High);
    runFrames(4);
    EXPECT_EQ(log, "Habs|n|34||");
}

TEST_F(Events, ARunnerThatLeavesFinishesThePassUnlessItIsDestroyed)
{
    Actor leaving(note("l"));
    Actor joining(note("j"));
    auto doomed = std::make_unique<Actor>(note("d"));
    Actor first([&] {
        // "l" still runs in this pass, and once although it was registered twice; "j" starts with
        // the next frame.
        CContinualRunner::UnRegisterRunner(&leaving);
        CContinualRunner::RegisterRunner(&joining);
        if (doomed)
            CContinualRunner::RegisterRunner(doomed.get());
        // Destroying a runner takes it out at once, even though it was registered again just
        // before.
        doomed.reset();
    });
    for (Actor* runner : {&first, &leaving, &leaving, doomed.get()})
        CContinualRunner::RegisterRunner(runner);
    runFrames(2);
    EXPECT_EQ(log, "l|j|");
}

TEST_F(Events, AReloadReachesEveryoneWhoIsStillThereAndWhoCameInItsPlace)
{
    GameReloadManager& reload = *GameReloadManager::sharedManager();
    Actor opened(note("o"));
    Actor closing([&] { reload.Unregister(&closing); });
    Actor replaced([&] {
        reload.Unregister(&replaced);
        reload.Register(&opened);
    });
    Actor staying(note("s"));
    {
        // Goes out of scope while still registered and must not be called afterwards.
        Actor gone(note("g"));
        for (Actor* listener : {&closing, &gone, &replaced, &staying, &staying})
            reload.Register(listener);
    }
    reload.doReloaded();
    // The listener registered during the pass is reached at its end, and the one registered twice
    // is called once. Taking the log empties it for the second half.
    EXPECT_EQ(std::exchange(log, ""), "so");
    // This goes by another route, for which the test registers nothing itself. "o" comes first
    // here because that actor was created first.
    CSystemEnvironment::singleton()->onReload();
    EXPECT_EQ(log, "os");
}

TEST_F(Events, NamedEventsFollowOwnerAddressesThroughChanges)
{
    CEventCenter::Register("e", &owners[2], note("old"));
    CEventCenter::Register("e", &owners[2], note("2"));
    CEventCenter::Register("e", &owners[1], note("1"));
    // Dispatch goes by ascending owner address, so this runs first although it was registered
    // last. Owner 1 is removed before its turn, and owner 3, added further ahead, is still reached
    // in the same pass: 0, 2, 3.
    CEventCenter::Register("e", &owners[0], [&] {
        CEventCenter::UnRegister(&owners[0]);
        CEventCenter::UnRegister("e", &owners[1]);
        CEventCenter::Register("e", &owners[3], note("3"));
        log += '0';
    });
    CEventCenter::Dispatch("e");
    CEventCenter::Dispatch("unknown");
    EXPECT_EQ(log, "023");
}

TEST_F(Events, IntegerEventsAreAChannelOfTheirOwn)
{
    CEventCenter::Register("e", &owners[0], note("plain"));
    CEventCenter::Register("e", &owners[0], [&](const int& value) { log += std::to_string(value); });
    CEventCenter::Dispatch("e", 42);
    // Removing by owner alone clears both channels, so neither 43 nor "plain" is logged.
    CEventCenter::UnRegister(&owners[0]);
    CEventCenter::Dispatch("e", 43);
    CEventCenter::Dispatch("e");
    EXPECT_EQ(log, "42");
}

TEST_F(Events, AConsoleCommandFindsItsListener)
{
    struct Echo : IConsoleCommandListener
    {
        explicit Echo(std::string& out)
        {
            // Holds a reference to the fixture's log, which outlives this listener.
            m_commands["echo"] = [&out](const Arguments& words) { out += words.front().str(); };
        }
    } echo(log);
    // The result tells whether a listener knew the command; an unknown one returns false and runs
    // nothing.
    EXPECT_TRUE(IConsoleCommandListener::processAllConsoleCommand("echo", {"hi"}));
    EXPECT_FALSE(IConsoleCommandListener::processAllConsoleCommand("other", {}));
    EXPECT_EQ(log, "hi");
}
