/*
 * These tests run the shop's dialogs and cards as the game does and check what a player would see
 * or what would be sent. Input comes in as fake server frames, price replies handed to the gem
 * page, changed layouts or config tables, and direct clicks; output is read from card members,
 * recorded requests and recorded Java calls. The dialogs, config managers and the player are
 * singletons, so a test first sets balances and layouts and then opens a page, which fills its
 * cards from that state. The price list's parser is tested alone, without a city.
 */
#include "Engine/graphics/ShaderCache.h"
#include "Engine/io/HttpClient.h"
#include "Engine/layout/Layout.h"
#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "core/SSTimer.h"
#include "core/text/SSBaseString.h"
#include "data/TableLookup.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/TimeBuildConfig.h"
#include "data/settings/UrlConfig.h"
#include "player/Player.h"
#include "player/gifts/GiftManager.h"
#include "screens/shop/CurrencyItems.h"
#include "screens/shop/ShopBuildCell.h"
#include "screens/shop/ShopBuildSubUI.h"
#include "screens/shop/ShopCurrencySubUI.h"
#include "screens/shop/ShopProtectSubUI.h"
#include "support/CityTest.h"
#include "support/FakeServer.h"
#include "ui/TipUIMgr.h"

#include <chrono>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace
{

constexpr int kTavern = 2;
constexpr int kGuildHall = 5;
constexpr int kGoldStore = 10;
constexpr int kGoldMine = 12;
// Type of the trophy for rank 1; the type after it serves as a trophy that was not earned.
constexpr int kChampionsCup = 167;

// The helpers are static so that lambdas without a capture can call them inside a test.
class ShopTest : public CityTest
{
protected:
    static ShopCurrencySubUI& currencyPage() { return *ShopCurrencySubUI::singleton(); }
    // The page has to exist in the loaded config, because the pointer is dereferenced without a
    // test for null.
    static const ShopConfig& page(ShopConfig::eShopType type)
    {
        return *ShopConfigManager::singleton()->getSubShopConfig(type);
    }

    // Null for one that is out of view.
    static ShopCell* card(ShopUI& dialog, const char* kind, int index)
    {
        // Both pointers start as null, so a card that the dialog does not find stays null, and the
        // cast also turns a node of another class into null. The position is asked for by the call
        // and dropped.
        engine::Node* node = nullptr;
        engine::Node* parent = nullptr;
        float x = 0;
        float y = 0;
        dialog.getController(node, parent, kind, index, x, y);
        return dynamic_cast<ShopCell*>(node);
    }

    // Turns the outcome for a first-level building into one comparable text: "allowed" on success,
    // the tip's words on a refusal, and "no reason" for a refusal that gives no tip.
    static std::string reasonAgainst(int type)
    {
        const TextInfo* tip = nullptr;
        if (ShopBuildSubUI::checkBuildCount(BuildConfigManager::singleton()->getConfig(type, 1), &tip, ""))
            return "allowed";
        return tip ? tip->m_sText.str() : "no reason";
    }

    // Hands the reply straight to the page's completion handler. No web request is made, so tests
    // that count requests are not disturbed by it.
    static void receivePrices(const std::string& json)
    {
        engine::HttpResponse response;
        response.succeeded = true;
        response.body = json;
        currencyPage().onHttpRequestCompleted(response);
    }

    // Sets both numbers, since a refill is worked out from the store's capacity and from the room
    // that the gold leaves.
    static void setGold(int gold, int capacity)
    {
        GetMainPlayer()->SetMaxMoney(capacity);
        GetMainPlayer()->SetMoney(gold);
    }

    // A box must be open already, so this follows a click on a card.
    static void confirm() { tap("message_box_1", "m_pBtnCose"); }
};

TEST_F(ShopTest, SaysWhyNoMoreOfABuildingMayBeBuilt)
{
    EXPECT_EQ(reasonAgainst(kGoldStore), "allowed");
    EXPECT_EQ(reasonAgainst(kGuildHall), "Needs Town Hall 2");
    // The town hall is refused as well, but without a tip, so a caller has to cope with a null tip
    // after a refusal.
    EXPECT_EQ(reasonAgainst(/*town hall*/ 1), "no reason");

    // One of each brings both types to their present limit. The gold store gets another at town
    // hall 3 and names that level; the tavern gets no more and so reads "All built". The tavern
    // has a cell of its own, apart from the gold store's default one.
    addBuilding({.type = kGoldStore});
    addBuilding({.type = kTavern, .cell = {30, 30}});
    EXPECT_EQ(reasonAgainst(kGoldStore), "More at Town Hall 3");
    EXPECT_EQ(reasonAgainst(kTavern), "All built");
}

TEST_F(ShopTest, OffersOnlyTheTrophyOfTheLastSeason)
{
    // The rest depends on the table giving rank 1 this trophy, so a changed table stops the test
    // here and not in a puzzling later check.
    ASSERT_EQ(TimeBuildConfig::singleton()->getBuildingId(1), kChampionsCup);
    ShopUI::showSubShop(ShopConfig::OrnamentPage, true);
    const ShopCell& lowerCard = *card(*ShopBuildSubUI::singleton(), "shopcell", 0);
    ASSERT_EQ(lowerCard.member("m_pTextBuildingName").text(), "Champion's Cup");
    EXPECT_TRUE(lowerCard.member("m_pImgLock").isVisible());
    // Two ornaments can be had without any rank; the earned trophy below makes it three.
    EXPECT_EQ(ShopUI::getAvailableBuilds(page(ShopConfig::OrnamentPage)), 2);

    // The rank stands at offset 4 of the frame. It arrives while the page is open, so the open
    // page has to react to it.
    m_server->deliver(serverFrame(2727, 8).i32(4, /*rank*/ 1));
    // The card is looked up again, as the reference above was taken before the rank came in.
    EXPECT_FALSE(card(*ShopBuildSubUI::singleton(), "shopcell", 0)->member("m_pImgLock").isVisible());
    EXPECT_EQ(ShopUI::getAvailableBuilds(page(ShopConfig::OrnamentPage)), 3);
    // Rank 1 unlocks its own trophy and no other: type 168 is still refused, with the text that
    // explains how trophies are won.
    EXPECT_EQ(reasonAgainst(kChampionsCup + 1), textOf("o_shop_area_note2").str());
}

// The card writes the build time in its label's pattern and leaves every picture beside it as the layout has it.
TEST_F(ShopTest, ABuildingWithoutABuildTimeKeepsTheCardsPictures)
{
    m_content.write("resource/ui/shop_build_cell.ccbi", R"(<layout><CUILayer size="214,264">
        <CCNode name="m_pImgBuildingTime"/>
        <label name="m_pTextBuildingTime" text="t_shop_build_time"/>
        <label name="m_pTextBuildingName" text=""/>
    </CUILayer></layout>)");
    // Layouts that were read before are kept, so they have to be dropped after the file is written
    // and before the page opens. Otherwise the cards would still be built from the former layout.
    engine::Layout::forgetAll();
    ShopUI::showSubShop(ShopConfig::OrnamentPage, true);
    const ShopCell& trophy = *card(*ShopBuildSubUI::singleton(), "shopcell", 0);
    ASSERT_EQ(trophy.member("m_pTextBuildingName").text(), "Champion's Cup");
    // Checks the premise: with an upgrade time above zero the empty label expected below would
    // prove nothing.
    ASSERT_EQ(BuildConfigManager::singleton()->getConfig(kChampionsCup, 1)->upgradeTime, 0);
    // The label began with the pattern's key and ends empty, so it was written; the picture next
    // to it was left alone.
    EXPECT_EQ(trophy.member("m_pTextBuildingTime").text(), "");
    EXPECT_TRUE(trophy.member("m_pImgBuildingTime").isVisible());
}

// A count or time pattern that the text table lacks leaves its label as the layout has it.
TEST_F(ShopTest, ACardFillsOnlyThePatternsThatTheTextTableHas)
{
    m_content.write("resource/ui/shop_build_cell.ccbi", R"(<layout><CUILayer size="214,264">
        <label name="m_pTextBuildingValue" text="t_no_such_count" color="#102030"/>
        <label name="m_pTextBuildingTime" text="t_shop_build_time"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    ShopUI::showSubShop(ShopConfig::EconomyPage, true);
    const ShopCell& first = *card(*ShopBuildSubUI::singleton(), "shopcell", 0);
    const Widget count = first.member("m_pTextBuildingValue");
    EXPECT_EQ(count.text(), "t_no_such_count");
    // The layout's colour #102030 is 16, 32, 48 in decimal. Finding it unchanged shows that
    // neither the text nor the colour was touched.
    EXPECT_EQ(count.as<engine::Tintable>()->getColor(), (engine::Color3{16, 32, 48}));
    // The counterpart on the same card: this key is in the table, so the label no longer shows the
    // key itself.
    EXPECT_NE(first.member("m_pTextBuildingTime").text(), "t_shop_build_time");
}

// Without a price style the price label stays as the layout has it; an earned trophy drops any reason given before.
TEST_F(ShopTest, ABuildingCardWithoutAPriceStyleKeepsItsPriceLabel)
{
    // The whole text table is replaced by one with a single unrelated entry, so looking up a price
    // style finds nothing.
    m_content.write("resource/xml/text.xml",
                    R"(<texts><group><text Id="i_player_nemo" t="Stranger"/></group></texts>)");
    // Drops the table loaded earlier, so that the next use reads the file just written.
    releaseLoaded<TextConfigManager>();
    m_content.write("resource/ui/shop_build_cell.ccbi", R"(<layout><CUILayer size="214,264">
        <label name="m_pTextBuildingCost" text="layout price" color="#102030"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    setGold(1000000, 1000000);
    ShopUI::showSubShop(ShopConfig::EconomyPage, true);
    const Widget price = card(*ShopBuildSubUI::singleton(), "shopcell", 0)->member("m_pTextBuildingCost");
    EXPECT_EQ(price.text(), "layout price");
    EXPECT_EQ(price.as<engine::Tintable>()->getColor(), (engine::Color3{16, 32, 48}));

    m_content.write("resource/ui/shop_protect_cell.ccbi", R"(<layout><CUILayer size="214,264">
        <label name="m_pTextBuildingCost" text="layout price" color="#102030"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    // The cell is made by hand and not by a list. Its layout must be loaded with init before it is
    // filled, since the fill writes into the layout's members.
    auto* shield = engine::make<ShopBuildCell>(ShopProtectSubUI::singleton());
    shield->init("ui/shop_protect_cell.ccbi");
    shield->initForProtect(0, page(ShopConfig::ShieldPage).protectItems[0]);
    EXPECT_EQ(shield->member("m_pTextBuildingCost").as<engine::Tintable>()->getColor(), (engine::Color3{16, 32, 48}));

    // With rank 1 the cup becomes allowed, which the success path below needs.
    m_server->deliver(serverFrame(2727, 8).i32(4, /*rank*/ 1));
    // The tip starts out pointing at some text on purpose. Starting from null, the test could not
    // tell a tip that was cleared from one that was never written.
    const TextInfo stale;
    const TextInfo* tip = &stale;
    EXPECT_TRUE(
        ShopBuildSubUI::checkBuildCount(BuildConfigManager::singleton()->getConfig(kChampionsCup, 1), &tip, ""));
    EXPECT_EQ(tip, nullptr);
}

// The tutorial looks up cards by kind and index to point at them, and can put its own function in
// place of the normal building choice.
TEST_F(ShopTest, TheTutorialFindsCardsAndTakesOverTheChoice)
{
    ShopUI& shop = *ShopUI::singleton();
    ShopBuildSubUI& buildings = *ShopBuildSubUI::singleton();
    shop.showUI(true);
    EXPECT_EQ(card(shop, "subshop", 3)->member("m_label_shopname").text(), "Defence");
    EXPECT_EQ(card(shop, "shopcell", 1)->member("m_label_shopname").text(), "Army");
    // This card is found but hidden, so a lookup that returns a node does not mean that the player
    // can see it.
    EXPECT_FALSE(card(shop, "subshop", 7)->isVisible());

    // The sub page opens by the next frame, not within the click. It then goes by the same dialog
    // name as the main page, so a lookup of "shop_main" yields whichever of them is open.
    shop.onCellClicked(1);
    frame();
    EXPECT_EQ(CUIDialogManager::getUIByName("shop_main"), &buildings);

    int chosen = 0;
    // Returning false tells the page to go no further: the type is reported and the shop stays
    // open.
    buildings.setOnBuildFunc([&chosen](int type, int, int) {
        chosen = type;
        return false;
    });
    buildings.onCellClicked(0);
    EXPECT_EQ(chosen, kGoldMine);
    EXPECT_TRUE(buildings.isShown());

    // An empty function restores the normal choice, after which the same click closes the page. It
    // also takes away the lambda, which refers to a local variable of this test, from a page that
    // is a singleton.
    buildings.setOnBuildFunc({});
    buildings.onCellClicked(0);
    EXPECT_FALSE(buildings.isShown());
}

// Lists hand a cell from one item to the next, so a fill has to undo what the last one showed.
// Each part fills one cell twice or more with items that differ.
TEST_F(ShopTest, AReusedCardKeepsNothingOfItsLastItem)
{
    auto* pageCard = engine::make<ShopCell>(ShopUI::singleton());
    pageCard->init("ui/shop_item_cell.ccbi");
    pageCard->initForShop(0, page(ShopConfig::EconomyPage));
    // Checks that the badge was there at all, so that its absence after the second fill means it
    // was hidden.
    EXPECT_TRUE(pageCard->member("m_sprite_b_num").isVisible());
    pageCard->initForShop(0, page(ShopConfig::OrnamentPage));
    EXPECT_FALSE(pageCard->member("m_sprite_b_num").isVisible());

    auto* shield = engine::make<ShopBuildCell>(ShopProtectSubUI::singleton());
    shield->init("ui/shop_protect_cell.ccbi");
    // One cell goes through the shields in turn. If the fill added a picture without removing the
    // last, the model node would end up with a child per shield instead of one.
    for (const ShopProtectItemConfig& item : page(ShopConfig::ShieldPage).protectItems)
        shield->initForProtect(0, item);
    EXPECT_EQ(shield->member("m_pNodeBuildingModel").node()->getChildrenCount(), 1u);

    // This package has a flag, free points and an end time, which gives the card marks to clear
    // later. Its amount is the sum 100 + 20, shown as 120.
    receivePrices(R"([{"pc_id":"1","pc_point":"100","pc_free_point":20,"pc_flag":"3","ppc_end_time":"2000000000"}])");
    auto* package = engine::make<ShopBuildCell>(&currencyPage());
    package->init("ui/shop_gem_cell.ccbi");
    package->initForCurrency(0, page(ShopConfig::GemPage).currencyItems[0]);
    EXPECT_EQ(package->member("m_pTextItemName").text(), "120");
    EXPECT_EQ(package->member("m_pTextStoneDel").text(), "----");
    package->initForCurrency(0, page(ShopConfig::ResourcePage).currencyItems.back());
    // A resource has no hot mark, struck-out price or time left, so these would still be visible
    // from the package if the fill did not hide them.
    for (const char* mark : {"m_ImgHotIcon", "m_pTextStoneDel", "m_pTextStonePrice", "m_pTextLastTime"})
        EXPECT_FALSE(package->member(mark).isVisible()) << mark;

    const auto* price = package->member("m_pTextBuildingCost").as<engine::Tintable>();
    // The resource's price has to be coloured first; going back to white for the next gem package
    // then shows that the colour is reset.
    EXPECT_NE(price->getColor(), engine::kWhite);
    package->initForCurrency(0, page(ShopConfig::GemPage).currencyItems[1]);
    EXPECT_EQ(price->getColor(), engine::kWhite);
}

TEST_F(ShopTest, ARefillIsAShareOfTheStoresOrAllTheirRoom)
{
    // With a capacity of 1000, a share of 0.99 gives 990, but 0.995 counts as a full refill and
    // gives the room left, 1000 - 300 = 700. A share that exceeds the room is not cut down: at 950
    // gold a tenth is still 100, and since only 50 fit it is refused. A full store has no room, so
    // its refill is 0 and refused too.
    const struct
    {
        int gold;
        float share;
        int amount;
        bool fits;
    } cases[] = {{0, 0.99f, 990, true}, {300, 0.995f, 700, true}, {950, 0.1f, 100, false}, {1000, 1, 0, false}};
    for (const auto& expected : cases)
    {
        setGold(expected.gold, 1000);
        ShopCurrencyItemConfig item;
        item.kind = ShopCurrencyItemConfig::Gold;
        item.param = {expected.share};
        EXPECT_EQ(currency_item::refillOf(item).amount, expected.amount) << expected.share;
        EXPECT_EQ(currency_item::canFillStorage(item), expected.fits) << expected.share;
    }
}

TEST_F(ShopTest, ShortcutsListOnlyTheirKind)
{
    // An empty gold store has room for every refill, while no elixir capacity leaves elixir
    // refills out. The three cells counted below are therefore gold.
    setGold(0, 1000);
    GetMainPlayer()->SetMaxCrystal(0);
    ShopUI::showSubShop(ShopConfig::ResourcePageShortcut, true);
    EXPECT_EQ(currencyPage().numberOfCellsInTableView(nullptr), 3u);
    // The support button belongs to buying gems: it is hidden on the resource shortcut and comes
    // back on the gem one, though both use the same page object.
    EXPECT_FALSE(currencyPage().member("m_pBtnChat").isVisible());

    ShopUI::showSubShop(ShopConfig::GemPageShortcut, true);
    EXPECT_EQ(currencyPage().numberOfCellsInTableView(nullptr), 4u);
    EXPECT_TRUE(currencyPage().member("m_pBtnChat").isVisible());
}

TEST_F(ShopTest, ABoxSellsWhatItOfferedThoughThePageHasGone)
{
    setGold(0, 1000);
    GetMainPlayer()->SetCredit(100);
    ShopUI::showSubShop(ShopConfig::ResourcePage, true);
    // The box is opened while the store is empty, so its offer is worked out from 0 gold.
    currencyPage().onCellClicked(1);
    // After this only 50 gold would fit, and the page is closed before the answer. Neither may
    // change what the open box sells.
    setGold(950, 1000);
    currencyPage().closeUI(true);
    confirm();
    // Numbers are sent with the low byte first: f4010000 is 0x1f4, or 500, which is half of the
    // 1000 capacity and not the 50 that would fit by now.
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("1323: 00000000 f4010000 be020000"));
}

TEST_F(ShopTest, TheMonthlyCardCountsOnlyOnceAPaymentHasStarted)
{
    constexpr int kMonthCard = 4;
    const MonthChargeData& monthCard = *GiftManager::singleton()->getMonthChargeData();
    // Three days left is still within the time in which the card may be bought again, so the click
    // reaches the confirm box.
    GiftManager::singleton()->setMonthChargeDays(3);
    ShopUI::showSubShop(ShopConfig::GemPage, true);
    currencyPage().onCellClicked(kMonthCard);
    confirm();
    // No price list has come yet, so confirming starts no payment and the days stay as they were.
    EXPECT_EQ(monthCard.daysLeft, 3);

    run(1s);
    // The id "005" has to be read as the number 5 to match the card's package.
    receivePrices(R"([{"pc_id":"005"}])");
    // Empties the record of Java calls, so that the comparison below sees the payment alone.
    m_java.takeCalls();
    currencyPage().onCellClicked(kMonthCard);
    confirm();
    EXPECT_THAT(m_java.takeCalls(), ElementsAre(testing::StartsWith("payV2.pay(5,")));
    // The days are set to 30 and not added to the 3 that were left.
    EXPECT_EQ(monthCard.daysLeft, 30);
}

TEST_F(ShopTest, OnlyANewAndWellFormedListReplacesThePrices)
{
    // Both lists have the same length and the same long ending and differ in one digit, 100
    // against 200. A check for news that looked at the length or the tail alone would miss the
    // change.
    const std::string sameEnding = R"(","pcc_memo":"the same long remark in both of the lists"}])";
    receivePrices(R"([{"pc_id":"1","pc_point":"100)" + sameEnding);
    receivePrices(R"([{"pc_id":"1","pc_point":"200)" + sameEnding);
    // An unfinished list, an object in place of a list, and 5000 brackets nested without an end.
    // None of them may replace the 200 points received before.
    for (const std::string& broken : {std::string("[{"), std::string(R"({"pc_id":"1"})"), std::string(5000, '[')})
        receivePrices(broken);
    ASSERT_TRUE(currencyPage().findPackage(1));
    EXPECT_EQ(currencyPage().findPackage(1)->pc_point, 200);

    // An empty list is a valid answer and does replace the old one, so package 1 is gone and
    // cannot be paid for.
    receivePrices("[]");
    EXPECT_FALSE(currencyPage().gemPay(1));
}

