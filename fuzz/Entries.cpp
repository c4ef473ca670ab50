/*
 * Names each fuzz entry point in one table, built at the first call, and turns an input's first
 * byte into a choice.
 */
#include "Entries.h"

const std::vector<fuzz::Target>& fuzz::targets()
{
    static const std::vector<Target> all = {
        {"frames", frameStream},
        {"replays", replayFile},
        {"service_replies", serviceReply},
        {"layouts", layout},
        {"tables", table},
        {"ini", iniFile},
        {"frame_files", frameFile},
        {"nodes", nodeFile},
        {"maps", mapFile},
        {"tutorial", tutorialScript},
        {"update_package", updatePackage},
        {"sprites", spriteFile},
    };
    return all;
}

std::size_t fuzz::takeChoice(std::string_view& bytes, std::size_t count)
{
    // Without the cast a byte above 127 could be negative; 0xFF with count 4 gives 3.
    const auto choice = static_cast<unsigned char>(bytes.front()) % count;
    bytes.remove_prefix(1);
    return choice;
}
