/*
 * Checks the account and payment code against a fake web service and a fake Java side, with no
 * real network or device. The tests queue replies, start an operation, let the exchange run, and
 * then look at the requests sent, the Java calls made and the state kept. That state is shared:
 * the account manager and the player are singletons, so a test sets the ids and keys it depends
 * on. Time is virtual, which keeps the timestamps and signatures in requests fixed. The last tests
 * cover the reading of JSON replies and the calls that open addresses.
 */
#include "Engine/base/Clock.h"
#include "Engine/io/Files.h"
#include "Engine/io/HttpClient.h"
#include "core/SSTimer.h"
#include "data/settings/UrlConfig.h"
#include "platform/JsonReply.h"
#include "platform/OpenUrl.h"
#include "platform/ShopPay.h"
#include "platform/account/AccountReplies.h"
#include "platform/account/AuthManager.h"
#include "platform/account/CMD5.h"
#include "player/Player.h"
#include "support/FakeJava.h"
#include "support/FakeWebService.h"
#include "support/Paths.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// The id is above 4294967295, so it would be spoiled wherever it passed through 32 bits.
constexpr const char* kAccountReply =
    R"({"result": {"0": {"quvid": "9000000001", "access_key": "k", "hasbind": "2"}}})";

std::string bindReply(int errorCode, const std::string& answer)
{
    return R"({"errCode": )" + std::to_string(errorCode) + R"(, "result": {"0": {"return": ")" + answer + R"("}}})";
}

TEST(CMD5, GivesTheDigestsOfTheStandard)
{
    EXPECT_EQ(CMD5::MDString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CMD5::MDString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 62 characters leave no room in one block of 64 bytes for the padding byte and the 8 bytes of
    // length, so this case runs through two blocks.
    EXPECT_EQ(CMD5::MDString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
}

TEST(AccountReply, TellsFailedFromUnparsable)
{
    using enum AccountReply::Outcome;
    // An empty body counts as failed even though the transfer succeeded. An object without the
    // expected members is still received, whereas a wrong type, as in the number for quvid, makes
    // the reply unparsable. The guest login retries the first kind and gives up on the last.
    const std::pair<std::string, AccountReply::Outcome> cases[] = {
        {kAccountReply, Received},
        {"", Failed},
        {"{}", Received},
        {R"({"result": {"0": {"quvid": "7"}}})", Received},
        {R"({"result": {"0": {"access_key": "k"}}})", Received},
        {R"({"result": {"quvid": "7", "access_key": "k"}})", Received},
        {"<html>", Unparsable},
        {"[1]", Unparsable},
        {R"({"result": ["x"]})", Unparsable},
        {R"({"result": {"0": {"quvid": 7, "access_key": "k"}}})", Unparsable},
        {std::string(5000, '['), Unparsable},
    };
    for (const auto& [body, outcome] : cases)
    {
        engine::HttpResponse response;
        response.succeeded = true;
        response.body = body;
        EXPECT_EQ(AccountReply::read(response).outcome, outcome) << body.substr(0, 80);
    }
}

class AccountService : public testing::Test
{
protected:
    AccountService()
    {
        // The addresses are templates whose %s and %d the code under test fills in. They point at
        // the fake service, so the parameters it receives show what was put where.
        m_folder.write("resource/xml/url.xml",
                       R"(<config><url GameID="77" QuvUrl=")" + m_web.host() +
                           R"(/guest?d=%s&amp;t=%s&amp;s=%s&amp;g=%d" GmailBind=")" + m_web.host() +
                           R"(/bind?k=%s&amp;t=%s&amp;v=%s" ChangeGoogle=")" + m_web.host() +
                           R"(/google?k=%s&amp;d=%s&amp;t=%s&amp;s=%s" ThirdLogin=")" + m_web.host() +
                           R"(/third?u=%s&amp;t=%s&amp;v=%s&amp;g=%d"/></config>)");
        m_folder.write("resource/xml/service.xml", R"(<service CipherKey="12345678" SignKey="KEY" AccountHost=")" +
                                                       m_web.host() + R"(" PayHost=")" + m_web.host() + R"("/>)");
        // The scratch folder is named before the sample content, and both must be set before the
        // settings are asked for below.
        engine::Files::setContentRoots({m_folder.path(), sampleContentFolder()});
        engine::Files::setWritablePath(m_folder.path());
        engine::Clock::useVirtualTime(1000);
        // The ampersand would split the query if it were not escaped; the guest login test expects
        // the device id back whole.
        m_java.answer("getDeviceID", "a&b");
        UrlConfig::singleton();
    }

    // Starts the login and lets the exchange with the service run, retries included, so that
    // callers can check the outcome right away.
    void logInAsGuest()
    {
        m_auth.RequestQUVIDByGuest([this] { ++m_logins; });
        m_web.exchange();
    }

    ScratchFolder m_folder;
    FakeWebService m_web;
    FakeJava m_java;
    AuthManager& m_auth = *AuthManager::singleton();
    int m_logins = 0;
};

