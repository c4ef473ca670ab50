// Shared values by name, each with its size in bytes, roughly. Once they pass a budget together, those asked for the
// longest time ago make way; a value that someone still holds lives on with them. Not for several threads at once.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine
{

template <class T>
class SizedCache
{
public:
    explicit SizedCache(std::size_t mostBytes) : m_mostBytes(mostBytes) {}

    // Null when it is not kept. What is found becomes the last to make way.
    std::shared_ptr<const T> find(const std::string& key)
    {
        const auto found = m_places.find(key);
        if (found == m_places.end())
            return nullptr;
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->value;
    }

    // In place of what the key held. A value larger than the whole budget is not kept.
    void keep(const std::string& key, std::shared_ptr<const T> value, std::size_t bytes)
    {
        forget(key);
        if (bytes > m_mostBytes)
            return;
        m_entries.push_front({key, std::move(value), bytes});
        m_places.emplace(key, m_entries.begin());
        m_bytes += bytes;
        while (m_bytes > m_mostBytes)
            forget(m_entries.back().key);
    }

    void forget(const std::string& key)
    {
        const auto found = m_places.find(key);
        if (found == m_places.end())
            return;
        m_bytes -= found->second->bytes;
        m_entries.erase(found->second);
        m_places.erase(found);
    }

    void clear()
    {
        m_places.clear();
        m_entries.clear();
        m_bytes = 0;
    }

    std::size_t bytes() const { return m_bytes; }
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry
    {
        std::string key;
        std::shared_ptr<const T> value;
        std::size_t bytes;
    };
    using Entries = std::list<Entry>;

    std::size_t m_mostBytes;
    std::size_t m_bytes = 0;
    // The last asked for first.
    Entries m_entries;
    std::unordered_map<std::string, typename Entries::iterator> m_places;
};

} // namespace engine
