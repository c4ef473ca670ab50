// Finds, reads and writes files. A relative path is tried under each search path in turn; a search path that is itself
// relative is tried under each content root, the folders that stand for the app's package. For the main thread only,
// but for reads and writes by absolute path.
#pragma once

#include <cstddef>
#include <functional>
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

    // What a file is read for, which bounds how large it may be: far larger than any of the game's own, and small
    // enough that the file, read whole and decoded, leaves the process far from exhausting memory.
    enum class Kind
    {
        Text,
        Picture,
        Sound,
        Font,
        Data
    };
    // In bytes.
    static std::size_t largest(Kind kind);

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
    // as missing content; absolute paths name the client's own files, which come and go. A file larger than its kind
    // allows is refused by its size before it is read: the first refusal of each file is logged, and recorded as a
    // fault of the content for a relative path.
    static std::optional<std::string> read(const std::string& path, Kind kind = Kind::Data);
    // For any thread, by full path, for a read ahead of what a read is to ask for: the whole file, once `admits` has
    // agreed to its size, asked of the open file before anything is read. Nothing is logged or recorded: a file that is
    // not admitted, is larger than its kind allows, or grows past the size admitted gives nothing, and is left to the
    // read that is to come, which names it.
    static std::optional<std::string> readAhead(const std::string& fullPath, Kind kind,
                                                const std::function<bool(std::size_t)>& admits);
    // Whether the last read of the file was refused for its size, so that a caller need not name it again.
    static bool refused(const std::string& path);
    static void setMissingFileNotice(bool enabled);
    static bool missingFileNotice();

    // A member larger than its kind allows is refused as a file is, by the size that the zip gives it and again by the
    // bytes that it unpacks to.
    static std::optional<std::string> readFromZip(const std::string& zipPath, const std::string& member,
                                                  Kind kind = Kind::Data);

    // Replaces the file in one step, by renaming a complete copy over it, so that a kill cannot leave it truncated.
    static bool write(const std::string& path, std::string_view bytes, Access access = Access::Everyone);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool createFolder(const std::string& folder);
};
} // namespace engine