TEST_F(AccountService, AGuestLoginIsSignedRetriedAndDoneOnce)
{
    m_web.reply("");
    m_web.reply("");
    m_web.reply(kAccountReply);
    logInAsGuest();
    // With an account already held, the second login sends nothing and does not call back: the
    // counts stay at three requests and one login.
    logInAsGuest();

    ASSERT_EQ(m_web.requests().size(), 3u);
    // The t is the virtual time set in the fixture. The signature is a fixed text here because the
    // device id, time, game id and key are fixed.
    EXPECT_THAT(m_web.requests().back().parameters,
                UnorderedElementsAre(Pair("d", "a&b"), Pair("t", "1000"), Pair("g", "77"),
                                     Pair("s", "8ee8daee4881c9ef06516cb1be4031e2")));
    EXPECT_EQ(m_logins, 1);
    EXPECT_EQ(m_auth.GetQUVID(), 9000000001);
    EXPECT_STREQ(m_auth.GetAccessKey(), "k");
    EXPECT_TRUE(m_auth.IsBound());
    EXPECT_THAT(m_java.takeCalls(), ElementsAre("identifier.getDeviceID()", "payV2.setQuvID(9000000001)",
                                                "InvokeHelper.RegisterGCM(9000000001)"));
}

TEST_F(AccountService, AGuestLoginEndsAfterThreeFailuresOrOneUnparsableReply)
{
    // No reply is queued, so each attempt fails and the third is the last.
    logInAsGuest();
    EXPECT_EQ(m_web.requests().size(), 3u);

    m_web.reply("<html>");
    logInAsGuest();
    // One more request, 3 + 1 = 4: a reply that cannot be parsed is not tried again.
    EXPECT_EQ(m_web.requests().size(), 4u);
    EXPECT_EQ(m_logins, 0);
}

TEST_F(AccountService, AReplyWithAbsentMembersIsTakenAsItStands)
{
    // Counts as a received reply, so there is no retry and the callback runs, although the id
    // becomes 0 and the key empty.
    m_web.reply(R"({"result": {"0": {}}})");
    logInAsGuest();

    EXPECT_EQ(m_web.requests().size(), 1u);
    EXPECT_EQ(m_logins, 1);
    EXPECT_EQ(m_auth.GetQUVID(), 0);
    EXPECT_STREQ(m_auth.GetAccessKey(), "");
    EXPECT_FALSE(m_auth.IsBound());
}

TEST_F(AccountService, StoredCredentialsNeedOnlyTheBindCheck)
{
    // The -1 shows that any id other than zero counts as stored, not just a positive one.
    for (const long long userId : {42LL, -1LL})
    {
        GetMainPlayer()->SetUserId(userId);
        // A held id would end the login early, as the guest test shows, so it is cleared while the
        // player keeps the stored one.
        m_auth.SetQUVID(0);
        m_auth.SetAccessKey("k");
        logInAsGuest();
    }

    EXPECT_EQ(m_logins, 2);
    // One bind check for each login. No reply was queued for them, so the logins succeed without
    // an answer and the checks are not repeated.
    ASSERT_EQ(m_web.requests().size(), 2u);
    EXPECT_THAT(m_web.requests().front().parameters, UnorderedElementsAre(Pair("m_id", "42"), Pair("m_game_id", "77")));
    EXPECT_EQ(m_web.requests().back().path, "/public/CheckHasBind");
    EXPECT_EQ(m_web.requests().back().parameter("m_id"), "-1");
}

