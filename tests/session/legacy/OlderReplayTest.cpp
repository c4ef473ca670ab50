// The older battle recorder and its files: recording, packing, upload with its retries, download and playback.

#include "Engine/base/Scheduler.h"
#include "Engine/io/Files.h"
#include "core/app/GameLogic.h"
#include "data/settings/UrlConfig.h"
#include "legacy/GameBattlePolicy.h"
#include "net/MessageReader.h"
#include "net/ReplayFile.h"
#include "player/Player.h"
#include "scene/nodes/INode.h"
#include "session/legacy/GameBattlePlayer.h"
#include "session/legacy/VideoFileManager.h"
#include "standin/Server.h"
#include "standin/StandIn.h"
#include "support/FakeWebService.h"
#include "support/Hex.h"
#include "support/ScratchFolder.h"
#include "support/UITest.h"

#include <filesystem>
#include <sstream>

using namespace testing;

namespace
{
// The number names the recording's files: UP/4711 while it is written and 4711.gz once it is
// packed.
constexpr std::uint32_t kVideoNumber = 4711;

// An entry as the table holds it: the frame, the kind and its bytes.
using Entries = std::vector<std::tuple<int, int, std::string>>;

// Flattens the table so that two recordings can be compared at once. The map yields its frames in
// rising order and the kinds follow as 1 to 5 within a frame, which fixes the order of the
// entries. The bytes are copied into strings, so the result outlives a Reset of the player.
Entries entriesOf(const std::map<std::int32_t, T_GameVideo>& frames)
{
    Entries entries;
    for (const auto& [key, video] : frames)
    {
        const auto addAll = [&, key = key](int kind, const auto& list) {
            for (const auto& entry : list)
                entries.emplace_back(key, kind, std::string(entry.bytes()));
        };
        addAll(1, video.inits);
        addAll(2, video.sections);
        addAll(3, video.spells);
        addAll(4, video.magics);
        addAll(5, video.commands);
    }
    return entries;
}

// Twelve bytes, given as a braced list because the head contains zeros, at which a plain literal
// would be cut off. A battleKind of 1 plays as a raid and 0 as an arena replay; form is 1 for a
// plain file and 2 for a packed one.
std::string fileHead(int battleKind, int form, int value)
{
    return std::string{
               '\xcd', '\xfa', static_cast<char>(battleKind), static_cast<char>(form), static_cast<char>(value), 0,
               '\x10', '\x27'} +
           std::string(4, '\0');
}

// A unit on a node of its own.
struct Unit
{
    // The second id becomes the record's guid for a raider of type 5, and the first id goes into
    // the setup entry. The node is declared after the data whose address it gets, so the Unit lets
    // go of the node first.
    explicit Unit(int type = 1, std::array<std::uint16_t, 2> ids = {7, 8})
    {
        data.type = type;
        data.ids = ids;
        node->SetData(&data);
        record.node = &*node;
    }

    NodeData data;
    engine::Ref<INode> node = engine::Ref<INode>(engine::make<INode>());
    srt_BattleVar record;
};

class OlderReplayTest : public UITest
{
protected:
    // The writable path is set before a test first asks for the file manager, which works on the
    // UP and DOWN folders below it. m_battleFPS is the current frame: recording files its entries
    // by it, so the tests set it by hand to choose a frame.
    OlderReplayTest()
    {
        engine::Files::setWritablePath(m_data.path());
        GetMainPlayer()->SetVideoNumber(kVideoNumber);
        g_GameID = 77;
        m_battleFPS = 0;
    }
    // The player is shared between tests, so it is released here and the next test starts with
    // fresh counters and an empty table.
    ~OlderReplayTest() override { GameBattlePlayer::Release(); }

    void useWebService()
    {
        g_strGameVideoPushUrl = m_web.host() + "/push";
        g_strGameVideoPullUrl = m_web.host() + "/pull";
    }

    // Answers the transfers under way with the queued replies, and delivers the answers.
    void completeTransfers()
    {
        // One round lets the web service answer and the scheduler pass the answer on. Three rounds
        // leave room for a transfer that an answer sets off.
        for (int round = 0; round < 3; ++round)
        {
            m_web.exchange();
            engine::Scheduler::shared().update(RunningScene::kFrameSeconds);
        }
    }

