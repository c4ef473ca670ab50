// The two managers that count seconds down for their screens: recruiting and the token shops.
#include "PlayerDataTest.h"
#include "player/recruit/RecruitDataManager.h"
#include "player/tokens/TokenShopManager.h"

using testing::ElementsAre;

using CountdownDataTest = PlayerDataTest;

TEST_F(CountdownDataTest, TheRecruitCoolDownRestartsAndStopsAtZero)
{
    std::vector<float> heard;
    RecruitDataManager& recruits = *RecruitDataManager::singleton();
    recruits.registerListener(this, [&](const RecruitInfo* info) { heard.push_back(info->coolDownLeft); });

    server.deliver(2500, "02000000 03000000 09000000 96000000 46050000");
    advance(1.5f);
    server.deliver(2503, "01000000 02000000");
    advance(5);
    EXPECT_THAT(heard, ElementsAre(9, 8, 2, 1, 0));
    const RecruitInfo& info = *recruits.getRecruitInfo();
    EXPECT_EQ(std::tie(info.freeLeft, info.freeMax, info.priceOfTen), std::tuple(1, 3, 1350));

    // A new login keeps the state and the listeners until the server sends the state again.
    reload();
    server.deliver(2503, "00000000 01000000");
    advance(1);
    EXPECT_THAT(heard, ElementsAre(9, 8, 2, 1, 0, 1, 0));
    EXPECT_EQ(info.freeMax, 3);

    // A state without a cool-down ends a running count-down: no tick below zero follows.
    heard.clear();
    server.deliver(2500, "01000000 03000000 05000000 96000000 46050000");
    advance(1.5f);
    server.deliver(2500, "01000000 03000000 00000000 96000000 46050000");
    advance(3);
    EXPECT_THAT(heard, ElementsAre(5, 4, 0));
}

TEST_F(CountdownDataTest, AShelfIsFilledBoughtFromAndCountedDown)
{
    TokenShopManager& shop = *TokenShopManager::singleton();
    std::vector<int> seconds;
    int changes = 0;
    shop.registerRefreshTimeCallback(this, [&](int, int left) { seconds.push_back(left); });
    shop.registerCallBack(this, [&](int, TokenShopManager::Change) { ++changes; });

    server.deliver(serverFrame(1071, 112).i32(4, 3).i32(8, 50));
    server.deliver(serverFrame(1071, 112).i32(4, 1).i32(8, 2).i32(12, 20).i32(96, 1).i32(104, 70));
    server.deliver(serverFrame(1075, 12).i32(4, 5).i32(8, 1));
    server.deliver(serverFrame(1075, 12).i32(4, 6).i32(8, 1));
    advance(4);
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(seconds, ElementsAre(1, 0));
    const TokenItemInfo& good = *shop.getTokenItemByShowTypeAndIndex(1, 5);
    EXPECT_EQ(std::tie(good.price, good.bought), std::tuple(70, true));

    reload();
    EXPECT_EQ(shop.getTokenItemsByShowType(1), nullptr);
    EXPECT_EQ(shop.getRefreshCost(1), -1);
}
