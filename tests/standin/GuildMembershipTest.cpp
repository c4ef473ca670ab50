#include "support/BareClientTest.h"

#include <tuple>

using namespace testing;

namespace
{
constexpr int kVeteransGuild = 77;
constexpr int kIronOath = 100; // The strongest guild of the rankings.
constexpr int kFoundedGuild = 900;
constexpr uint8_t kMaster = 1;
constexpr uint8_t kElder = 3;
constexpr uint8_t kMember = 4;
constexpr uint8_t kLeft = 1;
constexpr uint8_t kDonation = 2;
constexpr int kTooWeak = 2; // The answer to an application below the battle power that the guild asks for.
constexpr int kTooSoon = 3; // The answer to an application whose applicant left a guild within the hour.

// A member as the guild's list tells him: id, job, donation, days away.
using Row = std::tuple<int64_t, int, int, int>;

class GuildMembershipTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start(standin::Scenario::Veteran, /*isKept*/ true);
        enter();
    }

    void enter()
    {
        logIn();
        exchange(MessageWriter(MsgId::LoadFinished, 8));
        m_ownGuild = std::string(last(2202).bytes());
    }

    // As the last login told it.
    MessageReader ownGuild() const { return MessageReader(std::string_view(m_ownGuild)); }

    void leave()
    {
        ASSERT_THAT(exchange(MessageWriter(MsgId::ExpelGuildMember, 24).i64(8, kUserId).i64(16, kUserId)),
                    Contains(2235));
        EXPECT_EQ(last(2235).u8(356), kLeft);
    }

    // The rows of every page, as the client gathers them.
    std::vector<Row> memberList(int guildId)
    {
        std::vector<Row> rows;
        const auto gather = [&](const std::vector<int>& ids) {
            for (size_t index = 0; index < ids.size(); ++index)
            {
                if (ids[index] == 2204)
                    addRows(MessageReader(std::string_view(frames()[index])), rows);
            }
        };
        gather(exchange(MessageWriter(MsgId::GetGuildMembers, 32).i32(20, guildId).i32(24, /*members*/ 0)));
        clock.run(std::chrono::seconds(10));
        gather(receive());
        return rows;
    }

    // The own guild's wealth as the guild rankings by wealth show it.
    int rankedWealth(int guildId)
    {
        for (int page = 0; page < 3; ++page)
        {
            exchange(MessageWriter(MsgId::GetGuildList, 24).i32(16, /*by wealth*/ 1).i32(20, page));
            const MessageReader list = last(2208);
            size_t at = 28;
            for (int entry = 0; entry < list.i32(24); ++entry)
            {
                at += 2 + list.u16(at);
                at += 2 + list.u16(at);
                if (list.i32(at) == guildId)
                    return list.i32(at + 8);
                at += 24;
            }
        }
        return -1;
    }

    // The names of the first page of a guild's members.
    std::vector<std::string> memberNames(int guildId)
    {
        exchange(MessageWriter(MsgId::GetGuildMembers, 32).i32(20, guildId).i32(24, /*members*/ 0));
        const MessageReader list = last(2204);
        std::vector<std::string> names;
        size_t at = 32;
        for (int entry = 0; entry < list.i32(24); ++entry)
        {
            names.push_back(list.prefixedText(at));
            at += 2 + list.u16(at) + 24;
        }
        return names;
    }

private:
    void addRows(const MessageReader& list, std::vector<Row>& rows)
    {
        size_t at = 32;
        for (int entry = 0; entry < list.i32(24); ++entry)
        {
            at += 2 + list.u16(at);
            rows.emplace_back(list.i64(at + 8), list.u8(at + 23), list.i32(at + 4), list.u8(at + 21));
            at += 24;
        }
    }

    std::string m_ownGuild;
};

