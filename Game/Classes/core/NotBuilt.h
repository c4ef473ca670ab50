// Marks the body of a function whose feature does not exist yet. Such bodies live in a folder's not_built.cpp, so that
// searching for the macro lists everything that the game lacks.
#pragma once

void reportNotBuilt(const char* function);

// Logs the enclosing function's name the first time it runs.
#define NOT_BUILT() [[maybe_unused]] static const bool reported = (reportNotBuilt(__PRETTY_FUNCTION__), true)
