#include "Engine/base/Log.h"
#include "Engine/io/Files.h"
#include "Engine/io/HttpClient.h"
#include "core/Tinyxml_loader.h"
#include "core/UrlFormat.h"
#include "data/settings/ServiceConfig.h"
#include "platform/account/CMD5.h"
#include "standin/Server.h"
#include "standin/base/SavedAccount.h"
#include "support/BareClientTest.h"
#include "support/Paths.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include <fstream>
#include <json/reader.h>
#include <json/writer.h>
#include <set>
#include <sstream>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace
{
class StandInTest : public BareClientTest
{
protected:
    static std::string configuredUrl(const char* attribute)
    {
        const auto document = Tinyxml_loader::LoadTiXmlCodument("resource/xml/url.xml");
        return document->RootElement()->FirstChildElement("url")->Attribute(attribute);
    }

    engine::HttpResponse get(const std::string& url)
    {
        engine::HttpResponse result;
        engine::HttpClient::shared().send({url, [&](const engine::HttpResponse& response) { result = response; }});
        standIn->settle();
        engine::HttpClient::shared().deliverResponses();
        return result;
    }
};

// The local addresses of the sockets that listen on the port, from the kernel's table: "0100007F" is 127.0.0.1.
std::vector<std::string> listeningAddressesOf(uint16_t port)
{
    constexpr const char* kListening = "0A";
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    std::vector<std::string> addresses;
    while (std::getline(table, line))
    {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        fields >> slot >> local >> remote >> state;
        const size_t colon = local.find(':');
        if (state == kListening && std::stoul(local.substr(colon + 1), nullptr, 16) == port)
            addresses.push_back(local.substr(0, colon));
    }
    return addresses;
}
Json::Value parsed(const std::string& text)
{
    Json::Value json;
    std::istringstream stream(text);
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), stream, &json, nullptr));
    return json;
}
} // namespace

TEST_F(StandInTest, ListensOnLoopbackOnly)
{
    start();
    for (const uint16_t port : {standIn->ports().web, standIn->ports().login, standIn->ports().game})
        EXPECT_THAT(listeningAddressesOf(port), ElementsAre("0100007F")) << port;
}

TEST_F(StandInTest, GivesTheAccountOnlyForAValidSignature)
{
    start();
    const std::string signature = CMD5::MDString("a device" + ServiceConfig::singleton()->getSignKey() + "77");
    const std::string pattern = configuredUrl("QuvUrl");
    EXPECT_THAT(get(formatUrl(pattern, {"a device", "77", signature, 1})).body, HasSubstr(kAccessKey));
    EXPECT_EQ(get(formatUrl(pattern, {"a device", "78", signature, 1})).statusCode, 403);
}

TEST_F(StandInTest, ServesTheListUntilOrderedOtherwise)
{
    start();
    EXPECT_THAT(get(configuredUrl("Url")).body, HasSubstr("<Port>" + std::to_string(standIn->ports().login) + "<"));
    order({"maintenance"});
    EXPECT_THAT(get(configuredUrl("Url")).body, HasSubstr("<isMaintain>1<"));
    order({"http", "down"});
    EXPECT_FALSE(get(configuredUrl("UrlBack")).succeeded);
    order({"http", "up"});
    EXPECT_TRUE(get(configuredUrl("LoginCollect") + ":8088/?game_id=1&step=1002").succeeded);

    EXPECT_THAT(standIn->received(), ElementsAre("/list", "/list", "/list", "/stats"));
    EXPECT_EQ(standIn->countReceived({"/stats", "step=1002"}), 1);
    EXPECT_EQ(standIn->countReceived({"/stats", "step=1003"}), 0);
}

