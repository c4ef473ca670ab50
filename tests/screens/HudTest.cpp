/*
 * Checks the city HUD and the HUD shown while visiting another player, both through the named
 * members of their layouts. The shared fixture fills the player first, and the derived fixtures
 * then show their HUD, so it opens on known values. Changes come through the player's setters, the
 * HUD's own methods or server frames, and the tests read back text, visibility, pictures and
 * requests. Several tests swap in a small layout to see what happens to a member of another kind
 * or with an unknown key; they add the layout, forget the found files and show the HUD again, in
 * that order.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "city/CCityBuildManager.h"
#include "player/Player.h"
#include "player/gifts/BanneretManager.h"
#include "player/gifts/GiftManager.h"
#include "screens/hud/MainUI.h"
#include "screens/hud/VisitUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/notices/CFloatTipUI.h"

#include <span>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Common ground of both HUDs. As a base class it is constructed first, so the player is complete
// before a derived constructor shows anything.
class HudTest : public UITest
{
protected:
    // For a layout written after the HUD has read the sample one.
    static void forgetFoundFiles() { engine::Files::setSearchPaths(std::vector(engine::Files::searchPaths())); }

    HudTest()
    {
        engine::Files::setWritablePath(m_content.path());
        player.Init();
        player.SetName("Rowan");
        player.SetBuildingQueueMax(3);
        // 250 gold of 1000 gives the quarter-filled bar that the city tests start from.
        player.SetMaxMoney(1000);
        player.SetMoney(250);
        // Force starts at its maximum, so no cool-down is running when the HUD opens.
        player.setPlayerMaxForce(100);
        player.setForce(100);
    }

    // Content that was looked up in vain and not taken fails the test. A test whose layout leaves
    // members out therefore calls take() at its end, which empties the list.
    ~HudTest() override { EXPECT_THAT(engine::MissingContent::take(), IsEmpty()); }

    FakeServer server;
    Player& player = *GetMainPlayer();
};

class CityHudTest : public HudTest
{
protected:
    // The member initializer of hud has already run when this body starts.
    CityHudTest() { hud->showUI(true); }

    std::string text(const char* label) const { return hud->member(label).text(); }
    bool shows(const char* name) const { return hud->member(name).isVisible(); }

    // The gold bar's share of its full width, so 46 of 184 gives 0.25. A hidden bar counts as
    // empty.
    float goldFill() const
    {
        constexpr float kFullWidth = 184;
        const Widget fill = hud->member("m_pProgress_gold");
        return fill.isVisible() ? fill.node()->getContentSize().width / kFullWidth : 0;
    }

    // Empty while no bubble stands.
    static std::string tipText()
    {
        // The tip may have no root yet, or a root that is detached from the scene; in both cases
        // no bubble stands.
        const CFloatTipUI& tip = *CFloatTipUI::singleton();
        return tip.getRootNode() && tip.getRootNode()->getParent() ? tip.member("m_pTextInfo").text() : "";
    }

    MainUI* hud = MainUI::singleton();
};

TEST_F(CityHudTest, BarOpensFilledAndSweepsToEachChange)
{
    // No time has been advanced: on opening, the bar takes its width at once instead of sweeping
    // up from zero.
    EXPECT_NEAR(goldFill(), 0.25f, 0.01f);

    player.SetMoney(750);
    EXPECT_EQ(text("m_pText_gold_num"), "750");
    // The number changes at once while the bar travels from 0.25 to 0.75. After an eighth of a
    // second it is about halfway, at 0.5; the wide tolerance allows for the frame steps.
    advance(0.125f);
    EXPECT_NEAR(goldFill(), 0.5f, 0.06f);
    advance(0.2f);
    EXPECT_NEAR(goldFill(), 0.75f, 0.01f);

    // A capacity of 500 is below the 750 gold set before, and the bar stops at full. A capacity of
    // 0 gives an empty bar, with no division by it.
    for (const auto& [capacity, fill] : {std::pair{500, 1.0f}, {0, 0.0f}})
    {
        player.SetMaxMoney(capacity);
        advance(1);
        EXPECT_EQ(text("m_pText_max_gold_num"), "Max " + std::to_string(capacity));
        EXPECT_NEAR(goldFill(), fill, 0.01f);
    }
}

TEST_F(CityHudTest, EachValueGoesToItsOwnLabel)
{
    using enum E_UpdatePlayerType;
    // Shield seconds are rounded up to whole hours: 1 reads 1h and 3601 reads 2h. From a day on,
    // days and hours are shown, so 90000 = 86400 + 3600 reads 1d 1h, while an exact day reads 1d
    // 00h. The cool-down has minutes and seconds only: 125 is 02:05 and 6000 is 100:00.
    const struct
    {
        E_UpdatePlayerType type;
        int value;
        const char* label;
        const char* text;
    } cases[] = {
        {Elixir, 1234567, "m_pText_elixir_num", "1234567"},
        {MaxElixir, 9, "m_pText_max_elixir_num", "Max 9"},
        {Gems, 5, "m_pText_gem_value", "5"},
        {BattlePower, 6, "m_pTextFightNum", "6"},
        {Honour, 10, "m_pTextHonernum", "10"},
        {BuildingQueue, 9, "m_pText_worker_value", "3/3"},
        {Name, 0, "m_pTextPlayerName", "Rowan"},
        {Shield, 1, "m_pText_shield_value", "1h"},
        {Shield, 3601, "m_pText_shield_value", "2h"},
        {Shield, 86400, "m_pText_shield_value", "1d 00h"},
        {Shield, 90000, "m_pText_shield_value", "1d 1h"},
        {Shield, 0, "m_pText_shield_value", "None"},
        {ForceCoolDown, 125, "m_pText_pvp_point_cd", "+1 in 02:05"},
        {ForceCoolDown, 6000, "m_pText_pvp_point_cd", "+1 in 100:00"},
        {StorageGold, 7, "m_pText_gold_num", "250"},
    };
    // Not every value passed here is shown. The builders' 9 and the name's 0 are ignored in favour
    // of what the player holds, and StorageGold must leave the gold label at 250.
    for (const auto& [type, value, label, expected] : cases)
    {
        player.UpdatePlayerData(type, 0, value);
        EXPECT_EQ(text(label), expected) << label;
    }
}

TEST_F(CityHudTest, ANameOfSixteenCharactersIsNotCut)
{
    const std::string name = "Marrowby-on-Tees";
    player.SetName(name.c_str());
    player.UpdatePlayerData(E_UpdatePlayerType::Name, 0, 0);
    const auto* label = dynamic_cast<engine::LabelTTF*>(hud->member("m_pTextPlayerName").node());
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getString(), name);
    // The label's string is the full name even if its drawing is cut. So the same text is measured
    // in a second label of the same font and size but without bounds, and that width must fit the
    // layout's.
    const engine::Ref<engine::LabelTTF> whole(
        engine::LabelTTF::create(name, label->getFontName(), label->getFontSize()));
    EXPECT_LE(whole->getContentSize().width, label->getDimensions().width);
}

TEST_F(CityHudTest, ForceCountsDownOnlyBelowItsMaximum)
{
    // Force is 100 of 100 here. Raising the maximum to 120 leaves it short, and the countdown
    // appears.
    EXPECT_FALSE(shows("m_pText_pvp_point_cd"));
    player.setPlayerMaxForce(120);
    player.setForceCDTime(30);
    EXPECT_EQ(text("m_pText_pvp_point_value"), "100/120");
    EXPECT_TRUE(shows("m_pText_pvp_point_cd"));
}

TEST_F(CityHudTest, BuildersAtWorkAreNotFree)
{
    // One of three builders is taken, which leaves 2/3; releasing the same queue gives it back.
    player.GetBuildManager()->requestBuildingQueue(1, 60);
    EXPECT_EQ(text("m_pText_worker_value"), "2/3");
    player.GetBuildManager()->releaseBuildingQueue(1);
    EXPECT_EQ(text("m_pText_worker_value"), "3/3");
}

TEST_F(CityHudTest, TheLastBuilderDisablesTheAddButton)
{
    const auto canAdd = [this] { return hud->member("m_pAddWorker").as<engine::Control>()->isEnabled(); };
    // The byte is the number of builders. With 4 one more can be added; 5 is the most.
    server.deliver(serverFrame(1329, 5).u8(4, 4));
    EXPECT_TRUE(canAdd());
    server.deliver(serverFrame(1329, 5).u8(4, 5));
    EXPECT_FALSE(canAdd());
    // Showing the HUD again must not switch the button back on.
    hud->showUI(true);
    EXPECT_FALSE(canAdd());
}

TEST_F(CityHudTest, AValueOnATtfLabelKeepsItsLayoutTextButStillHidesTheCoolDown)
{
    addLayout("main", R"(<group>
        <CCLabelTTF name="m_pText_gold_num" text="o_main_number" fontSize="20"/>
        <CCLabelTTF name="m_pText_pvp_point_cd" text="o_main_force_wait" fontSize="20"/>
        <label name="m_pText_gem_value" text="o_main_number"/>
    </group>)");
    // Without this the HUD would go on using the layout file it found before; showUI() then builds
    // from the new one.
    forgetFoundFiles();
    hud->showUI(true);
    player.SetMoney(300);

    EXPECT_EQ(text("m_pText_gold_num"), "o_main_number");
    EXPECT_EQ(text("m_pText_pvp_point_cd"), "o_main_force_wait");
    // Only the writing of text depends on the kind of label. Visibility still follows the force,
    // which is at its maximum.
    EXPECT_FALSE(shows("m_pText_pvp_point_cd"));
    // The gem label is a bitmap-font label in the same layout, which shows that the new layout
    // does take values.
    EXPECT_EQ(text("m_pText_gem_value"), std::to_string(player.GetCredit()));
    engine::MissingContent::take(); // The members that this layout leaves out.
}

TEST_F(CityHudTest, AValueLabelWhoseKeyTheTableLacksShowsInRedAndSoDoesTheShieldTime)
{
    addLayout("main", R"(<group>
        <label name="m_pText_gem_value" text="no_gem_key"/>
        <label name="m_pText_shield_value" text="no_shield_key"/>
    </group>)");
    forgetFoundFiles();
    hud->showUI(true);
    // For bitmap-font labels only, which both labels of this layout are.
    const auto colorOf = [this](const char* name) {
        return dynamic_cast<engine::LabelBMFont*>(hud->member(name).node())->getColor();
    };

    player.UpdatePlayerData(E_UpdatePlayerType::Gems, 0, 5);
    // The missing key stays as the text, and the value 5 is not shown.
    EXPECT_EQ(text("m_pText_gem_value"), "no_gem_key");
    EXPECT_EQ(colorOf("m_pText_gem_value"), engine::kRed);
    player.UpdatePlayerData(E_UpdatePlayerType::Shield, 0, 3601);
    // The shield time replaces the missing key, yet the red that marks the key remains.
    EXPECT_EQ(text("m_pText_shield_value"), "2h");
    EXPECT_EQ(colorOf("m_pText_shield_value"), engine::kRed);
    engine::MissingContent::take(); // The members and keys that this layout leaves out.
}

TEST_F(CityHudTest, OnlyTheFiveCaptionsOfMailFeatsRaidShopAndSetupAreTranslated)
{
    // Every caption carries the key of the shop's caption, whose text is "Shop".
    std::string layout = "<group>";
    const char* const translated[] = {"m_pTextMailBoxButton", "m_pTextAttackButton", "m_pTextAchieveButton",
                                      "m_pTextShopButton", "m_pTextSettingButton"};
    const char* const kept[] = {"m_pTextRankButton", "m_pTextChatButton", "m_pTextBossdomButton", "m_pTextHeroButton",
                                "m_pTextGiftButton"};
    // Both arrays need the same length: the length is part of the span's type, and the braced list
    // takes one type only. A caption added to just one of them does not compile.
    for (const auto& names : {std::span(translated), std::span(kept)})
    {
        for (const char* name : names)
            layout += std::string("<label name=\"") + name + "\" text=\"o_main_shop\"/>";
    }
    addLayout("main", layout + "</group>");
    forgetFoundFiles();
    hud->showUI(true);

    // All ten labels carry the same key, so a difference in text can only come from how the HUD
    // treats the member.
    for (const char* name : translated)
        EXPECT_EQ(text(name), "Shop") << name;
    for (const char* name : kept)
        EXPECT_EQ(text(name), "o_main_shop") << name;
    engine::MissingContent::take(); // The members that this layout leaves out.
}
TEST_F(CityHudTest, CountsShowTheirBubblesOnlyAboveZero)
{
    // One row for each counter: its setter, its number label and the pictures that depend on it.
    const struct
    {
        void (MainUI::*set)(int);
        const char* label;
        // Members visible only while the count is above zero.
        std::vector<const char*> whileWaiting;
        // The picture that takes their place at zero or below; null where the counter has none.
        const char* otherwise = nullptr;
    } badges[] = {
        {&MainUI::setMailTipNum,
         "m_pTextMailTipNum",
         {"m_pImgMailBoxBubble", "m_pImgMailBoxIcon_2"},
         "m_pImgMailBoxIcon_1"},
        {&MainUI::setChatTipNum, "m_pTextChatTipNum", {"m_pImgChatBubble", "m_pTextChatTipNum"}},
        {&MainUI::setOrbitTipNum, "m_pTextBossdomNum", {"m_pImgBossdomBubble", "m_pTextBossdomNum"}},
        {&MainUI::setActivityTipNum,
         "m_pTextActivitiesTipNum",
         {"m_pImgActivitiesBubble", "m_pImgActivitiesIcon_2"},
         "m_pImgActivitiesIcon_1"},
        {&MainUI::setAchievementTipNum, "m_pTextAchievementTipNum", {"m_pImgAchievementBubble"}},
    };
    MainUI* const shown = hud;
    for (const auto& badge : badges)
    {
        // A negative count is written as it is but treated like zero for the bubbles.
        for (const int count : {4, 0, -3})
        {
            SCOPED_TRACE(numbered(badge.label, count));
            (shown->*badge.set)(count);
            EXPECT_EQ(text(badge.label), std::to_string(count));
            for (const char* name : badge.whileWaiting)
                EXPECT_EQ(shows(name), count > 0) << name;
            // Passes without a check for a counter that has no alternative picture.
            EXPECT_TRUE(!badge.otherwise || shows(badge.otherwise) == (count <= 0));
        }
    }
}

TEST_F(CityHudTest, ABadgeMemberOfAnotherKindIsLeftAsTheLayoutHasIt)
{
    // TTF count labels and nine-slice pictures. The mail label being no bitmap-font label, the mail count's pattern
    // stays the one that the sample layout gave.
    addLayout("main", R"(<group>
        <CCLabelTTF name="m_pTextMailTipNum" text="no_mail_key" fontSize="20"/>
        <label name="m_pTextChatTipNum" text="o_main_shield_none"/>
        <CCLabelTTF name="m_pTextBossdomNum" text="o_main_number" fontSize="20"/>
        <CCLabelTTF name="m_pTextActivitiesTipNum" text="o_main_number" fontSize="20"/>
        <CCLabelTTF name="m_pTextAchievementTipNum" text="o_main_number" fontSize="20"/>
        <CCLabelTTF name="m_pTextMeritTipNum" text="o_main_number" fontSize="20"/>
        <CCScale9Sprite name="m_pImgBossdomBubble" frame="ui/kit/badge.png" insets="4" size="24,24"/>
        <CCScale9Sprite name="m_sprite_frame" frame="ui/kit/round.png" insets="8" size="40,40"/>
    </group>)");
    forgetFoundFiles();
    hud->showUI(true);
    const auto* frame = hud->member("m_sprite_frame").as<engine::Scale9Sprite>();
    ASSERT_NE(frame, nullptr);
    // Kept from before the updates, so that a replaced picture shows up as a different pointer
    // below.
    const engine::SpriteFrame* picture = frame->getSpriteFrame();
    hud->setMailTipNum(4);
    hud->setChatTipNum(4);
    // Zero would hide the bubble and its number in the usual layout. Here both must stay visible,
    // because neither is of the expected kind.
    hud->setOrbitTipNum(0);
    hud->setActivityTipNum(4);
    hud->setAchievementTipNum(4);
    // Gives the player a rank to draw before the icon is asked for; the nine-slice frame must
    // still keep its picture.
    player.SetBattlePower(9000);
    hud->setBanneretIcon();

    EXPECT_EQ(text("m_pTextMailTipNum"), "no_mail_key");
    for (const char* label :
         {"m_pTextBossdomNum", "m_pTextActivitiesTipNum", "m_pTextAchievementTipNum", "m_pTextMeritTipNum"})
        EXPECT_EQ(text(label), "o_main_number") << label;
    for (const char* name : {"m_pTextMailTipNum", "m_pTextBossdomNum", "m_pTextMeritTipNum", "m_pImgBossdomBubble"})
        EXPECT_TRUE(shows(name)) << name;
    EXPECT_EQ(frame->getSpriteFrame(), picture);
    // The only bitmap-font label among the counters. Its layout key stands for another text, so
    // the 4 does not come from that key.
    EXPECT_EQ(text("m_pTextChatTipNum"), "4");
    EXPECT_TRUE(shows("m_pTextChatTipNum"));
    engine::MissingContent::take(); // The members that this layout leaves out.
}

TEST_F(CityHudTest, RewardBadgesFollowTheServer)
{
    GiftManager::singleton()->init();
    BanneretManager::singleton()->init();
    EXPECT_TRUE(shows("m_pNodeEffect"));
    EXPECT_FALSE(shows("m_pImgGiftBubble"));
    EXPECT_FALSE(shows("m_pImgMeritBubble"));

    // Each frame carries one state byte at offset 4, the first one for the gifts and the second
    // for the merit bubble.
    server.deliver(serverFrame(1171, 5).u8(4, static_cast<uint8_t>(FirstChargeState::Claimable)));
    server.deliver(serverFrame(2392, 5).u8(4, 1));
    EXPECT_TRUE(shows("m_pImgGiftBubble"));
    // Compared with the manager's own count, so the test does not depend on how many gifts the
    // sample data offers.
    EXPECT_EQ(text("m_pTextGiftNum"), std::to_string(GiftManager::singleton()->getAvailableCount()));
    EXPECT_TRUE(shows("m_pImgMeritBubble"));
}

TEST_F(CityHudTest, CatchesUpAfterBeingHiddenButForTheChat)
{
    hud->setChatTipNum(2);
    hud->hideUI();
    player.SetMoney(1000);
    hud->setMailTipNum(3);
    // While hidden, the HUD leaves its labels and bubbles as they were.
    EXPECT_EQ(text("m_pText_gold_num"), "250");
    EXPECT_FALSE(shows("m_pImgMailBoxBubble"));

    hud->showUI(true);
    EXPECT_EQ(text("m_pText_gold_num"), "1000");
    // Again without advancing time: the bar is full as soon as the HUD is back.
    EXPECT_NEAR(goldFill(), 1, 0.01f);
    // The chat count of 2 was set before hiding, and its bubble does not come back with the HUD.
    EXPECT_FALSE(shows("m_pImgChatBubble"));
}

TEST_F(CityHudTest, StaysOpenAndLetsTouchesThroughToTheMap)
{
    // The HUD does not count as a dialog that can be closed from the top, so the call finds
    // nothing to close.
    EXPECT_FALSE(CUIDialogManager::closeTopLevelDialog());
    hud->OnGameReloaded();
    settle();
    EXPECT_TRUE(hud->isVisible());

    // The button keeps its touch to itself, while a touch on an empty spot of the HUD reaches the
    // map.
    tap("main", "m_pBtnHoveringGold");
    EXPECT_EQ(touchesOnMap(), 0);
    tap({512, 384});
    EXPECT_EQ(touchesOnMap(), 1);
}

TEST_F(CityHudTest, EachTipFitsTheScreenAndGivesWayToTheNextTouch)
{
    // The first value is the end of the button's member name, the second the key of the text it
    // brings up.
    const std::pair<std::string, const char*> tips[] = {
        {"Worker", "o_hovering_worker"}, {"Gold", "o_hovering_gold"},       {"Elixir", "o_hovering_elixir"},
        {"Gem", "o_hovering_gem"},       {"Shield", "o_hovering_shield"},   {"Merit", "o_hovering_merit"},
        {"Honer", "o_hovering_honour"},  {"PvpPoint", "o_force_note_empty"}};
    const engine::Rect screen = hud->getRootNode()->boundingBox();
    for (const auto& [value, key] : tips)
    {
        SCOPED_TRACE(value);
        // From the second round on, the previous tip is still standing. The same touch has to
        // remove it and open the next one.
        tap("main", "m_pBtnHovering" + value);
        EXPECT_EQ(tipText(), textOf(key).str());

        const engine::Node& frame = *CFloatTipUI::singleton()->member("m_spFrame").node();
        const engine::Size size = frame.getContentSize();
        // With two opposite corners inside the screen, the whole upright frame is inside.
        EXPECT_TRUE(screen.contains(frame.convertToWorldSpace({0, 0})));
        EXPECT_TRUE(screen.contains(frame.convertToWorldSpace({size.width, size.height})));
    }

    // This button opens a box instead of a tip, so the last bubble must be gone with no other in
    // its place.
    tap("main", "m_pAddPvePoint");
    settle();
    EXPECT_EQ(tipText(), "");
    EXPECT_TRUE(isOpen("message_box_1"));
}

TEST_F(CityHudTest, HearsNothingOnceDestroyed)
{
    GiftManager::singleton()->init();
    player.SetMoney(900);
    // Called twice because a second call must find nothing to do. The fixture's hud pointer is not
    // used from here on.
    MainUI::destory();
    MainUI::destory();

    // Both would reach the HUD if it were still listening to the player or to the gifts.
    player.SetMoney(10);
    server.deliver(serverFrame(1171, 5).u8(4, 1));
    settle();
    EXPECT_FALSE(CUIDialogManager::getUIByName("main"));
    // singleton() yields an object again, but without a root until it is shown.
    EXPECT_FALSE(MainUI::singleton()->getRootNode());
}

TEST_F(CityHudTest, WithoutANameRankAndChatAskForOne)
{
    player.SetName("");
    tap("main", "m_pBtnRankButton");
    tap("main", "m_pBtnChat");
    settle();
    // Both buttons lead to the dialog for choosing a name, and neither of their own screens opens.
    EXPECT_TRUE(isOpen("intitle"));
    EXPECT_FALSE(isOpen("arena_rank"));
    EXPECT_FALSE(isOpen("guild_chat"));
    EXPECT_TRUE(shows("m_pBtnChat"));
}

// The visit HUD needs two sources: arrive() for the visited player and initStorageInfo() for the
// stores.
class VisitHudTest : public HudTest
{
protected:
    VisitHudTest() { hud.showUI(); }

    // The name field takes 44 bytes from offset 4 and ends at 48, where the player's id 77
    // follows; the battle power is at 68. The reader looks into a temporary frame that lives until
    // the end of this statement, so initPlayerInfo() has to take what it needs during the call.
    void arrive(std::string_view name)
    {
        hud.initPlayerInfo(MessageReader(serverFrame(2653, 116).text(4, 44, name).i64(48, 77).i32(68, 8000).data()));
    }

    VisitUI& hud = *VisitUI::singleton();
};

TEST_F(VisitHudTest, ShowsBothPlayersAndTheStores)
{
    player.SetBattlePower(5200);
    arrive("");
    EXPECT_EQ(hud.member("m_pTextmain_otherplayer_name").text(), textOf("i_player_nemo").str());
    arrive("Maren");
    // A reader without data must leave the visited player as he was, which the rows for Maren and
    // 8000 check.
    hud.initPlayerInfo(MessageReader(nullptr));
    hud.initStorageInfo(300, 1200, 40, 0);

    for (const auto& [label, text] : {std::pair{"m_pTextmain_otherplayer_name", "Maren"},
                                      {"m_pTextFightNumPlayer", "8000"},
                                      {"m_pTextPlayerName", "Rowan"},
                                      {"m_pTextFightNum", "5200"},
                                      {"m_pTextGoldNum", "300"},
                                      {"m_pTextMaxGoldNum", "1200"},
                                      {"m_pTextElixirNum", "40"},
                                      {"m_pTextMaxElixirNum", "0"}})
        EXPECT_EQ(hud.member(label).text(), text);
    // 300 of 1200 is a quarter. Elixir has a capacity of 0, so its bar is empty although 40 are
    // stored.
    EXPECT_EQ(hud.member("m_pProgress_gold").node()->getScaleX(), 0.25f);
    EXPECT_EQ(hud.member("m_pProgress_elixir").node()->getScaleX(), 0);
}

// A caption shows its own key's text in that key's style, as the text table has it; a key the table lacks stays.
TEST_F(VisitHudTest, TheCaptionsShowTheTextsOfTheirKeys)
{
    EXPECT_EQ(hud.member("m_pVisitBackTxt").text(), textOf("o_visit_home").str());
    // Makes the line above meaningful: if the table lacked the key, both sides could be the bare
    // key and still be equal.
    EXPECT_NE(textOf("o_visit_home").str(), "o_visit_home");
    EXPECT_EQ(hud.member("m_pTextAttack").text(), textOf("o_main_raid").str());

    addLayout("visit", R"(<group><label name="m_pVisitBackTxt" text="no_caption_key"/></group>)");
    forgetFoundFiles();
    hud.showUI();
    EXPECT_EQ(hud.member("m_pVisitBackTxt").text(), "no_caption_key");
    engine::MissingContent::take(); // The members that this layout leaves out.
}

TEST_F(VisitHudTest, LeavesALabelOrFrameAsTheLayoutDrawsItWhereItsPartnerIsMissing)
{
    // A frame without its icon, a number whose layout text is no key, and a number on a TTF label.
    addLayout("visit", R"(<group>
        <CCSprite name="m_sprite_frame_player" frame="ui/kit/round.png"/>
        <label name="m_pTextFightNumPlayer" text="no_power_key"/>
        <CCLabelTTF name="m_pTextGoldNum" text="o_main_number" fontSize="20"/>
    </group>)");
    forgetFoundFiles();
    hud.showUI();
    const auto* frame = hud.member("m_sprite_frame_player").as<engine::Sprite>();
    ASSERT_NE(frame, nullptr);
    // Texture and area are both kept, because two pictures can share one texture and differ only
    // in the area.
    const engine::Texture* picture = frame->getTexture();
    const engine::Rect area = frame->getTextureRect();

    arrive("Maren");
    hud.initStorageInfo(300, 1200, 40, 0);

    EXPECT_EQ(frame->getTexture(), picture);
    EXPECT_EQ(frame->getTextureRect(), area);
    // The power 8000 is not written, since the label has no pattern to put it in.
    EXPECT_EQ(hud.member("m_pTextFightNumPlayer").text(), "no_power_key");
    EXPECT_EQ(hud.member("m_pTextGoldNum").text(), "o_main_number");
    engine::MissingContent::take(); // The members and the key that this layout leaves out.
}

TEST_F(VisitHudTest, ANameIsWrittenAloneAndOnlyOnATtfLabel)
{
    // The visited player's label carries a key with a colour; the own name sits on a bitmap-font label.
    addLayout("visit", R"(<group>
        <CCLabelTTF name="m_pTextmain_otherplayer_name" text="h_heroguide_name" fontSize="20"/>
        <label name="m_pTextPlayerName" text="Layout name"/>
    </group>)");
    forgetFoundFiles();
    hud.showUI();
    const auto* visited = hud.member("m_pTextmain_otherplayer_name").as<engine::LabelTTF>();
    ASSERT_NE(visited, nullptr);
    // The key behind this label has a colour of its own, which the name takes over when it
    // replaces the text.
    const engine::Color3 layoutColour = visited->getColor();

    arrive("Maren");
    EXPECT_EQ(visited->getString(), "Maren");
    EXPECT_EQ(visited->getColor(), layoutColour);
    // The player is called Rowan, but the own name is not written on a bitmap-font label.
    EXPECT_EQ(hud.member("m_pTextPlayerName").text(), "Layout name");
    engine::MissingContent::take(); // The members that this layout leaves out.
}

TEST_F(VisitHudTest, OffersARaidOnlyFromAVenue)
{
    EXPECT_FALSE(hud.member("m_pBtnAttack").isVisible());
    // An id of 0 stands for no venue and keeps the button hidden.
    hud.setVenueID(0);
    EXPECT_FALSE(hud.member("m_pBtnAttack").isVisible());

    // The id is wider than 32 bits. Of it the request carries the low word 9, followed by a zero
    // word; 4d is the visited player's id 77 in hexadecimal.
    hud.setVenueID(0x1'0000'0009);
    arrive("Maren");
    tap("visit", "m_pBtnAttack");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2650: 05000000 00000000 4d000000 00000000 09000000 00000000"));
    // Starting the raid also takes the visit HUD down.
    EXPECT_FALSE(hud.isShown());
}

TEST_F(VisitHudTest, APeeragePictureOfAnotherKindIsLeftAsTheLayoutDrawsIt)
{
    // The visited player's icon and the own frame are nine-slices; the visited player's frame goes with its icon.
    addLayout("visit", R"(<group>
        <CCScale9Sprite name="m_pImgMeritIconPlayer" frame="ui/kit/badge.png" insets="4" size="24,24"/>
        <CCSprite name="m_sprite_frame_player" frame="ui/kit/round.png"/>
        <CCSprite name="m_pImgMeritIcon" frame="ui/kit/round.png"/>
        <CCScale9Sprite name="m_sprite_frame" frame="ui/kit/round.png" insets="8" size="40,40"/>
    </group>)");
    forgetFoundFiles();
    hud.showUI();
    // The pictures are noted before arrive(), which is the call that would set the visited
    // player's icon and frame.
    const auto* visitedFrame = hud.member("m_sprite_frame_player").as<engine::Sprite>();
    const auto* visitedIcon = hud.member("m_pImgMeritIconPlayer").as<engine::Scale9Sprite>();
    const auto* ownFrame = hud.member("m_sprite_frame").as<engine::Scale9Sprite>();
    ASSERT_TRUE(visitedFrame && visitedIcon && ownFrame);
    const engine::Texture* frameTexture = visitedFrame->getTexture();
    const engine::Rect frameArea = visitedFrame->getTextureRect();
    const engine::SpriteFrame* iconPicture = visitedIcon->getSpriteFrame();
    const engine::SpriteFrame* ownFramePicture = ownFrame->getSpriteFrame();

    arrive("Maren");
    EXPECT_EQ(visitedFrame->getTexture(), frameTexture);
    EXPECT_EQ(visitedFrame->getTextureRect(), frameArea);
    EXPECT_EQ(visitedIcon->getSpriteFrame(), iconPicture);
    // The own frame stays too, although the own icon is a plain sprite: a frame of the wrong kind
    // is left alone whatever its icon is.
    EXPECT_EQ(ownFrame->getSpriteFrame(), ownFramePicture);
    engine::MissingContent::take(); // The members that this layout leaves out.
}

} // namespace
