// Finds, reads and writes files. A relative path is tried under each search path in turn; a search path that is itself
// relative is tried under each content root, the folders that stand for the app's package. For the main thread only,
// but for reads and writes by absolute path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Files
{
public:
    enum class Access
    {
        Everyone,
        OwnerOnly
    };

    // Set by the host: the folders that hold "resource/", in the order they are searched.
    static void setContentRoots(const std::vector<std::string>& folders);

    // At first there is one search path, the empty one: the content roots themselves.
    static const std::vector<std::string>& searchPaths();
    static void setSearchPaths(const std::vector<std::string>& folders);

    // The folder for the client's own files. It ends in "/"; setting it creates it.
    static const std::string& writablePath();
    static void setWritablePath(const std::string& folder);

    // Where the file is; the path as given when it is absolute or found nowhere. A find is remembered until the
    // search paths or the content roots are set again.
    static std::string fullPath(const std::string& path);
    static bool exists(const std::string& path);

    // The whole file. While the missing-file notice is on, a relative path that cannot be read is logged and recorded
    // as missing content; absolute paths name the client's own files, which come and go.
    static std::optional<std::string> read(const std::string& path);
    static void setMissingFileNotice(bool enabled);
    static bool missingFileNotice();

    static std::optional<std::string> readFromZip(const std::string& zipPath, const std::string& member);

    // Replaces the file in one step, by renaming a complete copy over it, so that a kill cannot leave it truncated.
    static bool write(const std::string& path, std::string_view bytes, Access access = Access::Everyone);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool createFolder(const std::string& folder);
};
} // namespace engine
