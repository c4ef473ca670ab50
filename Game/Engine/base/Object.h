// The base of everything that is shared by counting: nodes, actions, textures. An object starts with one reference,
// which belongs to whoever wrote `new`; make() and create() hand that one to the autorelease pool.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine
{

class Object
{
public:
    Object() = default;
    virtual ~Object() = default;

    // A copy is a new object with a count of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

    void retain() { ++m_referenceCount; }
    void release();
    // Gives up one reference at the end of the frame.
    void autorelease();
    int referenceCount() const { return m_referenceCount; }
    // Expires when the last reference goes; WeakRef watches it.
    std::weak_ptr<void> lifeToken();

private:
    int m_referenceCount = 1;
    std::shared_ptr<void> m_lifeToken;
};

// Releases everything that was autoreleased. The director does so after each frame.
void drainAutoreleasePool();

// Releases, when it ends, what was autoreleased while it stood; what was autoreleased before stays for the frame's
// end. For work that handles many independent pieces in one frame (the server's frames, a replay's records), so that
// what one piece made and nobody kept goes with that piece rather than piling up until the frame ends.
class AutoreleaseScope
{
public:
    AutoreleaseScope();
    ~AutoreleaseScope();
    AutoreleaseScope(const AutoreleaseScope&) = delete;
    AutoreleaseScope& operator=(const AutoreleaseScope&) = delete;

private:
    std::size_t m_mark;
};

// A new object that lives until the end of the frame unless somebody retains it.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// Like make(), for classes that are set up by `bool init(args...)`. Null when that fails.
template <class T, class... Args>
T* create(Args&&... args)
{
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
