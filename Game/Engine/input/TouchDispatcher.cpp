#include "Engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine
{
namespace
{

Ref<Object> keepAlive(TouchDelegate* delegate)
{
    return dynamic_cast<Object*>(delegate);
}

} // namespace

// While one exists, the list of handlers keeps its length and order.
class TouchDispatcher::Dispatch
{
public:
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
    std::erase_if(m_changes, [delegate](const Change& change) { return change.handler.delegate == delegate; });
    for (Handler& handler : m_handlers)
    {
        if (handler.delegate == delegate)
            handler = Handler();
    }
}

void TouchDispatcher::applyChanges()
{
    if (m_dispatchDepth > 0)
        return;

    std::erase_if(m_handlers, [](const Handler& handler) { return !handler.delegate; });
    for (const Change& change : std::exchange(m_changes, {}))
    {
        const auto isSame = [&](const Handler& other) { return other.delegate == change.handler.delegate; };
        const auto isNotAhead = [&](const Handler& other) { return other.priority >= change.handler.priority; };
        if (!change.adds)
            std::erase_if(m_handlers, isSame);
        else if (std::none_of(m_handlers.begin(), m_handlers.end(), isSame))
            m_handlers.insert(std::find_if(m_handlers.begin(), m_handlers.end(), isNotAhead), change.handler);
    }
}

void TouchDispatcher::touchBegan(int id, const Point& location)
{
    // The host may have lost the end of an earlier touch of this finger.
    touchCancelled(id);

    const Ref<Touch> touch = m_touches[id] = makeRef<Touch>(id, location);
    const Dispatch dispatch(*this);
    for (Handler& handler : m_handlers)
    {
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

    const Ref<Touch> touch = entry->second;
    touch->moveTo(location);
    const Dispatch dispatch(*this);
    for (const Handler& handler : m_handlers)
    {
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
    while (!m_touches.empty())
        touchCancelled(m_touches.begin()->first);
}

void TouchDispatcher::finish(int id, void (TouchDelegate::*callback)(Touch*))
{
    const auto entry = m_touches.extract(id);
    if (!entry)
        return;

    const Dispatch dispatch(*this);
    for (Handler& handler : m_handlers)
    {
        if (std::erase(handler.claimedIds, id) == 0)
            continue;
        const Ref<Object> receiver = keepAlive(handler.delegate);
        (handler.delegate->*callback)(entry.mapped());
    }
}

} // namespace engine
