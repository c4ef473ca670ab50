// Tells whether a fault of a key, an effect's id or a record's, is met for the first time, so that what plays again
// and again through a battle is named once. Past a few thousand keys none is named any more.
#pragma once

#include <cstddef>
#include <set>

class OncePerKey
{
public:
    bool first(int key) { return m_named.size() < kMostKeys ? m_named.insert(key).second : false; }

private:
    static constexpr std::size_t kMostKeys = 4096;
    std::set<int> m_named;
};
