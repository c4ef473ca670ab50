/*
 * Checks the gift dialog's three pages, the first gift, the monthly card and the ladder of gem
 * tiers, against a fake server. The fixture's helpers deliver the server's frames, the dialog
 * shows the resulting state, and the tests read its labels, buttons and bar. A frame sent before
 * open() decides what the dialog starts with, while one sent later must change the page already
 * shown. Taking the server's requests also empties its record, so an expectation on them covers
 * the time since the last taking.
 */
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "data/items/GiftConfigManager.h"
#include "player/Player.h"
#include "player/gifts/GiftManager.h"
#include "screens/rewards/GiftUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Of the sample tables: the ladder's tiers 1, 2 and 3 need 100, 500 and 2000 gems; the card can be bought again in its
// last 3 days.
constexpr const char* kGifts = "first_recharge";

class GiftScreenTest : public UITest
{
protected:
    // The manager has to exist before the first frame arrives, because the tests deliver their
    // frames before they open the dialog. The server member is already constructed when this body
    // runs.
    GiftScreenTest() { GiftManager::singleton(); }

    // With state 1 the dialog opens on the first gift's page; with state 2 that gift's tab is
    // hidden and the ladder is shown.
    void sendFirst(uint8_t state) { server.deliver(serverFrame(1171, 6).u8(4, state)); }
    void sendCard(int days, bool claimed) { server.deliver(serverFrame(1173, 12).u8(4, claimed).i32(8, days)); }
    void sendLadder(int gems, int tier, int seconds = 0)
    {
        // The remaining time is a 64-bit value whose 8 bytes end the 40-byte frame.
        server.deliver(serverFrame(1830, 40).i32(16, gems).i32(20, tier).i64(32, seconds));
    }
    void open()
    {
        GiftUI::singleton()->showUI(true);
        settle();
    }
    // The bar is a picture stretched sideways: its x scale is the filled share, with 1 for full.
    static float bar() { return member(kGifts, "m_pImgTotalPre").node()->getScaleX(); }

    FakeServer server;
};

TEST_F(GiftScreenTest, AClaimedFirstGiftOpensTheLadderWhoseTierIsClaimedOnce)
{
    sendFirst(2);
    sendLadder(600, 2, 90);
    open();
    // Opening the dialog asks for the ladder by itself, even though a ladder frame has already
    // come.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1831"));
    EXPECT_FALSE(member(kGifts, "m_pBtnGiftTab_1").isVisible());
    EXPECT_TRUE(member(kGifts, "m_pLayerTotal").isVisible());
    // 90 seconds are 1 minute and 30 seconds; the test stops at the minute, as the seconds may run
    // on while the screen settles.
    EXPECT_THAT(member(kGifts, "m_Total_ExpenseTxt").text(), testing::StartsWith("Ends in 1m"));
    // 600 gems against the 500 of tier 2 would be 1.2, so the bar has to stop at 1.
    EXPECT_FLOAT_EQ(bar(), 1);
    EXPECT_FALSE(member(kGifts, "m_pLeftBtn").isVisible());

    // Two clicks with no answer in between must send a single claim.
    GiftUI::singleton()->onGetButtonClicked();
    GiftUI::singleton()->onGetButtonClicked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("1833"));

    // A tier ahead: its share of the bar, and the way to more gems.
    GiftUI::singleton()->onRightButtonClicked();
    EXPECT_EQ(GiftUI::singleton()->getShownTier(), 3);
    // 600 gems of the 2000 that tier 3 needs.
    EXPECT_FLOAT_EQ(bar(), 0.3f);
    EXPECT_TRUE(member(kGifts, "m_pGoOnBtn").isVisible());
    EXPECT_FALSE(member(kGifts, "m_pGetBtn").isVisible());
    EXPECT_EQ(member(kGifts, "m_Total_ExpenseTxt").text(), "Tier 3: Patron's Gift");
    // Tier 3 is the last of the sample ladder, so another step to the right stays there.
    GiftUI::singleton()->onRightButtonClicked();
    EXPECT_EQ(GiftUI::singleton()->getShownTier(), 3);

    // Gems bought ask for the ladder again; gold does not.
    GetMainPlayer()->SetMoney(10);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    GetMainPlayer()->SetCredit(10);
    EXPECT_THAT(server.takeRequests(), ElementsAre("1831"));
}

