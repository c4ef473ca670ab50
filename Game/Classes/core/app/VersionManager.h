// Knows the client's own version, and the newest and the required one that the server list names.
#pragma once

#include "core/ChaSingleton.h"

class VersionManager : public ChaSingleton<VersionManager>
{
public:
    void SetVersion(const char* text);
};
