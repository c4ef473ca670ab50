/*
 * Checks the containers that hold listeners, callbacks and registered types, above all when they
 * are changed while being walked or called. Most tests write a letter or word for each visit into
 * a string, so that one comparison covers both who was reached and in which order. The registries
 * are filled by two namespace-scope objects before the tests look anything up.
 */
#include "core/CallbackList.h"
#include "core/SSAutoObject.h"
#include "core/SSAutoProduct.h"
#include "core/VectorRegister.h"

#include <gmock/gmock.h>

namespace
{
// Walks the list "abcd", changing it whenever it stands on 'b'.
std::string walkWhileChanging(const std::function<void(SSList<char>&)>& change)
{
    SSList<char> list;
    for (const char letter : {'a', 'b', 'c', 'd'})
        list.push_back(letter);
    std::string visited;
    for (const char letter : list)
    {
        visited += letter;
        if (letter == 'b')
            change(list);
    }
    return visited;
}

struct Shape
{
    virtual ~Shape() = default;
};

struct Circle : Shape
{
};

// Constructing these objects registers Circle, under the key 7 in one registry and "circle" in the
// other.
const SSAutoProduct<int, Shape>::Registration<Circle> product(7);
const SSAutoObject<std::string, Shape>::Registration<Circle> object("circle");
} // namespace

TEST(SSList, AWalkSurvivesChanges)
{
    // Removing the current item does not skip the next one, and an item removed further ahead is
    // not visited.
    EXPECT_EQ(walkWhileChanging([](auto& list) { list.remove('b'); }), "abcd");
    EXPECT_EQ(walkWhileChanging([](auto& list) { list.remove('c'); }), "abd");
    EXPECT_EQ(walkWhileChanging([](auto& list) { list.remove('b') && list.remove('c'); }), "abd");
    // What is appended during the walk is still reached by it.
    EXPECT_EQ(walkWhileChanging([](auto& list) { list.push_back('e'); }), "abcde");
    // Put back at once, 'b' is not visited twice, whereas a new letter in its stead comes at the
    // end.
    EXPECT_EQ(walkWhileChanging([](auto& list) { list.remove('b') && list.addUnique('b'); }), "abcd");
    EXPECT_EQ(walkWhileChanging([](auto& list) { list.remove('b') && list.addUnique('x'); }), "abcdx");
    EXPECT_EQ(walkWhileChanging([](auto& list) { list.clear(); }), "ab");
}

TEST(SSList, GrowsByItsRuleAndReusesSlots)
{
    SSList<int> list;
    std::vector<int> capacities;
    for (int i = 0; i < 4097; ++i)
    {
        // push_back() returns the slot, which equals i as long as nothing has been removed.
        ASSERT_EQ(list.push_back(i), i);
        if (capacities.empty() || capacities.back() != list.capacity())
            capacities.push_back(list.capacity());
    }
    // The capacity doubles up to 4096 and then grows by 2048, so the 4097th item makes it 6144.
    EXPECT_THAT(capacities, testing::ElementsAre(32, 64, 128, 256, 512, 1024, 2048, 4096, 6144));

    // The freed slot 5 is used again, yet back() gives the item added last and not the one in the
    // highest slot.
    list.remove(5);
    EXPECT_EQ(list.push_back(-1), 5);
    EXPECT_EQ(list.back(), -1);
}

TEST(VectorRegister, KeepsAListenerOnceAndReportsRealChanges)
{
    // The hooks log real changes alone: the second registration and the second removal return
    // false and add nothing.
    struct Subject : VectorRegister<Shape>
    {
        void onRegListener(Shape*) override { log += '+'; }
        void onUnRegListener(Shape*) override { log += '-'; }
        std::string log;
    } subject;
    Shape listener;

    EXPECT_TRUE(subject.RegListener(&listener));
    EXPECT_FALSE(subject.RegListener(&listener));
    EXPECT_TRUE(subject.UnRegListener(&listener));
    EXPECT_FALSE(subject.UnRegListener(&listener));
    EXPECT_EQ(subject.log, "+-");
}

TEST(CallbackList, CallbacksMayChangeTheList)
{
    CallbackList<> list;
    // Just the addresses matter, as keys.
    const int owners[4] = {};
    std::string log;
    list.set(&owners[0], [&] {
        // The callback removes itself and goes on using its captures, so the list must keep it
        // alive until it returns.
        list.remove(&owners[0]);
        list.remove(&owners[1]);
        // An added callback waits for the next call, while a replacement takes effect in this one.
        // Owner 2 keeps its old place, ahead of owner 3, in the second call.
        list.set(&owners[3], [&] { log += "added "; });
        list.set(&owners[2], [&] { log += "replaced "; });
        log += "first ";
    });
    list.set(&owners[1], [&] { log += "removed "; });
    list.set(&owners[2], [&] { log += "old "; });

    list.call();
    list.call();
    EXPECT_EQ(log, "first replaced replaced added ");
}

TEST(CallbackList, MayCallInTheOrderOfTheOwners)
{
    const int owners[3] = {};
    std::string log;
    CallbackList<> byOwner(CallbackOrder::ByOwner);
    CallbackList<> byRegistration;
    for (const int index : {2, 0, 1})
    {
        const auto callback = [&log, index] { log += std::to_string(index); };
        byOwner.set(&owners[index], callback);
        byRegistration.set(&owners[index], callback);
    }
    // Replacing does not add a second entry: by owner the result is 0, 1, r, and the other list
    // still gives 2, 0, 1.
    byOwner.set(&owners[2], [&log] { log += "r"; });

    byOwner.call();
    byRegistration.call();
    EXPECT_EQ(log, "01r201");
}

TEST(CallbackList, ACallbackMayDestroyTheList)
{
    auto list = std::make_unique<CallbackList<int>>();
    const int owners[2] = {};
    // This destroys the list in the middle of call(), which must then stop without touching its
    // members or the second callback.
    list->set(&owners[0], [&](int) { list.reset(); });
    list->set(&owners[1], [](int) { ADD_FAILURE(); });
    list->call(1);
}

TEST(Registries, KnowWhatJoinedAtLoad)
{
    const std::unique_ptr<Shape> made(SSAutoProduct<int, Shape>::create(7));
    EXPECT_NE(dynamic_cast<Circle*>(made.get()), nullptr);
    // The inner parentheses keep the macro from splitting its arguments at the comma of the
    // template list.
    EXPECT_EQ((SSAutoProduct<int, Shape>::create(8)), nullptr);
    EXPECT_NE((SSAutoObject<std::string, Shape>::find("circle")), nullptr);
    EXPECT_EQ((SSAutoObject<std::string, Shape>::find("square")), nullptr);
}
