#include "data/city/BuildingTypeIds.h"
#include "standin/features/army/Heroes.h"
#include "standin/features/city/Town.h"
#include "support/BareClientTest.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

namespace
{
class RaidsTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
    }

    std::vector<int> request(int type, int64_t target)
    {
        std::vector<int> ids = exchange(MessageWriter(MsgId::RequestBattle, 32).i32(8, type).i64(16, target));
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    void logEnd() { exchange(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6)); }

    std::vector<int> finish(int type, int percent, bool townHallFell)
    {
        return exchange(MessageWriter(MsgId::FinishBattle, 32).i32(8, type).i32(24, percent).u8(28, townHallFell));
    }
};
} // namespace

TEST_F(RaidsTest, SetsARaidUpInTheOrderThatTheClientNeeds)
{
    EXPECT_THAT(request(2, -1), ElementsAre(2651, 2653, 2683, 2680, 2684, 2658, 2655, 2678, 2686, 2656, 2659));
    const int64_t firstBattle = last(2651).i64(16);
    const int64_t firstOpponent = last(2653).i64(48);
    EXPECT_NE(firstBattle, 0);

    exchange(MessageWriter(MsgId::NextOpponent, 12).i32(8, 2));
    EXPECT_NE(last(2651).i64(16), firstBattle);
    EXPECT_NE(last(2653).i64(48), firstOpponent);
    EXPECT_THAT(finish(2, 0, false), IsEmpty()) << "the player left while scouting";
}

TEST_F(RaidsTest, AFightCostsForceAndSoldiers)
{
    order({"set", "force", "7"});
    request(2, -1);
    const int troop = last(2656).u8(24 + 13);
    exchange(MessageWriter(MsgId::StartFight, 12).i32(8, 2));
    EXPECT_EQ(last(1006).i32(8), 1);

    logEnd();
    // The fallen go with the finish, before its result.
    EXPECT_THAT(exchange(MessageWriter(MsgId::ReportAttackers, 36).i32(24, 1).u8(28, /*hero*/ 1).u8(30, /*lost*/ 3)),
                IsEmpty());
    const std::vector<int> end = finish(2, 60, true);
    EXPECT_THAT(end, IsSupersetOf({2603, 2667}));
    EXPECT_LT(std::ranges::find(end, 2603), std::ranges::find(end, 2667));
    EXPECT_EQ(last(2603).u8(7), troop - 3);
    EXPECT_EQ(last(2667).u8(8), 2);

    EXPECT_THAT(request(2, -1), ElementsAre(2651));
    EXPECT_NE(last(2651).i32(8), 0);
}

TEST_F(RaidsTest, ALevelPaysItsPrizeOnlyForAWin)
{
    for (const int percent : {30, 100})
    {
        EXPECT_THAT(request(3, 102), AllOf(Contains(2687), Not(Contains(2653))));
        EXPECT_EQ(last(2651).i32(24), 102);
        logEnd();
        finish(3, percent, false);
        EXPECT_EQ(last(2667).i32(12), percent == 100 ? 1000 : 0);
        EXPECT_EQ(last(2667).u8(42), percent == 100 ? 1 : 0);
        EXPECT_EQ(last(2667).i16(40), percent == 100 ? 15 : 0); // world-map tokens
    }
}