TEST_F(GuildMembershipTest, LeavingEndsTheMembershipEverywhereAndForGood)
{
    ASSERT_EQ(ownGuild().i32(4), kVeteransGuild);
    leave();

    // One who has left may join no other guild for an hour, as the question before leaving said, also across a
    // restart; the answer tells how long he must still wait.
    ASSERT_THAT(exchange(MessageWriter(MsgId::ApplyToGuild, 20).i32(16, kIronOath)), Contains(2220));
    EXPECT_EQ(last(2220).i32(4), kTooSoon);
    EXPECT_EQ(last(2220).i32(16), 3600);
    clock.frame(std::chrono::minutes(20));
    restart();
    enter();
    ASSERT_THAT(exchange(MessageWriter(MsgId::ApplyToGuild, 20).i32(16, kIronOath)), Contains(2220));
    EXPECT_EQ(last(2220).i32(4), kTooSoon);
    EXPECT_EQ(last(2220).i32(16), 40 * 60);
    clock.run(std::chrono::seconds(4));
    EXPECT_THAT(receive(), Not(Contains(2202))) << "nobody takes him in";

    // After the hour he may apply elsewhere, and is taken in a moment later.
    clock.frame(std::chrono::minutes(40));
    ASSERT_THAT(exchange(MessageWriter(MsgId::ApplyToGuild, 20).i32(16, kIronOath)), Contains(2220));
    EXPECT_EQ(last(2220).i32(4), 0);
    clock.run(std::chrono::seconds(4));
    ASSERT_THAT(receive(), Contains(2202));
    EXPECT_EQ(last(2202).i32(4), kIronOath);
    EXPECT_EQ(last(2202).u8(370), kMember);

    // ...or found his own.
    leave();
    MessageWriter founding(MsgId::CreateGuild, 312);
    founding.text(16, 32, "Oakheart").text(48, 256, "Slow and steady.").u8(308, 1);
    ASSERT_THAT(exchange(founding), Contains(2216));
    EXPECT_EQ(last(2216).i32(4), 0) << "not in a guild any more";

    restart();
    enter();
    EXPECT_EQ(ownGuild().i32(4), kFoundedGuild);
    EXPECT_EQ(ownGuild().text(32, 32), "Oakheart");
    EXPECT_EQ(ownGuild().u8(370), kMaster);
    EXPECT_EQ(ownGuild().i16(364), 1);
    EXPECT_THAT(memberList(kFoundedGuild), ElementsAre(Row{kUserId, kMaster, 0, 0}));
    EXPECT_THAT(memberList(kVeteransGuild), Each(FieldsAre(Ne(kUserId), _, _, _))) << "he is not in his old guild";

    leave();
    restart();
    enter();
    EXPECT_EQ(ownGuild().i32(4), 0);
}

// The guild's news in the chat are the guild's own: the leader's gift counts in the wealth that its screen, its
// rankings and the next login tell, and the members, their posts and the account's own row stay as they were.
TEST_F(GuildMembershipTest, MembersAndWealthAgreeEverywhereAcrossARestart)
{
    const std::vector<Row> before = memberList(kVeteransGuild);
    ASSERT_THAT(before, Contains(Row{kUserId, kElder, 0, 0}));
    const int funds = ownGuild().i32(356);
    EXPECT_EQ(rankedWealth(kVeteransGuild), funds);

    std::vector<int> news;
    for (int second = 0; second < 60 && std::ranges::count(news, 2235) < 2; ++second)
    {
        clock.run(std::chrono::seconds(1));
        const std::vector<int> arrived = receive();
        news.insert(news.end(), arrived.begin(), arrived.end());
    }
    ASSERT_EQ(last(2235).u8(356), kDonation);
    const int gift = last(2235).i32(344);
    EXPECT_GT(gift, 0);
    EXPECT_EQ(last(2235).i32(348), funds + gift);
    EXPECT_EQ(rankedWealth(kVeteransGuild), funds + gift);
    const std::vector<Row> after = memberList(kVeteransGuild);
    EXPECT_EQ(after.size(), before.size() + 1) << "the newcomer";

    restart();
    enter();
    EXPECT_EQ(ownGuild().i32(4), kVeteransGuild);
    EXPECT_EQ(ownGuild().i32(356), funds + gift);
    EXPECT_EQ(ownGuild().i16(364), static_cast<int16_t>(after.size()));
    EXPECT_EQ(memberList(kVeteransGuild), after);
    EXPECT_EQ(rankedWealth(kVeteransGuild), funds + gift);
}
// A player who has not chosen his name yet belongs to no guild: every guild's list names each of its members.
TEST_F(GuildMembershipTest, EveryMemberOfAGuildHasAName)
{
    for (int guildId = kIronOath; guildId < kIronOath + 26; ++guildId)
    {
        const std::vector<std::string> names = memberNames(guildId == kIronOath + 8 ? kVeteransGuild : guildId);
        EXPECT_THAT(names, Not(IsEmpty())) << guildId;
        EXPECT_THAT(names, Each(Not(IsEmpty()))) << guildId;
    }
}

