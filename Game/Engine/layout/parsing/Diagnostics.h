// What went wrong with one layout file. Parsing carries on after a failure with neutral values, and the caller asks at
// the end; only the first failure is logged, as the rest tend to follow from it.
#pragma once

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"

#include <string>
#include <utility>

namespace engine
{

class Diagnostics
{
public:
    explicit Diagnostics(std::string path) : m_path(std::move(path)) {}

    // Each complaint is also a fault of the content, but for a file that is not there, which is recorded as missing.
    void warn(const std::string& message, bool isMissing = false) const
    {
        logError("Layout %s: %s", m_path.c_str(), message.c_str());
        if (!isMissing)
            MissingContent::fault(m_path, message);
    }

    void fail(const std::string& message, bool isMissing = false)
    {
        if (!std::exchange(m_failed, true))
            warn(message, isMissing);
    }
    bool hasFailed() const { return m_failed; }

private:
    std::string m_path;
    bool m_failed = false;
};

} // namespace engine
