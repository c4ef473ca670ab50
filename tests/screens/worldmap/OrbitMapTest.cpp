#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/app/GameLogic.h"
#include "player/Player.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/widgets/CUIButton.h"

#include "Engine/input/MouseWheel.h"

using testing::HasSubstr;

namespace
{
class OrbitMapFixture : public UITest
{
protected:
    ~OrbitMapFixture() override
    {
        map.exit();
        CSystemEnvironment::singleton()->onReload();
    }

    void open()
    {
        GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
        advance(0.5f);
        // The map is complete, and the interlude goes.
        server.deliver(serverFrame(2781, 8).i32(4, 1));
        advance(1.0f);
    }

    FakeServer server;
    OrbitMapUI& map = *OrbitMapUI::singleton();
};

// The sample map is 2400 x 1600, on a window of 1024 x 768; it opens at the zoom 0.8 of its map file, and the closest
// view of the whole window is 1024 / 2400 or 768 / 1600, whichever is larger: 0.48.
class OrbitMapTest : public OrbitMapFixture
{
protected:
    OrbitMapTest() { open(); }
};

// How far a node's lower left corner lies from the centre of another node, in that node's space.
float cornerFromCentre(const engine::Node& node, const engine::Node& place)
{
    return place.convertToNodeSpace(node.convertToWorldSpace({})).distanceTo(place.getContentSize().centre());
}
} // namespace

TEST_F(OrbitMapTest, OpensOnceWithItsOffsetLimitsForItsZoom)
{
    ASSERT_TRUE(isOpen("orbit_main"));
    EXPECT_FLOAT_EQ(map.getScrollView()->getZoomScale(), 0.8f);
    EXPECT_EQ(map.getMinOffsetX(), 1024 - 1920);
    EXPECT_EQ(map.getMinOffsetY(), 768 - 1280);
    EXPECT_EQ(server.takeRequests().front(), "2750");
    // The map's water is the river layout; opening it makes no water surface.
    EXPECT_EQ(member("orbit_main", "m_pLayerWater").node()->getChildrenCount(), 1);
    EXPECT_EQ(member("orbit_main", "m_pNodeWaterEffect").node()->getChildrenCount(), 0);

    // A second entry while it is open, or the delayed show of one, opens nothing more.
    GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
    advance(0.5f);
    EXPECT_TRUE(isOpen("orbit_main"));
}

TEST_F(OrbitMapTest, TheWheelZoomsWithinTheLimitsAndThePanStopsAtTheEdges)
{
    engine::MouseWheelDispatcher::shared().dispatch(512, 384, /*up*/ true, 2);
    EXPECT_FLOAT_EQ(map.getScrollView()->getZoomScale(), 0.8f * 1.2f);
    engine::MouseWheelDispatcher::shared().dispatch(512, 384, /*up*/ false, 30);
    EXPECT_FLOAT_EQ(map.getScrollView()->getZoomScale(), 0.48f);
    EXPECT_EQ(map.getMinOffsetX(), static_cast<int>(1024 - 0.48f * 2400));
    EXPECT_EQ(map.getMinOffsetY(), 0);

    map.getScrollView()->setContentOffset({40, 40});
    EXPECT_EQ(map.getScrollView()->getContentOffset(), engine::Point(0, 0));
    map.getScrollView()->setContentOffset({-5000, -5000});
    EXPECT_EQ(map.getScrollView()->getContentOffset(), engine::Point(map.getMinOffsetX(), 0));
}

TEST_F(OrbitMapTest, LeavingTheStateClosesTheMapAndItsPinchCatcher)
{
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    advance(0.5f);
    EXPECT_FALSE(isOpen("orbit_main"));
    EXPECT_EQ(map.getZoomView(), nullptr);
    // A wheel turn now finds no map.
    engine::MouseWheelDispatcher::shared().dispatch(512, 384, true, 2);
}

