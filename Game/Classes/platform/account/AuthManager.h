// Obtains the account id and access key from the account service, and binds or switches the account. The Java side
// supplies the device id and the Google and Facebook tokens. One instance, for the main thread only.
#pragma once

#include "core/ChaSingleton.h"

#include <functional>
#include <string>

namespace engine
{
struct HttpResponse;
}

struct AccountReply;

// While any but None holds, new binds and switches are ignored. A game reload sets it back.
enum class E_AccountOp
{
    None,
    Bind,
    Switch,
    GoogleAuthorisation,
    Error
};

class AuthManager : public ChaSingleton<AuthManager>
{
public:
    // Runs once the account is known; never after a failure.
    using LoginCallback = std::function<void()>;

    // Logins. The guest and game-centre logins do nothing while an account id is held.
    void RequestQUVIDByGuest(LoginCallback onAccount);
    void RequestQUVIDByThird(LoginCallback onAccount);
    void RequestQUVIDByIOS(LoginCallback onAccount);

    // The account. An id of 0 means none.
    void SetQUVID(long long id);
    long long GetQUVID() const { return m_accountId; }
    void SetAccessKey(const char* key) { m_accessKey = key ? key : ""; }
    const char* GetAccessKey() const { return m_accessKey.c_str(); }
    void SetBound(bool bound) { m_bound = bound; }
    bool IsBound() const { return m_bound; }
    void SetGameCenterId(const std::string& id) { m_gameCenterId = id; }
    const std::string& GetGameCenterId() const { return m_gameCenterId; }
    void SetAccountOp(E_AccountOp operation) { m_operation = operation; }
    E_AccountOp GetAccountOp() const { return m_operation; }

    // The pattern of the guest request, from url.xml.
    void SetQuvUrl(const std::string& pattern) { m_guestUrlPattern = pattern; }

    // Account changes. A switch answers whether it started: nothing starts while another operation is pending.
    void BindGMailAccount(const char* googleAccount);
    bool ChangeAccountByGMail(const char* googleAccount);
    void BindFBAccount();
    void SwitchFBAccount();
    bool ChangeAccountByGuest();
    void BindAccount(const std::string& url);
    void SwitchAccount(const std::string& url);
    void ThirdLogin(const std::string& url);
    void CheckBind();
    // When the bind fails, the player is asked first or else switched at once to that game-centre id's account.
    void BindGameCenterAccount(const std::string& gameCenterId, bool askBeforeSwitch);
    void ChangeGameCenterAccount();

    // Answers of the Java side
    void GMailToken_CallBack(const std::string& token);
    void GMailTokenFail_CallBack();
    void GMailImpowerTip() { m_operation = E_AccountOp::GoogleAuthorisation; }
    void FbToken_CallBack(const std::string& facebookUserId, const std::string& token);
    void FbFail_CallBack();
    void SetAccountOpError(const std::string& /*text*/) { m_operation = E_AccountOp::Error; }

    // The frame driver's hook; no account operation needs polling on this platform.
    void HearbeatBindAccount(float /*seconds*/) {}

private:
    using Completion = void (AuthManager::*)(const engine::HttpResponse&);

    void _send(const std::string& url, Completion completion);
    void _sendIfConfigured(const std::string& url, Completion completion);
    void _storeAccount(const AccountReply& reply);
    void _registerForPush();

    bool _beginDeviceLogin(LoginCallback onAccount);
    void _nameDeviceUser();
    bool _loginWithStoredAccount();
    void _notifyAccountKnown();
    bool _canRequestAsGuest() const;
    bool _giveUpAfterLastAttempt();
    void _requestQuvID();
    void _requestQuvIDByIOS();
    void _requestQuvIDByThird();
    bool _acceptLoginReply(const AccountReply& reply, void (AuthManager::*retry)());
    void _url_quv_id(const engine::HttpResponse& response);
    void _url_quv_id_IOS(const engine::HttpResponse& response);
    void _completeThirdLogin(const engine::HttpResponse& response);

    bool _beginOperation(E_AccountOp operation);
    void delayTip();
    bool _acceptSwitchReply(const engine::HttpResponse& response);
    bool _acceptBindReply(const engine::HttpResponse& response);
    void _completeChangeAccountByGuest(const engine::HttpResponse& response);
    void _completeBindAccount(const engine::HttpResponse& response);
    void _completeCheckBind(const engine::HttpResponse& response);
    void _completeBindGameCenterAccount(const engine::HttpResponse& response);
    void _completeChangeByGameCenter(const engine::HttpResponse& response);

    long long m_accountId = 0;
    std::string m_accessKey;
    bool m_bound = false;
    std::string m_deviceId;
    std::string m_gameCenterId;
    std::string m_guestUrlPattern;
    std::string m_thirdLoginUrl;
    int m_attempts = 0;
    E_AccountOp m_operation = E_AccountOp::None;
    LoginCallback m_onAccount;
    bool m_askBeforeSwitch = true;
};
