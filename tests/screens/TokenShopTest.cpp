/*
 * These tests take the token shop, its goods and its purchase box through a fake server and
 * compare what they show and send. A shelf arrives as message 1071 and is kept by the manager,
 * from which the dialogs read it; a purchase goes out as message 1074. Tokens and changed layouts
 * have to be set before a dialog opens, and settle() lets openings and closings finish before
 * anything is checked. Several tests put nodes of another kind under the expected names to show
 * which kinds the code will write to.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "player/Player.h"
#include "player/tokens/TokenShopManager.h"
#include "screens/rewards/TokenCheckUI.h"
#include "screens/rewards/TokenShopCell.h"
#include "screens/rewards/TokenShopUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/boxes/CMessageBoxMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr const char* kShop = "shop_token_main";
constexpr const char* kCheck = "shop_token_check";

class TokenShopTest : public UITest
{
protected:
    // The manager has to exist before a shelf is delivered, and some tests send one before they
    // open a dialog.
    TokenShopTest() { TokenShopManager::singleton(); }

    // Goods of the arena's shelf: item 1 for `price` each, `goods` of them.
    void sendShelf(int goods, int price, int seconds, int cost)
    {
        // A head of 16 bytes is followed by 16 bytes per good: item, count and price. The good in
        // slot 1, for instance, has them at offsets 32, 36 and 40. The head names shelf 1, the
        // seconds until new goods come and the price of a renewal.
        MessageWriter frame = serverFrame(1071, 16 + 16 * static_cast<size_t>(goods));
        frame.i32(4, 1).i32(8, seconds).i32(12, cost);
        for (int slot = 0; slot < goods; ++slot)
            frame.i32(16 + 16 * slot, 1).i32(20 + 16 * slot, 5).i32(24 + 16 * slot, price);
        server.deliver(frame);
    }
    // The table is the first child of the list's node. The cast to a reference throws if another
    // node stands there, so a wrong layout fails the test at once.
    static CUITableView& table()
    {
        return dynamic_cast<CUITableView&>(*member(kShop, "m_pListView").node()->getChildren().at(0));
    }
    // Null for a column that the table does not have at present and for a slot without a good.
    // Inside a column the goods are tagged with their slot, from 0.
    static TokenShopCell* good(unsigned column, int slot)
    {
        CUITableViewCell* cell = table().cellAtIndex(column);
        return cell ? dynamic_cast<TokenShopCell*>(cell->getChildByTag(slot)) : nullptr;
    }

    FakeServer server;
};

TEST_F(TokenShopTest, TheRenewalsPriceIsTheOpeningsAndAShelfNotYetKnownShowsMinusOne)
{
    TokenShopUI& shop = *TokenShopUI::singleton();
    shop.show(1);
    settle();
    // Opening asks the server for shelf 1; the number is written with its low byte first.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1070: 01000000"));
    EXPECT_EQ(member(kShop, "m_pBtnRefreshBtn").text(), "-1");
    EXPECT_EQ(member(kShop, "m_pTextRefreshTime").text(), "New goods in 00:00:-1");

    // The shelf's answer fills the list only: price and time stay as the opening showed them. Five goods of two to a
    // column take three columns.
    sendShelf(5, 60, 3725, 20);
    EXPECT_EQ(member(kShop, "m_pBtnRefreshBtn").text(), "-1");
    EXPECT_EQ(member(kShop, "m_pTextRefreshTime").text(), "New goods in 00:00:-1");
    EXPECT_EQ(shop.getItemsPerColumn(), 2);
    // The columns are numbered from 0, so with three of them index 3 must give nothing.
    EXPECT_EQ(table().cellAtIndex(3), nullptr);
    ASSERT_NE(good(2, 0), nullptr);
    // Column 2 with two goods to a column starts at 2 * 2 + 0 = 4, the fifth and last good. The
    // slot above it stays empty.
    EXPECT_EQ(good(2, 0)->getItemIndex(), 4);
    // Slot 0 is the lower one of a column.
    EXPECT_LT(good(0, 0)->getPositionY(), good(0, 1)->getPositionY());
    EXPECT_EQ(good(2, 1), nullptr);

    // The count-down writes hours, minutes and seconds as they come, for the shown shelf only.
    for (const auto& [seconds, shown] : {std::pair{3725, "01:02:05"}, {59, "00:00:59"}, {-1, "00:00:-1"}})
    {
        shop.onTokenRefreshTimeUpdate(1, seconds);
        // Sent after the update for the shown shelf, so it would overwrite the time if shelf 2
        // were not ignored.
        shop.onTokenRefreshTimeUpdate(2, 100);
        EXPECT_EQ(member(kShop, "m_pTextRefreshTime").text(), std::string("New goods in ") + shown) << seconds;
    }

    // The second opening finds the shelf in the manager and so can show the real price of 20.
    shop.show(1);
    settle();
    EXPECT_EQ(member(kShop, "m_pBtnRefreshBtn").text(), "20");
}

TEST_F(TokenShopTest, AGoodIsBoughtWithEnoughTokensAndOtherwiseTheBoxOffersToEarnThem)
{
    // Exactly the price of one good, so having just enough must count as enough.
    GetMainPlayer()->setArenaTokens(60);
    TokenShopUI::singleton()->show(1);
    settle();
    sendShelf(2, 60, 100, 20);
    // Takes away what the opening sent, so that the next comparison sees the purchase alone.
    server.takeRequests();

    good(0, 0)->onCellClicked();
    // The first number is the slot and the second the shelf.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1074: 00000000 01000000"));

    // One token short: nothing is sent, and a box opens instead. Accepting it closes the shop, to
    // let the player go and earn tokens.
    GetMainPlayer()->setArenaTokens(59);
    good(0, 1)->onCellClicked();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    settle();
    ASSERT_TRUE(isOpen("message_box_2"));
    tap("message_box_2", "m_pBtnEnter");
    settle();
    EXPECT_FALSE(isOpen(kShop));
}
TEST_F(TokenShopTest, ThePurchaseBoxBuysItsGoodAndItsConfirmClosesTheShopFirst)
{
    GetMainPlayer()->setArenaTokens(59);
    TokenShopUI::singleton()->show(1);
    settle();
    sendShelf(2, 60, 100, 20);
    // Message 1075 marks a good as bought, here slot 1 of shelf 1.
    server.deliver(serverFrame(1075, 12).i32(4, 1).i32(8, 1));
    TokenCheckUI& box = *TokenCheckUI::singleton();
    box.showUI(true);
    settle();
    box.onSetItemIndex(1, 1);
    EXPECT_FALSE(member("shop_token_check", "m_pBtnBuy").as<engine::Control>()->isEnabled());
    // Going from the bought good to one still for sale has to enable the button again, as the box
    // is used for both in turn.
    box.onSetItemIndex(1, 0);
    EXPECT_TRUE(member("shop_token_check", "m_pBtnBuy").as<engine::Control>()->isEnabled());
    EXPECT_EQ(member("shop_token_check", "m_pTextItemValue").text(), "x5");
    server.takeRequests();

    box.onBuyButtonClicked();
    // With 59 tokens the price of 60 is not met, so the click leads to a question and not to a
    // request.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    settle();
    tap("message_box_2", "m_pBtnEnter");
    settle();
    EXPECT_FALSE(isOpen(kShop));
    EXPECT_FALSE(isOpen("shop_token_check"));

    // With the tokens there, the box asks the server and stays.
    GetMainPlayer()->setArenaTokens(60);
    // The box was closed along with the shop, so it is opened again and told its good once more.
    box.showUI(true);
    settle();
    box.onSetItemIndex(1, 0);
    box.onBuyButtonClicked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("1074: 00000000 01000000"));
    EXPECT_TRUE(isOpen("shop_token_check"));
}

// The shop, its goods and the purchase box fill their texts only in bitmap-font labels: a label of another kind under
// one of their names keeps what its layout says.
TEST_F(TokenShopTest, OnlyBitmapFontLabelsTakeTheShelfsTexts)
{
    addLayout("shop_token_main", R"(<CUILayer size="100%,100%">
        <CUILayer name="m_pListView" size="810,372" pos="45,104"/>
        <CCLabelTTF name="m_pTextTokenValue" fontSize="20" text="token_value" pos="700,600"/>
        <CCLabelTTF name="m_pTextRefreshTime" fontSize="20" text="token_refresh_time" pos="100,50"/>
        <label name="m_pBtnRefreshBtn" text="token_refresh_cost" pos="700,50"/></CUILayer>)");
    addLayout("shop_token_cell", R"(<CUILayer size="270,180">
        <CCLabelTTF name="m_pTextItemValue" fontSize="20" text="token_item_value" pos="124,100"/>
        <label name="m_pTextItemCost" text="token_item_cost" pos="50%,28"/></CUILayer>)");
    addLayout("shop_token_check", R"(<CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextItemName" fontSize="20" text="token_check_name" pos="166,316"/>
        <label name="m_pTextItemValue" text="token_check_value" pos="166,284"/></CUILayer>)");
    GetMainPlayer()->setArenaTokens(60);
    TokenShopUI::singleton()->show(1);
    settle();
    sendShelf(2, 60, 100, 20);
    EXPECT_EQ(member(kShop, "m_pTextTokenValue").text(), "token_value");
    EXPECT_EQ(member(kShop, "m_pTextRefreshTime").text(), "token_refresh_time");
    // The one bitmap-font label of this layout is written, with -1 for the shelf that was unknown
    // on opening. This shows that the TTF labels beside it were passed over and not that filling
    // failed.
    EXPECT_EQ(member(kShop, "m_pBtnRefreshBtn").text(), "-1");
    ASSERT_NE(good(0, 0), nullptr);
    EXPECT_EQ(good(0, 0)->member("m_pTextItemValue").text(), "token_item_value");
    // The cost is a bitmap-font label and takes the price, while the TTF count beside it keeps its
    // layout's text.
    EXPECT_EQ(good(0, 0)->member("m_pTextItemCost").text(), "60");

    TokenCheckUI& box = *TokenCheckUI::singleton();
    box.showUI(true);
    settle();
    box.onSetItemIndex(1, 0);
    EXPECT_EQ(member("shop_token_check", "m_pTextItemName").text(), "token_check_name");
    EXPECT_EQ(member("shop_token_check", "m_pTextItemValue").text(), "x5");
    // Clears the notes about missing content that were gathered while these cut-down layouts were
    // in use.
    engine::MissingContent::take();
}

// The shop, its goods and the purchase box give pictures only to sprites: a nine-slice under an icon's name keeps the
// picture of its layout, as the untouched one beside it does.
TEST_F(TokenShopTest, OnlySpritesTakeTheTokensAndItemsPictures)
{
    // The same five icons go into all three layouts. The last has a name that the code does not
    // fill and so serves as the picture to compare with.
    const std::string icons = R"(<CCScale9Sprite name="m_pImgTokenIcon" frame="ui/kit/button_plain.png" insets="18"/>
        <CCScale9Sprite name="m_pImgIconTpye" frame="ui/kit/button_plain.png" insets="18"/>
        <CCScale9Sprite name="m_pImgItemIcon" frame="ui/kit/button_plain.png" insets="18"/>
        <CCScale9Sprite name="m_pImgCurrencyIcon" frame="ui/kit/button_plain.png" insets="18"/>
        <CCScale9Sprite name="m_pImgUntouched" frame="ui/kit/button_plain.png" insets="18"/>)";
    addLayout("shop_token_main",
              R"(<CUILayer size="100%,100%"><CUILayer name="m_pListView" size="810,372"/>)" + icons + "</CUILayer>");
    addLayout("shop_token_cell", "<CUILayer size=\"270,180\">" + icons + "</CUILayer>");
    addLayout("shop_token_check", "<CUILayer size=\"100%,100%\">" + icons + "</CUILayer>");
    const auto pictureOf = [](const Widget& icon) {
        return icon.as<engine::Scale9Sprite>()->getSpriteFrame()->getTexture();
    };
    // Sent before the opening, so the goods are there as soon as the shop is shown.
    sendShelf(1, 60, 100, 20);

    TokenShopUI::singleton()->show(1);
    settle();
    EXPECT_EQ(pictureOf(member(kShop, "m_pImgTokenIcon")), pictureOf(member(kShop, "m_pImgUntouched")));
    ASSERT_NE(good(0, 0), nullptr);
    for (const char* icon : {"m_pImgIconTpye", "m_pImgItemIcon"})
        EXPECT_EQ(pictureOf(good(0, 0)->member(icon)), pictureOf(good(0, 0)->member("m_pImgUntouched"))) << icon;
    TokenCheckUI::singleton()->showUI(true);
    settle();
    TokenCheckUI::singleton()->onSetItemIndex(1, 0);
    for (const char* icon : {"m_pImgCurrencyIcon", "m_pImgItemIcon"})
        EXPECT_EQ(pictureOf(member(kCheck, icon)), pictureOf(member(kCheck, "m_pImgUntouched"))) << icon;
    engine::MissingContent::take();
}

// The purchase box greys its buy button for a bought good only where it is the game's button; a control of another
// kind under its name is still tapped through to the purchase.
TEST_F(TokenShopTest, OnlyTheGamesButtonIsThePurchaseBoxsBuyButton)
{
    addLayout("shop_token_check", R"(<CUILayer size="100%,100%">
        <CCControlButton name="m_pBtnBuy" size="220,64" pos="50%,64"/></CUILayer>)");
    GetMainPlayer()->setArenaTokens(60);
    sendShelf(1, 60, 100, 20);
    // Slot 0 is bought already, so the game's own button would be disabled for it.
    server.deliver(serverFrame(1075, 12).i32(4, 0).i32(8, 1));
    server.takeRequests();
    TokenCheckUI& box = *TokenCheckUI::singleton();
    box.showUI(true);
    settle();
    box.onSetItemIndex(1, 0);
    EXPECT_TRUE(member(kCheck, "m_pBtnBuy").as<engine::Control>()->isEnabled());
    tap(kCheck, "m_pBtnBuy");
    // The tap still goes through to the purchase, so for such a control it is not the box that
    // holds back a second purchase.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1074: 00000000 01000000"));
    engine::MissingContent::take();
}

// Whatever its layout says, a good's layout stands with its lower left corner on the good's.
TEST_F(TokenShopTest, AGoodsLayoutStandsAtTheGoodsCorner)
{
    // The layout asks for a shifted position and a centred anchor, both of which the good has to
    // set back to zero.
    addLayout("shop_token_cell", R"(<CCNode size="270,180" pos="30,40" ignoreAnchor="false" anchor="0.5,0.5"/>)");
    // Made directly for slot 0 of shelf 1, and held by a reference as no table owns it.
    const engine::Ref<TokenShopCell> good = TokenShopCell::createCell(0, 1);
    ASSERT_TRUE(good && good->getRootNode());
    EXPECT_EQ(good->getRootNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(good->getRootNode()->getAnchorPoint(), engine::Point(0, 0));
    engine::MissingContent::take();
}

TEST_F(TokenShopTest, TheSoldOutAndBuyCaptionsKeepTheirLayoutsWords)
{
    // The layouts give these captions a text that the code would not choose itself, so finding it
    // unchanged shows that they were not written.
    addLayout("shop_token_cell", R"(<CUILayer size="270,180">
        <label name="m_pTextSoldOut" text="token_shop_title_arena"/>
    </CUILayer>)");
    addLayout("shop_token_check", R"(<group><label name="m_pTextBuy" text="token_shop_title_arena"/></group>)");
    sendShelf(1, 60, 100, 20);
    const engine::Ref<TokenShopCell> good = TokenShopCell::createCell(0, 1);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->member("m_pTextSoldOut").text(), "token_shop_title_arena");
    TokenCheckUI::singleton()->showUI(true);
    settle();
    EXPECT_EQ(member("shop_token_check", "m_pTextBuy").text(), "token_shop_title_arena");
}
} // namespace
