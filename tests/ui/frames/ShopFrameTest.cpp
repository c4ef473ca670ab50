// The older shop frame on a layout of the test, with a shop configuration of its own.

#include "ui/frames/ShopFrame.h"
#include "OlderFrameTest.h"
#include "core/app/Language.h"
#include "data/legacy/StaticDB.h"
#include "data/settings/UrlConfig.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "player/legacy/GameObjectManager.h"
#include "support/FakeJava.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameControls.h"

#include <cmath>

using testing::ElementsAre;

namespace
{

// Building ids used by the configuration, the tables and the expectations alike. The first three
// digits-free rule is simple: a text id near 5000 is 5000 plus the building id, so the mine is 10
// and its name is text 5010. The camp breaks this on purpose of the data, as it is given name text
// 0.
constexpr unsigned short kMine = 10;
constexpr unsigned short kMill = 11;
constexpr unsigned short kCamp = 20;
constexpr unsigned short kWall = 12;
constexpr unsigned short kCityCenter = 40;

// Groups out of type order, a type given twice, and entries of every kind, malformed ones among them.
constexpr const char* kConfig = R"(<ShopConfig>
    <Group Type="4" NameId="4004" Img1="ui/shop/gems.png">
        <Item Icon="ui/shop/gems_1.png" NameId2="4100" TextId="4101" Buy_Gem="4.99,500"/>
        <Item Icon="ui/shop/gems_2.png" NameId2="4102" TextId="4101" Buy_Gem="9.99,1100"/>
        <Item Icon="ui/shop/gems_3.png" Buy_Gem="1.99"/>
        <Item Icon="ui/shop/gems_3.png" Buy_Gem="1,2,3"/>
        <Item Icon="ui/shop/gold.png" NameId2="4103" TextId="4104" Buy_Gold="0.5"/>
        <Item Icon="ui/shop/elixir.png" NameId2="4105" TextId="4104" Buy_Crystal="1.0"/>
        <Item Icon="ui/shop/nothing.png"/>
    </Group>
    <Group Type="5" NameId="4005" Img1="ui/shop/shield.png">
        <Item NameId2="4200" TextId="4201" Buy_Protect="100,24"/>
        <Item NameId2="4200" TextId="4201" Buy_Protect="5"/>
    </Group>
    <Group Type="1" NameId="9999" Img1="ui/shop/old.png"><Item Id="1"/></Group>
    <Group Type="2" NameId="4002" Img1="ui/shop/army.png"><Item Id="20"/></Group>
    <Group Type="1" NameId="4001" Img1="ui/shop/economy.png">
        <Item Id="10" Icon="ui/shop/mine.png"/><Item Id="11" Icon="ui/shop/mill.png"/>
    </Group>
</ShopConfig>)";

// The Style attribute of the four group buttons names this layout, so its controls are reached
// through the button, as in MainCanvas.MainCanvas_1.NumCanvas.Label. NumCanvas is the badge with
// the buildable count; one test removes it from a button to see the count stop.
constexpr const char* kGroupButton = R"(<Layout Name="group">
    <Image Name="ItemImage" W="200" H="200" X="20" Y="60"/>
    <Label Name="NameLabel" W="240" H="40" FSize="20"/>
    <Canvas Name="NumCanvas" W="40" H="40" X="200" Y="260"><Label Name="Label" W="40" H="40" FSize="16"/></Canvas>
</Layout>)";

// Both faces of a card of the treasure page: a gem package and a resource.
constexpr const char* kTreasureCard = R"(<Layout Name="card">
    <Canvas Name="ItemCreateCanvas_1" W="490" H="200">
        <Image Name="ImageBkg" W="490" H="200"/>
        <Image Name="ItemImage" W="100" H="100" X="20" Y="60"/>
        <Image Name="ImageHot" W="40" H="40" Right="0" Top="0"/>
        <Canvas Name="ProduceCanvs_Buttom" W="490" H="40"><Label Name="ProduceLabel" W="300" H="40" FSize="20"/></Canvas>
        <Canvas Name="Canvs_Left" W="200" H="100" X="130" Y="60">
            <Label Name="Label" W="200" H="40" Y="60" FSize="24"/>
            <Label Name="Label_Src" W="100" H="30" X="10" FSize="18"/>
            <Image Name="LineImage" W="20" H="4" Y="13"/>
        </Canvas>
        <Canvas Name="Canvs_Right" W="140" H="100" X="340" Y="60">
            <Label Name="Label_1" W="140" H="50" Y="50" FSize="20"/><Label Name="Label_2" W="140" H="50" FSize="16"/>
        </Canvas>
    </Canvas>
    <Canvas Name="ItemCreateCanvas_2" W="490" H="200">
        <Image Name="ImageBkg" W="490" H="200"/>
        <Image Name="ItemImage" W="100" H="100" X="20" Y="60"/>
        <Canvas Name="ProduceCanvs_Buttom" W="490" H="40"><Label Name="ProduceLabel" W="300" H="40" FSize="28"/></Canvas>
        <Canvas Name="Canvs_Top" W="490" H="80" Top="0">
            <Label Name="Label_1" W="490" H="40" Y="40" FSize="20"/><Label Name="Label_2" W="490" H="40" FSize="16"/>
        </Canvas>
    </Canvas>
</Layout>)";

