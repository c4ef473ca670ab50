/*
 * Feeds mail messages through the test server to the shared mail manager and checks its unread
 * counts, reports, rewards and requests. Reports and reward mails are held by id, so a repeated id
 * replaces what is there. Announced report ids wait until the battle tab is requested. The last
 * test but one measures how the cost of filling the boxes grows.
 */
#include "PlayerDataTest.h"
#include "player/mail/EmailDataManager.h"
#include "support/CostGrowth.h"

using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;

namespace
{
class MailDataTest : public PlayerDataTest
{
protected:
    void deliverReport(int64_t id, int64_t time, bool last)
    {
        // Byte 4 marks the last message of a series, which makes the manager answer with 2835 and
        // the ids it holds.
        server.deliver(serverFrame(2831, 152).u8(4, last).u32(8, 1).i64(16, id).i64(16 + 32, time));
    }

    // The reference is still used after reload(), so a reload must clear this object and not
    // replace it.
    EmailDataManager& mail = *EmailDataManager::singleton();
};
} // namespace

TEST_F(MailDataTest, UnreadCountsAddUpAndChooseTheTab)
{
    for (const auto& [id, count] : {std::pair(2932, 2), {2932, 3}, {2716, 9}, {2716, 2}, {2832, 4}, {2832, 0}})
        server.deliver(serverFrame(id, 8).i32(4, count));
    // The 7 is 2 + 3 from 2932, which adds up, plus the latest 2 from 2716 and the latest 0 from
    // 2832, which replace the earlier values.
    EXPECT_EQ(mail.getUnReadMailNum(), 7);
    EXPECT_EQ(mail.getCurShowTable(), E_MailTab::Arena);

    mail.onRequestClearUnReadArenaMail();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2715: 00000000 00000000"));
    // Clearing the arena count leaves the 5 unread reward mails, so that tab is chosen next.
    EXPECT_EQ(mail.getCurShowTable(), E_MailTab::Reward);
    server.deliver(serverFrame(2717, 136).u8(4, 2).i64(8 + 16, 10).i64(72 + 16, 20).i16(72 + 2, 1));
    // The won flag was set in the second record, at 72, so the second record comes out first.
    EXPECT_TRUE(mail.getArenaEmailDataByIdx(0)->won);

    reload();
    EXPECT_EQ(mail.getUnReadMailNum(), 0);
    EXPECT_EQ(mail.getArenaEmailDataByIdx(0), nullptr);
}

TEST_F(MailDataTest, ReportsReplaceTheirTwinsAndEveryIdIsSentTwentyAtATime)
{
    mail.onRequestBattleEmailInfo();
    deliverReport(1, 100, false);
    deliverReport(2, 200, false);
    deliverReport(1, 300, true);
    EXPECT_THAT(mail.getBattleEmailInfo(),
                ElementsAre(Field(&BattleReportData::id, 1), Field(&BattleReportData::id, 2)));
    // The answer lists two ids, not three, because the second report 1 took the place of the
    // first.
    EXPECT_THAT(server.takeRequests(), ElementsAre(StartsWith("2830: 00000000"),
                                                   StartsWith("2835: 02000000 00000000 01000000 00000000 02000000")));

    // These are 21 ids, one more than a request holds: the first carries 20 (0x14) starting at 10,
    // and the second carries the remaining 30 (0x1e).
    for (int id = 10; id <= 30; ++id)
        server.deliver(serverFrame(2833, 12).i32(8, id));
    mail.onRequestBattleEmailInfo();
    EXPECT_THAT(server.takeRequests(), ElementsAre(StartsWith("2830: 14000000 00000000 0a000000"),
                                                   StartsWith("2830: 01000000 00000000 1e000000")));
    server.deliver(serverFrame(2834, 16).i64(8, 1));
    EXPECT_EQ(mail.getBattleEmailInfo().size(), 1u);
}

TEST_F(MailDataTest, ARewardMailIsMarkedReadAndClaimed)
{
    MessageWriter reward = serverFrame(2931, 744);
    reward.u8(4, 1).i64(8, 5).i32(8 + 12, 1).u8(8 + 121, 2).i32(8 + 128, 300).text(8 + 160, 64, "Gift");
    server.deliver(reward);
    mail.onRequestGetReward(-2);
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("2935: 05000000 00000000 02000000 00000000", "2936: feffffff ffffffff"));

    server.deliver(serverFrame(2937, 24).i64(8, 5).u8(16, 1));
    const MailData& held = *mail.getRewardEmailDataByIdx(0);
    // The resource was written into the second slot, so it is read at index 1. The claimed flag
    // comes from the 2937 reply for mail 5.
    EXPECT_EQ(std::tie(held.title, held.resources[1].id, held.resources[1].count, held.isClaimed),
              std::tuple("Gift", 2, 300, true));
}

// A mail arrives one a frame: each must find its twin without passing over the whole box.
TEST_F(MailDataTest, AMailBoxFillsInTimeThatGrowsWithItsMails)
{
    constexpr int kMails = 10000;
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        // The frames are built before the returned function runs, so that it holds little but the
        // deliveries.
        std::vector<MessageWriter> frames;
        for (int id = 1; id <= times * kMails; ++id)
            frames.push_back(std::move(serverFrame(2931, 744).i64(8, id)));
        for (int id = 1; id <= times * kMails; ++id)
            frames.push_back(std::move(serverFrame(2831, 152).u32(8, 1).i64(16, id)));
        return [this, times, frames = std::move(frames)] {
            // Without the reload, a later run would find twins of all its mails and measure
            // replacing instead of filling.
            reload();
            for (const MessageWriter& frame : frames)
                server.deliver(frame);
            EXPECT_EQ(mail.getRewardEmailInfo().size(), static_cast<size_t>(times * kMails));
            EXPECT_EQ(mail.getBattleEmailInfo().size(), static_cast<size_t>(times * kMails));
        };
    });
    // Doubling the mails should double the time. Searching the whole box for each mail would make
    // it about four times as long, so 3 separates the two.
    EXPECT_LT(growth.factor(), 3) << growth;
}

// An announced id is 32 bits and goes out widened with its sign; with no report held, the tab asks for all of them
// and the announced ids are forgotten.
TEST_F(MailDataTest, AnnouncedReportsAreAskedForByTheirWidenedIds)
{
    server.deliver(serverFrame(2833, 12).i32(8, 7));
    mail.onRequestBattleEmailInfo();
    deliverReport(9, 100, true);
    EXPECT_THAT(server.takeRequests(), ElementsAre(StartsWith("2830: 00000000 00000000 00000000"),
                                                   StartsWith("2835: 01000000 00000000 09000000 00000000 00000000")));

    mail.onRequestBattleEmailInfo();
    // Report 9 is held by now and id 7 was dropped by the first request, so there is nothing to
    // ask for.
    EXPECT_THAT(server.takeRequests(), ElementsAre());
    server.deliver(serverFrame(2833, 12).i32(8, -2));
    mail.onRequestBattleEmailInfo();
    EXPECT_THAT(server.takeRequests(), ElementsAre(StartsWith("2830: 01000000 00000000 feffffff ffffffff 00000000")));
}