TEST_F(ShopTest, AsksForANewListSoonAfterAnOfferHasEnded)
{
    ShopUI::showSubShop(ShopConfig::GemPage, true);
    // Opening the page asks for prices by itself. That request is completed first, so that the
    // count taken next is a fixed starting point.
    m_web.exchange();
    const size_t asked = m_web.requests().size();
    // The offer ends 2 seconds from now by the server's clock.
    receivePrices(R"([{"pc_id":"1","ppc_end_time":")" + std::to_string(SSTimer::getServerTime() + 2) + R"("}])");

    // At 4 seconds the offer is over but no request has gone out; by 6 seconds exactly one has.
    // The page thus waits a little after the end before it asks.
    run(4s);
    m_web.exchange();
    EXPECT_EQ(m_web.requests().size(), asked);
    run(2s);
    m_web.exchange();
    EXPECT_EQ(m_web.requests().size(), asked + 1);
}

TEST_F(ShopTest, TheSupportAddressIsNoFormatAndEncodesTheName)
{
    // The pattern comes from outside, so it must be filled in by plain replacement and not passed
    // to a printf-like function, where %n would be an instruction.
    g_strPayLiveChatUrl = "help?k=%s&u=%d&n=%s&d=%s&x=%n%s";
    GetMainPlayer()->SetName("A&b c");
    m_java.takeCalls();
    ShopUI::openPayUrl();
    // The name's & becomes %26 and its space %20, so it cannot start a new parameter. The %n stays
    // as two characters, and the %s after it is replaced by nothing.
    EXPECT_THAT(m_java.takeCalls(), ElementsAre(testing::HasSubstr("&n=A%26b%20c&d=&x=%n)")));
}