// The tests look controls up by these dotted names, so renaming one here breaks the lookups.
// SubListBox has one card a row and serves buildings and shields; SubListBox_1 has two and serves
// the treasure page. BackImg, FreeGemImg, ChatCanvas and the group buttons need Touch="1" because
// the tests tap them.
constexpr const char* kShop = R"(<Layout Name="shop" W="1024" H="768">
    <Label Name="TitleLabel" W="300" H="40" X="362" Top="10" FSize="24"/>
    <Image Name="CloseImg" W="60" H="60" Right="10" Top="10" Touch="1"/>
    <Image Name="BackImg" W="60" H="60" X="10" Top="10" Touch="1"/>
    <Image Name="ImgTopLeft" W="60" H="60" X="80" Top="10"/>
    <Image Name="FreeGemImg" W="60" H="60" X="150" Top="10" Touch="1"/>
    <Canvas Name="MainCanvas" W="1000" H="300" X="12" Y="300">
        <Canvas Name="MainCanvas_1" W="240" H="300" X="0" Touch="1" Style="shop_group.xml"/>
        <Canvas Name="MainCanvas_2" W="240" H="300" X="250" Touch="1" Style="shop_group.xml"/>
        <Canvas Name="MainCanvas_3" W="240" H="300" X="500" Touch="1" Style="shop_group.xml"/>
        <Canvas Name="MainCanvas_4" W="240" H="300" X="750" Touch="1" Style="shop_group.xml"/>
    </Canvas>
    <Canvas Name="SubCanvas" W="1024" H="690">
        <ListBox Name="SubListBox" W="1000" H="580" X="12" Y="100" ScrollViewDir="1">
            <Template Name="Row" W="1000" H="150">
                <Canvas Name="ItemCanvas_1" W="480" H="150">
                    <Canvas Name="ItemCreateCanvas" W="480" H="150">
                        <Image Name="ImageBkg" W="480" H="150"/>
                        <Image Name="ItemImage" W="100" H="100" X="10" Y="25"/>
                        <Image Name="InfoImage" W="40" H="40" Right="0" Top="0" Touch="1"/>
                        <Image Name="TimeImage" W="20" H="20" X="120" Y="60"/>
                        <Label Name="TimeLabel" W="120" H="20" X="140" Y="60" FSize="14"/>
                        <Label Name="NameLabel" W="200" H="30" X="120" Top="10" FSize="18"/>
                        <Label Name="NumLabel" W="80" H="20" X="330" Top="10" FSize="14"/>
                        <Label Name="TipLabel" W="200" H="20" X="120" Y="30" FSize="14"/>
                        <Label Name="TipLabel_1" W="300" H="20" X="120" Y="5" FSize="14"/>
                        <Canvas Name="ProduceCanvs" W="150" H="30" X="320" Y="5">
                            <Image Name="ProduceImage" W="30" H="30"/><Label Name="ProduceLabel" W="120" H="30" X="30" FSize="16"/>
                        </Canvas>
                    </Canvas>
                    <Canvas Name="ItemInfoCanvas" W="480" H="150" Touch="1">
                        <Image Name="ImageBkg" W="480" H="150"/>
                        <Label Name="NameLabel" W="480" H="30" Top="10" FSize="18"/>
                        <Label Name="ContentLabel" W="460" H="90" X="10" Y="10" FSize="14" Multline="1"/>
                    </Canvas>
                </Canvas>
            </Template>
        </ListBox>
        <ListBox Name="SubListBox_1" W="1000" H="580" X="12" Y="100" ScrollViewDir="1">
            <Template Name="Row" W="1000" H="200">
                <Canvas Name="ItemCanvas_1" W="490" H="200" Touch="1" Style="shop_card.xml"/>
                <Canvas Name="ItemCanvas_2" W="490" H="200" X="510" Touch="1" Style="shop_card.xml"/>
            </Template>
        </ListBox>
        <Canvas Name="ButtomCanvas" W="1024" H="90">
            <Canvas Name="MoneyCanvas" W="200" H="40"><Label Name="Label" W="200" H="40" FSize="20"/></Canvas>
            <Canvas Name="CrystalCanvas" W="200" H="40" X="210"><Label Name="Label" W="200" H="40" FSize="20"/></Canvas>
            <Canvas Name="CashCanvas" W="200" H="40" X="420"><Label Name="Label" W="200" H="40" FSize="20"/></Canvas>
            <Canvas Name="ChatCanvas" W="150" H="40" X="630" Touch="1">
                <Label Name="Label" W="110" H="40" X="40" FSize="16"/><Image Name="Image" W="40" H="40"/>
            </Canvas>
            <Canvas Name="MvpCanvas" W="150" H="40" X="790" Touch="1"/>
        </Canvas>
    </Canvas>
</Layout>)";

// The product of the first gem package.
T_CashShopInfo product(int freePoint, std::vector<float> prices)
{
    // The id must match the entry in g_CashShopSeq, or no package finds this record. With 500
    // points and 100 free ones the card shows 600 gems and a bonus of 100 / 500 = 20 %. The flag
    // brings up the ImageHot picture, and priceUsd is the price used when the list has none for
    // the language.
    T_CashShopInfo record;
    record.id = 7;
    record.point = 500;
    record.flag = T_CashShopInfo::FlagHotOffer;
    record.freePoint = freePoint;
    record.priceUsd = 4.99f;
    record.prices = std::move(prices);
    return record;
}

// Makes only the record shared by all levels. Cost, build time and requirements belong to a level
// and are added apart with AddBuildLvlInfo. A text id of 0 leaves the building without a name or
// description in these tests.
T_BuildInfo building(unsigned short id, unsigned nameText, unsigned descriptionText = 0)
{
    T_BuildInfo info;
    info.id = id;
    info.maxLevel = 3;
    info.nameText = nameText;
    info.descriptionText = descriptionText;
    return info;
}

