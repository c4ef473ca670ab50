/*
 * Drives the gem prompts of ShopUI through their message box and checks the price shown, the
 * result the callback gets and the requests that reach the fake server. The fixture sets the
 * player's gems and store limits first, because prices and warnings depend on them. A test opens a
 * prompt, reads the box, answers it with one of its buttons and then compares the collected
 * results.
 */
#include "Engine/nodes/Tintable.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "screens/shop/ShopUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ShopUI::eBuyResourceResult;

namespace
{

constexpr const char* kBox = "message_box_1";
// The two button names differ by one letter: this one answers with Confirmed or ShortOfGems, the
// next one with Cancelled.
constexpr const char* kConfirm = "m_pBtnCose";
constexpr const char* kClose = "m_pBtnClose";

class PurchasePromptsTest : public UITest
{
protected:
    PurchasePromptsTest()
    {
        player.SetCredit(100);
        player.SetMaxMoney(10000);
        player.SetMaxCrystal(2000);
    }

    void answer(const char* button)
    {
        settle();
        tap(kBox, button);
        settle();
    }

    static Widget price() { return member(kBox, "m_pTextGetRewardIcon"); }
    static bool priceWarns()
    {
        return price().as<engine::Tintable>()->getColor() == *ClientGlobalManager::singleton()->getUIStyle();
    }

    FakeServer server;
    Player& player = *GetMainPlayer();
    std::vector<ShopUI::eBuyResourceResult> results;
    // Captures the fixture, so a prompt must not call it after the test has ended.
    const ShopUI::BuyCallback record = [this](ShopUI::eBuyResourceResult result) { results.push_back(result); };
};

TEST_F(PurchasePromptsTest, PricesAResourceByItsShareOfTheStores)
{
    // The price does not grow evenly with the amount: at a limit of 10000, 5000 costs 4, 10000
    // costs 5 and 20000 costs 19. Even an amount of 0 costs 1.
    for (const auto& [gold, gems] : {std::pair{0, 1}, {2000, 2}, {5000, 4}, {10000, 5}, {15000, 11}, {20000, 19}})
        EXPECT_EQ(ShopUI::exchangeResourceToGem(E_Pay_Gold, gold), gems) << gold;
    EXPECT_EQ(ShopUI::exchangeResourceToGem(E_Pay_Elixir, 10000), 23);
    EXPECT_EQ(ShopUI::exchangeResourceToGem(E_Pay_Gems, 10), -1);

    // A limit of 1 makes the share so large that the price stops at INT_MAX instead of
    // overflowing. A limit of 0 gives 5, the price of one full store.
    player.SetMaxMoney(1);
    EXPECT_EQ(ShopUI::exchangeResourceToGem(E_Pay_Gold, INT_MAX), INT_MAX);
    player.SetMaxMoney(0);
    EXPECT_EQ(ShopUI::exchangeResourceToGem(E_Pay_Gold, 10000), 5);
}

TEST_F(PurchasePromptsTest, AnswersByTheGemsThatThePlayerHadWhenItOpened)
{
    const struct
    {
        int price;
        const char* button;
        bool warns;
        ShopUI::eBuyResourceResult result;
    } cases[] = {{101, kClose, true, Cancelled}, {100, kConfirm, false, Confirmed}, {101, kConfirm, true, ShortOfGems}};
    for (const auto& [gems, button, warns, result] : cases)
    {
        player.SetCredit(100);
        ShopUI::showBuyGemUI(gems, plainText("Title"), plainText("Text"), record);
        EXPECT_EQ(price().text(), std::to_string(gems));
        EXPECT_EQ(priceWarns(), warns);

        // The gems change while the box is open, against the expected result: the short player
        // becomes rich and the other one poor. The answer must still follow the 100 gems held at
        // the opening.
        player.SetCredit(warns ? 1000 : 0);
        answer(button);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(result));
    }
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(PurchasePromptsTest, NamesTheMissingResourceAndOnlyTheLastPromptAnswers)
{
    ShopUI::showBuyResourceUI(E_Pay_Gold, 5000, [](auto) { ADD_FAILURE(); });
    ShopUI::showBuyResourceUI(E_Pay_Elixir, 10000, record);
    EXPECT_THAT(member(kBox, "m_pTextTitle").text(), HasSubstr("Elixir"));
    EXPECT_THAT(member(kBox, "m_pTextInfo").text(), HasSubstr("10000 Elixir"));
    EXPECT_EQ(price().text(), "23");
    answer(kConfirm);
    EXPECT_THAT(results, ElementsAre(Confirmed));
}

TEST_F(PurchasePromptsTest, ShowsNoBoxForWhatCannotBeBought)
{
    ShopUI::showBuyResourceUI(E_Pay_Gems, 10, record);
    ShopUI::showBuyResourceUI(E_Pay_Honour, 10, record);
    ShopUI::showBuyResourceUI(E_Pay_Honour, 10, {}, {}, record);
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), IsEmpty());

    // A negative amount is refused with one tip, and the callback stays silent.
    ShopUI::showBuyResourceUI(E_Pay_Gold, -9000, record);
    settle();
    EXPECT_EQ(TipUIMgr::singleton()->standingTips().size(), 1u);
    EXPECT_FALSE(isOpen(kBox));
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(PurchasePromptsTest, HiresABuilderOnlyOnAConfirmedAndAffordablePrice)
{
    player.SetBuildingQueueMax(5);
    ShopUI::doBuyQueue();
    EXPECT_FALSE(isOpen(kBox));

    player.SetBuildingQueueMax(2);
    player.SetCredit(250);
    // The check at the top of the second pass proves that closing the box sent nothing. The price
    // equals the 250 gems held, which is just enough.
    for (const char* button : {kClose, kConfirm})
    {
        EXPECT_THAT(server.takeRequests(), IsEmpty());
        ShopUI::doBuyQueue();
        EXPECT_EQ(price().text(), "250");
        answer(button);
    }
    EXPECT_THAT(server.takeRequests(), ElementsAre("1328"));

    player.SetCredit(249);
    ShopUI::doBuyQueue();
    EXPECT_THAT(member(kBox, "m_pTextInfo").text(), HasSubstr("250 Gems"));
    EXPECT_TRUE(priceWarns());
    answer(kConfirm);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

} // namespace