TEST_F(AccountService, AnExternalLoginReplacesTheAccountWithoutCallingBack)
{
    m_auth.RequestQUVIDByThird([this] { ++m_logins; });
    // Here the members lie directly in result, without the "0" level of the guest replies, and
    // there is no hasbind; the account counts as bound all the same.
    m_web.reply(R"({"result": {"quvid": "8", "access_key": "other"}})");
    m_auth.ThirdLogin(m_web.host() + "/third");
    m_web.exchange();

    EXPECT_EQ(m_logins, 0);
    EXPECT_EQ(GetMainPlayer()->GetUserId(), 8);
    EXPECT_STREQ(m_auth.GetAccessKey(), "other");
    EXPECT_TRUE(m_auth.IsBound());
}

TEST_F(AccountService, OneBindRunsAtATimeAndOnlyTheAnswerOneBinds)
{
    m_auth.SetAccessKey("k");
    // No operation is waiting for a token, so this one sends nothing; the total of three requests
    // below would show it.
    m_auth.GMailToken_CallBack("unasked");
    for (const auto& [reply, bound] :
         {std::pair(bindReply(0, "1"), true), {bindReply(0, "2"), false}, {bindReply(3, "1"), false}})
    {
        m_auth.BindGMailAccount("me");
        // A bind is under way, so the switch is ignored and must not open the Facebook login.
        m_auth.SwitchFBAccount();
        EXPECT_THAT(m_java.takeCalls(),
                    testing::AllOf(Contains("col.getGoogleToken(me)"), testing::Not(Contains("col.facebookLogin()"))));
        m_web.reply(reply);
        m_auth.GMailToken_CallBack("a b");
        m_web.exchange();
        // The flag set by the first round is false again after the second. Each round can start
        // its own bind only because the answer before it ended the operation.
        EXPECT_EQ(m_auth.IsBound(), bound) << reply;
    }
    ASSERT_EQ(m_web.requests().size(), 3u);
    EXPECT_THAT(m_web.requests().front().parameters,
                UnorderedElementsAre(Pair("k", "k"), Pair("t", "a b"), Pair("v", "googleplus")));
}

TEST_F(AccountService, TheBindCheckCountsOnlyWithoutAnErrorCode)
{
    m_auth.SetBound(true);
    // The error code and the unreadable reply leave the flag as it was, so they come first, while
    // it is still true; the clean answer of "0" then clears it.
    for (const auto& [reply, bound] : {std::pair(bindReply(5, "0"), true), {"?", true}, {bindReply(0, "0"), false}})
    {
        m_web.reply(reply);
        m_auth.CheckBind();
        m_web.exchange();
        EXPECT_EQ(m_auth.IsBound(), bound) << reply;
    }
    EXPECT_EQ(m_web.requests().front().path, "/public/CheckHasBind");
}

TEST_F(AccountService, ASwitchThatNamesNoAccountKeepsTheOldOne)
{
    m_auth.SetQUVID(5);
    m_auth.SetAccessKey("old");
    m_auth.ChangeAccountByGMail("me");
    // Unlike in a guest login, where absent members are taken as empty, a switch without an
    // account changes nothing and still ends the operation.
    m_web.reply(R"({"result": {}})");
    m_auth.GMailToken_CallBack("token");
    m_web.exchange();

    EXPECT_EQ(m_web.requests().at(0).parameter("s"), "abc3b03f895ad3bd41894293d0b8abe7");
    EXPECT_EQ(m_auth.GetQUVID(), 5);
    EXPECT_STREQ(m_auth.GetAccessKey(), "old");
    EXPECT_EQ(m_auth.GetAccountOp(), E_AccountOp::None);
}

TEST_F(AccountService, TheBindFlagIsAHasbindAboveZero)
{
    for (const auto& [hasbind, bound] : {std::pair("0", false), {"-1", false}, {"2", true}})
    {
        // Both ids are cleared in each round, since otherwise the login would be skipped or would
        // run the bind check instead of asking for an account.
        m_auth.SetQUVID(0);
        GetMainPlayer()->SetUserId(0);
        m_web.reply(std::string(R"({"result": {"0": {"quvid": "5", "access_key": "k", "hasbind": ")") + hasbind +
                    R"("}}})");
        logInAsGuest();
        EXPECT_EQ(m_auth.IsBound(), bound) << hasbind;
    }
}