// The using-declaration lets a test call _refreshShopSubData directly, to redraw the open page
// after it changes the player, the language or a price. The inherited constructor takes the path
// of the layout file.
class TestShop : public WithLayout<ShopFrame>
{
public:
    using ShopFrame::_refreshShopSubData;
    using WithLayout::WithLayout;
};

// Each test gets a fresh fixture with one town hall of level 1, 300 gold, 400 elixir and 50 gems.
// From this state the mine and the camp can be placed, while the mill cannot.
class ShopFrameTest : public OlderFrameTest
{
protected:
    // The members are initialised before this body runs, so the shop already exists here, but it
    // has read nothing yet: the layout is loaded at the first Show and the configuration later
    // still. That is why the styles and the configuration can be written now.
    ShopFrameTest()
    {
        m_content.write("resource/xml/shop_config.xml", kConfig);
        addFrame("shop_group.xml", kGroupButton);
        addFrame("shop_card.xml", kTreasureCard);
        // One product for two well-formed gem packages: the first takes product 7, the second gets
        // none and shows its configured values.
        g_CashShopSeq = {7};
        StaticDB* tables = StaticDB::singleton();
        // The texts the expectations spell out. Those with %d or %s are filled in by the frame, so
        // 4201 with 24 hours becomes "Keeps raiders off for 24 hours". Ids 4100 to 4102, named by
        // the gem packages, are left out, and no test reads them.
        for (const auto& [id, text] :
             std::initializer_list<std::pair<unsigned, const char*>>{{1607, "Shop"},
                                                                     {4001, "Economy"},
                                                                     {4002, "Army"},
                                                                     {4004, "Treasure"},
                                                                     {4005, "Shields"},
                                                                     {4103, "A sack of gold"},
                                                                     {4104, "Adds %d"},
                                                                     {4200, "Shield"},
                                                                     {4201, "Keeps raiders off for %d hours"},
                                                                     {1608, "Needs level %d of the %s"},
                                                                     {1624, "%d h"},
                                                                     {1651, "More later"},
                                                                     {1652, "All built"},
                                                                     {14, "more"},
                                                                     {24, "At once"},
                                                                     {77, "Price"},
                                                                     {5010, "Gold mine"},
                                                                     {5110, "Digs gold"},
                                                                     {5011, "Mill"},
                                                                     {5012, "Wall"},
                                                                     {5040, "Town hall"}})
            tables->AddTextInfo(id, text);
        // All nine prices differ, so the text on a card tells which place in the list was used.
        // The fraction in 600.7 shows that this currency is cut to 600 and not rounded to 601.
        tables->AddCashShopInfo(product(100, {1, 2.5f, 3000, 4, 5, 600.7f, 7000, 8, 9000}));

        tables->AddBuildInfo(building(kMine, 5010, 5110));
        tables->AddBuildInfo(building(kMill, 5011));
        tables->AddBuildInfo(building(kWall, 5012));
        tables->AddBuildInfo(building(kCamp, 0));
        // The town hall is of the fixed kind and appears in no shop group; it is here to meet
        // requirements and to set how many of each building are allowed.
        T_BuildInfo hall = building(kCityCenter, 5040);
        hall.kind = T_BuildInfo::kFixed;
        tables->AddBuildInfo(hall);
        // Level 1 of the mine costs 500 gold, more than the 300 the player starts with, and takes
        // 90 seconds, shown as "1m 30s". Its one requirement, a town hall of level 1, is met.
        T_BuildLvlInfo mine;
        mine.goldCost = 500;
        mine.buildTime = 90;
        mine.dependencies = {{kCityCenter, 1}};
        tables->AddBuildLvlInfo(kMine, 1, mine);
        // The order of the requirements matters: the missing wall comes before the town hall the
        // player has, so the card must name the wall. No build time is set, which the card shows
        // as "At once".
        T_BuildLvlInfo mill;
        mill.elixirCost = 100;
        mill.dependencies = {{kWall, 2}, {kCityCenter, 1}};
        tables->AddBuildLvlInfo(kMill, 1, mill);
        tables->AddBuildLvlInfo(kCamp, 1, {});
        // How many of each building a town hall of level 1 allows. Two mines give the "0/2" on the
        // mine's card, and placing two uses them up. The wall is not listed.
        T_BuildLvlInfo centre;
        centre.allowedNumbers = {{kMine, 2}, {kMill, 1}, {kCamp, 1}};
        tables->AddBuildLvlInfo(kCityCenter, 1, centre);
        tables->SetCityCenter(kCityCenter, 1);

        // The building list is keyed by the building's own id, so the key 1 and SetID(1) must
        // agree. Other tests add buildings under ids 2, 3 and 5 to keep clear of this one. The
        // player also needs the town hall through SetCityCenter.
        auto* townHall =
            static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, kCityCenter));
        townHall->SetID(1);
        townHall->SetLvl(1);
        player.GetBuildingList()[1] = townHall;
        player.SetCityCenter(townHall);
        // The size of the gold store sets the offer on the treasure page: the entry with 0.5
        // offers half of 10000, which is 5000 gold.
        player.SetMaxMoney(10000);
        player.SetMoney(300);
        player.SetMaxCrystal(1000);
        player.SetCrystal(400);
        player.SetCredit(50);
    }

    // The first Show reads the layout, and the step after it lets the frame settle before a test
    // looks at it or taps it.
    void open()
    {
        shop.Show();
        advance();
    }
    // Takes the place of the button, counted from 1, and not the group type: the types are 1, 2, 4
    // and 5, so button 3 opens type 4 and button 4 opens type 5. The main page must be showing,
    // since the tap goes through the dispatcher. A missing button fails inside tapControl, but the
    // test itself runs on.
    void openGroup(int button)
    {
        tapControl(shop.control("MainCanvas.MainCanvas_" + std::to_string(button)));
        advance();
    }

    // Declared before the shop, so the main player is fetched first. It is a reference to the
    // game's own player, not a copy, and changes made through it are what the frame sees.
    Player& player = *GetMainPlayer();
    // addFrame needs only m_content, a member of a base class, so it can be called while this
    // member is being initialised. This is a separate frame from the one returned by
    // ShopFrame::existing().
    TestShop shop{addFrame("shop.xml", kShop)};
};

