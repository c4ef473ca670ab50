// The login road: account, server list, login server, game server. The servers' answers are in net/LoginHandlers.cpp.
#include "Engine/io/Files.h"
#include "Engine/io/HttpClient.h"
#include "core/Tinyxml_loader.h"
#include "core/app/CUserCollection.h"
#include "core/app/GameLogic.h"
#include "core/app/Language.h"
#include "core/app/LocalFiles.h"
#include "core/app/PriceList.h"
#include "core/app/ServerList.h"
#include "core/app/Stage.h"
#include "core/app/VersionManager.h"
#include "data/settings/UrlConfig.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "screens/login/LoginUI.h"
#include "screens/notices/CAnnounceUI.h"
#include "ui/frames/AlertFrame.h"

#include <cstdlib>
#include <tinyxml.h>

namespace
{
// The first download uses the primary address and the second the backup; after that the cached
// copy is tried.
constexpr int kServerListDownloads = 2;
constexpr int kConnectTimeoutSeconds = 3;
constexpr int kFirstReadTimeoutSeconds = 10;
constexpr int kRetryReadTimeoutSeconds = 5;

// The key's field in the Login message starts at 16 and so ends at 144, where the version number
// begins. Changing this size means moving that offset.
constexpr size_t kAccessKeyBytes = 128;
constexpr std::uint32_t kAccountUnknown = 1;

void report(ENUM_GAMELADER step)
{
    CUserCollection::singleton()->sendStatisticsMessage(step);
}

std::string serverListCachePath()
{
    return engine::Files::writablePath() + LOGIN_CONFIG_FILE_NAME;
}
} // namespace

// The account

void GameLogic::RequestQuvID()
{
    if (g_Lang == kLangThirdPartyAccounts)
        RequestQuvIDByThird();
    else
        RequestQuvIDByGuest();
}

// The three ways of asking differ only in the AuthManager call. Each ends in _finishRequestQUVID,
// which takes the account from AuthManager, so the callback carries no data.
void GameLogic::RequestQuvIDByGuest()
{
    AuthManager::singleton()->RequestQUVIDByGuest([this] { _finishRequestQUVID(); });
}

void GameLogic::RequestQuvIDByThird()
{
    AuthManager::singleton()->RequestQUVIDByThird([this] { _finishRequestQUVID(); });
}

void GameLogic::RequestQuvIDByIOS()
{
    AuthManager::singleton()->RequestQUVIDByIOS([this] { _finishRequestQUVID(); });
}

// A null or non-numeric userId becomes 0, an id that SaveLocalFile does not store.
void GameLogic::DirectLogin(const char* userId, const char* accessKey, bool bound)
{
    AuthManager* account = AuthManager::singleton();
    account->SetQUVID(userId ? std::atoll(userId) : 0);
    account->SetAccessKey(accessKey);
    account->SetBound(bound);
    _finishRequestQUVID();
}

// The id must reach the player first, because both the Login message and SaveLocalFile read it
// from there. If a login is already under way, ConnectLoginSrv does nothing, but the account is
// still saved.
void GameLogic::_finishRequestQUVID()
{
    GetMainPlayer()->SetUserId(AuthManager::singleton()->GetQUVID());
    ConnectLoginSrv();
    SaveLocalFile();
}

// The new account is tried once the login server has closed the connection.
void GameLogic::RespClientLogin(const char* frame)
{
    // Any other code leaves the account as it is.
    if (MessageReader(frame).u32(4) != kAccountUnknown)
        return;
    // Nothing is saved here, so the account file keeps its old content until the new account
    // arrives. When it does, ConnectLoginSrv has no effect while the step is still LoginServer.
    GetMainPlayer()->SetUserId(0);
    AuthManager::singleton()->SetQUVID(0);
    AuthManager::singleton()->SetAccessKey("");
    RequestQuvID();
}

// The server list

