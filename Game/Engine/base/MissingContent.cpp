#include "Engine/base/MissingContent.h"

#include "Engine/base/Log.h"

#include <mutex>
#include <unordered_set>
#include <utility>

namespace engine
{
namespace
{
struct Misses
{
    std::mutex mutex;
    std::unordered_set<std::string> seen;
    std::vector<std::string> fresh;
};

Misses& misses()
{
    static auto* instance = new Misses;
    return *instance;
}

void record(std::string miss)
{
    const std::scoped_lock lock(misses().mutex);
    if (!misses().seen.insert(miss).second)
        return;
    log("Missing %s", miss.c_str());
    misses().fresh.push_back(std::move(miss));
}
} // namespace

void MissingContent::file(std::string_view path)
{
    record(std::string("file ").append(path));
}

void MissingContent::member(std::string_view layout, std::string_view name)
{
    record(std::string("member ").append(layout).append(" ").append(name));
}

void MissingContent::text(std::string_view key)
{
    record(std::string("text ").append(key));
}

void MissingContent::fault(std::string_view path, std::string_view problem)
{
    record(std::string("fault ").append(path).append(": ").append(problem));
}

std::vector<std::string> MissingContent::take()
{
    const std::scoped_lock lock(misses().mutex);
    return std::exchange(misses().fresh, {});
}
} // namespace engine
