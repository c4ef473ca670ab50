/*
 * Follows objects through nested autorelease scopes by weak references, which go null as the
 * objects die; the end of a scope must free what was autoreleased in it and nothing older.
 */
#include "Engine/base/Object.h"
#include "Engine/base/WeakRef.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Autoreleases another object as it goes, as a node does with what it held.
class Holder : public Object
{
public:
    ~Holder() override { *made = make<Object>(); }
    // Must be set before the holder dies, as the destructor writes through it.
    WeakRef<Object>* made = nullptr;
};
} // namespace

TEST(AutoreleaseScopeTest, ReleasesOnlyWhatWasAutoreleasedWithinIt)
{
    Object* before = make<Object>();
    const WeakRef<Object> beforeLife(before);
    WeakRef<Object> dropped;
    WeakRef<Object> kept;
    WeakRef<Object> madeByDestructor;
    {
        const AutoreleaseScope scope;
        dropped = make<Object>();
        kept = make<Object>();
        // The scope takes back one reference; this second one carries the object out and is
        // released at the end.
        kept->retain();
        auto* holder = make<Holder>();
        holder->made = &madeByDestructor;
        {
            const AutoreleaseScope inner;
            make<Object>();
        }
        EXPECT_TRUE(dropped.get());
    }
    EXPECT_FALSE(dropped.get());
    EXPECT_FALSE(madeByDestructor.get());
    ASSERT_TRUE(kept.get());
    EXPECT_EQ(kept->referenceCount(), 1);
    EXPECT_TRUE(beforeLife.get());

    drainAutoreleasePool();
    EXPECT_FALSE(beforeLife.get());
    kept->release();
}
