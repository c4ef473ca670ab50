#include "standin/base/SavedAccount.h"
#include "Engine/base/Log.h"
#include "Engine/io/Files.h"
#include "data/city/BuildingTypeIds.h"
#include "standin/base/Archive.h"
#include "standin/base/SavedLists.h"
#include "standin/features/Bag.h"
#include "standin/features/city/City.h"
#include "standin/features/mail/Mail.h"
#include "support/CostGrowth.h"
#include "support/DeepXml.h"
#include "support/Paths.h"
#include "support/PeakMemory.h"
#include "support/ScratchFolder.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <json/reader.h>
#include <json/writer.h>
#include <limits>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using standin::Archive;
using standin::SavedAccount;

namespace standin
{
namespace
{
enum class Colour
{
    Red = 1,
    Blue = 7,
};

struct Stone
{
    int weight = 0;
    std::optional<std::time_t> foundAt{};
    bool operator==(const Stone&) const = default;
};

void keep(Archive& archive, Stone& stone)
{
    archive("weight", stone.weight)("foundAt", stone.foundAt);
}

struct Hoard
{
    std::string name{};
    uint8_t level = 0;
    Colour colour = Colour::Red;
    std::vector<Stone> stones{};
    std::map<int, std::set<std::string>> shelves{};
    std::array<int16_t, 3> slots{};
    std::vector<std::pair<Colour, int>> prices{};
    bool operator==(const Hoard&) const = default;
};

void keep(Archive& archive, Hoard& hoard)
{
    archive("name", hoard.name)("level", hoard.level)("colour", hoard.colour)("stones", hoard.stones);
    archive("shelves", hoard.shelves)("slots", hoard.slots)("prices", hoard.prices);
}

Json::Value written(Hoard hoard)
{
    Json::Value json;
    Archive archive = Archive::writing(json);
    keep(archive, hoard);
    return json;
}

bool read(const Json::Value& json, Hoard& hoard)
{
    bool isIntact = true;
    Archive archive = Archive::reading(json, isIntact);
    keep(archive, hoard);
    return isIntact;
}
} // namespace
} // namespace standin

namespace
{
using standin::Hoard;

// Sets parts as a file of an earlier version holds them, one row each, whatever their size: as such a file is found.
void writeRows(const std::string& path, const SavedAccount::Parts& parts)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "CREATE TABLE IF NOT EXISTS part (name TEXT PRIMARY KEY, state TEXT NOT NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (const auto& [name, state] : parts)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO part (name, state) VALUES (?1, ?2)", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, state.data(), static_cast<int>(state.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
}

// What the process has handed to write calls so far.
long long bytesWritten()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
    {
        if (key == "wchar:")
            return value;
    }
    return -1;
}

const Hoard kHoard{.name = "cellar",
                   .level = 200,
                   .colour = standin::Colour::Blue,
                   .stones = {{.weight = 3, .foundAt = 1'700'000'000}, {.weight = -4}},
                   .shelves = {{2, {"amber", "jet"}}, {-9, {}}},
                   .slots = {1, -2, 3},
                   .prices = {{standin::Colour::Red, 40}}};

TEST(ArchiveTest, ReadsBackWhatItWrote)
{
    Hoard copy;
    EXPECT_TRUE(read(standin::written(kHoard), copy));
    EXPECT_EQ(copy, kHoard);
}

// The text made straight from the fields reads back as the JSON that the reader knows, escapes and cut characters
// included.
TEST(ArchiveTest, ItsTextIsTheJsonOfTheFields)
{
    Hoard hoard = kHoard;
    hoard.name = std::string("a \"quoted\" \\ back\\slash,\n\t\x01\x1f\x7f ☀ and a cut \xe2\x98");
    Json::Value parsed;
    const std::string text = Archive::textOf(hoard);
    std::istringstream stream(text);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), stream, &parsed, nullptr)) << text;
    EXPECT_EQ(parsed, standin::written(hoard));
    Hoard copy;
    EXPECT_TRUE(read(parsed, copy));
    EXPECT_EQ(copy, hoard);

    EXPECT_EQ(Archive::textOf(standin::Stone{.weight = -4}), R"({"weight":-4,"foundAt":null})");
    EXPECT_EQ(Archive::textOf(std::vector<standin::Stone>{}), "[]");
}

