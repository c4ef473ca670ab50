/*
 * Drives the guild and friend managers with server frames and checks the records they keep, the
 * requests they send and the change bits they report. The fixture puts the player in a guild
 * before each of its tests and collects the bits in order, so a test can compare the whole
 * sequence at once. The list converters are tested without the fixture, on frames that end early
 * or carry names that are too long.
 */
#include "PlayerDataTest.h"
#include "player/Player.h"
#include "player/friends/FriendManager.h"
#include "player/guild/ConverNetWorkMessage.h"
#include "player/guild/GuildDataManager.h"
#include "support/CostGrowth.h"
#include "ui/TipUIMgr.h"

#include <climits>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

namespace
{
constexpr int64_t kMe = 9;
constexpr int64_t kOther = 8;

class GuildTest : public PlayerDataTest
{
protected:
    GuildTest()
    {
        give("corps", R"(<Corps>
            <Kind KindID="0"><Level Level="1" LeaguerNum="20" UpgradeMoney="5000"/><Level Level="2" LeaguerNum="30"/></Kind>
            <Kind KindID="1">
                <Skill ID="1" GroupID="1" UpgradeMoney="200" CostMoney="50"/><Skill ID="2" GroupID="1" UpgradeMoney="900"/>
            </Kind>
        </Corps>)");
        GetMainPlayer()->SetUserId(kMe);
        // Registered before the record below is delivered, so changes begins with the 1 that the
        // record itself causes.
        manager.registerGuildInfoChangedCallback(this, [this](const auto&, int bits) { changes.push_back(bits); });

        MessageWriter record = serverFrame(2202, 424);
        record.i32(4, 77).i64(8, kMe).i64(16, kMe).text(32, 32, "Hearth").i32(356, 1000).i16(364, 5);
        server.deliver(record.u8(370, 1).u8(371, 2).u8(372, 1).u8(373, 1));
    }

    // A friend list as the server sends it, twelve to a frame, each named after its id.
    void deliverFriends(const std::vector<int64_t>& ids, bool first)
    {
        // The second condition sends one frame without friends for an empty full list, which is
        // how the manager's list is emptied; an empty addition sends nothing. Thirty ids go out as
        // 12, 12 and 6.
        for (size_t start = 0; start < ids.size() || (first && start == 0); start += 12)
        {
            const size_t count = std::min<size_t>(12, ids.size() - start);
            MessageWriter frame = serverFrame(1205, static_cast<int>(16 + count * 80));
            // Byte 5 drops the friends held so far. It is set on the first frame of a full list
            // only, as on a later one it would discard those just sent.
            frame.u8(4, static_cast<uint8_t>(count)).u8(5, first && start == 0 ? 1 : 0);
            for (size_t k = 0; k < count; ++k)
            {
                const int at = static_cast<int>(16 + k * 80);
                frame.text(at, 32, "f" + std::to_string(ids[start + k])).i64(at + 64, ids[start + k]);
            }
            server.deliver(frame);
        }
    }

    static MessageWriter broadcast(int kind, int64_t member)
    {
        return serverFrame(2235, 368).u8(356, kind).i64(8, member);
    }

    GuildDataManager& manager = *GuildDataManager::singleton();
    const MySelfGuildInfo& guild = manager.getPlayerGuildInfo();
    std::vector<int> changes;
};
} // namespace