TEST(PriceList, ReadsOddEntriesAndPicksTheCurrency)
{
    // The second entry repeats id 1 and takes the place of the first as a whole, so the 5 points
    // are gone and not merged. The bare 42 is no entry and is skipped without spoiling the list.
    const auto list = CShopHttpData::parseList(R"([
        {"pc_id":"1", "pc_point":"5"},
        {"pc_id":"1", "pcc_price_cfg":"USD:0.99|EUR:30:5", "ppc_end_time":"12ab"},
        {"pc_id":"2", "pcc_price_cfg":"USD:0.99", "pc_point":[7], "pc_free_point":"3", "ppc_end_time":"soon"},
        42])",
                                               "EUR");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->at(1).pc_point, 0);
    // The currency ends at the first colon, so the rest, "30:5", is kept with its own colon.
    EXPECT_EQ(list->at(1).pcc_price_cfg.str(), "30:5");
    // Digits at the start count and the rest is dropped: "12ab" gives 12, while "soon" gives 0.
    EXPECT_EQ(list->at(1).ppc_end_time, 12);
    // Without an entry for the currency asked for, the price text is kept whole, currency name
    // included.
    EXPECT_EQ(list->at(2).pcc_price_cfg.str(), "USD:0.99");
    // Three fields are checked as one sum: a list is no number, the free points are not read from
    // the text "3", and "soon" has no digits.
    EXPECT_EQ(list->at(2).pc_point + list->at(2).pc_free_point + list->at(2).ppc_end_time, 0);
}

