// The only address that the stand-in listens on.
#pragma once

namespace standin
{
inline constexpr const char* kLoopback = "127.0.0.1";
} // namespace standin
