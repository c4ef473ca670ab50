/*
 * Checks how messages become replay files and files become messages again, with a scratch folder
 * and a fake web service. saveMsg() gathers records in memory, writeVideo() puts them in UP under
 * the name set last, and requestZipFile() packs and uploads that file. A download goes to DOWN and
 * is read out record by record. The fixture is the listener and notes records and outcomes in
 * `heard`, which tests empty with std::exchange() between cases. A transfer ends only when
 * completeTransfer() is called.
 */
#include "Engine/base/Log.h"
#include "Engine/base/Scheduler.h"
#include "Engine/io/Encoding.h"
#include "Engine/io/Files.h"
#include "data/settings/UrlConfig.h"
#include "net/MessageReader.h"
#include "session/replay/CVideoManager.h"
#include "support/FakeWebService.h"
#include "support/Hex.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <filesystem>

using namespace testing;

namespace
{
// A record is its id and its length, two bytes each with the low byte first, and then its bytes:
// here 2651 with "ab" and 2661 with "c".
const std::string kTwoRecords = fromHex("5b0a 0200 6162  650a 0100 63");

// A chunk is the packed size in four bytes, low byte first, and a zlib stream. Only the lower two
// bytes of the size are filled in, so a piece has to pack to less than 65,536 bytes.
std::string chunkOf(const std::string& piece)
{
    std::string stream(compressBound(piece.size()), '\0');
    // compress() takes the room there is and puts the real length in its place, by which the
    // stream is cut below.
    uLongf size = stream.size();
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(piece.data()),
             piece.size());
    return std::string{static_cast<char>(size), static_cast<char>(size >> 8), 0, 0} + stream.substr(0, size);
}

std::vector<std::string> piecesOf(const std::string& file)
{
    std::vector<std::string> pieces;
    // The reverse of chunkOf() over a whole file: each turn skips the four bytes of the size and
    // as many as it says. It expects whole chunks, and value() throws if one can't be inflated.
    for (MessageReader rest{std::string_view(file)}; rest.size() > 0; rest = rest.part(4 + rest.u32(0)))
        pieces.push_back(engine::inflate(rest.bytes(4, rest.u32(0))).value());
    return pieces;
}

class VideoManagerTest : public Test, public IVideoListener
{
protected:
    VideoManagerTest()
    {
        // Has to come before singleton(): making a CVideoManager already thins out the folders
        // under this path.
        engine::Files::setWritablePath(data.path());
        g_GameID = 77;
        g_strGameVideoPushUrl = web.host() + "/push";
        g_strGameVideoPullUrl = web.host() + "/pull";
        recorder = CVideoManager::singleton();
        recorder->RegListener(this);
    }

    void onUpdateMsg(MsgId id, std::string_view bytes) override
    {
        heard.push_back(std::to_string(static_cast<int>(id)) + " " + std::string(bytes));
    }
    void onFinish(bool ok) override { heard.push_back(ok ? "ok" : "failed"); }

    void completeTransfer(const std::string& body, int status = 200)
    {
        // The reply is queued before exchange() so that the waiting request finds it, and the
        // scheduler gets its step last.
        web.reply(body, status);
        web.exchange();
        engine::Scheduler::shared().update(0.025f);
    }

    std::vector<std::string> filesIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        // The order is unspecified, so a test that expects several names must not rely on it. A
        // folder that doesn't exist throws.
        for (const auto& entry : std::filesystem::directory_iterator(data.path() + folder))
            names.push_back(entry.path().filename());
        return names;
    }

    ScratchFolder data;
    FakeWebService web;
    CVideoManager* recorder = nullptr;
    std::vector<std::string> heard;
};
} // namespace

TEST_F(VideoManagerTest, WritesWhatFitsAFrame)
{
    recorder->setVideoName(-5);
    // Neither an empty frame nor one of 1,025 bytes is recorded, as 1,024 is the most. Nothing is
    // left to write or to pack, so UP stays empty.
    recorder->saveMsg(MsgId{2651}, "");
    recorder->saveMsg(MsgId{2651}, std::string(1025, 'x'));
    recorder->writeVideo();
    recorder->requestZipFile();
    EXPECT_THAT(filesIn("UP"), IsEmpty());

    recorder->saveMsg(MsgId{2651}, "ab");
    recorder->saveMsg(MsgId{2661}, "c");
    recorder->writeVideo();
    EXPECT_EQ(engine::Files::read(data.path() + "UP/-5"), kTwoRecords);
}

