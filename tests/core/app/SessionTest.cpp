/*
 * Checks a running session from the game login to its end: loading, the player's values, the
 * heartbeat and suspension rules, the map on the stage, logic runners and statistics. Tests
 * deliver server frames, let virtual time pass with run() or a single long frame(), and compare
 * the state, the alert and the requests sent. takeRequests() also empties the record, so calling
 * it before an action leaves just what that action sends. One second of run() is 40 frames of 25
 * ms.
 */
#include "Engine/base/Clock.h"
#include "Engine/base/Director.h"
#include "core/CContinualRunner.h"
#include "core/SSTimer.h"
#include "core/app/CUserCollection.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "core/app/VersionManager.h"
#include "net/CoreRequests.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "screens/login/LoginUI.h"
#include "support/LaunchedGame.h"
#include "ui/frames/AlertFrame.h"

namespace
{
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Session = LaunchedGame;

E_Game_State state()
{
    return GameLogic::singleton()->GetState();
}

std::string percentShown()
{
    return LoginUI::singleton()->member("m_pTextPro").text();
}

TEST_F(Session, LoadingWaitsForTheRoleAndThenAsksForTheFeatureData)
{
    launchConnected();
    m_server->deliver(serverFrame(505, 8));
    run(5s);
    EXPECT_EQ(percentShown(), "83%");
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("1005: 05040302 01000000"));

    // A role for another user id is ignored, so loading stays at 83%. The right role brings 100%
    // in the next frame, and the state changes one frame later, so the full bar is shown once
    // before the city opens.
    m_server->deliver(role().i64(8, kUserId + 1));
    run(1s);
    EXPECT_EQ(percentShown(), "83%");

    m_server->deliver(role());
    frame();
    EXPECT_EQ(percentShown(), "100%");
    EXPECT_EQ(state(), E_Game_State::Loading);
    frame();
    EXPECT_EQ(state(), E_Game_State::OwnCity);

    std::vector<std::string> requests = m_server->takeRequests();
    // Only the first three requests and their order are fixed here. Were there fewer, resize()
    // would add empty strings and the comparison would fail.
    requests.resize(3);
    EXPECT_THAT(requests, ElementsAre("1016", "1832", "2726: 05040302 01000000"));
}

TEST_F(Session, ARefusedGameLoginKeepsTheCodeWithItsAlertAndSendsNothing)
{
    launchConnected();
    m_server->deliver(serverFrame(505, 8).u8(4, 3));

    EXPECT_EQ(alertText(), textOf("error_35"));
    EXPECT_THAT(AlertFrame::singleton()->GetValues(), ElementsAre(3));
    EXPECT_EQ(state(), E_Game_State::Login);
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
}

TEST_F(Session, TheRoleFillsThePlayerUnlessItIsBanned)
{
    launchConnected();
    MessageWriter message = role();
    // Most numbers come back as sent, but the level is sent one lower than it is shown: 199 at
    // offset 53 reads as 200. The distinct values reveal two fields that are swapped.
    message.i32(16, 1).text(20, 32, "Rowan").u8(52, 4).u8(53, 199).u32(56, 11).i32(60, 12).i32(64, 13).i32(68, 14);
    message.i32(72, 15).u32(76, 16).i32(84, 17).i32(88, 18).i32(92, 19).u8(99, 3).u32(100, 20).u32(120, 21);
    message.u32(124, 22).u32(128, 1'000'000);
    const Player& player = *GetMainPlayer();

    // Byte 97 marks the ban. With it set, the name stays empty and the player is not logged in,
    // and the same message with the byte cleared then fills the same Player object.
    m_server->deliver(message.u8(97, 1));
    EXPECT_EQ(alertText(), textOf("error_33"));
    EXPECT_TRUE(player.isNewPlayerFlag());
    EXPECT_FALSE(player.IsLogined());
    EXPECT_STREQ(player.GetName(), "");

    m_server->deliver(message.u8(97, 0));
    EXPECT_TRUE(player.IsLogined());
    EXPECT_STREQ(player.GetName(), "Rowan");
    EXPECT_THAT((std::vector<int64_t>{player.GetHead(), player.GetLevel(), player.GetExp(), player.GetCredit(),
                                      player.GetMoney(), player.GetCrystal(), player.GetHonorPoint(),
                                      player.GetBattlePower(), player.getForce(), player.getOrbitTokens(),
                                      player.getArenaTokens(), player.GetBuildingQueueMax(), player.GetProtectEndTime(),
                                      player.GetMutetime(), player.GetLogoutTime()}),
                ElementsAre(4, 200, 11, 12, 13, 14, 15, 16, 17, 18, 19, 3, 20, 21, 22));
    frame();
    EXPECT_EQ(SSTimer::getServerTime(), 1'000'000u);
}

