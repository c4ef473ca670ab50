/*
 * Checks the tables of settings: addresses, the service file, global battle rules and the display
 * of heroes and currencies. Texts passed to give are loaded by the managers, and one of these also
 * writes global variables, so its test looks at both. Other tests cover state that outlives a
 * call: rules kept until they are released, an icon path whose text is shared, and an effect node
 * that is replaced on the same tile. The tile test needs real pictures and so switches to the
 * sample content.
 */
#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "support/Paths.h"
#include "support/TableTest.h"

using namespace testing;

using SettingsTablesTest = TableTest;

TEST_F(SettingsTablesTest, UrlsFillTheGettersAndTheGlobals)
{
    // The table below does not set this address, so loading has to clear the old value instead of
    // leaving it.
    g_strGameVideoPushUrl = "stale";
    give("url", R"(<c><setting MaxName="12"/>
        <url GameID="7" AnnounceUrl="" TermsofServiceUrl="terms" PrivacyPolicyUrl="privacy" CashShopSeq="3,1"
             TapJoy="-1" OnlineEvt="event"/></c>)");
    const UrlConfig& urls = *UrlConfig::singleton();

    EXPECT_STREQ(urls.getTersOfService(), "terms");
    EXPECT_STREQ(urls.getPrivacyPolicy(), "privacy");
    // The empty AnnounceUrl is given as null, but the absent Gmail address as an empty string, so
    // callers have to treat the two getters differently.
    EXPECT_EQ(urls.getAnnounceUrl(), nullptr);
    EXPECT_STREQ(urls.getGmailUrl(), "");
    EXPECT_EQ(urls.getNameMax(), 12);
    EXPECT_EQ(g_GameID, 7);
    EXPECT_EQ(g_strOnlineEvtUrl, "event");
    EXPECT_EQ(g_strGameVideoPushUrl, "");
    EXPECT_THAT(g_CashShopSeq, ElementsAre(3, 1));
    // TapJoy is -1 here, which reads as off.
    EXPECT_FALSE(g_bTapJoy);
}

TEST_F(SettingsTablesTest, AMissingOrMalformedCipherKeyIsAStartupError)
{
    ServiceConfig service;
    // No service table has been given, so the key is missing and the error names it.
    service.loadConfig();
    EXPECT_THAT(service.getStartupError(), HasSubstr("CipherKey"));
    // Without a BindCheckGameId nothing matches, not even a game whose id is 0.
    EXPECT_FALSE(service.checksBindAfterThirdLogin(0));

    give("service", R"(<service CipherKey="7 chars"/>)");
    service.loadConfig();
    // The message names the setting but must not repeat its value, since that would show the key
    // to whoever sees the error.
    EXPECT_THAT(service.getStartupError(), AllOf(HasSubstr("CipherKey"), Not(HasSubstr("7 chars"))));

    // The two spaces bring the key to eight characters; the one refused above has seven.
    give("service", R"(<service CipherKey="8  chars" StateReportGameIds="4,5" BindCheckGameId="6"/>)");
    service.loadConfig();
    // A good load clears the error that the earlier loads left in the same object.
    EXPECT_EQ(service.getStartupError(), "");
    EXPECT_TRUE(service.reportsGameState(5));
    // The two settings are separate: game 6 is checked for its binding but is not in the list of
    // games that report.
    EXPECT_FALSE(service.reportsGameState(6));
    EXPECT_TRUE(service.checksBindAfterThirdLogin(6));
}

TEST_F(SettingsTablesTest, GlobalRulesGoByElementNameOrByAttributeAlone)
{
    // ForceRaid counts on whatever element it stands, while the patrol range and the levels of
    // Link and GoogleStar go by the name of the element.
    give("global", R"(<g><patrol_raidus hero="3"/><a ForceRaid="1" ForcePve="4"/><b ForceRaid="6"/>
        <Strategy_Cost Strategy_Cost="1,2,3"/><Link MainLv="1,2,3"/><GoogleStar MainLv="1,2,3"/></g>)");
    const CGlobalConfig& rules = *CGlobalConfig::singleton();

    EXPECT_EQ(rules.getHeroPatrol(), 3);
    EXPECT_EQ(rules.getSoldierPatrol(), 0);
    // Two elements set ForceRaid, and the later 6 replaces the 1.
    EXPECT_EQ(rules.getBattleForce(2), 6);
    EXPECT_EQ(rules.getBattleForce(3), 4);
    EXPECT_EQ(rules.getBattleForce(4), 0);
    EXPECT_EQ(rules.getStrategyCost(), NumberValue());
    // The element's cost is kept in this field, as the first two of its three numbers, while the
    // getter above stays at its default.
    EXPECT_EQ(rules.geDefaultValue()->strategyCostElement, (NumberValue{1, 2}));
    // Link refuses the text 1,2,3 whole, whereas GoogleStar below takes its first two numbers.
    EXPECT_EQ(rules.geDefaultValue()->linkMainLv, NumberValue());
    EXPECT_EQ(rules.getGoogleStarBuilding(), (NumberValue{1, 2}));
}

