/*
 * Checks the player's name test, battle results, reward and chat requests, visits and friend list.
 * The fixture sets the user id to 7, which decides whose city counts as the player's own. Friend
 * messages are built by friendList() and handed by deliver() to the handler, which appends to the
 * list, so the friend tests depend on the order and sum of earlier deliveries. Requests are
 * compared as bytes, and taking them clears them for the next check.
 */
#include "PlayerDataTest.h"
#include "player/OtherPlayers.h"
#include "player/Player.h"
#include "ui/frames/CreateRoleFrame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class LegacyPlayerOpsTest : public PlayerDataTest
{
protected:
    LegacyPlayerOpsTest()
    {
        give("global", R"(<global><setting ForceMax="10"/></global>)");
        player.Init();
        player.SetUserId(7);
    }

    // A friend-list message naming these players, each with its status.
    static MessageWriter friendList(std::vector<std::pair<int64_t, uint8_t>> friends, size_t length = 826)
    {
        MessageWriter frame = serverFrame(1205, length);
        // The count sits at byte 4 and records of 80 bytes start at 16, with the id at byte 64 of
        // each. The status bytes start at 816 = 16 + 10 * 80, so ten records fill the message and
        // an eleventh would overlap them.
        frame.u8(4, static_cast<uint8_t>(friends.size()));
        for (size_t i = 0; i < friends.size(); ++i)
            frame.i64(16 + i * 80 + 64, friends[i].first).u8(816 + i, friends[i].second);
        return frame;
    }

    void deliver(const MessageWriter& frame) { player.Server_RespFriendList(frame.data()); }

    std::vector<int64_t> friendIds() const
    {
        std::vector<int64_t> ids;
        for (const T_FriendRecord& record : player.GetFriendList())
            ids.push_back(record.playerId());
        return ids;
    }

    Player& player = *GetMainPlayer();
};
} // namespace

TEST_F(LegacyPlayerOpsTest, NameCheckAsksForARoleOnlyWithoutAName)
{
    player.SetName("Aldric");
    EXPECT_TRUE(player.CheckName());
    EXPECT_EQ(CreateRoleFrame::existing(), nullptr);

    player.SetName("");
    EXPECT_FALSE(player.CheckName());
    EXPECT_NE(CreateRoleFrame::existing(), nullptr);
}

TEST_F(LegacyPlayerOpsTest, WinFlagIsStarsTimesTwoHundredFiftySixPlusPercent)
{
    // A result above 128 carries 128 on top of the percent: 198 is 70, and the flag raises it from
    // one star to two. It adds none at 49 percent and none at 100, which already has three.
    // Without it, stars begin at 50, 90 and 100 percent.
    const std::pair<unsigned char, int> cases[] = {
        {100, 3 * 256 + 100},
        {228, 3 * 256 + 100},
        {95, 2 * 256 + 95},
        {90, 2 * 256 + 90},
        {89, 256 + 89},
        {70, 256 + 70},
        {198, 2 * 256 + 70},
        {50, 256 + 50},
        {49, 49},
        {177, 49},
        {0, 0},
    };
    for (const auto& [result, flag] : cases)
        EXPECT_EQ(Player::GetWinFlag(result), flag) << int(result);
}

TEST_F(LegacyPlayerOpsTest, EmptyTablesReadAsNothingToFightOrClaim)
{
    EXPECT_FALSE(player.CheckBattle(false));
    EXPECT_FALSE(player.CheckBattle(true));
    // With no soldier data the level falls back to 1, not 0.
    EXPECT_EQ(player.GetBattleSoldierLevel(12), 1);
    EXPECT_EQ(player.GetRewardUncClaimedNum(), 0);
    EXPECT_EQ(player.GetRewardStatus(5), E_CashReward_None);
    // The reward replies store nothing.
    player.SetCashReward(5);
    EXPECT_EQ(player.GetRewardUncClaimedNum(), 0);
}

TEST_F(LegacyPlayerOpsTest, RequestsCarryTheirArguments)
{
    player.GainCashReward(6);
    player.CompletedCashReward(9);
    player.GetWorldChat();
    player.RequestPlayerRankInfo(3, 4);
    // The second byte tells a claim (1) from a completion (0). The rank request starts with the
    // 64-bit user id, 7, followed by the two arguments.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1342: 06010000", "1342: 09000000", "1013: 00000000",
                                                   "1010: 07000000 00000000 03000000 04000000"));

    player.DoChat(1, "hello", 42);
    player.DoChat(0, "all", 42);
    const std::vector<std::string> frames = server.takeFrames();
    // Stops the test here if a frame is missing, because both are indexed below.
    ASSERT_EQ(frames.size(), 2u);
    const MessageReader privateLine(frames[0]), worldLine(frames[1]);
    EXPECT_EQ(privateLine.size(), 136u);
    EXPECT_EQ(privateLine.id(), MsgId(1012));
    EXPECT_EQ(privateLine.i64(16), 42);
    EXPECT_EQ(privateLine.i32(28), 1);
    EXPECT_EQ(privateLine.text(68, 64), "hello");
    EXPECT_EQ(worldLine.i64(16), 0) << "the target goes only with a private line";
    EXPECT_EQ(worldLine.i32(28), 0);
    EXPECT_EQ(worldLine.text(68, 64), "all");
}

