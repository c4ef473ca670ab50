// Tells whether a fault of a key, an effect's id, a record's or a property's name, is met for the first time, so that
// what plays or loads again and again is named once. Past a few thousand keys none is named any more.
#pragma once

#include <cstddef>
#include <functional>
#include <set>

namespace engine
{
template <class Key = int>
class OncePerKey
{
public:
    bool first(const Key& key) { return m_named.size() < kMostKeys ? m_named.insert(key).second : false; }

private:
    static constexpr std::size_t kMostKeys = 4096;
    std::set<Key, std::less<>> m_named;
};
} // namespace engine