TEST_F(StandInTest, LeadsAVeteranIntoTheGame)
{
    start();
    const std::vector<int> pushed = logIn();
    EXPECT_EQ(last(504).i32(4), standIn->ports().game);
    ASSERT_THAT(pushed, IsSupersetOf({1111, 507}));
    EXPECT_EQ(pushed.front(), 1111);
    EXPECT_EQ(pushed.back(), 507);
    EXPECT_EQ(last(507).text(20, 32), "Rowan");
    EXPECT_EQ(last(507).i32(64), standIn->server().balance(standin::Balance::Gold));

    exchange(MessageWriter(MsgId{1120}, 16).i32(8, 3).i32(12, 0));
    EXPECT_THAT(exchange(MessageWriter(MsgId{1003})), ElementsAre(1004));
    EXPECT_THAT(exchange(MessageWriter(MsgId{9999})), IsEmpty());
    EXPECT_EQ(standIn->countReceived({"1120", "i32@8=3", "i32@12=0"}), 1);

    // The switch is back before the next loading ends, so the music does not start.
    ASSERT_THAT(logIn(), Contains(1121));
    EXPECT_EQ(last(1121).i32(24), 1);
    EXPECT_EQ(last(1121).i32(28), 0);
}

// A veteran of hundreds of lessons is told of them all, in as many frames as they fill: in one frame longer than any,
// the client dropped them and never left the login.
TEST_F(StandInTest, TellsOfEveryFinishedTutorialInFramesThatHoldThem)
{
    constexpr int kLessons = 600;
    constexpr int kFirstLesson = 100'000;
    start();
    logIn();
    std::set<int> expected;
    for (const MessageReader& id : last(1111).records(16, 4, last(1111).i32(4)))
        expected.insert(id.i32(0));
    for (int id = kFirstLesson; id < kFirstLesson + kLessons; ++id)
    {
        exchange(MessageWriter(MsgId::FinishTutorial, 12).i32(8, id));
        expected.insert(id);
    }

    logIn();
    std::set<int> told;
    size_t tellings = 0;
    for (const std::string& frame : frames())
    {
        const MessageReader message(frame);
        if (message.id() != MsgId::FinishedTutorials)
            continue;
        ++tellings;
        EXPECT_LE(message.size(), MsgHead::kMaxFrameSize);
        const std::vector<MessageReader> ids = message.records(16, 4, message.i32(4));
        EXPECT_EQ(ids.size(), static_cast<size_t>(message.i32(4)));
        for (const MessageReader& id : ids)
            told.insert(id.i32(0));
    }
    EXPECT_EQ(told, expected);
    EXPECT_EQ(tellings, (expected.size() + 251) / 252) << "252 ids fill a frame";
}

// A script of more pieces than a table may hold is named by the client, which reads it, and not again by the stand-in,
// which then has no tutorials to count as finished.
TEST_F(StandInTest, AScriptTooLargeToReadIsNamedOnceByTheClient)
{
    constexpr int kTutorials = 130'000;
    ScratchFolder content;
    std::string script = "<Tutorials>\n";
    for (int id = 1; id <= kTutorials; ++id)
        script += R"(<Tutorial id=")" + std::to_string(id) +
                  R"(" cond="true"><Step func="EnterRaid"/></Tutorial>)"
                  "\n";
    content.write("resource/xml/tutorial.xml", script + "</Tutorials>\n");
    start();
    engine::Files::setContentRoots({content.path(), sampleContentFolder()});
    engine::recordLog();
    logIn();
    EXPECT_EQ(last(1111).i32(4), 1) << "the flagged tutorial alone";
    EXPECT_FALSE(engine::logContains("tutorial.xml is not read"));

    EXPECT_EQ(Tinyxml_loader::rootOf(Tinyxml_loader::LoadTiXmlCodument("resource/xml/tutorial.xml")), nullptr);
    EXPECT_TRUE(engine::logContains("tutorial.xml is not read: more than 524288 elements"));
}

