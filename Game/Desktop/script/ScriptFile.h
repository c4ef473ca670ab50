// A script as read from its file: its options, and its lines cut at each "restart".
#pragma once

#include "Desktop/script/Vocabulary.h"

#include <string>
#include <vector>

namespace desktop
{
struct ScriptLine
{
    // "FILE:NUMBER: the line"
    std::string place;
    ScriptCommand::Handler command;
    Arguments arguments;
};

struct ScriptFile
{
    // The lines for one start of the client.
    using Life = std::vector<ScriptLine>;

    // Throws StartError for a file that cannot be read or a line that starts with no command.
    static ScriptFile load(const std::string& path);

    std::vector<std::string> options;
    std::vector<Life> lives{1};
};
} // namespace desktop
