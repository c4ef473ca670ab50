/*
 * Keeps a flat list of owner, name and callback, and calls the callbacks that match a posted name
 * in the order they were added.
 */
#include "Engine/base/NotificationCenter.h"

namespace engine
{

NotificationCenter& NotificationCenter::shared()
{
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const void* owner, std::string_view name, std::function<void()> callback)
{
    if (Observer* observer = find(owner, name))
        observer->callback = std::move(callback);
    else
        m_observers.push_back({owner, std::string(name), std::move(callback)});
}

void NotificationCenter::removeAllObservers(const void* owner)
{
    std::erase_if(m_observers, [owner](const Observer& observer) { return observer.owner == owner; });
}

void NotificationCenter::post(std::string_view name)
{
    // Walks a copy, since a callback may change the list. An observer added meanwhile waits for
    // the next post, and the lookup skips one that was removed before its turn.
    for (const Observer& observer : std::vector(m_observers))
    {
        if (observer.name == name && find(observer.owner, name))
            observer.callback();
    }
}

NotificationCenter::Observer* NotificationCenter::find(const void* owner, std::string_view name)
{
    for (Observer& observer : m_observers)
    {
        if (observer.owner == owner && observer.name == name)
            return &observer;
    }
    return nullptr;
}

} // namespace engine