TEST_F(ShopFrameTest, TheConfigurationKeepsTheLastGroupOfATypeAndOnlyWellFormedEntries)
{
    // Loading needs no layout, so this test never shows the frame. The later checks index the
    // groups with at(), so a failed load has to end the test here.
    ASSERT_TRUE(shop._loadConfig());
    std::vector<int> types;
    for (const auto& [type, group] : shop.GetGroups())
        types.push_back(type);
    // The file gives the types as 4, 5, 1, 2, 1. The result is in ascending order with type 1
    // once, and the next checks show it is the later one: name 4001 and not 9999, with buildings
    // 10 and 11.
    EXPECT_THAT(types, ElementsAre(1, 2, 4, 5));
    EXPECT_EQ(shop.GetGroups().at(1).nameText, 4001);
    EXPECT_THAT(shop.GetGroups().at(1).buildingIds, ElementsAre(kMine, kMill));

    const std::vector<T_PayData>& treasure = shop.GetGroups().at(4).items;
    // Four of seven entries remain. Dropped are the gem entry with one number, the one with three,
    // and the one that sells nothing. The size is asserted because the elements are read by index
    // below.
    ASSERT_EQ(treasure.size(), 4u);
    // The n-th gem package takes the n-th product of the sequence, and none once it has run out.
    EXPECT_EQ(std::tuple(treasure[0].kind, treasure[0].resource, treasure[0].first, treasure[0].second,
                         treasure[0].productId),
              std::tuple(T_PayData::kGemPackage, int(E_Pay_Gems), 4.99f, 500.0f, 7));
    // The second package keeps its 1100 gems from the configuration and has product 0, as the
    // sequence holds one product.
    EXPECT_EQ(std::tuple(treasure[1].second, treasure[1].productId), std::tuple(1100.0f, 0));
    // For a resource, the second value is the share of the store on offer: 0.5 is half the gold
    // store and 1.0 the whole elixir store.
    EXPECT_EQ(std::tuple(treasure[2].kind, treasure[2].resource, treasure[2].second),
              std::tuple(T_PayData::kGemPurchase, int(E_Pay_Gold), 0.5f));
    EXPECT_EQ(std::tuple(treasure[3].resource, treasure[3].second), std::tuple(int(E_Pay_Elixir), 1.0f));

    const std::vector<T_PayData>& shields = shop.GetGroups().at(5).items;
    // A shield needs a price and a duration. "100,24" gives 100 gems for 24 hours, and "5" is
    // dropped.
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_EQ(std::tuple(shields[0].first, shields[0].second), std::tuple(100.0f, 24.0f));
}

TEST_F(ShopFrameTest, WithoutAConfigurationTheFrameStaysUnboundUntilOneCanBeRead)
{
    // An empty file stands in place of the configuration before the first Show, so the frame opens
    // with no groups to bind to its buttons.
    m_content.write("resource/xml/shop_config.xml", "");
    open();
    EXPECT_EQ(shop.control("MainCanvas.MainCanvas_1")->getTag(), engine::Node::kNoTag);
    // With nothing loaded, a recount tries the file again. It is still empty, so the count stays 0
    // and no failure is raised.
    shop.RefreshBuildNum(false);
    EXPECT_EQ(shop.GetBuildableNum(), 0);

    m_content.write("resource/xml/shop_config.xml", kConfig);
    // The same call now finds a readable file and counts in one go, without the frame being shown
    // again. The 2 are the mine and the camp.
    shop.RefreshBuildNum(false);
    EXPECT_EQ(shop.GetBuildableNum(), 2);
}

