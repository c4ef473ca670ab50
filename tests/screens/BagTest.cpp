#include "Engine/base/MissingContent.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "player/bag/BagManager.h"
#include "screens/bag/BagUI.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/bag/ItemSellUI.h"
#include "support/FakeServer.h"
#include "support/LoggedLines.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{
// Of the sample tables: the tonic (3) sells for 100 gold, the chest (4) is a box, item 108 is Pyra's shard; the bag's
// list has room for four tiles a row.
constexpr int kTonic = 3;
constexpr int kChest = 4;
constexpr const char* kBag = "item_bag";
constexpr const char* kSell = "item_sell_check";

class BagTest : public UITest
{
protected:
    BagTest() { BagManager::singleton(); }

    void setItem(int id, int count) { server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, id)); }
    void openBag()
    {
        BagUI::singleton()->showUI(true);
        settle();
    }

    FakeServer server;
};

TEST_F(BagTest, AnOpenedBoxTellsEachRewardAndReadsNoRecordPastTheFrame)
{
    BagUI::singleton();
    // An item, a common resource, and an id in neither table.
    server.deliver(serverFrame(2404, 48)
                       .i32(8, 3)
                       .i32(12, 2)
                       .i32(16, 1)
                       .i32(20, 3)
                       .i32(24, 1)
                       .i32(28, 2)
                       .i32(32, 500)
                       .i32(36, 2)
                       .i32(40, 999)
                       .i32(44, 1));
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre("Received 3 x Training Scroll", "Gold +500"));

    // It claims five records and holds one.
    server.deliver(serverFrame(2404, 24).i32(8, 5).i32(12, 1).i32(16, 1).i32(20, 50));
    EXPECT_EQ(TipUIMgr::singleton()->standingTips().back(), "Gems +50");
}

