#include "ui/text/FontFiles.h"

#include "Engine/io/Files.h"
#include "core/SSString.h"

#include <map>

namespace
{

constexpr const char* kPackagedFolder = "fonts/";
constexpr const char* kSystemFolder = "/system/fonts/";
constexpr const char* kPackagedFallback = "Arial";
constexpr const char* kSystemFallback = "DroidSansFallback";
constexpr const char* kExtension = ".ttf";

bool containsInAnyCase(const std::string& name, const char* part)
{
    return SSString(name).getLower().view().find(part) != std::string_view::npos;
}

std::string withExtension(const std::string& name)
{
    return containsInAnyCase(name, kExtension) ? name : name + kExtension;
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
    const std::string key = name ? name : "";
    if (const auto known = byName.find(key); known != byName.end())
        return known->second;

    for (const std::string& path :
         {packagedPath(key), systemPath(name), packagedPath(kPackagedFallback), systemPath(nullptr)})
    {
        if (const auto kept = byPath.find(path); kept != byPath.end())
            return byName[key] = &kept->second;
        if (auto bytes =
                engine::Files::exists(path) ? engine::Files::read(path, engine::Files::Kind::Font) : std::nullopt)
            return byName[key] = &(byPath[path] = std::move(*bytes));
    }
    return nullptr;
}
