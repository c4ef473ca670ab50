/*
 * Sends heroes, skills, spells and flags into a raid and checks when they take effect. A queue
 * call checks the order at once and may show a tip, but the order is carried out and logged by the
 * next step, so a later order for the same spell or flag can still replace it. The log holds the
 * frame of each action, which is enough to play the battle again on the same set-up. Times follow
 * from steps of 40 ms.
 */
#include "RaidTest.h"
#include "battle/world/BattleStateHash.h"
#include "battle/world/CConsortiaFlag.h"
#include "ui/text/Localised.h"

#include <filesystem>

using namespace testing;
using enum BATTLE_ACTION;

namespace
{
using RaidDeployTest = RaidTest;

// The defaults match the zeros that an action logs for fields it does not use.
auto isAction(BATTLE_ACTION action, int frame, CellPos cell = {}, int heroTypeId = 0, int id = 0)
{
    return FieldsAre(action, frame, cell, heroTypeId, id);
}
} // namespace

TEST_F(RaidDeployTest, HeroesLandOnTheLineAndJoinHalfASecondLater)
{
    begin();
    step(4);
    EXPECT_FALSE(session->queueHero(0, {40, 40}));
    EXPECT_EQ(lastTip(), textOf("error_27").str());
    EXPECT_TRUE(session->queueHero(1, {3, 20}));
    EXPECT_TRUE(session->queueHero(0, {8, 60}));
    // Slot -1 is out of range, 0 is already queued, and 3 lies behind the last of the three
    // attackers.
    for (const int slot : {-1, 0, 3})
        EXPECT_FALSE(session->queueHero(slot, kOnStrip));
    EXPECT_THAT(events, ElementsAre(eBATTLE_EVENT::HeroQueued, eBATTLE_EVENT::HeroQueued));
    EXPECT_THAT(takeRequestIds(), IsEmpty());

    step();
    CLayChoiceLine line;
    // The tapped cell only gives the height: 3, 20 and 8, 60 are both moved onto the landing line.
    // The log keeps the order of the taps, so slot 1 with hero type 2 comes first.
    const CellPos first = line.getPushPos(20);
    const CellPos second = line.getPushPos(60);
    EXPECT_THAT(takeLogs(), ElementsAre(ElementsAre(isAction(FightBegins, 4)),
                                        ElementsAre(isAction(DeployHero, 4, first, 2, 202),
                                                    isAction(DeployHero, 4, second, 1, 201))));
    // The step that deployed counts too: with 11 more it makes 480 ms, and the next one reaches
    // 520. Only the hero queued first is in by then.
    step(11);
    EXPECT_THAT(world().getHeros(), IsEmpty());
    step();
    EXPECT_THAT(world().getHeros(), ElementsAre(session->getAttackerInfo()[1]));
}

TEST_F(RaidDeployTest, ASkillTappedTwiceIsCastOnce)
{
    begin();
    session->queueHero(0, kOnStrip);
    step(30);
    // Empties the log of the deployment, so that what follows holds the skill alone.
    takeLogs();
    const int rage = world().getRageSkillManager().getRage();

    CToy* hero = session->getAttackerInfo()[0];
    session->pushSkill(hero);
    session->pushSkill(hero);
    // The tap marks the hero at once, before any step, and the second tap changes nothing.
    EXPECT_TRUE(hero->isProcessSkill());
    step();
    EXPECT_THAT(takeLogs(), ElementsAre(ElementsAre(isAction(HeroSkill, 30, {}, 1, 201))));
    EXPECT_LT(world().getRageSkillManager().getRage(), rage);
}