void GameLogic::setServerListUrls(const std::string& primary, const std::string& backup)
{
    m_serverListUrl = primary;
    m_backupServerListUrl = backup;
}

// One attempt per call, and a failed one calls back in here. From ConnectLoginSrv's reset to 0,
// the attempts run: 0 asks the primary address, 1 the backup, and 2 reads the cache, with the
// alert if that fails too. The step stays LoginServer after the alert, so a new try has to pass
// through Idle, as reconectToServer does.
void GameLogic::_requestSrvInfo()
{
    if (m_serverListAttempts >= kServerListDownloads)
    {
        if (readLocalConfigXml())
            return;
        LoginUI::singleton()->setLoginTips(localised("l_login_info_513", m_serverListAttempts));
        AlertFrame::singleton()->Show(E_AlertType::NoServerList);
        return;
    }

    LoginUI::singleton()->setLoginTips("l_login_info_510");
    // Counted before the request goes out, since its completion may lead straight back here and
    // must find the new number.
    const bool isRetry = m_serverListAttempts++ > 0;
    report(ENUM_GAMELADER::ServerListRequested);
    // Without a backup address the second attempt asks the primary one again.
    engine::HttpClient::shared().send(
        {.url = isRetry && !m_backupServerListUrl.empty() ? m_backupServerListUrl : m_serverListUrl,
         .onComplete = [this](const engine::HttpResponse& response) { _urlComplete(response); },
         .connectTimeoutSeconds = kConnectTimeoutSeconds,
         .readTimeoutSeconds = isRetry ? kRetryReadTimeoutSeconds : kFirstReadTimeoutSeconds});
}

// A successful answer with an empty body is treated as a failed attempt.
void GameLogic::_urlComplete(const engine::HttpResponse& response)
{
    report(ENUM_GAMELADER::ServerListReceived);
    if (response.succeeded && !response.body.empty())
        readConfigXml(response.body, /*fromCache*/ false);
    else
        _requestSrvInfo();
}

bool GameLogic::readConfigXml(const std::string& text, bool fromCache)
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodumentOnData(text.c_str(), "The server list");
    if (document->Error())
    {
        LoginUI::singleton()->setLoginTips("l_login_info_511");
        return false;
    }
    LoginUI::singleton()->setLoginTips("l_login_info_512");
    if (!document->RootElement())
    {
        // Mended: a cached copy without a root is given up, as asking for the list again would read it without end.
        if (!fromCache)
            _requestSrvInfo();
        return false;
    }

    // This also stores version details and feature switches in their managers, so they take effect
    // even if the list is turned down below.
    ServerList list = readServerList(*document->RootElement());
    // Mended: a list that names no server and announces nothing is a failed attempt. Taken as read, it would show the
    // list as received while the login waits on it for ever, with no alert.
    if (list.loginServers.empty() && list.notice == eAnnounceType::None)
    {
        if (!fromCache)
            _requestSrvInfo();
        return false;
    }
    m_loginServers = std::move(list.loginServers);
    // Held in memory until the PreLoad step calls saveLocalConfigXml. A list read from the cache
    // needs no second write, hence the empty text.
    m_unsavedServerList = fromCache ? "" : printXml(*document);

    // A notice comes before the connection. The servers stay in m_loginServers, so a later login
    // can use them without another download.
    if (list.notice != eAnnounceType::None)
        CAnnounceUI::singleton()->show(list.notice);
    else if (!m_loginServers.empty())
        _connectLoginSrv();
    return true;
}

bool GameLogic::readLocalConfigXml()
{
    // A missing cache file is read as empty text, which yields no list, so _requestSrvInfo goes on
    // to its alert.
    return readConfigXml(engine::Files::read(serverListCachePath(), engine::Files::Kind::Text).value_or(""),
                         /*fromCache*/ true);
}

void GameLogic::saveLocalConfigXml()
{
    // The exchange empties the member, so one download is written at most once.
    if (!m_unsavedServerList.empty())
        engine::Files::write(serverListCachePath(), std::exchange(m_unsavedServerList, {}));
}

