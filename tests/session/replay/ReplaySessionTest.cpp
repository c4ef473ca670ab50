#include "Engine/base/Log.h"
#include "Engine/base/WeakRef.h"
#include "ReplayTest.h"
#include "core/app/Stage.h"
#include "scene/models/CModel.h"
#include "session/replay/CVideoManager.h"

#include <algorithm>

using enum BATTLE_ACTION;

namespace
{
class ReplaySessionTest : public ReplayTest
{
protected:
    static std::string shortReplay() { return compose({{DeployHero, 2, kOnStrip, 1}, {BattleEnds, 40}}); }

    // Every kind of message and of action, in few bytes.
    static std::string denseReplay()
    {
        return compose({{DeployHero, 0, {9, 36}, 1},
                        {PlaceFlag, 1, {12, 40}, 0, 2},
                        {CastSpell, 2, {14, 36}, 0, kDelayedSpell},
                        {HeroSkill, 30, {}, 1},
                        {BattleEnds, 90}},
                       {serverFrame(2653, 12).text(4, 8, "Unending"),
                        serverFrame(2683, 36).i32(4, 1).u8(24, /*hero*/ 2).i32(32, /*building*/ 2),
                        serverFrame(2680, 96).i32(4, 1).i32(24, kSpikePit).i32(64, 5).i32(68, 1),
                        serverFrame(2684, 36).i32(4, 1).i32(24, /*building*/ 3).i32(28, 10).i32(32, 150),
                        buildings({{1, kGoldStore, {12, 34}, 500},
                                   {2, kHeroCamp, {14, 40}},
                                   {3, kBallista, {16, 34}},
                                   {4, kSpikePit, {10, 36}}}),
                        heroes(2655, {2}), serverFrame(2678, 28).i32(4, 1).i32(24, 2), spells({kDelayedSpell}),
                        heroes(2656, {1})});
    }

    // Whatever the file, it either plays and can be left, or ends in the tip at home.
    void survive(const std::string& records)
    {
        constexpr int kPatience = 100; // A damaged end frame may lie years ahead.
        play(records);
        if (!replay->isDoRun())
        {
            ASSERT_TRUE(wasSentHome());
        }
        for (int tick = 0; tick < kPatience; ++tick)
            replay->run();
        replay->backHome();
        advance();
    }

    void surviveEachByteFlipped(int bits)
    {
        const std::string whole = denseReplay();
        for (size_t at = 0; at < whole.size(); ++at)
        {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(damaged[at] ^ bits);
            ASSERT_NO_FATAL_FAILURE(survive(damaged)) << "byte " << at << " ^ " << bits;
        }
    }

    // Battle `number` of a file of many: a town of as many buildings, and its defender named after it.
    static std::vector<MessageWriter> numberedTown(int number)
    {
        std::vector<SentBuilding> town;
        for (int index = 1; index <= number; ++index)
            town.push_back({index, index == 1 ? kTownHall : kGoldStore, {index % 40 * 2, index / 40 * 4}, 100});
        const std::string name = "Battle " + std::to_string(number);
        return {serverFrame(2653, 48).text(4, 44, name), buildings(town)};
    }

    static std::string timeShown() { return member("replay_raid", "m_pTextCdTime").text(); }
};
} // namespace

TEST_F(ReplaySessionTest, PlaysTheEndFrameAndNoMore)
{
    play(compose({{BattleEnds, 4}}));
    EXPECT_EQ(gameState(), E_Game_State::RaidReplay);
    EXPECT_FALSE(Stage::singleton()->isReleaseResource());
    replay->addRate();
    replay->addRate();
    replay->run();
    EXPECT_EQ(world().getBattleFrame(), 4);
    EXPECT_FALSE(isOpen("video_system"));
    replay->run();
    EXPECT_EQ(world().getBattleFrame(), 5);
    EXPECT_TRUE(isOpen("video_system"));
    EXPECT_TRUE(Stage::singleton()->isReleaseResource());

    // Without an end action the end frame is 0.
    replay->backHome();
    play(compose({}));
    EXPECT_EQ(replay->getRate(), 1);
    playToEnd();
    EXPECT_EQ(world().getBattleFrame(), 1);
}

