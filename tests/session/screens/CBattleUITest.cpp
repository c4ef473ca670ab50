/*
 * Drives a battle through the raid fixture and checks what the battle screen shows and which
 * requests its buttons send. Most tests call scout() first, because cards and figures are read
 * from a battle that has begun. They then either call the screen's own notification handlers with
 * chosen values or queue heroes and spells in the session and step the battle on. The result is
 * read back from widgets looked up by name, from the session, or from the ids of the requests
 * sent. The last two tests check where the layouts are loaded from.
 */
#include "session/screens/CBattleUI.h"
#include "Engine/base/Log.h"
#include "Engine/io/Files.h"
#include "player/Player.h"
#include "session/raid/RaidTest.h"
#include "session/result/CBattleReusltUIMgr.h"
#include "session/screens/CBattleCell.h"
#include "session/screens/CInterludeUI.h"
#include "session/screens/SquadUI.h"
#include "ui/widgets/CUISprite.h"

using namespace testing;

namespace
{

class CBattleUITest : public RaidTest
{
protected:
    // The card at index 3 stands for the spell that the session queues as number 0, so the two
    // indices differ by this offset.
    static constexpr int kFirstSpellCard = 3;

    static CBattleUI& hud() { return *CBattleUI::singleton(); }
    static Widget onCard(int card, const char* name) { return hud().getCellByIndex(card)->member(name); }

    // There is no query for greyness here, so the picture's shader program is compared with that
    // of a sprite just turned grey. This relies on grey sprites sharing one program.
    static bool isGray(const Widget& picture)
    {
        auto* gray = engine::make<CUISprite>();
        gray->setGray(true);
        return picture.as<CUISprite>()->getShaderProgram() == gray->getShaderProgram();
    }

    void scout(int type = 2)
    {
        begin(type);
        advance(1);
    }

    // Needs a battle begun by scout(). The 30 steps let the queued hero come into play, and the
    // logs gathered meanwhile are dropped so that they don't mix with what a test causes later.
    CToy& deployFirstHero()
    {
        session->queueHero(0, kOnStrip);
        step(30);
        takeLogs();
        return *session->getAttackerInfo()[0];
    }
};

// Of the 5000 gold looted just 50 fit, since 950 + 50 reaches the maximum of 1000. The stock
// therefore reads 1000 with a full bar, while the loot figure reads 0.
TEST_F(CBattleUITest, LootRollsIntoTheStockAsFarAsThereIsRoom)
{
    GetMainPlayer()->SetMaxMoney(1000);
    GetMainPlayer()->SetMoney(950);
    scout();
    ToyParam looted{static_cast<int>(E_RESOURCE_TYPE::Gold), 5000};
    hud().onBattle(eBATTLE_EVENT::ResourceLooted, &looted);
    advance(1);
    EXPECT_EQ(hud().member("m_pTextLootGold").text(), "0");
    EXPECT_EQ(hud().member("m_pTextGoldNum").text(), "1000");
    EXPECT_FLOAT_EQ(hud().member("m_pProgress_gold").node()->getScaleX(), 1);
}

TEST_F(CBattleUITest, TheStockBarIsTheStockOverItsMaximumEvenPastTheTrack)
{
    GetMainPlayer()->SetMaxMoney(1000);
    scout();
    // With a maximum of 1000, 250 gives a scale of 0.25 and 1500 gives 1.5: the bar is not clamped
    // at full. The event carries no data, so the screen has to take the amount from the player.
    for (const auto& [gold, scale] : {std::pair{250, 0.25f}, {1500, 1.5f}})
    {
        GetMainPlayer()->SetMoney(gold);
        hud().onBattle(eBATTLE_EVENT::PlayerInfo, nullptr);
        EXPECT_FLOAT_EQ(hud().member("m_pProgress_gold").node()->getScaleX(), scale) << gold;
    }
}

TEST_F(CBattleUITest, TheCardStripStandsAtTheOriginOfTheRootLayer)
{
    scout();
    const engine::Node* root = hud().getRootLayer();
    const engine::Node* node = hud().getCellByIndex(0);
    // Climbs from the first card to the ancestor that is a direct child of the root layer. If the
    // card is not below that layer, the climb ends at null, the cast yields null and the assertion
    // stops the test.
    while (node && node->getParent() != root)
        node = node->getParent();
    const auto* strip = dynamic_cast<const CUITableView*>(node);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getPosition(), engine::Point());
    EXPECT_EQ(strip->getViewSize(), hud().member("m_pCClayerattview").node()->getContentSize());
}

