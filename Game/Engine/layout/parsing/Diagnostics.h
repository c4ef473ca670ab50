// What went wrong with one layout file. Parsing carries on after a failure with neutral values, and the caller asks at
// the end; only the first failure is logged, as the rest tend to follow from it.
#pragma once

#include <string>
#include <utility>

namespace engine
{

class Diagnostics
{
public:
    explicit Diagnostics(std::string path) : m_path(std::move(path)) {}

    // Each complaint is also a fault of the content, but for a file that is not there, which is recorded as missing.
    // A layout that fails is parsed again each time it is asked for: each complaint is logged once a run, and only the
    // first of a file, then a line that says more follow; why the file failed is always named.
    void warn(const std::string& message, bool isMissing = false) const { name(message, isMissing, false); }

    void fail(const std::string& message, bool isMissing = false)
    {
        if (!std::exchange(m_failed, true))
            name(message, isMissing, /*always*/ true);
    }
    // For a failure that was named already where it happened.
    void failNamed() { m_failed = true; }
    bool hasFailed() const { return m_failed; }

private:
    void name(const std::string& message, bool isMissing, bool always) const;

    std::string m_path;
    bool m_failed = false;
};

} // namespace engine
