#include "Desktop/script/ScriptFile.h"

#include "Desktop/Options.h"

#include <filesystem>
#include <fstream>

namespace desktop
{
namespace
{
// A path in a script is relative to the script, wherever it is run from.
void addOptions(ScriptFile& script, Arguments& arguments, const std::filesystem::path& folder)
{
    for (const std::string& word : arguments.rest())
    {
        const bool isPath = !script.options.empty() && script.options.back() == "--content";
        script.options.push_back(isPath ? (folder / word).string() : word);
    }
}

void addLine(ScriptFile& script, const std::string& place, Arguments& arguments)
{
    if (arguments.take("restart"))
    {
        arguments.expectEnd();
        script.lives.emplace_back();
    }
    else if (const ScriptCommand::Handler command = ScriptCommand::take(arguments))
        script.lives.back().push_back({place, command, arguments});
    else
        throw ScriptFailure("unknown command");
}
} // namespace

ScriptFile ScriptFile::load(const std::string& path)
{
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path))
        throw StartError("cannot read the script " + path);

    ScriptFile script;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number)
    {
        const std::string place = path + ':' + std::to_string(number) + ": " + text;
        try
        {
            Arguments arguments(text);
            if (arguments.take("options"))
                addOptions(script, arguments, std::filesystem::path(path).parent_path());
            else if (!arguments.empty())
                addLine(script, place, arguments);
        }
        catch (const ScriptFailure& failure)
        {
            throw StartError(place + ": " + failure.what());
        }
    }
    return script;
}
} // namespace desktop
