/*
 * Checks the rank dialog: the battle power picks the rank, the rank picks the names, pictures and
 * reward, and a flag from the server decides whether the claim button can be pressed. Tests set
 * the power on the main player, send the flag through the fake server and read the open dialog's
 * members. Tab 0 has the panels of the current and the next rank, and tab 1 has the list of ranks,
 * whose rows are BanneretCellUI objects. Own layouts must be added before the dialog or row is
 * created.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "player/Player.h"
#include "player/gifts/BanneretManager.h"
#include "screens/rewards/BanneretUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/lists/CUITableViewCell.h"
#include "ui/widgets/CUIButton.h"

using testing::ElementsAre;

namespace
{
// Of the sample table: Squire (1) from 0, Knight (2) from 1500, Baron (3) from 4000, Earl (4) from 8000, Duke (5) from
// 15000.
constexpr const char* kPeerage = "merit_main";

class PeerageTest : public UITest
{
protected:
    // Members are initialised before this body runs, so the server and the screen are there before
    // the manager is fetched.
    PeerageTest() { BanneretManager::singleton(); }

    // The flag is one byte at offset 4: 1 lets the reward be claimed, 0 does not.
    void setFlag(int flag) { server.deliver(serverFrame(2392, 8).u8(4, static_cast<uint8_t>(flag))); }
    static std::string text(const std::string& name) { return member(kPeerage, name).text(); }

    FakeServer server;
    BanneretUI& screen = *BanneretUI::singleton();
};

TEST_F(PeerageTest, ThePowerPicksTheRankAndTheScreenFollowsItWhileOpen)
{
    GetMainPlayer()->SetBattlePower(4000); // Closed: nothing to redraw.
    screen.showUI(true);
    settle();
    // 4000 is exactly where Baron begins, so a threshold belongs to the rank it opens.
    EXPECT_EQ(screen.getCurrentBanneretID(), 3);
    EXPECT_EQ(text("m_pTextMeritNow"), "Baron");
    EXPECT_EQ(text("m_pTextMeritNext"), "Earl");

    GetMainPlayer()->SetBattlePower(20000);
    EXPECT_EQ(text("m_pTextMeritNow"), "Duke");
    // Duke is the last rank, so there is no next one to offer.
    EXPECT_FALSE(member(kPeerage, "m_pBtnMeritNext").isVisible());

    GetMainPlayer()->SetBattlePower(100);
    // The rank follows the power down as well: 100 is below the 1500 of Knight. The first rank
    // shows the advice to rise in place of a bonus.
    EXPECT_EQ(screen.getCurrentBanneretID(), 1);
    EXPECT_TRUE(member(kPeerage, "m_pTextMeritUp").isVisible());
    EXPECT_FALSE(member(kPeerage, "m_pTextMeritRewardInfo").isVisible());

    // Even told to close at once, it plays its closing animation.
    screen.closeUI(true);
    // The dialog is still registered here and goes only once the animation has run out.
    EXPECT_NE(CUIDialogManager::getUIByName(kPeerage), nullptr);
    settle();
    EXPECT_EQ(CUIDialogManager::getUIByName(kPeerage), nullptr);
}

TEST_F(PeerageTest, AClaimGreysTheButtonUntilTheServerSaysAnotherWaits)
{
    GetMainPlayer()->SetBattlePower(5000);
    setFlag(1);
    screen.showUI(true);
    settle();
    EXPECT_TRUE(member(kPeerage, "m_pImgMeritBubble").isVisible());
    tap(kPeerage, "m_pBtnGetReward");
    // The request carries the id of the current rank: 5000 lies between 4000 and 8000, which is
    // Baron, id 3, with its lowest byte first.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2390: 03000000"));
    // The button goes grey with the tap, before an answer has come, so a second tap cannot send
    // the claim again.
    EXPECT_FALSE(member(kPeerage, "m_pBtnGetReward").as<CUIButton>()->isEnabled());

    // A result of 0 leaves the button grey and takes the bubble away; the -1 further down turns
    // the button on again.
    server.deliver(serverFrame(2391, 8).i32(4, 0));
    EXPECT_FALSE(member(kPeerage, "m_pBtnGetReward").as<CUIButton>()->isEnabled());
    EXPECT_FALSE(member(kPeerage, "m_pImgMeritBubble").isVisible());
    server.deliver(serverFrame(2391, 8).i32(4, -1));
    EXPECT_TRUE(member(kPeerage, "m_pBtnGetReward").as<CUIButton>()->isEnabled());
}

TEST_F(PeerageTest, OnlyThePlayersOwnRowIsMarkedThoughRowsAreReused)
{
    GetMainPlayer()->SetBattlePower(1600);
    screen.showUI(true);
    settle();
    screen.onShowTypeChanged(1);
    // The list is the first child of the second layer, so the tab must have been switched before
    // it is looked up.
    CUITableView& list = dynamic_cast<CUITableView&>(*member(kPeerage, "m_pLayer2").node()->getChildren().at(0));
    const auto colour = [](const Widget& label) { return label.as<engine::Tintable>()->getColor(); };
    // The row object hangs inside the table's cell under its own tag. Index 0 is rank 1, so the
    // player's Knight, id 2, is row 1.
    const auto row = [&list](unsigned index) {
        return dynamic_cast<BanneretCellUI*>(list.cellAtIndex(index)->getChildByTag(BanneretCellUI::kTag));
    };
    // The fifth cell has to exist, so all five ranks have a row at the same time.
    ASSERT_NE(list.cellAtIndex(4), nullptr);
    EXPECT_TRUE(row(1)->member("m_pTextMeritTitleNew").isVisible());
    const engine::Color3 own = colour(row(1)->member("m_pTextMeritTitle"));
    const engine::Color3 other = colour(row(2)->member("m_pTextMeritTitle"));
    // Compares the two colours with each other, so this test does not depend on their exact
    // values.
    EXPECT_NE(own, other);
    EXPECT_FALSE(row(0)->member("m_pTextMeritTitleNew").isVisible());
    EXPECT_TRUE(row(0)->member("m_pImgBg_02").isVisible());

    // The own row, refilled as another rank, takes that rank's look.
    row(1)->setBanneretCellByIdx(3);
    // A refill has to undo the own rank's mark as well as set new words; otherwise a reused row
    // would mark a rank that is not the player's.
    EXPECT_EQ(colour(row(1)->member("m_pTextMeritTitle")), other);
    EXPECT_FALSE(row(1)->member("m_pTextMeritTitleNew").isVisible());
}

TEST_F(PeerageTest, ARanksNameTakesThePlaceOfItsLabelsWordsAndKeepsTheirStyle)
{
    // Keys whose words have no place for a name.
    addLayout("merit_main", R"(<group>
        <label name="m_pTextMeritNow" text="merit_now"/>
        <label name="m_pTextMeritNext" text="merit_needs"/>
        <CUILayer name="m_pLayer2" size="600,400"/>
    </group>)");
    addLayout("merit_cell",
              R"(<CUILayer size="600,80"><label name="m_pTextMeritTitle" text="merit_claim"/></CUILayer>)");
    GetMainPlayer()->SetBattlePower(4000);
    screen.showUI(true);
    settle();
    // The words hold no place for the name, so the name replaces the whole text.
    EXPECT_EQ(text("m_pTextMeritNow"), "Baron");
    EXPECT_EQ(text("m_pTextMeritNext"), "Earl");

    screen.onShowTypeChanged(1);
    CUITableView& list = dynamic_cast<CUITableView&>(*member(kPeerage, "m_pLayer2").node()->getChildren().at(0));
    const auto* row = dynamic_cast<BanneretCellUI*>(list.cellAtIndex(0)->getChildByTag(BanneretCellUI::kTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->member("m_pTextMeritTitle").text(), "Squire");
}
bool enabled(const Widget& button)
{
    return button.as<CUIButton>()->isEnabled();
}

TEST_F(PeerageTest, TheNextPanelHidesTheClaimAndShowsTheNextRanksReward)
{
    GetMainPlayer()->SetBattlePower(5000); // Baron (3)
    setFlag(0);
    screen.showUI(true);
    settle();
    // This handle is kept through the panel changes below, which hide and show the same button
    // rather than make a new one.
    const Widget claim = member(kPeerage, "m_pBtnGetReward");
    EXPECT_TRUE(claim.isVisible());
    // Which panel is open decides whether the button is visible, and the flag decides whether it
    // is enabled. With flag 0 it is therefore shown but grey.
    EXPECT_FALSE(enabled(claim));
    EXPECT_EQ(text("m_pTextReward_1"), "40");
    EXPECT_EQ(text("m_pTextReward_2"), "100");
    EXPECT_EQ(text("m_pTextMeritRewardInfo"), "Your heroes fight 4% harder in the arena");
    screen.onClickNextBanneret();
    EXPECT_FALSE(claim.isVisible());
    // The figures are now those of Earl, the rank after the player's own: 60 and 150 instead of 40
    // and 100.
    EXPECT_EQ(text("m_pTextReward_1"), "60");
    EXPECT_EQ(text("m_pTextReward_2"), "150");
    EXPECT_EQ(text("m_pTextMeritRewardInfo"), "Your heroes fight 6% harder in the arena");
    EXPECT_TRUE(member(kPeerage, "m_pImgMeritNormal_1").isVisible());
    EXPECT_FALSE(member(kPeerage, "m_pImgMeritHightLight_1").isVisible());
    EXPECT_FALSE(member(kPeerage, "m_pImgMeritNormal_2").isVisible());
    EXPECT_TRUE(member(kPeerage, "m_pImgMeritHightLight_2").isVisible());
    // The flag arrives while the next rank's panel is open and the button is hidden. It must still
    // count once the player goes back.
    setFlag(1);
    screen.onClickCurBanneret();
    EXPECT_TRUE(claim.isVisible());
    EXPECT_TRUE(enabled(claim));
    EXPECT_TRUE(member(kPeerage, "m_pImgMeritNormal_2").isVisible());
}

TEST_F(PeerageTest, TheFirstRankLeavesTheClaimButtonAsItWasAndAnyFlagRefreshesIt)
{
    GetMainPlayer()->SetBattlePower(100);
    setFlag(1);
    screen.showUI(true);
    settle();
    const Widget claim = member(kPeerage, "m_pBtnGetReward");
    EXPECT_TRUE(enabled(claim));
    // Claims directly, without a tap. The button is grey from here on.
    screen.onGetReward();
    EXPECT_FALSE(enabled(claim));
    screen.onClickCurBanneret();
    // Drawing the first rank's panel again does not touch the button, although the last flag was
    // 1.
    EXPECT_FALSE(enabled(claim));
    EXPECT_TRUE(member(kPeerage, "m_pTextMeritUp").isVisible());
    EXPECT_EQ(text("m_pTextMeritUp"), "Rise to the next rank to strengthen your heroes.");
    EXPECT_FALSE(member(kPeerage, "m_pImgRewadeIcon").isVisible());
    EXPECT_EQ(text("m_pTextReward_1"), "10");
    EXPECT_EQ(text("m_pTextReward_2"), "20");
    // The same flag again still turns the button back on.
    setFlag(1);
    EXPECT_TRUE(enabled(claim));
    EXPECT_EQ(text("m_pTextMeritTipNum"), "1");
}

TEST_F(PeerageTest, OnlyBitmapFontLabelsAndSpritesTakeTheDialogsTextsAndPictures)
{
    // Among the texts only m_pTextReward_2 is a bitmap-font label, so it alone takes its value,
    // the 20 of the first rank.
    addLayout("merit_main", R"(<group>
        <CCScale9Sprite name="m_pImgMeritNow" frame="ui/kit/card.png" insets="16" size="80,80"/>
        <CCLabelTTF name="m_pTextMeritNow" fontSize="20" text="merit_rank_name"/>
        <CCLabelTTF name="m_pTextReward_1" fontSize="20" text="merit_gems"/>
        <label name="m_pTextReward_2" text="merit_honour"/>
        <CCLabelTTF name="m_pTextTitle" fontSize="20" text="merit_title"/>
        <CUIButton name="m_pBtnGetReward" size="100,40"/>
        <CCLabelTTF name="m_pTextMeritUp" fontSize="20" text="merit_up"/>
    </group>)");
    // A node of another kind under a label's name counts as missing.
    GetMainPlayer()->SetBattlePower(100);
    screen.showUI(true);
    settle();
    EXPECT_EQ(text("m_pTextMeritNow"), "merit_rank_name");
    EXPECT_EQ(text("m_pTextReward_1"), "merit_gems");
    EXPECT_EQ(text("m_pTextReward_2"), "20");
    EXPECT_EQ(text("m_pTextTitle"), "merit_title");
    EXPECT_EQ(text("m_pTextMeritUp"), "merit_up");
    const auto* nineSlice = member(kPeerage, "m_pImgMeritNow").as<engine::Scale9Sprite>();
    // Remembers the frame the layout gave the nine-slice. The step from power 100 to 5000 changes
    // the rank from 1 to 3, which would give a sprite another picture.
    const engine::SpriteFrame* laidOut = nineSlice->getSpriteFrame();
    GetMainPlayer()->SetBattlePower(5000);
    EXPECT_EQ(nineSlice->getSpriteFrame(), laidOut);
    // The layout lacks members that the dialog looks for, so the record of missing content is
    // emptied before the test ends.
    engine::MissingContent::take();
}

TEST_F(PeerageTest, OnlySpritesShowTheTabsAndTheBonusIcon)
{
    // Tab 1's looks and the bonus icon are nine-slices, left as laid out; tab 2's are sprites, which follow the tab.
    addLayout("merit_main", R"(<group>
        <CUILayer name="m_pLayer1" size="40,40"/>
        <CUILayer name="m_pLayer2" size="40,40"/>
        <CCScale9Sprite name="m_pImgTabNormal_1" frame="ui/kit/button_plain.png" insets="18" size="60,40"/>
        <CCScale9Sprite name="m_pImgTabHightLight_1" frame="ui/kit/button_gold.png" insets="18" size="60,40"
                        visible="false"/>
        <CCSprite name="m_pImgTabNormal_2" frame="ui/kit/button_plain.png" visible="false"/>
        <CCSprite name="m_pImgTabHightLight_2" frame="ui/kit/button_gold.png"/>
        <CUIButton name="m_pBtnGetReward" size="100,40"/>
        <CCScale9Sprite name="m_pImgRewadeIcon" frame="ui/kit/card.png" insets="16" size="40,40" visible="false"/>
    </group>)");
    const auto shown = [](const char* name) { return member(kPeerage, name).isVisible(); };
    GetMainPlayer()->SetBattlePower(5000); // Baron: a rank above the first, whose bonus icon is shown.
    screen.showUI(true);
    settle();
    // The dialog opens on tab 1, yet its nine-slices keep the unselected look they were laid out
    // with.
    EXPECT_FALSE(shown("m_pImgTabHightLight_1"));
    EXPECT_TRUE(shown("m_pImgTabNormal_1"));
    // The sprites of tab 2 start the wrong way round, with the highlight visible, so this passes
    // only if the dialog really sets them.
    EXPECT_FALSE(shown("m_pImgTabHightLight_2"));
    EXPECT_TRUE(shown("m_pImgTabNormal_2"));
    // The icon is laid out hidden and stays so, because it is not a sprite.
    EXPECT_FALSE(shown("m_pImgRewadeIcon"));

    screen.onShowTypeChanged(1);
    EXPECT_TRUE(shown("m_pImgTabHightLight_2"));
    EXPECT_FALSE(shown("m_pImgTabNormal_2"));
    EXPECT_FALSE(shown("m_pImgTabHightLight_1"));
    EXPECT_TRUE(shown("m_pImgTabNormal_1"));
    engine::MissingContent::take();
}

TEST_F(PeerageTest, ABonusLabelWithoutItsKeyIsShownAsLaidOut)
{
    // The label starts hidden and its key has no words. The dialog must show it all the same, and
    // the key itself then stands as its text.
    addLayout("merit_main", R"(<group>
        <CUIButton name="m_pBtnGetReward" size="100,40"/>
        <label name="m_pTextMeritRewardInfo" text="no_such_bonus" visible="false"/>
    </group>)");
    GetMainPlayer()->SetBattlePower(5000);
    screen.showUI(true);
    settle();
    EXPECT_TRUE(member(kPeerage, "m_pTextMeritRewardInfo").isVisible());
    EXPECT_EQ(text("m_pTextMeritRewardInfo"), "no_such_bonus");
    engine::MissingContent::take();
}

TEST_F(PeerageTest, ARowsLayoutStandsAtItsCornerAndTheOwnRankIsOrange)
{
    // Whatever position and anchor the layout gives its root.
    addLayout("merit_cell", R"(<CCNode size="600,80" pos="30,40" ignoreAnchor="false" anchor="0.5,0.5">
        <label name="m_pTextMeritTitle" text="merit_cell_title"/></CCNode>)");
    // Made without a list and with no dialog open: a row can be filled on its own.
    BanneretCellUI* row = BanneretCellUI::createBanneretlCell(nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getRootNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(row->getRootNode()->getAnchorPoint(), engine::Point(0, 0));
    // The row takes its size from the root of its layout.
    EXPECT_EQ(row->getContentSize(), engine::Size(600, 80));
    GetMainPlayer()->SetBattlePower(4000);
    // The index counts from 0, so 2 is rank id 3, Baron, which is the player's own rank at a power
    // of 4000.
    row->setBanneretCellByIdx(2);
    EXPECT_EQ(row->member("m_pTextMeritTitle").as<engine::Tintable>()->getColor(), (engine::Color3{220, 82, 32}));
}
} // namespace
