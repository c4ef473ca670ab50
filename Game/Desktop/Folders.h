// The folders of a desktop run.
#pragma once

#include <string>

namespace desktop
{
// The folder beside the executable that holds the sample content's "resource/".
std::string sampleContentFolder();

// Where a player's files are kept from run to run.
std::string defaultDataFolder();

// A fresh folder that is removed, with all it holds, when this object goes.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Ends in "/".
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace desktop
