/*
 * Checks the way from a downloaded server list to the login server and the game server, and the
 * price list asked for after that. Plain tests hand small documents to readServerList, while
 * LoginRoad tests launch the game against a web service and listening ports that they control.
 * Such a test queues its replies and any kept loginData.tmp first, then launches, and then judges
 * the requests, the tip text and the alert.
 */
#include "Engine/base/View.h"
#include "core/app/CGlobalControl.h"
#include "core/app/GameLogic.h"
#include "core/app/Language.h"
#include "core/app/PriceList.h"
#include "core/app/ServerList.h"
#include "core/app/VersionManager.h"
#include "core/text/SSBaseString.h"
#include "data/legacy/StaticDB.h"
#include "screens/login/LoginUI.h"
#include "standin/base/TcpPort.h"
#include "support/DeepXml.h"
#include "support/Hex.h"
#include "support/LaunchedGame.h"
#include "ui/text/Localised.h"

#include <chrono>
#include <tinyxml.h>

namespace
{
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

ServerList readList(const std::string& content)
{
    TiXmlDocument document;
    document.Parse(("<list>" + content + "</list>").c_str());
    return readServerList(*document.RootElement());
}

TEST(ServerList, TakesEntriesByPositionAndDefaultsThePort)
{
    // Children count by order, whatever their names: the first is the address, the second the
    // port. An empty or absent port becomes 5999, entries without an address are dropped, and both
    // LoginServer sections add to one list.
    const ServerList list = readList("<LoginServer><a><x>one</x><y>81</y></a><b><x>two</x><y/></b><c><x/></c><d/>"
                                     "</LoginServer><Other/><LoginServer><e><x>three</x></e></LoginServer>");

    EXPECT_THAT(list.loginServers,
                ElementsAre(ServerAddress{"one", 81}, ServerAddress{"two", 5999}, ServerAddress{"three", 5999}));
}

TEST(ServerList, PutsAnUpdateBeforeMaintenance)
{
    using enum eAnnounceType;
    VersionManager::singleton()->SetVersion("1.2");
    // All cases run at version 1.2. The first asks for an update to 1.20 and still gets None,
    // while 1.3 and a version_prompt of 1.2.1 each raise one. An isMaintain of -1 is not
    // maintenance.
    const std::pair<std::string, eAnnounceType> cases[] = {
        {"<version>1.20</version><isUpdate>1</isUpdate><isMaintain/><version_prompt/>", None},
        {"<isMaintain>-1</isMaintain>", None},
        {"<isMaintain>1</isMaintain>", Maintenance},
        {"<isMaintain>1</isMaintain><version>1.3</version>", OptionalUpdate},
        {"<isUpdate>1</isUpdate><version>1.3</version>", ForcedUpdate},
        {"<version_prompt>1.2.1</version_prompt>", ForcedUpdate},
    };
    for (const auto& [update, notice] : cases)
        EXPECT_EQ(readList("<Update>" + update + "</Update>").notice, notice) << update;

    VersionManager::singleton()->SetVersion("1.1.9");
    EXPECT_EQ(readList("").notice, None);
    g_Lang = 1;
    EXPECT_EQ(readList("").notice, OptionalUpdate);
}

TEST(ServerList, SwitchesKeepTheirValuesUntilSetAgain)
{
    readList("<Update><OfferShowFlag>-1</OfferShowFlag><RateShowFlag>1</RateShowFlag><event_tip>4</event_tip>"
             "<bulletin_content>Hello</bulletin_content></Update>");
    // Only RateShowFlag gets a new value here. The empty bulletin_content leaves Hello in place,
    // and the values this list omits, the -1 that reads as true and the tip of 4, stay from the
    // first.
    readList("<Update><RateShowFlag>0</RateShowFlag><bulletin_content/></Update>");

    const CGlobalControl* control = CGlobalControl::singleton();
    EXPECT_TRUE(control->getOfferShowFlag());
    EXPECT_FALSE(control->getShowGooglePraise());
    EXPECT_EQ(control->getEventTipFlag(), 4);
    EXPECT_STREQ(control->getBulletinContent(), "Hello");
}

class LoginRoad : public LaunchedGame
{
protected:
    static std::string listFor(int port)
    {
        return "<l><LoginServer><s><a>127.0.0.1</a><p>" + std::to_string(port) + "</p></s></LoginServer></l>";
    }