TEST_F(GuildTest, BroadcastsChangeTheRecordAndSayWhatChanged)
{
    EXPECT_THAT(server.takeRequests(), ElementsAre("2211: 09000000 00000000"));
    server.deliver(broadcast(0, kOther));
    server.deliver(broadcast(2, kOther).i32(348, 1500));
    server.deliver(broadcast(2, kMe).i32(348, 1600));
    server.deliver(broadcast(3, kOther).text(88, 256, "Onward").i32(352, 40));
    server.deliver(broadcast(4, kOther).i64(16, kOther).text(56, 32, "Maren"));
    EXPECT_FALSE(manager.haveCheckMemberAuthority());
    server.deliver(broadcast(9, kOther).u8(362, 2));
    server.deliver(broadcast(9, kMe).u8(362, 3));
    server.deliver(broadcast(5, kOther).u8(358, 1));

    // After the opening 1 the entries belong to the eight broadcasts in turn. Kind 2 reports 20
    // for another member and 52 for the player, which is 32 more; another member's new job still
    // calls back, with 0.
    EXPECT_THAT(changes, ElementsAre(1, 8, 20, 52, 4, 9, 0, 9, 70));
    // Leaving level 1 costs 5000, more than any sum sent, and the funds end at 0 rather than below
    // it. The 30 places come from the row of level 2.
    EXPECT_EQ(std::tie(guild.memberCount, guild.memberMax, guild.level, guild.funds), std::tuple(6, 30, 2, 0));
    EXPECT_EQ(std::tie(guild.slogan, guild.leaderName, guild.ownJob), std::tuple("Onward", "Maren", 3));
}

TEST_F(GuildTest, AnUpgradedTechTakesItsStockAndThePlayersFlagsAlong)
{
    server.deliver(serverFrame(2212, 24).i32(16, 1).i32(20, 7));
    server.deliver(serverFrame(2230, 32).i32(16, 1).i32(20, 1).i32(24, 2).i32(28, 5));
    server.deliver(serverFrame(2230, 32).i32(16, 0).i32(20, 1).i32(28, 6));
    server.deliver(broadcast(6, kOther).i16(360, 2));

    // The upgrade moves what stood under skill 1 to skill 2: the guild's stock of 7, the player's
    // 2 and the active id. The funds pay the 50 of row 1 once, though two 2230 answers come, and
    // then its 200, not the 900 of row 2.
    EXPECT_THAT(changes, ElementsAre(1, 2, 2, 6, 134));
    EXPECT_THAT(manager.getGuildBufferList(), ElementsAre(Pair(2, 7)));
    EXPECT_THAT(manager.getMyselfBufferList(), ElementsAre(Pair(2, 2)));
    EXPECT_EQ(guild.activeBuffId, 2);
    EXPECT_EQ(guild.funds, 1000 - 50 - 200);
}

TEST_F(GuildTest, TheExitCallbackMayClearItself)
{
    // A hundred letters do not fit in a string's own small buffer, so the callback's copy lies on
    // the heap. The callback clears its slot before it reads that copy: if the manager ran the
    // stored function in place, the copy would be destroyed by then and the read would touch freed
    // memory.
    const std::string farewell(100, 'x');
    std::string heard;
    manager.setSelfExitGuildCallback(this, [&, farewell] {
        manager.setSelfExitGuildCallback(nullptr, nullptr);
        heard = farewell;
    });
    server.deliver(broadcast(1, kMe));
    EXPECT_EQ(heard, farewell);
    EXPECT_FALSE(manager.playerHaveGuild());
}

TEST_F(GuildTest, AnEditCountsOnlyOnceTheServerConfirmsIt)
{
    server.takeRequests();
    manager.onRequestRestGuildInfo(std::string(300, 'a'), 25, 3);
    const std::string frame = server.takeFrames().at(0);
    EXPECT_EQ(frame.size(), 280u);
    // After the first 8 bytes come the player's id in 8, the 25 in 4 and the 3 in one. These hold
    // zeros, so the literal needs its length of 13. Of the 300 letters 255 are sent, and zeros
    // fill the frame up to 280.
    EXPECT_EQ(frame.substr(8),
              std::string("\x09\0\0\0\0\0\0\0\x19\0\0\0\x03", 13) + std::string(255, 'a') + std::string(4, 0));

    // A result other than 0 keeps the old requirement but does not drop the waiting edit: the next
    // answer, with 0, applies the 25.
    server.deliver(serverFrame(2224, 8).i32(4, 1));
    EXPECT_EQ(guild.entryRequirement, 0);
    server.deliver(serverFrame(2224, 8));
    EXPECT_EQ(guild.entryRequirement, 25);

    // 3725 seconds are 3600 + 2 x 60 + 5.
    server.deliver(serverFrame(2220, 20).i32(4, 3).i32(16, 3725));
    EXPECT_THAT(TipUIMgr::singleton()->standingTips().back(), testing::HasSubstr("1h 2m 5s"));

    reload();
    EXPECT_FALSE(manager.playerHaveGuild());
}

