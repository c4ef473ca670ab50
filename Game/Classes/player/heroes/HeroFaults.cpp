#include "player/heroes/HeroFaults.h"

#include "core/Log.h"

#include <unordered_set>
#include <utility>

namespace
{
// The tables hold a few dozen heroes and soldiers; a record's ids are single bytes.
constexpr size_t kMostFaultsNamed = 4096;
} // namespace

bool isNewHeroFault(const std::string& fault)
{
    static auto* const named = new std::unordered_set<std::string>;
    static bool silenced = false;
    if (named->size() >= kMostFaultsNamed)
    {
        if (!std::exchange(silenced, true))
            LOG_ERROR("%zu faults of the heroes' records are named; the others are not\n", kMostFaultsNamed);
        return false;
    }
    return named->insert(fault).second;
}