TEST_F(ShopFrameTest, GroupButtonsFollowTheTypesAndOpenTheirPagesUntilBackReturns)
{
    open();
    EXPECT_EQ(shop.text("TitleLabel"), "Shop");
    EXPECT_FALSE(shop.shown("ImgTopLeft"));
    std::vector<std::pair<int, std::string>> buttons;
    // The tag of a button holds its group type and is what links a button to its page. There is no
    // type 3, so the third button carries tag 4.
    for (int n = 1; n <= 4; ++n)
    {
        const std::string button = "MainCanvas.MainCanvas_" + std::to_string(n);
        buttons.emplace_back(shop.control(button)->getTag(), shop.text(button + ".NameLabel"));
    }
    EXPECT_THAT(buttons, ElementsAre(std::pair(1, "Economy"), std::pair(2, "Army"), std::pair(4, "Treasure"),
                                     std::pair(5, "Shields")));
    EXPECT_EQ(shop.control<D_Image>("MainCanvas.MainCanvas_3.ItemImage")->GetImageFile(), "ui/shop/gems.png");

    openGroup(3);
    EXPECT_EQ(shop.GetCurrentGroup(), 4);
    EXPECT_EQ(shop.text("TitleLabel"), "Treasure");
    EXPECT_FALSE(shop.shown("MainCanvas"));
    EXPECT_TRUE(shop.shown("SubCanvas.SubListBox_1"));
    EXPECT_FALSE(shop.shown("SubCanvas.SubListBox"));
    // Four entries, two cards a row.
    EXPECT_EQ(shop.control<D_ListBox>("SubCanvas.SubListBox_1")->Count(), 2);

    // Back from a page returns to the group buttons: the current group goes to 0, the title is the
    // shop's again, and the back button hides, as there is nothing further to go back to.
    tapControl(shop.control("BackImg"));
    advance();
    EXPECT_EQ(shop.GetCurrentGroup(), 0);
    EXPECT_EQ(shop.text("TitleLabel"), "Shop");
    EXPECT_TRUE(shop.shown("MainCanvas"));
    EXPECT_FALSE(shop.shown("SubCanvas"));
    EXPECT_FALSE(shop.shown("BackImg"));
}

TEST_F(ShopFrameTest, TreasureCardsShowPackagesWithTheirBonusAndResourcesThatFitTheStores)
{
    // The offer is 5000, and 6000 + 5000 = 11000 does not fit in 10000, so the gold card must be
    // grey. The elixir store is at its limit of 1000, so that card is grey as well.
    player.SetMoney(6000); // 60 % stored, and half the store is offered
    player.SetCrystal(1000);
    open();
    openGroup(3);
    auto* list = shop.control<D_ListBox>("SubCanvas.SubListBox_1");
    D_Canvas* first = list->Data(0);
    // The two faces of a card use the same names for their inner controls, so a path has to start
    // with the card and its face to find the right one.
    const auto face = [&](D_Canvas* row, const std::string& card, const std::string& path) {
        return row->GetControl(card + "." + path);
    };
    const auto text = [&](D_Canvas* row, const std::string& card, const std::string& path) {
        return static_cast<D_Label*>(face(row, card, path))->GetText();
    };

    // A package with a product: 500 gems and 100 more, 20 % of them.
    const std::string package = "ItemCanvas_1.ItemCreateCanvas_1";
    EXPECT_FALSE(face(first, "ItemCanvas_1", "ItemCreateCanvas_2")->isVisible());
    EXPECT_EQ(text(first, package, "Canvs_Left.Label"), "600");
    EXPECT_EQ(text(first, package, "Canvs_Left.Label_Src"), "500");
    EXPECT_EQ(text(first, package, "Canvs_Right.Label_1"), "20%");
    EXPECT_EQ(text(first, package, "Canvs_Right.Label_2"), "more");
    EXPECT_TRUE(face(first, package, "ImageHot")->isVisible());
    EXPECT_EQ(text(first, package, "ProduceCanvs_Buttom.ProduceLabel"), "Price 4.99");
    // The strike-through line spans the old amount.
    const auto* original = static_cast<D_Label*>(face(first, package, "Canvs_Left.Label_Src"));
    const D_Control* line = face(first, package, "Canvs_Left.LineImage");
    const float width = original->getFontContentSize().width;
    // The line is 20 wide and is stretched by whole multiples. For an old amount 45 wide, the
    // scale is trunc(45 / 20) = 2, and the position is 10 + (2 - 1) * 0.5 * 45 = 32.5. The 10 is
    // the X of Label_Src in the layout.
    EXPECT_EQ(line->getScaleX(), std::trunc(width / 20));
    EXPECT_FLOAT_EQ(line->getPositionX(), 10 + (std::trunc(width / 20) - 1) * 0.5f * width);
    EXPECT_TRUE(line->isVisible());

    // A package without a product falls back on the configured price and gems.
    const std::string fallback = "ItemCanvas_2.ItemCreateCanvas_1";
    // Without a product there is no bonus, so the crossed-out amount, the percentage and the hot
    // mark are all hidden, and the price is written with "USD" in place of the text "Price".
    EXPECT_TRUE(first->GetControl("ItemCanvas_2")->isVisible());
    EXPECT_EQ(text(first, fallback, "Canvs_Left.Label"), "1100");
    EXPECT_EQ(text(first, fallback, "ProduceCanvs_Buttom.ProduceLabel"), "USD 9.99");
    EXPECT_FALSE(face(first, fallback, "Canvs_Right")->isVisible());
    EXPECT_FALSE(face(first, fallback, "Canvs_Left.Label_Src")->isVisible());
    EXPECT_FALSE(face(first, fallback, "ImageHot")->isVisible());

    // 60 % stored and 50 % offered overflows; a full elixir store has no room at all.
    D_Canvas* second = list->Data(1);
    for (const char* card : {"ItemCanvas_1.ItemCreateCanvas_2", "ItemCanvas_2.ItemCreateCanvas_2"})
    {
        EXPECT_TRUE(static_cast<D_Image*>(face(second, card, "ImageBkg"))->IsGray()) << card;
        EXPECT_FALSE(face(second, card, "Canvs_Top.Label_2")->isVisible()) << card;
        EXPECT_TRUE(face(second, card, "ProduceCanvs_Buttom.ProduceLabel")->isVisible()) << card;
    }
    EXPECT_EQ(text(second, "ItemCanvas_1.ItemCreateCanvas_2", "Canvs_Top.Label_1"), "A sack of gold");
    // The price in gems is for half the store, 0.5 * 10000 = 5000 gold. It is taken from the
    // player's own exchange, so the test holds whatever the rate is.
    EXPECT_EQ(text(second, "ItemCanvas_1.ItemCreateCanvas_2", "ProduceCanvs_Buttom.ProduceLabel"),
              std::to_string(player.ProduceExchange(5000, E_Pay_Gold)));

    // With room, the card is live and its tip names the amount.
    player.SetMoney(1000);
    shop._refreshShopSubData(false);
    second = list->Data(1);
    EXPECT_FALSE(static_cast<D_Image*>(face(second, "ItemCanvas_1.ItemCreateCanvas_2", "ImageBkg"))->IsGray());
    EXPECT_EQ(text(second, "ItemCanvas_1.ItemCreateCanvas_2", "Canvs_Top.Label_2"), "Adds 5000");
}

