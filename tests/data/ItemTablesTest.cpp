/*
 * Checks the tables for the shop, items, boxes, icons, sign-in rewards, gifts and fate, along with
 * the products and texts kept in StaticDB. The tables come from XML texts passed to give, while
 * StaticDB is filled by direct calls. Tables differ in how they treat a repeated id: some merge
 * the rows, some keep the first and some the last, and each test fixes the rule for its own table.
 * The tests for init use their own ItemConfigMgr, so they decide when it reads and can call it
 * twice.
 */
#include "data/items/CFateConfigManager.h"
#include "data/items/GiftConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/ItemNavigate.h"
#include "data/items/ShopConfigManager.h"
#include "data/items/SignConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "data/legacy/StaticDB.h"
#include "support/TableTest.h"

using namespace testing;

using ItemTablesTest = TableTest;

TEST_F(ItemTablesTest, AShopPagesTypeDecidesWhatItsItemsAre)
{
    // A manager that has loaded nothing answers null, even for the gem page that later stands in
    // for others.
    EXPECT_EQ(ShopConfigManager().getSubShopConfig(ShopConfig::GemPage), nullptr);

    give("shop_config", R"(<s><p Type="4"><i Type="gem" Param="1.5,2"/></p><p Type="2"/><p Type="99"/>
        <p Type="2" Rows="2"><i Id="3" ShopId="30"/></p><p Type="5"><i Param="3600"/></p></s>)");
    const ShopConfigManager& shop = *ShopConfigManager::singleton();
    const ShopConfig& gems = *shop.getSubShopConfig(ShopConfig::GemPage);

    // A page without Rows has one row.
    EXPECT_EQ(gems.rows, 1);
    EXPECT_EQ(gems.currencyItems.at(0).kind, ShopCurrencyItemConfig::Gem);
    EXPECT_THAT(gems.currencyItems.at(0).param, ElementsAre(1.5f, 2.0f));
    // Type 2 comes twice, and the later page, with its Rows and its item, is the one found.
    EXPECT_EQ(shop.getSubShopConfig(ShopConfig::ArmyPage)->rows, 2);
    // A single number fills the first half of the pair and leaves the second at 0.
    EXPECT_EQ(shop.getSubShopConfig(ShopConfig::ShieldPage)->protectItems.at(0).param, (NumberValue{3600, 0}));
    // DefencePage has no page in this table and is answered with the gem page, not with null.
    EXPECT_EQ(shop.getSubShopConfig(ShopConfig::DefencePage), &gems);
    // Looks backwards from the building to the item: ShopId 30 belongs to the item with Id 3.
    EXPECT_EQ(shop.getShopIDByBuildID(30), 3);
}

TEST_F(ItemTablesTest, BoxesAreReadOnlyAfterItems)
{
    give("box", R"(<b><b Id="1" Attribute="1,2,3;4,5"/></b>)");
    give("player_init", R"(<p><Item><d Item="1,5;2"/><d Item="3,3"/></Item></p>)");
    ItemConfigMgr items;
    items.init();
    // The box file is there, but without the item table init does not get as far as the boxes. A
    // later init can still load both.
    EXPECT_EQ(items.getBoxConfig(1), nullptr);

    // A number that is there but unreadable reads as 0, also over an earlier element's value.
    give("item", R"(<i><i Id="1" Use="1" Type="3"/><i Id="1" Order="4"/><i Id="2" Use="2"/>
                       <i Id="3" Use="1" Type="5" Value="7"/><i Id="3" Use="yes" Type="?" Value="8"/></i>)");
    items.init();
    // The second row for item 1 has neither Use nor Type, so both keep their earlier values.
    EXPECT_TRUE(items.getItemConfig(1)->use);
    EXPECT_EQ(items.getItemConfig(1)->type, 3);
    // Use counts as set for 1 but not for 2.
    EXPECT_FALSE(items.getItemConfig(2)->use);
    EXPECT_FALSE(items.getItemConfig(3)->use);
    EXPECT_EQ(items.getItemConfig(3)->type, 0);
    EXPECT_EQ(items.getItemConfig(3)->value, 8);
    // The first of the three numbers is not kept, and the entry 4,5 is too short to count.
    EXPECT_THAT(items.getBoxConfig(1)->attributeValues, ElementsAre(NumberValue{2, 3}));
    // The list comes from the first d element: its entry 2 lacks a count, and the second element
    // adds nothing.
    EXPECT_THAT(items.getInitItem(), ElementsAre(NumberValue{1, 5}));
}

