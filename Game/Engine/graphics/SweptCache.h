// Counted objects by name, with a sweep that drops those nobody else holds, a few entries a call.
#pragma once

#include "Engine/base/Ref.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace engine
{

template <class T>
class SweptCache
{
public:
    T* find(std::string_view key) const
    {
        const auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : found->second.get();
    }

    // An entry that is already there stays.
    T* add(const std::string& key, Ref<T> object)
    {
        rewind();
        return m_entries.try_emplace(key, std::move(object)).first->second;
    }

    void remove(const std::string& key)
    {
        m_entries.erase(key);
        rewind();
    }

    int size() const { return static_cast<int>(m_entries.size()); }

    // The next sweep starts at the first entry.
    void rewind() { m_cursor = m_entries.end(); }

    // Goes on where the last sweep stopped, for at most `limit` and at most `stride` + 2 entries, and never past the
    // last one. True when it dropped any.
    bool sweep(int limit, int stride)
    {
        if (m_cursor == m_entries.end())
            m_cursor = m_entries.begin();

        const int sizeBefore = size();
        for (int left = std::min(limit, stride + 2); left > 0 && m_cursor != m_entries.end(); --left)
        {
            const bool unused = m_cursor->second->referenceCount() == 1;
            m_cursor = unused ? m_entries.erase(m_cursor) : std::next(m_cursor);
        }
        return size() < sizeBefore;
    }

    bool sweepAll()
    {
        rewind();
        return sweep(size(), size());
    }

private:
    using Entries = std::map<std::string, Ref<T>, std::less<>>;

    Entries m_entries;
    typename Entries::iterator m_cursor = m_entries.end();
};

} // namespace engine
