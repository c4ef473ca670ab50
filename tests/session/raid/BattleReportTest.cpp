/*
 * Checks what the client reports to the server about a battle, and what it keeps of the server's
 * result. The log and the result store are singletons, so the tests drive them directly while the
 * fixture supplies the session and the server: actions pushed into the log come out as frames at
 * the server, and a result frame delivered from there is read back through getters. Both hold
 * state between messages, so several tests check what the next send or result replaces and what it
 * leaves.
 */
#include "RaidTest.h"
#include "session/CClientCheck.h"
#include "session/result/BattleReusltData.h"

using namespace testing;

namespace
{
class BattleReportTest : public RaidTest
{
protected:
    // As "id:length".
    std::vector<std::string> takeSizes()
    {
        std::vector<std::string> sizes;
        // The message id is the 16-bit value at byte 2 of a frame.
        for (const std::string& frame : server.takeFrames())
            sizes.push_back(std::to_string(MessageReader(frame).u16(2)) + ':' + std::to_string(frame.size()));
        return sizes;
    }

    CClientCheck* log = CClientCheck::singleton();
    BattleReusltData* result = BattleReusltData::singleton();
};
} // namespace

TEST_F(BattleReportTest, AFullLogGoesOutByItselfAndLeavesNothingBehind)
{
    begin();
    step(2);
    // An entry takes 24 bytes after 32 fixed ones, so thirty make 32 + 30 * 24 = 752. That frame
    // leaves during the pushes; the explicit send below finds the log empty and still sends the
    // bare 32 bytes.
    for (int i = 0; i < 30; ++i)
        log->pushActionMsg(BATTLE_ACTION::DeployHero, 7, 8, session->getAttackerInfo()[0]);
    log->sendActionMsg();
    EXPECT_THAT(takeSizes(), ElementsAre("2661:752", "2661:32"));

    log->pushActionMsg(BATTLE_ACTION::CastSpell, 9, 10, 11);
    log->sendActionMsg();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2661: ffffffff ffffffff ffffffff ffffffff 01000000 04000000 "
                                                   "02000000 09000000 0a000000 00000000 0b000000 00000000"));
}

TEST_F(BattleReportTest, LongListsAreSplit)
{
    // Of the 201 buildings that get killed, 25 are stores and 176 are walls. The town hall and
    // store 998 stay standing.
    std::vector<MessageWriter> setup{buildings({{999, kTownHall, {70, 70}}, {998, kGoldStore, {60, 70}, 100}})};
    for (int i = 0; i < 201; ++i)
        setup.push_back(buildings({{i + 1, i < 25 ? kGoldStore : kWall, {12 + i % 15 * 4, i / 15 * 4}, 100}}));
    begin(2, setup);
    for (int index = 1; index <= 201; ++index)
        findDefender(index)->killSelf();
    step();

    log->doRaidResultCheck(BATTLE_TYPE::Raid);
    // Both lists have 40 fixed bytes. The fallen buildings take 4 bytes each, so 200 fill a frame
    // of 840 and the last one needs a second of 44. The looted stores take 8 bytes each and split
    // as 20 and 5: 40 + 160 = 200 and 40 + 40 = 80.
    EXPECT_THAT(takeSizes(), ElementsAre("2662:33", "2664:840", "2664:44", "2665:200", "2665:80"));
    log->doRaidResultCheck(BATTLE_TYPE::Arena);
    EXPECT_THAT(takeSizes(), ElementsAre("2662:33"));
}

