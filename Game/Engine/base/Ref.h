// A pointer that retains the Object it points at. It converts to and from a plain pointer, so functions take and
// return plain pointers and only members that own are Refs.
#pragma once

#include "Engine/base/Object.h"

#include <type_traits>
#include <utility>

namespace engine
{

template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(T* object) : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.get())
    {
    }

    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over the reference that `new` gave the caller.
    static Ref adopt(T* object)
    {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    void reset()
    {
        if (T* object = std::exchange(m_object, nullptr))
            object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

// A new object held by the result alone, without a detour through the autorelease pool.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace engine