TEST(ArchiveTest, AnAbsentFieldKeepsItsValue)
{
    Json::Value json = standin::written(kHoard);
    json.removeMember("stones");
    Hoard copy{.stones = {{.weight = 8}}};
    EXPECT_TRUE(read(json, copy));
    EXPECT_EQ(copy.stones, std::vector<standin::Stone>{{.weight = 8}});
    EXPECT_EQ(copy.name, "cellar");
}

// Each is a save of another shape than the code reads.
TEST(ArchiveTest, AFieldOfTheWrongShapeFailsTheReading)
{
    const std::vector<std::pair<const char*, Json::Value>> cases = {
        {"name", 5},
        {"level", "high"},
        {"stones", Json::Value(Json::objectValue)},
        {"slots", Json::Value(Json::arrayValue)},
        {"shelves", "none"},
        {"prices", 1.5},
    };
    for (const auto& [field, value] : cases)
    {
        Json::Value json = standin::written(kHoard);
        json[field] = value;
        Hoard copy;
        EXPECT_FALSE(read(json, copy)) << field;
    }
    Hoard copy;
    EXPECT_FALSE(read(Json::Value(Json::arrayValue), copy));
}

// Each number is of the right shape and fits no field of its kind: cut to fit, it would read back as another.
TEST(ArchiveTest, ANumberThatItsFieldCannotHoldFailsTheReadingByName)
{
    struct Case
    {
        std::vector<std::string> path; // The last name is the field; a number names an element of a list.
        Json::Value number;
    };
    const std::vector<Case> cases = {
        {{"level"}, 256},
        {{"level"}, -1},
        {{"slots", "1"}, 32768},
        {{"slots", "2"}, -32769},
        {{"colour"}, Json::Int64{1} << 32},
        {{"stones", "0", "weight"}, Json::Int64{4294967298}},
        {{"stones", "1", "foundAt"}, Json::Value(Json::UInt64{9223372036854775808ull})},
        {{"prices", "0", "1"}, Json::Int64{std::numeric_limits<int64_t>::max()}},
    };
    for (const auto& [path, number] : cases)
    {
        Json::Value json = standin::written(kHoard);
        Json::Value* field = &json;
        for (const std::string& step : path)
            field = std::isdigit(static_cast<unsigned char>(step[0])) ? &(*field)[std::stoi(step)] : &(*field)[step];
        *field = number;
        Hoard copy;
        bool isIntact = true;
        std::string reason;
        Archive archive = Archive::reading(json, isIntact, &reason);
        keep(archive, copy);
        EXPECT_FALSE(isIntact) << path.back() << " " << number;
        if (number.isInt64())
        {
            EXPECT_THAT(reason, testing::HasSubstr(number.asString() + " does not fit")) << path.back();
        }
    }
    // The edges themselves fit.
    Json::Value json = standin::written(kHoard);
    json["level"] = 255;
    json["slots"][0] = -32768;
    json["stones"][0]["foundAt"] = Json::Int64{std::numeric_limits<int64_t>::max()};
    Hoard copy;
    EXPECT_TRUE(read(json, copy));
    EXPECT_EQ(copy.level, 255);
    EXPECT_EQ(copy.slots[0], -32768);
    EXPECT_EQ(copy.stones[0].foundAt, std::numeric_limits<int64_t>::max());
}

// Only the named lists of the object itself are cut, whatever their elements hold.
TEST(SavedListsTest, KeepsTheNewestOfTheNamedListsOnly)
{
    const std::map<std::string, size_t, std::less<>> most = {{"rewards", 2}, {"arenas", 1}};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"rewards":[1,2,3,4],"lastId":4})", R"({"rewards":[3,4],"lastId":4})"},
        {R"({"rewards":[1,2]})", R"({"rewards":[1,2]})"},
        {R"({"rewards":[]})", R"({"rewards":[]})"},
        {R"({ "rewards" : [ {"a":"x,\"]y"}, {"b":[1,[2,3]]} , {"c":{"rewards":[1,2,3]}} ] })",
         R"({ "rewards" : [ {"b":[1,[2,3]]} , {"c":{"rewards":[1,2,3]}} ] })"},
        {R"({"battles":[1,2,3],"arenas":[[1],[2],[3]],"note":"\"rewards\":[1,2,3]"})",
         R"({"battles":[1,2,3],"arenas":[[3]],"note":"\"rewards\":[1,2,3]"})"},
        {R"({"rewards":[1,2,3)", R"({"rewards":[1,2,3)"},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(standin::keepingNewest(text, most), kept) << text;
}

