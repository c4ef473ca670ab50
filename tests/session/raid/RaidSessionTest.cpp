/*
 * Follows a battle through the session, from the request and the server's reply through scouting
 * and the fight to the report and the way home. An accepted reply opens the battle, the set-up
 * frames fill it, and a data-ready message of the same kind starts the clock. The end is sent in
 * two parts: the log in the step that ends the fight, the report in a later advance. The session
 * and world are shared, so tests also check that the next battle, a refusal or a reload inherits
 * nothing it should not.
 */
#include "RaidTest.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "data/world/PveLevelConfigMgr.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "ui/text/Localised.h"

#include <filesystem>

using namespace testing;
using enum eBATTLE_EVENT;

namespace
{
using RaidSessionTest = RaidTest;

E_Game_State gameState()
{
    return GameLogic::singleton()->GetState();
}
} // namespace

TEST_F(RaidSessionTest, GoesFromTheRequestToScouting)
{
    session->requestBattle(BATTLE_TYPE::Raid, kAnyOpponent, 3);
    EXPECT_THAT(server.takeRequests(), ElementsAre("2650: 02000000 00000000 ffffffff ffffffff 03000000 00000000"));

    // The request alone does not open the battle; the accepted reply does, and changes the game
    // state with it.
    server.deliver(reply(2));
    EXPECT_EQ(session->getCurBattleState(), eBATTLE_TYPE::Entered);
    EXPECT_EQ(gameState(), E_Game_State::Raid);
    // An id of 1 << 40 would come out as 0 if only its lower 32 bits were kept.
    server.deliver(serverFrame(2653, 116).text(4, 44, "Maren").i64(48, 1LL << 40).i32(68, 2400));
    for (const MessageWriter& message : smallRaid())
        server.deliver(message);
    // Steps before the start do not count: the battle time is still 0 once scouting begins.
    step(5);
    // The kind differs from the one that was opened, so the message does not start the raid.
    server.deliver(dataReady(/*arena*/ 4));
    EXPECT_FALSE(session->isBattleStart());

    server.deliver(dataReady(2));
    EXPECT_EQ(session->getCurBattleState(), eBATTLE_TYPE::Scouting);
    EXPECT_THAT(events, ElementsAre(Entered, PlayerInfo, BuildingsPlaced, FlagsReady, AttackersReady, Started));
    EXPECT_STREQ(session->getPlayerName(), "Maren");
    EXPECT_EQ(session->getTargetUerId(), 1LL << 40);
    EXPECT_EQ(world().getBattleTime(), 0);

    server.deliver(heroes(2656, {4}));
    EXPECT_THAT(session->getAttackerInfo(), SizeIs(3)) << "the set-up is over";
}

