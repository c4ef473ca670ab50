// The document that the client fetches before each login: the login servers, and what the operator announces.
#pragma once

#include "core/app/AnnounceType.h"
#include "core/app/GameLogic.h"

class TiXmlElement;

struct ServerList
{
    std::vector<ServerAddress> loginServers;
    eAnnounceType notice = eAnnounceType::None; // Any other halts the login.
};

// Also hands the announced versions to VersionManager, the switches to CGlobalControl and the web notices to the pop-up
// queue.
ServerList readServerList(const TiXmlElement& root);