TEST(GuildLists, ACutListKeepsWhatFitsAndNamesStopAt31Bytes)
{
    // A member is a two-byte length, the name and 24 bytes of fields. The first name takes 2 + 40
    // bytes, so its fields begin at 74 and the next member at 98, although only 31 letters are
    // kept. The frame ends 6 bytes into the fields of the second, whose user id therefore stays 0.
    MessageWriter members = serverFrame(2204, 32 + 66 + 4 + 6);
    members.i32(20, 77).i32(24, 1000).prefixedText(32, std::string(40, 'n')).i32(74, 500).i64(82, 123).u8(97, 200);
    members.prefixedText(98, "Bo").i32(102, 600).u8(106, 5).u8(107, 6);
    MSG_RESP_CONSORTIAMEMBER list;
    ConverNetWorkMessage::convertRespConsortiaMember(members.data(), list);

    ASSERT_EQ(list.members.size(), 10u);
    const ServerGuildMemberInfo &whole = list.members[0], &cut = list.members[1];
    EXPECT_EQ(std::tie(whole.name, whole.battlePower, whole.userId, whole.job),
              std::tuple(std::string(31, 'n'), 500, 123, 200));
    EXPECT_EQ(std::tie(cut.name, cut.battlePower, cut.userId, cut.timeOffline), std::tuple("Bo", 600, 0, 6));

    MessageWriter guilds = serverFrame(2208, 28 + 4 + 2 + 24);
    guilds.i32(12, 2).i32(24, 1).prefixedText(28, "Ax").i32(34, 77).i32(46, 900).u8(55, 12).u8(57, 4);
    MSG_RESP_RANKCONSORTIA ranking;
    ConverNetWorkMessage::convertRespRankConsortia(guilds.data(), ranking);
    const ServerCorpsInfo& row = ranking.guilds.at(0);
    EXPECT_EQ(std::tie(row.name, row.guildId, row.battlePower, row.memberCount, row.flagId),
              std::tuple("Ax", 77, 900, 12, 4));
}

TEST_F(GuildTest, FriendsAreListedByIdAndOfflineUntilToldOtherwise)
{
    server.takeRequests();
    FriendManager& friends = *FriendManager::singleton();
    server.deliver(
        serverFrame(1205, 176).u8(4, 2).u8(5, 1).text(16, 32, "Zed").i64(80, 7).text(96, 32, "Amy").i64(160, 3));
    // A status of 0 means online and 255 offline. The order here is by arrival, not by id, so each
    // status has to be matched by its id.
    server.deliver(serverFrame(1209, 48).i16(6, 2).i64(16, 7).u8(24, 0).i64(32, 3).u8(40, 255));
    EXPECT_EQ(friends.getFriendInfoByIndex(0)->name, "Amy");
    EXPECT_FALSE(friends.getFriendInfo(3)->online);
    EXPECT_TRUE(friends.getFriendInfo(7)->online);

    friends.addFriend(7);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    // The deletion takes effect without waiting for an answer. That is why the addFriend(7) after
    // it sends a request, while the one before, for a friend still listed, sends none.
    friends.delFriend(7);
    friends.addFriend(7);
    friends.reqFriendStatus();
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("1200: 01000000 00000000 07000000 00000000", "1200: 00000000 00000000 07000000 00000000",
                            StartsWith("1208: 00000000 00000000 09000000")));
    reload();
    EXPECT_EQ(friends.getFriendCount(), 1);
}