// A record written on its own makes the file anew each time and leaves the recording in memory alone.
TEST_F(VideoManagerTest, ASingleRecordReplacesTheFile)
{
    recorder->reset();
    recorder->setVideoName(-5);
    recorder->requestSaveVideo(MsgId{2651}, "ab");
    EXPECT_EQ(engine::Files::read(data.path() + "UP/-5"), fromHex("5b0a 0200 6162"));
    recorder->requestSaveVideo(MsgId{2661}, std::string(1025, 'x'));
    recorder->requestSaveVideo(MsgId{2661}, "c");
    EXPECT_EQ(engine::Files::read(data.path() + "UP/-5"), fromHex("650a 0100 63"));

    recorder->saveMsg(MsgId{2651}, "ab");
    recorder->requestSaveVideo(MsgId{2661}, "c");
    recorder->writeVideo();
    EXPECT_EQ(engine::Files::read(data.path() + "UP/-5"), fromHex("5b0a 0200 6162"));
}

TEST_F(VideoManagerTest, UploadsInChunksAndKeepsOnlyAFailedUpload)
{
    // Two whole pieces and a byte.
    for (int record = 0; record < 159; ++record)
        recorder->saveMsg(MsgId{1}, std::string(1024, 'x'));
    // With four bytes of head each, the records make 159 * 1028 + 4 + 385 = 163,841 bytes, which
    // is 2 * 81,920 + 1.
    recorder->saveMsg(MsgId{1}, std::string(384, 'x') + "!");
    for (const auto& [battleId, status] : {std::pair(8, 200), std::pair(9, 503)})
    {
        recorder->setVideoName(battleId);
        recorder->writeVideo();
        recorder->requestZipFile();
        completeTransfer("", status);
    }

    // The plain files are gone for both battles, and the packed one stays only where the server
    // answered 503.
    EXPECT_THAT(filesIn("UP"), ElementsAre("9.gz"));
    const standin::WebRequest& upload = web.requests().at(0);
    EXPECT_EQ(upload.parameter("g_id"), "77");
    EXPECT_EQ(upload.fileNames.at("video"), "8.gz");
    EXPECT_THAT(piecesOf(upload.parameter("video")), ElementsAre(SizeIs(81920), SizeIs(81920), "!"));
}

TEST_F(VideoManagerTest, AnEmptyReplayIsUploadedAllTheSame)
{
    // A file that is there but empty is uploaded, whereas a missing one, as in the first test,
    // leaves nothing behind.
    data.write("UP/9", "");
    recorder->setVideoName(9);
    recorder->requestZipFile();
    // Before the transfer ends only the packed file is left.
    EXPECT_THAT(filesIn("UP"), ElementsAre("9.gz"));
    completeTransfer("");
    ASSERT_THAT(web.requests(), SizeIs(1));
    EXPECT_EQ(web.requests()[0].parameter("video"), "");
    EXPECT_THAT(filesIn("UP"), IsEmpty());
}

TEST_F(VideoManagerTest, DownloadsOnceAndThenServesTheKeptCopy)
{
    EXPECT_TRUE(recorder->requestDownload(-5));
    // The first request is still under way, so the same battle isn't asked for twice.
    EXPECT_FALSE(recorder->requestDownload(-5));
    // The cut after five bytes falls inside the first record: chunks needn't end where records do.
    completeTransfer(chunkOf(kTwoRecords.substr(0, 5)) + chunkOf(kTwoRecords.substr(5)));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("2651 ab", "2661 c", "ok"));
    EXPECT_THAT(filesIn("DOWN"), ElementsAre("-5"));

    EXPECT_TRUE(recorder->requestDownload(-5));
    // The kept copy is read out within the request itself, with no transfer, so the count of web
    // requests stays at one.
    EXPECT_THAT(heard, ElementsAre("2651 ab", "2661 c", "ok"));
    ASSERT_THAT(web.requests(), SizeIs(1));
    EXPECT_THAT(web.requests()[0].parameters, ElementsAre(Pair("g_id", "77"), Pair("video", "-5.gz")));
}

