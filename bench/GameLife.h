// A benchmark of the whole game runs each life of the client in a fresh process of this program, started with this
// option and the life's name. It prints its figures as "name value unit" lines.
#pragma once

#include <string>

inline constexpr const char* kGameLifeOption = "--game-life";

// Returns the process's exit status.
int runGameLife(const std::string& life);