TEST_F(CBattleUITest, TheNextTargetIsAskedForOnceOrElseOfferedForGems)
{
    GetMainPlayer()->SetBattlePower(200000);
    // 500 gold is just enough for the next target and 499 below is one short. The second tap must
    // add no request while the first is unanswered.
    GetMainPlayer()->SetMoney(500);
    scout();
    tap("attack_battle", "m_pBtn_next");
    tap("attack_battle", "m_pBtn_next");
    EXPECT_THAT(takeRequestIds(), ElementsAre(2652));

    GetMainPlayer()->SetMoney(499);
    // Each round begins a new battle and is one gold short, so the button opens an offer instead.
    // Accepting it with 0 gems sends nothing, with 100 it sends one request.
    for (const int gems : {0, 100})
    {
        GetMainPlayer()->SetCredit(gems);
        begin(2, {serverFrame(2653, 113)});
        advance(1);
        tap("attack_battle", "m_pBtn_next");
        settle();
        // Whatever its name suggests, this button accepts the offer: with enough gems, tapping it
        // is what sends the request.
        tap("message_box_1", "m_pBtnCose");
        settle();
        EXPECT_THAT(takeRequestIds(), SizeIs(gems > 0 ? 1 : 0));
        EXPECT_EQ(lastTip(), textOf("r_f_gem_lack").str());
    }
}

TEST_F(CBattleUITest, EachKindOfBattleShowsOnlyWhatItHas)
{
    const struct
    {
        int type;
        bool next;
        bool loot;
        bool stock;
    } cases[] = {{2, true, true, true}, {3, false, true, true}, {5, false, false, true}, {10, false, false, false}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.type);
        scout(each.type);
        EXPECT_EQ(hud().member("m_pBtn_next").isVisible(), each.next);
        EXPECT_EQ(hud().member("m_pLayerLoot").isVisible(), each.loot);
        // This layer holds the stock, so it is visible in the kinds of battle that have one,
        // despite its name.
        EXPECT_EQ(hud().member("m_pLayerHide").isVisible(), each.stock);
    }
}

TEST_F(CBattleUITest, ASkillNeedsItsRageAndNoCoolDown)
{
    scout();
    const CToy& hero = deployFirstHero();
    const Widget icon = onCard(0, "m_pImgAotuSkillIcon");
    // The bound is inclusive: one point below the skill's rage leaves the icon grey, the exact
    // amount lights it.
    hud().onRageUpdate(hero.getSkillRage() - 1);
    EXPECT_TRUE(isGray(icon));
    hud().onRageUpdate(hero.getSkillRage());
    EXPECT_FALSE(isGray(icon));

    // The number disappears between 25 and 24, before the cool-down has ended. The tap that
    // follows shows that a card without a number still refuses to cast until the end is announced.
    hud().onCoolDownLeftNotice(hero.getID(), 25);
    EXPECT_EQ(onCard(0, "m_pTextAotuSkillCd").text(), "1");
    hud().onCoolDownLeftNotice(hero.getID(), 24);
    EXPECT_FALSE(onCard(0, "m_pTextAotuSkillCd").isVisible());
    tap(icon);
    EXPECT_FALSE(hero.isProcessSkill());

    hud().onSkillCoolDownOver(hero.getID());
    tap(icon);
    EXPECT_TRUE(hero.isProcessSkill());
}

// A card goes by whether its hero was alive when it was filled: a revival only takes the grey away.
TEST_F(CBattleUITest, ACardFilledWhileItsHeroWasDeadNeverCasts)
{
    scout();
    CToy& hero = deployFirstHero();
    CBattleCell& card = *hud().getCellByIndex(0);
    const Widget portrait = card.member("m_pImgAotuSkillHeroIcon");
    // The first argument of onHpChange is the hit points before the change, hence the opposite of
    // what was just set. The hero is changed first, so that the screen sees the new state when it
    // is told.
    const auto setAlive = [&](bool alive) {
        hero.setHp(alive ? 1 : 0);
        hud().onHpChange(alive ? 0 : 1, &hero);
        EXPECT_EQ(isGray(portrait), !alive);
    };
    // The dead case comes first because both rounds share one hero: once his skill is in process,
    // the expectation that it is not could no longer hold.
    for (const bool aliveWhenFilled : {false, true})
    {
        SCOPED_TRACE(aliveWhenFilled);
        setAlive(aliveWhenFilled);
        card.initInfo(&hero, true);
        EXPECT_EQ(isGray(portrait), !aliveWhenFilled);
        // Both rounds end with a living hero and a coloured portrait, so the state at filling is
        // what decides the cast.
        setAlive(false);
        setAlive(true);
        hud().onSkillCoolDownOver(hero.getID());
        // The amount is the skill's rage plus 0 or plus 1, enough in both rounds, so rage is not
        // what stops the first cast.
        hud().onRageUpdate(hero.getSkillRage() + static_cast<int>(aliveWhenFilled));
        tap(card.member("m_pImgAotuSkillIcon"));
        EXPECT_EQ(hero.isProcessSkill(), aliveWhenFilled);
    }
}

TEST_F(CBattleUITest, ASpellCardCountsItsCoolDownAndItsUses)
{
    scout();
    deployFirstHero();
    const Widget icon = onCard(kFirstSpellCard, "m_pImgLeadSkill");
    const Widget uses = onCard(kFirstSpellCard, "m_pTextLeadSkillTime");
    session->queueSpell(0, kOnStrip);
    step(2);
    EXPECT_EQ(onCard(kFirstSpellCard, "m_pTextSkillCd").text(), "3");
    EXPECT_TRUE(isGray(icon));

    // A hundred steps outlast the cool-down, so the icon lights up again with one of the two uses
    // left.
    step(100);
    EXPECT_FALSE(isGray(icon));
    EXPECT_EQ(uses.text(), "1");
    session->queueSpell(0, kOnStrip);
    step(100);
    // The same wait has passed as after the first cast, so it is the lack of uses that keeps the
    // icon grey now.
    EXPECT_TRUE(isGray(icon));
    EXPECT_EQ(uses.text(), "0");
}

