#include "platform/account/AuthManager.h"

#include "Engine/io/HttpClient.h"
#include "core/CSystemEnvironment.h"
#include "core/DelayCaller.h"
#include "core/app/CUserCollection.h"
#include "core/app/GameLogic.h"
#include "core/app/Language.h"
#include "core/app/LocalFiles.h"
#include "data/legacy/StaticDB.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "data/text/TextConfigManager.h"
#include "platform/OpenUrl.h"
#include "platform/PlatformImpl.h"
#include "platform/ShopPay.h"
#include "platform/account/AccountReplies.h"
#include "platform/account/AccountUrls.h"
#include "player/Player.h"
#include "screens/login/LoadingUI.h"
#include "screens/login/LoginUI.h"
#include "screens/settings/GoogleAccountUI.h"
#include "screens/settings/SystemSettingUI.h"
#include "ui/TipUIMgr.h"
#include "ui/frames/AlertFrame.h"
#include "ui/frames/MsgInfoFrame.h"
#include "ui/frames/SettingFrame.h"

namespace
{
constexpr int kMostAttempts = 3;
constexpr int kConnectTimeoutSeconds = 3;
constexpr int kBindCheckTimeoutSeconds = 5;
constexpr int kDeviceUserType = 1;
constexpr unsigned kTextSwitchFailed = 34109;

constexpr const char* kTipReadingDevice = "l_login_info_500";
constexpr const char* kTipNoDeviceId = "l_login_info_501";
constexpr const char* kTipDeviceKnown = "l_login_info_502";
constexpr const char* kTipRequestingAccount = "l_login_info_520";
constexpr const char* kTipUnparsableReply = "l_login_info_521";
constexpr const char* kTipAccountReceived = "l_login_info_522";
constexpr const char* kTipGaveUp = "l_login_info_523";
constexpr const char* kTipNoToken = "s_account_device_info_fail";

void showLoginTip(const char* textKey)
{
    LoginUI::singleton()->setLoginTips(textKey);
}

void reportLoginStep(ENUM_GAMELADER step)
{
    CUserCollection::singleton()->sendStatisticsMessage(step);
}

bool isEmpty(const char* text)
{
    return !text || !*text;
}

// Starts the login road afresh, for the account that was just stored.
void saveAndLogInAgain()
{
    SaveLocalFile();
    GameLogic* logic = GameLogic::singleton();
    logic->ReloadGame();
    logic->reconectToServer();
}
} // namespace

void AuthManager::SetQUVID(long long id)
{
    m_accountId = id;
    ShopPay::setQuvID(std::to_string(id).c_str());
}

void AuthManager::_send(const std::string& url, Completion completion)
{
    engine::HttpRequest request;
    request.url = url;
    request.tag = "account";
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    if (completion == &AuthManager::_completeCheckBind)
        request.readTimeoutSeconds = kBindCheckTimeoutSeconds;
    request.onComplete = std::bind_front(completion, this);
    engine::HttpClient::shared().send(std::move(request));
}

void AuthManager::_storeAccount(const AccountReply& reply)
{
    SetQUVID(reply.accountId);
    m_accessKey = reply.accessKey;
    m_bound = reply.bound;
}

void AuthManager::_registerForPush()
{
    const std::string id = std::to_string(m_accountId);
    if (g_Lang == kLangThirdPartyAccounts)
        PlatformImpl::getInstance()->RegGeTui(id.c_str());
    else
        PlatformImpl::getInstance()->RegisterGCM(id.c_str());
}

// Logins

void AuthManager::RequestQUVIDByGuest(LoginCallback onAccount)
{
    if (!_beginDeviceLogin(std::move(onAccount)))
        return;
    _nameDeviceUser();
    if (_loginWithStoredAccount())
        CheckBind();
    else
        _requestQuvID();
}

void AuthManager::RequestQUVIDByIOS(LoginCallback onAccount)
{
    if (!_beginDeviceLogin(std::move(onAccount)) || _loginWithStoredAccount())
        return;
    if (m_gameCenterId.empty())
        _requestQuvID();
    else
        _requestQuvIDByIOS();
}

