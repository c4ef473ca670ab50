#include "core/app/CUserCollection.h"

#include "Engine/base/Clock.h"
#include "Engine/io/HttpClient.h"
#include "core/CSystemEnvironment.h"
#include "core/UrlFormat.h"
#include "data/settings/UrlConfig.h"
#include "platform/DeviceID.h"
#include "platform/account/CMD5.h"

namespace
{
constexpr const char* kReportUrl = "%s:8088/?game_id=%d&cookie_id=%s&session_id=%d&newbie=%d&step=%d&timer=%d";
// Short, because the requests of the login road queue up behind the reports. They hold for the reports alone: left in
// force for the client's later requests, a one-second read would cut the price list and the account service short.
constexpr int kConnectTimeoutSeconds = 3;
constexpr int kReadTimeoutSeconds = 1;

// The service expects the time to wrap at 32 bits.
std::int32_t millisecondNow()
{
    return static_cast<std::int32_t>(engine::Clock::wallMilliseconds());
}
} // namespace

void CUserCollection::sendStatisticsMessage(ENUM_GAMELADER step, int newbie)
{
    const char* service = UrlConfig::singleton()->getLoginCollect();
    if (!service)
        return;

    const std::int32_t now = millisecondNow();
    if (!m_lastReportMs)
    {
        m_cookieId = CMD5::MDString(CSystemEnvironment::singleton()->getDeviceID());
        m_sessionId = now;
    }
    const std::int32_t sinceLastReport = now - m_lastReportMs.value_or(now);
    m_lastReportMs = now;

    engine::HttpClient::shared().send(
        {.url = formatUrl(kReportUrl, {UrlArgument::verbatim(service), g_GameID, m_cookieId, m_sessionId, newbie,
                                       static_cast<int>(step), sinceLastReport}),
         .tag = "endStatistics",
         .connectTimeoutSeconds = kConnectTimeoutSeconds,
         .readTimeoutSeconds = kReadTimeoutSeconds});
}

const std::string& CUserCollection::getUserDeviceInfo()
{
    if (m_deviceInfo.empty())
        m_deviceInfo = DeviceID::getDeviceInfo();
    return m_deviceInfo;
}

const char* getPackageName()
{
    return "com_quv_brindlekeeps2tw";
}
