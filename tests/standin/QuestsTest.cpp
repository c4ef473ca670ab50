#include "standin/features/Quests.h"
#include "Engine/io/Files.h"
#include "data/city/BuildingTypeIds.h"
#include "data/social/CQuestConfig.h"
#include "standin/base/Archive.h"
#include "standin/base/Journal.h"
#include "standin/features/city/City.h"
#include "support/BareClientTest.h"
#include "support/Paths.h"
#include "support/ScratchFolder.h"

#include <functional>

using namespace testing;

namespace
{
// The kind of battle goes at offset 8 of both RequestBattle and FinishBattle, and each deed names
// the same kind in both.
constexpr int kRaid = 2;
constexpr int kArenaChallenge = 4;
constexpr int kVenueRaid = 5;
constexpr int kLessonRaid = 10;
constexpr int64_t kRivalId = 3007;
constexpr int64_t kHolderId = 7001;
constexpr int kHoldersVenue = 104;

// The quest table's quests by what their texts ask.
constexpr unsigned kHallLevel = 1;
constexpr unsigned kRaidsWon = 2;
constexpr unsigned kHeroesRecruited = 3;
constexpr unsigned kGoldGathered = 4;
constexpr unsigned kRaidsToday = 101;
constexpr unsigned kArenaBouts = 102;
constexpr unsigned kGoldCollected = 104;
constexpr unsigned kWorldMap = 105;
constexpr unsigned kRecruit = 107;
constexpr unsigned kSoldiersTrained = 108;
constexpr unsigned kShopVisit = 109;
constexpr unsigned kGemPurchase = 110;

class QuestsTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
        order({"set", "gems", "50000"});
        exchange(MessageWriter(MsgId::LoadFinished, 8));
        // Only the latest list frame is read, which is enough while the table has no more than the
        // 63 quests that one frame holds. A quest not listed counts as 0 when a test looks it up.
        for (const MessageReader& quest : last(1930).records(12, 16, last(1930).u32(8)))
            progress[quest.u32(0)] = quest.u32(12);
    }

    // The quests that moved, with their new progress, and the ready rewards among them.
    struct Moved
    {
        // A quest that moves several times during one deed keeps its last count.
        std::map<unsigned, unsigned> progress;
        // Filled when a change carries state 2; a later change within the same deed does not take
        // the quest out again.
        std::set<unsigned> ready;
    };

    // The deed must talk through send, since frames() gives only the latest exchange and has to be
    // read after each one. Calls cannot be nested: the inner one would clear the collector of the
    // outer.
    Moved movedBy(const std::function<void()>& deed)
    {
        Moved moved;
        const auto gather = [&] {
            for (const std::string& frame : frames())
            {
                const MessageReader change{std::string_view(frame)};
                if (change.id() != MsgId::QuestChanged)
                    continue;
                moved.progress[change.u32(4)] = change.u32(16);
                if (change.i32(12) == 2)
                    moved.ready.insert(change.u32(4));
            }
        };
        m_gather = gather;
        deed();
        // The collector refers to the local result, so it must be gone before this method returns.
        m_gather = nullptr;
        return moved;
    }

    std::vector<int> send(const MessageWriter& request)
    {
        std::vector<int> ids = exchange(request);
        if (m_gather)
            m_gather();
        return ids;
    }

    // Gives the index of the first building that yields resource type 2 at a rate above zero, or 0
    // if the city has none.
    int goldMine() const
    {
        for (const standin::Building& building : standIn->server().feature<standin::City>()->buildings())
        {
            if (building.config().resourceType == 2 && building.config().resourceProductivity > 0)
                return building.index;
        }
        return 0;
    }

    std::map<unsigned, unsigned> progress;

private:
    std::function<void()> m_gather;
};

