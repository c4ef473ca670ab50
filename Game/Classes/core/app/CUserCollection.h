// Reports each step of the login road to the statistics service. Nothing depends on its answers.
#pragma once

#include "core/ChaSingleton.h"

#include <cstdint>
#include <optional>
#include <string>

enum class ENUM_GAMELADER
{
    AccountRequested = 1000,
    AccountReceived = 1001,
    ServerListRequested = 1002,
    ServerListReceived = 1003,
    LoginSent = 1004,
    GameServerAssigned = 1005,
    GameLoginSent = 1006,
    GameLoginAccepted = 1007,
    RoleReceived = 1008
};

class CUserCollection : public ChaSingleton<CUserCollection>
{
public:
    // Does nothing unless url.xml names the service.
    void sendStatisticsMessage(ENUM_GAMELADER step, int newbie = 0);
    // Asks the host until it has an answer.
    const std::string& getUserDeviceInfo();
    // Nothing sets the language, and nothing reads whether the collection is open.
    const std::string& getLanguage() const { return m_language; }
    void setOpen(bool open) { m_open = open; }

private:
    std::string m_deviceInfo;
    std::string m_language;
    std::string m_cookieId; // A digest, so that the device id itself is never sent.
    std::int32_t m_sessionId = 0;
    std::optional<std::int32_t> m_lastReportMs;
    bool m_open = false;
};

// The regional package key, for the host.
extern "C" const char* getPackageName();