TEST_F(VideoManagerTest, ADownloadThatCannotBeUnpackedFailsOnceAndLeavesNothing)
{
    const std::string good = chunkOf(kTwoRecords);
    // Two intact chunks with damage behind them: a size that can't be true, and a piece one byte
    // over the 102,400 that a chunk may unpack to.
    std::vector<std::string> bodies = {good + fromHex("ffffffff"), good + chunkOf(std::string(102401, 'x'))};
    for (size_t at = 0; at < good.size(); ++at)
    {
        // The good chunk is cut at each length, the empty body included. The other body repeats it
        // and inverts one byte of the second copy, so each byte of the size and of the stream is
        // damaged once.
        bodies.push_back(good.substr(0, at));
        bodies.push_back(good + good);
        bodies.back()[good.size() + at] ^= 0xFF;
    }
    for (const std::string& body : bodies)
    {
        ASSERT_TRUE(recorder->requestDownload(1));
        completeTransfer(body);
        // Even where the first chunk is intact none of its records is heard, since reading starts
        // only once all is unpacked.
        ASSERT_THAT(std::exchange(heard, {}), ElementsAre("failed")) << toHex(body);
        ASSERT_THAT(filesIn("DOWN"), IsEmpty()) << toHex(body);
    }
}

TEST_F(VideoManagerTest, NothingPastTheDamageIsDelivered)
{
    // The length bytes 01 04 mean 0x0401 = 1025, one more than a downloaded record may have.
    const std::string tooLong = fromHex("0100 0104") + std::string(1025, 'x');
    for (const std::string& damage : {fromHex("0000"), fromHex("0100 0900 61"), tooLong + kTwoRecords})
    {
        // Placed in DOWN, the file counts as a kept copy and is read at once. The records before
        // the damage are heard; the two good ones behind the overlong record are not.
        data.write("DOWN/1", kTwoRecords + damage);
        EXPECT_FALSE(recorder->requestDownload(1));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("2651 ab", "2661 c", "failed"));
    }

    // A packaged replay has no limit on its records, and is passed over in silence when there is none.
    EXPECT_FALSE(recorder->readLocalVideo(data.write("empty", "")));
    EXPECT_TRUE(recorder->readLocalVideo(data.write("packaged", tooLong)));
    EXPECT_THAT(heard, ElementsAre(StartsWith("1 xxx"), "ok"));
}

TEST_F(VideoManagerTest, ADownloadWhoseRecordsBreakOffEndsOnce)
{
    std::int64_t battleId = 0;
    for (const std::string& damage : {fromHex("0000"), fromHex("0100 0900 61")})
    {
        // A new battle each time, so that no copy of the last case can answer in place of a
        // transfer.
        ASSERT_TRUE(recorder->requestDownload(++battleId));
        completeTransfer(chunkOf(kTwoRecords + damage));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("2651 ab", "2661 c", "failed")) << toHex(damage);
    }
}

TEST_F(VideoManagerTest, ADownloadThatWasOvertakenIsKeptButNotPlayed)
{
    recorder->requestDownload(1);
    // Battle 2 gets a kept copy while battle 1 is still on its way, so the second request needs no
    // transfer and overtakes the first.
    data.write("DOWN/2", "");
    recorder->requestDownload(2);
    completeTransfer(chunkOf(kTwoRecords));
    EXPECT_THAT(heard, ElementsAre("ok", "failed"));
    EXPECT_THAT(filesIn("DOWN"), UnorderedElementsAre("1", "2"));
}

TEST_F(VideoManagerTest, TheStartThinsOutBothFolders)
{
    for (int file = 0; file < 25; ++file)
    {
        data.write("UP/" + std::to_string(file), "x");
        // The remainder gives only the names 0 to 6, so DOWN holds seven files, still more than
        // the five that stay.
        data.write("DOWN/" + std::to_string(file % 7), "x");
    }
    data.write("DOWN/folder/file", "x");
    // The constructor does the thinning, so a second manager stands for the next start. The folder
    // in DOWN is neither removed nor counted among the five.
    const CVideoManager nextStart;
    EXPECT_THAT(filesIn("UP"), SizeIs(5));
    EXPECT_THAT(filesIn("DOWN"), AllOf(SizeIs(5 + 1), Contains("folder")));
}