// What the master writes into the guild's settings is what every later login tells; an elder may not write it.
TEST_F(GuildMembershipTest, TheSettingsOfTheMasterOutliveARestart)
{
    const auto edit = [this](const char* slogan, int requirement, uint8_t flagId) {
        MessageWriter settings(MsgId::EditGuild, 280);
        settings.i64(8, kUserId).i32(16, requirement).u8(20, flagId).text(21, 255, slogan);
        EXPECT_THAT(exchange(settings), Contains(2224));
        return last(2224).i32(4);
    };
    const std::string slogan = ownGuild().text(64, 256);
    EXPECT_EQ(edit("Elders rule", 100, 2), 1) << "an elder";

    order({"guild-master"});
    EXPECT_EQ(edit("Stand fast, keepers", 2500, 3), 0);
    EXPECT_EQ(edit("No such flag", 10, 250), 1);
    restart();
    enter();
    EXPECT_NE(slogan, "Stand fast, keepers");
    EXPECT_EQ(ownGuild().text(64, 256), "Stand fast, keepers");
    EXPECT_EQ(ownGuild().i32(360), 2500);
    EXPECT_EQ(ownGuild().u8(368), 3);
    exchange(MessageWriter(MsgId::GetGuildNotice, 20).i32(16, kVeteransGuild));
    EXPECT_EQ(last(2206).text(56, 256), "Stand fast, keepers");
}

// A guild founded after leaving another starts with no wealth, and its record says so at once.
TEST_F(GuildMembershipTest, AGuildFoundedAfterLeavingHasNoneOfTheOldWealth)
{
    ASSERT_GT(ownGuild().i32(356), 0);
    leave();
    MessageWriter founding(MsgId::CreateGuild, 312);
    founding.text(16, 32, "Oakheart").text(48, 256, "Slow and steady.").u8(308, 1);
    const std::vector<int> answers = exchange(founding);
    ASSERT_THAT(answers, Contains(2216));
    ASSERT_THAT(answers, Contains(2202));
    EXPECT_EQ(last(2202).i32(4), kFoundedGuild);
    EXPECT_EQ(last(2202).i32(356), 0);
    EXPECT_EQ(last(2202).i16(364), 1);
}

// The guild's power is its members' together: it grows by a newcomer's and follows the account's own.
TEST_F(GuildMembershipTest, TheGuildsPowerFollowsItsMembers)
{
    int others = 0;
    int own = 0;
    const std::vector<int> ids = exchange(MessageWriter(MsgId::GetGuildMembers, 32).i32(20, kVeteransGuild));
    for (size_t index = 0; index < ids.size(); ++index)
    {
        const MessageReader list(std::string_view(frames()[index]));
        size_t at = 32;
        for (int entry = 0; ids[index] == 2204 && entry < list.i32(24); ++entry)
        {
            at += 2 + list.u16(at);
            (list.i64(at + 8) == kUserId ? own : others) += list.i32(at);
            at += 24;
        }
    }
    ASSERT_GT(own, 0);
    EXPECT_EQ(ownGuild().i32(352), others + own);
    EXPECT_EQ(ownGuild().i64(24), others + own);

    exchange(MessageWriter(MsgId::GetJoinRequests, 16));
    const int64_t applicant = last(2210).i64(24 + 32);
    const int applicantPower = last(2210).i32(24 + 40);
    ASSERT_GT(applicantPower, 0);
    order({"set", "power", "7777"});
    ASSERT_THAT(exchange(MessageWriter(MsgId::AnswerJoinRequest, 28).i64(16, applicant).i32(24, 1)), Contains(2202));
    EXPECT_EQ(last(2202).i32(352), others + 7777 + applicantPower);
    EXPECT_EQ(last(2202).i16(364), ownGuild().i16(364) + 1);
}

