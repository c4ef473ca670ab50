/*
 * Feeds hand-built server frames to the gift and peerage managers and checks what they make of
 * them: the events sent on, the tier reached on a spending ladder, the number of gifts to fetch,
 * the countdown and the reward tips. The fixture supplies the reward table and small senders for
 * the state messages. Within a test each frame acts on the state left by the earlier ones, so the
 * order of the sends matters.
 */
#include "PlayerDataTest.h"
#include "core/CEventCenter.h"
#include "data/text/TextConfigManager.h"
#include "net/NetMessage.h"
#include "player/gifts/BanneretManager.h"
#include "player/gifts/GiftManager.h"
#include "ui/TipUIMgr.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace
{
class GiftsTest : public PlayerDataTest
{
protected:
    GiftsTest()
    {
        give("expense_gift", R"(<Gifts>
            <FirstExpense><Attribute Id="2" Num="70"/></FirstExpense>
            <MonthGift><Attribute Id="3" Num="80"/></MonthGift>
            <TotalExpense>
                <Gift TotalID="1" ExpenseGem="100">
                    <Item Id="1" Num="5"/><Item Id="9999" Num="1"/><Reaward Id="1" Num="1"/><Hero Id="2" Num="1"/>
                </Gift>
                <Gift TotalID="2" ExpenseGem="500"/>
                <Gift TotalID="3" ExpenseGem="1000"/>
            </TotalExpense>
        </Gifts>)");
    }

    void sendFirst(uint8_t state) { server.deliver(serverFrame(1171, 6).u8(4, state)); }
    void sendCard(int days, bool claimed) { server.deliver(serverFrame(1173, 12).u8(4, claimed).i32(8, days)); }
    void sendLadder(int gems, int tier, bool claimed, int seconds = 0)
    {
        server.deliver(serverFrame(1830, 40).i32(16, gems).i32(20, tier).u8(25, claimed).i64(32, seconds));
    }

    GiftManager& gifts = *GiftManager::singleton();
};
} // namespace

TEST_F(GiftsTest, EveryStateMessageDispatchesItsEventOnce)
{
    std::vector<std::string> events;
    for (const char* event : {"FirstGiftDataChanged", "GiftDataChanged", "DayliGiftDataChanged"})
        CEventCenter::Register(event, this, [&events, event] { events.push_back(event); });

    gifts.init();
    const std::vector<MsgId> ids = NetMessage::Instance()->registeredIds();
    for (const int id : {1171, 1173, 1840, 1830, 1834, 1831, 1160})
        EXPECT_THAT(ids, testing::Contains(static_cast<MsgId>(id))) << id;
    sendFirst(1);
    sendCard(3, false);
    gifts.setMonthChargeDays(30);
    sendLadder(0, 0, false);
    server.deliver(serverFrame(1840, 24).i32(12, 1));
    reload();

    EXPECT_THAT(events,
                ElementsAre("FirstGiftDataChanged", "GiftDataChanged", "GiftDataChanged", "DayliGiftDataChanged"));
    // Read after reload(), so these values have to outlast it. The ladder frame carried tier 0,
    // yet the id reads 1.
    EXPECT_EQ(gifts.getMonthChargeData()->daysLeft, 30);
    EXPECT_EQ(gifts.getTotalChargeID(), 1);
    EXPECT_TRUE(gifts.isDayliExchangePurchased());
}

TEST_F(GiftsTest, ReadsTheLadder)
{
    struct Case
    {
        int gems;
        int tier;
        bool claimed;
        int nextTier;
        int count;
        bool rewardable;
        bool done;
    };
    // The table asks for 100, 500 and 1000 gems. With 600 the first two rows are passed, so the
    // next tier is 3, and from tier 1 two gifts count; 99 falls one short of the first row. A next
    // tier of 4 is one past the last row, and the ladder is done only once tier 3 is claimed.
    const Case cases[] = {
        {99, 1, false, 1, 0, false, false},  {600, 1, false, 3, 2, true, false},  {600, 2, false, 3, 0, true, false},
        {1000, 2, true, 4, 0, false, false}, {1000, 3, false, 4, 0, true, false}, {1000, 3, true, 4, 0, false, true},
    };
    // State 2 lets gifts be counted but adds none itself, so the counts below come from the ladder
    // alone.
    sendFirst(2);
    for (const Case& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        sendLadder(expected.gems, expected.tier, expected.claimed);
        EXPECT_EQ(gifts.matchTotalChargeArrivedID(), expected.nextTier);
        EXPECT_EQ(gifts.getAvailableCount(), expected.count);
        EXPECT_EQ(gifts.getTotalChargeRewardable(), expected.rewardable);
        EXPECT_EQ(gifts.isTotalChargeDone(), expected.done);
    }
}

TEST_F(GiftsTest, CountsNothingBeforeTheFirstRecharge)
{
    // An unclaimed card counts for nothing until the first-recharge state arrives; state 1 then
    // adds its own gift to the card's, which makes 2.
    sendCard(5, false);
    EXPECT_EQ(gifts.getAvailableCount(), 0);
    sendFirst(1);
    EXPECT_EQ(gifts.getAvailableCount(), 2);
}

TEST_F(GiftsTest, TheButtonStaysWhileThePeriodRunsOrACardCanBeBought)
{
    sendFirst(2);
    sendCard(5, true);
    sendLadder(0, 1, false, 3600);
    // Of the 3600 seconds 3540 are left after a minute. A further hour ends the period, and with
    // the card already claimed nothing else keeps the button.
    m_clock.frame(std::chrono::seconds(60));
    EXPECT_EQ(gifts.getTotalChargeRamainTime(), 3540);
    EXPECT_TRUE(gifts.getAvailable());
    m_clock.frame(std::chrono::hours(1));
    EXPECT_FALSE(gifts.getAvailable());

    sendCard(0, false);
    EXPECT_FALSE(gifts.getRewardable());
    EXPECT_TRUE(gifts.getAvailable());
}

TEST_F(GiftsTest, AGrantedGiftShowsATipForEachKnownReward)
{
    for (const char* report : {"01000000 00000000 01", "02000000 00000000 00", "03000000 01000000 01",
                               "03000000 09000000 00", "04000000 01000000 00"})
        server.deliver(1834, report);
    // A hero the player does not own: the count, then the name.
    const std::string hero =
        SSString::fromFormat(TextConfigManager::singleton()->getConfig("h_recruit_show_hero_tip")->m_sText, 1, "Wren")
            .str();
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(),
                ElementsAre("Gold +70", "Elixir +80", StartsWith("Received 10 x"), hero));
}

TEST_F(GiftsTest, AnyServerMessageAsksForTheStateAgain)
{
    server.deliver(serverFrame(1160, 16));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1832"));
}

TEST_F(GiftsTest, ThePeerageFlagIsAWordInTheAnswerAndAByteInThePush)
{
    const BanneretManager& peerage = *BanneretManager::singleton();
    // Both messages carry the same four bytes, of which only the second is set. Read as a word
    // they are not zero; read as one byte, the first is 0. A reader of the wrong width therefore
    // fails one of the two checks.
    server.deliver(2391, "00010000");
    EXPECT_TRUE(peerage.getRewardFalg());
    server.deliver(2392, "00010000");
    EXPECT_FALSE(peerage.getRewardFalg());
}
