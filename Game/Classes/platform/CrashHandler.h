// Leaves a report of a crash (the signal and a backtrace) in the log and the dump folder, asks the Java side to send
// it, and then lets the signal take its course.
#pragma once

#include <string>

class CrashHandler
{
public:
    // For a host that has no such folder as the phone's "/mnt/sdcard/external-sd". Call it before install().
    static void setDumpFolder(const std::string& folder);

    // Only the first call does anything; the handler stays for the life of the process.
    static void install();
};
