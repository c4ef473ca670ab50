/*
 * Checks how the bag turns server frames into a sorted, tabbed list of items and into calls to its
 * listeners. A frame with a whole list adds what is missing, while a frame for a single item adds,
 * changes or removes it. The fixture supplies the item table and records each listener call as
 * text, so a test can compare the exact sequence of changes. The last tests cover the limit on log
 * lines and the cost of a large bag.
 */
#include "PlayerDataTest.h"
#include "data/items/ItemConfigMgr.h"
#include "player/bag/BagManager.h"
#include "support/CostGrowth.h"
#include "support/LoggedLines.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class BagTest : public PlayerDataTest
{
protected:
    BagTest()
    {
        give("item", R"(<Items>
            <Item Id="1" ShowType="1" Type="1" Order="5"/>
            <Item Id="2" ShowType="1" Type="2" Order="5"/>
            <Item Id="3" ShowType="3" Type="1" Order="9"/>
            <Item Id="4" ShowType="5" Type="2" Order="7"/>
        </Items>)");
        bag.registerItemDataChanged(this, note("added"), note("removed"), note("changed"));
    }

    // The returned callback holds the fixture's pointer and appends to its list, for example
    // "added 1 x3" for three of item 1.
    BagManager::ItemCallback note(const std::string& what)
    {
        return [this, what](const ClientItemInfo* item) {
            changes.push_back(what + " " + std::to_string(item->id) + " x" + std::to_string(item->count));
        };
    }

    void setCount(int id, int count) { server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, id)); }

    BagManager& bag = *BagManager::singleton();
    std::vector<std::string> changes;
};
} // namespace

TEST_F(BagTest, TheListAddsOnlyKnownItemsThatAreNotThereYet)
{
    // Item 2 is already there with 6, so the list's entry for it is skipped and neither changes
    // the count nor calls a listener.
    setCount(2, 6);
    server.deliver(2401, "05000000 00000000 00000000 "
                         "0a000000 01000000 "
                         "09000000 02000000 "
                         "00000000 03000000 "
                         "01000000 63000000 "
                         "02000000 04000000");
    EXPECT_THAT(changes, ElementsAre("added 2 x6", "added 1 x10", "added 4 x2"));
    EXPECT_EQ(bag.getItemCount(2), 6);
    EXPECT_EQ(bag.getClientCount(), 3);
}

TEST_F(BagTest, GroupsItemsByTabInDisplayOrder)
{
    for (const int id : {2, 1, 4})
        setCount(id, 1);
    EXPECT_FALSE(bag.haveExpItem());
    setCount(3, 1);
    EXPECT_TRUE(bag.haveExpItem());

    // A higher Order comes first: 9 for item 3, then 7 for item 4. Items 1 and 2 tie at 5 and fall
    // back to the lower id, although 2 arrived first.
    EXPECT_THAT(bag.getClientItemIDList(), ElementsAre(3, 4, 1, 2));
    // Tabs go by ShowType, not Type: items 1 and 2 share a tab although their Type differs. Tab 5
    // lists all four items, not just item 4, whose ShowType is 5.
    EXPECT_THAT(bag.getClientItemIDListByType(1), ElementsAre(1, 2));
    EXPECT_THAT(bag.getClientItemIDListByType(2), IsEmpty());
    EXPECT_EQ(bag.getClientItemListByType(3).size(), 1u);
    EXPECT_EQ(bag.getClientItemListByType(5).size(), 4u);
}

TEST_F(BagTest, OnlyACountOfZeroRemovesAnItem)
{
    // Registering again for the same owner does not replace the first callbacks, so "second" never
    // shows up below.
    bag.registerItemDataChanged(this, note("second"), note("second"), note("second"));
    bag.setCurrentSelectedItemID(1);
    // Zero and -1 do nothing while the item is absent. Once it is there, -2 is stored as a change,
    // and zero removes it.
    for (const int count : {0, -1, 3, -2, 0})
        setCount(1, count);
    EXPECT_THAT(changes, ElementsAre("added 1 x3", "changed 1 x-2", "removed 1 x0"));
    EXPECT_THAT(bag.getClientItemIDListByType(1), IsEmpty());
    // Removal leaves the selected id in place, so the id can be set while the item behind it is
    // null.
    EXPECT_EQ(bag.getCurrentSelectedItem(), nullptr);
    EXPECT_EQ(bag.getCurrentSelectedItemID(), 1);
}