namespace
{
class RecordEvents : public IRecordListener
{
public:
    RecordEvents() { CRecordRaidManager::singleton()->RegListener(this); }
    ~RecordEvents() { CRecordRaidManager::singleton()->UnRegListener(this); }

    void onRecordEvent(eRECORD_EVENT event) override { seen.push_back(event); }

    std::vector<eRECORD_EVENT> seen;
};
} // namespace

// Entered, ready, the end read; then a clock event each time more than a second has passed (at 1040 and 2080 ms),
// and the last one before the end.
TEST_F(ReplaySessionTest, TellsItsScreensInOrder)
{
    using enum eRECORD_EVENT;
    const RecordEvents events;
    play(compose({{BattleEnds, 60}}));
    EXPECT_THAT(events.seen, testing::ElementsAre(Entered, DataReady, Clock));
    playToEnd();
    EXPECT_THAT(events.seen, testing::ElementsAre(Entered, DataReady, Clock, Clock, Clock, Clock, Ended));
    EXPECT_TRUE(replay->isVolid());
}

TEST_F(ReplaySessionTest, PlaysOnlyRaidsAndPveBattles)
{
    for (const int kind : {2, 3, 5, 6, 9, 10})
    {
        play(compose({{BattleEnds, 3}}, smallRaid(), kind));
        EXPECT_TRUE(replay->isDoRun()) << kind;
        replay->backHome();
    }
    for (const int kind : {1, 4, 7, 8})
    {
        play(compose({{BattleEnds, 3}}, smallRaid(), kind));
        EXPECT_TRUE(wasSentHome()) << kind;
    }
}

// An end action stamped before the battle's timer ran ends the replay at once, with no time left to show.
TEST_F(ReplaySessionTest, AnEndBeforeTheFirstFrameLeavesNoTime)
{
    play(compose({{BattleEnds, -1}}));
    EXPECT_EQ(replay->getRemainTime(), 0);
}

TEST_F(ReplaySessionTest, ShowsTheTimeLeft)
{
    const std::pair<int, TextInfo> cases[] = {{75 * 25, localised("r_f_time_2", 1, 15)},
                                              {59 * 25 + 24, localised("r_f_time_1", 59)},
                                              {10, localised("r_f_time_1", 1)},
                                              {0, localised("r_f_time_1", 0)}};
    for (const auto& [endFrame, text] : cases)
    {
        play(compose({{BattleEnds, endFrame}}));
        EXPECT_EQ(timeShown(), text.m_sText.str());
    }
}

TEST_F(ReplaySessionTest, IgnoresActionsThatNameNothingOrRepeatADeployment)
{
    play(compose({{DeployHero, -1, kOnStrip, 2},
                  {DeployHero, 1, {5, 10}, 2},
                  {DeployHero, 1, kOnStrip, kUnknownId},
                  {HeroSkill, 1, {}, 3},
                  {CastSpell, 1, kOnStrip, 0, kUnknownId},
                  {PlaceFlag, 1, kOnStrip, 0, kUnknownId},
                  {BattleEnds, 14}}));
    replay->run();
    EXPECT_TRUE(replay->isHeroLay(1));
    playToEnd();
    EXPECT_EQ(world().getToyList(CAMP_TYPE::Attacker).size(), 1u + kTroopSize);
    EXPECT_NEAR(replay->getAttackerInfo()[1]->getPos().y, kOnStrip.y, 1);
}