// The two servers

void GameLogic::SetConSrvStep(E_ConSrvStep step, bool clearList)
{
    m_connectionStep = step;
    // If the list is kept, the next ConnectLoginSrv picks from it and skips the download.
    if (step == E_ConSrvStep::Idle && clearList)
        m_loginServers.clear();
}

void GameLogic::reconectToServer()
{
    // The step has to be Idle first, or ConnectLoginSrv would return without doing anything.
    SetConSrvStep(E_ConSrvStep::Idle, /*clearList*/ true);
    ConnectLoginSrv();
}

void GameLogic::ConnectLoginSrv()
{
    if (m_connectionStep != E_ConSrvStep::Idle)
        return;
    // Taken before the download starts, so that a second call made while it runs is turned away.
    m_connectionStep = E_ConSrvStep::LoginServer;
    if (m_loginServers.empty())
    {
        m_serverListAttempts = 0;
        _requestSrvInfo();
        return;
    }
    _connectLoginSrv();
}

void GameLogic::_connectLoginSrv()
{
    // The list must not be empty, as its size is the divisor. lrand48 is never negative, so the
    // cast keeps its value: a draw of 7 among 3 servers picks index 1.
    const ServerAddress server = m_loginServers[static_cast<size_t>(lrand48()) % m_loginServers.size()];
    if (!_connect(server, "l_login_info_530", "l_login_info_531", "l_login_info_532"))
        return;

    report(ENUM_GAMELADER::LoginSent);
    // The numbers are byte offsets in a message of 152 bytes: the id at 8, the key from 16 to 144,
    // then the version.
    MessageWriter(MsgId::Login, 152)
        .i64(8, GetMainPlayer()->GetUserId())
        .text(16, kAccessKeyBytes, AuthManager::singleton()->GetAccessKey())
        .i32(144, VersionManager::singleton()->GetVersionNumber())
        .send();
    Stage::singleton()->SetListenNet(true);
}

void GameLogic::ConnectGameSrv(const ServerAddress& server, const std::string& ticket)
{
    if (m_connectionStep != E_ConSrvStep::LoginServer)
        return;
    // Set before connecting, because _connect puts the step back to Idle on failure; set
    // afterwards, it would hide that.
    m_connectionStep = E_ConSrvStep::GameServer;
    if (!_connect(server, "l_login_info_540", "l_login_info_541", "l_login_info_542"))
        return;

    report(ENUM_GAMELADER::GameLoginSent);
    // The ticket has the 156 bytes from 16 up to the version at 172. The last field ends at 188,
    // within the 192 of the message.
    MessageWriter(MsgId::GameLogin, 192)
        .i64(8, GetMainPlayer()->GetUserId())
        .bytes(16, ticket)
        .i32(172, VersionManager::singleton()->GetVersionNumber())
        .i32(176, g_GameID)
        .i32(180, g_nClientSign)
        .i32(184, g_nClientSign2)
        .send();
    // Sent without waiting for the game server's answer to the login.
    requestPriceList(g_strCashShopUrl);
}

// On false the caller must stop, as the step is Idle again and there is no connection to send on.
// The server list is left alone, so the next login may draw another server from it.
bool GameLogic::_connect(const ServerAddress& server, const char* tryingTip, const char* failedTip,
                         const char* connectedTip)
{
    LoginUI::singleton()->setLoginTips(tryingTip);
    const bool connected = NetMessage::Instance()->Connect(server.host.c_str(), server.port);
    LoginUI::singleton()->setLoginTips(connected ? connectedTip : failedTip);
    if (!connected)
    {
        // Idle comes before the alert, so a new login started from there is not turned away.
        m_connectionStep = E_ConSrvStep::Idle;
        AlertFrame::singleton()->Show(E_AlertType::ConnectionLost);
    }
    return connected;
}