// The client reports a raid's end in five messages, from the fallen to the finish. A process killed after any of the
// first four is saved keeps none of the end: the soldiers are all there, and nothing was paid; killed after the finish,
// it keeps all of it.
TEST_F(RaidsTest, ARaidsEndIsKeptWholeOrNotAtAll)
{
    constexpr int kHero = 1;
    constexpr int kFallen = 3;
    constexpr int kLooted = 700;
    start(standin::Scenario::Veteran, /*isKept*/ true);
    for (size_t sent = 1; sent <= 5; ++sent)
    {
        SCOPED_TRACE(sent);
        restart();
        standIn->poll();
        standin::Server& before = standIn->server();
        const int troop = before.feature<standin::Heroes>()->find(kHero)->troop().count;
        const int gold = before.balance(standin::Balance::Gold);
        const int honour = before.balance(standin::Balance::Honour);
        standIn.reset();

        const pid_t game = fork();
        if (game == 0)
        {
            start(standin::Scenario::Veteran, /*isKept*/ true);
            logIn();
            request(2, -1);
            const standin::Town town = standin::Town::ofPlayer(last(2653).i64(48));
            const auto store = std::ranges::find_if(town.buildings, [](const standin::Building& building) {
                return building_type::isOneOf(building_type::kGoldHolders, building.type) &&
                       building.stock() >= kLooted;
            });
            if (store == town.buildings.end())
                _exit(EXIT_FAILURE);
            exchange(MessageWriter(MsgId::StartFight, 12).i32(8, 2));
            logEnd();
            const MessageWriter end[] = {
                MessageWriter(MsgId::ReportAttackers, 36).i32(24, 1).u8(28, kHero).u8(30, kFallen),
                MessageWriter(MsgId::ReportDefenders, 36),
                MessageWriter(MsgId::ReportDestroyedBuildings, 40),
                MessageWriter(MsgId::ReportLoot, 44).i32(32, 1).u16(36, store->index).i32(40, kLooted),
                MessageWriter(MsgId::FinishBattle, 32).i32(8, 2).i32(24, 60).u8(28, /*townHallFell*/ 1),
            };
            for (size_t index = 0; index < sent; ++index)
                exchange(end[index]);
            // Each request's changes are saved before its answer has gone.
            raise(SIGKILL);
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the fight could not be set up";

        start(standin::Scenario::Veteran, /*isKept*/ true);
        standIn->poll();
        standin::Server& after = standIn->server();
        const bool isWhole = sent == 5;
        EXPECT_EQ(after.feature<standin::Heroes>()->find(kHero)->troop().count, isWhole ? troop - kFallen : troop);
        EXPECT_EQ(after.balance(standin::Balance::Gold), isWhole ? gold + kLooted : gold);
        EXPECT_EQ(after.balance(standin::Balance::Honour), isWhole ? honour + 2 * 10 : honour) << "two stars";
    }
}

// The client reports the lesson only once the player is home again: its win finishes it at the server, so that the
// next login, after a cut or a restart, leads on to the next lesson.
TEST_F(RaidsTest, TheTutorialsFightPaysOnlyItsFirstWinWhichFinishesItsLesson)
{
    start(standin::Scenario::New, /*isKept*/ true);
    const auto finishedLessons = [this] {
        std::set<int> lessons;
        const MessageReader finished = last(1111);
        for (int i = 0; i < finished.i32(4); ++i)
            lessons.insert(finished.i32(16 + 4 * i));
        return lessons;
    };
    logIn();
    EXPECT_THAT(finishedLessons(), IsEmpty());
    const auto fight = [this](int percent) {
        request(10, -1);
        logEnd();
        finish(10, percent, /*townHallFell*/ true);
        return last(2667);
    };
    EXPECT_EQ(fight(0).i32(12), 0) << "a lost fight pays nothing, and the next win still pays";
    logIn();
    EXPECT_THAT(finishedLessons(), IsEmpty()) << "a lost fight finishes no lesson";
    const MessageReader firstWin = fight(100);
    EXPECT_EQ(firstWin.u8(8), 3);
    EXPECT_GT(firstWin.i32(12), 0);
    EXPECT_GT(firstWin.i16(32), 0);

    for (const bool isRestarted : {false, true})
    {
        if (isRestarted)
            restart();
        logIn();
        // The sample script's first raid is the task of its third lesson.
        EXPECT_THAT(finishedLessons(), ElementsAre(3));
        const MessageReader again = fight(100);
        EXPECT_EQ(again.u8(8), 3) << "the result still shows what the fight reached";
        EXPECT_EQ(again.u8(9), 100);
        for (const size_t paid : {12, 16, 28})
            EXPECT_EQ(again.i32(paid), 0) << "offset " << paid;
        EXPECT_EQ(again.i16(32), 0) << "trophies";
        EXPECT_EQ(again.u8(42), 0) << "drops";
    }
}

namespace
{
// The towns offered, as the raid screen shows their owners, powers and heroes.
class RaidTargetsTest : public BareClientTest
{
protected:
    struct Target
    {
        int64_t owner = 0;
        int power = 0;
        int strongestHero = 0;
    };

    // Three raids from the city, then "Next target" again and again.
    std::vector<Target> offered(standin::Scenario scenario, int count)
    {
        start(scenario);
        logIn();
        ownPower = last(507).i32(76);
        order({"set", "gold", "100000"});
        std::vector<Target> targets;
        for (int raid = 0; raid < count; ++raid)
        {
            const std::vector<int> ids = raid < 3
                                             ? exchange(MessageWriter(MsgId::RequestBattle, 32).i32(8, 2).i64(16, -1))
                                             : exchange(MessageWriter(MsgId::NextOpponent, 12).i32(8, 2));
            EXPECT_THAT(ids, Contains(2653)) << raid;
            Target& target = targets.emplace_back(Target{last(2653).i64(48), last(2653).i32(68), 0});
            const MessageReader heroes = last(2655);
            for (int hero = 0; hero < heroes.i32(4); ++hero)
                target.strongestHero = std::max<int>(target.strongestHero, heroes.u8(24 + 20 * hero + 1));
            if (raid < 2)
                exchange(MessageWriter(MsgId::FinishBattle, 32).i32(8, 2));
        }
        return targets;
    }

    int ownPower = 0;
};
} // namespace

// After the croft of his first raid, a new player meets towns within two and a half times his power, and heroes of
// his own levels, and more than a few of them.
TEST_F(RaidTargetsTest, ANewPlayerMeetsTownsNearHisPower)
{
    const std::vector<Target> targets = offered(standin::Scenario::New, 14);
    ASSERT_GT(ownPower, 0);
    std::set<int64_t> owners;
    for (size_t raid = 1; raid < targets.size(); ++raid)
    {
        EXPECT_LE(targets[raid].power * 2, ownPower * 5) << raid;
        EXPECT_LE(ownPower * 2, targets[raid].power * 5) << raid;
        EXPECT_LE(targets[raid].strongestHero, 3) << raid;
        owners.insert(targets[raid].owner);
    }
    EXPECT_GE(owners.size(), 4u);
}

// The veteran is a match for the hamlet and the fortress, which he meets in turn from the city.
TEST_F(RaidTargetsTest, TheVeteranMeetsTheHamletAndTheFortressInTurn)
{
    const std::vector<Target> targets = offered(standin::Scenario::Veteran, 3);
    EXPECT_EQ(targets[0].owner, 200020);
    EXPECT_EQ(targets[1].owner, 200001);
    EXPECT_EQ(targets[2].owner, 200020);
}

// Heroes sent on an extortion leave the raid team, and the line-up is told; while they are away none of them fights,
// even one put back into the team, also on a level of the world map. Back from it, they take their places again.
TEST_F(RaidsTest, HeroesAwayOnAnExtortionDoNotFight)
{
    const auto attackers = [this](int type, int64_t target) {
        request(type, target);
        std::vector<int> ids;
        const MessageReader list = last(2656);
        for (const MessageReader& hero : list.records(24, 20, list.i32(4)))
            ids.push_back(hero.u8(0));
        finish(type, 0, false);
        return ids;
    };
    const auto join = [this](int heroId) {
        exchange(MessageWriter(MsgId::AddTeamMember, 16).i32(8, /*raids*/ 1).i32(12, heroId));
    };
    ASSERT_THAT(attackers(2, -1), ElementsAre(1, 2, 3)) << "the veteran's raid team";

    constexpr int kVenue = 102;
    const std::vector<int> answers =
        exchange(MessageWriter(MsgId::SendExtortHeroes, 24).i32(8, kVenue).i32(12, 1).i32(16, 3));
    ASSERT_THAT(answers, Contains(static_cast<int>(MsgId::ExtortCoolDowns)));
    ASSERT_THAT(answers, Contains(static_cast<int>(MsgId::TeamInfo)));
    const MessageReader team = last(static_cast<int>(MsgId::TeamInfo));
    EXPECT_EQ(team.i32(4), 1);
    EXPECT_THAT((std::vector<int>{team.i32(8), team.i32(12), team.i32(16)}), ElementsAre(2, 0, 0));
    const MessageReader rests = last(static_cast<int>(MsgId::ExtortCoolDowns));
    int away = 0;
    for (const MessageReader& rest : rests.records(8, 8, rests.i32(4)))
        away = std::max(away, rest.i32(4));
    ASSERT_GT(away, 60);
    EXPECT_THAT(attackers(2, -1), ElementsAre(2));

    // The client, which has put him in already, is told the team as it stands and why.
    const std::vector<int> refused = exchange(MessageWriter(MsgId::AddTeamMember, 16).i32(8, /*raids*/ 1).i32(12, 1));
    ASSERT_THAT(refused, Contains(static_cast<int>(MsgId::TeamInfo)));
    const MessageReader stands = last(static_cast<int>(MsgId::TeamInfo));
    EXPECT_EQ(stands.i32(4), 1);
    EXPECT_THAT((std::vector<int>{stands.i32(8), stands.i32(12), stands.i32(16)}), ElementsAre(2, 0, 0));
    ASSERT_THAT(refused, Contains(static_cast<int>(MsgId::ServerMessage)));
    const MessageReader why = last(static_cast<int>(MsgId::ServerMessage));
    EXPECT_EQ(why.u8(4), /*a tip*/ 2);
    EXPECT_EQ(why.text(5, 64), "o_lineup_hero_away");
    const int minutes = away / 60;
    char rest[16];
    std::snprintf(rest, sizeof rest, "%dm%02ds", minutes, away % 60);
    EXPECT_EQ(why.text(69, 16), rest) << "no time has passed";
    EXPECT_THAT(attackers(2, -1), ElementsAre(2)) << "put back while away";
    EXPECT_THAT(attackers(3, 102), ElementsAre(2)) << "a stage of the map";

    clock.frame(std::chrono::seconds(away - 1));
    join(3);
    EXPECT_THAT(attackers(2, -1), ElementsAre(2));
    clock.frame(std::chrono::seconds(1));
    const std::vector<int> atTheEnd = receive();
    ASSERT_THAT(atTheEnd, Contains(static_cast<int>(MsgId::TeamInfo)));
    // The rests that ran out are told as rests of no length, so that the client counts the heroes free again.
    ASSERT_THAT(atTheEnd, Contains(static_cast<int>(MsgId::ExtortCoolDowns)));
    const MessageReader ended = last(static_cast<int>(MsgId::ExtortCoolDowns));
    std::vector<std::pair<int, int>> told;
    for (const MessageReader& rest : ended.records(8, 8, ended.i32(4)))
        told.emplace_back(rest.i32(0), rest.i32(4));
    EXPECT_THAT(told, ElementsAre(std::pair(1, 0), std::pair(3, 0)));
    const MessageReader back = last(static_cast<int>(MsgId::TeamInfo));
    EXPECT_THAT((std::vector<int>{back.i32(8), back.i32(12), back.i32(16)}), ElementsAre(2, 1, 3));
    EXPECT_THAT(attackers(2, -1), ElementsAre(2, 1, 3));
}
