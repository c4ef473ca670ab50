#include "Entries.h"

const std::vector<fuzz::Target>& fuzz::targets()
{
    static const std::vector<Target> all = {
        {"frames", frameStream}, {"replays", replayFile}, {"service_replies", serviceReply},
        {"layouts", layout},     {"tables", table},
    };
    return all;
}
