#include "support/BareClientTest.h"

using namespace testing;

namespace
{
constexpr size_t kPullRecordSize = 120;
constexpr size_t kRankRowSize = 88;

class SocialTest : public BareClientTest
{
protected:
    void enter()
    {
        logIn();
        exchange(MessageWriter(MsgId::LoadFinished, 8));
    }

    // What the world tab shows while it is open for that long, pulling once a second as the chat does: the newest
    // last, and so each reply's first record.
    std::vector<std::string> worldLines(std::chrono::seconds duration)
    {
        std::vector<std::string> lines;
        for (auto open = std::chrono::seconds(0); open < duration; open += std::chrono::seconds(1))
        {
            clock.run(std::chrono::seconds(1));
            exchange(MessageWriter(MsgId::GetWorldChat, 12));
            for (const std::string& frame : frames())
            {
                const MessageReader message{std::string_view(frame)};
                if (message.id() != MsgId::WorldChat)
                    continue;
                const size_t end = lines.size();
                for (const MessageReader& record : message.records(16, kPullRecordSize, message.i32(8)))
                    lines.insert(lines.begin() + static_cast<ptrdiff_t>(end),
                                 record.text(20, 32) + ": " + record.text(52, 64));
            }
        }
        return lines;
    }
};
} // namespace

// Within a run of the game each world line comes once. The recent lines, the account's own among them, outlive a
// restart: the first pull of the next run brings the newest eight again, as many as a reply holds, and no line is
// said anew.
TEST_F(SocialTest, EachWorldLineComesOnceInARunAndTheRecentOnesOutliveARestart)
{
    start(standin::Scenario::Veteran, /*isKept*/ true);
    enter();
    std::vector<std::string> heard = worldLines(std::chrono::minutes(5));
    ASSERT_THAT(heard, Contains(HasSubstr("Walls first")));
    MessageWriter own(MsgId::Chat, 136);
    own.i32(28, /*world*/ 0).text(36, 32, "Rowan").text(68, 64, "Back in a moment.");
    ASSERT_THAT(exchange(own), Contains(static_cast<int>(MsgId::Chat)));
    const std::vector<std::string> afterOwn = worldLines(std::chrono::seconds(3));
    EXPECT_THAT(afterOwn, IsEmpty()) << "the sender had his own line at once";
    heard.push_back("Rowan: Back in a moment.");
    ASSERT_GE(heard.size(), 8u);
    std::set<std::string> distinct(heard.begin(), heard.end());
    EXPECT_EQ(distinct.size(), heard.size()) << testing::PrintToString(heard);

    restart();
    enter();
    const std::vector<std::string> recent = worldLines(std::chrono::seconds(1));
    EXPECT_THAT(recent, ElementsAreArray(heard.end() - 8, heard.end()));

    const std::vector<std::string> later = worldLines(std::chrono::minutes(2));
    for (const std::string& line : later)
        EXPECT_THAT(heard, Not(Contains(line))) << "said anew";
}

// The friend list names a player of the rankings as the rankings do, with his battle power.
TEST_F(SocialTest, AFriendFromTheRankingsIsTheRankedPlayer)
{
    start();
    enter();
    exchange(MessageWriter(MsgId::GetPowerRanking, 24).i32(16, 3));
    const MessageReader row = last(static_cast<int>(MsgId::PowerRankingPage)).part(24, kRankRowSize);
    const int64_t id = row.i64(64);
    ASSERT_GE(id, 400000) << "a player whom only the rankings know";

    ASSERT_THAT(exchange(MessageWriter(MsgId::ChangeFriend, 24).i32(8, /*add*/ 0).i64(16, id)),
                Contains(static_cast<int>(MsgId::FriendList)));
    const MessageReader list = last(static_cast<int>(MsgId::FriendList));
    bool found = false;
    for (const MessageReader& record : list.records(16, 80, list.u8(4)))
    {
        if (record.i64(64) != id)
            continue;
        found = true;
        EXPECT_EQ(record.text(0, 32), row.text(0, 32));
        EXPECT_EQ(record.i32(72), row.i32(76));
    }
    EXPECT_TRUE(found);
}

// A friend's town, visited from the friend list, is his own, with the power that the friend list shows: the raid
// targets keep out of the ids of those whom the account knows.
TEST_F(SocialTest, AFriendsTownBearsHisName)
{
    start();
    enter();
    const MessageReader list = last(static_cast<int>(MsgId::FriendList));
    const auto friends = list.records(16, 80, list.u8(4));
    ASSERT_GE(friends.size(), 2u) << "the veteran's two friends";
    for (const MessageReader& record : friends)
    {
        const int64_t id = record.i64(64);
        ASSERT_THAT(exchange(MessageWriter(MsgId::RequestBattle, 32).i32(8, /*visit*/ 1).i64(16, id)),
                    Contains(static_cast<int>(MsgId::TargetPlayerInfo)));
        const MessageReader owner = last(static_cast<int>(MsgId::TargetPlayerInfo));
        EXPECT_EQ(owner.i64(48), id);
        EXPECT_EQ(owner.text(4, 44), record.text(0, 32)) << "the town of " << id;
        EXPECT_EQ(owner.i32(68), record.i32(72)) << "the power of " << id;
    }
}

// An arena report names a friend with the power that the friend list shows.
TEST_F(SocialTest, AnArenaOpponentHasTheFriendsPower)
{
    start(standin::Scenario::Veteran);
    enter();
    const MessageReader list = last(static_cast<int>(MsgId::FriendList));
    std::map<std::string, int> friendsPower;
    for (const MessageReader& record : list.records(16, 80, list.u8(4)))
        friendsPower[record.text(0, 32)] = record.i32(72);

    ASSERT_THAT(exchange(MessageWriter(MsgId::ReadArenaMails, 8)), Contains(static_cast<int>(MsgId::ArenaMails)));
    const MessageReader mails = last(static_cast<int>(MsgId::ArenaMails));
    int friendsMet = 0;
    for (const MessageReader& record : mails.records(8, 64, mails.u8(4)))
    {
        const auto known = friendsPower.find(record.text(32, 44));
        if (known == friendsPower.end())
            continue;
        ++friendsMet;
        EXPECT_EQ(record.i32(8), known->second) << known->first;
    }
    EXPECT_GE(friendsMet, 1) << "Maren, met in the arena";
}
