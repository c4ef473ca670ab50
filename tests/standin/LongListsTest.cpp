// Lists as long as a kept account may hold go out in frames that the client reads whole.
#include "Engine/io/Files.h"
#include "net/MessageReader.h"
#include "net/MsgHead.h"
#include "net/MsgId.h"
#include "standin/base/SavedAccount.h"
#include "support/BareClientTest.h"
#include "support/LoggedLines.h"
#include "support/Paths.h"
#include "support/ScratchFolder.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

namespace
{
Json::Value parsed(const std::string& text)
{
    Json::Value json;
    std::istringstream stream(text);
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), stream, &json, nullptr));
    return json;
}

std::string sampleTable(const std::string& name)
{
    std::ifstream file(sampleContentFolder() + "/resource/xml/" + name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sample table with `text` in the place of the first `from`.
std::string replaced(std::string table, const std::string& from, const std::string& text)
{
    const size_t at = table.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? table : table.replace(at, from.size(), text);
}

// A kept map of the account, as its entries [key, value] are written.
Json::Value entry(int key, const Json::Value& value)
{
    Json::Value pair(Json::arrayValue);
    pair.append(key);
    pair.append(value);
    return pair;
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value value(Json::objectValue);
    for (const auto& [name, member] : members)
        value[name] = member;
    return value;
}

struct LongList
{
    const char* name;
    // The kept list that grows, by `added` entries, each made of its index and the list's first entry.
    const char* part;
    const char* list;
    int added;
    std::function<Json::Value(int index, const Json::Value& first)> grown;
    // Asked once the game has loaded; the login brings the list otherwise.
    std::optional<MessageWriter> request;
    // The message and its records as the client reads them.
    MsgId id;
    size_t first;
    size_t size;
    std::function<int(const MessageReader&)> countOf;
    std::function<int(const MessageReader&)> keyOf;
    // The records that the client reads of one frame at most.
    size_t mostOfAFrame;
    // The list as the client has it in the end, of all the frames: the veteran's own and the added.
    size_t listed;
};

const std::vector<LongList>& longLists()
{
    static const std::vector<LongList> lists = {
        {"elite copies", "extort", "copies", 100,
         [](int index, const Json::Value&) {
             return entry(2000 + index, object({{"venueId", 2000 + index}, {"timesLeft", 1}, {"buyCount", 0}}));
         },
         MessageWriter(MsgId::GetEliteCopies), MsgId::EliteCopies, 12, 32,
         [](const MessageReader& msg) { return static_cast<int>(msg.u32(4)); },
         [](const MessageReader& copy) { return copy.i32(4); }, 31, 103},
        // The client sets no more than 30 rests of one frame.
        {"extortion rests", "extort", "restingUntil", 100,
         [](int index, const Json::Value&) { return entry(index + 1, Json::Int64{2'000'000'000}); },
         MessageWriter(MsgId::GetEliteCopies), MsgId::ExtortCoolDowns, 8, 8,
         [](const MessageReader& msg) { return msg.i32(4); }, [](const MessageReader& rest) { return rest.i32(0); }, 30,
         100},
        {"opened areas", "world map", "openAreas", 300, [](int index, const Json::Value&) { return 1000 + index; },
         MessageWriter(MsgId::GetWorldMap), MsgId::UnlockedAreas, 8, 4,
         [](const MessageReader& msg) { return msg.i16(4); }, [](const MessageReader& area) { return area.i32(0); },
         254, 301},
        {"venues held by others", "world map", "holdings", 40,
         [](int index, const Json::Value& first) {
             Json::Value holding = first[1];
             holding["venueId"] = 5000 + index;
             return entry(5000 + index, holding);
         },
         MessageWriter(MsgId::GetWorldMap), MsgId::OccupiedVenues, 8, 64,
         [](const MessageReader& msg) { return msg.i16(4); }, [](const MessageReader& venue) { return venue.i32(4); },
         15, 42},
        {"world map mails", "world map", "mails", 50,
         [](int index, const Json::Value& first) {
             Json::Value mail = first;
             mail["venueId"] = 6000 + index;
             return mail;
         },
         MessageWriter(MsgId::GetMapMails), MsgId::MapMails, 24, 56,
         [](const MessageReader& msg) { return msg.i32(8); }, [](const MessageReader& mail) { return mail.i32(4); }, 17,
         52},
        {"claimed leagues", "arena", "claimedLeagues", 300, [](int index, const Json::Value&) { return 100 + index; },
         MessageWriter(MsgId::ClaimLeagueReward, 24).i32(8, /*no league*/ -1), MsgId::ClaimedLeagues, 8, 4,
         [](const MessageReader& msg) { return msg.i32(4); }, [](const MessageReader& league) { return league.i32(0); },
         254, 301},
        {"strategies", "strategies", "skills", 200,
         [](int index, const Json::Value&) {
             return entry(1000 + index, object({{"id", 1000 + index}, {"level", 1}, {"durability", 100}}));
         },
         std::nullopt, MsgId::StrategicHouseInfo, 36, 12, [](const MessageReader& msg) { return msg.i32(24); },
         [](const MessageReader& skill) { return skill.i32(0); }, 82, 204},
        {"trap sciences", "traps", "levels", 200, [](int index, const Json::Value&) { return entry(1000 + index, 1); },
         std::nullopt, MsgId::TrapScienceList, 16, 8, [](const MessageReader& msg) { return msg.i32(12); },
         [](const MessageReader& science) { return science.i32(0); }, 126, 203},
    };
    return lists;
}

class LongListsTest : public BareClientTest
{
protected:
    // The veteran's account with the list grown, read by a new stand-in.
    void startWith(const LongList& list)
    {
        start(standin::Scenario::Veteran, /*isKept*/ true);
        logIn();
        standIn.reset();
        {
            auto saved = standin::SavedAccount::open(savePath());
            Json::Value part = parsed(saved->parts().at(list.part));
            Json::Value& entries = part[list.list];
            const Json::Value first = entries.empty() ? Json::Value() : entries[0];
            for (int index = 0; index < list.added; ++index)
                entries.append(list.grown(index, first));
            ASSERT_TRUE(saved->write({{list.part, Json::writeString(Json::StreamWriterBuilder(), part)}}));
        }
        restart();
    }

    // Each frame of the message that the latest exchange brought, checked whole; the keys of their records.
    void read(const LongList& list, std::set<int>& keys, int& frameCount)
    {
        for (const std::string& frame : frames())
        {
            const MessageReader msg{std::string_view(frame)};
            if (msg.id() != list.id)
                continue;
            ++frameCount;
            const int count = list.countOf(msg);
            EXPECT_LE(frame.size(), MsgHead::kMaxFrameSize) << list.name;
            EXPECT_LE(static_cast<size_t>(count), list.mostOfAFrame) << list.name;
            EXPECT_EQ(frame.size(), list.first + list.size * static_cast<size_t>(count)) << list.name;
            for (const MessageReader& record : msg.records(list.first, list.size, count))
                keys.insert(list.keyOf(record));
        }
    }
};

// Each list grown past a frame comes in frames of whole records, within what the client reads of one, that together
// hold it all: the client adds each frame's records to those it has.
TEST_F(LongListsTest, AListLongerThanAFrameComesInFramesThatTogetherHoldIt)
{
    for (const LongList& list : longLists())
    {
        SCOPED_TRACE(list.name);
        startWith(list);
        std::set<int> keys;
        int frameCount = 0;
        logIn();
        read(list, keys, frameCount);
        exchange(MessageWriter(MsgId::LoadFinished, 8));
        read(list, keys, frameCount);
        if (list.request)
        {
            exchange(*list.request);
            read(list, keys, frameCount);
        }
        EXPECT_EQ(keys.size(), list.listed);
        EXPECT_GE(frameCount, 2);
    }
}

// The client takes each list of the stationed heroes for all of them: it gets as many as one frame holds, the first
// by id, and the log says so once.
TEST_F(LongListsTest, StationedHeroesPastAFrameGoOutAsManyAsItHolds)
{
    constexpr int kAdded = 120;
    constexpr size_t kHeld = (MsgHead::kMaxFrameSize - 8) / 12;
    const LongList heroes{"stationed heroes",
                          "army",
                          "heroes",
                          kAdded,
                          [](int index, const Json::Value& first) {
                              Json::Value hero = first[1];
                              hero["id"] = 100 + index;
                              return entry(100 + index, hero);
                          },
                          std::nullopt,
                          MsgId::StationedHeroes,
                          8,
                          12,
                          [](const MessageReader& msg) { return static_cast<int>(msg.u32(4)); },
                          [](const MessageReader& hero) { return hero.i32(0); },
                          kHeld,
                          kHeld};
    startWith(heroes);
    std::set<int> keys;
    int frameCount = 0;
    const std::string log = logOf([&] {
        logIn();
        read(heroes, keys, frameCount);
        exchange(MessageWriter(MsgId::LoadFinished, 8));
        read(heroes, keys, frameCount);
        logIn();
        read(heroes, keys, frameCount);
    });
    EXPECT_EQ(keys.size(), kHeld);
    EXPECT_EQ(frameCount, 2);
    EXPECT_TRUE(keys.contains(100));
    EXPECT_EQ(linesHolding(log, "records of message 2980"), 1) << log;
}

// Tables that the content may grow: a trap of the raid's town for each of 25 more traps, which the client reads ten
// to a frame, a box of 100 more drops, and an extortion of 200 more, whose result screen shows one frame's.
TEST_F(LongListsTest, ATableLongerThanAFrameGoesOutInFramesOrAsMuchAsOneHolds)
{
    constexpr int kTraps = 25;
    constexpr int kDrops = 100;
    constexpr int kExtorted = 200;
    constexpr int kFirstAdded = 5000;
    const auto drops = [](int count, const char* kind) {
        std::string list;
        for (int index = 0; index < count; ++index)
            list += (index == 0 ? "" : ";") + std::string(kind) + std::to_string(kFirstAdded + index) + ",1";
        return list;
    };
    std::string traps;
    for (int index = 0; index < kTraps; ++index)
        traps += R"(<Pit ID=")" + std::to_string(900 + index) + R"(" Name="trap_name_spikes" PitID=")" +
                 std::to_string(kFirstAdded + index) + R"(" Effect="1"><Level ShowValue="1" Value="1"/></Pit>)";
    ScratchFolder content;
    content.write("resource/xml/pit_science.xml",
                  replaced(sampleTable("pit_science.xml"), "</Pits>", traps + "</Pits>"));
    content.write("resource/xml/box.xml",
                  replaced(sampleTable("box.xml"), R"(DropId="1,3")", R"(DropId=")" + drops(kDrops, "") + R"(")"));
    content.write("resource/xml/shark.xml", replaced(sampleTable("shark.xml"), R"(Drop="2,104,1;2,1,2")",
                                                     R"(Drop=")" + drops(kExtorted, "2,") + R"(")"));
    start();
    engine::Files::setContentRoots({content.path(), sampleContentFolder()});
    logIn();
    exchange(MessageWriter(MsgId::LoadFinished, 8));

    std::set<int> trapIds;
    int trapFrames = 0;
    exchange(MessageWriter(MsgId::RequestBattle, 32).i32(8, /*raid*/ 2).i64(16, -1));
    for (const std::string& frame : frames())
    {
        const MessageReader msg{std::string_view(frame)};
        if (msg.id() != MsgId::BattleTrapEffects)
            continue;
        ++trapFrames;
        const int count = std::min(msg.i32(4), 10);
        EXPECT_EQ(count, msg.i32(4)) << "the places of the traps' ids";
        EXPECT_EQ(frame.size(), 64 + 32 * static_cast<size_t>(count));
        for (int index = 0; index < count; ++index)
            trapIds.insert(msg.i32(24 + 4 * index));
    }
    EXPECT_GE(trapFrames, 3);
    for (int index = 0; index < kTraps; ++index)
        EXPECT_TRUE(trapIds.contains(kFirstAdded + index)) << index;

    constexpr int kChest = 4;
    order({"item", std::to_string(kChest), "1"});
    exchange(MessageWriter(MsgId::UseItem, 20).i32(12, kChest).i32(16, 1));
    std::set<int> opened;
    int boxFrames = 0;
    for (const std::string& frame : frames())
    {
        const MessageReader msg{std::string_view(frame)};
        if (msg.id() != MsgId::BoxOpened)
            continue;
        ++boxFrames;
        EXPECT_LE(frame.size(), MsgHead::kMaxFrameSize);
        EXPECT_EQ(frame.size(), 12 + 12 * static_cast<size_t>(msg.i32(8)));
        for (const MessageReader& reward : msg.records(12, 12, msg.i32(8)))
            opened.insert(reward.i32(4));
    }
    EXPECT_EQ(boxFrames, 2);
    for (int index = 0; index < kDrops; ++index)
        EXPECT_TRUE(opened.contains(kFirstAdded + index)) << index;

    const std::string log = logOf([&] {
        for (int time = 0; time < 2; ++time)
            exchange(MessageWriter(MsgId::SendExtortHeroes, 24).i32(8, /*venue*/ 102).i32(12, 1).i32(16, 3));
    });
    const MessageReader reward = last(static_cast<int>(MsgId::ExtortReward));
    EXPECT_EQ(reward.i32(4), (1024 - 24) / 8);
    EXPECT_EQ(reward.bytes().size(), 24 + 8 * static_cast<size_t>(reward.i32(4)));
    EXPECT_EQ(reward.i32(24), kFirstAdded);
    EXPECT_EQ(linesHolding(log, "records of message 1147"), 1) << log;
}

// A tip that names the holder of a venue, whose kept name may be of any length, holds what a frame does of it, cut
// before a letter that would not fit whole, and the log says so once.
TEST_F(LongListsTest, ATipOfALongNameHoldsWhatAFrameDoes)
{
    constexpr size_t kParametersAt = 69;
    std::string name;
    for (int letter = 0; letter < 3000; ++letter)
        name += "\xC3\xA9"; // e acute, two bytes
    start(standin::Scenario::Veteran, /*isKept*/ true);
    logIn();
    standIn.reset();
    {
        auto saved = standin::SavedAccount::open(savePath());
        Json::Value part = parsed(saved->parts().at("world map"));
        part["holdings"][0][1]["owner"] = name;
        ASSERT_TRUE(saved->write({{"world map", Json::writeString(Json::StreamWriterBuilder(), part)}}));
    }
    restart();
    logIn();
    const std::string log = logOf([&] {
        for (int time = 0; time < 2; ++time)
            exchange(MessageWriter(MsgId::ResetVenue, 16).u8(8, /*with gems*/ 0).i32(12, 104));
    });
    const MessageReader tip = last(static_cast<int>(MsgId::ServerMessage));
    EXPECT_LE(tip.bytes().size(), MsgHead::kMaxFrameSize);
    const std::string shown = tip.text(kParametersAt);
    EXPECT_EQ(shown.size(), (MsgHead::kMaxFrameSize - kParametersAt - 1) / 2 * 2);
    EXPECT_EQ(shown, name.substr(0, shown.size()));
    EXPECT_EQ(linesHolding(log, "a tip's parameters"), 1) << log;
}

// A kept raid team of more heroes than a team has places fights with its first five, in a frame that holds them.
TEST_F(LongListsTest, AKeptTeamOfTooManyHeroesFightsWithAsManyAsItHasPlaces)
{
    constexpr int kTeamSize = 5;
    start(standin::Scenario::Veteran, /*isKept*/ true);
    logIn();
    standIn.reset();
    {
        auto saved = standin::SavedAccount::open(savePath());
        Json::Value part = parsed(saved->parts().at("squads"));
        Json::Value& raidTeam = part["teams"][0][1];
        for (int place = 0; place < 60; ++place)
            raidTeam.append(1 + place % 4);
        ASSERT_TRUE(saved->write({{"squads", Json::writeString(Json::StreamWriterBuilder(), part)}}));
    }
    restart();
    logIn();
    exchange(MessageWriter(MsgId::LoadFinished, 8));
    exchange(MessageWriter(MsgId::RequestBattle, 32).i32(8, /*raid*/ 2).i64(16, -1));
    const MessageReader attackers = last(static_cast<int>(MsgId::AttackerHeroes));
    EXPECT_EQ(attackers.i32(4), kTeamSize);
    EXPECT_EQ(attackers.bytes().size(), 24 + 20 * static_cast<size_t>(kTeamSize));
}
} // namespace