// The opposite mix of types: an id of 12 works both as the key and as the text "12", 5.7 free
// points are cut to 5, and true counts as 1 where a number is wanted and as "true" where text is.
TEST(PriceList, NumbersAndTruthValuesWhereTextIsExpectedReadAsTheirText)
{
    const auto list = CShopHttpData::parseList(R"([
        {"pc_id":12, "pc_point":500, "pc_flag":3, "pc_free_point":5.7, "pcc_price_cfg":"EUR:1"},
        {"pc_id":"13", "pc_free_point":true, "pcc_memo":true, "ppc_end_time":99}])",
                                               "EUR");
    ASSERT_TRUE(list);
    const CShopHttpData& first = list->at(12);
    EXPECT_EQ(first.pc_id.str(), "12");
    EXPECT_EQ(first.pc_point, 500);
    EXPECT_EQ(first.pc_flag, 3);
    EXPECT_EQ(first.pc_free_point, 5);
    const CShopHttpData& second = list->at(13);
    EXPECT_EQ(second.pc_free_point, 1);
    EXPECT_EQ(second.pcc_memo.str(), "true");
    EXPECT_EQ(second.ppc_end_time, 99);
}

TEST(PriceList, AnyValidReplyReplacesTheListAndOnlyBrokenTextKeepsIt)
{
    // A result that holds an empty list means "there are no packages", while no result means "keep
    // what you have". An empty object falls under the first, but one with members under the
    // second.
    for (const char* empty : {"[]", "null", "{}", "7"})
    {
        const auto list = CShopHttpData::parseList(empty, "EUR");
        ASSERT_TRUE(list) << empty;
        EXPECT_TRUE(list->empty()) << empty;
    }
    for (const char* broken : {"[{", "<html>", R"({"pc_id":"1"})"})
        EXPECT_FALSE(CShopHttpData::parseList(broken, "EUR")) << broken;
}