class SavedAccountTest : public testing::Test
{
protected:
    std::string path() const { return m_folder.path() + "saves/veteran.sqlite"; }

    ScratchFolder m_folder;
};

TEST_F(SavedAccountTest, KeepsTheLastWriteOfEachPart)
{
    {
        auto saved = SavedAccount::open(path());
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->parts().empty());
        EXPECT_TRUE(saved->write({{"city", "{}"}, {"bag", "[1]"}}));
        EXPECT_TRUE(saved->write({{"bag", "[2]"}}));
    }
    auto saved = SavedAccount::open(path());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->parts(), (SavedAccount::Parts{{"bag", "[2]"}, {"city", "{}"}}));

    saved.reset();
    EXPECT_TRUE(SavedAccount::remove(path()));
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_TRUE(SavedAccount::remove(path()));
}

// A mail box of letters as the stand-in writes it, each some 200 bytes.
std::string letters(int first, int count, int readOne = -1)
{
    std::string text = R"({"rewards":[)";
    for (int id = first; id < first + count; ++id)
        text += std::string(id == first ? "" : ",") + R"({"id":)" + std::to_string(id) +
                R"(,"titleKey":"mail_season_title","content":"mail_season_text,42,17","resources":[[1,50],[2,2000]],)" +
                R"("items":[[2,1],[101,5]],"isRead":)" + (id == readOne ? "true" : "false") + R"(,"isClaimed":false})";
    return text + "]}";
}

// A file of an earlier version, whose parts are one row each, reads as it is; from then on a change to a large part
// writes the pieces that it touched, where the whole part was written again for each letter read. Each edit is one
// that play makes: a letter read, one come in, the oldest gone, or the part shrunk to little and grown again.
TEST_F(SavedAccountTest, AnEarlierFileReadsAndAChangeWritesOnlyWhatItTouched)
{
    constexpr int kLetters = 60'000; // Some 12 MB.
    constexpr long long kMostWritten = 1 << 20;
    const std::string box = letters(1000, kLetters);
    writeRows(path(), {{"mail", box}, {"bag", "[1]"}});
    {
        auto saved = SavedAccount::open(path());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->parts(), (SavedAccount::Parts{{"bag", "[1]"}, {"mail", box}}));
        ASSERT_TRUE(saved->write({{"mail", letters(1000, kLetters, 1001)}}));
    }
    struct Edit
    {
        const char* what;
        std::string text;
        bool isSmall; // What it writes.
    };
    const std::vector<Edit> edits = {
        {"a letter read in the middle", letters(1000, kLetters, 1000 + kLetters / 2), true},
        {"a letter come in", letters(1000, kLetters + 1, 1000 + kLetters / 2), true},
        {"the oldest gone", letters(1010, kLetters - 9, 1000 + kLetters / 2), true},
        {"the box read at both ends", letters(1010, kLetters - 8, 1010), true},
        {"little left", letters(5, 3), true},
        {"grown again", letters(1000, kLetters), false},
        {"a letter read in the middle again", letters(1000, kLetters, 1000 + kLetters / 3), true},
    };
    for (const auto& [what, text, isSmall] : edits)
    {
        SCOPED_TRACE(what);
        {
            auto saved = SavedAccount::open(path());
            const long long before = bytesWritten();
            ASSERT_TRUE(saved->write({{"mail", text}}));
            if (isSmall)
            {
                EXPECT_LT(bytesWritten() - before, kMostWritten) << "of a part of " << text.size() << " bytes";
            }
            EXPECT_EQ(saved->parts().at("mail"), text);
        }
        auto saved = SavedAccount::open(path());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->parts(), (SavedAccount::Parts{{"bag", "[1]"}, {"mail", text}}));
        EXPECT_FALSE(std::filesystem::exists(path() + ".unreadable"));
    }

    // A file set aside takes its pieces with it: the next one is written whole.
    {
        auto saved = SavedAccount::open(path());
        saved->putAside("as a test");
        ASSERT_TRUE(saved->write({{"mail", letters(1000, kLetters, 1002)}}));
        ASSERT_TRUE(saved->write({{"mail", letters(1000, kLetters, 1003)}}));
    }
    EXPECT_EQ(SavedAccount::open(path())->parts(), (SavedAccount::Parts{{"mail", letters(1000, kLetters, 1003)}}));
    EXPECT_FALSE(std::filesystem::exists(path() + ".unreadable.2"));

    // A piece gone from its list is damage.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &database), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(database, "DELETE FROM piece WHERE id = (SELECT MAX(id) FROM piece)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);
    engine::recordLog();
    auto saved = SavedAccount::open(path());
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->parts().empty());
    EXPECT_TRUE(std::filesystem::exists(path() + ".unreadable.2"));
    EXPECT_TRUE(engine::logContains("its part \"mail\" lacks a piece"));
}