TEST_F(LegacyPlayerOpsTest, VisitAsksForAnotherCityButNotTheOwn)
{
    // 7 is the player's own id, so no request goes out and the entrance stays unset.
    player.VisitPlayer(7, E_ChoosePlayer_Friend);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(player.GetVisitEntrance(), E_ChoosePlayer_None);

    // A value other than 0 is set first, so that the visit can be seen to reset it.
    GetChoosePlayer()->SetEntranceMode(3);
    player.VisitPlayer(0x1122334455, E_ChoosePlayer_Rank);
    // The id is 64 bits with the low byte first: 0x22334455 fills the first word and 0x11 the
    // second.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1015: 55443322 11000000"));
    EXPECT_EQ(player.GetVisitEntrance(), E_ChoosePlayer_Rank);
    EXPECT_EQ(GetChoosePlayer()->GetEntranceMode(), 0);

    player.Init();
    EXPECT_EQ(player.GetVisitEntrance(), E_ChoosePlayer_None);
}

TEST_F(LegacyPlayerOpsTest, FriendListGrowsWithEachMessageAndKeepsStatuses)
{
    deliver(friendList({{11, 1}, {12, 0}, {13, 2}}));
    deliver(friendList({{11, 4}}));
    // Player 11 is listed twice because messages append without looking for duplicates. Statuses
    // are found by player id, so the later 4 replaces the 1.
    EXPECT_THAT(friendIds(), ElementsAre(11, 12, 13, 11));
    EXPECT_EQ(player.GetFriendStatus(11), 4);
    EXPECT_EQ(player.GetFriendStatus(13), 2);
    EXPECT_EQ(player.GetFriendStatus(99), -1);

    player.Init();
    EXPECT_THAT(friendIds(), IsEmpty());
}

TEST_F(LegacyPlayerOpsTest, FriendListCountIsCutToTenAndToTheFrame)
{
    MessageWriter oversized =
        friendList({{21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}});
    // The count byte now claims 200 records, and the handler must not read past the ten that the
    // layout holds.
    oversized.u8(4, 200);
    deliver(oversized);
    EXPECT_EQ(player.GetFriendList().size(), 10u);

    // Two whole records fit, and no status byte.
    deliver(friendList({{41, 3}, {42, 3}, {43, 3}}, 16 + 2 * 80 + 40));
    EXPECT_EQ(player.GetFriendList().size(), 12u);
    // A record whose status byte lies beyond the end of the frame gets status 0, unlike an unknown
    // player, who reads as -1.
    EXPECT_EQ(player.GetFriendStatus(42), 0);
}

TEST_F(LegacyPlayerOpsTest, AddingRefusesAListedPlayerAndAFullList)
{
    deliver(friendList({{11, 1}, {12, 0}}));
    EXPECT_FALSE(player.Addfriend(0, 12));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    EXPECT_TRUE(player.Addfriend(0, 13));
    EXPECT_THAT(friendIds(), ElementsAre(11, 12)) << "the list changes only by the server's message";
    // A first argument of 1 removes. The entry goes at once, without a reply, and the request is
    // sent even for 99, who is not listed.
    EXPECT_TRUE(player.Addfriend(1, 12));
    EXPECT_TRUE(player.Addfriend(1, 99));
    EXPECT_THAT(friendIds(), ElementsAre(11));
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("1200: 00000000 00000000 0d000000 00000000", "1200: 01000000 00000000 0c000000 00000000",
                            "1200: 01000000 00000000 63000000 00000000"));

    std::vector<std::pair<int64_t, uint8_t>> ten;
    for (int64_t id = 100; id < 110; ++id)
        ten.emplace_back(id, 0);
    // Repeated ids take up room too: 1 + 10 + 10 + 8 = 29. One more makes 30, where adding is
    // refused and sends nothing.
    deliver(friendList(ten));
    deliver(friendList(ten));
    ten.resize(8);
    deliver(friendList(ten));
    EXPECT_TRUE(player.Addfriend(0, 500)) << "29 listed still leaves room";
    ten.resize(1);
    deliver(friendList(ten));
    EXPECT_FALSE(player.Addfriend(0, 501));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1200: 00000000 00000000 f4010000 00000000"));
}