TEST_F(AccountService, ATokenWhileAuthorisationOrAnErrorIsPendingSendsNothing)
{
    m_auth.GMailImpowerTip();
    m_auth.GMailToken_CallBack("token");
    // The error takes the place of the pending authorisation and stays: neither the token nor a
    // new bind request gets past it.
    m_auth.SetAccountOpError("text");
    m_auth.GMailToken_CallBack("token");
    m_auth.BindGMailAccount("me");
    m_web.exchange();

    EXPECT_THAT(m_web.requests(), IsEmpty());
    EXPECT_THAT(m_java.takeCalls(), testing::Not(Contains("col.getGoogleToken(me)")));
    EXPECT_EQ(m_auth.GetAccountOp(), E_AccountOp::Error);
}

// A missing Google token ends the operation at once; a failed Facebook login only on a later frame.
TEST_F(AccountService, AFailedTokenEndsTheOperation)
{
    m_auth.ChangeAccountByGMail("me");
    m_auth.GMailTokenFail_CallBack();
    EXPECT_EQ(m_auth.GetAccountOp(), E_AccountOp::None);

    m_auth.BindFBAccount();
    m_auth.FbFail_CallBack();
    // The operation is still running right after the callback; it ends when the timer is next
    // updated with the clock moved on.
    EXPECT_EQ(m_auth.GetAccountOp(), E_AccountOp::Bind);
    engine::Clock::advance(std::chrono::milliseconds(25));
    SSTimer::sharedInstance()->update();
    EXPECT_EQ(m_auth.GetAccountOp(), E_AccountOp::None);
}

TEST_F(AccountService, AFacebookSwitchLogsInThroughTheExternalServiceWithoutCallingBack)
{
    m_auth.RequestQUVIDByThird([this] { ++m_logins; });
    m_auth.SwitchFBAccount();
    m_web.reply(R"({"result": {"quvid": "31", "access_key": "other"}})");
    m_auth.FbToken_CallBack("fb", "token");
    m_web.exchange();

    // Later requests may follow the login, so the count has no upper bound and just the first one
    // is examined.
    ASSERT_THAT(m_web.requests(), testing::SizeIs(testing::Ge(1u)));
    EXPECT_EQ(m_web.requests()[0].path, "/third");
    EXPECT_THAT(m_web.requests()[0].parameters,
                UnorderedElementsAre(Pair("u", "fb"), Pair("t", "token"), Pair("v", "Facebook"), Pair("g", "77")));
    EXPECT_EQ(m_logins, 0);
    EXPECT_EQ(GetMainPlayer()->GetUserId(), 31);
    EXPECT_TRUE(m_auth.IsBound());
    EXPECT_EQ(m_auth.GetAccountOp(), E_AccountOp::None);
}

TEST_F(AccountService, AGuestSwitchReplacesTheAccountAndItsBindFlag)
{
    m_web.reply(kAccountReply);
    logInAsGuest();
    m_web.reply(R"({"result": {"0": {"quvid": "12", "access_key": "k2", "hasbind": "0"}}})");
    // The switch asks the guest address even though an account is held, which a plain login would
    // not do.
    EXPECT_TRUE(m_auth.ChangeAccountByGuest());
    m_web.exchange();

    ASSERT_EQ(m_web.requests().size(), 2u);
    EXPECT_EQ(m_web.requests()[1].path, "/guest");
    EXPECT_EQ(GetMainPlayer()->GetUserId(), 12);
    EXPECT_STREQ(m_auth.GetAccessKey(), "k2");
    EXPECT_FALSE(m_auth.IsBound());
    // Still the one call from the login: a switch replaces the account without running the stored
    // callback.
    EXPECT_EQ(m_logins, 1);
}

TEST_F(AccountService, AnExternalLoginWithStoredCredentialsCallsBackWithoutABindCheck)
{
    GetMainPlayer()->SetUserId(44);
    m_auth.SetAccessKey("k");
    m_auth.RequestQUVIDByThird([this] { ++m_logins; });
    m_web.exchange();

    EXPECT_EQ(m_logins, 1);
    // The id held by the player is taken over, and not one request is sent, not even the bind
    // check of the guest login.
    EXPECT_EQ(m_auth.GetQUVID(), 44);
    EXPECT_THAT(m_web.requests(), IsEmpty());
}

