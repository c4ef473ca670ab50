#include "PlayerDataTest.h"
#include "core/CEventCenter.h"
#include "player/squads/SquadMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class SquadsTest : public PlayerDataTest
{
protected:
    SquadMgr& squads = *SquadMgr::singleton();
};
} // namespace

TEST_F(SquadsTest, EditsATeamAtOnceAndTellsTheServer)
{
    std::vector<std::vector<int>> seen;
    for (const char* event : {"AddSquadTeamMember", "DelSquadTeamMember"})
        CEventCenter::Register(event, this, [&] { seen.push_back(squads.getTeamInfo(3)); });

    server.deliver(1091, "03000000 05000000 00000000 07000000 00000000 00000000");
    EXPECT_EQ(squads.getAddHeroIndex(3), 1);
    squads.addTeamMember(3, 9);
    squads.delTeamMember(3, 0);
    reload();

    EXPECT_THAT(squads.getTeamInfo(3), ElementsAre(9, 7, 0, 0, 0));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1093: 03000000 09000000", "1094: 03000000 05000000"));
    // The first event comes after its change, the second before it.
    EXPECT_THAT(seen, ElementsAre(ElementsAre(5, 9, 7, 0, 0), ElementsAre(5, 9, 7, 0, 0)));
}

TEST_F(SquadsTest, AnUnknownTeamGrowsToFiveHeroes)
{
    for (int place = 0; place < 5; ++place)
    {
        EXPECT_EQ(squads.getAddHeroIndex(1), place);
        squads.addTeamMember(1, 10 + place);
    }
    EXPECT_EQ(squads.getAddHeroIndex(1), -1);
    squads.addTeamMember(1, 15);
    EXPECT_THAT(squads.getTeamInfo(1), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_EQ(server.takeRequests().size(), 6u);
}

TEST_F(SquadsTest, RemovingFromNoPlaceOnlyClosesRanks)
{
    squads.setTeamInfo(1, {0, 4, 0, 6});
    squads.delTeamMember(1, 4);
    squads.delTeamMember(1, -1);
    EXPECT_THAT(squads.getTeamInfo(1), ElementsAre(4, 6, 0, 0));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(SquadsTest, KeepsTheRefillSwitchesInStepWithTheServer)
{
    squads.setAutoRecoverSkill(false);
    squads.setAutoRecoverSoldier(true);
    server.deliver(serverFrame(1121, 32).i32(16, 0).i32(20, 2));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1120: 01000000 00000000", "1120: 00000000 01000000"));
    EXPECT_FALSE(squads.isAutoRecoverSoldier());
    EXPECT_TRUE(squads.isAutoRecoverSkill());
}