    // Replies have to be queued before this call, because the exchange at its end already serves
    // the list request.
    void launchAndFetchList()
    {
        launch();
        run(50ms);
        m_web.exchange();
    }

    static std::string loginTip() { return LoginUI::singleton()->member("m_pTextLoginInfo").text(); }

    // Alternates one frame of the game with one poll of the port, so that both ends can make
    // progress. There is no frame limit: it returns once bytes have come.
    static std::string nextFrameAt(standin::TcpPort& port)
    {
        std::string received;
        while (received.empty())
        {
            frame();
            port.poll([&received](std::string bytes) { received = std::move(bytes); });
        }
        return received;
    }
};

TEST_F(LoginRoad, SendsTheLoginMessagesByteForByte)
{
    standin::TcpPort loginServer("login");
    standin::TcpPort gameServer("game");
    ASSERT_TRUE(loginServer.listen(0) && gameServer.listen(0));
    m_web.reply(listFor(loginServer.number()));
    launchAndFetchList();

    const std::string userId = fromHex("05040302 01000000");
    const std::string version = fromHex("ac501200");
    // The first two bytes are the message length, low byte first: 0x98 is 152, made up of 8 header
    // bytes, 8 of user id, 128 of zero-padded password, 4 of version and 4 zeros.
    EXPECT_EQ(toHex(nextFrameAt(loginServer)), toHex(fromHex("9800f601 00000000") + userId + "secret" +
                                                     std::string(122, '\0') + version + std::string(4, '\0')));

    // The ticket is taken by length and not up to its first zero: 25 bytes go on to the game
    // server with the zero inside, and the exclamation mark sent as byte 26 must not follow them.
    const std::string ticket("a ticket\0with a zero in it", 25);
    loginServer.send(
        serverFrame(504, 80).i32(4, gameServer.number()).text(16, 32, "127.0.0.1").bytes(48, ticket + "!").frame());
    loginServer.poll([](std::string) {});
    EXPECT_EQ(toHex(nextFrameAt(gameServer)),
              toHex(fromHex("c000f701 00000000") + userId + ticket + std::string(131, '\0') + version +
                    fromHex("4d000000 05000000 06000000 00000000")));
    m_web.exchange();
    EXPECT_EQ(m_web.requests().back().path, "/prices");
}

// A list that names no server and announces nothing leads nowhere, and counts as a failed download.
TEST_F(LoginRoad, ListsThatNameNoServerAreFailedAttemptsBeforeTheKeptCopy)
{
    const std::string nowhere = "<l><LoginServer><s/></LoginServer><Update><isMaintain>0</isMaintain></Update></l>";
    m_web.reply(nowhere);
    m_web.reply(nowhere);
    m_data.write("loginData.tmp", listFor(1));
    launchAndFetchList();

    EXPECT_THAT(m_web.requests(), SizeIs(2));
    // This is the alert of an unreachable login server, so the kept copy was read after two
    // useless downloads and its server on port 1 was tried.
    EXPECT_EQ(alertText(), textOf("error_36"));
}

TEST_F(LoginRoad, AKeptCopyThatNamesNoServerEndsInTheAlert)
{
    const std::string nowhere = "<l><LoginServer><s/></LoginServer></l>";
    m_web.reply(nowhere);
    m_web.reply(nowhere);
    m_data.write("loginData.tmp", nowhere);
    launchAndFetchList();

    EXPECT_THAT(m_web.requests(), SizeIs(2));
    EXPECT_EQ(loginTip(), "The server list did not arrive in 2 tries.");
    EXPECT_EQ(alertText(), textOf("error_28"));
}

TEST_F(LoginRoad, AListThatIsNotXmlIsNotAskedForAgain)
{
    m_web.reply("no XML");
    // This good list stays unused. The extra second and the second exchange below give a repeated
    // request time to show up in the count.
    m_web.reply(listFor(1));
    launchAndFetchList();
    run(1s);
    m_web.exchange();

    EXPECT_THAT(m_web.requests(), SizeIs(1));
    EXPECT_EQ(loginTip(), textOf("l_login_info_511"));
    EXPECT_EQ(alertText(), "");
}

TEST_F(LoginRoad, AListNestedFarTooDeepIsNoXml)
{
    expectReadingInAChild([this] {
        m_web.reply(farTooDeepXml("<l><LoginServer><s><a>127.0.0.1</a><p>1</p></s></LoginServer>"));
        launchAndFetchList();
        run(1s);
        m_web.exchange();
        EXPECT_THAT(m_web.requests(), SizeIs(1));
        EXPECT_EQ(loginTip(), textOf("l_login_info_511"));
    });
}

TEST_F(LoginRoad, ACachedListNestedFarTooDeepIsNoList)
{
    expectReadingInAChild([this] {
        m_web.reply(R"(<?xml version="1.0"?>)");
        m_web.reply(R"(<?xml version="1.0"?>)");
        m_data.write("loginData.tmp", farTooDeepXml("<l><LoginServer><s><a>127.0.0.1</a><p>1</p></s></LoginServer>"));
        launchAndFetchList();
        EXPECT_EQ(loginTip(), "The server list did not arrive in 2 tries.");
        EXPECT_EQ(alertText(), textOf("error_28"));
    });
}

TEST_F(LoginRoad, ListsWithoutARootAreAskedForAgainUntilACachedOneFails)
{
    // Text that is no XML ends the download after one request, but a document without a root
    // element is asked for again, up to two tries. The kept copy is read only after that.
    m_web.reply(R"(<?xml version="1.0"?>)");
    m_web.reply(R"(<?xml version="1.0"?><!-- nothing -->)");
    m_data.write("loginData.tmp", R"(<?xml version="1.0"?>)");
    launchAndFetchList();

    EXPECT_THAT(m_web.requests(), SizeIs(2));
    EXPECT_EQ(loginTip(), "The server list did not arrive in 2 tries.");
    EXPECT_EQ(alertText(), textOf("error_28"));
}

TEST_F(LoginRoad, AnUnreachableLoginServerRaisesTheAlertAndIsNotCached)
{
    m_web.reply(listFor(1));
    launchAndFetchList();

    EXPECT_EQ(alertText(), textOf("error_36"));
    EXPECT_EQ(GameLogic::singleton()->GetConSrvStep(), E_ConSrvStep::Idle);
    EXPECT_EQ(dataFile("loginData.tmp"), "");
}

TEST_F(LoginRoad, AWideWindowKeepsTheDesignHeight)
{
    engine::View::shared().setFrameSize({1536, 768});
    launch();

    EXPECT_EQ(engine::View::shared().getDesignSize(), engine::Size(1536, 768));
}

TEST(PriceList, IsTakenWholeOrNotAtAll)
{
    FakeWebService web;
    // Only the first reply is taken. In the second, the unreadable pc_free_point of row 3 also
    // keeps row 2 out, and the last two offer no usable row. The Pouch from the first reply
    // survives all three.
    for (const char* list : {R"({"a": {"pc_id": "1", "pc_name": "Pouch", "pc_point": "500", "pc_free_point": 50,
                                 "pc_flag": "3", "pcc_price_usd": "4.99", "pcc_price_cfg": "USD:1.99|EUR:2.99|none"}})",
                             R"([{"pc_id": "2"}, {"pc_id": "3", "pc_free_point": "many"}])", "[7]", "<html>"})
    {
        web.reply(list);
        requestPriceList(web.host() + "/prices");
    }
    web.exchange();

    const T_CashShopInfo* pouch = StaticDB::singleton()->GetCashShopInfo(1);
    ASSERT_TRUE(pouch);
    EXPECT_THAT(*pouch, testing::FieldsAre(1, "Pouch", 500, 3, 50, 4.99f, ElementsAre(1.99f, 2.99f)));
    EXPECT_FALSE(StaticDB::singleton()->GetCashShopInfo(2));
}

// An entry of more than one colon has no price, however many it holds: split whole, one of two million took seconds.
TEST(PriceList, AnEntryOfMillionsOfColonsIsPassedOver)
{
    std::string colons;
    for (int i = 0; i < 1'900'000; ++i)
        colons += "a:";
    FakeWebService web;
    web.reply(R"([{"pc_id": "4", "pcc_price_cfg": "USD:1.99|)" + colons + R"(|EUR:2.99"}])");
    requestPriceList(web.host() + "/prices");
    // Counted after the request and before the exchange, so that the difference covers the reading
    // of the list and not the building of the test text.
    const std::size_t pooled = SSBaseString::pooledBlocks();
    web.exchange();
    EXPECT_LT(SSBaseString::pooledBlocks() - pooled, 10'000u);

    const T_CashShopInfo* product = StaticDB::singleton()->GetCashShopInfo(4);
    ASSERT_TRUE(product);
    EXPECT_THAT(product->prices, ElementsAre(1.99f, 2.99f));
}
} // namespace
