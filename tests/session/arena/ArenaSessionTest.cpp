/*
 * Plays arena battles by delivering hand-built server messages and checking what the session makes
 * of them: the heroes in the world, the HUD and the requests sent back. A battle is entered with a
 * reply and then the two sides; after that come the defenders' heroes, the attackers' heroes,
 * whose message starts the fight, and the word that the data is ready. The fixture is itself the
 * session's listener, so raised events pile up in one vector in their order. Tests move the clock
 * by calling the session's run, and a fight ends through that clock or through a BattleOver event.
 */
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "core/CEventCenter.h"
#include "core/app/GameLogic.h"
#include "scene/ArenaScene.h"
#include "scene/SceneManager.h"
#include "session/arena/CArenaManager.h"
#include "support/CityTest.h"

using namespace testing;
using enum eARENA_EVENT;

namespace
{
// An id that the hero messages pass over without placing anybody and that pushAttackerHero
// refuses.
constexpr int kUnknownHero = 99;

// A code packs a lane and a cell as lane * 10000 + first * 100 + second: lane 2 with 34 and 52 is
// 23452. For a defender the two cell numbers come swapped, so 25250 stands on (50, 52), while an
// attacker's 13442 stands on (34, 42).
struct Placed
{
    uint8_t heroId;
    int code;
};

// Opens a battle of the given kind. With an error of 2 the session does not enter, and the
// messages that follow are ignored.
MessageWriter reply(int kind, int error = 0)
{
    return serverFrame(2651, 32).i32(4, kind).i32(8, error).i64(16, 77);
}

// Saved heroes follow a head of 64 bytes, eight bytes each with the code four bytes in, so the
// second starts at 72 and its code at 76. The count at 60 is written last, and a test may
// overwrite it to claim more heroes than the frame holds.
MessageWriter sides(const std::string& name, const std::vector<Placed>& lineUp = {})
{
    MessageWriter message = serverFrame(2654, 64 + 8 * lineUp.size());
    message.text(4, 44, name).i32(48, 5200).i32(52, 1600).u8(56, 98).u8(57, 99).u8(58, 1).u8(59, 1);
    for (size_t i = 0; i < lineUp.size(); ++i)
        message.u8(64 + 8 * i, lineUp[i].heroId).i32(68 + 8 * i, lineUp[i].code);
    return message.u8(60, lineUp.size());
}

// Each is of level 1, with a troop of two.
MessageWriter heroes(int id, const std::vector<Placed>& squad)
{
    MessageWriter message = serverFrame(id, 24 + 20 * squad.size());
    for (size_t i = 0; i < squad.size(); ++i)
    {
        // The entries start behind a head of 24 bytes and take 20 each, so the second one lies at
        // 44 and its code at 60.
        const size_t at = 24 + 20 * i;
        message.u8(at, squad[i].heroId).u8(at + 1, 1).u8(at + 4, 1).i32(at + 16, squad[i].code);
        message.u8(at + 11, 1).u8(at + 12, 1).u8(at + 13, 2);
    }
    return message.i32(4, squad.size());
}

// The kind must be that of the battle entered: a ready message of kind 2 does nothing to a battle
// of kind 4.
MessageWriter dataReady(int kind)
{
    return serverFrame(2659, 20).i32(16, kind);
}

class ArenaSessionTest : public CityTest, private IArenaListener
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        session = CArenaManager::singleton();
        session->RegListener(this);
        // Drops the requests made so far, so that a test sees just those of its own battle.
        m_server->takeRequests();
    }
    // The session is shared and holds this fixture as a listener, so it must let go before the
    // fixture is destroyed.
    void TearDown() override { session->UnRegListener(this); }

    static CToyManager& world() { return *CToyManager::singleton(); }

    void enter(int kind = 4, const std::string& name = "Linnet")
    {
        m_server->deliver(reply(kind));
        m_server->deliver(sides(name));
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            session->run();
    }

    // Taking the requests also empties the server's list, so a second call gives just what was
    // sent in between. The number is read up to the colon: "2672: ffffffff" gives 2672.
    std::vector<int> takeRequestIds()
    {
        std::vector<int> ids;
        for (const std::string& request : m_server->takeRequests())
            ids.push_back(std::stoi(request));
        return ids;
    }

    // Raises the event on the world itself, so no unit has to fall for the session to hear of the
    // end.
    static void endWith(BattleOverReason reason)
    {
        world().dispathEvent(eEVENT::BattleOver, {static_cast<int>(reason)});
    }

    CArenaManager* session = nullptr;
    std::vector<eARENA_EVENT> events;

