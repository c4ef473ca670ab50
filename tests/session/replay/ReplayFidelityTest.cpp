// A replay goes exactly as the live battle did, whatever its speed, its models or the process that plays it.
#include "ReplayTest.h"
#include "battle/world/BattleStateHash.h"
#include "net/ReplayFile.h"
#include "standin/features/city/Town.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using Trace = std::vector<std::uint64_t>; // The state after each step.

class ReplayFidelityTest : public ReplayTest
{
protected:
    // The base constructor has already written its table of two spells, which lacks the ids 3 to 6
    // that fightLive() sends. With that file gone the sample table counts.
    ReplayFidelityTest()
    {
        // The sample spells are of every kind.
        std::filesystem::remove(m_content.path() + "resource/xml/strategic.xml");
    }

    // Five heroes storm the stand-in's fortress, with skills, five learnt spells and a flag.
    Trace fightLive()
    {
        standin::Server host(standin::Scenario::Veteran);
        std::vector<MessageWriter> setup = host.capture([&] { standin::Town::fortress().pushDefences(host); });
        setup.push_back(serverFrame(2678, 28).i32(4, 1).i32(24, /*guild skill*/ 2));
        setup.push_back(spells({1, 3, 4, 5, 6}, /*durability*/ 100, /*level*/ 1));
        setup.push_back(heroes(2656, {1, 2, 3, 4, 5}));
        begin(/*raid*/ 2, setup);

        Trace trace;
        while (session->isBattleStart())
        {
            act(world().getBattleFrame());
            tick(*session);
            // A step that doesn't move the battle on adds nothing. As long as a step moves it by
            // one frame at most, the state after frame n is at index n - 1, which is how
            // expectReplayFollows() looks it up.
            if (world().getBattleFrame() > std::ssize(trace))
                trace.push_back(stateNow());
        }
        expectEveryKindOfAction();
        advance();
        session->backHome();
        return trace;
    }

    // The battle's id is that of the fixture's reply.
    std::string recordedReplay() const
    {
        std::ifstream packed(m_content.path() + "UP/77.gz", std::ios::binary);
        std::ostringstream plain;
        EXPECT_TRUE(replay_file::unpack(packed, plain));
        return plain.str();
    }

    void expectReplayFollows(const Trace& live, const std::string& records, int speed)
    {
        SCOPED_TRACE("at speed " + std::to_string(speed));
        play(records);
        // The rate can only be stepped, so a speed that addRate() never reaches would loop here
        // for ever.
        while (replay->getRate() != speed)
            replay->addRate();
        // The tick comes before the first comparison, because frame 0 would give the index -1. At
        // speed 4 a tick covers several frames, so only the states at which ticks end are
        // compared.
        for (tick(*replay); world().getBattleFrame() <= std::ssize(live); tick(*replay))
        {
            ASSERT_TRUE(replay->isDoRun());
            ASSERT_EQ(stateNow(), live[world().getBattleFrame() - 1]) << "at frame " << world().getBattleFrame();
        }
        playToEnd();
        // The end shows only in the step after the end frame, so the replay may be one frame
        // longer than the trace.
        EXPECT_LE(world().getBattleFrame(), std::ssize(live) + 1);
        replay->backHome();
    }

    void expectEveryReplayFollows(const Trace& live, const std::string& records)
    {
        for (const bool real : {true, false})
        {
            SCOPED_TRACE(real ? "with real models" : "with models that do nothing");
            useRealModels(real);
            for (const int speed : {1, 2, 4})
                expectReplayFollows(live, records, speed);
        }
    }

private:
    static std::uint64_t stateNow()
    {
        // A new hash each time makes the value depend on the present state alone, so the first
        // mismatch names the frame where the two part.
        BattleStateHash hash;
        hash.addStep(world());
        return hash.value();
    }

    // The frame lets the models' animations and effects run.
    template <class Session>
    void tick(Session& ticked)
    {
        ticked.run();
        advance();
    }

    void act(int frame)
    {
        constexpr int kSurrenderFrame = 1200;
        const int turn = frame / 20;
        // There is one turn in 20 frames, at frames 10, 30, 50 and so on. Heroes 0 to 4 are queued
        // at frames 10 to 90, and the flag at frame 130, which is turn 6.
        if (frame % 20 != 10)
            return;
        if (turn < 5)
            session->queueHero(turn, {kOnStrip.x, 30 + 5 * turn});
        if (turn == 6)
            session->queueFlag(0, {12, 40});
        // Turns 2, 5, 8, 11 and 14 use the spells 0 to 4, and then it starts over. The target
        // creeps forward: x is 20 at turn 2 and 23 at turn 14.
        if (turn % 3 == 2)
            session->queueSpell(turn / 3 % 5, {20 + turn / 4, 40});
        // By turn 5 every hero has been queued. One that has fallen is passed over.
        if (turn >= 5 && session->getAttackerInfo()[turn % 5]->isLiving())
            session->pushSkill(session->getAttackerInfo()[turn % 5]);
        // Only turns get this far, so the first surrender comes at frame 1210, not 1200.
        if (frame >= kSurrenderFrame)
            session->doEndBattle();
    }

    void expectEveryKindOfAction()
    {
        std::set<BATTLE_ACTION> kinds;
        // A log counts by its first action, so each one needs at least one entry.
        for (const std::vector<MSG_ACTION_INFO>& log : takeLogs())
            kinds.insert(log.front().action);
        EXPECT_EQ(kinds.size(), 6u);
        EXPECT_GT(world().getDestroyPercent(), 0);
    }
};
} // namespace

TEST_F(ReplayFidelityTest, HoldsAtEverySpeedWithAndWithoutModels)
{
    useRealModels(true);
    const Trace live = fightLive();
    expectEveryReplayFollows(live, recordedReplay());
}

TEST_F(ReplayFidelityTest, HoldsInAnotherProcess)
{
    // In this style the statement runs in a new process, which first runs the test up to here: hence no overwriting.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("BRINDLE_REPLAY_FOLDER", m_content.path().c_str(), /*overwrite*/ 0);
    // The test's process sets the variable to its own scratch folder and the new process inherits
    // it, so both get the same folder, whatever the new one's m_content is.
    const std::string folder = std::getenv("BRINDLE_REPLAY_FOLDER");
    const auto fightAndHandOver = [&] {
        std::ostringstream states;
        // The fight has to come first, since it is what makes the file that recordedReplay()
        // unpacks.
        std::ranges::copy(fightLive(), std::ostream_iterator<std::uint64_t>(states, " "));
        engine::Files::write(folder + "states", states.str());
        engine::Files::write(folder + "records", recordedReplay());
        // _Exit() runs no destructors, so the new process has to remove its own scratch folder.
        // Its exit code carries the failed expectations to ASSERT_EXIT.
        std::filesystem::remove_all(m_content.path());
        std::_Exit(HasFailure());
    };
    ASSERT_EXIT(fightAndHandOver(), testing::ExitedWithCode(0), "");

    std::ifstream states(folder + "states");
    const Trace live(std::istream_iterator<std::uint64_t>(states), {});
    // With an empty trace the comparison loop would end at once and prove nothing.
    ASSERT_FALSE(live.empty());
    expectEveryReplayFollows(live, engine::Files::read(folder + "records").value());
}
