#include "Engine/io/Files.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine
{
namespace
{
constexpr std::size_t kChunkSize = 16 * 1024;
constexpr std::size_t kMegabyte = 1024 * 1024;

// A file is read whole, so that a sparse file of a gigabyte in a content folder, or in the writable folder, would take
// a gigabyte: each kind has a bound far above the largest file of that kind in the game.
struct KindBound
{
    std::size_t bytes;
    const char* name;
};

KindBound boundOf(Files::Kind kind)
{
    switch (kind)
    {
    case Files::Kind::Text:
        // The longest text, the text table, holds some 100 KB.
        return {16 * kMegabyte, "a text"};
    case Files::Kind::Picture:
        // The largest picture, a ground of 2738 x 2330, takes 1.3 MB; the pixels of a sheet of 4096 x 4096 stored raw
        // take 64 MB.
        return {128 * kMegabyte, "a picture"};
    case Files::Kind::Sound:
        // The longest music takes 1.7 MB; ten minutes of music stored raw take 106 MB.
        return {128 * kMegabyte, "a sound"};
    case Files::Kind::Font:
        // The font takes 0.8 MB; one that covers every script takes some 20 MB.
        return {64 * kMegabyte, "a font"};
    case Files::Kind::Data:
        break;
    }
    // Maps, masks and replays, of a few kilobytes; a replay unpacks to 64 MB at the most.
    return {64 * kMegabyte, "a file of data"};
}

// The files refused for their size at their last read, by full path, each logged when it was refused first.
struct Refusals
{
    std::mutex mutex;
    std::unordered_set<std::string> paths;
};

Refusals& refusals()
{
    static auto* instance = new Refusals;
    return *instance;
}

// True when the file was not refused before.
bool rememberRefusal(const std::string& fullPath)
{
    const std::scoped_lock lock(refusals().mutex);
    return refusals().paths.insert(fullPath).second;
}

void forgetRefusal(const std::string& fullPath)
{
    const std::scoped_lock lock(refusals().mutex);
    refusals().paths.erase(fullPath);
}

void refuse(const std::string& name, const std::string& fullPath, std::uintmax_t size, Files::Kind kind)
{
    if (!rememberRefusal(fullPath))
        return;
    const KindBound bound = boundOf(kind);
    logError("%s is not read: its %ju bytes are more than the %zu MB that %s may hold", name.c_str(), size,
             bound.bytes / kMegabyte, bound.name);
    if (!name.starts_with('/'))
        MissingContent::fault(name, "it is longer than the " + std::to_string(bound.bytes / kMegabyte) + " MB that " +
                                        bound.name + " may hold");
}

struct Settings
{
    std::vector<std::string> contentRoots{""};
    std::vector<std::string> searchPaths{""};
    std::string writablePath = "./";
    bool missingFileNotice = true;
    // Every sprite of a layout asks for its picture's full path, which would cost a system call per search path.
    std::unordered_map<std::string, std::string> foundPaths;
};

Settings& settings()
{
    static auto* instance = new Settings;
    return *instance;
}

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool isAbsolute(const std::string& path)
{
    return path.starts_with('/');
}

bool isFile(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string asFolder(const std::string& path)
{
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

std::string absoluteFolder(const std::string& path)
{
    std::error_code ignored;
    return asFolder(std::filesystem::absolute(path, ignored).string());
}

std::optional<std::string> locate(const std::string& path)
{
    if (isAbsolute(path))
        return isFile(path) ? std::optional(path) : std::nullopt;

    static const std::vector<std::string> noRoot{""};
    for (const std::string& folder : settings().searchPaths)
    {
        for (const std::string& root : isAbsolute(folder) ? noRoot : settings().contentRoots)
        {
            if (std::string candidate = root + folder + path; isFile(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

// The size is asked of the open file, so that it is the size of what is read; a file that grows meanwhile is read up
// to one byte past the bound at the most. `tooLarge` is what was found of a larger one. Once `admits` has agreed to the
// size, the file is read no further than that.
std::optional<std::string> readWhole(const std::string& path, std::size_t most, std::uintmax_t& tooLarge,
                                     const std::function<bool(std::size_t)>& admits = {})
{
    const File file(std::fopen(path.c_str(), "rb"));
    struct stat status = {};
    if (!file || fstat(fileno(file.get()), &status) != 0)
        return std::nullopt;
    if (const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0)); size > most)
    {
        tooLarge = size;
        return std::nullopt;
    }
    if (admits)
    {
        if (!admits(static_cast<std::size_t>(status.st_size)))
            return std::nullopt;
        most = static_cast<std::size_t>(status.st_size);
    }

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, kChunkSize> chunk;
    while (const std::size_t count =
               std::fread(chunk.data(), 1, std::min(chunk.size(), most + 1 - bytes.size()), file.get()))
    {
        bytes.append(chunk.data(), count);
        if (bytes.size() > most)
        {
            tooLarge = bytes.size();
            return std::nullopt;
        }
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

// Takes over the descriptor.
bool writeAndClose(int descriptor, std::string_view bytes, Files::Access access)
{
    const File file(fdopen(descriptor, "wb"));
    if (!file)
    {
        close(descriptor);
        return false;
    }
    const mode_t mode = S_IRUSR | S_IWUSR | (access == Files::Access::Everyone ? S_IRGRP | S_IROTH : 0);
    return fchmod(descriptor, mode) == 0 &&
           (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
}

// The directory of the zip read last, by name: a package unpacked a member at a time searched the whole directory
// from its start for each. One zip is kept, made anew when its file changes.
struct ZipDirectory
{
    std::mutex mutex;
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::unordered_map<std::string, unz64_file_pos> places;
};

ZipDirectory& zipDirectory()
{
    static auto* directory = new ZipDirectory;
    return *directory;
}

// Makes the member the zip's current one, as unzLocateFile does: the first of that name.
bool locateInZip(unzFile zip, const std::string& zipFullPath, const std::string& member)
{
    constexpr int kCaseSensitive = 1;
    constexpr std::size_t kLongestName = 0xFFFF;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(zipFullPath, error);
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(zipFullPath, error);
    if (error)
        return unzLocateFile(zip, member.c_str(), kCaseSensitive) == UNZ_OK;

    ZipDirectory& directory = zipDirectory();
    const std::lock_guard lock(directory.mutex);
    if (directory.path != zipFullPath || directory.size != size || directory.written != written)
    {
        directory.places.clear();
        directory.path = zipFullPath;
        directory.size = size;
        directory.written = written;
        std::vector<char> name(kLongestName + 1);
        for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip))
        {
            unz_file_info64 info = {};
            unz64_file_pos place = {};
            if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
                unzGetFilePos64(zip, &place) != UNZ_OK)
                break;
            directory.places.try_emplace(
                std::string(name.data(), std::min<std::size_t>(info.size_filename, kLongestName)), place);
        }
    }
    const auto found = directory.places.find(member);
    return found != directory.places.end() && unzGoToFilePos64(zip, &found->second) == UNZ_OK;
}
} // namespace

void Files::setContentRoots(const std::vector<std::string>& folders)
{
    std::vector<std::string> roots(folders.size());
    std::ranges::transform(folders, roots.begin(), absoluteFolder);
    settings().contentRoots = std::move(roots);
    settings().foundPaths.clear();
}

const std::vector<std::string>& Files::searchPaths()
{
    return settings().searchPaths;
}

void Files::setSearchPaths(const std::vector<std::string>& folders)
{
    std::vector<std::string> paths(folders.size());
    std::ranges::transform(folders, paths.begin(), asFolder);
    if (std::ranges::find(paths, "") == paths.end())
        paths.emplace_back();
    settings().searchPaths = std::move(paths);
    settings().foundPaths.clear();
}

const std::string& Files::writablePath()
{
    return settings().writablePath;
}

void Files::setWritablePath(const std::string& folder)
{
    settings().writablePath = absoluteFolder(folder);
    createFolder(writablePath());
}

std::string Files::fullPath(const std::string& path)
{
    if (isAbsolute(path))
        return path;

    auto& foundPaths = settings().foundPaths;
    if (const auto found = foundPaths.find(path); found != foundPaths.end())
        return found->second;

    const std::optional<std::string> location = locate(path);
    return location ? foundPaths.emplace(path, *location).first->second : path;
}

bool Files::exists(const std::string& path)
{
    return locate(path).has_value();
}

std::size_t Files::largest(Kind kind)
{
    return boundOf(kind).bytes;
}

std::optional<std::string> Files::read(const std::string& path, Kind kind)
{
    const std::optional<std::string> location = locate(path);
    std::uintmax_t tooLarge = 0;
    std::optional<std::string> bytes = location ? readWhole(*location, largest(kind), tooLarge) : std::nullopt;
    if (tooLarge > 0)
    {
        refuse(path, *location, tooLarge, kind);
        return std::nullopt;
    }
    if (location)
        forgetRefusal(*location);
    if (!bytes && !isAbsolute(path) && missingFileNotice())
        MissingContent::file(path);
    return bytes;
}

std::optional<std::string> Files::readAhead(const std::string& fullPath, Kind kind,
                                            const std::function<bool(std::size_t)>& admits)
{
    std::uintmax_t tooLarge = 0;
    return isFile(fullPath) ? readWhole(fullPath, largest(kind), tooLarge, admits) : std::nullopt;
}

bool Files::refused(const std::string& path)
{
    const std::optional<std::string> location = locate(path);
    const std::scoped_lock lock(refusals().mutex);
    return location && refusals().paths.contains(*location);
}

void Files::setMissingFileNotice(bool enabled)
{
    settings().missingFileNotice = enabled;
}

bool Files::missingFileNotice()
{
    return settings().missingFileNotice;
}

std::optional<std::string> Files::readFromZip(const std::string& zipPath, const std::string& member, Kind kind)
{
    const std::string zipFullPath = fullPath(zipPath);
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(zipFullPath.c_str()), &unzClose);
    unz_file_info64 info = {};
    if (!zip || !locateInZip(zip.get(), zipFullPath, member) ||
        unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    const std::size_t most = largest(kind);
    const std::string name = zipPath + ": " + member;
    const std::string key = zipFullPath + ":" + member;
    if (info.uncompressed_size > most)
    {
        refuse(name, key, info.uncompressed_size, kind);
        return std::nullopt;
    }
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK)
        return std::nullopt;

    // The size in the zip's directory is the packer's word only: what the member unpacks to is counted too.
    std::string bytes;
    std::array<char, kChunkSize> chunk;
    int count = 0;
    while (bytes.size() <= most && (count = unzReadCurrentFile(zip.get(), chunk.data(), kChunkSize)) > 0)
        bytes.append(chunk.data(), count);
    if (bytes.size() > most)
    {
        unzCloseCurrentFile(zip.get());
        refuse(name, key, bytes.size(), kind);
        return std::nullopt;
    }

    // Closing the member is what checks its CRC.
    if (unzCloseCurrentFile(zip.get()) != UNZ_OK || count != 0)
        return std::nullopt;
    forgetRefusal(key);
    return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes, Access access)
{
    std::string draft = path + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor >= 0 && writeAndClose(descriptor, bytes, access) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;

    logError("Cannot write %s", path.c_str());
    if (descriptor >= 0)
        std::remove(draft.c_str());
    return false;
}

bool Files::createFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}
} // namespace engine
