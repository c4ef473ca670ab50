/*
 * Keeps the shell patterns of expected misses, one for each line that is neither empty nor a
 * comment.
 */
#include "Desktop/script/Probes.h"

#include <algorithm>
#include <fnmatch.h>
#include <sstream>

namespace desktop
{
Probes::Probes(const std::string& list)
{
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.empty() && !line.starts_with('#'))
            add(line);
    }
}

bool Probes::allow(const std::string& miss) const
{
    // A pattern has to fit the whole text. Without flags, a * also runs across slashes.
    return std::ranges::any_of(
        m_patterns, [&miss](const std::string& pattern) { return fnmatch(pattern.c_str(), miss.c_str(), 0) == 0; });
}
} // namespace desktop