TEST_F(ReplaySessionTest, PlaysAPackagedReplayAgain)
{
    replay->tutorialRecord(m_content.write("tutorial.replay", shortReplay()).c_str());
    playToEnd();
    settle();
    tap("video_system", "m_pReplayBtn");
    settle();
    EXPECT_FALSE(isOpen("video_system"));
    EXPECT_TRUE(isOpen("replay_raid"));
    EXPECT_TRUE(replay->isDoRun());
    EXPECT_TRUE(replay->isTutorial());
    EXPECT_FALSE(replay->isHeroLay(0));
    EXPECT_EQ(gameState(), E_Game_State::RaidReplay);
}

TEST_F(ReplaySessionTest, WhatCannotBePlayedSendsThePlayerHome)
{
    constexpr size_t kHeadSize = 16;
    const std::string good = shortReplay();
    std::string outdated = good;
    ++outdated[4];
    for (const std::string& records : {outdated, good + "?", good.substr(kHeadSize), good.substr(0, kHeadSize),
                                       compose({}, smallRaid(), /*arena*/ 4)})
    {
        play(records);
        EXPECT_TRUE(wasSentHome());
        EXPECT_TRUE(world().getToyList(CAMP_TYPE::Defender).empty());
    }
    play(good);
    EXPECT_TRUE(replay->isDoRun());
}

TEST_F(ReplaySessionTest, ALateDeliveryLeavesARaidAndTheLoginAlone)
{
    begin();
    step(5);
    play(shortReplay());
    play("damaged");
    EXPECT_EQ(gameState(), E_Game_State::Raid);
    EXPECT_EQ(world().getBattleFrame(), 5);

    session->requestNextBattle();
    play(shortReplay());
    EXPECT_EQ(world().getBattleFrame(), 5);

    session->exitBattle();
    GameLogic::singleton()->SetGameState(E_Game_State::Loading);
    play(shortReplay());
    EXPECT_FALSE(replay->isVolid());
    EXPECT_EQ(lastTip(), "");
}

TEST_F(ReplaySessionTest, AReloadLeavesTheReplay)
{
    play(shortReplay());
    replay->run();
    CSystemEnvironment::singleton()->onReload();
    EXPECT_FALSE(replay->isVolid());
    EXPECT_TRUE(world().getToyList(CAMP_TYPE::Defender).empty());
    EXPECT_TRUE(Stage::singleton()->isReleaseResource());
}

TEST_F(ReplaySessionTest, ReadsStopAtTheEndOfTheirRecord)
{
    play(denseReplay());
    EXPECT_STREQ(replay->getPlayerName(), "Unending");
}

TEST_F(ReplaySessionTest, SurvivesAFileCutAtAnyLength)
{
    const std::string whole = denseReplay();
    for (size_t length = 1; length < whole.size(); ++length)
        ASSERT_NO_FATAL_FAILURE(survive(whole.substr(0, length))) << "cut to " << length;
}

// The lowest bit gives ids and sizes that are nearly right, the highest negative ones.
TEST_F(ReplaySessionTest, SurvivesABitFlippedInAnyByte)
{
    surviveEachByteFlipped(0x01);
    surviveEachByteFlipped(0x80);
}

TEST_F(ReplaySessionTest, SurvivesHugeValuesWithRealModels)
{
    useRealModels(true);
    surviveEachByteFlipped(0x7F);
}

TEST_F(ReplaySessionTest, ATownSentAgainAndAgainStandsUpToAThousandBuildings)
{
    useRealModels(true);
    std::vector<SentBuilding> town;
    for (int index = 1; index <= 62; ++index)
        town.push_back({index, index == 1 ? kTownHall : kGoldStore, {index % 40 * 2, index / 40 * 4}, 100});
    // 10 MB of one frame, as long as a recorded frame may be.
    const MessageWriter frame = buildings(town);
    ASSERT_EQ(frame.frame().size(), 1016u);
    play(compose({{BattleEnds, 3}}, std::vector<MessageWriter>(10'000'000 / 1016, frame)));

    // Far more than any town holds.
    EXPECT_THAT(world().getToyList(CAMP_TYPE::Defender), testing::SizeIs(1000));
    EXPECT_TRUE(replay->isDoRun());
    playToEnd();
    EXPECT_TRUE(isOpen("video_system"));
}