TEST_F(VideoManagerTest, AReplayFarLargerThanAnyIsNotKeptAndTheLogSaysWhich)
{
    engine::recordLog();
    // 32 MB and one byte: the transfer ends there.
    ASSERT_TRUE(recorder->requestDownload(7));
    completeTransfer(std::string((32 << 20) + 1, 'x'));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed"));
    EXPECT_TRUE(engine::logContains("The replay 7 is larger than 33554432 bytes"));

    // 70 KB that unpack to 64 MB and one more chunk.
    std::string bomb;
    // The division gives 655 and the loop runs once more than that: 656 chunks of 102,400 bytes
    // are 67,174,400, just past the limit of 67,108,864.
    for (int chunk = 0; chunk <= (64 << 20) / 102400; ++chunk)
        bomb += chunkOf(std::string(102400, '\0'));
    // The body must stay far below the 32 MB of a transfer, or that limit would refuse it first.
    ASSERT_LT(bomb.size(), 100'000u);
    ASSERT_TRUE(recorder->requestDownload(8));
    completeTransfer(bomb);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed"));
    EXPECT_TRUE(engine::logContains("The replay 8 unpacks to more than 67108864 bytes"));
    EXPECT_THAT(filesIn("DOWN"), IsEmpty());

    // A packaged one of 64 MB and one byte is not read.
    const std::string packaged = data.write("packaged", std::string((64 << 20) + 1, 'x'));
    EXPECT_FALSE(recorder->readLocalVideo(packaged));
    // A file that is too large is turned down before any reading, so the listener isn't even told
    // of a failure.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(engine::logContains("The replay " + packaged + " is larger than 67108864 bytes"));
}

TEST_F(VideoManagerTest, ARecordingStopsWhereItCouldNotBeUnpackedAgain)
{
    engine::recordLog();
    recorder->setVideoName(-6);
    // Records of 1,028 bytes: 65,280 of them fill 64 MB but for 1,024 bytes, and the next would go past.
    for (int record = 0; record < 70'000; ++record)
        recorder->saveMsg(MsgId{2661}, std::string(1024, 'x'));
    recorder->writeVideo();
    // The last 4,720 of the 70,000 records are missing, and what was written ends with a whole
    // record.
    EXPECT_EQ(std::filesystem::file_size(data.path() + "UP/-6"), 65'280u * 1028u);
    EXPECT_TRUE(engine::logContains("The replay UP/-6 is longer than 67108864 bytes"));

    // The reset lifts the cut, so records are taken again. The name isn't set anew, and the short
    // recording replaces the long one under -6.
    recorder->reset();
    recorder->saveMsg(MsgId{2651}, "ab");
    recorder->saveMsg(MsgId{2661}, "c");
    recorder->writeVideo();
    EXPECT_EQ(engine::Files::read(data.path() + "UP/-6"), kTwoRecords);
}

TEST_F(VideoManagerTest, ARecordingThatWasCutTakesNoLaterRecord)
{
    recorder->setVideoName(-7);
    // 65,280 records of 1,028 bytes leave 1,024 bytes: a full frame no longer fits, but a short one would.
    for (int record = 0; record < 65'280; ++record)
        recorder->saveMsg(MsgId{2661}, std::string(1024, 'x'));
    recorder->saveMsg(MsgId{2661}, std::string(1024, 'y'));
    // It needs only five bytes and would fit, but the record before it has closed the recording.
    recorder->saveMsg(MsgId{2661}, "z");
    recorder->writeVideo();
    // The replay ends where it was cut, and holds no hole with later actions behind it.
    const std::string file = engine::Files::read(data.path() + "UP/-7").value_or("");
    EXPECT_EQ(file.size(), 65'280u * 1028u);
    // No other byte of the file can be a 'z': the frames are all 'x', and the bytes of the id 2661
    // and the length 1024 differ from it.
    EXPECT_EQ(file.find('z'), std::string::npos);
}