// A list longer than any reply of the service keeps the one before, as broken text does.
TEST(PriceList, AListLongerThanFourMegabytesKeepsTheOldOne)
{
    constexpr std::size_t kLongest = 4 * 1024 * 1024;
    // Spaces between the entry and the closing bracket bring the text to the exact length while it
    // stays valid JSON. The length must exceed the head's, or the unsigned subtraction would wrap
    // around.
    const auto reply = [](std::size_t length) {
        const std::string head = R"([{"pc_id":"1", "pcc_price_cfg":"EUR:1"})";
        return head + std::string(length - head.size() - 1, ' ') + "]";
    };
    const auto longest = CShopHttpData::parseList(reply(kLongest), "EUR");
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->size(), 1u);
    // One byte more is refused although the content is the same, so the limit itself is still
    // accepted.
    EXPECT_FALSE(CShopHttpData::parseList(reply(kLongest + 1), "EUR"));
}

// The price of a currency is found entry by entry: the entries of a price text as long as a reply may be were all made
// at once, each a text of the pool, and two million of them took 5 s.
TEST(PriceList, APriceTextOfMillionsOfEntriesIsReadEntryByEntry)
{
    // Two bytes per entry make 3.8 million, which stays below the 4,194,304 bytes that a reply may
    // have; otherwise the list would be refused for its length.
    constexpr int kEntries = 1'900'000;
    std::string prices = "EUR:2|";
    for (int i = 0; i < kEntries; ++i)
        prices += "a|";
    // The wanted currency stands last, so the search has to pass over all the entries before it.
    const std::string reply = R"([{"pc_id":"1", "pcc_price_cfg":")" + prices + "USD:3\"}]";
    // The pool is shared with whatever ran before, so the growth is measured and not the total.
    const std::size_t pooled = SSBaseString::pooledBlocks();
    const auto list = CShopHttpData::parseList(reply, "USD");
    EXPECT_LT(SSBaseString::pooledBlocks() - pooled, 10'000u);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->at(1).pcc_price_cfg.str(), "3");
}

} // namespace

