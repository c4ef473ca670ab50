#include "platform/account/AccountUrls.h"

#include "Engine/base/Clock.h"
#include "core/UrlFormat.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "platform/account/CMD5.h"

namespace
{
constexpr const char* kFacebook = "Facebook";

struct Signature
{
    std::string timestamp;
    std::string digest;
};

// The digest covers the raw values, not their percent-encoded form.
Signature sign(const std::string& subject, const std::string& key, const std::string& suffix = "")
{
    const std::string timestamp = std::to_string(engine::Clock::wallSeconds());
    return {timestamp, CMD5::MDString(subject + key + timestamp + suffix)};
}

Signature signForGame(const std::string& subject)
{
    return sign(subject, ServiceConfig::singleton()->getSignKey(), std::to_string(g_GameID));
}

std::string onAccountHost(const std::string& request)
{
    return ServiceConfig::singleton()->getAccountHost() + "/public/" + request;
}
} // namespace

std::string AccountUrls::guest(const std::string& pattern, const std::string& deviceId)
{
    const Signature signature = sign(deviceId, ServiceConfig::singleton()->getSignKey());
    return formatUrl(pattern, {deviceId, signature.timestamp, signature.digest, g_GameID});
}

std::string AccountUrls::googleSwitch(const std::string& token, const std::string& deviceId)
{
    const Signature signature = signForGame(deviceId);
    return formatUrl(UrlConfig::singleton()->getGoogleChangeUrl(),
                     {token, deviceId, signature.timestamp, signature.digest, g_GameID});
}

std::string AccountUrls::googleBind(const std::string& accessKey, const std::string& token)
{
    return formatUrl(UrlConfig::singleton()->getGmailUrl(), {accessKey, token, "googleplus", g_GameID});
}

std::string AccountUrls::facebookSwitch(const std::string& facebookUserId, const std::string& token)
{
    return formatUrl(UrlConfig::singleton()->getThirdLoginUrl(), {facebookUserId, token, kFacebook, g_GameID});
}

std::string AccountUrls::facebookBind(const std::string& accessKey, const std::string& token)
{
    return formatUrl(UrlConfig::singleton()->getGmailUrl(), {accessKey, token, kFacebook, g_GameID});
}

std::string AccountUrls::bindCheck(long long accountId)
{
    return onAccountHost(formatUrl("CheckHasBind?m_id=%lld&m_game_id=%d", {accountId, g_GameID}));
}

std::string AccountUrls::gameCenter(const std::string& gameCenterId, const std::string& deviceId)
{
    const Signature signature = signForGame(gameCenterId + deviceId);
    return onAccountHost(
        formatUrl("apple_game_center_login_quv?m_apple=%s&m_guest=%s&m_key=%s&m_data=%s&m_game_id=%d&keep_time=2592000",
                  {gameCenterId, deviceId, signature.timestamp, signature.digest, g_GameID}));
}

std::string AccountUrls::bindByKey(const std::string& accessKey, const std::string& gameCenterId)
{
    const Signature signature =
        sign(accessKey + gameCenterId, ServiceConfig::singleton()->getBindSignKey(), "applegamecenter");
    return onAccountHost(formatUrl("BindToQuvByKey?signed_key=%s&b_key=%s&s_type=applegamecenter&m_key=%s&m_data=%s",
                                   {accessKey, gameCenterId, signature.timestamp, signature.digest}));
}
