// Why the server list halts the login.
#pragma once

enum class eAnnounceType
{
    None = 0,
    Maintenance = 1,
    OptionalUpdate = 2,
    ForcedUpdate = 3
};