void AuthManager::RequestQUVIDByThird(LoginCallback onAccount)
{
    m_onAccount = std::move(onAccount);
    if (_loginWithStoredAccount())
        return;
    if (m_thirdLoginUrl.empty())
    {
        // The login goes on when the Java side calls ThirdLogin with a URL.
        PlatformImpl::getInstance()->ThirdLogin();
        return;
    }
    ThirdLogin(m_thirdLoginUrl);
    if (ServiceConfig::singleton()->checksBindAfterThirdLogin(g_GameID))
        CheckBind();
}

void AuthManager::ThirdLogin(const std::string& url)
{
    m_thirdLoginUrl = url;
    m_attempts = 0;
    showLoginTip(kTipReadingDevice);
    _nameDeviceUser();
    _requestQuvIDByThird();
}

bool AuthManager::_beginDeviceLogin(LoginCallback onAccount)
{
    if (m_accountId != 0)
        return false;
    m_attempts = 0;
    m_onAccount = std::move(onAccount);
    showLoginTip(kTipReadingDevice);

    m_deviceId = CSystemEnvironment::singleton()->getDeviceID();
    if (m_deviceId.empty())
        showLoginTip(kTipNoDeviceId);
    return !m_deviceId.empty();
}

void AuthManager::_nameDeviceUser()
{
    GetMainPlayer()->SetUserType(kDeviceUserType);
    GetMainPlayer()->SetUserName(m_deviceId.c_str());
    showLoginTip(kTipDeviceKnown);
}

bool AuthManager::_loginWithStoredAccount()
{
    const long long userId = GetMainPlayer()->GetUserId();
    if (userId == 0 || m_accessKey.empty())
        return false;
    SetQUVID(userId);
    _notifyAccountKnown();
    return true;
}

void AuthManager::_notifyAccountKnown()
{
    // A copy, as the callback may start another login.
    if (const LoginCallback onAccount = m_onAccount)
        onAccount();
}

bool AuthManager::_canRequestAsGuest() const
{
    return !m_deviceId.empty() && !m_guestUrlPattern.empty();
}

bool AuthManager::_giveUpAfterLastAttempt()
{
    if (m_attempts < kMostAttempts)
        return false;
    TextInfo tip = *TextConfigManager::singleton()->getConfig(kTipGaveUp);
    tip.m_sText = tip.m_sText.format(m_attempts);
    LoginUI::singleton()->setLoginTips(tip);
    AlertFrame::singleton()->Show(E_AlertType::NoServerList);
    return true;
}

void AuthManager::_requestQuvID()
{
    if (!_canRequestAsGuest() || _giveUpAfterLastAttempt())
        return;
    _send(AccountUrls::guest(m_guestUrlPattern, m_deviceId), &AuthManager::_url_quv_id);
    showLoginTip(kTipRequestingAccount);
    reportLoginStep(ENUM_GAMELADER::AccountRequested);
    ++m_attempts;
}

void AuthManager::_requestQuvIDByIOS()
{
    if (_giveUpAfterLastAttempt())
        return;
    _send(AccountUrls::gameCenter(m_gameCenterId, m_deviceId), &AuthManager::_url_quv_id_IOS);
    showLoginTip(kTipRequestingAccount);
    ++m_attempts;
}

void AuthManager::_requestQuvIDByThird()
{
    if (_giveUpAfterLastAttempt())
        return;
    _send(m_thirdLoginUrl, &AuthManager::_completeThirdLogin);
    ++m_attempts;
}

bool AuthManager::_acceptLoginReply(const AccountReply& reply, void (AuthManager::*retry)())
{
    switch (reply.outcome)
    {
    case AccountReply::Outcome::Failed:
        (this->*retry)();
        return false;
    case AccountReply::Outcome::Unparsable:
        showLoginTip(kTipUnparsableReply);
        return false;
    case AccountReply::Outcome::Received:
        break;
    }
    showLoginTip(kTipAccountReceived);
    _storeAccount(reply);
    m_attempts = 0;
    return true;
}

