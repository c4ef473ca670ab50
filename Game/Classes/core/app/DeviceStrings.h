// What the phone said about itself at launch.
#pragma once

#include <string>

inline std::string g_strDeviceInfo;
