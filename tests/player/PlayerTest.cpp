#include "player/Player.h"
#include "PlayerDataTest.h"
#include "core/TextSources.h"
#include "player/OtherPlayers.h"
#include "player/legacy/GameObject.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class PlayerTest : public PlayerDataTest
{
protected:
    void logIn(int forcePerRefill = 1)
    {
        give("global", R"(<global><setting ForceMax="10" NormalReplySec="360" NormalReplyForce=")" +
                           std::to_string(forcePerRefill) + R"("/></global>)");
        player.Init();
        player.registerPlayerDataChangedListener(this, [this](E_UpdatePlayerType type, int before, int after) {
            m_reports.push_back(SSString("{1}: {2} {3}").format(static_cast<int>(type), before, after).str());
        });
    }

    // Each as "type: old new".
    std::vector<std::string> takeReports() { return std::exchange(m_reports, {}); }

    Player& player = *GetMainPlayer();

private:
    std::vector<std::string> m_reports;
};
} // namespace

TEST_F(PlayerTest, ReportsEveryChangeWithItsTypeAndBothValues)
{
    logIn();
    player.UpdateMoney(50);
    player.ModifyMoney(-5);
    player.ModifyMoney(0);
    player.ModifyMaxMoney(900);
    player.ModifyCrystal(7);
    player.ModifyMaxCrystal(800);
    player.ModifyCredit(3);
    player.SetBattlePower(60);
    player.ModifyStorageMoney(8);
    player.ModifyStorageCrystal(9);
    player.SetHonorPoint(11);
    player.modifyForce(4);
    player.modifyMaxForce(2);
    player.modifyArenaTokens(12);
    player.modifyOrbitTokens(13);
    player.SetLevel(5);
    EXPECT_THAT(takeReports(),
                ElementsAre("1: 0 50", "1: 50 45", "1: 45 45", "2: 0 900", "3: 0 7", "4: 0 800", "5: 0 3", "6: 0 60",
                            "8: 0 8", "9: 0 9", "10: 0 11", "15: 0 4", "16: 10 12", "18: 0 12", "19: 0 13"));

    std::vector<int> resources;
    for (int type = 0; type <= 12; ++type)
        resources.push_back(player.getPlayerResourceByType(type));
    EXPECT_THAT(resources, ElementsAre(0, 3, 45, 7, 60, 11, 0, 0, 0, 13, 12, 4, 0));
}

TEST_F(PlayerTest, AnOwnersFirstListenerStaysUntilItLeaves)
{
    logIn();
    for (const void* owner : {static_cast<const void*>(this), static_cast<const void*>(nullptr)})
        player.registerPlayerDataChangedListener(owner, [](E_UpdatePlayerType, int, int) { ADD_FAILURE(); });
    player.SetCredit(1);
    player.unregisterPlayerDataChangedListener(this);
    player.SetCredit(2);
    EXPECT_THAT(takeReports(), ElementsAre("5: 0 1"));
}

TEST_F(PlayerTest, ANewLoginEmptiesThePurseButKeepsTheStanding)
{
    EXPECT_EQ(player.GetUserId(), -1);
    logIn();
    player.SetLogined(true);
    player.SetName(std::string(40, 'n').c_str());
    player.SetCredit(5);
    player.SetMaxMoney(100);
    player.SetHonorPoint(7);
    player.setForce(3);

    player.Init();
    EXPECT_FALSE(player.IsLogined());
    EXPECT_EQ(player.GetCredit(), 0);
    EXPECT_EQ(player.GetMaxMoney(), 0);
    EXPECT_EQ(player.GetHonorPoint(), 7);
    EXPECT_EQ(player.getForce(), 3);
    EXPECT_EQ(player.GetName(), std::string(32, 'n'));

    // The raided city's picked building goes with the city.
    GameObject picked;
    ChoosePlayer& victim = *GetChoosePlayer();
    victim.PickUpGameObject(&picked);
    ASSERT_EQ(victim.GetPickedObject(), &picked);
    victim.ResetAll();
    EXPECT_EQ(victim.GetPickedObject(), nullptr);
}

TEST_F(PlayerTest, TheShieldRunsDownAndStaysAtZero)
{
    logIn();
    player.SetProtectEndTime(3);
    for (int tick = 0; tick < 3; ++tick)
        player.Update(1.5f);
    EXPECT_THAT(takeReports(), ElementsAre("14: 0 3", "14: 0 1", "14: 0 0"));
}