TEST_F(ShopFrameTest, APackageIsPricedInTheCurrencyOfTheLanguageWhenThePriceListHasIt)
{
    open();
    openGroup(3);
    // The price text is made when the page is refreshed, so each call refreshes first and then
    // looks the label up anew. A change of g_Lang alone would leave the old text.
    const auto price = [&] {
        shop._refreshShopSubData(false);
        return shop.control<D_ListBox>("SubCanvas.SubListBox_1")
            ->Data(0)
            ->GetControl("ItemCanvas_1.ItemCreateCanvas_1.ProduceCanvs_Buttom.ProduceLabel");
    };
    // Each pair is a language and the text expected from the list 1, 2.5, 3000, 4, 5, 600.7, 7000,
    // 8, 9000. Language 1 takes the third price, 3000, with a thousands separator; 5 takes the
    // sixth, cut to 600 and put before the word; 10 takes the ninth, with no space. Languages 2
    // and 0 use the dollar price.
    const std::pair<char, const char*> cases[] = {
        {1, "Price 3,000"}, {3, "Price 2.50"},  {4, "Price 2.50"}, {8, "Price 2.50"}, {5, "600 Price"},
        {6, "7,000 Price"}, {10, "9,000Price"}, {7, "1 Price"},    {2, "Price 4.99"}, {0, "Price 4.99"},
    };
    for (const auto& [language, expected] : cases)
    {
        g_Lang = language;
        EXPECT_EQ(static_cast<D_Label*>(price())->GetText(), expected) << int(language);
    }

    // A short price list falls back on the dollar price.
    StaticDB::singleton()->AddCashShopInfo(product(100, {1, 2}));
    g_Lang = 1;
    EXPECT_EQ(static_cast<D_Label*>(price())->GetText(), "Price 4.99");
    // g_Lang is a global and not part of the fixture, so the test sets it to 2 again before it
    // ends.
    g_Lang = 2;
}

TEST_F(ShopFrameTest, ShieldsShowTheirPriceAndDuration)
{
    open();
    openGroup(4);
    auto* list = shop.control<D_ListBox>("SubCanvas.SubListBox");
    // The malformed shield was dropped at loading, so one row is left. The assertion guards the
    // Data(0) below.
    ASSERT_EQ(list->Count(), 1);
    EXPECT_FALSE(shop.shown("SubCanvas.SubListBox_1"));
    const auto* card = static_cast<D_Canvas*>(list->Data(0)->GetControl("ItemCanvas_1.ItemCreateCanvas"));
    const auto text = [&](const char* path) { return static_cast<D_Label*>(card->GetControl(path))->GetText(); };
    // The 24 hours appear twice, through text 1624 as "24 h" and inside the description 4201. The
    // price of 100 is in gems, hence the cash picture.
    EXPECT_EQ(text("NameLabel"), "Shield");
    EXPECT_EQ(text("TimeLabel"), "24 h");
    EXPECT_EQ(text("ProduceCanvs.ProduceLabel"), "100");
    EXPECT_EQ(text("TipLabel"), "Keeps raiders off for 24 hours");
    EXPECT_EQ(static_cast<D_Image*>(card->GetControl("ProduceCanvs.ProduceImage"))->GetImageFile(), "ui/res/cash.png");
    EXPECT_FALSE(card->GetControl("ItemImage")->isVisible()) << "an entry without an icon";
    EXPECT_FALSE(card->GetControl("TipLabel_1")->isVisible());
}

