// The requests of the account service, built from the configured patterns and signed with the current time. A request
// whose pattern is not configured comes out empty. They carry keys and tokens: never log them.
#pragma once

#include <string>

namespace AccountUrls
{
std::string guest(const std::string& pattern, const std::string& deviceId);
std::string googleSwitch(const std::string& token, const std::string& deviceId);
std::string googleBind(const std::string& accessKey, const std::string& token);
std::string facebookSwitch(const std::string& facebookUserId, const std::string& token);
std::string facebookBind(const std::string& accessKey, const std::string& token);
std::string bindCheck(long long accountId);
std::string gameCenter(const std::string& gameCenterId, const std::string& deviceId);
std::string bindByKey(const std::string& accessKey, const std::string& gameCenterId);
} // namespace AccountUrls
