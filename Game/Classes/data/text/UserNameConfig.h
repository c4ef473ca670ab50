// Makes up player names from lists of first and last names (username.xml).
#pragma once

#include <string>
#include <vector>

class UserNameConfig
{
public:
    static constexpr const char* SC_CONFIG_PATH = "resource/xml/username.xml";

    static UserNameConfig* singleton();
    void loadConfig();

    // Valid until the next call. Empty when either list is.
    const char* getRandName();

private:
    std::vector<std::string> m_firstNames;
    std::vector<std::string> m_lastNames;
    std::string m_drawnName;
};