TEST_F(Session, PlayerValuesGoByTheirKind)
{
    enterCity();
    // Each kind carries twice its own number, so a value in the wrong place shows: kind 9 must
    // give 18 orbit tokens. Kinds 6, 8 and 13 are sent without a check of their own. Message 1052
    // is separate, and its 59 reads back as 60.
    for (const int kind : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13})
        m_server->deliver(serverFrame(1006, 12).i32(4, kind).i32(8, kind * 2));
    m_server->deliver(serverFrame(1052, 8).i32(4, 59));

    const Player& player = *GetMainPlayer();
    EXPECT_THAT(
        (std::vector<int64_t>{player.GetCredit(), player.GetMoney(), player.GetCrystal(), player.GetBattlePower(),
                              player.GetHonorPoint(), player.getOrbitTokens(), player.getArenaTokens(),
                              player.getForce(), player.GetProtectEndTime(), player.getForceCDTime()}),
        ElementsAre(2, 4, 6, 8, 10, 18, 20, 22, 24, 60));

    m_server->takeRequests();
    RequestGainresBuilding(7);
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("1319: 07000000"));
}

TEST_F(Session, TheCityRunsEverySecondFrameAndStartsOverAfterTheClockWasSetBack)
{
    struct City : IContinualRunner
    {
        void onContinualRun() override { ++runs; }
        int runs = 0;
    } city;
    enterCity();
    GetMainPlayer()->setCityRunner(&city);

    run(1s);
    EXPECT_EQ(city.runs, 20);
    m_server->takeRequests();

    // The first frame after the set-back only restarts the battle tick, which then runs on frames 3, 5, ... 39, and
    // the heartbeat, whose time is not up, stays unsent.
    engine::Clock::useVirtualTime(engine::Clock::wallSeconds() - 3600);
    run(1s);
    EXPECT_EQ(city.runs, 20 + 19);
    EXPECT_THAT(m_server->takeRequests(), testing::Not(Contains("1003")));
    EXPECT_EQ(state(), E_Game_State::OwnCity);
    // The runner lives on this function's stack, so the player has to let go of it before the test
    // returns.
    GetMainPlayer()->setCityRunner(nullptr);
}