// A hero fed raises the account's power, and with it the guild's wherever the guild is told: in its record, sent again
// at once, in the rankings and at the next login, though nobody has joined.
TEST_F(GuildMembershipTest, TheGuildsPowerRisesWithAHeroFed)
{
    const int totalBefore = ownGuild().i32(352);
    order({"item", "2", "5"});
    const std::vector<int> answers =
        exchange(MessageWriter(MsgId::FeedHeroExperience, 24).i32(8, 6).u8(12, 1).i32(16, 2).i32(20, 5));
    ASSERT_THAT(answers, Contains(1006));
    ASSERT_EQ(last(1006).i32(4), /*battle power*/ 4);
    const int ownAfter = last(1006).i32(8);
    clock.run(std::chrono::milliseconds(100));
    ASSERT_THAT(receive(), Contains(2202)) << "the record goes out again";
    const int totalAfter = last(2202).i32(352);
    EXPECT_GT(totalAfter, totalBefore);
    EXPECT_EQ(last(2202).i64(24), totalAfter);
    EXPECT_EQ(last(2202).i16(364), ownGuild().i16(364)) << "nobody joined";

    int listed = 0;
    const std::vector<int> ids = exchange(MessageWriter(MsgId::GetGuildMembers, 32).i32(20, kVeteransGuild));
    for (size_t index = 0; index < ids.size(); ++index)
    {
        const MessageReader list(std::string_view(frames()[index]));
        size_t at = 32;
        for (int entry = 0; ids[index] == 2204 && entry < list.i32(24); ++entry)
        {
            at += 2 + list.u16(at);
            listed += list.i32(at);
            EXPECT_TRUE(list.i64(at + 8) != kUserId || list.i32(at) == ownAfter);
            at += 24;
        }
    }
    EXPECT_EQ(totalAfter, listed);

    exchange(MessageWriter(MsgId::GetGuildList, 24).i32(16, /*by power*/ 0).i32(20, 0));
    const MessageReader ranking = last(2208);
    int ranked = -1;
    size_t at = 28;
    for (int entry = 0; entry < ranking.i32(24); ++entry)
    {
        at += 2 + ranking.u16(at);
        at += 2 + ranking.u16(at);
        if (ranking.i32(at) == kVeteransGuild)
            ranked = ranking.i32(at + 12);
        at += 24;
    }
    EXPECT_EQ(ranked, totalAfter);

    restart();
    enter();
    EXPECT_EQ(ownGuild().i32(352), totalAfter);
}

// A guild takes in only those who have the battle power that its row in the list of guilds asks for.
TEST_F(GuildMembershipTest, AGuildTakesInOnlyThoseWithThePowerItAsksFor)
{
    order({"guildless"});
    const std::vector<int> ids = exchange(MessageWriter(MsgId::GetGuildList, 32).i32(16, /*to join*/ 2));
    const auto firstPage = std::ranges::find(ids, 2208);
    ASSERT_NE(firstPage, ids.end());
    const MessageReader list{std::string_view(frames()[static_cast<size_t>(firstPage - ids.begin())])};
    size_t at = 28;
    at += 2 + list.u16(at);
    at += 2 + list.u16(at);
    ASSERT_EQ(list.i32(at), kIronOath) << "the first row";
    const int asked = list.i32(at + 16);
    ASSERT_GT(asked, 1);

    order({"set", "power", std::to_string(asked - 1)});
    ASSERT_THAT(exchange(MessageWriter(MsgId::ApplyToGuild, 20).i32(16, kIronOath)), Contains(2220));
    EXPECT_EQ(last(2220).i32(4), kTooWeak);
    clock.run(std::chrono::seconds(4));
    EXPECT_THAT(receive(), Not(Contains(2202))) << "nobody takes him in";

    order({"set", "power", std::to_string(asked)});
    ASSERT_THAT(exchange(MessageWriter(MsgId::ApplyToGuild, 20).i32(16, kIronOath)), Contains(2220));
    EXPECT_EQ(last(2220).i32(4), 0);
    clock.run(std::chrono::seconds(4));
    ASSERT_THAT(receive(), Contains(2202));
    EXPECT_EQ(last(2202).i32(4), kIronOath);
}
} // namespace

// More requests than a frame holds go out in pages of twenty, each within a frame, numbered from 0, all at once.
TEST_F(GuildMembershipTest, JoinRequestsBeyondAFrameComeInPages)
{
    constexpr int kAdded = 43; // Beside the veteran's two.
    for (int added = 0; added < kAdded; ++added)
        order({"guild-apply", std::to_string(300'000 + added)});
    const std::vector<int> ids = exchange(MessageWriter(MsgId::GetJoinRequests, 24).i32(16, 0));
    std::vector<int> pages;
    std::vector<int> counts;
    std::vector<int64_t> applicants;
    for (size_t index = 0; index < ids.size(); ++index)
    {
        if (ids[index] != 2210)
            continue;
        const MessageReader reply(std::string_view(frames()[index]));
        EXPECT_LE(frames()[index].size(), 1024u);
        pages.push_back(reply.i32(16));
        counts.push_back(reply.i32(4));
        for (int entry = 0; entry < reply.i32(4); ++entry)
            applicants.push_back(reply.i64(24 + 48 * entry + 32));
    }
    EXPECT_THAT(pages, ElementsAre(0, 1, 2));
    EXPECT_THAT(counts, ElementsAre(20, 20, 5));
    ASSERT_EQ(applicants.size(), 45u);
    EXPECT_EQ(applicants[2], 300'000);
    EXPECT_EQ(applicants[44], 300'000 + kAdded - 1);
}