// The cases share one account and run in the listed order, so a later case starts from what the
// earlier ones left.
TEST_F(QuestsTest, EveryDeedThatAQuestNamesMovesIt)
{
    struct Case
    {
        const char* deed;
        std::function<void()> act;
        // Quests that must move; others may move too, and those are neither checked nor taken into
        // the baseline.
        std::vector<unsigned> quests;
    };
    const std::vector<Case> cases = {
        {"a raid won",
         [&] {
             send(MessageWriter(MsgId::RequestBattle, 32).i32(8, kRaid).i64(16, -1));
             send(MessageWriter(MsgId::StartFight, 12).i32(8, kRaid));
             send(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6));
             send(MessageWriter(MsgId::FinishBattle, 32).i32(8, kRaid).i32(24, 60).u8(28, 1));
         },
         {kRaidsWon, kRaidsToday}},
        {"a raid on a venue's holder",
         [&] {
             send(MessageWriter(MsgId::RequestBattle, 32).i32(8, kVenueRaid).i64(16, kHolderId).i32(24, kHoldersVenue));
             send(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6));
             send(MessageWriter(MsgId::FinishBattle, 32).i32(8, kVenueRaid).i32(24, 100).u8(28, 1));
         },
         {kRaidsWon, kRaidsToday, kGoldGathered}},
        {"the world map's income collected",
         [&] {
             // Time has to pass first so that there is income to collect.
             clock.frame(std::chrono::hours(1));
             send(MessageWriter(MsgId::CollectMapIncome, 8));
         },
         {kGoldGathered}},
        {"an arena bout",
         [&] {
             send(MessageWriter(MsgId::RequestBattle, 32).i32(8, kArenaChallenge).i64(16, kRivalId));
             send(MessageWriter(MsgId::ArenaLineUp, 64).u8(16, 1).u8(20, 1).i32(24, 13442));
             send(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6));
             send(MessageWriter(MsgId::FinishBattle, 32).i32(8, kArenaChallenge).u8(28, 1));
         },
         {kArenaBouts}},
        {"gold collected",
         [&] {
             clock.frame(std::chrono::hours(2));
             send(MessageWriter(MsgId::CollectResource, 12).i32(8, goldMine()));
         },
         {kGoldGathered, kGoldCollected}},
        {"the town hall raised",
         [&] {
             const int hall = standIn->server().feature<standin::City>()->indexesOf(building_type::kTownHall).front();
             send(MessageWriter(MsgId::Build, 24).i32(12, hall).i32(20, 1));
             // Finishes the building within the case, without moving the clock.
             send(MessageWriter(MsgId::SpeedUpBuild, 12).i32(8, hall));
         },
         {kHallLevel}},
        {"a recruit", [&] { send(MessageWriter(MsgId::GemRecruit, 8)); }, {kHeroesRecruited, kRecruit}},
        {"soldiers trained",
         [&] {
             // Empties the troop first, so that there are places to train soldiers for.
             order({"hero", "1", "soldiers", "0"});
             send(MessageWriter(MsgId::TrainSoldiers, 12).i32(8, 1));
         },
         {kSoldiersTrained}},
        {"a shop's purchase",
         [&] { send(MessageWriter(MsgId::BuyResource, 20).i32(8, 0).i32(12, 100)); },
         {kShopVisit}},
        {"gems bought",
         [&] {
             order({"paid", "1", std::to_string(kUserId)});
             // The order itself is not collected; the quest's news is picked up only from the
             // answer to a request made through send.
             send(MessageWriter(MsgId{1003}));
         },
         {kGemPurchase}},
        {"the world map", [&] { send(MessageWriter(MsgId::GetWorldMap, 8)); }, {kWorldMap}},
    };
    for (const Case& each : cases)
    {
        const Moved moved = movedBy(each.act);
        for (const unsigned quest : each.quests)
        {
            // Stops the whole test, because the lookup below would throw for a quest that did not
            // move.
            ASSERT_TRUE(moved.progress.contains(quest)) << each.deed << " leaves quest " << quest;
            EXPECT_GT(moved.progress.at(quest), progress[quest]) << each.deed << ", quest " << quest;
            // Raises the baseline for the next case: if this raid brings the count from 12 to 13,
            // the venue's raid must bring more than 13.
            progress[quest] = moved.progress.at(quest);
        }
    }
}

// The lesson's raid is a raid won, with its prize gathered; won again, by a client that missed the end of its lesson,
// it pays nothing and counts no more.
TEST_F(QuestsTest, TheLessonsRaidCountsOnce)
{
    order({"set", "force", "100"});
    const auto winLessonRaid = [&] {
        send(MessageWriter(MsgId::RequestBattle, 32).i32(8, kLessonRaid));
        send(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6));
        send(MessageWriter(MsgId::FinishBattle, 32).i32(8, kLessonRaid).i32(24, 100).u8(28, 1));
    };
    // Not const, because indexing gives 0 for a quest that did not move, and that fails the
    // comparison instead of throwing.
    Moved first = movedBy(winLessonRaid);
    EXPECT_EQ(first.progress[kRaidsWon], progress[kRaidsWon] + 1);
    EXPECT_EQ(first.progress[kRaidsToday], progress[kRaidsToday] + 1);
    EXPECT_EQ(first.progress[kGoldGathered], progress[kGoldGathered] + 500) << "the first stage's prize";

    const Moved again = movedBy(winLessonRaid);
    // Asks that no change is sent at all, which is stricter than an unchanged count.
    for (const unsigned quest : {kRaidsWon, kRaidsToday, kGoldGathered})
        EXPECT_FALSE(again.progress.contains(quest)) << quest;
}

