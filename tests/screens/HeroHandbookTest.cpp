/*
 * Drives the hero handbook dialog with taps and reads the result back from its widgets. Hero
 * records arrive through a fake server and the dialog opens through its singleton. The fixture's
 * helpers walk from the list view to its table, then to a cell and the tagged card in it, so they
 * need the dialog open and settled. The last two tests swap in small layouts before opening, to
 * pin down which kinds of widget the code fills or toggles.
 */
#include "Engine/nodes/Tintable.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/handbook/HeroPictorialCellUI.h"
#include "screens/hero/handbook/HeroPictorialUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using testing::ElementsAre;

namespace
{

constexpr const char* kHandbook = "hero_pictorial";

// The sample tables have eight heroes, two of each type: type 1 are heroes 1 and 2, type 2 heroes 4 and 5, type 3
// heroes 3 and 7, type 4 heroes 6 and 8.
class HeroHandbookTest : public UITest
{
protected:
    // The manager is touched before the test body runs, so it already exists when own() delivers
    // the first record.
    HeroHandbookTest() { HeroDataManager::singleton(); }

    void own(int heroId)
    {
        // Sets just the id, at offset 8, and the level, at offset 12. The id travels as one byte,
        // so it must stay below 256.
        server.deliver(serverFrame(2601, 96).u8(8, static_cast<uint8_t>(heroId)).u8(12, /*level*/ 1));
    }

    void open()
    {
        HeroPictorialUI::singleton()->showUI(false);
        settle();
    }

    static CUITableView* list()
    {
        // The named member is the holder and the table is its first child. front() needs that
        // child to exist, so the helper is valid after open() and not before.
        return dynamic_cast<CUITableView*>(member(kHandbook, "m_pListView").node()->getChildren().front().get());
    }

    // Null means that the table has no cell at this index or that the cell carries no card;
    // shownHeroes() uses it as its end mark.
    static HeroPictorialCellUI* card(unsigned index)
    {
        CUITableViewCell* cell = list()->cellAtIndex(index);
        return cell ? dynamic_cast<HeroPictorialCellUI*>(cell->getChildByTag(HeroPictorialUI::kCardTag)) : nullptr;
    }

    static std::vector<int> shownHeroes()
    {
        std::vector<int> ids;
        // Stops at the first index without a card, so heroes behind a gap would not be listed.
        for (unsigned index = 0; card(index); ++index)
            ids.push_back(card(index)->getHeroID());
        return ids;
    }

    static engine::Color3 colourOf(const Widget& widget) { return widget.as<engine::Tintable>()->getColor(); }
    static engine::Color3 typeColour(int type)
    {
        return ClientGlobalManager::singleton()->getHeroQualityType(type).color;
    }