// A text of many alike lines holds pieces alike, so that one piece kept may stand at two places of the next text: a
// later change that keeps it at one place and not the other still keeps it.
TEST_F(SavedAccountTest, APieceKeptAtTwoPlacesOutlivesAChangeAtOne)
{
    // A line of 20,000 letters, repeated: its pieces' cuts fall at the same letters of each line.
    std::string line;
    for (unsigned state = 7; line.size() < 20'000;)
    {
        state = state * 1103515245u + 12345u;
        line += static_cast<char>('a' + (state >> 16) % 26);
    }
    const auto chat = [&](int lines, const std::string& last) {
        std::string text = R"({"lines":[)";
        for (int count = 0; count < lines; ++count)
            text += '"' + line + "\",";
        return text + '"' + last + R"("]})";
    };
    const std::vector<std::string> texts = {chat(30, "a"), chat(60, "b"), chat(40, "c")};
    for (const std::string& text : texts)
    {
        {
            auto saved = SavedAccount::open(path());
            ASSERT_NE(saved, nullptr);
            ASSERT_TRUE(saved->write({{"chat", text}}));
        }
        auto saved = SavedAccount::open(path());
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->parts() == (SavedAccount::Parts{{"chat", text}})) << "of " << text.size() << " bytes";
        EXPECT_FALSE(std::filesystem::exists(path() + ".unreadable"));
    }
}

TEST_F(SavedAccountTest, PutsAsideAFileThatIsNoDatabase)
{
    const std::string junk(5000, 'x');
    m_folder.write("saves/veteran.sqlite", junk);
    auto saved = SavedAccount::open(path());
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->parts().empty());
    EXPECT_EQ(engine::Files::read(path() + ".unreadable"), junk);
    EXPECT_TRUE(saved->write({{"bag", "[]"}}));
}

TEST_F(SavedAccountTest, EachUnreadableFileIsKeptBesideTheOnesSetAsideBefore)
{
    const std::string junk[] = {std::string(5000, 'x'), std::string(5000, 'y'), std::string(5000, 'z')};
    for (const std::string& file : junk)
    {
        m_folder.write("saves/veteran.sqlite", file);
        ASSERT_NE(SavedAccount::open(path()), nullptr);
    }
    EXPECT_EQ(engine::Files::read(path() + ".unreadable"), junk[0]);
    EXPECT_EQ(engine::Files::read(path() + ".unreadable.2"), junk[1]);
    EXPECT_EQ(engine::Files::read(path() + ".unreadable.3"), junk[2]);
}

TEST_F(SavedAccountTest, LivesInMemoryWhereNoFileCanBeMade)
{
    m_folder.write("saves", "a file where the folder would be");
    EXPECT_EQ(SavedAccount::open(path()), nullptr);
}

class KeptAccountTest : public testing::Test
{
protected:
    // A stand-in as one run of the game has it.
    std::unique_ptr<standin::StandIn> start(bool startOver = false)
    {
        engine::Files::setContentRoots({sampleContentFolder()});
        auto standIn = standin::StandIn::start(standin::Scenario::Veteran, m_settings.path(), {},
                                               {.dataFolder = m_data.path(), .startOver = startOver});
        engine::Files::setContentRoots({m_settings.path(), sampleContentFolder()});
        standIn->poll();
        return standIn;
    }