void AuthManager::_url_quv_id(const engine::HttpResponse& response)
{
    if (!_acceptLoginReply(AccountReply::read(response), &AuthManager::_requestQuvID))
        return;
    reportLoginStep(ENUM_GAMELADER::AccountReceived);
    _notifyAccountKnown();
    _registerForPush();
}

void AuthManager::_url_quv_id_IOS(const engine::HttpResponse& response)
{
    if (!_acceptLoginReply(AccountReply::read(response), &AuthManager::_requestQuvIDByIOS))
        return;
    _notifyAccountKnown();
    _registerForPush();
}

void AuthManager::_completeThirdLogin(const engine::HttpResponse& response)
{
    if (!_acceptLoginReply(AccountReply::readExternal(response), &AuthManager::_requestQuvIDByThird))
        return;
    GetMainPlayer()->SetUserId(m_accountId);
    saveAndLogInAgain();
}

// Binds and switches

bool AuthManager::_beginOperation(E_AccountOp operation)
{
    if (m_operation != E_AccountOp::None)
        return false;
    m_operation = operation;
    return true;
}

void AuthManager::BindGMailAccount(const char* googleAccount)
{
    // For a null name Java is not asked, so no answer would ever end the operation.
    if (googleAccount && _beginOperation(E_AccountOp::Bind))
        OpenUrl::getGoogleToken(googleAccount);
}

bool AuthManager::ChangeAccountByGMail(const char* googleAccount)
{
    if (isEmpty(googleAccount) || !_beginOperation(E_AccountOp::Switch))
        return false;
    OpenUrl::getGoogleToken(googleAccount);
    return true;
}

void AuthManager::BindFBAccount()
{
    if (_beginOperation(E_AccountOp::Bind))
        OpenUrl::getFBSession();
}

void AuthManager::SwitchFBAccount()
{
    if (_beginOperation(E_AccountOp::Switch))
        OpenUrl::getFBSession();
}

void AuthManager::BindAccount(const std::string& url)
{
    if (_beginOperation(E_AccountOp::Bind))
        _send(url, &AuthManager::_completeBindAccount);
}

void AuthManager::SwitchAccount(const std::string& url)
{
    if (_beginOperation(E_AccountOp::Switch))
        _send(url, &AuthManager::_completeChangeAccountByGuest);
}

bool AuthManager::ChangeAccountByGuest()
{
    if (!_canRequestAsGuest() || _giveUpAfterLastAttempt())
        return false;
    _send(AccountUrls::guest(m_guestUrlPattern, m_deviceId), &AuthManager::_completeChangeAccountByGuest);
    return true;
}

void AuthManager::CheckBind()
{
    _send(AccountUrls::bindCheck(m_accountId), &AuthManager::_completeCheckBind);
}

void AuthManager::_sendIfConfigured(const std::string& url, Completion completion)
{
    if (!url.empty())
        _send(url, completion);
}

void AuthManager::GMailToken_CallBack(const std::string& token)
{
    if (m_operation == E_AccountOp::None)
        return;
    m_deviceId = CSystemEnvironment::singleton()->getDeviceID();
    if (m_operation == E_AccountOp::Bind)
        _sendIfConfigured(AccountUrls::googleBind(m_accessKey, token), &AuthManager::_completeBindAccount);
    else if (m_operation == E_AccountOp::Switch)
        _sendIfConfigured(AccountUrls::googleSwitch(token, m_deviceId), &AuthManager::_completeChangeAccountByGuest);
}

void AuthManager::GMailTokenFail_CallBack()
{
    TipUIMgr::singleton()->showSystemTip(kTipNoToken);
    LoadingUI::singleton()->playEnd();
    m_operation = E_AccountOp::None;
}