// Nothing stops the pan view from bouncing: a flick along an edge that the map already touches coasts on, where a view
// that may not pass its limits stops at once.
TEST_F(OrbitMapTest, AFlickAlongAnEdgeCoastsOn)
{
    CUIScrollView& view = *map.getScrollView();
    EXPECT_TRUE(view.isBounceable());
    view.setContentOffset({-200, 0});
    press({512, 384});
    dragBy({-200, 0});
    const float released = view.getContentOffset().x;
    release();
    advance(2.0f);
    EXPECT_LT(view.getContentOffset().x, released - 150);
    EXPECT_EQ(view.getContentOffset().y, 0);
}

// A tile is a layer, which is placed by its lower left corner: that corner stands at the centre of its venue's button,
// or of its area's layer.
TEST_F(OrbitMapTest, TheTilesStandWithTheirCornersOnTheCentresOfTheirPlaces)
{
    OrbitMapManager& manager = *OrbitMapManager::singleton();
    for (const int areaId : {1, 2})
    {
        const OrbitArea* area = manager.getArea(areaId);
        ASSERT_TRUE(area && area->cell && area->layer) << areaId;
        EXPECT_NEAR(cornerFromCentre(*area->cell, *area->layer), 0, 0.01) << areaId;
    }
    int venuesWithTiles = 0;
    for (const int venueId : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205})
    {
        const OrbitVenue* venue = manager.getVenue(venueId);
        if (!venue || !venue->cell)
            continue;
        ++venuesWithTiles;
        EXPECT_NEAR(cornerFromCentre(*venue->cell, *venue->button), 0, 0.01) << venueId;
    }
    EXPECT_GT(venuesWithTiles, 0);
}

// Of the map's captions only those of the raid, home and extort buttons come from the text table; the others show what
// the layout says.
class OrbitMapCaptionTest : public OrbitMapFixture
{
protected:
    OrbitMapCaptionTest()
    {
        addLayout("orbit_main", R"(
            <CUILayer size="100%,100%">
                <label name="m_pTextGetIn" text="bo_raid_button"/>
                <label name="m_pTextClose" text="bo_home_button"/>
                <label name="m_pTextShark" text="bo_shark_button"/>
                <label name="m_pTextMailBoxButton" text="o_main_mail"/>
                <label name="m_pTextBossdomShop" text="bo_raid_button"/>
            </CUILayer>)");
        open();
    }
};