// The veteran's raids stand at 12 of 25 for the feat's second level; a task is ready once its count is reached.
TEST_F(QuestsTest, AQuestIsReadyOnceItsCountIsReached)
{
    order({"set", "force", "100"});
    Moved moved;
    // From 12 won raids, 13 more reach 25, so the limit leaves no room for a raid that does not
    // count.
    for (int raid = 0; raid < 13 && !moved.ready.contains(kRaidsWon); ++raid)
    {
        moved = movedBy([&] {
            send(MessageWriter(MsgId::RequestBattle, 32).i32(8, kRaid).i64(16, -1));
            send(MessageWriter(MsgId::StartFight, 12).i32(8, kRaid));
            send(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6));
            send(MessageWriter(MsgId::FinishBattle, 32).i32(8, kRaid).i32(24, 60).u8(28, 1));
        });
        // Makes up for the raid's losses so that the next one can be fought.
        order({"hero", "1", "soldiers", "20"});
        order({"set", "force", "100"});
    }
    ASSERT_TRUE(moved.ready.contains(kRaidsWon));
    EXPECT_EQ(moved.progress.at(kRaidsWon), 25u);

    // Collected, the feat goes on to its last level with the count that it has.
    exchange(MessageWriter(MsgId::ClaimQuestReward, 12).u32(8, kRaidsWon));
    EXPECT_EQ(last(1931).u32(8), 3u);
    // State 0 rather than 2: a count of 25 does not yet reach what the last level asks.
    EXPECT_EQ(last(1931).i32(12), 0);
    EXPECT_EQ(last(1931).u32(16), 25u);
}
} // namespace

namespace
{
class QuestListTest : public BareClientTest
{
};

// A table of more quests than a frame holds comes in frames of whole records, where one frame of 65,535 bytes was
// cut and thrown away by the client: the first drops the quests held, the last has them sorted.
TEST_F(QuestListTest, ATableOfManyQuestsComesInFramesThatHoldThem)
{
    // Three full frames of 63 hold 189 quests and a fourth takes the other 11, which gives the
    // four flags expected below.
    constexpr unsigned kQuests = 200;
    ScratchFolder content;
    std::string table = "<Quests>\n";
    for (unsigned id = 1; id <= kQuests; ++id)
        table += R"(<Quest ID=")" + std::to_string(id) +
                 R"(" Type="1" System="2" SortType="1" Tid="quest_hall_1"><Level Progress="2" Tid="quest_hall_1" )"
                 R"(Reward1="1,1,10" Reward2="0,0,0"/></Quest>)"
                 "\n";
    content.write("resource/xml/quest.xml", table + "</Quests>\n");
    start();
    engine::Files::setContentRoots({content.path(), sampleContentFolder()});
    // Must follow the change of content roots and come before the login, so that the list is made
    // from the table written above.
    CQuestConfig::singleton()->loadConfig();
    logIn();
    exchange(MessageWriter(MsgId::LoadFinished, 8));

    std::set<unsigned> listed;
    std::vector<int> flags;
    for (const std::string& frame : frames())
    {
        const MessageReader list{std::string_view(frame)};
        if (list.id() != MsgId::QuestList)
            continue;
        EXPECT_LE(frame.size(), MsgHead::kMaxFrameSize);
        // An exact size shows that no record is cut: a full frame has 12 + 16 * 63 = 1020 bytes.
        EXPECT_EQ(frame.size(), 12 + 16 * list.u32(8));
        flags.push_back(list.i32(4));
        for (const MessageReader quest : list.records(12, 16, list.u32(8)))
            listed.insert(quest.u32(0));
    }
    // 63 records fill the 1,012 bytes after the head and the count.
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 0, 4}));
    // The set drops repeats, so a quest sent twice cannot hide one that is missing.
    EXPECT_EQ(listed.size(), kQuests);
    EXPECT_EQ(*listed.rbegin(), kQuests);
}
} // namespace

namespace
{
// A claim of a quest that the table lacks leaves nothing behind: each such id stayed in the account for good.
TEST_F(QuestsTest, AClaimOfAQuestThatTheTableLacksKeepsNothing)
{
    // Writes the quests' part of the account to JSON as it would be kept, so two snapshots can be
    // compared whole.
    const auto kept = [this] {
        Json::Value json;
        standin::Archive archive = standin::Archive::writing(json);
        standIn->server().feature<standin::Quests>()->keep(archive);
        return json;
    };
    const Json::Value before = kept();
    for (unsigned id = 900'000; id < 900'100; ++id)
        send(MessageWriter(MsgId::ClaimQuestReward, 12).i32(8, static_cast<int>(id)));
    EXPECT_EQ(kept(), before);
}

// The journal keeps the newest of what came, so that a game left running does not keep every heartbeat.
TEST(JournalTest, KeepsTheNewestHundredThousand)
{
    standin::Journal journal;
    // Even numbers become 1001 and odd ones 1002, so 50,001 and 50,000 messages go in. The one
    // dropped is number 0, a 1001, which leaves 50,000 of each and a 1002 as the oldest.
    for (int id = 0; id < 100'001; ++id)
        journal.add(MessageWriter(static_cast<MsgId>(id % 2 == 0 ? 1001 : 1002), 8).frame());
    const std::vector<std::string> names = journal.names();
    ASSERT_EQ(names.size(), 100'000u);
    EXPECT_EQ(names.front(), "1002");
    EXPECT_EQ(journal.count({"1001"}), 50'000);
}
} // namespace