TEST_F(RaidDeployTest, ASpellCoolsDownBetweenItsCasts)
{
    begin();
    step();
    EXPECT_FALSE(session->queueSpell(0, {84, 0}));
    EXPECT_TRUE(session->queueSpell(0, {10, 10}));
    // Replaces the order above, which has not been carried out yet; only this cell is logged.
    EXPECT_TRUE(session->queueSpell(0, {11, 12}));
    step();
    EXPECT_THAT(takeLogs(), ElementsAre(_, ElementsAre(isAction(CastSpell, 1, {11, 12}, 0, kTwiceSpell))));
    // Cast at 40 ms with 2500 ms to wait, and read at 80: 2500 - 40 = 2460.
    EXPECT_EQ(session->getStrageCd(session->getStragyInfo()[0]), 2460);

    // The end of the 2.5 s is only noticed at the next whole second.
    step(75);
    EXPECT_FALSE(session->queueSpell(0, {10, 10}));
    EXPECT_EQ(lastTip(), "");
    step();
    EXPECT_TRUE(session->queueSpell(0, {10, 10}));
    step();
    // The last cast starts no cool-down, so the refusal below comes from having no casts left and
    // shows a tip. A refusal during the cool-down shows none.
    EXPECT_EQ(session->getStragyInfo()[0].castTime, 0);
    EXPECT_FALSE(session->queueSpell(0, {10, 10}));
    EXPECT_EQ(lastTip(), textOf("r_f_skill_num_empty").str());
}

TEST_F(RaidDeployTest, UnknownAndWornSpellsAreListedButNeverCast)
{
    // Spells of several frames are added up rather than replaced, and the unknown one keeps its
    // place, so the indexes follow the order of sending.
    begin(2, {spells({kUnknownId}), spells({kTwiceSpell}, 100, /*level*/ 1).i32(32, 77),
              spells({kTwiceSpell}, /*durability*/ 1)});
    ASSERT_THAT(session->getStragyInfo(), SizeIs(3));
    EXPECT_EQ(session->getStragyInfo()[1].value, 77);
    // Indexes -1 and 3 are out of range, 0 is of an unknown type, and 1 is of level 1. None of
    // them leaves a tip, unlike the worn spell at 2.
    for (const int index : {-1, 0, 1, 3})
        EXPECT_FALSE(session->queueSpell(index, kOnStrip));
    EXPECT_EQ(lastTip(), "");
    EXPECT_FALSE(session->queueSpell(2, kOnStrip));
    EXPECT_EQ(lastTip(), textOf("r_f_skill_energy_empty").str());
}

TEST_F(RaidDeployTest, AFlagIsPlantedOnceOnOpenGround)
{
    begin();
    EXPECT_FALSE(session->queueFlag(1, kOnStrip));
    EXPECT_FALSE(session->queueFlag(0, /*in the town hall*/ {24, 40}));
    EXPECT_EQ(lastTip(), textOf("g_hint_flag_missaddress").str());
    EXPECT_TRUE(session->queueFlag(0, {50, 50}));
    EXPECT_TRUE(session->queueFlag(0, {51, 52}));

    step();
    EXPECT_THAT(takeLogs(), ElementsAre(_, ElementsAre(isAction(PlaceFlag, 0, {51, 52}, 0, 2))));
    // A flag alone is enough to begin the fight, without a hero.
    EXPECT_THAT(events, ElementsAre(eBATTLE_EVENT::FightBegan, eBATTLE_EVENT::FlagPlaced));
    EXPECT_FALSE(session->queueFlag(0, {50, 50}));
    EXPECT_EQ(lastTip(), textOf("g_hint_flag_placed").str());
}

TEST_F(RaidDeployTest, TheLogPlayedOnAFreshSetUpGivesTheSameBattle)
{
    std::vector<MessageWriter> setup = smallRaid();
    setup.push_back(buildings({{4, kBallista, {30, 30}}, {5, kSpikePit, {12, 40}}}));
    begin(2, setup);
    BattleStateHash live;
    // Orders are given on every frame and many are refused; only those that were carried out reach
    // the log. The flag index is -1 for the first 50 frames, then 0, and past that names no flag.
    for (int frame = 0; session->isBattleStart(); ++frame)
    {
        session->queueHero(frame / 10, {5, 30 + frame % 20});
        session->queueSpell(frame % 2, {22, 38});
        session->queueFlag(frame / 50 - 1, kOnStrip);
        if (frame % 25 == 0)
            session->pushSkill(session->getAttackerInfo()[frame % 3]);
        step();
        live.addStep(world());
    }
    const int frames = world().getBattleFrame();
    // Equal keys keep the order in which they were added, so actions of one frame are replayed in
    // the order they were logged.
    std::multimap<int, MSG_ACTION_INFO> actions;
    for (const auto& log : takeLogs())
    {
        for (const MSG_ACTION_INFO& action : log)
            actions.emplace(action.frame, action);
    }
    // The battle world is shared, so the live battle has to leave it before the set-up is read
    // again.
    session->exitBattle();

    BattleSetup again;
    for (const MessageWriter& message : setup)
        again.read(MessageReader(message.frame()).id(), MessageReader(message.frame()));
    world().start();
    BattleStateHash replayed;
    for (int frame = 0; frame < frames; ++frame)
    {
        // The actions of a frame are played before the world steps through it, as in the live
        // battle. Adding a state after each step makes the final value depend on the whole course,
        // not just on the outcome.
        for (auto [action, end] = actions.equal_range(frame); action != end; ++action)
            again.army().play(action->second);
        stepBattleWorld();
        replayed.addStep(world());
    }
    EXPECT_EQ(replayed.value(), live.value());
    again.reset();
}

