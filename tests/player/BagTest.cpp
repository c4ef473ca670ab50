#include "PlayerDataTest.h"
#include "player/bag/BagManager.h"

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

    EXPECT_THAT(bag.getClientItemIDList(), ElementsAre(3, 4, 1, 2));
    EXPECT_THAT(bag.getClientItemIDListByType(1), ElementsAre(1, 2));
    EXPECT_THAT(bag.getClientItemIDListByType(2), IsEmpty());
    EXPECT_EQ(bag.getClientItemListByType(3).size(), 1u);
    EXPECT_EQ(bag.getClientItemListByType(5).size(), 4u);
}

TEST_F(BagTest, OnlyACountOfZeroRemovesAnItem)
{
    bag.registerItemDataChanged(this, note("second"), note("second"), note("second"));
    bag.setCurrentSelectedItemID(1);
    for (const int count : {0, -1, 3, -2, 0})
        setCount(1, count);
    EXPECT_THAT(changes, ElementsAre("added 1 x3", "changed 1 x-2", "removed 1 x0"));
    EXPECT_THAT(bag.getClientItemIDListByType(1), IsEmpty());
    EXPECT_EQ(bag.getCurrentSelectedItem(), nullptr);
    EXPECT_EQ(bag.getCurrentSelectedItemID(), 1);
}

TEST_F(BagTest, AReloadDropsItemsSelectionAndListenersButStillHearsTheServer)
{
    setCount(1, 3);
    bag.setCurrentSelectedItemID(1);
    reload();
    setCount(2, 1);
    EXPECT_THAT(bag.getClientItemIDList(), ElementsAre(2));
    EXPECT_EQ(bag.getCurrentSelectedItemID(), 0);
    EXPECT_THAT(changes, ElementsAre("added 1 x3"));
}
