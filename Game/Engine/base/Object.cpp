#include "Engine/base/Object.h"

#include <cassert>
#include <vector>

namespace engine
{
namespace
{

std::vector<Object*>& autoreleasePool()
{
    static auto* pool = new std::vector<Object*>;
    return *pool;
}

} // namespace

void Object::release()
{
    assert(m_referenceCount > 0);
    if (m_referenceCount > 1)
    {
        --m_referenceCount;
        return;
    }
    m_lifeToken.reset();
    // The count stays at one, so that a destructor which briefly retains its own object does not delete it twice.
    delete this;
}

void Object::autorelease()
{
    autoreleasePool().push_back(this);
}

std::weak_ptr<void> Object::lifeToken()
{
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<char>();
    return m_lifeToken;
}

void drainAutoreleasePool()
{
    // Destructors may autorelease further objects.
    while (!autoreleasePool().empty())
    {
        for (Object* object : std::exchange(autoreleasePool(), {}))
            object->release();
    }
}

AutoreleaseScope::AutoreleaseScope() : m_mark(autoreleasePool().size()) {}

AutoreleaseScope::~AutoreleaseScope()
{
    // Destructors may autorelease further objects, which go too. After a drain within the scope there may be fewer
    // than the mark.
    std::vector<Object*>& pool = autoreleasePool();
    while (pool.size() > m_mark)
    {
        const std::vector<Object*> made(pool.begin() + static_cast<std::ptrdiff_t>(m_mark), pool.end());
        pool.resize(m_mark);
        for (Object* object : made)
            object->release();
    }
}

} // namespace engine
