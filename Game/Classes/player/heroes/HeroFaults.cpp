#include "player/heroes/HeroFaults.h"

#include "core/Log.h"

#include <utility>

namespace
{
// A record holds at most 16 soldiers and one quality and star; its ids are single bytes.
constexpr size_t kMostFaultsNamed = 256;
} // namespace

bool HeroFaults::isNew(const std::string& fault)
{
    if (m_named.size() >= kMostFaultsNamed)
    {
        if (!m_named.contains(fault) && !std::exchange(m_silenced, true))
            LOG_ERROR("%zu faults of a hero's record are named; the others are not\n", kMostFaultsNamed);
        return false;
    }
    return m_named.insert(fault).second;
}