    FakeServer server;
};

TEST_F(HeroHandbookTest, OpensOnTheThirdTabAndReopensOnTheLastChosen)
{
    open();
    // getCurrentTab() counts from 0 while the widget names count from 1: value 2 is the tab of
    // m_pImgTabHightLight_3, and m_pBtn_tab_02 leads to value 1.
    EXPECT_EQ(HeroPictorialUI::singleton()->getCurrentTab(), 2);
    for (int tab = 1; tab <= HeroPictorialUI::kTabCount; ++tab)
    {
        EXPECT_EQ(member(kHandbook, numbered("m_pImgTabHightLight_", tab)).isVisible(), tab == 3) << tab;
        EXPECT_EQ(member(kHandbook, numbered("m_pImgTabNormal_", tab)).isVisible(), tab != 3) << tab;
    }
    EXPECT_THAT(shownHeroes(), ElementsAre(3, 7));
    screenshot("hero_pictorial");

    tap(kHandbook, "m_pBtn_tab_02");
    EXPECT_THAT(shownHeroes(), ElementsAre(4, 5));
    HeroPictorialUI::singleton()->closeUI(false);
    settle();
    open();
    EXPECT_EQ(HeroPictorialUI::singleton()->getCurrentTab(), 1);
    EXPECT_TRUE(member(kHandbook, "m_pImgTabHightLight_2").isVisible());
}

TEST_F(HeroHandbookTest, CountsTheHeroesHeldInAllAndOfTheTabsType)
{
    own(1);
    own(2);
    own(4);
    open();
    // Every hero of the table is held, in one of the three groups.
    EXPECT_EQ(member(kHandbook, "m_pTextValue").text(), "Heroes 3/8");
    // The dialog opens on type 3, whose heroes 3 and 7 are not held, so this says 0 of 2 although
    // three heroes are held in all.
    EXPECT_EQ(member(kHandbook, "m_pTextValueType").text(), "Of this kind 0/2");

    tap(kHandbook, "m_pBtn_tab_01");
    EXPECT_EQ(member(kHandbook, "m_pTextValueType").text(), "Of this kind 2/2");
    EXPECT_EQ(colourOf(member(kHandbook, "m_pTextValueType")), typeColour(1));

    // The counts are those of the opening.
    own(5);
    // Hero 5 came while the dialog was open. Heroes 4 and 5 of type 2 are now held, but hero 4
    // alone was held at the opening, so the tab says 1/2.
    tap(kHandbook, "m_pBtn_tab_02");
    EXPECT_EQ(member(kHandbook, "m_pTextValueType").text(), "Of this kind 1/2");
}

TEST_F(HeroHandbookTest, CardsGreyHeroesNotYetSummonedAndTurnToTheirSkillAndValues)
{
    own(7);
    open();
    // The third tab shows heroes 3 and 7 in this order. Hero 7 alone is held, so card 0 gets the
    // grey tint and card 1 stays white.
    HeroPictorialCellUI& isolde = *card(0);
    EXPECT_EQ(isolde.member("m_pTextHeroNameNormal").text(), "Isolde");
    EXPECT_EQ(colourOf(isolde.member("m_pTextHeroNameNormal")), typeColour(3));
    EXPECT_EQ(colourOf(isolde.member("m_pImgHeroIcon")), *ClientGlobalManager::singleton()->getHeroCallingStyle());
    EXPECT_EQ(colourOf(card(1)->member("m_pImgHeroIcon")), (engine::Color3{255, 255, 255}));
    EXPECT_FALSE(isolde.member("m_pLayerInfo").isVisible());

    // A card stands at its cell's origin.
    EXPECT_EQ(isolde.getPosition(), engine::Point(0, 0));
    // The middle is noted at full width and compared again during the turn, so a card that shrank
    // towards its corner would be caught.
    const engine::Point middle = isolde.getContentSize().centre();
    EXPECT_EQ(isolde.boundingBox().centre(), middle);

    tap(isolde.member("m_pBtnInfo"));
    // Half way into the first half: narrower about the card's middle, but still the front.
    advance(HeroPictorialCellUI::kFlipSeconds / 2);
    EXPECT_LT(isolde.getScaleX(), 1.0f);
    EXPECT_GT(isolde.getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(isolde.getScaleY(), 1.0f);
    EXPECT_NEAR(isolde.boundingBox().centre().x, middle.x, 1e-3);
    EXPECT_TRUE(isolde.isFrontShown());
    // kFlipSeconds is the length of one half of the turn. With the half of it spent above, this
    // makes 2.5 halves, past the end of the turn, so the card is at full width with its back up.
    advance(HeroPictorialCellUI::kFlipSeconds * 2);
    EXPECT_FLOAT_EQ(isolde.getScaleX(), 1.0f);
    EXPECT_FALSE(isolde.isFrontShown());
    EXPECT_TRUE(isolde.member("m_pLayerInfo").isVisible());
    // Quality 1, star 1 of hero 3.
    EXPECT_EQ(isolde.member("m_pTextHeroAtk").text(), "160");
    EXPECT_EQ(isolde.member("m_pTextHeroHp").text(), "1150");
    EXPECT_EQ(isolde.member("m_pTextHeroGrade").text(), "Rarity 3 of 4") << "an epic hero";
    EXPECT_FALSE(isolde.member("m_pTextHeroInfo").text().empty());
    screenshot("hero_pictorial_back");

    tap(isolde.member("m_pBtnInfo"));
    advance(1.0f);
    EXPECT_TRUE(isolde.isFrontShown());
    EXPECT_TRUE(isolde.member("m_pLayerNormal").isVisible());

    // A second touch while the card turns turns it once more: two turns bring the front back.
    tap(isolde.member("m_pBtnInfo"));
    // A third of the first half: the second touch falls before the card has changed sides.
    advance(HeroPictorialCellUI::kFlipSeconds / 3);
    tap(isolde.member("m_pBtnInfo"));
    advance(HeroPictorialCellUI::kFlipSeconds * 3);
    EXPECT_TRUE(isolde.isFrontShown());
    EXPECT_TRUE(isolde.member("m_pLayerNormal").isVisible());
    EXPECT_FALSE(isolde.member("m_pLayerInfo").isVisible());
    EXPECT_FLOAT_EQ(isolde.getScaleX(), 1.0f);
}

TEST_F(HeroHandbookTest, ATurnedCardComesBackFrontUpOnTheNextTabAndReturnOpensTheHeroList)
{
    open();
    HeroPictorialCellUI& first = *card(0);
    tap(first.member("m_pBtnInfo"));
    advance(HeroPictorialCellUI::kFlipSeconds * 3);
    // Without a card lying on its back the checks after the tab change would prove nothing, so the
    // test ends here if the turn failed.
    ASSERT_FALSE(first.isFrontShown());
    tap(kHandbook, "m_pBtn_tab_04");
    settle();
    EXPECT_THAT(shownHeroes(), ElementsAre(6, 8));
    EXPECT_TRUE(card(0)->isFrontShown());
    EXPECT_TRUE(card(0)->member("m_pLayerNormal").isVisible());
    EXPECT_FALSE(card(0)->member("m_pLayerInfo").isVisible());

    tap(kHandbook, "m_pBackButton");
    settle();
    EXPECT_FALSE(isOpen(kHandbook));
    EXPECT_TRUE(isOpen("hero_list_01"));
}

// The counts, names and skill line are bitmap-font labels and the picture a sprite: of another kind, they keep what
// their layout gave them.
TEST_F(HeroHandbookTest, FillsOnlyBitmapFontCountsAndNamesAndTintsOnlyASpritePicture)
{
    // The layouts are replaced before open(), as the dialog builds its widgets from them. The
    // labels start with their text keys, so finding a key unchanged afterwards shows that the
    // label was not filled.
    addLayout("hero_pictorial", R"(<CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextValue" fontSize="20" text="h_pictorial_value" pos="100,500"/>
        <CCLabelTTF name="m_pTextValueType" fontSize="20" text="h_pictorial_value_type" pos="100,460"/>
        <CUILayer name="m_pListView" size="920,408" pos="30,30"/></CUILayer>)");
    addLayout("hero_pictorial_cell", R"(<CUILayer size="214,400">
        <group name="m_pLayerNormal">
            <CCScale9Sprite name="m_pImgHeroIcon" frame="ui/kit/button_plain.png" insets="18" size="100,100" pos="50%,262"/>
            <CCLabelTTF name="m_pTextHeroNameNormal" fontSize="20" text="h_pictorial_name" pos="50%,136"/>
        </group>
        <group name="m_pLayerInfo">
            <CCLabelTTF name="m_pTextHeroName" fontSize="20" text="h_pictorial_name" pos="50%,360"/>
            <CCLabelTTF name="m_pTextHeroInfo" fontSize="20" text="h_pictorial_info" pos="50%,284"/>
        </group></CUILayer>)");
    open();
    EXPECT_EQ(member(kHandbook, "m_pTextValue").text(), "h_pictorial_value");
    EXPECT_EQ(member(kHandbook, "m_pTextValueType").text(), "h_pictorial_value_type");
    HeroPictorialCellUI& first = *card(0);
    EXPECT_EQ(first.member("m_pTextHeroNameNormal").text(), "h_pictorial_name");
    EXPECT_EQ(first.member("m_pTextHeroName").text(), "h_pictorial_name");
    EXPECT_EQ(first.member("m_pTextHeroInfo").text(), "h_pictorial_info");
    // No hero is held here, so a sprite picture would have been greyed; white shows that the
    // nine-slice was passed over.
    EXPECT_EQ(colourOf(first.member("m_pImgHeroIcon")), (engine::Color3{255, 255, 255}));
}

// The eight tab images are sprites: one of another kind keeps the look its layout gave it.
TEST_F(HeroHandbookTest, TogglesOnlySpriteTabImages)
{
    // The images start with the opposite of what the choice of tab 3 asks for: m_pImgTabNormal_1
    // is hidden though tab 1 is not chosen, and m_pImgTabHightLight_1 is shown. A changed state
    // therefore proves a toggle, and an unchanged one proves that there was none. The second tab's
    // pair and the fourth highlight are left out, and the dialog must open without them.
    addLayout("hero_pictorial", R"(<CUILayer size="100%,100%">
        <CCSprite name="m_pImgTabNormal_1" frame="ui/kit/badge.png" visible="false"/>
        <CCScale9Sprite name="m_pImgTabHightLight_1" frame="ui/kit/button_gold.png" insets="18" size="100,50"/>
        <CCSprite name="m_pImgTabNormal_3" frame="ui/kit/badge.png"/>
        <CCSprite name="m_pImgTabHightLight_3" frame="ui/kit/badge.png" visible="false"/>
        <CCScale9Sprite name="m_pImgTabNormal_4" frame="ui/kit/button_plain.png" insets="18" size="100,50"
                        visible="false"/>
        <CUILayer name="m_pListView" size="920,408" pos="30,30"/></CUILayer>)");
    open();
    // The third tab is chosen: its sprites turn, and so does the first tab's normal sprite.
    EXPECT_FALSE(member(kHandbook, "m_pImgTabNormal_3").isVisible());
    EXPECT_TRUE(member(kHandbook, "m_pImgTabHightLight_3").isVisible());
    EXPECT_TRUE(member(kHandbook, "m_pImgTabNormal_1").isVisible());
    // The nine-slices stay as laid out: the first tab's highlight shown, the fourth tab's normal look hidden.
    EXPECT_TRUE(member(kHandbook, "m_pImgTabHightLight_1").isVisible());
    EXPECT_FALSE(member(kHandbook, "m_pImgTabNormal_4").isVisible());
}
} // namespace
