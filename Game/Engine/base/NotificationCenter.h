// Named broadcasts. Observers are not retained, and may come and go while a notification is being posted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Posted after a lost GL context has been replaced.
inline constexpr std::string_view kEventComeToForeground = "event_come_to_foreground";

class NotificationCenter
{
public:
    static NotificationCenter& shared();

    // An owner observes a name once; adding it again replaces the callback.
    void addObserver(const void* owner, std::string_view name, std::function<void()> callback);
    void removeAllObservers(const void* owner);

    void post(std::string_view name);

private:
    struct Observer
    {
        const void* owner;
        std::string name;
        std::function<void()> callback;
    };

    Observer* find(const void* owner, std::string_view name);

    std::vector<Observer> m_observers;
};

} // namespace engine