TEST_F(ShopFrameTest, BuildingCardsGreyWhatCannotBePlacedAndNameTheFirstMissingRequirement)
{
    open();
    openGroup(1);
    auto* list = shop.control<D_ListBox>("SubCanvas.SubListBox");
    ASSERT_EQ(list->Count(), 2);
    // Fetches the front face from the list on each call, so the same helper can be used before and
    // after a refresh.
    const auto front = [&](int row) {
        return static_cast<D_Canvas*>(list->Data(row)->GetControl("ItemCanvas_1.ItemCreateCanvas"));
    };
    const auto text = [&](int row, const char* path) {
        return static_cast<D_Label*>(front(row)->GetControl(path))->GetText();
    };

    // The mine may be placed, but its 500 gold are more than the 300 that the player has.
    EXPECT_EQ(text(0, "NameLabel"), "Gold mine");
    // No mine stands yet, and a town hall of level 1 allows two.
    EXPECT_EQ(text(0, "NumLabel"), "0/2");
    EXPECT_EQ(text(0, "ProduceCanvs.ProduceLabel"), "500");
    EXPECT_EQ(text(0, "TimeLabel"), "1m 30s");
    EXPECT_FALSE(front(0)->GetControl("TipLabel_1")->isVisible());
    EXPECT_EQ(static_cast<D_Image*>(front(0)->GetControl("ItemImage"))->GetImageFile(), "ui/shop/mine.png");
    // Red marks a price the player cannot pay. It is apart from the greying: this card stays
    // without a requirement tip, because the mine may be placed as far as the rules go.
    EXPECT_EQ(static_cast<D_Label*>(front(0)->GetControl("ProduceCanvs.ProduceLabel"))->GetColor(),
              (engine::Color3{255, 0, 0}));

    // The mill lacks the wall, its first requirement, though it has the town hall, its second.
    EXPECT_EQ(text(1, "TipLabel_1"), "Needs level 2 of the Wall");
    EXPECT_TRUE(front(1)->GetControl("TipLabel_1")->isVisible());
    // A card that cannot be placed takes another picture, its file name with "_gray" before the
    // extension, while the background is greyed as a control.
    EXPECT_EQ(static_cast<D_Image*>(front(1)->GetControl("ItemImage"))->GetImageFile(), "ui/shop/mill_gray.png");
    EXPECT_TRUE(static_cast<D_Image*>(front(1)->GetControl("ImageBkg"))->IsGray());
    EXPECT_EQ(text(1, "TimeLabel"), "At once");

    // With 600 gold the 500 are covered, and after a redraw the price turns white.
    player.SetMoney(600);
    shop._refreshShopSubData(false);
    EXPECT_EQ(static_cast<D_Label*>(front(0)->GetControl("ProduceCanvs.ProduceLabel"))->GetColor(),
              (engine::Color3{255, 255, 255}));
}

TEST_F(ShopFrameTest, TheInfoButtonTurnsACardOverToItsDescriptionAndBack)
{
    open();
    openGroup(1);
    D_Canvas* row = shop.control<D_ListBox>("SubCanvas.SubListBox")->Data(0);
    D_Control* front = row->GetControl("ItemCanvas_1.ItemCreateCanvas");
    D_Control* back = row->GetControl("ItemCanvas_1.ItemInfoCanvas");
    EXPECT_FALSE(back->isVisible());

    // The info button is found from the canvas that holds both faces, so the path starts with the
    // name of the front face.
    tapControl(front->GetCanvas()->GetControl("ItemCreateCanvas.InfoImage"));
    // The turn takes time, and half a second is enough to finish it. The horizontal scale is
    // checked to be back at 1, so that no face is left squeezed after turning.
    advance(0.5f);
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
    EXPECT_FLOAT_EQ(back->getScaleX(), 1);
    EXPECT_EQ(static_cast<D_Label*>(row->GetControl("ItemCanvas_1.ItemInfoCanvas.NameLabel"))->GetText(), "Gold mine");
    EXPECT_EQ(static_cast<D_Label*>(row->GetControl("ItemCanvas_1.ItemInfoCanvas.ContentLabel"))->GetText(),
              "Digs gold");

    // The whole back face is the button for turning back, which is why ItemInfoCanvas has
    // Touch="1" in the layout.
    tapControl(back);
    advance(0.5f);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
    EXPECT_FLOAT_EQ(front->getScaleX(), 1);
}

TEST_F(ShopFrameTest, CountersCountTowardsThePlayersValueInStepsOfAFiftiethAndAtLeastOne)
{
    player.SetMoney(1000);
    open();
    // With false the label jumps to the player's value at once. This gives the counting below a
    // known start of 1000.
    shop.UpdatePlayerInfoData(E_UpdatePlayerType::Gold, false);
    shop.UpdatePlayerInfoData(E_UpdatePlayerType::Gems, false);
    EXPECT_EQ(shop.text("SubCanvas.ButtomCanvas.MoneyCanvas.Label"), "1000");
    EXPECT_EQ(shop.text("SubCanvas.ButtomCanvas.CashCanvas.Label"), "50");

    player.SetMoney(1003);
    shop.UpdatePlayerInfoData(E_UpdatePlayerType::Gold, true);
    // The distance is 3, and a fiftieth of it is less than one, so the step is raised to 1.
    // Without that minimum the counter would never move.
    EXPECT_EQ(shop.GetMoneyStep(), 1);
    std::vector<std::string> shown;
    // Three frames reach 1003, and two more show that the counter stays there. The step is then 0
    // and the label has its normal size again.
    for (int frame = 0; frame < 5; ++frame)
    {
        advance();
        shown.push_back(shop.text("SubCanvas.ButtomCanvas.MoneyCanvas.Label"));
    }
    EXPECT_THAT(shown, ElementsAre("1001", "1002", "1003", "1003", "1003"));
    EXPECT_EQ(shop.GetMoneyStep(), 0);
    EXPECT_FLOAT_EQ(shop.control("SubCanvas.ButtomCanvas.MoneyCanvas.Label")->getScale(), 1);

    // Downwards by a fiftieth of the distance, never past the value.
    player.SetCrystal(900);
    shop.UpdatePlayerInfoData(E_UpdatePlayerType::Elixir, false);
    player.SetCrystal(100);
    shop.UpdatePlayerInfoData(E_UpdatePlayerType::Elixir, true);
    // The distance is 100 - 900 = -800, and a fiftieth of it is -16. The first frame shows 900 -
    // 16 = 884, and 49 more steps cover the other 784 and end on 100.
    EXPECT_EQ(shop.GetCrystalStep(), -16);
    advance();
    EXPECT_EQ(shop.text("SubCanvas.ButtomCanvas.CrystalCanvas.Label"), "884");
    advance(2);
    EXPECT_EQ(shop.text("SubCanvas.ButtomCanvas.CrystalCanvas.Label"), "100");
}

