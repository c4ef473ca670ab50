/*
 * Works out where a run reads its sample content and keeps its files, and makes the throwaway
 * folder that other code can fill.
 */
#include "Desktop/Folders.h"

#include "Desktop/Options.h"

#include <cstdlib>
#include <filesystem>

namespace desktop
{
namespace
{
std::string environment(const char* name)
{
    // An unset variable and an empty one look alike to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string sampleContentFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

std::string defaultDataFolder()
{
    if (const std::string dataHome = environment("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome + "/brindle-keeps";
    if (const std::string home = environment("HOME"); !home.empty())
        return home + "/.local/share/brindle-keeps";
    throw StartError("there is no home folder; name a writable one with --data");
}

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "brindle-keeps-XXXXXX")
{
    // mkdtemp writes the chosen name over the X's in place, so the slash can be added only
    // afterwards.
    if (!mkdtemp(m_path.data()))
        throw StartError("cannot make the temporary folder " + m_path);
    m_path += '/';
}

// A script may have made it read-only.
TemporaryFolder::~TemporaryFolder()
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    // The iterator enters a subfolder on the step after visiting it, when this loop has already
    // given the owner access to it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_path, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
}
} // namespace desktop