TEST_F(BagTest, AReloadDropsItemsSelectionAndListenersButStillHearsTheServer)
{
    setCount(1, 3);
    bag.setCurrentSelectedItemID(1);
    reload();
    // The bag takes this item in, yet no line is added to the changes, because the reload dropped
    // the listener.
    setCount(2, 1);
    EXPECT_THAT(bag.getClientItemIDList(), ElementsAre(2));
    EXPECT_EQ(bag.getCurrentSelectedItemID(), 0);
    EXPECT_THAT(changes, ElementsAre("added 1 x3"));
}

// Each unknown or repeated item of a list is named; past a bound for each fault in a frame, the rest are counted.
TEST_F(BagTest, AListNamesEachFaultyItemUpToABound)
{
    setCount(1, 3);
    std::string log = logOf([&] {
        server.deliver(2401, "04000000 00000000 00000000 "
                             "01000000 e8030000 "
                             "01000000 01000000 "
                             "01000000 e9030000 "
                             "01000000 01000000");
    });
    EXPECT_EQ(linesHolding(log, "could not found item base info in config manager, id: [1000]"), 1);
    EXPECT_EQ(linesHolding(log, "could not found item base info in config manager, id: [1001]"), 1);
    EXPECT_EQ(linesHolding(log, "item was exist what id is [1], insert failed"), 2);
    EXPECT_EQ(linesHolding(log, "more items of the bag"), 0);

    MessageWriter list = serverFrame(2401, 16 + 8 * 200);
    list.i32(4, 200);
    // The first 100 entries are unknown ids from 1000 to 1099, the other 100 repeat item 1. Each
    // fault has its own bound of 64, so 1063 is the last id named and 36 of each kind are left to
    // count.
    for (int entry = 0; entry < 200; ++entry)
        list.i32(16 + 8 * entry, 1).i32(20 + 8 * entry, entry < 100 ? 1000 + entry : 1);
    log = logOf([&] { server.deliver(list); });

    EXPECT_EQ(linesHolding(log, "could not found item base info"), 64);
    EXPECT_EQ(linesHolding(log, "could not found item base info in config manager, id: [1063]"), 1);
    EXPECT_EQ(linesHolding(log, "item was exist what id is [1], insert failed"), 64);
    EXPECT_EQ(linesHolding(log, "36 more items of the bag were not added"), 2);
    EXPECT_EQ(bag.getItemCount(1), 3);
}

// Each item goes into its place in the display order, rather than all being sorted again for each.
TEST_F(BagTest, ALargeBagIsListedInTimeThatGrowsWithIt)
{
    static constexpr int kItems = 6000;
    static constexpr int kPerFrame = 4000;
    std::string items;
    // The multiplication scatters the orders over 0 to 100, so items do not arrive already sorted;
    // the table covers the doubled run as well.
    for (int id = 1; id <= 2 * kItems; ++id)
        items += "<Item Id=\"" + std::to_string(id) + "\" ShowType=\"" + std::to_string(id % 3 + 1) + "\" Order=\"" +
                 std::to_string(id * 7919 % 101) + "\"/>";
    give("item", "<Items>" + items + "</Items>");
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        std::vector<MessageWriter> frames;
        for (int first = 1; first <= times * kItems; first += kPerFrame)
        {
            // The last frame takes the remainder: 6000 items go as 4000 and 2000, 12000 as three
            // full frames.
            const int count = std::min(kPerFrame, times * kItems - first + 1);
            MessageWriter frame = serverFrame(2401, 16 + 8 * count);
            frame.i32(4, count);
            for (int entry = 0; entry < count; ++entry)
                frame.i32(16 + 8 * entry, 1).i32(20 + 8 * entry, first + entry);
            frames.push_back(std::move(frame));
        }
        // The frames are built beforehand, so the returned function does just the reload and the
        // deliveries. Without the reload, a repeated run would find its items already there and
        // skip them.
        return [this, times, frames = std::move(frames)] {
            reload();
            for (const MessageWriter& frame : frames)
                server.deliver(frame);
            ASSERT_EQ(bag.getClientItemIDList().size(), static_cast<size_t>(times * kItems));
            EXPECT_EQ(bag.getClientItemInfoByID(bag.getClientItemIDList().front())->config->order, 100);
        };
    });
    // Doubling the items about doubles linear work but quadruples quadratic work, so a bound of 3
    // tells them apart.
    EXPECT_LT(growth.factor(), 3) << growth;
}
