// Runs a script from its first line to its last, restarts included.
#pragma once

#include <string>
#include <vector>

namespace desktop
{
// The command line overrides the script's own options. Returns the process's exit status; throws StartError.
int runScript(const std::string& path, const std::vector<std::string>& commandLine);
} // namespace desktop
