// The client's printf-style log. A release on the phone prints nothing; the desktop prints it under --verbose.
#pragma once

void logClientMessage(const char* severity, const char* format, ...) __attribute__((format(printf, 2, 3)));

#define LOG_SERIOUS(...) logClientMessage("serious", __VA_ARGS__)
#define LOG_ERROR(...) logClientMessage("error", __VA_ARGS__)
#define LOG_WARNING(...) logClientMessage("warning", __VA_ARGS__)
#define LOG_INFO(...) logClientMessage("info", __VA_ARGS__)