TEST_F(ItemTablesTest, ASecondInitReadsNeitherItemsNorBoxesAgain)
{
    give("item", R"(<i><i Id="1" Type="3"/></i>)");
    give("box", R"(<b><b Id="1" DropId="7,1"/></b>)");
    ItemConfigMgr items;
    items.init();

    give("item", R"(<i><i Id="1" Type="4"/><i Id="2"/></i>)");
    give("box", R"(<b><b Id="1" DropId="8,1"/></b>)");
    items.init();
    // Once items are loaded, a further init leaves them alone: the type stays 3, the new item 2 is
    // not found and the box keeps its old drop.
    EXPECT_EQ(items.getItemConfig(1)->type, 3);
    EXPECT_EQ(items.getItemConfig(2), nullptr);
    EXPECT_THAT(items.getBoxConfig(1)->drops, ElementsAre(NumberValue{7, 1}));
}

TEST_F(ItemTablesTest, TheLastIconAndTheFirstGuideOfAnIdStay)
{
    give("ui_common_icon", R"(<i><i ID="3" tid="a" Icon="a"/><i ID="3" tid="b"/><i tid="c"/></i>)");
    // The later row replaces the whole icon instead of merging with it, so the Icon of the first
    // row is gone. The row without an ID is dropped.
    EXPECT_THAT(*UICommonIconConfig::singleton()->getUIIconByID(3), FieldsAre(3, "b", ""));

    give("item_navigate",
         R"(<n><Navigate ItemID="1"><List Type="1" PVE="2003"/></Navigate><Navigate ItemID="1"/></n>)");
    // Here the first row for an item wins; the empty second one does not clear its guides.
    EXPECT_THAT(ItemNavigate::singleton()->getItemNavigateInfoByID(1)->guides, ElementsAre(FieldsAre(1, 2003)));
    // One number packs both fields: 0x20001 is 2 x 65536 + 1, so the low 16 bits give 1 and the
    // high ones 2.
    EXPECT_THAT(GuideValue(0x20001), FieldsAre(1, 2));
}

TEST_F(ItemTablesTest, AnUnknownSignInKeyUsesTheLowest)
{
    give("sign", R"(<s><Sign><g ID="1"><r Num="5" SignType="20"/><r Num="1" SignType="10"/></g></Sign>
        <SignType><t ID="10"><d Num="1" OtherAward="1,2,3;4,5"/></t><t ID="20"><d Num="1" MainAward="7,8,9"/></t></SignType>
        <ContinuousSignType><t ID="0"><d Num="1"/></t></ContinuousSignType></s>)");
    const SignConfigMgr& sign = *SignConfigMgr::singleton();

    // The key 5 leads to SignType 20, and the reward is then looked up in that type.
    EXPECT_EQ(sign.getTotalSignReward(5, 1)->mainAward, (RewardTriple{7, 8, 9}));
    // No row has the key 3, so the lowest, 1, is used and leads to SignType 10. Its award 4,5 is
    // not a full triple and is dropped.
    EXPECT_THAT(sign.getTotalSignReward(3, 1)->otherAward, ElementsAre(RewardTriple{1, 2, 3}));
    // The fallback covers the key, not the second argument: an unknown one gives null.
    EXPECT_EQ(sign.getTotalSignReward(5, 2), nullptr);
    // The sole continuous type has the ID 0, and it is not handed out in place of the one asked
    // for.
    EXPECT_EQ(sign.getContinueSignReward(1, 1), nullptr);
}