// A hero camp's first level costs 400 elixir: the card can pay it with 400 and not with 399.
TEST_F(ShopTest, ABuildingCardTellsItsPriceAndWhetherItCanBePaidAndTurnsToEitherSide)
{
    constexpr int kHeroCamp = 3;
    const BuildConfigLV& level = *BuildConfigManager::singleton()->getConfig(kHeroCamp, 1);
    auto* card = engine::make<ShopBuildCell>(ShopBuildSubUI::singleton());
    card->init("ui/shop_build_cell.ccbi");
    GetMainPlayer()->SetMaxCrystal(1000);
    for (const auto& [elixir, affordable] : {std::pair{400, true}, std::pair{399, false}})
    {
        GetMainPlayer()->SetCrystal(elixir);
        // Set back to 0 for both cases, so the 400 must come from the call. The price is reported
        // even when it cannot be paid.
        int price = 0;
        EXPECT_EQ(card->checkFunds(level, price), affordable) << elixir;
        EXPECT_EQ(price, 400);
    }

    // Turning has to switch both layers, so both are checked after either turn.
    card->showBackSide();
    EXPECT_TRUE(card->member("m_pLayerInfo").isVisible());
    EXPECT_FALSE(card->member("m_pLayerNormal").isVisible());
    card->showFrontSide();
    EXPECT_FALSE(card->member("m_pLayerInfo").isVisible());
    EXPECT_TRUE(card->member("m_pLayerNormal").isVisible());
}

// Each reason that names a town hall level lasts until the next reason of its own kind, not of the other kind.
TEST_F(ShopTest, TheTwoReasonsThatNameALevelAreKeptApart)
{
    // The gold store is now at its limit, which gives the "More at" reason; the guild hall gives
    // the "Needs" one.
    addBuilding({.type = kGoldStore});
    const TextInfo* limit = nullptr;
    ASSERT_FALSE(
        ShopBuildSubUI::checkBuildCount(BuildConfigManager::singleton()->getConfig(kGuildHall, 1), &limit, ""));
    ASSERT_TRUE(limit);
    const TextInfo* more = nullptr;
    ASSERT_FALSE(ShopBuildSubUI::checkBuildCount(BuildConfigManager::singleton()->getConfig(kGoldStore, 1), &more, ""));
    ASSERT_TRUE(more);
    // Both pointers are read after both calls. If the two reasons shared one text, the first
    // pointer would now show the words of the second.
    EXPECT_EQ(more->m_sText.str(), "More at Town Hall 3");
    EXPECT_EQ(limit->m_sText.str(), "Needs Town Hall 2");
}

// With full stores only the builder and the daily gift are on the resource page; hiring the last builder takes the
// builder off it.
TEST_F(ShopTest, TheLastBuilderHiredLeavesTheResourcePage)
{
    // With gold full and no elixir capacity no refill can be sold, which takes the refills off the
    // page.
    setGold(1000, 1000);
    GetMainPlayer()->SetMaxCrystal(0);
    GetMainPlayer()->SetBuildingQueueMax(1);
    ShopUI::showSubShop(ShopConfig::ResourcePage, true);
    EXPECT_EQ(currencyPage().numberOfCellsInTableView(nullptr), 2u);
    // The cost table has one entry per builder, so its size is the highest number there can be. It
    // is sent as a single byte at offset 4, hence the cast.
    const size_t builders = BuildConfigManager::singleton()->getBuildQueueCost().size();
    m_server->deliver(serverFrame(1329, 5).u8(4, static_cast<uint8_t>(builders)));
    EXPECT_EQ(currencyPage().numberOfCellsInTableView(nullptr), 1u);
}