TEST_F(OrbitMapCaptionTest, OnlyTheThreeFixedCaptionsAreLocalised)
{
    ASSERT_TRUE(isOpen("orbit_main"));
    const std::pair<const char*, const char*> cases[] = {
        {"m_pTextGetIn", "Raid"},
        {"m_pTextClose", "Home"},
        {"m_pTextShark", "Extort"},
        {"m_pTextMailBoxButton", "o_main_mail"},
        {"m_pTextBossdomShop", "bo_raid_button"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(member("orbit_main", name).text(), text) << name;
}

// The top bar's values show only on bitmap-font labels, in their key's style; the name takes its text alone.
class OrbitMapTopBarTest : public OrbitMapFixture
{
protected:
    OrbitMapTopBarTest()
    {
        addLayout("orbit_main", R"(
            <CUILayer size="100%,100%">
                <label name="m_pText_gold_num" text="o_main_number"/>
                <CCLabelTTF name="m_pText_gem_value" text="o_main_number" fontSize="20"/>
                <CCLabelTTF name="m_pText_pvp_point_value" text="o_main_share" fontSize="20"/>
                <CCLabelTTF name="m_pTextPlayerName" text="o_main_name" fontSize="20" color="#102030"/>
            </CUILayer>)");
        GetMainPlayer()->SetName("Rowan");
        open();
    }
};

TEST_F(OrbitMapTopBarTest, OnlyBitmapFontLabelsShowTheValues)
{
    ASSERT_TRUE(isOpen("orbit_main"));
    map.onPlayerAttributeChanged(1, 0, 4321);
    map.onPlayerAttributeChanged(5, 0, 77);
    map.onPlayerAttributeChanged(15, 0, 9);
    map.onPlayerAttributeChanged(13, 0, 0);
    EXPECT_EQ(member("orbit_main", "m_pText_gold_num").text(), "4321");
    EXPECT_EQ(member("orbit_main", "m_pText_gem_value").text(), "o_main_number");
    EXPECT_EQ(member("orbit_main", "m_pText_pvp_point_value").text(), "o_main_share");
    EXPECT_EQ(member("orbit_main", "m_pTextPlayerName").text(), "Rowan");
    EXPECT_EQ(member("orbit_main", "m_pTextPlayerName").as<engine::Tintable>()->getColor(),
              (engine::Color3{16, 32, 48}));
}

// The confirmation only hides the buttons that a venue does not offer: the others, and the reset's caption, stay
// where the layout put them.
TEST_F(OrbitMapTest, TheConfirmationLeavesItsButtonsWhereItsLayoutPutsThem)
{
    addLayout("orbit_attack_check", R"(
        <CUILayer size="100%,100%">
            <CUIButton name="m_pBtnAttack" size="100,40" pos="100,50"/>
            <CUIButton name="m_pBtnVisit" size="100,40" pos="300,50"/>
            <CUIButton name="m_pBtnReset" size="100,40" pos="500,50">
                <label name="m_pTextResetBtn" text="bo_reset_button" pos="50,30"/>
                <label name="m_pTextResetCost" text="bo_challenge_value" pos="50,10"/>
            </CUIButton>
        </CUILayer>)");
    OrbitVenue& stage = *OrbitMapManager::singleton()->getVenue(101);
    stage.state = OrbitVenue::State::OpenToAttack;
    OrbitVenue& holding = *OrbitMapManager::singleton()->getVenue(102);
    holding.state = OrbitVenue::State::Occupied;
    // Fought for directly, so without a visit; its challenge time has run out.
    holding.freezeEventId = 3;
    holding.coolDown = 0;
    holding.ownerPower = 2500;

    const struct
    {
        int venueId;
        bool visit;
        bool reset;
    } cases[] = {{101, false, false}, {102, false, true}};
    for (const auto& [venueId, visit, reset] : cases)
    {
        OrbitConfirmUI::singleton()->showConfirm(venueId);
        settle();
        EXPECT_EQ(member("orbit_attack_check", "m_pBtnAttack").node()->getPosition(), engine::Point(100, 50));
        EXPECT_EQ(member("orbit_attack_check", "m_pBtnVisit").isVisible(), visit) << venueId;
        EXPECT_EQ(member("orbit_attack_check", "m_pBtnReset").isVisible(), reset) << venueId;
    }
    EXPECT_FALSE(member("orbit_attack_check", "m_pTextResetCost").isVisible());
    EXPECT_EQ(member("orbit_attack_check", "m_pTextResetBtn").node()->getPosition(), engine::Point(50, 30));
}

// The map takes its members as the kinds that it works with, and a node of another kind counts as missing: the arrows'
// layer and the mail bubble are hidden only as a layer and a sprite, the counters filled only as bitmap-font labels.
// Its plain layers may be any layer of the engine, not only the widget library's.
class OrbitMapKindsTest : public OrbitMapFixture
{
protected:
    OrbitMapKindsTest()
    {
        addLayout("orbit_main", R"(
            <CUILayer size="100%,100%">
                <CCNode name="m_pLayerArrow"/>
                <CCNode name="m_pImgMailBoxBubble"/>
                <CCLabelTTF name="m_pTextMailTipNum" text="bo_bossdom_freeze_gold" fontSize="20"/>
                <CCLabelTTF name="m_pTextSharkPercent" text="bo_progress_shark_percent" fontSize="20"/>
                <label name="m_pTextSharkNum" text="bo_bossdom_shark_num"/>
                <CCLayerGradient name="m_pLayerCell" size="10,10" color="#000040" endColor="#000040"/>
                <CCLayerGradient name="m_pLayerArea" size="10,10" color="#000040" endColor="#000040"/>
            </CUILayer>)");
        open();
    }
};

TEST_F(OrbitMapKindsTest, NodesOfAnotherKindCountAsMissing)
{
    ASSERT_TRUE(isOpen("orbit_main"));
    EXPECT_TRUE(member("orbit_main", "m_pLayerArrow").isVisible());
    EXPECT_TRUE(member("orbit_main", "m_pImgMailBoxBubble").isVisible());

    map.onRecMail(3);
    map.onIncomeChange();
    EXPECT_EQ(member("orbit_main", "m_pTextMailTipNum").text(), "bo_bossdom_freeze_gold");
    EXPECT_EQ(member("orbit_main", "m_pTextSharkPercent").text(), "bo_progress_shark_percent");
    EXPECT_NE(member("orbit_main", "m_pTextSharkNum").text(), "bo_bossdom_shark_num");
    EXPECT_EQ(map.getCellLayer(), member("orbit_main", "m_pLayerCell").node());
    EXPECT_EQ(map.getAreaLayer(), member("orbit_main", "m_pLayerArea").node());
}

namespace
{
// The file of a sprite's picture.
std::string pictureOf(const Widget& widget)
{
    auto* sprite = widget.as<engine::Sprite>();
    return sprite && sprite->getTexture() ? sprite->getTexture()->getSourceFile() : "";
}

OrbitVenueCell& tileOf(OrbitVenue& venue)
{
    if (!venue.cell)
        venue.cell = OrbitVenueCell::createCell(venue.button, &venue);
    return *venue.cell;
}
} // namespace

// A holder exactly at either limit of the player's power is even; the challenge tip shows only once the cool-down is
// over, in the colour of the strength.
TEST_F(OrbitMapTest, AHeldVenueShowsTheHoldersStrengthAndTheTipOnceItCanBeChallenged)
{
    GetMainPlayer()->SetBattlePower(1000);
    OrbitVenue& venue = *OrbitMapManager::singleton()->getVenue(102);
    venue.state = OrbitVenue::State::Occupied;
    venue.freezeEventId = 3;
    // The limits are 1.2 and 0.8 times the player's power.
    const struct
    {
        int power;
        int coolDown;
        const char* bubble;
        const char* tip;
    } cases[] = {
        {1200, 0, "bubble_bg_2", "bossdom_tip_bubble_2"},
        {1201, 0, "bubble_bg_1", "bossdom_tip_bubble_1"},
        {800, 1, "bubble_bg_2", nullptr},
        {799, 0, "bubble_bg_3", "bossdom_tip_bubble_3"},
    };
    for (const auto& [power, coolDown, bubble, tip] : cases)
    {
        venue.ownerPower = power;
        venue.coolDown = coolDown;
        OrbitVenueCell& tile = tileOf(venue);
        tile.refreshVenue();
        EXPECT_THAT(pictureOf(tile.member("m_pImgEventBg")), HasSubstr(bubble)) << power;
        EXPECT_EQ(tile.member("m_pImgReset").isVisible(), tip != nullptr) << power;
        if (tip)
        {
            EXPECT_THAT(pictureOf(tile.member("m_pImgReset")), HasSubstr(tip)) << power;
        }
    }
}

// A boss point of a locked area near enough shows its button, and the button's own picture only when that is a sprite.
TEST_F(OrbitMapTest, ALockedBossPointShowsOnlyASpriteAsItsButtonsPicture)
{
    OrbitVenue& venue = *OrbitMapManager::singleton()->getVenue(201);
    venue.state = OrbitVenue::State::Locked;
    venue.hasBossCopy = true;
    CUIButton& button = *venue.button;
    if (engine::Node* picture = button.getChildByTag(1))
        picture->removeFromParent();
    engine::Node* plain = engine::Node::create();
    plain->setVisible(false);
    button.addChild(plain, 0, 1);

    tileOf(venue).refreshVenue();
    ASSERT_TRUE(button.isVisible());
    EXPECT_FALSE(plain->isVisible());
}