TEST_F(Session, OnlyAGapOfThirtySecondsIsASuspension)
{
    enterCity();
    frame(29'999ms);
    EXPECT_EQ(state(), E_Game_State::OwnCity);
    EXPECT_THAT(m_server->takeRequests(), Contains("1003"));

    // The heartbeat is still unanswered, but no answer could have been read during this gap.
    frame(20s);
    EXPECT_EQ(state(), E_Game_State::OwnCity);

    // Exactly 30 s already counts as a suspension, where 29,999 ms did not. It drops the
    // connection without an alert, and the next frame starts again at the login server.
    frame(30s);
    EXPECT_EQ(state(), E_Game_State::Login);
    EXPECT_FALSE(m_server->isConnected());
    EXPECT_EQ(alertText(), "");
    frame();
    EXPECT_EQ(GameLogic::singleton()->GetConSrvStep(), E_ConSrvStep::LoginServer);
    m_web.exchange();
}

TEST_F(Session, AHeartbeatThatWaitedBehindARequestIsAwaitedFromWhenItLeft)
{
    enterCity();
    m_server->takeRequests();
    // One request a frame goes out, so this one goes ahead of the heartbeat that falls due in the same frame.
    RequestGetWorldChat();
    frame(29'999ms);
    // The heartbeat leaves in the first frame after a gap in which nothing could be read or sent.
    frame(20s);
    std::vector<std::string> requests = m_server->takeRequests();
    requests.resize(2);
    EXPECT_THAT(requests, ElementsAre("1013: 00000000", "1003"));

    // Its answer is read one frame after it left at the soonest.
    frame();
    EXPECT_EQ(state(), E_Game_State::OwnCity);
    EXPECT_EQ(alertText(), "");

    // The next falls due 30 s after the last did and leaves at once; unanswered, it ends the session once 15 s and
    // the last frame's 25 ms have passed.
    run(9'975ms);
    EXPECT_THAT(m_server->takeRequests(), Contains("1003"));
    // The heartbeat left in the last frame of the run above, so after these 15 s the wait is just
    // not over. The one frame more ends the session, and unlike a suspension this shows an alert.
    run(15s);
    EXPECT_EQ(state(), E_Game_State::OwnCity);
    frame();
    EXPECT_EQ(state(), E_Game_State::Login);
    EXPECT_NE(alertText(), "");
}

TEST_F(Session, TheServerTimeOfTheHeartbeatAnswerEndsTheWait)
{
    enterCity();
    run(30s);
    EXPECT_THAT(m_server->takeRequests(), Contains("1003"));

    // Setting the server time stands for the heartbeat's answer. The 20 s that follow are longer
    // than the 15 s an unanswered heartbeat is given.
    Stage::singleton()->SetServerTime(1'700'000'000u);
    run(20s);
    EXPECT_EQ(state(), E_Game_State::OwnCity);
    EXPECT_EQ(alertText(), "");
}

TEST_F(Session, NoWatchdogRunsBeforeTheLogin)
{
    launchConnected();
    // In the city a gap of this length would be a suspension. Before the login it brings neither
    // an alert nor a heartbeat.
    frame(20min);
    frame();

    EXPECT_EQ(alertText(), "");
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
}

TEST_F(Session, EachStateHasItsMapOnTheStage)
{
    enterCity();
    GameLogic* logic = GameLogic::singleton();
    const engine::Node* home = SceneManager::GetInstance()->GetSelfScene()->GetMapLayer();
    EXPECT_FALSE(logic->SetGameState(E_Game_State::OwnCity));
    EXPECT_FALSE(logic->SetGameState(E_Game_State::None));

    // AttackAgain keeps the home map on the stage, while Arena takes it off and puts its own map
    // there. Going back must leave a single child, or maps would pile up with each change.
    logic->SetGameState(E_Game_State::AttackAgain);
    EXPECT_EQ(home->getParent(), Stage::singleton());
    logic->SetGameState(E_Game_State::Arena);
    EXPECT_EQ(home->getParent(), nullptr);
    EXPECT_EQ(SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Arena)->getParent(), Stage::singleton());
    logic->SetGameState(E_Game_State::OwnCity);
    EXPECT_THAT(Stage::singleton()->getChildren(), testing::SizeIs(1));
    EXPECT_EQ(home->getParent(), Stage::singleton());
}

TEST_F(Session, AClientOlderThanRequiredQuitsAtTheCity)
{
    launchConnected();
    VersionManager::singleton()->setRequiredVersion("1.3");

    // The result is true although the state stays Login: the call is accepted, but the version
    // check ends the program instead of opening the city.
    EXPECT_TRUE(GameLogic::singleton()->SetGameState(E_Game_State::OwnCity));
    EXPECT_EQ(state(), E_Game_State::Login);
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

TEST(LogicRunners, MayLeaveWhileTheyRun)
{
    struct Runner : ILogicRunner
    {
        void Run() override
        {
            // The count is raised before it is compared, so runsWanted 0 never matches and such a
            // runner stays. The others cover leaving from inside Run() and being destroyed while
            // registered, after which Update() must not call the runner. One added twice still
            // runs once per update.
            if (++runs == runsWanted)
                GameLogic::singleton()->RemoveRunner(this);
        }
        int runsWanted = 0;
        int runs = 0;
    } once, always;
    once.runsWanted = 1;
    auto destroyed = std::make_unique<Runner>();
    for (Runner* runner : {&once, destroyed.get(), &always, &always})
        GameLogic::singleton()->AddRunner(runner);
    destroyed.reset();

    GameLogic::singleton()->Update();
    GameLogic::singleton()->Update();

    EXPECT_EQ(once.runs, 1);
    EXPECT_EQ(always.runs, 2);
}

TEST_F(Session, StatisticsCarryADigestOfTheDeviceAndTheTimeSinceTheLastReport)
{
    m_content.write("resource/xml/url.xml",
                    R"(<config><url GameID="77" LoginCollect=")" + m_web.host() + R"(/stats;"/></config>)");
    // The session id is this start time in milliseconds, 1000 s giving 1000000. The first report
    // has timer 0 and the second 250, the time since the first. Comparing the whole map also
    // catches a parameter too many.
    engine::Clock::useVirtualTime(1000);
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::AccountRequested);
    engine::Clock::advance(250ms);
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::RoleReceived, 1);
    m_web.exchange();

    ASSERT_EQ(m_web.requests().size(), 2u);
    EXPECT_EQ(m_web.requests()[0].parameter("timer"), "0");
    EXPECT_EQ(m_web.requests()[1].parameters,
              (std::map<std::string, std::string>{{"game_id", "77"},
                                                  {"cookie_id", "913f9c49dcb544e2087cee284f4a00b7"},
                                                  {"session_id", "1000000"},
                                                  {"newbie", "1"},
                                                  {"step", "1008"},
                                                  {"timer", "250"}}));
}
} // namespace