TEST_F(GuildTest, AFriendListedAgainIsUpdatedAndOfflineUntilTheNextStatus)
{
    // Needs more than 32 bits: cut to its low half it would read 5.
    constexpr int64_t kFriend = 0x100000005;
    FriendManager& friends = *FriendManager::singleton();
    server.deliver(serverFrame(1205, 96).u8(4, 1).u8(5, 1).text(16, 32, "Ann").i64(80, kFriend).i32(88, 1234));
    server.deliver(serverFrame(1209, 48).i16(6, 2).i64(16, kFriend).u8(24, 3).i64(32, 99).u8(40, 0));
    EXPECT_TRUE(friends.getFriendInfo(kFriend)->online);
    EXPECT_EQ(friends.getFriendInfo(kFriend)->battlePower, 1234);
    EXPECT_EQ(friends.getFriendInfo(99), nullptr);

    server.deliver(serverFrame(1205, 96).u8(4, 1).u8(5, 0).text(16, 32, "Bea").i64(80, kFriend).i32(88, 5));
    EXPECT_EQ(friends.getFriendCount(), 1);
    EXPECT_EQ(friends.getFriendName(kFriend), "Bea");
    EXPECT_EQ(friends.getFriendInfo(kFriend)->battlePower, 5);
    EXPECT_FALSE(friends.getFriendInfo(kFriend)->online);
}

TEST_F(GuildTest, EveryRowOfTheFriendListIsItsFriendInOrderOfIdsAfterEachChange)
{
    FriendManager& friends = *FriendManager::singleton();
    // The steps share one manager, so each list builds on the one before. The 9 sent again is kept
    // once, deleting 77 changes nothing, and -3 comes before 8 because ids are signed.
    const struct
    {
        std::function<void()> change;
        std::vector<int64_t> listed;
    } steps[] = {
        {[&] {
             deliverFriends({5, 9, 2}, true);
         },
         {2, 5, 9}},
        {[&] {
             deliverFriends({12, 1, 9}, false);
         },
         {1, 2, 5, 9, 12}},
        {[&] { friends.delFriend(5); }, {1, 2, 9, 12}},
        {[&] {
             deliverFriends({20, 30}, false);
         },
         {1, 2, 9, 12, 20, 30}},
        {[&] { deliverFriends({25}, false); }, {1, 2, 9, 12, 20, 25, 30}},
        {[&] { friends.delFriend(77); }, {1, 2, 9, 12, 20, 25, 30}},
        {[&] { deliverFriends({4}, true); }, {4}},
        {[&] { deliverFriends({}, true); }, {}},
        {[&] {
             deliverFriends({-3, 8}, false);
         },
         {-3, 8}},
    };
    for (const auto& [change, listed] : steps)
    {
        change();
        ASSERT_EQ(friends.getFriendCount(), static_cast<int>(listed.size()));
        for (size_t row = 0; row < listed.size(); ++row)
        {
            const FriendInfo* person = friends.getFriendInfoByIndex(static_cast<int>(row));
            // Compares addresses, so the lookup by row and the lookup by id have to reach the same
            // record and not equal copies.
            ASSERT_EQ(person, friends.getFriendInfo(listed[row])) << "row " << row;
            EXPECT_EQ(person->name, "f" + std::to_string(listed[row]));
        }
        for (const int outside :
             {-1, static_cast<int>(listed.size()), static_cast<int>(listed.size()) + 1, INT_MAX, INT_MIN})
            EXPECT_EQ(friends.getFriendInfoByIndex(outside), nullptr) << outside;
    }
}

TEST_F(GuildTest, ShowingEveryRowOfTheFriendListCostsItsLengthOnce)
{
    constexpr int64_t kFriends = 3000;
    FriendManager& friends = *FriendManager::singleton();
    const CostGrowth growth = growthWhenDoubled([&](int times) {
        const int count = static_cast<int>(times * kFriends);
        if (friends.getFriendCount() != count)
        {
            // Ids go out in falling order, so each frame belongs ahead of what is already listed.
            // The list is filled here, apart from the function returned below, which only reads
            // the rows.
            std::vector<int64_t> ids;
            for (int64_t id = count; id > 0; --id)
                ids.push_back(id);
            deliverFriends(ids, true);
        }
        return [&friends, count] {
            ASSERT_EQ(friends.getFriendCount(), count);
            for (int row = 0; row < count; ++row)
                ASSERT_EQ(friends.getFriendInfoByIndex(row)->userId, row + 1);
        };
    });
    // Work in proportion to the length gives a factor near 2 when the list doubles; a search or
    // sort for every row would bring it near 4.
    EXPECT_LT(growth.factor(), 3) << growth;
}