// Greying restyles the number that the label shows, whatever it is.
TEST_F(CBattleUITest, ASpellCardGreysTheUsesThatItShows)
{
    scout();
    CBattleCell& card = *hud().getCellByIndex(kFirstSpellCard);
    const Widget uses = card.member("m_pTextLeadSkillTime");
    const auto colour = [&uses] { return uses.as<engine::Tintable>()->getColor(); };
    const engine::Color3 white{0xff, 0xff, 0xff};
    const engine::Color3 grey{0xb9, 0xb5, 0xad};
    EXPECT_EQ(uses.text(), "2");
    EXPECT_EQ(colour(), white);

    // The card's own count is 2. A 7 put in by hand would be overwritten if greying wrote the
    // count again instead of restyling the text.
    uses.setPlainText("7");
    card.setCd(1000);
    EXPECT_EQ(uses.text(), "7");
    EXPECT_EQ(colour(), grey);
    card.setCd(0);
    EXPECT_EQ(uses.text(), "7");
    EXPECT_EQ(colour(), white);
}

TEST_F(CBattleUITest, ASpellsCoolDownIsShownInWholeSecondsRoundedUp)
{
    scout();
    CBattleCell& card = *hud().getCellByIndex(kFirstSpellCard);
    // The cool-down is given in milliseconds: 1001 rounds up to 2 seconds, while exactly 1000
    // stays 1.
    card.setCd(1001);
    EXPECT_EQ(card.member("m_pTextSkillCd").text(), "2");
    card.setCd(1000);
    EXPECT_EQ(card.member("m_pTextSkillCd").text(), "1");
    card.setCd(0);
    EXPECT_FALSE(card.member("m_pTextSkillCd").isVisible());
    EXPECT_FALSE(isGray(card.member("m_pImgLeadSkill")));
    // No cool-down is running here, so having no uses left is enough by itself to grey the icon.
    card.setTimes(0);
    EXPECT_TRUE(isGray(card.member("m_pImgLeadSkill")));
}

TEST_F(CBattleUITest, AHiddenCardShowsAgainWhenItIsRecycled)
{
    scout();
    CBattleCell& card = *hud().getCellByIndex(0);
    // Empty strategy data hides the card's root. Filling the same cell with a hero has to undo
    // that, or a reused cell would stay invisible.
    card.initInfo(CLIENT_STRATEGY_DATA{});
    EXPECT_FALSE(card.getRootNode()->isVisible());
    card.initInfo(session->getAttackerInfo()[0], false);
    EXPECT_TRUE(card.getRootNode()->isVisible());
}

TEST_F(CBattleUITest, TheCoversBackButtonAbandonsOnlyABattle)
{
    // The cover is started twice, yet a single tap on its back button has to close it. No battle
    // has been received at this point, so there is nothing to abandon and no request goes out.
    CInterludeUI::singleton()->playStart();
    CInterludeUI::singleton()->playStart();
    tap("loading", "m_pBtnBack");
    advance(1);
    EXPECT_FALSE(isOpen("loading"));
    EXPECT_THAT(takeRequestIds(), IsEmpty());

    // Once the reply has brought a battle, the same button sends the abandoning request and ends
    // the session's validity.
    server.deliver(reply(2));
    tap("loading", "m_pBtnBack");
    EXPECT_THAT(takeRequestIds(), ElementsAre(2666));
    EXPECT_FALSE(session->isVolid());
}

} // namespace

namespace
{
TEST_F(CBattleUITest, TheBattleScreensTakeTheirLayoutsFromTheResourceFolder)
{
    const std::pair<CUIDialogManager*, const char*> screens[] = {
        {CBattleUI::singleton(), "resource/ui/attack_battle.ccbi"},
        {SquadUI::singleton(), "resource/ui/attack_select.ccbi"},
        {CBattleReusltUIMgr::singleton(), "resource/ui/count.ccbi"},
        {CInterludeUI::singleton(), "resource/ui/loading.ccbi"},
    };
    for (const auto& [screen, layout] : screens)
        EXPECT_STREQ(screen->getCCBIPath(), layout);
}

// With no content at all, the layout that a card misses is named as it was asked for.
TEST_F(CBattleUITest, ACardReadsItsLayoutFromTheResourceFolder)
{
    engine::recordLog();
    // The roots are replaced before the cell is made, because it looks for its layout while being
    // constructed. Recording has to be on by then as well.
    engine::Files::setContentRoots({m_content.path()});
    engine::make<CBattleCell>();
    EXPECT_TRUE(engine::logContains("resource/ui/attack_battle_cell.ccbi"));
}
} // namespace