TEST_F(BattleReportTest, TheResultIsKeptUntilTheNext)
{
    MessageWriter won = serverFrame(2667, 112).i32(4, 4).u8(8, 2).u8(9, 77).i32(12, 500).i32(16, 400).i32(28, 60);
    won.i16(32, -1).i16(34, 3).i16(36, 4).i16(38, 5).i16(40, 6).i32(104, 7).i16(108, 8).i16(110, 9);
    // The drop count of 200 is kept as sent, but there is room for five drops of 12 bytes: they
    // start at byte 44 and end at 104, where the next field begins.
    server.deliver(won.u8(42, 200).i32(44, -3).i32(48, 1).i32(52, 10).i32(92, 70).i32(96, 2).i32(100, 20));
    BattleResultGain gain;
    result->getGain(gain);
    EXPECT_THAT(gain,
                FieldsAre(500, 400, -1, 60, 7, 9, ElementsAre(FieldsAre(-3, 1, 10), _, _, _, FieldsAre(70, 2, 20))));
    EXPECT_THAT(
        (std::vector{result->getStarNum(), result->getPercent(), result->getArenaPoint(), result->getComboPoint(),
                     result->getComb(), result->getOrbitTokens(), result->getArenaToken(), result->getDropNum()}),
        ElementsAre(2, 77, 3, 4, 5, 6, 8, 200));
    EXPECT_THAT(result->getWinOrLostPath(), EndsWith("win_arena.ccbi"));
    EXPECT_TRUE(isOpen("count"));

    // The picture depends on two fields: with stars, kind 4 shows the arena win and kind 3 the
    // battle win; without stars, even kind 4 shows the defeat.
    server.deliver(serverFrame(2667, 112).i32(4, 3).u8(8, 1));
    EXPECT_THAT(result->getWinOrLostPath(), EndsWith("win_battle.ccbi"));
    server.deliver(serverFrame(2667, 112).i32(4, 4));
    EXPECT_THAT(result->getWinOrLostPath(), EndsWith("lose.ccbi"));
}

// Only the drops that a result counts are read: the others stay as an earlier result left them.
TEST_F(BattleReportTest, AShorterResultLeavesTheLaterDropsAsTheyWere)
{
    // The first result fills four drops with amounts 40 to 43; the second overwrites the first two
    // with 20 and 21. The fifth is counted by neither.
    for (const int count : {4, 2})
    {
        MessageWriter message = serverFrame(2667, 112).i32(4, 3).u8(8, 1).u8(42, count);
        for (int drop = 0; drop < count; ++drop)
            message.i32(44 + 12 * drop, count).i32(48 + 12 * drop, 1).i32(52 + 12 * drop, 10 * count + drop);
        server.deliver(message);
    }
    BattleResultGain gain;
    result->getGain(gain);
    EXPECT_EQ(result->getDropNum(), 2);
    EXPECT_THAT(gain.drops, ElementsAre(FieldsAre(2, 1, 20), FieldsAre(2, 1, 21), FieldsAre(4, 1, 42),
                                        FieldsAre(4, 1, 43), FieldsAre(0, 0, 0)));
}

TEST_F(BattleReportTest, TheResultListsTheHeroesWhoFought)
{
    // The station comes before its camp and the camp before the defender, since a defender is
    // placed through both.
    begin(2, {serverFrame(2683, 36).i32(4, 1).u8(24, 4).i32(32, 1), buildings({{1, kHeroCamp, {70, 70}}}),
              heroes(2655, {4}), heroes(2656, {1, 2, 3})});
    session->queueHero(0, kOnStrip);
    session->queueHero(1, kOnStrip);
    step(20);
    session->getAttackerInfo()[1]->killSelf();

    std::vector<BattleResultCellData> rows;
    // Both calls append, so one list can collect the attackers and then the defenders. Hero 3 was
    // not deployed and has no row.
    result->getAttack(rows);
    result->getDefend(rows);
    const auto isRow = [](int heroId, bool alive, int fatigue) {
        return AllOf(Field(&BattleResultCellData::heroTypeId, heroId), Field(&BattleResultCellData::alive, alive),
                     Field(&BattleResultCellData::fatigue, fatigue));
    };
    EXPECT_THAT(rows, ElementsAre(isRow(1, true, -5), isRow(2, false, -10), isRow(4, true, -5)));
    EXPECT_EQ(rows.back().curLevel, -1) << "the defender is not the player's hero of that type";

    // A hero of neither camp stands in both tables.
    session->getAttackerInfo()[0]->setCamp(CAMP_TYPE::None);
    std::vector<BattleResultCellData> attackers;
    std::vector<BattleResultCellData> defenders;
    result->getAttack(attackers);
    result->getDefend(defenders);
    EXPECT_THAT(attackers, ElementsAre(isRow(1, true, -5), isRow(2, false, -10)));
    EXPECT_THAT(defenders, UnorderedElementsAre(isRow(1, true, -5), isRow(4, true, -5)));
}