// The count and the amounts are unsigned: a count past 2^31 is cut to the records there, an amount past it is told
// whole.
TEST_F(BagTest, AnOpenedBoxReadsItsCountAndAmountsUnsigned)
{
    BagUI::singleton();
    server.deliver(serverFrame(2404, 36)
                       .i32(8, static_cast<int>(0x80000001u))
                       .i32(12, 1)
                       .i32(16, 2)
                       .i32(20, static_cast<int>(3'000'000'000u))
                       .i32(24, 2)
                       .i32(28, kTonic)
                       .i32(32, static_cast<int>(4'294'967'295u)));
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(),
                ElementsAre("Gold +3000000000", "Received 4294967295 x Skill Tonic"));
}

TEST_F(BagTest, TheRowsHoldFourTilesAndThePanelCountsAnItemAsItWasChosen)
{
    for (const int id : {1, 2, kTonic, kChest, 201})
        setItem(id, 5);
    openBag();
    BagUI& bag = *BagUI::singleton();
    EXPECT_EQ(bag.getItemsPerRow(), 4);
    EXPECT_EQ(bag.getSelectedItemID(), 201);

    bag.onShowTypeChanged(3);
    EXPECT_EQ(bag.getSelectedItemID(), kChest);
    EXPECT_TRUE(member(kBag, "m_Btnused").isVisible());
    EXPECT_FALSE(member(kBag, "m_BtnCheck").isVisible());
    tap(kBag, "m_Btnused");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2403: 00000000 04000000 01000000"));

    // A new count leaves the panel as it was until the item is chosen again.
    setItem(kChest, 4);
    EXPECT_EQ(member(kBag, "m_pTextItemHaveCount").text(), "Owned: 5");
    bag.onItemCellClicked(kChest);
    EXPECT_EQ(member(kBag, "m_pTextItemHaveCount").text(), "Owned: 4");
    setItem(kTonic, 2);
    EXPECT_EQ(member(kBag, "m_pTextItemHaveCount").text(), "Owned: 4");

    // A removed item stays in the panel; an empty tab shows the bag's first item.
    setItem(kChest, 0);
    EXPECT_EQ(bag.getSelectedItemID(), kChest);
    bag.onShowTypeChanged(2);
    EXPECT_EQ(bag.getSelectedItemID(), 201);
}

TEST_F(BagTest, TheSaleKeepsItsCountWithinThePiecesHeld)
{
    setItem(kTonic, 5);
    openBag();
    ItemSellUI& sale = *ItemSellUI::singleton();
    sale.showUI(true);
    settle();
    sale.onSetItemID(kTonic);
    EXPECT_FALSE(member(kSell, "m_pBtnCutDown").as<engine::Control>()->isEnabled());
    sale.onCutDownBtnClicked();
    EXPECT_EQ(sale.getCount(), 1);
    for (int i = 0; i < 6; ++i)
        sale.onAddCountBtnClicked();
    EXPECT_EQ(sale.getCount(), 5);
    EXPECT_FALSE(member(kSell, "m_pBtnAddItem").as<engine::Control>()->isEnabled());
    EXPECT_EQ(member(kSell, "m_pTextIncomeValue").text(), "500");

    // Fewer pieces by now: sell all takes what is left.
    setItem(kTonic, 3);
    sale.onSellAllBtnClicked();
    EXPECT_EQ(member(kSell, "m_pTextSellValue").text(), "3 / 3");
    sale.onSellBtnClicked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2405: 03000000 03000000"));
    EXPECT_EQ(TipUIMgr::singleton()->standingTips().back(), "Sold for 300 Gold");

    // Once the item has gone the request still goes, and the server decides.
    setItem(kTonic, 0);
    sale.showUI(true);
    settle();
    sale.onSellBtnClicked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2405: 03000000 03000000"));
}

// The bag may shrink under an open sale: minus still takes one piece off, plus and sell all come down to what is left.
TEST_F(BagTest, MinusStepsDownByOneFromACountAboveThePiecesLeft)
{
    setItem(kTonic, 7);
    ItemSellUI& sale = *ItemSellUI::singleton();
    sale.showUI(true);
    settle();
    sale.onSetItemID(kTonic);
    sale.onSellAllBtnClicked();
    setItem(kTonic, 3);

    sale.onCutDownBtnClicked();
    EXPECT_EQ(sale.getCount(), 6);
    EXPECT_EQ(member(kSell, "m_pTextSellValue").text(), "6 / 3");
    EXPECT_EQ(member(kSell, "m_pTextIncomeValue").text(), "600");
    EXPECT_FALSE(member(kSell, "m_pBtnAddItem").as<engine::Control>()->isEnabled());
    EXPECT_TRUE(member(kSell, "m_pBtnCutDown").as<engine::Control>()->isEnabled());

    sale.onAddCountBtnClicked();
    EXPECT_EQ(sale.getCount(), 3);
    sale.onCutDownBtnClicked();
    sale.onCutDownBtnClicked();
    sale.onCutDownBtnClicked();
    EXPECT_EQ(sale.getCount(), 1);
    EXPECT_FALSE(member(kSell, "m_pBtnCutDown").as<engine::Control>()->isEnabled());
}

// The panel, the sale and the tile fill their texts only in bitmap-font labels: a label of another kind under one of
// their names keeps what its layout says.
TEST_F(BagTest, OnlyBitmapFontLabelsTakeTheItemsTexts)
{
    addLayout("item_bag", R"(<CUILayer size="100%,100%">
        <CUILayer name="m_pListViewRoot" size="584,484" pos="42,40"/>
        <CCLabelTTF name="m_pTextItemName" fontSize="20" text="bag_item_name" pos="700,400"/>
        <label name="m_pTextItemHaveCount" text="bag_item_count" pos="700,360"/></CUILayer>)");
    addLayout("item_sell_check", R"(<CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextSellValue" fontSize="20" text="sell_count" pos="300,200"/>
        <label name="m_pTextIncomeValue" text="sell_income" pos="300,100"/></CUILayer>)");
    addLayout("hero_bag_cell", R"(<CUILayer size="120,132">
        <CCLabelTTF name="m_TextHerolv" fontSize="20" text="bag_item_count" pos="50%,18"/></CUILayer>)");

    BagUI::singleton()->showUI(true);
    settle();
    // With the bag empty the panel hides its bitmap-font labels only.
    EXPECT_TRUE(member(kBag, "m_pTextItemName").isVisible());
    EXPECT_FALSE(member(kBag, "m_pTextItemHaveCount").isVisible());
    setItem(kTonic, 5);
    BagUI::singleton()->onShowTypeChanged(0);
    EXPECT_EQ(member(kBag, "m_pTextItemName").text(), "bag_item_name");
    EXPECT_EQ(member(kBag, "m_pTextItemHaveCount").text(), "Owned: 5");

    ItemSellUI& sale = *ItemSellUI::singleton();
    sale.showUI(true);
    settle();
    sale.onSetItemID(kTonic);
    sale.onAddCountBtnClicked();
    EXPECT_EQ(member(kSell, "m_pTextSellValue").text(), "sell_count");
    EXPECT_EQ(member(kSell, "m_pTextIncomeValue").text(), "200");

    const engine::Ref<ItemCellUI> tile = ItemCellUI::createItemCell(nullptr, kTonic);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->member("m_TextHerolv").text(), "bag_item_count");
    engine::MissingContent::take();
}

// The panel, the sale and the tile give the item's picture only to a sprite: a nine-slice under the icon's name keeps
// the picture of its layout, as the untouched one beside it does.
TEST_F(BagTest, OnlyASpriteTakesTheItemsPicture)
{
    setItem(kTonic, 5);
    const std::string icons = R"(<CCScale9Sprite name="m_pImgItemIcon" frame="ui/kit/button_plain.png" insets="18"/>
        <CCScale9Sprite name="m_ImgHerocellIcon" frame="ui/kit/button_plain.png" insets="18"/>
        <CCScale9Sprite name="m_pImgUntouched" frame="ui/kit/button_plain.png" insets="18"/>)";
    addLayout("item_bag", R"(<CUILayer size="100%,100%"><CUILayer name="m_pListViewRoot" size="584,484"/>)" + icons +
                              "</CUILayer>");
    addLayout("item_sell_check", "<CUILayer size=\"100%,100%\">" + icons + "</CUILayer>");
    addLayout("hero_bag_cell", "<CUILayer size=\"120,132\">" + icons + "</CUILayer>");
    const auto pictureOf = [](const Widget& icon) {
        return icon.as<engine::Scale9Sprite>()->getSpriteFrame()->getTexture();
    };

    openBag();
    EXPECT_EQ(pictureOf(member(kBag, "m_pImgItemIcon")), pictureOf(member(kBag, "m_pImgUntouched")));
    ItemSellUI::singleton()->showUI(true);
    settle();
    ItemSellUI::singleton()->onSetItemID(kTonic);
    EXPECT_EQ(pictureOf(member(kSell, "m_pImgItemIcon")), pictureOf(member(kSell, "m_pImgUntouched")));
    const engine::Ref<ItemCellUI> tile = ItemCellUI::createItemCell(nullptr, kTonic);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(pictureOf(tile->member("m_ImgHerocellIcon")), pictureOf(tile->member("m_pImgUntouched")));
    engine::MissingContent::take();
}

// The bag's action and tab buttons and the sale's minus and plus are theirs only where they are the game's buttons: a
// control of another kind under one of their names is neither bound, shown, hidden nor greyed.
TEST_F(BagTest, OnlyTheGamesButtonsAreTheBagsAndTheSalesButtons)
{
    addLayout("item_bag", R"(<CUILayer size="100%,100%"><CUILayer name="m_pListViewRoot" size="584,484"/>
        <CCControlButton name="m_BtnSell" size="100,60" pos="700,100"/>
        <CCControlButton name="m_Btnused" size="100,60" pos="700,200"/>
        <CCControlButton name="m_BtnCheck" size="100,60" pos="700,300"/>
        <CCControlButton name="m_BtnTab_2" size="100,60" pos="700,400"/></CUILayer>)");
    addLayout("item_sell_check", R"(<CUILayer size="100%,100%">
        <CCControlButton name="m_pBtnCutDown" size="100,60" pos="300,200"/>
        <CCControlButton name="m_pBtnAddItem" size="100,60" pos="500,200"/></CUILayer>)");

    openBag();
    for (const char* button : {"m_BtnSell", "m_Btnused", "m_BtnCheck"})
        EXPECT_TRUE(member(kBag, button).isVisible()) << button;
    tap(kBag, "m_BtnTab_2");
    EXPECT_EQ(BagUI::singleton()->getCurrentShowType(), 0);

    setItem(kTonic, 2);
    ItemSellUI& sale = *ItemSellUI::singleton();
    sale.showUI(true);
    settle();
    sale.onSetItemID(kTonic);
    EXPECT_TRUE(member(kSell, "m_pBtnCutDown").as<engine::Control>()->isEnabled());
    // Bound by name all the same.
    tap(kSell, "m_pBtnAddItem");
    EXPECT_EQ(sale.getCount(), 2);
    EXPECT_TRUE(member(kSell, "m_pBtnAddItem").as<engine::Control>()->isEnabled());
    engine::MissingContent::take();
}

// Whatever its layout says, a tile's layout stands with its lower left corner on the tile's.
TEST_F(BagTest, ATilesLayoutStandsAtTheTilesCorner)
{
    addLayout("hero_bag_cell", R"(<CCNode size="120,132" pos="30,40" ignoreAnchor="false" anchor="0.5,0.5"/>)");
    const engine::Ref<ItemCellUI> tile = ItemCellUI::createItemCell(nullptr, kTonic);
    ASSERT_TRUE(tile && tile->getRootNode());
    EXPECT_EQ(tile->getRootNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(tile->getRootNode()->getAnchorPoint(), engine::Point(0, 0));
    engine::MissingContent::take();
}

TEST_F(BagTest, ATileShowsItsCountAndReportsTapsToItsOwner)
{
    setItem(108, 4);
    ItemCellUI* tile = ItemCellUI::createItemCell(nullptr, 108);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->member("m_TextHerolv").text(), "x4");

    std::vector<int> tapped;
    tile->onItemCellClicked();
    tile->setItemCellClickedListener(this, [&tapped](int id) { tapped.push_back(id); });
    tile->setItemID(kTonic); // Not in the bag: the id is kept, the look is not.
    tile->onItemCellClicked();
    tile->setItemCellClickedListener(nullptr, nullptr);
    tile->onItemCellClicked();
    EXPECT_THAT(tapped, ElementsAre(kTonic));
    EXPECT_EQ(tile->member("m_TextHerolv").text(), "x4");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

// Each opening makes the empty tiles anew, with id 0: a missing id is named once, on a line of its own.
TEST_F(BagTest, AMissingItemIsNamedOnceAnIdHoweverOftenTheBagOpens)
{
    setItem(kTonic, 5);
    const std::string log = logOf([this] {
        for (int opening = 0; opening < 3; ++opening)
        {
            openBag();
            BagUI::singleton()->closeUI(true);
            settle();
        }
        ItemCellUI::createItemCell(nullptr, kChest)->setItemID(kChest);
    });
    EXPECT_EQ(linesHolding(log, "create item cell failed, item info could not found id: [0]"), 1);
    EXPECT_EQ(linesHolding(log, "create item cell failed, item info could not found id: [4]"), 1);
    EXPECT_THAT(log, Not(HasSubstr("\n\n")));
}

// The ids come from what the server sends: the first thousand missing ones are named, once each, and no more are kept.
TEST_F(BagTest, OnlyTheFirstThousandMissingIdsAreNamed)
{
    setItem(kTonic, 5);
    ItemCellUI* tile = ItemCellUI::createItemCell(nullptr, kTonic);
    const std::string log = logOf([tile] {
        for (int round = 0; round < 2; ++round)
        {
            for (int id = 1'000'000; id < 1'005'000; ++id)
                tile->setItemID(id);
        }
    });
    EXPECT_EQ(linesHolding(log, "create item cell failed"), 1000);
    EXPECT_EQ(linesHolding(log, "[1000999], and any more ids are not named"), 1);
    EXPECT_EQ(linesHolding(log, "[1001000]"), 0);
}
} // namespace