// The sample page lists its monthly card last. Here it comes first: in its last 3 days (the table's BuyTime) it keeps
// its place, and before them it goes to the end and cannot be bought.
TEST_F(ShopTest, ARunningMonthlyCardGoesToTheEndOfThePage)
{
    m_content.write("resource/xml/shop_config.xml", R"(<Shop CurrencySym="USD">
        <Page Type="4" NameId="shop_name_gems" Frame="ui/shop_gem_cell.ccbi">
            <Item Type="gift" ShopId="405" pc_id="5" Param="3.99" NameId="shop_month_card"/>
            <Item Type="gem" ShopId="401" pc_id="1" Param="0.99" NameId="shop_gems_1"/>
            <Item Type="daily" ShopId="721" Param="20" NameId="shop_daily_gift"/>
        </Page>
    </Shop>)");
    // Must come after the file is written and before the page is opened, or the page would list
    // the items of the former config.
    releaseLoaded<ShopConfigManager>();
    // The card is recognised by the gift label, which is visible on a monthly card and hidden on
    // the other two.
    const auto isMonthCard = [](int index) {
        return card(currencyPage(), "shopcell", index)->member("m_pTextGiftShop").isVisible();
    };
    GiftManager::singleton()->setMonthChargeDays(3);
    ShopUI::showSubShop(ShopConfig::GemPage, true);
    ASSERT_EQ(currencyPage().numberOfCellsInTableView(nullptr), 3u);
    EXPECT_TRUE(isMonthCard(0));

    GiftManager::singleton()->setMonthChargeDays(4);
    // The order is worked out when the page is shown, so it is shown again after the change of
    // days. The card then moves from index 0 to index 2.
    currencyPage().showUI(true);
    EXPECT_FALSE(isMonthCard(0));
    EXPECT_TRUE(isMonthCard(2));
    // A click on the running card opens no purchase; by the next frame it has put up one tip that
    // says why.
    currencyPage().onCellClicked(2);
    frame();
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre(textOf("o_month_gift_nobuy_text").str()));
}

// The balances, the title of a page and the price of a card are bitmap-font labels; a TTF label under such a name keeps
// its layout's text and visibility, and a card takes its price to "m_pTextSellValue" in place of a TTF cost label. The
// support button is a button, and a node of another kind under its name keeps its visibility too.
TEST_F(ShopTest, TheShopFillsOnlyTheBitmapFontLabelsAmongItsPricesAndBalances)
{
    m_content.write("resource/ui/shop_main.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextCurrency_1" fontSize="20" text="as laid out"/>
        <label name="m_pTextCurrency_2" text=""/>
        <CCLabelTTF name="m_pTextTitle" fontSize="20" text="as laid out"/>
        <CCNode name="m_pBtnChat"/>
        <CUILayer name="m_pListView" size="924,528" pos="28,74"/>
    </CUILayer></layout>)");
    m_content.write("resource/ui/shop_build_cell.ccbi", R"(<layout><CUILayer size="214,264">
        <CCLabelTTF name="m_pTextBuildingCost" fontSize="20" text="as laid out"/>
        <label name="m_pTextSellValue" text=""/>
    </CUILayer></layout>)");
    m_content.write("resource/ui/shop_item_cell.ccbi", R"(<layout><CUILayer size="462,132">
        <CCLabelTTF name="m_pTextSellValue" fontSize="20" text="as laid out"/>
        <label name="m_pTextResourseName" text=""/>
    </CUILayer></layout>)");
    // All three layouts are written first and dropped together, before the first dialog is opened.
    engine::Layout::forgetAll();
    setGold(1000000, 1000000);
    GetMainPlayer()->SetCredit(77);

    ShopUI::singleton()->showUI(true);
    EXPECT_EQ(ShopUI::singleton()->member("m_pTextCurrency_1").text(), "as laid out");
    // The neighbour is a bitmap-font label and takes the gold, which shows that the balances were
    // in fact written.
    EXPECT_EQ(ShopUI::singleton()->member("m_pTextCurrency_2").text(), "1000000");
    const ShopCell& pageCard = *card(*ShopUI::singleton(), "subshop", 0);
    // On a main page card both labels would be hidden: the bitmap-font one is, the TTF one stays.
    EXPECT_TRUE(pageCard.member("m_pTextSellValue").isVisible());
    EXPECT_FALSE(pageCard.member("m_pTextResourseName").isVisible());

    ShopUI::showSubShop(ShopConfig::EconomyPage, true);
    ShopBuildSubUI& page = *ShopBuildSubUI::singleton();
    EXPECT_TRUE(page.member("m_pTextTitle").isVisible());
    EXPECT_EQ(page.member("m_pTextTitle").text(), "as laid out");
    // The lower card of the first column: the elixir well, whose first level costs 150 gold.
    const ShopCell& buildingCard = *card(page, "shopcell", 0);
    EXPECT_EQ(buildingCard.member("m_pTextBuildingCost").text(), "as laid out");
    EXPECT_EQ(buildingCard.member("m_pTextSellValue").text(), "150");

    ShopUI::showSubShop(ShopConfig::ResourcePage, true);
    EXPECT_TRUE(ShopCurrencySubUI::singleton()->member("m_pBtnChat").isVisible()) << "a node that is not a button";
}