    // Sorted, because a directory is listed in no fixed order. The names sort as text, so "10"
    // comes before "8". Sub-folders are listed too, and a folder that does not exist throws.
    std::vector<std::string> filesIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_data.path() + folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A missing file reads as an empty string, so a check of its size fails instead of crashing.
    std::string file(const std::string& name) const { return engine::Files::read(m_data.path() + name).value_or(""); }

    static GameBattlePlayer* player() { return GameBattlePlayer::Instance(); }
    static VideoFileManager* files() { return VideoFileManager::Instance(); }

    ScratchFolder m_data;
    FakeWebService m_web;
};

TEST_F(OlderReplayTest, ARecordingGoesUpToTheStandInAndComesBackAsItWas)
{
    ScratchFolder settings;
    auto standIn = standin::StandIn::start(standin::Scenario::Veteran, settings.path());
    ASSERT_NE(standIn, nullptr);
    g_strGameVideoPushUrl = standIn->server().webAddress() + "/replay/push";
    g_strGameVideoPullUrl = standIn->server().webAddress() + "/replay/pull";
    const auto settle = [&] {
        for (int round = 0; round < 3; ++round)
        {
            standIn->settle();
            engine::Scheduler::shared().update(RunningScene::kFrameSeconds);
        }
    };

    // Every kind, more objects than a packet holds, and a movement at every frame.
    Unit units[45];
    player()->GameVideoBegin(E_Game_State::Raid);
    m_battleFPS = 3;
    // The start frame is one less than m_battleFPS, here 2, and later entries are filed under
    // m_battleFPS minus that start. At frame 50 of the loop m_battleFPS is 53, so the spell lies
    // under 51 and the movement, filed a frame back, under 50.
    ASSERT_TRUE(player()->SetStartREC());
    std::map<std::int32_t, T_GameVideo> recorded;
    for (int frame = 1; frame <= 120; ++frame)
    {
        ++m_battleFPS;
        Unit& unit = units[frame % 45];
        if (frame <= 45)
            player()->AddGameObjectData(&unit.record, frame, 2, 0)->setU8(MSG_BATTLE_INIT_SINGLE::kKind, 33);
        if (frame % 3 == 0)
            player()->AddGameObjectSection(&unit.record)->setU32(8, 1000 + frame);
        if (frame % 5 == 0)
            player()->AddGameObjectSpell(&unit.record);
        if (frame % 4 == 0)
            player()->AddGameObjectCommand(&unit.record)->setU8(2, 9);
        // A node that has not moved records no movement, so each pass gives it a new place.
        // Without this the 120 movements expected below would not come about.
        unit.node->setPosition({float(frame), -float(frame)});
        player()->AddGameObjectMagicMoving(&unit.record);
        if (frame == 50)
        {
            // Packing removes the frames before 50 from the table, so they are copied first.
            recorded = player()->frames();
            player()->PackageBattleMsg(50);
            EXPECT_THAT(player()->frames(), ElementsAre(Key(50), Key(51))) << "the frames from 50 on wait";
        }
    }
    // Frames 50 and 51 were copied half filled, and the loop added to frame 51 afterwards.
    // Assigning replaces them with their final content, where an insert would keep the old one.
    for (const auto& [key, video] : player()->frames())
        recorded[key] = video;
    // The packets write the movements' frames into them.
    Entries expected = entriesOf(recorded);
    // Of 120 frames every third has a section (40), every fifth a spell (24) and every fourth a
    // command (30); the 45 setups and 120 movements make 259.
    ASSERT_THAT(expected, SizeIs(45 + 40 + 24 + 30 + 120));
    for (auto& [key, kind, bytes] : expected)
    {
        // The low byte goes first: frame 120 becomes 78 00. The comma keeps both writes under the
        // one condition.
        if (kind == 4)
            bytes[0] = static_cast<char>(key), bytes[1] = static_cast<char>(key >> 8);
    }
    // The final call writes what is left, adds the foot, packs the file and sends it, so the plain
    // 4711 is gone and the packed file waits for the server's answer.
    player()->PackageBattleMsg(GameBattlePlayer::kFinalFrame);
    EXPECT_FALSE(player()->GetVideoPlaying());
    EXPECT_THAT(filesIn("UP"), ElementsAre("4711.gz"));
    settle();
    EXPECT_THAT(filesIn("UP"), IsEmpty()) << "a stored upload is deleted";

    // Empties the table, so that the entries compared below can come from the download alone.
    player()->Reset();
    files()->RequestDownload(kVideoNumber, 0);
    settle();
    EXPECT_EQ(entriesOf(player()->frames()), expected);
    EXPECT_EQ(player()->mode(), E_Game_State::RaidReplay);
    EXPECT_EQ(GameLogic::singleton()->GetState(), E_Game_State::RaidReplay);
    // m_battleFPS ended at 3 + 120 = 123 and recording started at 2, which leaves 122 frames with
    // both ends counted.
    EXPECT_EQ(player()->lastFrame(), 123 + 1 - 2) << "the frames from the start frame on";
    EXPECT_THAT(filesIn("DOWN"), ElementsAre("4711"));
    EXPECT_THAT(standIn->received(), ElementsAre("/replay/push", "/replay/pull"));
}

TEST_F(OlderReplayTest, FullPacketsAreWrittenAtOnceAndTheRestWithTheirLength)
{
    player()->GameVideoBegin(E_Game_State::Raid);
    Unit unit;
    // Four entries share a frame, so frames 0 to 9 take the 40. A packet holds 37, which leaves
    // three for a second one, all of frame 9.
    for (int entry = 0; entry < 40; ++entry)
    {
        m_battleFPS = static_cast<std::uint16_t>(entry / 4);
        player()->AddGameObjectData(&unit.record, entry, 0, 0);
    }
    m_battleFPS = 10;
    player()->AddGameObjectData(&unit.record, 99, 0, 0);
    player()->PackageBattleMsg(10);

    const std::string written = file("UP/4711");
    // After the head of 12 bytes comes a full packet, a tag and 780 bytes (40 + 37 * 20) with no
    // length. The rest has a tag, a two-byte length and 40 + 3 * 20 = 100 bytes.
    ASSERT_EQ(written.size(), 12 + 1 + 780 + 3 + 100);
    EXPECT_EQ(toHex(written.substr(0, 8)), toHex(fileHead(1, 1, 0).substr(0, 8)));
    const MessageReader full(std::string_view(written).substr(12));
    EXPECT_EQ(full.u8(0), 0x10);
    EXPECT_EQ(full.u16(1), 0) << "base frame";
    EXPECT_EQ(full.u8(3), 37) << "count";
    // Each entry has a byte for its distance from the base frame: entry 36 lies in frame 36 / 4 =
    // 9, and the base is 0.
    EXPECT_EQ(full.u8(4 + 36), 9) << "the last entry's offset";
    EXPECT_EQ(full.u32(1 + 40 + 36 * 20 + 16), 36u) << "the last entry's first value";
    const MessageReader partial(std::string_view(written).substr(12 + 781));
    EXPECT_EQ(partial.u8(0), 0x11);
    EXPECT_EQ(partial.u16(1), 100);
    EXPECT_EQ(partial.u16(3), 9) << "base frame";
    EXPECT_EQ(partial.u8(5), 3);
    // The frame given to PackageBattleMsg is itself not packed: frame 10 stays in the table.
    EXPECT_THAT(player()->frames(), ElementsAre(Key(10)));
    EXPECT_EQ(player()->foot().recordCount, 2);
}

TEST_F(OlderReplayTest, TheLastCallWritesOnlyAFootWhenNothingIsPending)
{
    useWebService();
    m_web.reply("ok");
    player()->GameVideoBegin(E_Game_State::Arena);
    m_battleFPS = 30;
    player()->PackageBattleMsg(GameBattlePlayer::kFinalFrame);
    // A second final call must not send the file again; a single request is expected below.
    player()->PackageBattleMsg(GameBattlePlayer::kFinalFrame);
    EXPECT_FALSE(player()->GetVideoPlaying());

    completeTransfers();
    ASSERT_THAT(m_web.requests(), SizeIs(1));
    const standin::WebRequest& upload = m_web.requests()[0];
    EXPECT_EQ(upload.parameter("g_id"), "77");
    EXPECT_EQ(upload.fileNames.at("video"), "4711.gz");
    const std::string packed = upload.parameter("video");
    EXPECT_EQ(toHex(packed.substr(0, 8)), toHex(fileHead(0, 2, 0).substr(0, 8)));
    // The packed file has its own plain head of 12 bytes, and the packed chunks begin behind it.
    std::istringstream chunks(packed.substr(12));
    std::ostringstream plain;
    ASSERT_TRUE(replay_file::unpack(chunks, plain));
    EXPECT_EQ(toHex(plain.str()), toHex(fromHex("f0 03d9 0000 1f00"))) << "no head; 31 frames";
}

TEST_F(OlderReplayTest, AFailingUploadIsTriedEverySixSecondsUntilItIsGivenUp)
{
    useWebService();
    files()->SetVideoName(5);
    files()->RequestSaveFileHead(1, 0);
    files()->RequestZipFile();
    completeTransfers();
    // A retry is made on each sixth call: tick / 6 is 0 up to tick 5 and 1 at tick 6. Tick 126
    // brings the 21st retry, the 22nd request in all, and when that fails too the file leaves the
    // queue.
    for (int tick = 1; tick <= 6 * 21; ++tick)
    {
        files()->RequestReupload();
        completeTransfers();
        ASSERT_EQ(m_web.requests().size(), 1u + tick / 6) << "tick " << tick;
    }
    EXPECT_THAT(files()->retryQueue(), IsEmpty());
    EXPECT_THAT(files()->failureCounts(), IsEmpty());
    EXPECT_THAT(filesIn("UP"), ElementsAre("5.gz")) << "a file given up stays";

    // Two in the queue go oldest first; a stored one is deleted.
    for (const char* name : {"UP/6", "UP/7"})
    {
        // Skips the three characters of "UP/" to get the number.
        files()->SetVideoName(std::atoi(name + 3));
        files()->RequestSaveFileHead(0, 0);
        files()->RequestZipFile();
    }
    completeTransfers();
    EXPECT_THAT(files()->retryQueue(), ElementsAre("UP/6.gz", "UP/7.gz"));
    // One good answer for two retries: the 12 ticks send 6.gz, which is stored and deleted, and
    // then 7.gz, which fails again and stays in the queue.
    m_web.reply("ok");
    for (int tick = 0; tick < 12; ++tick)
    {
        files()->RequestReupload();
        completeTransfers();
    }
    EXPECT_EQ(m_web.requests().end()[-2].fileNames.at("video"), "6.gz");
    EXPECT_EQ(m_web.requests().back().fileNames.at("video"), "7.gz");
    EXPECT_THAT(filesIn("UP"), ElementsAre("5.gz", "7.gz"));
    EXPECT_THAT(files()->retryQueue(), ElementsAre("UP/7.gz"));
}

TEST_F(OlderReplayTest, TheStartThinsOutBothFoldersButNotTheirSubFolders)
{
    for (int file = 0; file < 25; ++file)
        m_data.write("UP/" + std::to_string(file), "x");
    for (int file = 0; file < 8; ++file)
        m_data.write("DOWN/" + std::to_string(file), "x");
    m_data.write("DOWN/folder/file", "x");
    // The first call creates the manager, and that is when the folders are thinned out, so the
    // files have to be there before it.
    files();
    EXPECT_THAT(filesIn("UP"), SizeIs(5));
    EXPECT_THAT(filesIn("DOWN"), AllOf(SizeIs(5 + 1), Contains("folder")));
    EXPECT_THAT(filesIn("DOWN/folder"), ElementsAre("file"));
}

TEST_F(OlderReplayTest, AKeptRecordPlaysAtOnceAndABadOneIsRefused)
{
    useWebService();
    // A setup record with its length, 0x50 = 80: base frame 100, a count of 2 and the distances 0
    // and 3, filled up to a head of 40 bytes, then two entries of 20. It yields the frames 100 and
    // 103.
    const std::string init = "\x11" + fromHex("5000 6400 02 00 03") + std::string(35, '\0') + std::string(40, 'a');
    // The foot claims one record and nine frames. A file with two records and this foot is
    // refused.
    const std::string foot = fromHex("f0 03d9 0100 0900");
    struct Case
    {
        std::string file;
        bool plays;
        E_Game_State state;
        size_t frames;
        std::string why;
    };
    // A refused file may still leave frames behind: before the unknown kind 0x61 the first record
    // was already read, so its two frames stay, while a foot that miscounts clears them. The
    // length c1 03 is 0x03c1 = 961, too much for a packet of its kind.
    const Case cases[] = {
        {"", true, E_Game_State::ArenaReplay, 0, "an empty file takes a whole head"},
        {fileHead(1, 1, 0) + init, true, E_Game_State::RaidReplay, 2, "a file without a foot plays"},
        {fileHead(0, 1, 0) + init + foot, true, E_Game_State::ArenaReplay, 2, "frames 100 and 103"},
        {fileHead(1, 1, 0) + init + init + foot, false, E_Game_State::None, 0, "a foot that miscounts resets"},
        {"\xce\xfa" + fileHead(1, 1, 0).substr(2), false, E_Game_State::None, 0, "another magic"},
        {fileHead(1, 1, 0) + init + "\x61", false, E_Game_State::None, 2, "an unknown kind"},
        {fileHead(1, 1, 0) + "\x21" + fromHex("c103"), false, E_Game_State::None, 0, "a length beyond the packet"},
    };
    // The ids count from 1 in the order of the cases, so id 3 below is the complete raid-free
    // record with its foot. Its file lies in DOWN already, which is why no request goes out.
    for (unsigned id = 1; const Case& test : cases)
    {
        player()->Reset();
        m_data.write("DOWN/" + std::to_string(id), test.file);
        files()->RequestDownload(id++, 0);
        EXPECT_EQ(player()->mode(), test.state) << test.why;
        EXPECT_EQ(player()->frames().size(), test.frames) << test.why;
        if (test.plays)
        {
            EXPECT_EQ(GameLogic::singleton()->GetState(), test.state) << test.why;
        }
    }
    EXPECT_THAT(m_web.requests(), IsEmpty());
    EXPECT_EQ(player()->lastFrame(), GameBattlePlayer::kNoLastFrame);

    // Only the awaited id plays, and only while nothing else does.
    EXPECT_FALSE(files()->RequestReadVideo("3"));
    player()->Reset();
    files()->RequestDownload(3, 0);
    EXPECT_EQ(player()->lastFrame(), 9) << "the foot's frames";
    EXPECT_FALSE(files()->RequestReadVideo("3")) << "it plays already";
}

TEST_F(OlderReplayTest, ADownloadIsAskedForOnceAndPlaysUnlessBrokenOff)
{
    useWebService();
    // Builds what the server would send: the head of a packed file with battle kind 0, then the
    // plain record in packed chunks.
    const auto packed = [](const std::string& plain) {
        std::istringstream in(plain);
        std::ostringstream out;
        replay_file::pack(in, out);
        return fileHead(0, 2, 0) + out.str();
    };
    const std::string record = fileHead(1, 1, 0);
    EXPECT_TRUE(files()->RequestDownload("8")) << "it is fetched, though not awaited";
    files()->RequestDownload(9, 1);
    EXPECT_FALSE(files()->RequestDownload("9")) << "already under way";
    m_web.reply(packed(record));
    m_web.reply(packed(record));
    completeTransfers();
    EXPECT_THAT(m_web.requests(), SizeIs(2));
    EXPECT_EQ(m_web.requests()[1].parameter("video"), "9.gz");
    // The packed file's head says kind 0, but the record inside says 1, and the record decides
    // what is played.
    EXPECT_EQ(player()->mode(), E_Game_State::RaidReplay);
    EXPECT_THAT(filesIn("DOWN"), ElementsAre("8", "9"));

    player()->Reset();
    files()->RequestDownload(10, 0);
    // Breaking off does not stop the transfer: the file is still stored, but it is no longer
    // awaited and so does not play.
    files()->RequestBreakoff();
    m_web.reply(packed(record));
    completeTransfers();
    EXPECT_FALSE(player()->GetVideoPlaying());
    EXPECT_THAT(filesIn("DOWN"), ElementsAre("10", "8", "9"));

    // A packed file with another head, or a chunk that does not unpack, leaves nothing.
    std::string broken = packed(record);
    broken.back() ^= 0x55;
    // In turn a damaged last byte, a body of just two bytes and a wrong first byte. After each one
    // the folder must look as before, with neither an 11 nor a half-written file.
    for (const std::string& body : {broken, std::string("\xcd\xfa", 2), "x" + packed(record).substr(1)})
    {
        files()->RequestDownload(11, 0);
        m_web.reply(body);
        completeTransfers();
        EXPECT_THAT(filesIn("DOWN"), ElementsAre("10", "8", "9")) << toHex(body);
    }
}

TEST_F(OlderReplayTest, RecordsAreWrittenWithTheirKindsSizes)
{
    files()->SetVideoName(1);
    const MSG_BATTLE_INIT_ packet;
    // No file is open yet, so this packet is dropped and just the next one counts in the size
    // below.
    files()->RequestSaveVideo(packet.bytes(), 0x11, 60);
    ASSERT_TRUE(files()->RequestOpenVideo());
    files()->RequestSaveVideo(packet.bytes(), 0x11, 60);
    // Tag 0x10 stands for a full packet: the 60 is ignored and all 780 bytes follow the tag
    // without a length. The foot likewise takes its own size, one byte and six, and an empty
    // packet adds nothing.
    files()->RequestSaveVideo(packet.bytes(), 0x10, 60);
    files()->RequestSaveVideo(_VIDEO_FOOT_{}.bytes(), 0xF0, 0);
    files()->RequestSaveVideo({}, 0x10, 0);
    files()->RequestCloseVideo();
    files()->RequestCloseVideo();
    EXPECT_EQ(file("UP/1").size(), 3 + 60 + 1 + 780 + 7);
    EXPECT_EQ(player()->foot().recordCount, 2) << "the foot is not counted";
    files()->RequestSaveFileHead(1, 0);
    EXPECT_EQ(file("UP/1").size(), 3 + 60 + 1 + 780 + 7) << "an existing file gets no head";
}

TEST_F(OlderReplayTest, ThePlayersCountersTablesAndModes)
{
    EXPECT_EQ(player()->GetObjectGuid(), 1);
    EXPECT_EQ(player()->GetObjectGuid(), 2);
    EXPECT_EQ(player()->GetIndex(), 0);
    EXPECT_EQ(player()->GetIndex(), 1);
    // From 1 on the step is 198 divided by the factor with the remainder dropped, so 4 gives 49; a
    // factor of 0 has a step of 396.
    for (const auto& [factor, step] : {std::pair(0, 396), std::pair(1, 198), std::pair(2, 99), std::pair(4, 49)})
    {
        player()->SetGameVideoPlayerX(static_cast<E_GameVideo_Player_X>(factor));
        EXPECT_EQ(player()->stepLength(), step) << factor;
    }

    INode* a = engine::make<INode>();
    INode* b = engine::make<INode>();
    EXPECT_TRUE(player()->PushGameObjectINode(7, a));
    EXPECT_FALSE(player()->PushGameObjectINode(7, b));
    EXPECT_EQ(player()->GetGameObjectINode(7), a);
    EXPECT_EQ(player()->GetGameObjectINode(8), nullptr);

    // Commands before the start mark their objects as moved; the start keeps only the first frame.
    Unit unit;
    unit.record.guid = 12;
    m_battleFPS = 4;
    player()->AddGameObjectCommand(&unit.record);
    m_battleFPS = 6;
    player()->AddGameObjectSection(&unit.record);
    player()->AddGameObjectMagicMoving(&unit.record);
    EXPECT_THAT(player()->frames(), ElementsAre(Key(4), Key(6))) << "a node that has not moved adds nothing";
    EXPECT_TRUE(player()->SetStartREC());
    // One less than the m_battleFPS of 6 at the moment of the start; a second start is refused and
    // changes nothing.
    EXPECT_EQ(player()->startFrame(), 5);
    EXPECT_FALSE(player()->SetStartREC());
    EXPECT_THAT(player()->frames(), ElementsAre(Key(4)));
    EXPECT_THAT(player()->GetMovedGameObject(), ElementsAre(Pair(12, 1)));

    // Arena replays count the camps' HP down.
    player()->campA = {3, 100};
    player()->campB = {4, 100};
    // No arena replay runs yet, so this leaves camp A at 100. After the begin, the 4 finds camp B
    // and takes off 10, and the 5 matches neither camp.
    player()->ProgressHP(3, 10);
    player()->GameVideoBegin(E_Game_State::ArenaReplay);
    player()->ProgressHP(4, 10);
    player()->ProgressHP(5, 10);
    EXPECT_EQ(player()->campA.hp, 100);
    EXPECT_EQ(player()->campB.hp, 90);
    EXPECT_EQ(player()->lastFrame(), GameBattlePlayer::kNoLastFrame);

    player()->Reset();
    EXPECT_FALSE(player()->GetVideoPlaying());
    EXPECT_EQ(player()->campB.hp, 0);
    EXPECT_EQ(player()->GetObjectGuid(), 1);
    EXPECT_THAT(player()->frames(), IsEmpty());
    EXPECT_THAT(player()->GetMovedGameObject(), IsEmpty());
    EXPECT_EQ(player()->GetGameObjectINode(7), nullptr);
}

TEST_F(OlderReplayTest, ASetupEntryTakesItsPlaceFromTheNodeData)
{
    Unit building(NodeData::kBuilding, {21, 22});
    building.node->placement.cellX = -1;
    building.node->placement.cellY = 40;
    building.record.kindByte = 3;
    const MSG_BATTLE_INIT_SINGLE* entry = player()->AddGameObjectData(&building.record, 5, 6, 0x1234);
    ASSERT_NE(entry, nullptr);
    // In order: guid 1, the last argument with its high byte first, the 6, a byte made from type
    // and kind, the first id (21), the cell, four zero bytes and the 5. The cell comes from the
    // placement: -1 is ffff and 40 is 2800.
    EXPECT_EQ(toHex(entry->bytes()), toHex(fromHex("0100 1234 06 17 1500 ffff 2800 00000000 05000000")));

    Unit raider(5, {31, 32});
    // A raider's place comes from the node's position, cut towards zero: -7.9 becomes -7, f9ff.
    // What is not a number must become 0.
    raider.node->setPosition({-7.9f, std::numeric_limits<float>::quiet_NaN()});
    entry = player()->AddGameObjectData(&raider.record, 0, 0, 0);
    EXPECT_EQ(raider.record.guid, 32);
    EXPECT_EQ(toHex(entry->bytes()), toHex(fromHex("2000 0000 00 32 1f00 f9ff 0000 00000000 00000000")));

    Unit bare;
    bare.node->SetData(nullptr);
    EXPECT_EQ(player()->AddGameObjectData(&bare.record, 0, 0, 0), nullptr);
    EXPECT_EQ(player()->AddGameObjectData(nullptr, 0, 0, 0), nullptr);
}

// Each kind's last packet goes out in a fixed order, the movements' with its own head and the frame in its entry.
TEST_F(OlderReplayTest, TheLastPacketsOfEachKindGoOutInTheirOrder)
{
    player()->GameVideoBegin(E_Game_State::Raid);
    Unit unit;
    m_battleFPS = 2;
    player()->AddGameObjectSpell(&unit.record);
    player()->AddGameObjectSection(&unit.record);
    player()->AddGameObjectCommand(&unit.record);
    player()->AddGameObjectData(&unit.record, 1, 0, 0);
    unit.node->setPosition({5, 6});
    m_battleFPS = 3; // A movement is filed a frame back.
    player()->AddGameObjectMagicMoving(&unit.record);
    player()->PackageBattleMsg(5);

    const std::string written = file("UP/4711");
    const MessageReader records(std::string_view(written).substr(12));
    std::vector<std::pair<int, int>> tagsAndLengths;
    // Steps over tag, length and content. This works because none of these packets is full: a full
    // one has no length to step by.
    for (size_t at = 0; at < written.size() - 12; at += 3 + records.u16(at + 1))
        tagsAndLengths.emplace_back(records.u8(at), records.u16(at + 1));
    // The kinds go out as 1, 4, 5, 2, 3, whatever the order of the calls. Each length is the
    // kind's head plus one entry.
    EXPECT_THAT(tagsAndLengths, ElementsAre(Pair(0x11, 40 + 20), Pair(0x41, 4 + 8), Pair(0x51, 104 + 8),
                                            Pair(0x21, 32 + 32), Pair(0x31, 28 + 20)));
    // Behind the file's head and the first record, 3 + 60 bytes, and past the second record's own
    // tag and length: byte 78. There a head of four bytes is followed by the entry with frame 2,
    // one less than the current 3, and the position 5 and 6.
    const size_t magic = 12 + 3 + 60 + 3;
    EXPECT_EQ(toHex(written.substr(magic, 12)), toHex(fromHex("0000 40 01  0200 0100 0500 0600")));
    EXPECT_EQ(player()->foot().recordCount, 5);
}

} // namespace
