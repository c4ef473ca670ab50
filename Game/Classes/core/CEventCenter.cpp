#include "core/CEventCenter.h"

#include "core/ChaSingleton.h"

#include <map>

namespace
{
// The events that carry one kind of argument.
template <class... Args>
class EventMap : public ChaSingleton<EventMap<Args...>>
{
public:
    using Callback = std::function<void(const Args&...)>;

    void add(const std::string& name, const void* owner, Callback callback)
    {
        m_events[name][owner] = std::move(callback);
    }

    void remove(const void* owner)
    {
        for (auto& [name, callbacks] : m_events)
            callbacks.erase(owner);
    }

    void remove(const std::string& name, const void* owner)
    {
        if (const auto event = m_events.find(name); event != m_events.end())
            event->second.erase(owner);
    }

    void dispatch(const std::string& name, const Args&... arguments) const
    {
        const auto event = m_events.find(name);
        if (event == m_events.end())
            return;

        // A callback may change the owners, so the next one is looked up anew after each call.
        const auto& callbacks = event->second;
        for (auto next = callbacks.begin(); next != callbacks.end();)
        {
            const auto [owner, callback] = *next;
            if (callback)
                callback(arguments...);
            next = callbacks.upper_bound(owner);
        }
    }

private:
    // A name stays when its last owner leaves: there are few, and a dispatch may be standing on it.
    std::map<std::string, std::map<const void*, Callback>> m_events;
};

using PlainEvents = EventMap<>;
using IntegerEvents = EventMap<int>;
} // namespace

void CEventCenter::Register(const std::string& name, const void* owner, std::function<void()> callback)
{
    PlainEvents::singleton()->add(name, owner, std::move(callback));
}

void CEventCenter::Register(const std::string& name, const void* owner, std::function<void(const int&)> callback)
{
    IntegerEvents::singleton()->add(name, owner, std::move(callback));
}

void CEventCenter::Dispatch(const std::string& name)
{
    PlainEvents::singleton()->dispatch(name);
}

void CEventCenter::Dispatch(const std::string& name, int argument)
{
    IntegerEvents::singleton()->dispatch(name, argument);
}

void CEventCenter::UnRegister(const void* owner)
{
    PlainEvents::singleton()->remove(owner);
    IntegerEvents::singleton()->remove(owner);
}

void CEventCenter::UnRegister(const std::string& name, const void* owner)
{
    PlainEvents::singleton()->remove(name, owner);
    IntegerEvents::singleton()->remove(name, owner);
}
