// Change callbacks kept by owner: each owner has at most one, and they are called in registration order or in the
// ascending order of the owners' addresses. A callback may register, remove or replace callbacks, or destroy the list:
// removed ones are not called any more, and new owners are first called by the next call.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

enum class CallbackOrder
{
    Registration,
    ByOwner,
};

template <class... Args>
class CallbackList
{
public:
    using Callback = std::function<void(Args...)>;

    explicit CallbackList(CallbackOrder order = CallbackOrder::Registration) : m_order(order) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() { clear(); }

    // An owner that has a callback already keeps its place.
    void set(const void* owner, Callback callback)
    {
        const auto found = find(owner);
        if (found != m_entries.end())
        {
            (*found)->callback = std::move(callback);
            return;
        }
        auto entry = std::make_shared<Entry>(Entry{owner, std::move(callback)});
        const auto place = m_order == CallbackOrder::ByOwner
                               ? std::ranges::upper_bound(m_entries, owner, std::less<const void*>(), &Entry::ownerOf)
                               : m_entries.end();
        m_entries.insert(place, std::move(entry));
    }

    // For lists where an owner's first callback stays. False, and nothing changes, when it has one or is null.
    bool add(const void* owner, Callback callback)
    {
        if (!owner || contains(owner))
            return false;
        set(owner, std::move(callback));
        return true;
    }

    void remove(const void* owner)
    {
        const auto found = find(owner);
        if (found == m_entries.end())
            return;
        (*found)->callback = nullptr;
        m_entries.erase(found);
    }

    void clear()
    {
        for (const auto& entry : m_entries)
            entry->callback = nullptr;
        m_entries.clear();
    }

    bool contains(const void* owner) const { return find(owner) != m_entries.end(); }
    bool empty() const { return m_entries.empty(); }

    void call(Args... args) const
    {
        const auto entries = m_entries;
        for (const auto& entry : entries)
        {
            // A copy, as the callback may replace or remove itself.
            if (const Callback callback = entry->callback)
                callback(args...);
        }
    }

private:
    struct Entry
    {
        static const void* ownerOf(const std::shared_ptr<Entry>& entry) { return entry->owner; }

        const void* owner;
        Callback callback;
    };

    auto find(const void* owner) const
    {
        auto entry = m_entries.begin();
        while (entry != m_entries.end() && (*entry)->owner != owner)
            ++entry;
        return entry;
    }

    CallbackOrder m_order;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
