// A pointer that does not retain its Object and becomes null when the object is destroyed. It is for a member that
// points into a node tree which somebody else may take down.
#pragma once

#include "Engine/base/Object.h"

#include <cstddef>
#include <memory>

namespace engine
{

template <class T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : m_object(object)
    {
        if (object)
            m_life = object->lifeToken();
    }

    void reset() { *this = WeakRef(); }

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_life;
};

} // namespace engine
