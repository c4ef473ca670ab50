/*
 * Formats client messages on the stack and passes them to the engine's log.
 */
#include "core/Log.h"

#include "Engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

void logClientMessage(const char* severity, const char* format, ...)
{
    if (!engine::isLogging())
        return;
    // Longer messages are cut to 1023 bytes.
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    engine::log("[%s] %s", severity, text);
}