TEST_F(ShopFrameTest, TheBuildableCountCoversTheBuildingGroupsAndMarksTheirButtons)
{
    open();
    shop.RefreshBuildNum(true);
    // The mine and the camp; the mill lacks its wall.
    EXPECT_EQ(shop.GetBuildableNum(), 2);
    EXPECT_TRUE(shop.shown("MainCanvas.MainCanvas_1.NumCanvas"));
    EXPECT_EQ(shop.text("MainCanvas.MainCanvas_1.NumCanvas.Label"), "1");
    EXPECT_EQ(shop.text("MainCanvas.MainCanvas_2.NumCanvas.Label"), "1");

    // Both mines placed: the economy group has nothing left.
    for (int id : {2, 3})
    {
        auto* mine = static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, kMine));
        mine->SetID(id);
        mine->SetLvl(1);
        player.GetBuildingList()[id] = mine;
    }
    shop.RefreshBuildNum(false);
    EXPECT_EQ(shop.GetBuildableNum(), 1);
    // A group with nothing to place hides its badge and does not show a zero.
    EXPECT_FALSE(shop.shown("MainCanvas.MainCanvas_1.NumCanvas"));
    EXPECT_TRUE(shop.shown("MainCanvas.MainCanvas_2.NumCanvas"));
}

// The economy button has no badge: the count stops with its group, and the army's camp is left out.
TEST_F(ShopFrameTest, AButtonWithoutItsBadgeEndsTheCount)
{
    open();
    shop.control<D_Canvas>("MainCanvas.MainCanvas_1")->RemoveControl("NumCanvas");
    // The army's badge is hidden and its label given a text the frame would not write, so a visit
    // to that button would show. The economy group's mine is still counted, which gives 1; the
    // camp would have made it 2.
    shop.control("MainCanvas.MainCanvas_2.NumCanvas")->setVisible(false);
    frame::setText(shop.control("MainCanvas.MainCanvas_2.NumCanvas.Label"), "untouched");
    shop.RefreshBuildNum(false);
    EXPECT_EQ(shop.GetBuildableNum(), 1);
    EXPECT_FALSE(shop.shown("MainCanvas.MainCanvas_2.NumCanvas"));
    EXPECT_EQ(shop.text("MainCanvas.MainCanvas_2.NumCanvas.Label"), "untouched");
}

} // namespace

namespace
{

TEST_F(ShopFrameTest, TheChatOpensTheLiveChatWhereTheLanguageHasOneAndTheOfferWallGetsThePlayer)
{
    FakeJava java;
    // Three different addresses, so the recorded call shows which one the frame chose as well as
    // which Java method it used.
    g_strPayLiveChatUrl = "http://pay.example";
    g_strLiveChatSupportUrl = "http://help.example";
    g_strSubmitBugUrl = "http://bugs.example";
    player.SetUserId(4242);
    open();
    openGroup(3);
    // Taking the calls empties the record, so that anything logged while the shop opened is not
    // mistaken for the effect of the tap.
    java.takeCalls();
    const auto chat = [&] {
        tapControl(shop.control("SubCanvas.ButtomCanvas.ChatCanvas"));
        return java.takeCalls();
    };
    EXPECT_THAT(chat(), ElementsAre("InvokeHelper.browserToJump(http://pay.example)")) << "from the treasure page";
    // Still on the treasure page, but in language 3 the chat goes to the bug address, and through
    // openBrowserSkip in place of browserToJump.
    g_Lang = 3;
    EXPECT_THAT(chat(), ElementsAre("InvokeHelper.openBrowserSkip(http://bugs.example)"));
    g_Lang = 1;
    tapControl(shop.control("BackImg"));
    // On a page other than the treasure page the live chat uses the support address and not the
    // payment one. Language 1 has a live chat, as language 2 does.
    openGroup(1);
    java.takeCalls();
    EXPECT_THAT(chat(), ElementsAre("InvokeHelper.browserToJump(http://help.example)"));
    g_Lang = 2;

    tapControl(shop.control("BackImg"));
    // The test shows the button itself, so that the tap lands whatever the frame has decided about
    // it. The call must carry the player's user id, 4242.
    shop.control("FreeGemImg")->setVisible(true);
    java.takeCalls();
    tapControl(shop.control("FreeGemImg"));
    EXPECT_THAT(java.takeCalls(), ElementsAre("InvokeHelper.tapjoyLink(4242)"));
}

TEST_F(ShopFrameTest, ThePlayerMakesTheShopAndHasItRecountWhenANewBuildingIsCancelled)
{
    // Every change of a value asks the one shop whether it is shown.
    ASSERT_NE(ShopFrame::existing(), nullptr);
    EXPECT_FALSE(ShopFrame::existing()->IsShow());

    auto* mine = static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, kMine));
    mine->SetID(5);
    player.GetBuildingList()[5] = mine;
    // Placing the building straight into the list triggers no recount, so the count is still 0.
    EXPECT_EQ(ShopFrame::existing()->GetBuildableNum(), 0);
    player.RespCancelBuild(5);
    EXPECT_EQ(player.GetBuilding(5), nullptr);
    // Cancelling removes building 5 and makes the shop count again: the mine and the camp. The
    // count comes out right though this frame was not shown in the test.
    EXPECT_EQ(ShopFrame::existing()->GetBuildableNum(), 2);
}

} // namespace