namespace
{
// Notes the defender's building models as each battle of a file is ready, after the session has built them.
class TownWatcher : public IVideoListener
{
public:
    TownWatcher() { CVideoManager::singleton()->RegListener(this); }
    ~TownWatcher() { CVideoManager::singleton()->UnRegListener(this); }

    void onUpdateMsg(MsgId id, std::string_view) override
    {
        if (id != MsgId::BattleDataReady)
            return;
        std::vector<engine::WeakRef<engine::Node>>& town = towns.emplace_back();
        for (CToy* building : CToyManager::singleton()->getToyList(CAMP_TYPE::Defender))
        {
            if (auto* model = dynamic_cast<CModel*>(building->getModel()))
                town.emplace_back(model->getRootNode());
        }
    }
    void onFinish(bool) override {}

    static size_t standing(const std::vector<engine::WeakRef<engine::Node>>& town)
    {
        return std::ranges::count_if(town, [](const auto& node) { return node.get() != nullptr; });
    }

    std::vector<std::vector<engine::WeakRef<engine::Node>>> towns;
};

} // namespace

// A replay holds one battle. One that holds many builds each in turn, all in the frame that reads it: each town goes
// when the next battle begins, rather than all of them at the end of that frame.
TEST_F(ReplaySessionTest, AFileOfSeveralBattlesKeepsOnlyTheTownThatPlays)
{
    useRealModels(true);
    std::string records;
    for (int number = 1; number <= 3; ++number)
        records += compose({{BattleEnds, 3}}, numberedTown(number + 1));
    const TownWatcher watcher;
    play(records);

    ASSERT_THAT(watcher.towns, testing::SizeIs(3));
    EXPECT_THAT(watcher.towns[2], testing::SizeIs(4));
    EXPECT_EQ(TownWatcher::standing(watcher.towns[0]), 0u);
    EXPECT_EQ(TownWatcher::standing(watcher.towns[1]), 0u);
    EXPECT_EQ(TownWatcher::standing(watcher.towns[2]), 4u);
    EXPECT_STREQ(replay->getPlayerName(), "Battle 4");
    EXPECT_TRUE(replay->isDoRun());
}

// Each battle of a file costs a town of up to a thousand buildings, all in one frame: past eight, far more than any
// replay holds, the rest of the file is left out and named, and the last battle read plays.
TEST_F(ReplaySessionTest, AFileOfManyBattlesPlaysTheEighthAndLeavesOutTheRest)
{
    constexpr int kMostBattles = 8;
    engine::recordLog();
    std::string records;
    for (int number = 1; number <= kMostBattles + 3; ++number)
        records += compose({{BattleEnds, number}}, numberedTown(number));
    play(records);

    EXPECT_STREQ(replay->getPlayerName(), "Battle 8");
    EXPECT_THAT(world().getToyList(CAMP_TYPE::Defender), testing::SizeIs(kMostBattles));
    EXPECT_TRUE(replay->isDoRun());
    playToEnd();
    EXPECT_EQ(world().getBattleFrame(), kMostBattles + 1);
    EXPECT_TRUE(engine::logContains("holds more than 8 battles"));

    // Another such file is named again; a file of one battle plays as before.
    replay->backHome();
    play(records);
    EXPECT_STREQ(replay->getPlayerName(), "Battle 8");
    replay->backHome();
    play(compose({{BattleEnds, 2}}, numberedTown(kMostBattles + 2)));
    EXPECT_STREQ(replay->getPlayerName(), "Battle 10");
    EXPECT_THAT(world().getToyList(CAMP_TYPE::Defender), testing::SizeIs(kMostBattles + 2));
}