void AuthManager::FbToken_CallBack(const std::string& facebookUserId, const std::string& token)
{
    if (m_operation == E_AccountOp::Bind)
        _sendIfConfigured(AccountUrls::facebookBind(m_accessKey, token), &AuthManager::_completeBindAccount);
    else if (m_operation == E_AccountOp::Switch)
    {
        if (const std::string url = AccountUrls::facebookSwitch(facebookUserId, token); !url.empty())
            ThirdLogin(url);
    }
}

void AuthManager::FbFail_CallBack()
{
    DelayCaller::callOnce([this] { delayTip(); }, /*delayMs*/ 1);
}

void AuthManager::delayTip()
{
    TipUIMgr::singleton()->showSystemTip(kTipNoToken);
    m_operation = E_AccountOp::None;
}

bool AuthManager::_acceptSwitchReply(const engine::HttpResponse& response)
{
    const AccountReply reply = AccountReply::read(response);
    if (reply.outcome != AccountReply::Outcome::Received)
        return false;
    // A reply that names no account would wipe the stored one: the switch then ends as a failed one.
    if (reply.accountId == 0 || reply.accessKey.empty())
        return false;
    _storeAccount(reply);
    GetMainPlayer()->SetUserId(m_accountId);
    return true;
}

void AuthManager::_completeChangeAccountByGuest(const engine::HttpResponse& response)
{
    if (_acceptSwitchReply(response))
        saveAndLogInAgain();
    else
        LoadingUI::singleton()->playEnd();
    m_operation = E_AccountOp::None;
}

bool AuthManager::_acceptBindReply(const engine::HttpResponse& response)
{
    m_bound = readBindReply(response).value_or(false);
    if (m_bound)
        SaveLocalFile();
    return m_bound;
}

void AuthManager::_completeBindAccount(const engine::HttpResponse& response)
{
    if (_acceptBindReply(response))
    {
        TipUIMgr::singleton()->showSystemTip("s_binding_ok");
        GoogleAccountUI::singleton()->closeUI(false);
        SystemSettingUI::singleton()->closeUI(false);
    }
    else
        TipUIMgr::singleton()->showSystemTip("s_binding_error");
    m_operation = E_AccountOp::None;
}

void AuthManager::_completeCheckBind(const engine::HttpResponse& response)
{
    if (const std::optional<bool> bound = readBindReply(response))
    {
        m_bound = *bound;
        SaveLocalFile();
    }
}

// The game centre of other platforms

void AuthManager::BindGameCenterAccount(const std::string& gameCenterId, bool askBeforeSwitch)
{
    m_askBeforeSwitch = askBeforeSwitch;
    if (gameCenterId == m_gameCenterId)
        return;
    m_gameCenterId = gameCenterId;
    if (m_operation != E_AccountOp::None)
        return;
    SaveLocalFile();
    _send(AccountUrls::bindByKey(m_accessKey, m_gameCenterId), &AuthManager::_completeBindGameCenterAccount);
}

void AuthManager::_completeBindGameCenterAccount(const engine::HttpResponse& response)
{
    if (_acceptBindReply(response))
    {
        if (g_pSettingFrame)
            g_pSettingFrame->UnDisplayBindCanvs();
    }
    else if (m_askBeforeSwitch)
        AlertFrame::singleton()->Show(E_AlertType::SwitchToGameCenter);
    else
        ChangeGameCenterAccount();
}

void AuthManager::ChangeGameCenterAccount()
{
    if (!m_gameCenterId.empty())
        _send(AccountUrls::gameCenter(m_gameCenterId, m_deviceId), &AuthManager::_completeChangeByGameCenter);
}

void AuthManager::_completeChangeByGameCenter(const engine::HttpResponse& response)
{
    if (!_acceptSwitchReply(response))
    {
        if (g_pMsgInfoFrame)
            g_pMsgInfoFrame->ShowMsg(GetTextInfo(kTextSwitchFailed));
        return;
    }
    _registerForPush();
    saveAndLogInAgain();
}
