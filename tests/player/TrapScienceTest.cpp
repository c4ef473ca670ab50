#include "PlayerDataTest.h"
#include "data/city/PitConfigMgr.h"
#include "player/traps/TrapScienceManager.h"

using testing::ElementsAre;

namespace
{
class TrapScienceTest : public PlayerDataTest
{
protected:
    void sendLevel(int science, int level)
    {
        server.deliver(serverFrame(2520, 24).i32(12, 1).i32(16, science).i32(20, level));
    }

    TrapScienceManager& traps = *TrapScienceManager::singleton();
};
} // namespace

TEST_F(TrapScienceTest, OnlyAFinishedUpgradeOrANewLoginChangesAKnownLevel)
{
    sendLevel(5, 1);
    sendLevel(5, 2);
    EXPECT_EQ(traps.getSkillLv(5), 1);

    traps.onRequestBeginUpgradeSkill(5);
    server.deliver(2522, "05000000 1e000000");
    EXPECT_EQ(traps.getCurUpgradeSkillID(), 5);
    EXPECT_EQ(traps.getUpgradeDone(), static_cast<int>(SSTimer::getTimeCountMS() / 1000) + 30);

    traps.onRequestSpeedUpgradeSkill();
    server.deliver(2523, "05000000 03000000");
    EXPECT_EQ(traps.getSkillLv(5), 3);
    EXPECT_EQ(traps.getUpgradeDone(), 0);
    EXPECT_THAT(server.takeRequests(), ElementsAre("2521: 05000000", "2524"));

    reload();
    sendLevel(5, 2);
    EXPECT_EQ(traps.getSkillLv(5), 2);
}

TEST_F(TrapScienceTest, ShowsTheResearchedEffectsBesideAllBaseValues)
{
    give("pit_science", R"(<Pits>
        <Pit ID="5" PitID="40" Effect="1"><Level ShowValue="10"/><Level ShowValue="11"/></Pit>
        <Pit ID="6" PitID="40" Effect="2"><Level ShowValue="20"/><Level ShowValue="21"/></Pit>
    </Pits>)");
    sendLevel(5, 1);

    ShowPitEffectData current;
    ShowPitEffectData base;
    EXPECT_FALSE(traps.getPitShowEffectData(41, current, base));
    ASSERT_TRUE(traps.getPitShowEffectData(40, current, base));
    EXPECT_THAT(current.effects, ElementsAre(11, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(base.effects, ElementsAre(10, 20, 0, 0, 0, 0, 0));
}
