/*
 * Loads two name lists and joins one random entry of each, without a space, into a member string
 * whose characters are handed out.
 */
#include "data/text/UserNameConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include <cstdlib>

namespace
{
std::vector<std::string> readNames(const TableRow& root, const char* element)
{
    std::vector<std::string> names;
    for (const TableRow& row : root.children(element))
        names.push_back(row.text("text"));
    return names;
}

const std::string& drawFrom(const std::vector<std::string>& names)
{
    // The list must not be empty, or the remainder divides by zero; getRandName() checks both
    // lists first.
    return names[static_cast<size_t>(lrand48()) % names.size()];
}
} // namespace

UserNameConfig* UserNameConfig::singleton()
{
    return loadedOnce(&UserNameConfig::loadConfig);
}

void UserNameConfig::loadConfig()
{
    const TableFile file(SC_CONFIG_PATH);
    // Assigning replaces the old list, so loading again adds no duplicates.
    m_firstNames = readNames(file.root(), "FName");
    m_lastNames = readNames(file.root(), "LName");
}

const char* UserNameConfig::getRandName()
{
    if (m_firstNames.empty() || m_lastNames.empty())
        return "";
    m_drawnName = drawFrom(m_firstNames);
    m_drawnName += drawFrom(m_lastNames);
    return m_drawnName.c_str();
}
