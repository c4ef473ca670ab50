// The base of a subject with listeners of one interface. Listeners are kept once each, in registration order, and are
// not owned; they may come and go while they are being notified.
#pragma once

#include "core/SSList.h"

template <class T>
class VectorRegister
{
public:
    virtual ~VectorRegister() = default;

    // False when the listener is registered already.
    bool RegListener(T* listener)
    {
        if (!m_listeners.addUnique(listener))
            return false;
        onRegListener(listener);
        return true;
    }

    // False when the listener is not registered.
    bool UnRegListener(T* listener)
    {
        if (!m_listeners.remove(listener))
            return false;
        onUnRegListener(listener);
        return true;
    }

    const SSList<T*>& listeners() const { return m_listeners; }

    // notifyListeners(&IBattleListener::onBattle, event, param);
    template <class Method, class... Args>
    void notifyListeners(Method method, Args&&... args) const
    {
        for (T* listener : m_listeners)
            (listener->*method)(args...);
    }

protected:
    virtual void onRegListener(T*) {}
    virtual void onUnRegListener(T*) {}

    // Forgets every listener without calling onUnRegListener.
    void clearListeners() { m_listeners.clear(); }

private:
    SSList<T*> m_listeners;
};
