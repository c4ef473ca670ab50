#include "ui/text/FontFiles.h"

#include "Engine/base/Log.h"
#include "Engine/io/Files.h"
#include "core/SSString.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

namespace
{

constexpr const char* kPackagedFolder = "fonts/";
constexpr const char* kSystemFolder = "/system/fonts/";
constexpr const char* kPackagedFallback = "Arial";
constexpr const char* kSystemFallback = "DroidSansFallback";
constexpr const char* kExtension = ".ttf";
// The bytes of all the fonts kept together: far above the game's one font of 0.8 MB, or a few that cover every script
// at some 20 MB each.
constexpr std::uintmax_t kMostFontBytes = std::uintmax_t{256} << 20;

bool containsInAnyCase(const std::string& name, const char* part)
{
    return SSString(name).getLower().view().find(part) != std::string_view::npos;
}

std::string withExtension(const std::string& name)
{
    return containsInAnyCase(name, kExtension) ? name : name + kExtension;
}

// Asked before the file is read: one that would pass the whole is named once, and the next font of the list stands in.
bool fitsWith(const std::string& path, std::uintmax_t bytesKept)
{
    static auto& refused = *new std::set<std::string>;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(engine::Files::fullPath(path), error);
    if (error || bytesKept + size <= kMostFontBytes)
        return true;
    if (refused.insert(path).second)
        engine::logError("The font %s is not read: its %ju MB with the %ju MB of the fonts kept pass the %ju MB that "
                         "they may take together",
                         path.c_str(), size >> 20, bytesKept >> 20, kMostFontBytes >> 20);
    return false;
}

} // namespace

std::string FontFiles::packagedPath(const std::string& name)
{
    return (containsInAnyCase(name, kPackagedFolder) ? "" : kPackagedFolder) + withExtension(name);
}

std::string FontFiles::systemPath(const char* name)
{
    return kSystemFolder + withExtension(name ? name : kSystemFallback);
}

const std::string* FontFiles::find(const char* name)
{
    // Each file is kept once, however many names come to it: names that each fell back to a copy of their own made
    // as many copies as a table names fonts.
    static auto& byName = *new std::map<std::string, const std::string*>;
    static auto& byPath = *new std::map<std::string, std::string>;
    static std::uintmax_t bytesKept = 0;
    const std::string key = name ? name : "";
    if (const auto known = byName.find(key); known != byName.end())
        return known->second;

    for (const std::string& path :
         {packagedPath(key), systemPath(name), packagedPath(kPackagedFallback), systemPath(nullptr)})
    {
        if (const auto kept = byPath.find(path); kept != byPath.end())
            return byName[key] = &kept->second;
        if (!engine::Files::exists(path) || !fitsWith(path, bytesKept))
            continue;
        if (auto bytes = engine::Files::read(path, engine::Files::Kind::Font))
        {
            bytesKept += bytes->size();
            return byName[key] = &(byPath[path] = std::move(*bytes));
        }
    }
    return nullptr;
}
