#include "Engine/layout/parsing/Diagnostics.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"

#include <unordered_map>
#include <unordered_set>

namespace engine
{
namespace
{
// Of the different complaints about one file that are named; a line says that more follow. A file of thousands of
// unknown properties or node types, read once for each building, named each of them.
constexpr std::size_t kMostNamedPerFile = 1;
} // namespace

void Diagnostics::name(const std::string& message, bool isMissing, bool always) const
{
    static auto& named = *new std::unordered_map<std::string, std::unordered_set<std::string>>;
    std::unordered_set<std::string>& ofFile = named[m_path];
    if (ofFile.contains(message) || (!always && ofFile.size() > kMostNamedPerFile))
        return;
    if (!always && ofFile.size() == kMostNamedPerFile)
    {
        ofFile.insert(message);
        logError("Layout %s: and more, which are not named", m_path.c_str());
        return;
    }
    ofFile.insert(message);
    logError("Layout %s: %s", m_path.c_str(), message.c_str());
    if (!isMissing)
        MissingContent::fault(m_path, message);
}
} // namespace engine