TEST_F(RaidSessionTest, IgnoresWhatIsNotItsOwnAndShowsRefusals)
{
    // A visit is not a battle, so the set-up and the start message after it find nothing to fill.
    server.deliver(reply(/*visit*/ 1));
    for (const MessageWriter& message : smallRaid())
        server.deliver(message);
    server.deliver(dataReady(2));
    EXPECT_EQ(lastTip(), "");

    // The kind chooses the family of texts and the error completes the key: kind 2 with error 2
    // gives f_i_raid_2, kind 3 with error 1 gives f_i_pve_1.
    server.deliver(reply(2, /*error*/ 2));
    EXPECT_EQ(lastTip(), textOf("f_i_raid_2").str());
    server.deliver(reply(3, /*error*/ 1));
    EXPECT_EQ(lastTip(), textOf("f_i_pve_1").str());
    EXPECT_FALSE(session->isVolid());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(RaidSessionTest, HidesTheNameOfAnAnonymousOpponent)
{
    server.deliver(reply(2));
    server.deliver(serverFrame(2653, 116).text(4, 44, "Secret").u8(112, 1));
    EXPECT_THAT(session->getPlayerName(), AllOf(StrNe("Secret"), StrNe("")));
    server.deliver(serverFrame(2653, 116));
    EXPECT_EQ(session->getPlayerName(), textOf("i_player_nemo").str());
}

TEST_F(RaidSessionTest, TheClockStartsAndEndsTheFight)
{
    begin();
    // 26 steps are 1040 ms and still show 30; the first Clock event comes with the 27th.
    step(26);
    EXPECT_EQ(session->getRemainTime(), 30);
    step();
    EXPECT_THAT(events, ElementsAre(Clock));
    EXPECT_EQ(session->getRemainTime(), 28);

    // Together with the 27 steps above this makes 750, or 30 s of scouting. The clock runs out
    // only in the step after, which starts the fight.
    step(750 - 27);
    EXPECT_FALSE(session->isNeedOver());
    step();
    EXPECT_TRUE(session->isBattleVolid());
    EXPECT_THAT(takeRequestIds(), ElementsAre(2660, 2661));
    EXPECT_FALSE(Stage::singleton()->isReleaseResource());

    runToEnd();
    // The 30 s of scouting count too, so the fight itself has lasted 180 s.
    EXPECT_EQ(world().getBattleTime(), 210'000);
    EXPECT_EQ(countOf(Ended), 1);
    EXPECT_THAT(takeRequestIds(), ElementsAre(2661)) << "the report waits for a later frame";
    advance();
    EXPECT_THAT(takeRequestIds(), ElementsAre(2662, 2666));
    EXPECT_TRUE(Stage::singleton()->isReleaseResource());
}

TEST_F(RaidSessionTest, AWonRaidIsReportedOnce)
{
    begin();
    for (const int slot : {0, 1, 2})
        session->queueHero(slot, kOnStrip);
    runToEnd();
    // The battle is over already, so neither this call nor the steps add another log or a second
    // report.
    session->doEndBattle();
    step(3);
    EXPECT_GE(countOf(StarGained), 3);
    EXPECT_EQ(countOf(DestroyPercent), 3);
    EXPECT_GT(countOf(ResourceLooted), 0);
    EXPECT_THAT(takeLogs(), SizeIs(3));

    advance();
    // Numbers are little-endian: in the 2665 message a count of 2 is followed by the pairs 2, 200
    // and 3, 100, since c8 is 200 and 64 is 100.
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("2662: ffffffff ffffffff ffffffff ffffffff 03000000 01000002 00000300 00000000 0000",
                            StartsWith("2664: 00000000 00000000 ffffffff ffffffff ffffffff ffffffff 03000000"),
                            "2665: 00000000 00000000 ffffffff ffffffff 00000000 00000000 02000000 "
                            "02000000 c8000000 03000000 64000000 00000000",
                            "2666: 02000000 00000000 00000000 00000000 64000000 01000000"));
}

TEST_F(RaidSessionTest, EachKindHasItsStateItsReportAndItsWayHome)
{
    using enum E_Game_State;
    const struct
    {
        int type;
        E_Game_State during;
        bool reports;
        E_Game_State after;
    } kinds[] = {{2, Raid, true, OwnCity},  {3, Pve, true, WorldMap}, {5, Raid, true, WorldMap},
                 {6, Pve, false, WorldMap}, {9, Pve, false, OwnCity}, {10, Pve, false, OwnCity}};
    // Nothing falls in these battles, so no lists of buildings or loot join the report. Kinds that
    // do not report still send the log and the closing 2666.
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.type);
        begin(kind.type);
        EXPECT_EQ(gameState(), kind.during);
        EXPECT_GT(SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Battle)->GetMapWidth(), 0);
        session->doEndBattle();
        step();
        advance();
        EXPECT_EQ(takeRequestIds(), (kind.reports ? std::vector{2661, 2662, 2666} : std::vector{2661, 2666}));

        session->backHome();
        EXPECT_EQ(gameState(), kind.after);
        EXPECT_FALSE(session->isVolid());
        EXPECT_EQ(SceneManager::GetInstance()->GetBattleScene(), nullptr);
    }
}

TEST_F(RaidSessionTest, OnlyARaidWithADeploymentLeavesAReplayFile)
{
    const auto leavesFile = [&](int type, bool deploys) {
        begin(type);
        if (deploys)
            session->queueSpell(0, kOnStrip);
        step();
        session->doEndBattle();
        step();
        // is_empty throws if the folder does not exist, so this also relies on the folder being
        // there after a battle that wrote nothing.
        return !std::filesystem::is_empty(m_content.path() + "UP");
    };
    EXPECT_FALSE(leavesFile(2, false));
    EXPECT_FALSE(leavesFile(3, true));
    EXPECT_FALSE(leavesFile(5, true));
    // Comes last, because its file stays in the folder and would spoil the checks above.
    EXPECT_TRUE(leavesFile(2, true));
}

