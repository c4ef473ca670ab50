// The log of the engine and the client, one line a call, on standard error. Any thread may write to it.
#pragma once

#include <string_view>

namespace engine
{
// Progress and diagnostics; printed only while verbose logging is on.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

// Printed as log() prints, and never recorded: for a script's own steps, which it does not ask the record about, and
// which would crowd the client's lines out of it in a long run.
[[gnu::format(printf, 1, 2)]] void logUnrecorded(const char* format, ...);

// Something failed; always printed.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

void setVerboseLogging(bool verbose);
// Whether log() prints or keeps anything, so that a caller can skip making a line that nobody would see.
bool isLogging();

// Keeps every line from now on, printed or not, so that a script can ask what was logged.
void recordLog();
// Whether a recorded line contains the text.
bool logContains(std::string_view text);
} // namespace engine
