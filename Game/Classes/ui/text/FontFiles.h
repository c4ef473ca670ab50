// Finds the bytes of a TrueType font by its name, among the packaged fonts and those of the device.
#pragma once

#include <string>

namespace FontFiles
{
std::string packagedPath(const std::string& name);
// A null name stands for the device's fallback font.
std::string systemPath(const char* name);

// The packaged font of that name, else the device's, else the packaged Arial, else the device's fallback. The bytes
// are kept for good, within a bound for all of them; a font past it gives way to the next. Null when there is no font
// at all.
const std::string* find(const char* name);
} // namespace FontFiles
