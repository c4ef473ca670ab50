// Offers each new touch to the registered delegates, lowest priority first and the newest first among equals, and sends
// the rest of it to those that claimed it. Delegates are not retained; a counted one survives its own callback.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/input/Touch.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine
{

class TouchDispatcher
{
public:
    static TouchDispatcher& shared();

    // Changes made during a dispatch apply after it, in order. Adding a delegate twice changes nothing.
    // A swallowing delegate hides the touches that it claims from those after it.
    void addDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);

    // For the host. Locations are design points, y up; the id tells fingers apart.
    void touchBegan(int id, const Point& location);
    void touchMoved(int id, const Point& location);
    void touchEnded(int id, const Point& location);
    void touchCancelled(int id);
    void cancelAllTouches();

private:
    friend class TouchDelegate;
    class Dispatch;

    struct Handler
    {
        // Null once the delegate has died.
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        std::vector<int> claimedIds{};
    };

    struct Change
    {
        Handler handler;
        bool adds = false;
    };

    // By priority, then the newest first.
    using Key = std::pair<int, std::int64_t>;

    void forget(const TouchDelegate* delegate);
    void applyChanges();
    void finish(int id, void (TouchDelegate::*callback)(Touch*));

    // Each change finds its handler by its delegate: a dialog of thousands of buttons once walked all the handlers
    // for each one that came or went.
    std::map<Key, Handler> m_handlers;
    std::unordered_map<const TouchDelegate*, Key> m_places;
    std::int64_t m_arrivals = 0;
    std::vector<Change> m_changes;
    // During a dispatch: the handlers of delegates that died, and for each such delegate how many changes were asked
    // before it died, which die with it.
    std::vector<Key> m_dead;
    std::unordered_map<const TouchDelegate*, std::size_t> m_changesBeforeDeath;
    std::map<int, Ref<Touch>> m_touches;
    int m_dispatchDepth = 0;
};

} // namespace engine