private:
    void onArena(eARENA_EVENT event) override { events.push_back(event); }
};
} // namespace

TEST_F(ArenaSessionTest, TakesOnlyTheMessagesOfABattleThatItHasEntered)
{
    for (const MessageWriter& message :
         {reply(4, /*error*/ 2), sides("Early"), heroes(2655, {{1, 4250}}), heroes(2656, {{1, 3442}}), dataReady(4)})
        m_server->deliver(message);
    EXPECT_FALSE(session->isVolid());
    EXPECT_THAT(world().getHeros(), IsEmpty());

    enter();
    m_server->deliver(dataReady(/*raid*/ 2));
    EXPECT_TRUE(session->isBattleEnter());
    m_server->deliver(dataReady(4));
    // This list comes after the data is ready and places nobody, while the attackers' list behind
    // it still does.
    m_server->deliver(heroes(2655, {{1, 4250}}));
    m_server->deliver(heroes(2656, {{2, 3442}}));
    EXPECT_THAT(world().getHeros(), ElementsAre(Property(&CToy::getCamp, CAMP_TYPE::Attacker)));
    EXPECT_THAT(events, ElementsAre(Entered, PlayerInfo, FightBegan, DataReady, FightBegan));
}

TEST_F(ArenaSessionTest, BuildsBothSidesOnTheMaskedMap)
{
    enter();
    m_server->deliver(heroes(2655, {{kUnknownHero, 4250}, {3, 25250}}));
    m_server->deliver(heroes(2656, {{1, 13442}, {kUnknownHero, 3432}}));

    ASSERT_THAT(world().getHeros(), SizeIs(2));
    const CToy& defender = *world().getHeros()[0];
    const CToy& attacker = *world().getHeros()[1];
    EXPECT_EQ(defender.getPos(), (CellPos{50, 52}));
    EXPECT_EQ(defender.getArenaRoads(), 2);
    EXPECT_EQ(attacker.getPos(), (CellPos{34, 42}));
    EXPECT_NE(attacker.getPeeragesData(), defender.getPeeragesData());
    EXPECT_EQ(world().getAttackerAliveCount(), 3);
    EXPECT_EQ(world().getDefenderAliveCount(), 1);

    // The two cells mirror each other, so a mask read with its axes swapped would fail both
    // checks.
    EXPECT_EQ(CMapManager::singleton()->getWeights({44, 36}), CMapManager::kBlockedWeight);
    EXPECT_NE(CMapManager::singleton()->getWeights({36, 44}), CMapManager::kBlockedWeight);
}

TEST_F(ArenaSessionTest, SendsTheFiveLowestIdsOfTheLineUpOnce)
{
    std::vector<int> lanes;
    CEventCenter::Register(CArenaManager::kHeroPlacedEvent, this, [&](int lane) { lanes.push_back(lane); });
    m_server->deliver(reply(4));
    const std::vector<Placed> saved = {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 10001}};
    // The count of 200 must not lead past the six heroes that the frame holds.
    m_server->deliver(sides("Linnet", saved).u8(60, /*more than the frame holds*/ 200));
    // Hero 2 is in the saved line-up already, so this moves it to lane 2 and the count stays at
    // six.
    EXPECT_TRUE(session->pushAttackerHero(2, /*lane*/ 2, 34, 52));
    EXPECT_FALSE(session->pushAttackerHero(kUnknownHero, 1, 34, 42));
    EXPECT_EQ(session->getAttackHeroCount(), 6);
    // The lane is the code's ten-thousands: the codes 6 to 2 give 0 and 10001 gives 1. The last 2
    // comes from the hero moved by hand; the refused hero raises nothing.
    EXPECT_THAT(lanes, ElementsAre(0, 0, 0, 0, 0, 1, 2));

    session->onReadyToStar();
    session->onReadyToStar();
    // After the count of 5 come pairs of id and code in rising order of id: hero 1 with 10001
    // (11270000), hero 2 with its new 23452 (9c5b0000), then 3, 4 and 5. Hero 6 is left out, and
    // the second call adds no request.
    EXPECT_THAT(m_server->takeRequests(),
                ElementsAre("2672: ffffffff ffffffff 05000000 01000000 11270000 02000000 9c5b0000 03000000 03000000 "
                            "04000000 04000000 05000000 05000000 00000000",
                            StartsWith("2661:")));
    m_server->deliver(heroes(2656, {{2, 23452}}));
    EXPECT_EQ(session->getAttackHeroCount(), 0);
}