// The badge and the currency icon of a card are sprites; nodes of other kinds under their names keep their layout's
// visibility.
TEST_F(ShopTest, ACardShowsAndHidesOnlyTheSpritesAmongItsPictures)
{
    m_content.write("resource/ui/shop_item_cell.ccbi", R"(<layout><CUILayer size="462,132">
        <CCNode name="m_sprite_b_num"/>
        <CCNode name="m_pImgIconTpye"/>
        <CCSprite name="m_pImgItemIcon" frame="ui/shop/economy.png"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    auto* pageCard = engine::make<ShopCell>(ShopUI::singleton());
    pageCard->init("ui/shop_item_cell.ccbi");
    // An ornament page has no badge, so a sprite under that name would be hidden here; the plain
    // node stays visible.
    pageCard->initForShop(0, page(ShopConfig::OrnamentPage));
    EXPECT_TRUE(pageCard->member("m_sprite_b_num").isVisible());
    EXPECT_TRUE(pageCard->member("m_pImgIconTpye").isVisible());
}

TEST_F(ShopTest, ACardTurnsOnlyABackThatIsAButton)
{
    m_content.write("resource/ui/shop_build_cell.ccbi", R"(<layout><CUILayer size="214,264">
        <CCNode name="m_pLayerNormal"/>
        <CCNode name="m_pLayerInfo"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    auto* card = engine::make<ShopBuildCell>(ShopBuildSubUI::singleton());
    card->init("ui/shop_build_cell.ccbi");
    // Turning to the front would hide a back that is a button. This one is a plain node and stays,
    // whereas the front is hidden below although it is a plain node too.
    card->showFrontSide();
    EXPECT_TRUE(card->member("m_pLayerInfo").isVisible());
    card->showBackSide();
    EXPECT_FALSE(card->member("m_pLayerNormal").isVisible());
}

// A card's background is a sprite, which a locked card greys. A nine-slice under its name keeps what its layout gives
// it: a locked or sold-out card does not grey it, and beside a grey background it is neither shown nor hidden.
TEST_F(ShopTest, ACardShowsAndGreysOnlyABackgroundThatIsASprite)
{
    // Writes a card with a lock, a tip label and the given members, then drops the layouts read
    // before, so the next card made uses it.
    const auto useLayout = [this](const std::string& members) {
        m_content.write(
            "resource/ui/shop_build_cell.ccbi",
            R"(<layout><CUILayer size="214,264"><CCNode name="m_pImgLock"/><label name="m_pTextTip" text=""/>)" +
                members + "</CUILayer></layout>");
        engine::Layout::forgetAll();
    };
    // Greying swaps the shader, so a picture is grey when its program is not the standard one for
    // its texture. A nine-slice is drawn by its batch node, and that node's program is the one to
    // ask for.
    const auto greyed = [](const ShopCell& card) {
        const Widget face = card.member("m_pImgbackground");
        const engine::TexturedNode* drawn = face.as<engine::Sprite>();
        if (const auto* nineSlice = face.as<engine::Scale9Sprite>())
            drawn = nineSlice->getBatchNode();
        return drawn->getShaderProgram() != engine::ShaderCache::shared().standardProgramFor(drawn->getTexture());
    };
    const auto firstTrophy = [] {
        // With no last arena rank every trophy is locked.
        ShopUI::showSubShop(ShopConfig::OrnamentPage, true);
        return card(*ShopBuildSubUI::singleton(), "shopcell", 0);
    };
    // Run before the layout is replaced: a sprite background does turn grey on a locked card,
    // which proves that the check above can notice it.
    ASSERT_TRUE(firstTrophy()->member("m_pImgLock").isVisible());
    EXPECT_TRUE(greyed(*firstTrophy())) << "the sample card";

    // The tag is left open, so that each use can add further attributes or close it at once.
    constexpr const char* kFace = R"(<CCScale9Sprite name="m_pImgbackground" frame="ui/kit/card.png" insets="16"
                                                     size="208,258")";
    useLayout(kFace + std::string("/>"));
    const ShopCell& trophy = *firstTrophy();
    ASSERT_TRUE(trophy.member("m_pImgLock").isVisible());
    EXPECT_FALSE(greyed(trophy));
    // Marks today's gift as bought, which gives a sold-out card: the second case in which a sprite
    // would be greyed.
    GiftManager::singleton()->setDayliExchangePurchased();
    auto* dailyGift = engine::make<ShopBuildCell>(&currencyPage());
    dailyGift->init("ui/shop_build_cell.ccbi");
    for (const ShopCurrencyItemConfig& item : page(ShopConfig::ResourcePage).currencyItems)
        if (item.kind == ShopCurrencyItemConfig::Daily)
            dailyGift->initForCurrency(0, item);
    // Makes sure that the loop found the daily item and that the card really is sold out.
    ASSERT_EQ(dailyGift->member("m_pTextTip").text(), textOf("t_shop_stone_daily_albuy").str());
    EXPECT_FALSE(greyed(*dailyGift));

    useLayout(kFace + std::string(R"( visible="false"/><CCNode name="m_pImgbackgroundgray"/>)"));
    ShopUI::showSubShop(ShopConfig::EconomyPage, true);
    const ShopCell& well = *card(*ShopBuildSubUI::singleton(), "shopcell", 0);
    // An unlocked card would show a sprite background. The nine-slice is hidden by its layout and
    // stays so, while the grey picture beside it is hidden by the card.
    ASSERT_FALSE(well.member("m_pImgLock").isVisible());
    EXPECT_FALSE(well.member("m_pImgbackground").isVisible());
    EXPECT_FALSE(well.member("m_pImgbackgroundgray").isVisible());
}
