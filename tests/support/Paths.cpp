/*
 * Takes the build folder from the running executable's link in /proc, so the working directory
 * does not matter.
 */
#include "support/Paths.h"

#include <filesystem>

std::string buildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + '/';
}

std::string sampleContentFolder()
{
    return buildFolder() + "content/";
}

std::string sourceFolder()
{
    return BRINDLE_SOURCE_DIR "/";
}
