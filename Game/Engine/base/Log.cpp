/*
 * Formats printf-style lines and sends them to standard error, to a list in memory, or to both.
 * Two atomic flags choose, one for printing and one for keeping; errors are printed whatever the
 * flags say. Kept lines sit in one list under a mutex, which logContains() searches.
 */
#include "Engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine
{
namespace
{
std::atomic<bool> verboseLogging = false;
std::atomic<bool> recording = false;

struct Record
{
    // Enough for a long script; the oldest lines go first.
    static constexpr std::size_t kMaxLines = 100'000;

    std::mutex mutex;
    std::vector<std::string> lines;
};

Record& record()
{
    // Allocated once and never deleted, so that code which logs during static destruction still
    // finds it.
    static auto* const instance = new Record;
    return *instance;
}

void keep(const char* format, std::va_list arguments)
{
    // Longer lines are cut to 1023 characters and the terminating null.
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    Record& kept = record();
    const std::lock_guard lock(kept.mutex);
    // At 100,000 lines the oldest 50,000 go at once, so the costly shift of the rest is rare.
    if (kept.lines.size() == Record::kMaxLines)
        kept.lines.erase(kept.lines.begin(), kept.lines.begin() + Record::kMaxLines / 2);
    kept.lines.emplace_back(line);
}

void print(const char* format, std::va_list arguments)
{
    // Holds the stream across both writes, so that another thread's output cannot come between a
    // line and its newline.
    flockfile(stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
}

void writeLine(bool printed, const char* format, std::va_list arguments)
{
    if (recording)
    {
        // Formatting uses up a va_list, so keep() gets a copy and print() can still read the
        // original.
        std::va_list copy;
        va_copy(copy, arguments);
        keep(format, copy);
        va_end(copy);
    }
    if (printed)
        print(format, arguments);
}
} // namespace

bool isLogging()
{
    return verboseLogging || recording;
}

void log(const char* format, ...)
{
    if (!isLogging())
        return;
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(verboseLogging, format, arguments);
    va_end(arguments);
}

void logUnrecorded(const char* format, ...)
{
    if (!verboseLogging)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    print(format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(true, format, arguments);
    va_end(arguments);
}

void recordLog()
{
    recording = true;
}

bool logContains(std::string_view text)
{
    Record& kept = record();
    const std::lock_guard lock(kept.mutex);
    return std::any_of(kept.lines.begin(), kept.lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void setVerboseLogging(bool verbose)
{
    verboseLogging = verbose;
}
} // namespace engine
