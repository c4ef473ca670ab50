// The content that the client looks for on purpose and may not find: the patterns of content/probes.txt.
#pragma once

#include <string>
#include <vector>

namespace desktop
{
class Probes
{
public:
    // One shell pattern a line, for the texts of engine::MissingContent; lines that start with # are comments.
    explicit Probes(const std::string& list);

    void add(const std::string& pattern) { m_patterns.push_back(pattern); }
    bool allow(const std::string& miss) const;

private:
    std::vector<std::string> m_patterns;
};
} // namespace desktop