    static int bagCount(standin::StandIn& standIn, int itemId)
    {
        return standIn.server().feature<standin::Bag>()->count(itemId);
    }

    std::string savePath() const { return standin::StandIn::savePath(m_data.path(), standin::Scenario::Veteran); }

    TestClock m_clock;
    ScratchFolder m_settings;
    ScratchFolder m_data;
};

TEST_F(KeptAccountTest, AChangeOutlivesTheStandInUntilItStartsOver)
{
    ASSERT_EQ(start()->order({"item", "1", "99"}), "");
    EXPECT_EQ(bagCount(*start(), 1), 99);
    EXPECT_EQ(bagCount(*start(/*startOver*/ true), 1), 24);
}

TEST_F(KeptAccountTest, APartThatDoesNotFitStartsTheScenarioAfresh)
{
    ASSERT_EQ(start()->order({"item", "1", "99"}), "");
    ASSERT_TRUE(SavedAccount::open(savePath())->write({{"bag", R"({"counts": "many"})"}}));

    auto standIn = start();
    EXPECT_EQ(bagCount(*standIn, 1), 24);
    EXPECT_TRUE(std::filesystem::exists(savePath() + ".unreadable"));
    // The new features answer orders.
    ASSERT_EQ(standIn->order({"item", "1", "7"}), "");
    EXPECT_EQ(bagCount(*start(), 1), 7);
}
TEST_F(KeptAccountTest, APartNestedFarTooDeepIsSetAsideByName)
{
    expectReadingInAChild([this] {
        ASSERT_EQ(start()->order({"item", "1", "99"}), "");
        constexpr std::size_t kLevels = 2000;
        ASSERT_TRUE(
            SavedAccount::open(savePath())
                ->write({{"bag", R"({"counts":)" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}"}}));

        engine::recordLog();
        auto standIn = start();
        EXPECT_TRUE(std::filesystem::exists(savePath() + ".unreadable"));
        EXPECT_TRUE(engine::logContains("its part \"bag\" does not fit"));
        EXPECT_EQ(bagCount(*standIn, 1), 24);
    });
}

Json::Value parsed(const std::string& text)
{
    Json::Value json;
    std::istringstream stream(text);
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), stream, &json, nullptr));
    return json;
}

