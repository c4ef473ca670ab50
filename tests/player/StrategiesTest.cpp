#include "PlayerDataTest.h"
#include "player/strategy/StrategicHousMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct BarWatcher : ISkillBarDataListener
{
    explicit BarWatcher(int& counter) : calls(counter) { StrategicHousMgr::singleton()->RegisterListener(this); }
    void onSkillBarDataChanged() override { ++calls; }

    int& calls;
};

class StrategiesTest : public PlayerDataTest
{
protected:
    StrategiesTest() { sendHouse(); }

    // Skills 11 and 12 are in the bar, 13 is not, and 12 has a minute of its upgrade left.
    void sendHouse()
    {
        server.deliver(2580, "0b000000 00000000 0c000000 00000000 00000000 "
                             "03000000 0c000000 3c000000 "
                             "0b000000 01140000 07000000 "
                             "0c000000 031e0000 00000000 "
                             "0d000000 02280000 00000000");
    }

    std::vector<int> durabilities() const
    {
        std::vector<int> percents;
        for (const int id : {11, 12, 13})
            percents.push_back(house.getStrategicSkillDataByID(id)->durability);
        return percents;
    }

    StrategicHousMgr& house = *StrategicHousMgr::singleton();
};
} // namespace

TEST_F(StrategiesTest, TheBarFollowsTheServerAndTellsLivingListeners)
{
    sendHouse();
    int calls = 0;
    {
        BarWatcher watcher(calls);
        house.RegisterListener(&watcher);
        server.deliver(2588, "0d000000 01000000");
        server.deliver(2590, "07000000");
    }
    server.deliver(2590, "00000000");
    EXPECT_THAT(house.getSkillBarList(), ElementsAre(0, 13, 12, 0, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(StrategiesTest, ListsTheTablesSkillsHighestLevelFirst)
{
    give("strategic", R"(<Strategies><Strategy ID="10" legal="1"/><Strategy ID="11" legal="1"/>
                                     <Strategy ID="12" legal="1"/></Strategies>)");
    EXPECT_THAT(house.getStrategySkillList(), ElementsAre(12, 11, 10));
    EXPECT_EQ(house.getStrategicSkillDataByID(11)->exp, 7);
}

TEST_F(StrategiesTest, RepairsTheEquippedOneOrAll)
{
    server.deliver(2593, "");
    EXPECT_THAT(durabilities(), ElementsAre(100, 100, 40));
    server.deliver(2594, "0b000000 01050000 00000000");
    server.deliver(2584, "0d000000");
    EXPECT_THAT(durabilities(), ElementsAre(5, 100, 100));
    server.deliver(2586, "");
    EXPECT_THAT(durabilities(), ElementsAre(100, 100, 100));

    // A skill that the house has not named yet.
    server.deliver(2584, "28000000");
    const MSG_STRATEGY_DATA* repaired = house.getStrategicSkillDataByID(40);
    ASSERT_NE(repaired, nullptr);
    EXPECT_EQ(repaired->id, 40);
    EXPECT_EQ(repaired->level, 0);
    EXPECT_EQ(repaired->durability, 100);
}

TEST_F(StrategiesTest, TimesTheRunningUpgrade)
{
    const int start = static_cast<int>(SSTimer::getTimeCountMS() / 1000);
    EXPECT_EQ(house.getUpgradeDone(), start + 60);
    server.deliver(2596, "00000000 2c010000");
    EXPECT_EQ(house.getUpgradeDone(), start + 60);

    m_clock.frame(std::chrono::seconds(10));
    server.deliver(2596, "0b000000 2c010000");
    EXPECT_EQ(house.getCurUpgradeSkillID(), 11);
    EXPECT_EQ(house.getUpgradeDone(), start + 310);

    server.deliver(2582, "0b000000 02640000 00000000");
    EXPECT_EQ(house.getSkillLv(11), 2);
    EXPECT_EQ(house.getCurUpgradeSkillID(), 0);
    EXPECT_EQ(house.getUpgradeDone(), 0);
}

TEST_F(StrategiesTest, BuildsItsRequests)
{
    house.onRequestUpgradeSkill(11);
    house.onRequestGemUpgrade();
    house.onRequestEquipStrategicSkill(12, 3);
    house.onRequestUnloadSkill(4);
    house.onRequestRecoveryDurability(13);
    house.onRequestRecoveryAllDurability();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2581: 0b000000", "2595", "2587: 0c000000 03000000",
                                                   "2589: 04000000", "2583: 0d000000", "2585"));
}

TEST_F(StrategiesTest, AReloadForgetsSkillsBarUpgradeAndListeners)
{
    int calls = 0;
    const BarWatcher watcher(calls);
    reload();
    EXPECT_THAT(house.getSkillBarList(), IsEmpty());
    EXPECT_EQ(house.getStrategicSkillDataByID(11), nullptr);
    EXPECT_EQ(house.getCurUpgradeSkillID(), 0);

    sendHouse();
    server.deliver(2590, "00000000");
    EXPECT_EQ(calls, 0);
}
