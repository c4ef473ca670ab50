/*
 * Turns each miss into a line of text and notes it once a run. A set remembers what was seen,
 * while a separate list holds what take() has not yet handed out; one mutex guards both.
 */
#include "Engine/base/MissingContent.h"

#include "Engine/base/Log.h"

#include <mutex>
#include <unordered_set>
#include <utility>

namespace engine
{
namespace
{
// The sample content misses none; content that lacks a whole table, a few hundred.
constexpr std::size_t kMostMisses = 10'000;

struct Misses
{
    std::mutex mutex;
    std::unordered_set<std::string> seen;
    std::vector<std::string> fresh;
    bool full = false;
};

Misses& misses()
{
    static auto* instance = new Misses;
    return *instance;
}

bool record(std::string miss)
{
    const std::scoped_lock lock(misses().mutex);
    Misses& all = misses();
    // Once 10,000 are seen, a known miss still falls through to the duplicate check, while a new
    // one is refused. The first refusal adds the closing fault, later ones nothing.
    if (all.seen.size() >= kMostMisses && !all.seen.contains(miss))
    {
        if (!std::exchange(all.full, true))
        {
            logError("More than %zu pieces of content are missing; the rest go unnamed.", kMostMisses);
            all.fresh.push_back("fault content: more than " + std::to_string(kMostMisses) + " misses");
        }
        return false;
    }
    if (!all.seen.insert(miss).second)
        return false;
    // Comes before the string is moved away, and runs with the mutex held, so nothing that logging
    // calls may report a miss.
    log("Missing %s", miss.c_str());
    all.fresh.push_back(std::move(miss));
    return true;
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

bool MissingContent::text(std::string_view key)
{
    return record(std::string("text ").append(key));
}

void MissingContent::fault(std::string_view path, std::string_view problem)
{
    record(std::string("fault ").append(path).append(": ").append(problem));
}

std::vector<std::string> MissingContent::take()
{
    const std::scoped_lock lock(misses().mutex);
    // Only the list is emptied; the set stays, so a miss handed out before does not come back.
    return std::exchange(misses().fresh, {});
}
} // namespace engine