// A guild that 100,000 players have asked to join, as a long-lived account may have: a request that leaves the large
// part alone is saved quickly, and what changed, there or elsewhere, outlives the stand-in, killed or not.
TEST_F(KeptAccountTest, ALargePartSlowsNoRequestThatLeavesItAlone)
{
    constexpr int kApplicants = 100'000;
    constexpr int kRequests = 20;
    ASSERT_EQ(start()->order({"item", "1", "99"}), "");
    Json::Value large = parsed(SavedAccount::open(savePath())->parts().at("guild-members"));
    const Json::ArrayIndex applicantsBefore = large["applicants"].size();
    for (int index = 0; index < kApplicants; ++index)
    {
        Json::Value applicant;
        applicant["userId"] = 300'000 + index;
        applicant["name"] = "Applicant " + std::to_string(index);
        applicant["battlePower"] = 1000 + index;
        large["applicants"].append(applicant);
    }
    ASSERT_TRUE(SavedAccount::open(savePath())
                    ->write({{"guild-members", Json::writeString(Json::StreamWriterBuilder(), large)}}));

    // Some 10 ms a request in an optimised build, where turning the whole account into JSON after each took 240: more
    // than turning the large part alone into JSON once.
    const double requests = cpuSecondsOf([&] {
        return [standIn = std::shared_ptr(start())] {
            for (int count = 1; count <= kRequests; ++count)
                ASSERT_EQ(standIn->order({"item", "1", std::to_string(count)}), "");
        };
    });
    const double request = requests / kRequests;
    const double asJson =
        cpuSecondsOf([&large] { return [&large] { Json::writeString(Json::StreamWriterBuilder(), large); }; });
    EXPECT_LT(request, asJson / 2) << "a request takes " << request * 1e3 << " ms of CPU, the part as JSON "
                                   << asJson * 1e3;
    EXPECT_EQ(bagCount(*start(), 1), kRequests);

    // What was answered is kept even when the process is killed right after.
    const pid_t game = fork();
    if (game == 0)
    {
        auto dying = start();
        if (dying->order({"guild-apply", "200013"}).empty() && dying->order({"item", "1", "42"}).empty())
            raise(SIGKILL);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto standIn = start();
    EXPECT_EQ(bagCount(*standIn, 1), 42);
    const Json::Value guild = parsed(SavedAccount::open(savePath())->parts().at("guild-members"));
    ASSERT_EQ(guild["applicants"].size(), applicantsBefore + kApplicants + 1);
    EXPECT_EQ(guild["applicants"][applicantsBefore + kApplicants - 1]["name"], "Applicant 99999");
    EXPECT_EQ(guild["applicants"][applicantsBefore + kApplicants]["userId"], 200013);
}

// The world chat keeps its last fifty lines; an account saved with far more keeps the newest fifty from its first
// start.
TEST_F(KeptAccountTest, AWorldChatSavedWithFarMoreLinesKeepsItsNewest)
{
    constexpr int kLines = 100'000;
    constexpr Json::ArrayIndex kHistory = 50;
    ASSERT_EQ(start()->order({"item", "1", "99"}), "");
    {
        auto saved = SavedAccount::open(savePath());
        Json::Value chat = parsed(saved->parts().at("chat"));
        Json::Value& world = chat["world"];
        world = Json::Value(Json::arrayValue);
        for (int index = 0; index < kLines; ++index)
        {
            Json::Value line;
            line["speakerId"] = 200'011;
            line["speakerName"] = "Idony";
            line["speakerPower"] = 9000;
            line["text"] = "Line " + std::to_string(index);
            world.append(line);
        }
        ASSERT_TRUE(saved->write({{"chat", Json::writeString(Json::StreamWriterBuilder(), chat)}}));
    }

    ASSERT_EQ(start()->order({"item", "1", "7"}), "");
    const Json::Value world = parsed(SavedAccount::open(savePath())->parts().at("chat"))["world"];
    ASSERT_EQ(world.size(), kHistory);
    EXPECT_EQ(world[0]["text"], "Line " + std::to_string(kLines - kHistory));
    EXPECT_EQ(world[kHistory - 1]["text"], "Line " + std::to_string(kLines - 1));
    EXPECT_EQ(bagCount(*start(), 1), 7);
}

// A box of 100,000 letters, which an earlier stand-in wrote and which holds 2.4 million values, more than a part may:
// the player stays, with the newest thousand letters of each box, as a mail server expires the oldest.
TEST_F(KeptAccountTest, AMailBoxOfAHundredThousandLettersKeepsItsPlayerAndItsNewest)
{
    constexpr int kLetters = 100'000;
    constexpr Json::ArrayIndex kKept = 1000;
    ASSERT_EQ(start()->order({"item", "1", "99"}), "");
    Json::Value mail = parsed(SavedAccount::open(savePath())->parts().at("mail"));
    const Json::Value letter = mail["rewards"][0];
    Json::Value& rewards = mail["rewards"];
    rewards = Json::Value(Json::arrayValue);
    for (int index = 0; index < kLetters; ++index)
    {
        Json::Value each = letter;
        each["id"] = 1000 + index;
        rewards.append(each);
    }
    writeRows(savePath(), {{"mail", Json::writeString(Json::StreamWriterBuilder(), mail)}});

    engine::recordLog();
    auto standIn = start();
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".unreadable"));
    EXPECT_EQ(bagCount(*standIn, 1), 99);
    const Json::Value kept = parsed(SavedAccount::open(savePath())->parts().at("mail"))["rewards"];
    ASSERT_EQ(kept.size(), kKept);
    EXPECT_EQ(kept[0]["id"].asInt(), 1000 + kLetters - kKept);
    EXPECT_EQ(kept[kKept - 1]["id"].asInt(), 1000 + kLetters - 1);
    EXPECT_EQ(kept[0]["titleKey"], letter["titleKey"]);

    // Each new letter past the thousand takes the place of the oldest: the veteran's two arena reports go.
    for (Json::ArrayIndex index = 0; index < kKept; ++index)
        standIn->server().feature<standin::Mail>()->addArenaReport({.opponent = "Rival " + std::to_string(index)});
    ASSERT_EQ(standIn->order({"raid-city"}), "");
    const Json::Value box = parsed(SavedAccount::open(savePath())->parts().at("mail"));
    EXPECT_EQ(box["battles"].size(), 2u);
    ASSERT_EQ(box["arenas"].size(), kKept);
    EXPECT_EQ(box["arenas"][0]["opponent"], "Rival 0");
    EXPECT_EQ(box["rewards"].size(), kKept);
}