TEST_F(SettingsTablesTest, ReleasedGlobalRulesAreReadAgainOnTheirNextUse)
{
    give("global", R"(<g><patrol_raidus hero="3"/></g>)");
    ASSERT_EQ(CGlobalConfig::singleton()->getHeroPatrol(), 3);
    give("global", R"(<g><patrol_raidus hero="5"/></g>)");
    // The table has changed, but the loaded rules stay in use until release; the next call to
    // singleton then reads it again.
    EXPECT_EQ(CGlobalConfig::singleton()->getHeroPatrol(), 3);
    CGlobalConfig::release();
    EXPECT_EQ(CGlobalConfig::singleton()->getHeroPatrol(), 5);
}

TEST_F(SettingsTablesTest, DisplaySettingsHaveDefaultsAndFallBackToTheLowestStyle)
{
    give("clientglobal", R"(<c><Scene HeroModelScale="1.25"/><FlyEffect id="9"/><LayHero><a Line="6"/></LayHero>
        <HeroType HeroType="3"/><HeroType HeroType="1" Color="1,2,3"/><HeroType HeroType="1" Color="9,9,9"/></c>)");
    const ClientGlobalManager& display = *ClientGlobalManager::singleton();

    // The table sets no scale for buildings, so this is the default, while the hero scale below
    // comes from the Scene element.
    EXPECT_EQ(display.buildModelScale, 2.0f);
    EXPECT_EQ(display.heroModelScale, 1.25f);
    // There is no type 2, so the lowest type, 1, stands in, although type 3 comes first in the
    // table. Type 1 is listed twice, and its first colour is kept.
    EXPECT_EQ(display.getHeroQualityType(2).color, (engine::Color3{1, 2, 3}));
    EXPECT_EQ(display.getHeroQualityInfo(2).ccbi, "");
    EXPECT_EQ(display.getFlyEffectId(), 9);
    EXPECT_EQ(display.getLayLineX(), 6);
    EXPECT_STREQ(display.getCurrencyIconPath(2), "ui/icon/icon_currency_2.png");
}

// The path is one text that each call writes over: one handed out earlier reads the latest.
TEST_F(SettingsTablesTest, ACurrencyIconPathHandedOutEarlierReadsTheLatest)
{
    const ClientGlobalManager& display = *ClientGlobalManager::singleton();
    const char* gems = display.getCurrencyIconPath(3);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. It also
    // gives the longest number that the path has to hold.
    EXPECT_STREQ(display.getCurrencyIconPath(-2147483647 - 1), "ui/icon/icon_currency_-2147483648.png");
    EXPECT_STREQ(gems, "ui/icon/icon_currency_-2147483648.png");
}

TEST_F(SettingsTablesTest, AHeroTileGetsItsTypesFrameAndOnlyTheEffectOfItsLatestQuality)
{
    // The frames and effects are real pictures, so the content folders must be set before the
    // first call that loads one.
    engine::Files::setContentRoots({sampleContentFolder()});
    engine::Files::setSearchPaths({"resource/", ""});
    const ClientGlobalManager& display = *ClientGlobalManager::singleton();
    engine::Sprite* frame = engine::Sprite::create();
    engine::Node* container = engine::Node::create();
    container->setContentSize({80, 60});

    display.setHeroQuality({1, 1, frame, container});
    // The second call on the same container must take away the effect of the first, so one child
    // is left and not two.
    display.setHeroQuality({3, 1, frame, container});
    EXPECT_NE(frame->getTexture(), nullptr);
    ASSERT_EQ(container->getChildrenCount(), 1);
    EXPECT_EQ(container->getChildren()[0]->getChildrenCount(), 3);
    // The effect sits in the middle of the container: half of 80 by 60 is 40, 30.
    EXPECT_EQ(container->getChildren()[0]->getPosition(), (engine::Point{40, 30}));

    // Quality 0 has no effect: the old one is removed and the container hidden. The frame may be
    // null, in which case just the effect is updated.
    display.setHeroQuality({0, 1, nullptr, container});
    EXPECT_EQ(container->getChildrenCount(), 0);
    EXPECT_FALSE(container->isVisible());

    // A nine-slice takes the frame alone, as a new picture: the insets fall back to thirds, the size to its own.
    engine::Scale9Sprite* nineSlice = engine::Scale9Sprite::create("ui/battle/hero_frame_1.png");
    nineSlice->setInsets({18, 18, 18, 18});
    nineSlice->setPreferredSize({98, 98});
    display.setHeroQuality({0, 2, nineSlice, nullptr});
    ASSERT_NE(nineSlice->getSpriteFrame(), nullptr);
    // The cache hands out one texture for a path, so comparing pointers shows which picture the
    // frame uses.
    EXPECT_EQ(nineSlice->getSpriteFrame()->getTexture(),
              engine::TextureCache::shared().addImage("ui/battle/hero_frame_2.png"));
    EXPECT_EQ(nineSlice->getInsets(), engine::Scale9Sprite::Insets());
    EXPECT_EQ(nineSlice->getContentSize(), (engine::Size{98, 98}));
}