TEST_F(ItemTablesTest, GiftsLeadFromOneTotalToTheNext)
{
    give("expense_gift", R"(<g><TotalExpense><g TotalID="4" ExpenseGem="100"><Reaward Id="2"/></g>
                                             <g TotalID="9" ExpenseGem="500"/></TotalExpense></g>)");
    const GiftConfigManager& gifts = *GiftConfigManager::singleton();

    // The loader knows the element by the spelling Reaward, so a table has to use that very
    // spelling.
    EXPECT_EQ(gifts.getAccuGiftConfigByID(4)->items.at(0).kind, GiftItemConfig::Reward);
    // The last total has no successor and gives 0, as does 5, which is not a total at all.
    for (const auto& [id, next] : {NumberValue{4, 9}, {9, 0}, {5, 0}})
        EXPECT_EQ(gifts.getNextAccuGiftConfigID(id), next) << id;
    // Answers the gift after the highest one reached: 100 gems reach gift 4 and so give 9. Past
    // the last gift the answer stays 9, and 99 gems reach nothing and give 0.
    for (const auto& [gems, id] : {NumberValue{99, 0}, {100, 9}, {900, 9}})
        EXPECT_EQ(gifts.getGiftConfigIdByChargeGem(gems), id) << gems;
}

TEST_F(ItemTablesTest, AbsentFateChancesCloseUp)
{
    give("fate", R"(<f><Cost><c Degree="1"/><c/><c Degree="2" Cost="20"/></Cost>
                       <Cell><c Cell="1" Chance1="10" Chance3="30"/><c Cell="2" Chance1="5"/></Cell></f>)");
    const CFateConfigManager& fate = *CFateConfigManager::singleton();

    // Cost times count from 0 and the bare row is dropped, so 1 means the row with Degree 2.
    EXPECT_EQ(fate.getFateCostConfigByCostTimes(1)->cost, 20);
    EXPECT_THAT(fate.getRandByTimes(1), ElementsAre(10, 5));
    // Cell 1 has Chance1 and Chance3, which close up to 10, 30, so its second chance is 30. Cell 2
    // has no second chance and is skipped: a place in this list is therefore not a cell number.
    EXPECT_THAT(fate.getRandByTimes(2), ElementsAre(30));
    EXPECT_THAT(fate.getRandByTimes(0), IsEmpty());
}

TEST_F(ItemTablesTest, ANewPriceListReplacesOnlyTheProductsThatItNames)
{
    StaticDB& store = *StaticDB::singleton();
    store.AddCashShopInfo({1, "old", 10, 0, 0, 1, {1, 2}});
    store.AddCashShopInfo({2, "other", 20, 0, 0, 2, {}});
    store.AddCashShopInfo({1, "new", 10, 0, 0, 1, {3}});

    // The product is replaced as a whole: its prices are 3 alone, not 1, 2, 3.
    EXPECT_THAT(store.GetCashShopInfo(1)->prices, ElementsAre(3));
    EXPECT_EQ(store.GetCashShopInfo(2)->name, "other");
    EXPECT_EQ(store.GetCashShopInfo(3), nullptr);
}

// A numbered text is found by the low 16 bits of its number.
TEST_F(ItemTablesTest, ANumberedTextIsFoundByTheLowHalfOfItsNumber)
{
    // A number without a text gives an empty string and never null in these cases, whether nothing
    // is stored yet or the number exceeds 16 bits.
    EXPECT_STREQ(GetTextInfo(0), "");
    EXPECT_STREQ(GetTextInfo(70000), "");

    StaticDB::singleton()->AddTextInfo(5, "Archer");
    EXPECT_STREQ(GetTextInfo(5), "Archer");
    // 65536 + 5 has the low half 5, so it finds the same text.
    EXPECT_STREQ(GetTextInfo(65536 + 5), "Archer");
    EXPECT_STREQ(GetTextInfo(4), "");
}