// The stand-in reads back every account that it writes: a part of as many values as a reading takes, and parts of as
// many bytes, are written and read back; one value or one byte more is not written, and what was kept before stays,
// while the other parts go on being kept.
TEST_F(KeptAccountTest, WhatIsWrittenAtTheBoundsReadsBack)
{
    constexpr int kMostValues = 2'000'000;
    // {"counts":[[1,24],...]} holds 2 + 3n values: the object, its list, and each pair with its comma.
    constexpr int kItems = (kMostValues - 2) / 3;
    static_assert(2 + 3 * kItems == kMostValues);
    ASSERT_EQ(start()->order({"item", "1", "99"}), "");
    std::string bag = R"({"counts":[)";
    for (int id = 1; id <= kItems; ++id)
        bag += (id == 1 ? "[" : ",[") + std::to_string(id) + ",24]";
    writeRows(savePath(), {{"bag", bag + "]}"}});

    engine::recordLog();
    ASSERT_EQ(start()->order({"item", "1", "5"}), "");
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".unreadable"));
    EXPECT_FALSE(engine::logContains("values, more than"));
    // The parts within their bounds are still kept as they change, and the one past it is named once.
    testing::internal::CaptureStderr();
    {
        auto standIn = start();
        EXPECT_EQ(bagCount(*standIn, 1), 5);
        EXPECT_EQ(bagCount(*standIn, kItems), 24);
        ASSERT_EQ(standIn->order({"item", std::to_string(kItems + 1), "1"}), "");
        ASSERT_EQ(standIn->order({"item", "1", "6"}), "");
        ASSERT_EQ(standIn->order({"set", "gold", "4321"}), "");
        ASSERT_EQ(standIn->order({"set", "elixir", "1234"}), "");
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    constexpr std::string_view kRefusal = "part \"bag\" while it would hold some 2000003 values, more than the 2000000";
    EXPECT_NE(errors.find(kRefusal), std::string::npos) << errors;
    EXPECT_EQ(errors.find(kRefusal), errors.rfind(kRefusal)) << errors;
    auto standIn = start();
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".unreadable"));
    EXPECT_EQ(bagCount(*standIn, 1), 5);
    EXPECT_EQ(bagCount(*standIn, kItems + 1), 0);
    EXPECT_EQ(standIn->server().balance(standin::Balance::Gold), 4321);
    EXPECT_EQ(standIn->server().balance(standin::Balance::Elixir), 1234);
}

// As when the game is started with a content folder whose building table stops short of a saved building's level.
TEST_F(KeptAccountTest, ABuildingThatTheTableLacksSetsTheAccountAsideByName)
{
    ASSERT_EQ(start()->order({"item", "1", "99"}), "");
    Json::Value city;
    {
        auto saved = SavedAccount::open(savePath());
        std::istringstream text(saved->parts().at("city"));
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &city, nullptr));
        Json::Value* store = nullptr;
        for (Json::Value& building : city["buildings"])
            store = !store && building["type"].asInt() == building_type::kGoldStore ? &building : store;
        ASSERT_NE(store, nullptr);
        (*store)["level"] = 99;
        ASSERT_TRUE(saved->write({{"city", Json::writeString(Json::StreamWriterBuilder(), city)}}));
    }

    engine::recordLog();
    auto standIn = start();
    ASSERT_TRUE(std::filesystem::exists(savePath() + ".unreadable"));
    EXPECT_TRUE(engine::logContains("(b_name_gold_store) at level 99, which the building table lacks"));
    EXPECT_EQ(bagCount(*standIn, 1), 24);
    const standin::City& fresh = *standIn->server().feature<standin::City>();
    for (const standin::Building& building : fresh.buildings())
        EXPECT_NE(BuildConfigManager::singleton()->getConfig(building.type, building.level), nullptr);
}

