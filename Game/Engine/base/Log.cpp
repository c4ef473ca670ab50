#include "Engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine
{
namespace
{
std::atomic<bool> verboseLogging = false;

void writeLine(const char* format, std::va_list arguments)
{
    flockfile(stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
}
} // namespace

void log(const char* format, ...)
{
    if (!verboseLogging)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void setVerboseLogging(bool verbose)
{
    verboseLogging = verbose;
}
} // namespace engine