TEST_F(ArenaSessionTest, TheClockEndsTheReadyPhaseAndTheFight)
{
    // The sample table gives the line-up a minute, 1500 ticks.
    enter();
    tick(26);
    EXPECT_EQ(session->getRemainTime(), 60);
    tick();
    EXPECT_EQ(session->getRemainTime(), 59);
    // The 27 ticks already run count towards the minute, so this stops on tick 1500 with the
    // line-up still unsent.
    tick(1500 - 27);
    EXPECT_THAT(takeRequestIds(), IsEmpty());
    tick(100);
    EXPECT_THAT(takeRequestIds(), ElementsAre(2672, 2661));
    EXPECT_EQ(world().getBattleTime(), 0) << "it waits for the server";

    // An empty list starts the fight too. At 40 ms a tick, 3000 ticks make its 120'000 ms; the end
    // comes within ten more, and the battle time does not grow past that limit.
    m_server->deliver(heroes(2656, {}));
    tick(3000);
    EXPECT_TRUE(session->isBattleStart());
    tick(10);
    EXPECT_THAT(takeRequestIds(), ElementsAre(2661, 2666));
    EXPECT_EQ(world().getBattleTime(), 120'000);
}

TEST_F(ArenaSessionTest, OnlyAFallenBaseEndsTheFightAndOnlyOnce)
{
    enter();
    m_server->deliver(heroes(2656, {{1, 13442}}));
    // Dead attackers leave the fight running. The first fallen base ends it, and the second must
    // not add another 2666.
    endWith(BattleOverReason::AttackersDead);
    EXPECT_TRUE(session->isBattleStart());
    endWith(BattleOverReason::AttackerBuildingDestroyed);
    endWith(BattleOverReason::DefenderBuildingsDestroyed);
    EXPECT_THAT(takeRequestIds(), ElementsAre(2661, 2666));
}

TEST_F(ArenaSessionTest, EachKindNamesItsOpponentAndLeadsBackToItsOwnPlace)
{
    // Kind 4 shows "Stranger" for an empty name. Kind 8 takes the name as a key into the text
    // table and shows nothing when the key is missing, while kind 7 shows what was sent, even if
    // it looks like a key.
    const std::tuple<int, const char*, const char*, E_Game_State> cases[] = {
        {4, "", "Stranger", E_Game_State::OwnCity},
        {8, "a_area_guardian", "Bandit Chief", E_Game_State::OwnCity},
        {8, "no_such_key", "", E_Game_State::OwnCity},
        {7, "a_area_guardian", "a_area_guardian", E_Game_State::WorldMap},
    };
    for (const auto& [kind, sentName, shownName, state] : cases)
    {
        enter(kind, sentName);
        EXPECT_STREQ(session->getDefenderName(), shownName);
        session->pushAttackerHero(1, 1, 34, 42);
        session->backHome();
        EXPECT_EQ(GameLogic::singleton()->GetState(), state) << kind;
        EXPECT_EQ(session->getAttackHeroCount(), 0);
    }

    // A guardian's name stays when a later message names it by a key that the table lacks.
    enter(8, "a_area_guardian");
    m_server->deliver(sides("no_such_key"));
    EXPECT_STREQ(session->getDefenderName(), "Bandit Chief");
}

TEST_F(ArenaSessionTest, TheBasesAreMarkedAgainAfterAFightWasCutShort)
{
    const auto nodesOnTheMap = [] {
        const NormalMap* map = SceneManager::GetInstance()->GetArenaScene()->GetMapLayer();
        return map->GetContainer(eMapContentLevel::Model)->getChildren().size();
    };
    enter();
    // Entering puts the marks on the map and the start of the fight takes them off, so the count
    // of nodes shows whether they are there.
    const size_t atFirst = nodesOnTheMap();
    m_server->deliver(heroes(2656, {}));
    EXPECT_LT(nodesOnTheMap(), atFirst);

    session->onReload();
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    enter();
    EXPECT_EQ(nodesOnTheMap(), atFirst);
}

// The attacker's heroes start the fight; only the message that completes the battle data changes the controls, and
// only the clock moves the timer.
TEST_F(ArenaSessionTest, TheHudSwapsItsControlsWhenTheDataIsReadyAndTimesWithTheClock)
{
    enter();
    const auto shown = [](const char* name) { return member("arena_battle", name).isVisible(); };
    const std::string readyTime = member("arena_battle", "m_pTextCdTime").text();
    EXPECT_EQ(readyTime, "1m 00s") << "the sample table gives the line-up a minute";

    m_server->deliver(heroes(2656, {{1, 13442}}));
    EXPECT_TRUE(session->isBattleStart());
    EXPECT_TRUE(shown("m_pBtnAttack"));
    EXPECT_FALSE(shown("m_pBtnSurrender"));
    EXPECT_EQ(member("arena_battle", "m_pTextCdTime").text(), readyTime);

    m_server->deliver(dataReady(4));
    EXPECT_FALSE(shown("m_pBtnAttack"));
    EXPECT_FALSE(shown("m_pBtnReset"));
    EXPECT_FALSE(shown("m_pTextSelectNum"));
    EXPECT_TRUE(shown("m_pBtnSurrender"));
    EXPECT_EQ(member("arena_battle", "m_pTextCdTime").text(), readyTime);

    // 27 steps of 40 ms pass the second after which the clock ticks.
    tick(27);
    EXPECT_EQ(member("arena_battle", "m_pTextCdTime").text(), "1m 59s");
}

// Building the HUD leaves the count as its layout has it; the count is first written once both sides are known.
TEST_F(ArenaSessionTest, TheHudWritesTheSentCountOnceBothSidesAreKnown)
{
    m_server->deliver(reply(4));
    ASSERT_TRUE(member("arena_battle", "m_pTextSelectNum").isVisible());
    EXPECT_EQ(member("arena_battle", "m_pTextSelectNum").text(), "a_p_sent");

    m_server->deliver(sides("Linnet"));
    EXPECT_EQ(member("arena_battle", "m_pTextSelectNum").text(), "Tap the blue bases: 0 sent, up to 5 heroes");
}

TEST_F(ArenaSessionTest, HeroListsThatComeAgainAndAgainBringNoMoreThan64OfASide)
{
    enter();
    // A thousand heroes of each side, five a message.
    const MessageWriter defenders = heroes(2655, {{3, 25250}, {3, 25250}, {3, 25250}, {3, 25250}, {3, 25250}});
    const MessageWriter attackers = heroes(2656, {{1, 13442}, {1, 13442}, {1, 13442}, {1, 13442}, {1, 13442}});
    for (int message = 0; message < 200; ++message)
        m_server->deliver(defenders);
    for (int message = 0; message < 200; ++message)
        m_server->deliver(attackers);

    // Each camp is counted by itself: a single limit of 64 for both would leave no room for the
    // attackers, who come second.
    const auto ofCamp = [](CAMP_TYPE camp) { return std::ranges::count(world().getHeros(), camp, &CToy::getCamp); };
    EXPECT_EQ(ofCamp(CAMP_TYPE::Defender), 64);
    EXPECT_EQ(ofCamp(CAMP_TYPE::Attacker), 64);
}
