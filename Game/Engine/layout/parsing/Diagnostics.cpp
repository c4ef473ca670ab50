#include "Engine/layout/parsing/Diagnostics.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"

#include <unordered_set>

namespace engine
{
void Diagnostics::warn(const std::string& message, bool isMissing) const
{
    static auto& logged = *new std::unordered_set<std::string>;
    if (logged.insert(m_path + ": " + message).second)
        logError("Layout %s: %s", m_path.c_str(), message.c_str());
    if (!isMissing)
        MissingContent::fault(m_path, message);
}
} // namespace engine
