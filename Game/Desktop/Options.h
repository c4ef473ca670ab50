// The command line of brindle-keeps, which a script may extend with an "options" line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace desktop
{
// The game cannot start; the text says why, in one line.
struct StartError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct Options
{
    static const char* usage();

    // Later words override earlier ones. Throws StartError.
    static Options parse(const std::vector<std::string>& words);

    std::string scenario = "veteran";
    bool fresh = false; // The scenario's account starts over.
    int width = 1024;
    int height = 768;
    std::string dataFolder;
    std::vector<std::string> contentFolders;
    std::string script;
    bool standIn = true;
    bool headless = false;
    bool verbose = false;
    bool help = false;
};
} // namespace desktop
