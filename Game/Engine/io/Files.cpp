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
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace engine
{
namespace
{
constexpr std::size_t kChunkSize = 16 * 1024;
constexpr std::size_t kLargestZipMember = 256 * 1024 * 1024;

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

std::optional<std::string> readWhole(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;

    std::string bytes;
    std::array<char, kChunkSize> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        bytes.append(chunk.data(), count);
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

std::optional<std::string> Files::read(const std::string& path)
{
    const std::optional<std::string> location = locate(path);
    std::optional<std::string> bytes = location ? readWhole(*location) : std::nullopt;
    if (!bytes && !isAbsolute(path) && missingFileNotice())
        MissingContent::file(path);
    return bytes;
}

void Files::setMissingFileNotice(bool enabled)
{
    settings().missingFileNotice = enabled;
}

bool Files::missingFileNotice()
{
    return settings().missingFileNotice;
}

std::optional<std::string> Files::readFromZip(const std::string& zipPath, const std::string& member)
{
    constexpr int kCaseSensitive = 1;
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(fullPath(zipPath).c_str()), &unzClose);
    if (!zip || unzLocateFile(zip.get(), member.c_str(), kCaseSensitive) != UNZ_OK ||
        unzOpenCurrentFile(zip.get()) != UNZ_OK)
        return std::nullopt;

    std::string bytes;
    std::array<char, kChunkSize> chunk;
    int count = 0;
    while (bytes.size() <= kLargestZipMember && (count = unzReadCurrentFile(zip.get(), chunk.data(), kChunkSize)) > 0)
        bytes.append(chunk.data(), count);

    // Closing the member is what checks its CRC.
    if (unzCloseCurrentFile(zip.get()) != UNZ_OK || count != 0)
        return std::nullopt;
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