TEST_F(AccountService, OverlappingMyCardPurchasesKeepTheirOwnValues)
{
    for (const char* reply : {R"({"code": 0, "sn": "A"})", R"({"code": 1, "sn": "B"})", R"({"code": 0, "sn": 30})"})
        m_web.reply(reply);
    // All three are started before any reply is delivered, so values kept in one shared place
    // would show the last purchase in every call.
    ShopPay::buy_MyCardProduct("gems", "42", 1, "one");
    ShopPay::buy_MyCardProduct("gems", "42", 2, "two");
    ShopPay::buy_MyCardProduct("gems", "42", 3, "three");
    m_web.exchange();

    // The second reply has code 1 and leads to no payment. The sn of the third is a number and is
    // passed on as the text 30.
    EXPECT_THAT(m_java.takeCalls(), ElementsAre("payV2.payMyCard(A,1,one)", "payV2.payMyCard(30,3,three)"));
    EXPECT_THAT(m_web.requests().at(0).parameters,
                UnorderedElementsAre(Pair("g_id", "77"), Pair("u_id", "42"), Pair("item_id", "gems")));
}

// Members read as text the way the JSON library gives them: numbers and truth values as written, arrays and objects
// not at all, and every member of null as empty.
TEST(JsonReplyTest, ReadsScalarsAsTextAndNullAsEmpty)
{
    const JsonReply reply(R"({"n": 12, "b": true, "s": "x", "a": [1], "o": {}})");
    EXPECT_EQ(reply.scalarText({"n"}), "12");
    EXPECT_EQ(reply.scalarText({"b"}), "true");
    EXPECT_EQ(reply.scalarText({"s"}), "x");
    EXPECT_EQ(reply.scalarText({"absent"}), "");
    EXPECT_EQ(reply.scalarText({"a"}), std::nullopt);
    EXPECT_EQ(reply.scalarText({"o"}), std::nullopt);
    // The stricter text() does not turn a number into text, where scalarText() gives "12".
    EXPECT_EQ(reply.text({"n"}), std::nullopt);

    EXPECT_TRUE(JsonReply("null").isNull());
    EXPECT_FALSE(JsonReply("null").isObject());
    // Text that is no JSON at all must not pass for null either.
    for (const char* other : {"[1]", "{}", "12", "not json"})
        EXPECT_FALSE(JsonReply(other).isNull()) << other;
}

// A reply of small values becomes some 55 times its length of values: one as long as a download may be took
// gigabytes. Past 4 MB, far longer than any reply of the services, a reply is not read.
TEST(JsonReplyTest, AReplyLongerThanFourMegabytesIsNoObject)
{
    constexpr std::size_t kLongest = 4 * 1024 * 1024;
    const auto reply = [](std::size_t length) {
        const std::string head = R"({"code": 0)";
        // The head is 10 characters and the brace 1, so length - 11 spaces fill the rest. The
        // reply stays valid JSON at any length, which leaves the length as the one thing that
        // differs.
        return head + std::string(length - head.size() - 1, ' ') + "}";
    };
    const JsonReply longest(reply(kLongest));
    EXPECT_TRUE(longest.isObject());
    EXPECT_EQ(longest.integer({"code"}), 0);

    // One byte over the limit: nothing of the reply can be read, though its code stands right at
    // the start.
    const JsonReply tooLong(reply(kLongest + 1), "The reply");
    EXPECT_FALSE(tooLong.isObject());
    EXPECT_EQ(tooLong.integer({"code"}), std::nullopt);
}

TEST(OpenUrl, CallsThatNeedATextSkipANullOne)
{
    FakeJava java;
    OpenUrl::getGoogleToken(nullptr);
    OpenUrl::checkApkExist(nullptr);
    // One null among the texts is enough to skip the whole call.
    OpenUrl::sendMailForQuv("to", nullptr, "body");
    EXPECT_THAT(java.takeCalls(), IsEmpty());

    // An empty text is not a null one and is passed on to Java.
    OpenUrl::open_url("");
    EXPECT_THAT(java.takeCalls(), ElementsAre("url.openUrl()"));
}
} // namespace
