/*
 * Plays the server's side of a visit to another player's city and checks what the client builds,
 * shows and clears away. A visit starts with an accepted reply, takes in heroes and building
 * lists, is closed to further buildings by the ready message of type 1, and ends with reqReturn().
 * The visited city has a build manager of its own, so the tests also check that the player's own
 * limits stay untouched.
 */
#include "OwnCity.h"

#include "Engine/base/Object.h"
#include "city/CCityHeroAttachManager.h"
#include "city/CVisitCityManager.h"
#include "core/app/GameLogic.h"
#include "screens/hud/VisitUI.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// The helpers write just the fields that the tests vary, at fixed byte offsets of the message. An
// error of 0 in sendReply() accepts the visit; another value, such as 5, refuses it.
class Visit : public OwnCity
{
protected:
    static CVisitCityManager& visit() { return *CVisitCityManager::singleton(); }
    static CCityBuildManager& visited() { return *visit().getBuildManager(); }
    static E_Game_State state() { return GameLogic::singleton()->GetState(); }

    void sendReply(int type, int error) { m_server->deliver(serverFrame(2651, 32).i32(4, type).i32(8, error)); }
    void sendReady(int type) { m_server->deliver(serverFrame(2659, 20).i32(16, type)); }
};
} // namespace

TEST_F(Visit, BuildsASecondCityUntilTheDataIsReady)
{
    // The 64-bit id goes out as two little-endian words with the low half first: 2, then 1. The 7
    // follows them.
    visit().reqVisit(0x0100000002, 7);
    EXPECT_THAT(requests(2650), ElementsAre("2650: 01000000 00000000 02000000 01000000 07000000 00000000"));
    sendReply(1, 0);
    EXPECT_EQ(state(), E_Game_State::Visit);

    // Hero 200 and its place in building 2 arrive before the camp that has this index, so they
    // must be kept until the list brings it.
    m_server->deliver(serverFrame(2655, 44).i32(4, 1).u8(24, 200).u8(25, 9));
    m_server->deliver(serverFrame(2683, 64).i32(4, 1).u8(24, 200).i32(32, 2));
    // Type 0 does not end the loading: the next list is still taken. After type 1 the mine is
    // ignored, which leaves two buildings.
    sendReady(0);
    m_server->deliver(list({{1, GoldStore, 1, {20, 20}}, {2, Camp, 1, {30, 30}}}, 2658));
    sendReady(1);
    m_server->deliver(list({{3, Mine, 1, {40, 40}}}, 2658));

    EXPECT_EQ(visited().getAllBuild().size(), 2u);
    EXPECT_EQ(visited().getHeroAttachManager()->getHeroAt(2, 0), 200);
    EXPECT_EQ(visited().getHeroInfo(200)->level, 9);
    // The visited gold store must not raise the player's own maximum.
    EXPECT_EQ(GetMainPlayer()->GetMaxMoney(), 0);

    visit().reqReturn();
    EXPECT_EQ(state(), E_Game_State::OwnCity);
    EXPECT_THAT(visited().getAllBuild(), IsEmpty());
    EXPECT_EQ(visited().getBuildingID(20, 20), 0);
}

TEST_F(Visit, TheReturnCallbackRunsOnceAndOnlyForItsOwnVisit)
{
    int returns = 0;
    const auto count = [&] { ++returns; };

    visit().setFuncOnReturn(count);
    // A refusal discards the callback, so the next accepted visit returns in the ordinary way
    // without calling it.
    sendReply(1, 5);
    EXPECT_EQ(state(), E_Game_State::OwnCity);
    sendReply(1, 0);
    visit().reqReturn();
    EXPECT_EQ(returns, 0) << "it went with the refusal";

    visit().setFuncOnReturn(count);
    sendReply(1, 0);
    visit().reqReturn();
    EXPECT_EQ(returns, 1);
    // With a callback set, reqReturn() runs it and leaves the state at Visit; without one it goes
    // to OwnCity.
    EXPECT_EQ(state(), E_Game_State::Visit);

    visit().setFuncOnReturn(count);
    // Clearing discards the callback too, so the count stays at 1.
    visit().reqClear();
    visit().reqReturn();
    EXPECT_EQ(returns, 1);
}

TEST_F(Visit, AVisitedCityStandsUpToOneBuildingACell)
{
    visit().reqVisit(0x0100000002, 7);
    sendReply(1, 0);
    // 10 MB of lists of 62 gold stores, naming every building index in turn.
    int index = 1;
    // A list counts as 24 + 62 * 16 = 1016 bytes, so 9843 lists bring 610266 records and the
    // indices go round more than nine times.
    for (size_t bytes = 0; bytes < 10'000'000; bytes += 24 + 62 * 16)
    {
        std::vector<Record> town;
        // The index runs from 1 to 65535 and then starts at 1 again, so 0 is not used. The records
        // name 80 x 80 = 6400 different cells, fewer than the 7056 buildings expected: the limit
        // is on their number.
        for (int i = 0; i < 62; ++i, index = index % 65535 + 1)
            town.push_back({index, GoldStore, 1, {index % 80, index / 80 % 80}});
        m_server->deliver(list(town, 2658));
        engine::drainAutoreleasePool(); // As between the frames, one message each.
    }
    sendReady(1);

    // The grid has 84 x 84 cells.
    EXPECT_EQ(visited().getAllBuild().size(), 84u * 84u);
    visit().reqReturn();
    EXPECT_THAT(visited().getAllBuild(), IsEmpty());
}

// Gold stores of levels 1 and 2 hold 10000 and 30000 in the sample table.
TEST_F(Visit, TheHudSumsTheStoresOfEachVisitAlone)
{
    const auto shown = [](const char* label) { return VisitUI::singleton()->member(label).text(); };
    visit().reqVisit(5, 0);
    sendReply(1, 0);
    m_server->deliver(list({{1, GoldStore, 1, {20, 20}, 0, 100},
                            {2, GoldStore, 2, {30, 30}, 0, 250},
                            {3, 11, 1, {50, 50}, 0, 7},
                            {4, TownHall, 1, {40, 40}}},
                           2658));
    sendReady(1);
    EXPECT_EQ(shown("m_pTextGoldNum"), "350");
    EXPECT_EQ(shown("m_pTextMaxGoldNum"), "40000");
    EXPECT_EQ(shown("m_pTextElixirNum"), "7");
    // After the city is ready nothing more is added to it.
    m_server->deliver(list({{9, Mine, 1, {60, 20}}}, 2658));
    EXPECT_EQ(visited().getBuilding(9), nullptr);

    // A new visit without a return in between must start its sums from zero: 5, not 355.
    sendReply(1, 0);
    m_server->deliver(list({{1, GoldStore, 1, {20, 20}, 0, 5}}, 2658));
    sendReady(1);
    EXPECT_EQ(shown("m_pTextGoldNum"), "5");
    EXPECT_EQ(shown("m_pTextMaxGoldNum"), "10000");
}
