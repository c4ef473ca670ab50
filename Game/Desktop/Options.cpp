/*
 * Turns the words of a command line into an Options value, starting from the defaults in the
 * struct. Each value is taken from the word after its option, and the first bad word ends parsing
 * with a StartError.
 */
#include "Desktop/Options.h"

#include <cstdio>
#include <filesystem>

namespace desktop
{
namespace
{
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Both limits are allowed.
bool isSensibleSide(int pixels)
{
    return pixels >= kSmallestSide && pixels <= kLargestSide;
}

void readSize(const std::string& text, Options& options)
{
    char excess = 0;
    // The third field catches anything left over: "1280x720" fills two fields and passes,
    // "1280x720p" fills three and is refused. Five characters a number keep the value within an
    // int, and "1280x123456" fails because its last digit lands in the third field.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &excess) != 2 ||
        !isSensibleSide(options.width) || !isSensibleSide(options.height))
        throw StartError("--size needs a width and a height such as 1280x720, not \"" + text + '"');
}

std::string checkedScenario(const std::string& name)
{
    if (name != "veteran" && name != "new")
        throw StartError("--scenario is veteran or new, not \"" + name + '"');
    return name;
}

std::string checkedFolder(const std::string& path)
{
    std::error_code ignored;
    // With the error code, a path that cannot be examined counts as missing and gives the message
    // below, not a filesystem exception.
    if (!std::filesystem::is_directory(path, ignored))
        throw StartError("--content: there is no folder \"" + path + '"');
    return path;
}
} // namespace

const char* Options::usage()
{
    // A raw string, so its line breaks and spaces are printed as they stand. The defaults it
    // quotes repeat those in the struct, and a new option needs both a line here and a branch in
    // parse().
    return R"(Usage: ./run [OPTION]...
Plays Brindle Keeps in a window, with the sample content and the stand-in servers.

  --scenario veteran|new   the account that the stand-in starts with (default veteran); the stand-in keeps it
                           in the data folder, so that progress outlives the game
  --fresh                  start the chosen scenario's account over
  --size WxH               window size (default 1024x768)
  --data DIR               the writable folder (default under $XDG_DATA_HOME; a temporary one with --script)
  --content DIR            a folder holding resource/, searched before the sample content; may be repeated
  --no-server              start no stand-in: talk to the servers that url.xml names
  --headless               no window and no sound device; pictures are still really drawn
  --script FILE            drive the game from a script (docs/scripts.md); exit 0 only if every line held
  --verbose                print the client's log

The mouse is a finger, the wheel zooms, Esc is the back key, and minimising is going to the background.
)";
}

// Expects options only: a program name in front would be refused as unknown. --content adds to a
// list, while the other options overwrite.
Options Options::parse(const std::vector<std::string>& words)
{
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word)
    {
        // Bound to the word itself and not to the iterator, so the error still names the option
        // after value() has moved on.
        const std::string& name = *word;
        const auto value = [&]() -> const std::string& {
            if (++word == words.end() || word->empty())
                throw StartError(name + " needs a value");
            return *word;
        };

        if (name == "--scenario")
            options.scenario = checkedScenario(value());
        else if (name == "--fresh")
            options.fresh = true;
        else if (name == "--size")
            readSize(value(), options);
        else if (name == "--data")
            options.dataFolder = value();
        else if (name == "--content")
            options.contentFolders.push_back(checkedFolder(value()));
        else if (name == "--script")
            options.script = value();
        else if (name == "--no-server")
            options.standIn = false;
        else if (name == "--headless")
            options.headless = true;
        else if (name == "--verbose")
            options.verbose = true;
        else if (name == "--help" || name == "-h")
            options.help = true;
        else
            throw StartError("unknown option \"" + name + "\"; see --help");
    }
    // The data folder may still be empty here. The caller has to fill it in before making a Host.
    return options;
}
} // namespace desktop