// Far more than the client's buffers hold comes to a client that reads one frame's message a frame, as the game does,
// with no stall: held back for the client's window, bytes stood waited for in vain, some seconds a frame.
TEST_F(StandInTest, ABurstFarPastTheClientsBuffersArrivesAFrameAtATime)
{
    constexpr int kFrames = 400; // 400 KB, six times the client's system buffer.
    start();
    logIn();
    for (int index = 0; index < kFrames; ++index)
        order({"push", "9999", "i32@4=" + std::to_string(index), "u8@1019=1"});
    engine::recordLog();
    std::vector<int> arrived;
    for (int frame = 0; frame < 2 * kFrames && arrived.size() < kFrames; ++frame)
    {
        standIn->settle();
        if (engine::logContains("gave up waiting"))
            break;
        if (pickOne() == 9999)
            arrived.push_back(last(9999).i32(4));
    }
    EXPECT_FALSE(engine::logContains("gave up waiting"));
    ASSERT_EQ(arrived.size(), static_cast<size_t>(kFrames));
    for (int index = 0; index < kFrames; ++index)
        EXPECT_EQ(arrived[index], index);
}

// A box of thousands of reports and a list of thousands of friends go out with their newest, as a server pages them:
// the client takes one frame's message a frame.
TEST_F(StandInTest, LongListsGoOutWithTheirNewest)
{
    constexpr int kMany = 5000;
    start(standin::Scenario::Veteran, /*isKept*/ true);
    logIn();
    standIn.reset();
    {
        auto saved = standin::SavedAccount::open(savePath());
        Json::Value mail = parsed(saved->parts().at("mail"));
        Json::Value& battles = mail["battles"];
        const Json::Value report = battles[0];
        for (int index = 0; index < kMany; ++index)
        {
            Json::Value& filed = battles.append(report);
            filed["id"] = 10'000 + index;
            filed["isRead"] = false;
        }
        mail["lastId"] = 10'000 + kMany;
        Json::Value friends;
        for (int index = 0; index < kMany; ++index)
            friends["friends"].append(300'000 + index);
        ASSERT_TRUE(saved->write({{"mail", Json::writeString(Json::StreamWriterBuilder(), mail)},
                                  {"friends", Json::writeString(Json::StreamWriterBuilder(), friends)}}));
    }
    restart();
    std::vector<int64_t> friends;
    int friendLists = 0;
    const auto readFriends = [&] {
        for (const std::string& frame : frames())
        {
            const MessageReader list(frame);
            if (list.id() != MsgId::FriendList)
                continue;
            if (list.u8(5) == 1)
                friends.clear();
            ++friendLists;
            for (const MessageReader& entry : list.records(16, 80, list.u8(4)))
                friends.push_back(entry.i64(64));
        }
    };
    logIn();
    readFriends();
    exchange(MessageWriter(MsgId::LoadFinished));
    readFriends();
    ASSERT_EQ(friends.size(), 120u);
    EXPECT_EQ(friends.front(), 300'000 + kMany - 120);
    EXPECT_EQ(friends.back(), 300'000 + kMany - 1);
    EXPECT_EQ(friendLists, 10) << "twelve to a frame";

    exchange(MessageWriter(MsgId::GetBattleMails, 176));
    std::vector<int64_t> reports;
    bool isComplete = false;
    for (const std::string& frame : frames())
    {
        const MessageReader list(frame);
        if (list.id() != MsgId::BattleMails)
            continue;
        EXPECT_FALSE(isComplete) << "after the last part";
        isComplete = list.u8(4) != 0;
        for (const MessageReader& report : list.records(16, 136, list.i32(8)))
            reports.push_back(report.i64(0));
    }
    EXPECT_TRUE(isComplete);
    ASSERT_EQ(reports.size(), 100u);
    EXPECT_EQ(reports.front(), 10'000 + kMany - 100);
    EXPECT_EQ(reports.back(), 10'000 + kMany - 1);
}

TEST_F(StandInTest, ANewPlayerIsNamelessUntilAsking)
{
    start(standin::Scenario::New);
    logIn();
    EXPECT_EQ(last(507).i32(16), 1);
    EXPECT_EQ(last(507).text(20, 32), "");

    const MessageWriter naming = MessageWriter(MsgId{1000}, 56).text(16, 32, "Alder");
    order({"refuse", "1000", "3"});
    exchange(naming);
    EXPECT_EQ(last(1001).u8(16), 3);
    exchange(naming);
    EXPECT_EQ(last(1001).u8(16), 0);
    logIn();
    EXPECT_EQ(last(507).text(20, 32), "Alder");
}

TEST_F(StandInTest, ChecksKeyAndTicket)
{
    start();
    EXPECT_THAT(askLoginServer("wrong"), ElementsAre(533, 11));
    askGameServer("");
    EXPECT_NE(last(505).u8(4), 0);
    EXPECT_THAT(exchange(MessageWriter(MsgId{1003})), IsEmpty());

    order({"stale-key"});
    EXPECT_THAT(askLoginServer(), ElementsAre(533, 11));
}

TEST_F(StandInTest, ObeysOrdersToMisbehave)
{
    start();
    order({"drop", "at", "502", "2"});
    EXPECT_THAT(askLoginServer(), ElementsAre(11));
    EXPECT_THAT(askLoginServer(), ElementsAre(11));
    order({"ban"});
    logIn();
    EXPECT_EQ(last(507).u8(97), 1);

    order({"push", "1160", "u8@4=1", "text@5=key"});
    order({"set", "gems", "987"});
    EXPECT_THAT(receive(), ElementsAre(1160, 1006));
    EXPECT_EQ(last(1160).text(5), "key");
    EXPECT_EQ(last(1006).i32(8), 987);

    order({"silent"});
    EXPECT_THAT(exchange(MessageWriter(MsgId{1003})), IsEmpty());
    order({"drop"});
    EXPECT_THAT(receive(), ElementsAre(11));
    EXPECT_THAT(logIn(), Contains(507));

    EXPECT_THAT(standIn->order({"push", "1006", "i32@2000=1"}), HasSubstr("usage"));
    EXPECT_THAT(standIn->order({"dance"}), HasSubstr("maintenance"));
}

// The client orders the heroes whose shards are being collected by their shards as the heroes arrive, so that the
// order is the same at every start.
TEST_F(StandInTest, TheBagComesBeforeTheHeroesOnceTheGameHasLoaded)
{
    start();
    logIn();
    const std::vector<int> pushed = exchange(MessageWriter(MsgId::LoadFinished, 8));
    const auto items = std::ranges::find(pushed, static_cast<int>(MsgId::ItemList));
    const auto heroes = std::ranges::find(pushed, static_cast<int>(MsgId::HeroList));
    ASSERT_NE(heroes, pushed.end());
    EXPECT_LT(items, heroes);
}

// A bag of more kinds than a frame holds comes in frames of whole entries, each counting its own, where one frame
// of 2,488 bytes was more than the client reads.
TEST_F(StandInTest, ABagOfManyKindsComesInFramesThatHoldThem)
{
    constexpr int kKinds = 300;
    start();
    logIn();
    for (int id = 1; id <= kKinds; ++id)
        order({"item", std::to_string(10000 + id), "1"});
    exchange(MessageWriter(MsgId::LoadFinished, 8));

    std::set<int> listed;
    int lists = 0;
    for (const std::string& frame : frames())
    {
        const MessageReader list{std::string_view(frame)};
        if (list.id() != MsgId::ItemList)
            continue;
        ++lists;
        EXPECT_LE(frame.size(), MsgHead::kMaxFrameSize);
        EXPECT_EQ(frame.size(), 16 + 8 * static_cast<size_t>(list.i32(4)));
        for (const MessageReader entry : list.records(16, 8, list.i32(4)))
            listed.insert(entry.i32(4));
    }
    // The veteran's nine kinds and the 300: 126 entries fill the 1,008 bytes after the head and the count.
    EXPECT_EQ(lists, 3);
    EXPECT_EQ(listed.size(), 309u);
    EXPECT_TRUE(listed.contains(10000 + kKinds));
}