TEST_F(RaidDeployTest, TheTestStoreStandsAtTheCorner)
{
    begin();
    session->test();
    const ToyList& defenders = world().getToyList(CAMP_TYPE::Defender);
    // Looks for the cell as well as the type, because the town may have stores of its own.
    const auto store = std::ranges::find_if(defenders, [](const CToy* toy) {
        return toy->getTypeID() == kGoldStore && toy->getPos().x == 0 && toy->getPos().y == 0;
    });
    ASSERT_NE(store, defenders.end());
    EXPECT_EQ((*store)->getLevel(), 1);
    EXPECT_NE((*store)->getModel(), nullptr);
}

// A player raid is kept as a replay only once something has been marked worth it; the battle id is 77.
TEST_F(RaidDeployTest, ARaidMarkedForRecordingIsWrittenAsAReplay)
{
    const std::filesystem::path uploads = m_content.path() + "UP";
    // The unmarked raid goes first: a replay written by the marked one would still lie in the
    // folder.
    for (const bool marked : {false, true})
    {
        begin();
        step();
        if (marked)
            session->onCreateRecord();
        session->doEndBattle();
        step();
        EXPECT_EQ(std::filesystem::exists(uploads) && !std::filesystem::is_empty(uploads), marked) << marked;
        session->reset();
    }
}

// Steps are 40 ms: 12 of them are 480 ms, short of the half second, and 13 reach it. A hero that has entered is no
// longer waiting, and is not sent in again.
TEST_F(RaidDeployTest, AWaitingHeroEntersHalfASecondLaterAndOnlyOnce)
{
    begin();
    step(4);
    // A null hero is ignored and starts no wait.
    session->playEnterScence(nullptr);
    CToy* hero = session->getAttackerInfo()[0];
    session->playEnterScence(hero);
    step(12);
    EXPECT_THAT(world().getHeros(), IsEmpty());
    step();
    EXPECT_THAT(world().getHeros(), ElementsAre(hero));
    session->playEnterScence(hero);
    step(13);
    EXPECT_THAT(world().getHeros(), ElementsAre(hero));
}

// A cooling spell is noticed at the first step after its cast and then whenever a whole second has passed since the
// last notice; the notice that finds no cool-down left makes it ready.
TEST_F(RaidDeployTest, ACoolingSpellIsNoticedOnceASecond)
{
    struct Notices : IBattleListener
    {
        void onBattle(eBATTLE_EVENT, ToyParam*) override {}
        void onUpdateStrategy(eSTRATEGY_EVENT event, unsigned index) override
        {
            heard.push_back(std::to_string(static_cast<int>(event)) + "/" + std::to_string(index) + " at " +
                            std::to_string(CToyManager::singleton()->getBattleTime()));
        }
        std::vector<std::string> heard;
    } notices;
    session->RegListener(&notices);
    begin();
    step();
    session->queueSpell(0, {10, 10});
    step(101);
    // Cast at 40 with 2500 ms of cool-down.
    EXPECT_THAT(notices.heard, ElementsAre("1/0 at 40", "0/0 at 80", "0/0 at 1080", "0/0 at 2080", "0/0 at 3080"));
    EXPECT_EQ(session->getStragyInfo()[0].castTime, 0u);
    // The listener is a local, so it must be taken out before it goes out of scope.
    session->UnRegListener(&notices);
}