// The boundary case: with 100 of 100 gems the tier counts as reached and can be claimed.
TEST_F(GiftScreenTest, ATierReachedExactlyHasAFullBar)
{
    sendFirst(2);
    sendLadder(100, 1);
    open();
    EXPECT_FLOAT_EQ(bar(), 1);
    EXPECT_TRUE(member(kGifts, "m_pEffect").isVisible());
    EXPECT_TRUE(member(kGifts, "m_pGetBtn").isVisible());
    EXPECT_EQ(member(kGifts, "m_pTotalPreTxt").text(), "100 / 100");
}

TEST_F(GiftScreenTest, TheCardsButtonClaimsBuysOrWaitsByItsDays)
{
    sendFirst(1);
    // 40 days are well outside the last 3, so the card is not offered again; as today's gems are
    // claimed, the button keeps its claiming text but is disabled.
    sendCard(40, true);
    open();
    EXPECT_TRUE(member(kGifts, "m_pLayerFirst").isVisible());
    GiftUI::singleton()->showMonthGiftPage();
    EXPECT_EQ(member(kGifts, "m_pTextMonthGet").text(), "Claim today's gems");
    EXPECT_FALSE(member(kGifts, "m_pGiftMonthBtn").as<engine::Control>()->isEnabled());

    // This frame arrives while the page is open, so the labels must follow without a new opening.
    sendCard(0, false);
    EXPECT_EQ(member(kGifts, "m_pTextMonthdays").text(), "You have no card yet.");
    EXPECT_FALSE(member(kGifts, "m_pImgIcon").isVisible());
    EXPECT_EQ(member(kGifts, "m_pTextMonthGet").text(), "Get the card");
    // Earlier requests are thrown away, so that the empty list below speaks of the click alone.
    server.takeRequests();
    // Without a card the same button leads to the shop and sends no claim.
    GiftUI::singleton()->onMonthButtonClicked();
    settle();
    EXPECT_FALSE(isOpen(kGifts));
    EXPECT_TRUE(isOpen("shop_main"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(GiftScreenTest, ARewardIsFramedAsTheHeroWithItsIdOrNotAtAll)
{
    // Of the sample tables: heroes 2 and 3 are of types 1 and 3; no hero has the id of Pyra's shard, 108.
    std::vector<engine::Ref<GiftUI::GiftCell>> rows;
    // The cells are held by rows for the whole test, so a widget returned here does not outlive
    // its cell. When the vector grows it moves the references, not the cells.
    const auto frameOf = [&rows](GiftItemConfig::Kind kind, int id) {
        GiftUI::GiftCell* row = rows.emplace_back(engine::make<GiftUI::GiftCell>()).get();
        row->init(GiftItemConfig{kind, id, 1, "gift_line_gold"});
        return row->member("m_pImgHeroQuality");
    };
    // Two cells have separate frame sprites, so the comparison is made on the texture behind them.
    const auto pictureOf = [](const Widget& frame) {
        return frame.as<engine::Scale9Sprite>()->getSpriteFrame()->getTexture();
    };

    const Widget heroThree = frameOf(GiftItemConfig::Hero, 3);
    const Widget itemThree = frameOf(GiftItemConfig::Item, 3);
    const Widget itemTwo = frameOf(GiftItemConfig::Item, 2);
    EXPECT_TRUE(itemThree.isVisible());
    EXPECT_TRUE(itemTwo.isVisible());
    // An item is framed by the hero that has the same id: item 3 matches hero 3, while item 2
    // follows hero 2, whose type differs.
    EXPECT_EQ(pictureOf(itemThree), pictureOf(heroThree));
    EXPECT_NE(pictureOf(itemTwo), pictureOf(itemThree));
    EXPECT_FALSE(frameOf(GiftItemConfig::Item, 108).isVisible());
    // Hero 2 exists, so it is the kind of the reward that hides this frame and not its id.
    EXPECT_FALSE(frameOf(GiftItemConfig::Attribute, 2).isVisible());
}

TEST_F(GiftScreenTest, TheFirstPurchasesNoteKeepsItsLayoutsWordsWhereTheMonthlyNoteIsLocalised)
{
    // Both notes get the same key, whose text is "First Purchase", so a difference between them
    // can come only from how the dialog treats them.
    addLayout("first_recharge", R"(<group>
        <note name="m_pTextFirstInfo" text="gift_tab_1"/>
        <note name="m_pTextMonthInfo" text="gift_tab_1"/>
    </group>)");
    open();
    EXPECT_EQ(member(kGifts, "m_pTextFirstInfo").text(), "gift_tab_1");
    EXPECT_EQ(member(kGifts, "m_pTextMonthInfo").text(), "First Purchase");
}
} // namespace
