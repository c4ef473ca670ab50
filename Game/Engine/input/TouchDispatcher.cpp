/*
 * Keeps delegates sorted by key and routes each finger's events to the handlers that claimed it.
 * Callbacks may add, remove or destroy delegates, so during a dispatch additions and removals are
 * queued and a dead delegate's handler is only blanked; the end of the outermost Dispatch applies
 * it all. Claims are recorded by finger id in touchBegan and taken away in finish.
 */
#include "Engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine
{
namespace
{

// Holds a delegate that is also an Object across its callback, so that dropping its last other
// reference there can't destroy it in mid-call. Other delegates give a null reference.
Ref<Object> keepAlive(TouchDelegate* delegate)
{
    return dynamic_cast<Object*>(delegate);
}

} // namespace

// While one exists, the list of handlers keeps its length and order.
class TouchDispatcher::Dispatch
{
public:
    // A depth rather than a flag, because a callback may start another dispatch inside this one.
    explicit Dispatch(TouchDispatcher& dispatcher) : m_dispatcher(dispatcher) { ++dispatcher.m_dispatchDepth; }
    ~Dispatch()
    {
        --m_dispatcher.m_dispatchDepth;
        m_dispatcher.applyChanges();
    }

private:
    TouchDispatcher& m_dispatcher;
};

TouchDispatcher& TouchDispatcher::shared()
{
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority, bool swallows)
{
    if (!delegate)
        return;
    m_changes.push_back({{delegate, priority, swallows}, /*adds*/ true});
    applyChanges();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    m_changes.push_back({{delegate}, /*adds*/ false});
    applyChanges();
}

void TouchDispatcher::forget(const TouchDelegate* delegate)
{
    const auto place = m_places.find(delegate);
    // A new delegate may be created at the same address before the dispatch ends. This count
    // separates the dead one's changes from those of its successor.
    if (m_dispatchDepth > 0)
        m_changesBeforeDeath[delegate] = m_changes.size();
    if (place == m_places.end())
        return;
    if (m_dispatchDepth > 0)
    {
        // The dispatch may stand at it.
        m_handlers.at(place->second) = Handler();
        m_dead.push_back(place->second);
    }
    else
        m_handlers.erase(place->second);
    m_places.erase(place);
}

void TouchDispatcher::applyChanges()
{
    if (m_dispatchDepth > 0)
        return;

    for (const Key& key : std::exchange(m_dead, {}))
        m_handlers.erase(key);
    const std::vector<Change> changes = std::exchange(m_changes, {});
    const auto died = std::exchange(m_changesBeforeDeath, {});
    for (std::size_t index = 0; index < changes.size(); ++index)
    {
        const Handler& handler = changes[index].handler;
        // If two changes were queued at the death, indexes 0 and 1 are skipped for this address,
        // while index 2 belongs to a successor and is applied.
        if (const auto death = died.find(handler.delegate); death != died.end() && index < death->second)
            continue;
        const auto place = m_places.find(handler.delegate);
        if (!changes[index].adds && place != m_places.end())
        {
            m_handlers.erase(place->second);
            m_places.erase(place);
        }
        else if (changes[index].adds && place == m_places.end())
        {
            // The negated count sorts newer handlers first among equal priorities: the first
            // arrival at priority 0 gets (0, -1), the second (0, -2).
            const Key key(handler.priority, -++m_arrivals);
            m_handlers.emplace(key, handler);
            m_places.emplace(handler.delegate, key);
        }
    }
}

void TouchDispatcher::touchBegan(int id, const Point& location)
{
    // The host may have lost the end of an earlier touch of this finger.
    touchCancelled(id);

    const Ref<Touch> touch = m_touches[id] = makeRef<Touch>(id, location);
    const Dispatch dispatch(*this);
    for (auto& [key, handler] : m_handlers)
    {
        // Read before the callback: if the delegate dies in it, the handler is blanked, yet a
        // claimed touch must still be swallowed.
        const bool swallows = handler.swallows;
        const Ref<Object> receiver = keepAlive(handler.delegate);
        if (!handler.delegate || !handler.delegate->onTouchBegan(touch))
            continue;
        if (handler.delegate)
            handler.claimedIds.push_back(id);
        if (swallows)
            break;
    }
}

void TouchDispatcher::touchMoved(int id, const Point& location)
{
    const auto entry = m_touches.find(id);
    if (entry == m_touches.end())
        return;

    // Keeps the touch alive if a callback ends or cancels it and so drops it from the map.
    const Ref<Touch> touch = entry->second;
    touch->moveTo(location);
    const Dispatch dispatch(*this);
    for (const auto& [key, handler] : m_handlers)
    {
        // A blanked handler has no claimed ids, so this test also keeps null delegates from being
        // called.
        if (std::count(handler.claimedIds.begin(), handler.claimedIds.end(), id) == 0)
            continue;
        const Ref<Object> receiver = keepAlive(handler.delegate);
        handler.delegate->onTouchMoved(touch);
    }
}

void TouchDispatcher::touchEnded(int id, const Point& location)
{
    if (const auto entry = m_touches.find(id); entry != m_touches.end())
        entry->second->moveTo(location);
    finish(id, &TouchDelegate::onTouchEnded);
}

void TouchDispatcher::touchCancelled(int id)
{
    finish(id, &TouchDelegate::onTouchCancelled);
}

void TouchDispatcher::cancelAllTouches()
{
    // The map's start is looked up anew each time, since callbacks may change the map.
    while (!m_touches.empty())
        touchCancelled(m_touches.begin()->first);
}

void TouchDispatcher::finish(int id, void (TouchDelegate::*callback)(Touch*))
{
    // Taken out before the callbacks, so a nested end or cancel of the same id finds nothing. The
    // extracted entry holds the touch until the return.
    const auto entry = m_touches.extract(id);
    if (!entry)
        return;

    const Dispatch dispatch(*this);
    for (auto& [key, handler] : m_handlers)
    {
        if (std::erase(handler.claimedIds, id) == 0)
            continue;
        const Ref<Object> receiver = keepAlive(handler.delegate);
        (handler.delegate->*callback)(entry.mapped());
    }
}

} // namespace engine