TEST_F(PlayerTest, TakesABoughtBuilderAndShieldOnlyFromWholeSuccessfulReplies)
{
    logIn();
    player.Server_RespAddBuildingQueue(serverFrame(1329, 8).u8(4, 4).data());
    player.Server_RespBuildingShoping(serverFrame(1332, 16).i32(12, 600).data());
    player.Server_RespBuildingShoping(serverFrame(1332, 16).u32(4, 1).i32(12, 900).data());
    player.Server_RespBuildingShoping(serverFrame(1332).data());
    player.Server_RespAddBuildingQueue(nullptr);
    EXPECT_THAT(takeReports(), ElementsAre("7: 0 0", "14: 0 600"));
    EXPECT_EQ(player.GetBuildingQueueMax(), 4);
    EXPECT_EQ(player.GetProtectEndTime(), 600u);

    // The seconds are signed on the wire: 2^32 - 5 is five seconds overdue, which is no shield.
    player.Server_RespBuildingShoping(serverFrame(1332, 16).u32(12, 4294967291u).data());
    EXPECT_THAT(takeReports(), ElementsAre("14: 0 -5"));
    EXPECT_EQ(player.GetProtectEndTime(), 0u);
}

TEST_F(PlayerTest, TheForceCoolDownTicksOncePerSecondWhileForceIsMissing)
{
    logIn();
    player.setForceCDTime(9);
    player.setForceCDTime(2);
    advance(4);
    EXPECT_THAT(takeReports(), ElementsAre("17: 0 9", "17: 9 2", "17: 2 1", "17: 1 0"));

    player.setForce(10);
    player.setForceCDTime(30);
    advance(2);
    EXPECT_THAT(takeReports(), ElementsAre("15: 0 10", "17: 0 0"));
    EXPECT_EQ(player.getReplaceAllForceTime(), 0u);
}

TEST_F(PlayerTest, TextsCanShowItsTimesAndMaxima)
{
    logIn();
    player.setForce(7);
    player.setForceCDTime(10);
    player.SetMaxMoney(500);
    player.SetMaxCrystal(600);
    const SSString text = "{next_power_time} {full_power_time} {max_money_storage} {max_elixir_storage} "
                          "{max_crystal_storage}";
    EXPECT_EQ(FormatStringBySourceID(text).str(), "00:00:10 00:12:10 500 600 600");
}

TEST_F(PlayerTest, APartialRefillOfForceTakesAWholePeriod)
{
    logIn(/*forcePerRefill*/ 4);
    player.setForce(5);
    player.setForceCDTime(10);
    EXPECT_EQ(player.getReplaceAllForceTime(), 370u);
}

TEST_F(PlayerTest, ForceThatNeverRefillsHasNoTime)
{
    logIn(/*forcePerRefill*/ 0);
    EXPECT_EQ(player.getReplaceAllForceTime(), 0u);
}

TEST_F(PlayerTest, PricesTimeInGems)
{
    for (const auto& [seconds, gems] : {std::pair{0, 1}, {360, 1}, {3600, 10}, {86400, 202}})
        EXPECT_EQ(Player::TimeExchange(seconds), gems) << seconds;
    EXPECT_EQ(Player::SoldierTimeExchange(86400), 217);
}

TEST_F(PlayerTest, PricesResourcesAgainstTheirOwnStore)
{
    player.SetMaxMoney(10000);
    for (const auto& [amount, gems] : {std::pair{0, 0}, {1000, 1}, {10000, 5}, {20000, 19}})
        EXPECT_EQ(player.ProduceExchange(amount, E_Pay_Gold), gems) << amount;
    EXPECT_EQ(player.ProduceExchange(1000, E_Pay_Gems), 0);

    // Without a store, any amount is priced as one that just fills it.
    EXPECT_EQ(player.ProduceExchange(0, E_Pay_Elixir), 0);
    EXPECT_EQ(player.ProduceExchange(10000, E_Pay_Elixir), 5);
}

TEST_F(PlayerTest, SearchingCostsMoreWithPowerUpToALimit)
{
    for (const auto& [power, gold] : {std::pair{0u, 50}, {30099u, 350}, {45000u, 500}, {4000000000u, 500}})
    {
        player.SetBattlePower(power);
        EXPECT_EQ(player.GetFindBattleMoney(), gold) << power;
    }
}

TEST_F(PlayerTest, TheRaidedPlayersPowerSetsThePlunderScaleUnannounced)
{
    logIn();
    ChoosePlayer& victim = *GetChoosePlayer();
    victim.SetBattlePower(0);
    EXPECT_EQ(victim.GetPlunderScale(), 20u);
    EXPECT_THAT(takeReports(), IsEmpty());

    player.SetBattlePower(1000);
    for (const auto& [power, scale] : {std::pair{1500u, 7u}, {9000u, 20u}})
    {
        victim.SetBattlePower(power);
        EXPECT_EQ(victim.GetPlunderScale(), scale);
    }
    victim.ResetAll();
    EXPECT_EQ(victim.GetPlunderScale(), 0u);
}