TEST_F(RaidSessionTest, APveBattleIsNamedAfterItsLevel)
{
    server.deliver(reply(3, 0, /*stage*/ 102));
    server.deliver(serverFrame(2687));
    ASSERT_NE(session->getCurPveConfig(), nullptr);
    EXPECT_EQ(session->getCurPveConfig()->id, 102);
    EXPECT_EQ(session->getPlayerName(), textOf("stage_102").str());
    EXPECT_THAT(events, ElementsAre(Entered, PlayerInfo));

    // A stage without a configuration clears the previous one, but the battle is opened all the
    // same.
    server.deliver(reply(3, 0, kUnknownId));
    EXPECT_EQ(session->getCurPveConfig(), nullptr);
    EXPECT_TRUE(session->isVolid());
}

TEST_F(RaidSessionTest, DoubleSpeedLastsForOneBattle)
{
    begin();
    session->addRate();
    // At double rate a step runs two frames, so three steps make six.
    step(3);
    EXPECT_EQ(world().getBattleFrame(), 6);
    session->addRate();
    EXPECT_EQ(session->getRate(), 1);

    // Leaves both the double rate and an undelivered hero order behind, so that the next battle
    // could inherit them.
    session->addRate();
    session->queueHero(0, kOnStrip);
    session->requestNextBattle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2652: 02000000"));
    begin();
    step();
    EXPECT_EQ(world().getBattleFrame(), 1);
    EXPECT_FALSE(session->isHeroLay(0));
    EXPECT_FALSE(session->isNeedOver());
}

TEST_F(RaidSessionTest, AReloadLeavesNothingOfTheBattle)
{
    // The battle is interrupted while the next opponent is awaited, with an order still queued,
    // with a hero and a flag on the field, and after its end with the report still to be sent.
    const std::function<void()> stages[] = {
        [&] { session->requestNextBattle(); },
        [&] { session->queueHero(0, kOnStrip); },
        [&] {
            session->queueHero(0, kOnStrip);
            session->queueFlag(0, kOnStrip);
            step(20);
        },
        [&] {
            session->doEndBattle();
            step();
        },
    };
    for (const auto& reachStage : stages)
    {
        begin();
        reachStage();
        // Drops what was sent so far, so the check below sees only what the reload or the
        // following frame sends, such as a late report.
        server.takeFrames();
        CSystemEnvironment::singleton()->onReload();
        advance();
        EXPECT_FALSE(session->isVolid());
        EXPECT_THAT(session->getAttackerInfo(), IsEmpty());
        EXPECT_THAT(world().getToyList(CAMP_TYPE::Defender), IsEmpty());
        EXPECT_THAT(takeRequestIds(), IsEmpty());
        EXPECT_TRUE(Stage::singleton()->isReleaseResource());
    }
}

// The battle world's end counts only for its two reasons, read unsigned; what it forwards keeps its own parameter.
TEST_F(RaidSessionTest, OnlyTheTwoReasonsOfTheWorldEndTheBattle)
{
    struct Params : IBattleListener
    {
        void onBattle(eBATTLE_EVENT event, ToyParam* param) override { heard.emplace_back(event, param); }
        std::vector<std::pair<eBATTLE_EVENT, ToyParam*>> heard;
    } params;
    session->RegListener(&params);
    begin();
    // Forgets the events of the set-up; only the forwarded ones are to be compared.
    params.heard.clear();
    // Compared as signed, -1 would pass a test for at most 1; as unsigned it is the largest value
    // and is refused like 2.
    for (ToyParam reason : {ToyParam{2, 0}, ToyParam{-1, 0}})
    {
        session->onToyManageEvent(eEVENT::BattleOver, reason);
        EXPECT_TRUE(session->isBattleStart()) << reason.first;
    }
    ToyParam param{3, 40};
    for (const eEVENT event : {eEVENT::StarGained, eEVENT::ResourceLooted, eEVENT::DestroyPercent})
        session->onToyManageEvent(event, param);
    // The addresses are compared, not the contents, so a forwarded copy with equal numbers would
    // fail.
    EXPECT_THAT(params.heard,
                ElementsAre(Pair(StarGained, &param), Pair(ResourceLooted, &param), Pair(DestroyPercent, &param)));
    ToyParam won{1, 0};
    session->onToyManageEvent(eEVENT::BattleOver, won);
    EXPECT_TRUE(session->isBattleEnd());
    session->UnRegListener(&params);
}