// A saved number that its field cannot hold is damage: the account is set aside, named, and the scenario starts afresh,
// where it was cut to fit and saved again so.
TEST_F(KeptAccountTest, ANumberThatItsFieldCannotHoldSetsTheAccountAsideByName)
{
    const auto edited = [](const std::string& text, const std::function<void(Json::Value&)>& edit) {
        Json::Value json = parsed(text);
        edit(json);
        return Json::writeString(Json::StreamWriterBuilder(), json);
    };
    const auto storeLevel = [](Json::Value& city) -> Json::Value& {
        for (Json::Value& building : city["buildings"])
        {
            if (building["type"].asInt() == building_type::kGoldStore)
                return building["level"];
        }
        return city["none"];
    };
    struct Case
    {
        const char* part;
        std::function<void(Json::Value&)> edit;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"city", [&](Json::Value& city) { storeLevel(city) = Json::Int64{4294967298}; },
         "its part \"city\" does not fit this version of the game: the number 4294967298 does not fit its field "
         "\"level\""},
        {"Account",
         [](Json::Value& account) {
             for (Json::Value& balance : account["balances"])
                 balance[1] = balance[0].asInt() == static_cast<int>(standin::Balance::Gold)
                                  ? Json::Value(Json::Int64{std::numeric_limits<int64_t>::max()})
                                  : balance[1];
         },
         "the number 9223372036854775807 does not fit its field \"balances\""},
    };
    for (const auto& [part, edit, named] : cases)
    {
        SCOPED_TRACE(part);
        std::filesystem::remove_all(m_data.path());
        int freshGold = 0;
        {
            auto standIn = start();
            freshGold = standIn->server().balance(standin::Balance::Gold);
            ASSERT_EQ(standIn->order({"item", "1", "99"}), "");
        }
        {
            auto saved = SavedAccount::open(savePath());
            ASSERT_TRUE(saved->write({{part, edited(saved->parts().at(part), edit)}}));
        }

        engine::recordLog();
        auto standIn = start();
        EXPECT_TRUE(std::filesystem::exists(savePath() + ".unreadable"));
        EXPECT_TRUE(engine::logContains(named));
        EXPECT_EQ(bagCount(*standIn, 1), 24);
        EXPECT_EQ(standIn->server().balance(standin::Balance::Gold), freshGold);
        const standin::City& city = *standIn->server().feature<standin::City>();
        for (const standin::Building& building : city.buildings())
            EXPECT_NE(BuildConfigManager::singleton()->getConfig(building.type, building.level), nullptr);
        standIn.reset();
        // What is saved afresh reads back whole.
        EXPECT_EQ(bagCount(*start(), 1), 24);
        EXPECT_FALSE(std::filesystem::exists(savePath() + ".unreadable.2"));
    }
}

// A kept account far larger than any that play makes is set aside by name, and the scenario starts afresh: one whose
// parts together pass the bound is not read at all, and a part that would build millions of values is not built.
TEST_F(KeptAccountTest, AnAccountFarLargerThanAnyIsSetAsideUnread)
{
    constexpr size_t kMegabyte = 1 << 20;
    struct Case
    {
        const char* part;
        std::function<std::string()> text;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"chat",
         [] {
             return R"({"world":[{"speakerId":200011,"speakerName":"Idony","speakerPower":9000,"text":")" +
                    std::string(100 * kMegabyte, 'a') + R"("}]})";
         },
         "its part \"chat\" holds 104857"},
        {"bag",
         [] {
             std::string counts = R"({"counts":[)";
             for (int index = 0; index < 3'000'000; ++index)
                 counts += "0,";
             return counts + "0]}";
         },
         "its part \"bag\" does not fit this version of the game: it holds some 300000"},
    };
    for (const auto& [part, text, named] : cases)
    {
        SCOPED_TRACE(part);
        std::filesystem::remove_all(m_data.path());
        ASSERT_EQ(start()->order({"item", "1", "99"}), "");
        writeRows(savePath(), {{part, text()}});

        engine::recordLog();
        const PeakMemory peak;
        auto standIn = start();
        // Read whole, the line of 100 MB took 420 MB, and the values 280 MB.
        EXPECT_LT(peak.growth(), 48 * kMegabyte);
        EXPECT_TRUE(std::filesystem::exists(savePath() + ".unreadable"));
        EXPECT_TRUE(engine::logContains(named));
        EXPECT_EQ(bagCount(*standIn, 1), 24);
    }
}
} // namespace
