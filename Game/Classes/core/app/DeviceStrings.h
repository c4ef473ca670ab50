// What the phone said about itself at launch.
#pragma once

#include <string>

inline std::string g_strDeviceSysVersion;
inline std::string g_strDeviceInfo;
inline int g_nDeviceKernelVersion = 0;
