/*
 * Drives the city's dialogs as a player would: each test puts heroes, buildings and running
 * research in place through server frames and setters, opens a dialog singleton, taps its buttons
 * and reads back labels, tips, message boxes and the requests sent. Prices are checked from both
 * sides, by the number shown and by whether the confirmed request goes out when the player owns
 * exactly enough or too little. The singletons are opened through their own show calls, and
 * requests left over from the preparation are taken out before the tap under test, so that an
 * expectation sees only what the tap caused.
 */
#include "Engine/nodes/labels/LabelBMFont.h"
#include "city/TroopRefill.h"
#include "city/dialogs/AreaOccupyUI.h"
#include "city/dialogs/BuildAdvanceUI.h"
#include "city/dialogs/ReAllForceUI.h"
#include "city/dialogs/research/StrategicHouseUI.h"
#include "city/dialogs/research/StrategicSkillCell.h"
#include "city/dialogs/research/StrategicSkillUpgradeUI.h"
#include "city/dialogs/research/TrapUI.h"
#include "player/Player.h"
#include "support/CityTest.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"

using namespace testing;

namespace
{
struct CityDialogs : CityTest
{
    // The show type is set after the dialog is shown, because it builds the list and may hide the
    // dialog again when nothing is left to refill. Callers therefore have to ask the returned
    // dialog whether it is visible.
    static ReAllForceUI& openRefill(EShowCellType type)
    {
        ReAllForceUI::singleton()->showUI(false);
        ReAllForceUI::singleton()->setShowType(type);
        return *ReAllForceUI::singleton();
    }

    static engine::Color3 colourOf(const Widget& label)
    {
        const auto* text = label.as<engine::LabelBMFont>();
        return text ? text->getColor() : engine::Color3{};
    }

    // The newest tip is at the back of the list. With no tip standing the result is an empty
    // string, which a test can use to prove that nothing was announced.
    static std::string lastTip()
    {
        const std::vector<std::string> tips = TipUIMgr::singleton()->standingTips();
        return tips.empty() ? "" : tips.back();
    }

    // The spells 1 to 3 are learnt, and the first two equipped.
    void sendSpells()
    {
        // Offsets 4 and 8 hold the equipped spells. The learnt ones follow in steps of 12 bytes:
        // spell 1 has its id at 36 and its two bytes at 40 and 41, spell 3 at 60, 64 and 65, so
        // its step ends exactly with the frame's 72 bytes.
        MessageWriter message = serverFrame(2580, 72);
        message.i32(4, 1).i32(8, 2).i32(24, 3);
        for (int id = 1; id <= 3; ++id)
            message.i32(24 + 12 * id, id).i8(28 + 12 * id, 1).i8(29 + 12 * id, 100);
        m_server->deliver(message);
    }
};

TEST_F(CityDialogs, TheForceRefillFollowsTheTiredHeroesUntilNoneIsLeft)
{
    // A hero counts as tired at anything below 100, and the price does not depend on how much is
    // missing: heroes 1 and 3, at 99 and 0, cost 50 each, which makes the 100 expected below. Hero
    // 2 is full and costs nothing.
    sendHero(1, 1, /*force*/ 99);
    sendHero(2, 1, /*force*/ 100);
    sendHero(3, 1, /*force*/ 0);
    GetMainPlayer()->SetCredit(100);
    m_server->takeRequests();

    const ReAllForceUI& dialog = openRefill(EShowCellType::HeroForce);
    EXPECT_EQ(member("mercenary_creeps", "m_pTextSolNum").text(), "100");
    tap("mercenary_creeps", "m_pBtnCreeps");
    EXPECT_THAT(m_server->takeRequests(), Contains("2628"));

    // The open dialog follows each hero's new record. With hero 1 rested only hero 3 is left to
    // pay for, so the price drops from 100 to 50; once hero 3 is rested too the list is empty and
    // the dialog closes itself.
    sendHero(1, 1);
    EXPECT_EQ(member("mercenary_creeps", "m_pTextSolNum").text(), "50");
    sendHero(3, 1);
    EXPECT_FALSE(dialog.isVisible());

    // Opening it with nobody tired ends hidden as well, and the tip tells the player why.
    EXPECT_FALSE(openRefill(EShowCellType::HeroForce).isVisible());
    EXPECT_THAT(lastTip(), HasSubstr("100 energy"));
}

TEST_F(CityDialogs, TheRefillOfAllTroopsSumsTheirPrices)
{
    sendHero(1, 0);
    sendHero(2, 1);
    const int price = TroopRefill::of(1)->price + TroopRefill::of(2)->price;
    // The crystal covers the sum to the unit, so a price summed too high would keep the request
    // from going out. Troops are paid in crystal and asked for with 2629, while the force refill
    // above takes credit and sends 2628.
    GetMainPlayer()->SetCrystal(price);
    m_server->takeRequests();

    openRefill(EShowCellType::AllSoldiers);
    EXPECT_EQ(member("mercenary_creeps", "m_pTextSolNum").text(), std::to_string(price));
    tap("mercenary_creeps", "m_pBtnCreeps");
    EXPECT_THAT(m_server->takeRequests(), Contains("2629"));
}

// Closing keeps the list: the next opening shows it until a show type rebuilds it, and changes made meanwhile do not
// touch the closed dialog.
TEST_F(CityDialogs, TheRefillKeepsItsListWhileClosedAndIgnoresChangesUntilShownAgain)
{
    sendHero(1, 0);
    sendHero(2, 0);
    ReAllForceUI& dialog = openRefill(EShowCellType::AllSoldiers);
    ASSERT_NE(findVisible(dialog.getRootNode(), "m_ImgMercenarycellIcon"), nullptr);

    dialog.closeUI(true);
    // One soldier still leaves both heroes short, but each message changes what a list built now
    // would contain. The closed dialog must neither reappear nor put up a tip on account of them.
    sendHero(1, 1);
    sendHero(2, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(lastTip(), "");

    // Opened by showUI alone, since openRefill would also set the show type and so rebuild the
    // list that is to be found unchanged.
    dialog.showUI(false);
    frame();
    EXPECT_NE(findVisible(dialog.getRootNode(), "m_ImgMercenarycellIcon"), nullptr);
}

TEST_F(CityDialogs, TheHousesLevelLimitsItsSlotsAndItsSpells)
{
    sendSpells();
    const int smallHouse = addBuilding({.type = 6, .level = 1}).getIndexID();
    // Slots count from zero. The two equipped spells take slots 0 and 1, so the next free one
    // would be slot 2, which a house of level 1 does not have; the house of level 3 further down
    // does.
    EXPECT_EQ(StrategicHouseUI::getSkillBarIdx(smallHouse), StrategicHouseUI::kNoSlot);
    EXPECT_EQ(StrategicHouseUI::getCurMaxSkillLv(1), 1);

    StrategicHouseUI& house = *StrategicHouseUI::singleton();
    house.show(smallHouse);
    // Opening the house may have sent something; taking it out here lets the empty list below
    // speak for the two clicks alone.
    m_server->takeRequests();
    // Equipping takes two steps: the first click picks spell 3, the second names the bar that is
    // to hold it. Refused by the missing slot, the pair sends nothing and leaves a tip.
    house.onClickEquipSkill(3);
    house.onClickSkillBar(2);
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
    EXPECT_THAT(lastTip(), HasSubstr("No slot"));

    engine::Node* button = nullptr;
    engine::Node* parent = nullptr;
    engine::Point centre;
    // The button, its parent and the centre come back through the arguments, so they count only
    // when the call returns true. Cell 20 shows the other outcome.
    EXPECT_TRUE(house.getController(button, parent, "cell_upgrade", 1, centre.x, centre.y));
    EXPECT_FLOAT_EQ(centre.x, 306);
    EXPECT_FALSE(house.getController(button, parent, "cell_upgrade", 20, centre.x, centre.y));

    const int greatHouse = addBuilding({.type = 6, .level = 3, .cell = {30, 30}}).getIndexID();
    EXPECT_EQ(StrategicHouseUI::getSkillBarIdx(greatHouse), 2);
    // No house is passed here: with both houses standing, the limit has risen from 1 to 3 with the
    // higher one.
    EXPECT_EQ(StrategicHouseUI::getCurMaxSkillLv(1), 3);
}

TEST_F(CityDialogs, ASpellCellStandsAboveWhatItsParentHoldsAndNeedsItsLayout)
{
    const engine::Ref<engine::Node> parent(engine::make<engine::Node>());
    const StrategicSkillCell* cell = StrategicSkillCell::createCell(parent.get());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getParent(), parent.get());
    EXPECT_EQ(cell->getZOrder(), 200);

    // The layout is left unclosed on purpose, so it cannot be parsed. Creation then has to hand
    // back null instead of a cell without content, and callers must check for it.
    m_content.write("resource/ui/strategic_cell.ccbi", "<layout>");
    // The paths are set to a copy of themselves, so none of them changes. The call is there to
    // have files looked up anew, so that the layout just written is the one that is read.
    engine::Files::setSearchPaths(std::vector(engine::Files::searchPaths()));
    EXPECT_EQ(StrategicSkillCell::createCell(nullptr), nullptr);
}

// Finishing the running research asks for its gems in a box of its own, so the start counts only those that buy the
// missing elixir, as gold.
TEST_F(CityDialogs, BehindAnotherResearchTheStartCountsOnlyTheGemsOfTheShortfall)
{
    addBuilding({.type = 7});
    // Offset 4 names the running science and offset 8 its remaining seconds. Science 2 is running,
    // so a start of science 1 finds the place taken.
    m_server->deliver(serverFrame(2522, 12).i32(4, 2).i32(8, /*seconds*/ 3600));
    GetMainPlayer()->SetCrystal(700);
    // The science costs 800 elixir and the player has 700. The missing 100 are converted at the
    // rate for gold, and this price is the border that the two halves of the test approach.
    const int buyingPrice = GetMainPlayer()->ProduceExchange(100, E_Pay_Gold);
    const auto tapUpgrade = [this] {
        TrapUI::singleton()->showUI(false);
        TrapUI::singleton()->showTrapTechnologyInfo(1);
        m_server->takeRequests();
        tap("traps_tech", "m_pBtnUpgrade");
        EXPECT_THAT(alertText(), HasSubstr("100 more"));
        tap("message_box_1", "m_pBtnCose");
    };

    // One gem too few: neither the start nor any other request of the 252 group may go out, and
    // the trap screen gives way.
    GetMainPlayer()->SetCredit(buyingPrice - 1);
    tapUpgrade();
    EXPECT_THAT(m_server->takeRequests(), Each(Not(StartsWith("252"))));
    EXPECT_FALSE(TrapUI::singleton()->isVisible());

    GetMainPlayer()->SetCredit(buyingPrice);
    tapUpgrade();
    // With the exact price the start of science 1 is sent although science 2 still runs. Only then
    // does the second box ask about finishing it, and the gems for that were not part of the
    // check.
    EXPECT_THAT(m_server->takeRequests(), Contains(StartsWith("2521: 01000000")));
    EXPECT_THAT(alertText(), HasSubstr("Finish the running research now?"));
    EXPECT_TRUE(TrapUI::singleton()->isVisible());
}

// Past its end, before the server's word, a research costs what its time as it stands comes to: nothing at a minute,
// and never less than nothing however long ago its end was.
TEST_F(CityDialogs, AResearchPastItsEndIsPricedByTheTimeAsItStands)
{
    addBuilding({.type = 7});
    // Without a single gem any price above zero would hold back the finish request, so its arrival
    // proves that the finish is free.
    GetMainPlayer()->SetCredit(0);
    GetMainPlayer()->SetCrystal(700);
    for (const int secondsLeft : {-60, -3600, -36000})
    {
        m_server->deliver(serverFrame(2522, 12).i32(4, 1).i32(8, secondsLeft));
        TrapUI::singleton()->showUI(false);
        TrapUI::singleton()->showTrapTechnologyInfo(1);
        EXPECT_EQ(member("traps_tech", "m_pTextFinish").text(), "0") << secondsLeft;

        tap("traps_tech", "m_pBtnFinish");
        EXPECT_EQ(member("message_box_1", "m_pTextGetRewardIcon").text(), "0") << secondsLeft;
        m_server->takeRequests();
        tap("message_box_1", "m_pBtnCose");
        // Exactly one request is allowed, the finish itself.
        EXPECT_THAT(m_server->takeRequests(), ElementsAre(StartsWith("2524"))) << secondsLeft;

        // Behind it, another science costs only the gem that buys its missing 100 elixir.
        TrapUI::singleton()->showTrapTechnologyInfo(2);
        // The price of 1 is that of the shortfall alone. Were a time past the end to give a
        // negative finish price, the sum would fall below 1, and further with each round of the
        // loop.
        tap("traps_tech", "m_pBtnUpgrade");
        EXPECT_EQ(member("message_box_1", "m_pTextGetRewardIcon").text(), "1") << secondsLeft;
        // This box is only read, not confirmed. It has to go before the next round, which looks
        // for its own box under the same name.
        CMessageBoxMgr::singleton()->closeAllBox();
    }
}

// The spell house counts the finish and the shortfall together: a finish long past its end takes nothing off.
TEST_F(CityDialogs, ASpellResearchPastItsEndTakesNothingOffTheShortfall)
{
    sendSpells();
    addBuilding({.type = 6, .level = 3});
    // Spell 2 runs and ended ten hours ago, while the upgrade asked for is that of spell 1, so
    // finish and shortfall come together in one price.
    m_server->deliver(serverFrame(2596, 12).i32(4, 2).i32(8, /*seconds*/ -36000));
    GetMainPlayer()->SetMaxMoney(1000000);
    GetMainPlayer()->SetCrystal(0);
    // 2000 elixir, a thousandth of the gold store: a lot of 2000 at 1.5 gems, less 0.08 percent, and 1 more.
    GetMainPlayer()->SetCredit(1);
    StrategicSkillUpgradeUI::singleton()->show(1);
    frame();
    m_server->takeRequests();

    // 1.5 gems less 0.08 percent are 1.4988, cut to 1, and the added gem makes 2. The player has
    // 1, so neither the start nor the finish may be sent; a negative finish price would have
    // brought the sum within reach.
    tap("hero_lead_skill_upgrade", "m_pBtnSkillUpgrade");
    EXPECT_EQ(member("message_box_1", "m_pTextGetRewardIcon").text(), "2");
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(m_server->takeRequests(), Each(Not(AnyOf(StartsWith("2581"), StartsWith("2595")))));
}

// Whatever a science costs, what is missing of it is priced and named as gold.
struct DearScience : CityDialogs
{
    // The tables are written in the constructor because googletest runs it before SetUp, so they
    // are in place by the time CityTest::SetUp runs. A write in the test body would come after it.
    DearScience()
    {
        // The first number of Cost is the kind of payment, the second the amount. Kind 3 is elixir
        // by the text i_a_3 below, yet the box has to take the name i_a_2, Gold.
        m_content.write("resource/xml/pit_science.xml", R"(<Pits Icon="ui/symbol/">
            <Pit ID="1" Name="trap_name_spikes" PitID="40" Icon="attack.png">
                <Level ShowValue="100" Cost="3,100000" Upgrade="7,1"/><Level ShowValue="150"/></Pit></Pits>)");
        m_content.write("resource/xml/text.xml", R"(<texts><group><text Id="s_messagebox_buy" t="{1} more {2}"/>
            <text Id="s_messagebox_cost" t="{1}"/><text Id="i_a_2" t="Gold"/><text Id="i_a_3" t="Elixir"/></group></texts>)");
    }
};

TEST_F(DearScience, TheMissingElixirIsBoughtAsGold)
{
    addBuilding({.type = 7});
    // The discount grows with the share of the gold store that the purchase fills: 100000 of
    // 800000 is 0.125, and 40 percent of that is 5 percent. 50 lots at 1.5 make 75 gems, less 5
    // percent 71.25, cut to 71, plus 1 is 72.
    GetMainPlayer()->SetMaxMoney(800000);
    // The elixir store is smaller so that a mix-up shows: half of it filled would mean 20 percent
    // off, 60 gems plus 1, hence 61 instead of 72.
    GetMainPlayer()->SetMaxCrystal(200000);
    GetMainPlayer()->SetCrystal(0);
    // 50 lots of 2000 at 1.5 gems, less 40 percent of the eighth of the gold store that they fill, and 1 more.
    GetMainPlayer()->SetCredit(72);
    TrapUI::singleton()->showUI(false);
    TrapUI::singleton()->showTrapTechnologyInfo(1);
    m_server->takeRequests();

    tap("traps_tech", "m_pBtnUpgrade");
    EXPECT_EQ(alertText(), "100000 more Gold");
    EXPECT_EQ(member("message_box_1", "m_pTextGetRewardIcon").text(), "72");
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(m_server->takeRequests(), Contains(StartsWith("2521: 01000000")));
}

// The sample boxes name what they buy: gold, also where the research costs elixir.
TEST_F(CityDialogs, TheBoxesThatBuyAShortfallNameItAsGold)
{
    sendSpells();
    addBuilding({.type = 6, .level = 3});
    addBuilding({.type = 7, .cell = {30, 30}});
    GetMainPlayer()->SetCrystal(700); // 100 short of a trap science, 1300 of a spell's second level.
    // Reads the text before closing, and closes every box so that the next call cannot read the
    // text of an earlier one.
    const auto boxOf = [](const std::string& dialog, const std::string& button) {
        tap(dialog, button);
        const std::string text = alertText();
        CMessageBoxMgr::singleton()->closeAllBox();
        return text;
    };
    const auto trapBox = [&] {
        TrapUI::singleton()->showUI(false);
        TrapUI::singleton()->showTrapTechnologyInfo(1);
        return boxOf("traps_tech", "m_pBtnUpgrade");
    };
    const auto spellBox = [&] {
        StrategicSkillUpgradeUI::singleton()->show(1);
        frame();
        return boxOf("hero_lead_skill_upgrade", "m_pBtnSkillUpgrade");
    };

    EXPECT_EQ(trapBox(), "You need 100 more Gold. Buy it with gems?");
    EXPECT_EQ(spellBox(), "You need 1300 more Gold. Buy it with gems?");
    // From here on another science and another spell are running, so the same taps lead to the
    // boxes that name both reasons. The missing amounts stay at 800 - 700 = 100 and 2000 - 700 =
    // 1300.
    m_server->deliver(serverFrame(2522, 12).i32(4, 2).i32(8, /*seconds*/ 3600));
    m_server->deliver(serverFrame(2596, 12).i32(4, 2).i32(8, /*seconds*/ 3600));
    EXPECT_EQ(trapBox(), "Another research is running, and you need 100 more Gold. Pay for both with gems?");
    EXPECT_EQ(spellBox(), "Another spell is being researched, and you need 1300 more Gold. Pay for both with gems?");
}

// A price that the player can pay is white, whatever colour its caption's own text has.
TEST_F(CityDialogs, TheTrapScreensPricesWithinReachAreWhite)
{
    // Both price labels get a text of their own in the layout, so the white found below must come
    // from the dialog and not from the caption.
    m_content.write("resource/ui/traps_tech.ccbi", R"(<layout><CUILayer size="100%,100%">
        <group name="m_pLayerTrapsUpgrade"><label name="m_pTextFinish" text="achievement_name"/>
        <label name="m_pTextUpgrade" text="achievement_name"/></group></CUILayer></layout>)");
    engine::Files::setSearchPaths(std::vector(engine::Files::searchPaths()));
    addBuilding({.type = 7});
    m_server->deliver(serverFrame(2522, 12).i32(4, 2).i32(8, /*seconds*/ 3600));
    GetMainPlayer()->SetCredit(100000);
    GetMainPlayer()->SetCrystal(100000);
    TrapUI::singleton()->showUI(false);

    // Science 1 is not the one running, so its screen shows the price of a start; science 2 is
    // running and shows the price of finishing.
    TrapUI::singleton()->showTrapTechnologyInfo(1);
    EXPECT_EQ(colourOf(member("traps_tech", "m_pTextUpgrade")), engine::kWhite);
    TrapUI::singleton()->showTrapTechnologyInfo(2);
    EXPECT_EQ(colourOf(member("traps_tech", "m_pTextFinish")), engine::kWhite);
}

// Only the next opening, which reads the layout anew, takes the warning colour off the price of an upgrade.
TEST_F(CityDialogs, TheSpellUpgradesPriceStaysRedUntilTheDialogOpensAgain)
{
    sendSpells();
    addBuilding({.type = 6, .level = 3});
    GetMainPlayer()->SetCrystal(0);
    StrategicSkillUpgradeUI& dialog = *StrategicSkillUpgradeUI::singleton();
    dialog.show(1);
    frame();
    const engine::Color3 shortOfElixir{220, 82, 32};
    EXPECT_EQ(colourOf(member("hero_lead_skill_upgrade", "m_pTextSkillUpgrade")), shortOfElixir);

    // The upgrade is affordable now, but a refresh does not reset the colour.
    GetMainPlayer()->SetCrystal(100000);
    dialog.refresh();
    EXPECT_EQ(colourOf(member("hero_lead_skill_upgrade", "m_pTextSkillUpgrade")), shortOfElixir);

    dialog.closeUI(false);
    // A frame passes between closing and showing, so that the dialog is really closed before it
    // opens again.
    frame();
    dialog.show(1);
    frame();
    EXPECT_NE(colourOf(member("hero_lead_skill_upgrade", "m_pTextSkillUpgrade")), shortOfElixir);
}

// Science 3 gives a share: its effect goes into the text as a number, printed to two significant digits as every
// number in a text is. The others print theirs in full.
struct TrapShares : CityDialogs
{
    TrapShares()
    {
        // The two sciences have the same numbers and differ only in id, so any difference between
        // their texts comes from the rule for shares.
        m_content.write("resource/xml/pit_science.xml", R"(<Pits Icon="ui/symbol/">
            <Pit ID="1" Name="trap_name_spikes" PitID="40" Icon="attack.png">
                <Level ShowValue="1234" Cost="3,800" Upgrade="7,1"/><Level ShowValue="150"/></Pit>
            <Pit ID="3" Name="trap_name_pitch" PitID="41" Icon="force.png">
                <Level ShowValue="1234" Cost="3,800" Upgrade="7,1"/><Level ShowValue="150"/></Pit></Pits>)");
    }
};

TEST_F(TrapShares, AShareShowsTwoSignificantDigitsAndOtherEffectsShowInFull)
{
    addBuilding({.type = 7, .level = 3});
    TrapUI::singleton()->showUI(false);
    // Values are stored in hundredths: 1234 is 12.34, which science 1 prints in full and science 3
    // cuts to 12%. The gain is the next level's own 150, hence 1.5, and not its distance from
    // 1234; having two digits, it reads the same in both.
    const std::tuple<int, const char*, const char*> cases[] = {{1, "12.34", "+1.5"}, {3, "12%", "+1.5%"}};
    for (const auto& [science, now, gain] : cases)
    {
        TrapUI::singleton()->showTrapTechnologyInfo(science);
        EXPECT_EQ(member("traps_tech", "m_pTextInfo_2_value").text(), now) << science;
        EXPECT_EQ(member("traps_tech", "m_pTextInfo_2_value_add").text(), gain) << science;
    }
}

TEST_F(CityDialogs, AScienceAtItsTopLevelOffersNothingMore)
{
    addBuilding({.type = 7, .level = 3});
    TrapUI::singleton()->showUI(false);
    TrapUI::singleton()->showTrapTechnologyInfo(1);
    EXPECT_EQ(member("traps_tech", "m_pTextInfo_2_value").text(), "120");
    EXPECT_EQ(member("traps_tech", "m_pTextInfo_2_value_add").text(), "+40");

    // The message raises science 1 to level 3 while its screen is open. The screen has to follow
    // without being shown again, and with no further level the gain and both buttons disappear.
    m_server->deliver(serverFrame(2523, 12).i32(4, 1).i32(8, /*level*/ 3));
    EXPECT_EQ(member("traps_tech", "m_pTextInfo_2_value").text(), "240");
    for (const char* name : {"m_pTextInfo_2_value_add", "m_pBtnUpgrade", "m_pBtnFinish"})
        EXPECT_FALSE(member("traps_tech", name).isVisible()) << name;
}

// Only the labels that name a science, its effect or a price take a text from the table; the others stand as laid out.
TEST_F(CityDialogs, TheTrapScreensOtherCaptionsKeepTheirLayoutsText)
{
    m_content.write("resource/ui/traps_tech.ccbi", R"(<layout><CUILayer size="100%,100%">
        <label name="m_pTextTitle" text="b_research_value"/><label name="m_pTextUpgradeTip" text="b_dialog_close"/>
        <group name="m_pLayerTrapsUpgrade"><label name="m_pTextInfo_1" text="b_research_value"/>
        <label name="m_pTextmain_button_close" text="b_dialog_close"/></group></CUILayer></layout>)");
    engine::Files::setSearchPaths(std::vector(engine::Files::searchPaths()));
    addBuilding({.type = 7});
    TrapUI::singleton()->showUI(false);
    TrapUI::singleton()->showTrapTechnologyInfo(1);
    // Two of the labels lie directly in the layer and two inside the upgrade group, so a text set
    // by walking either level would be noticed.
    for (const auto& [name, laidOut] : {std::pair("m_pTextTitle", "b_research_value"),
                                        {"m_pTextUpgradeTip", "b_dialog_close"},
                                        {"m_pTextInfo_1", "b_research_value"},
                                        {"m_pTextmain_button_close", "b_dialog_close"}})
        EXPECT_EQ(member("traps_tech", name).text(), laidOut) << name;
}

TEST_F(CityDialogs, RefreshingTheTowerChoiceStacksNoPictures)
{
    const CCityController& tower = addBuilding({.type = 31, .level = 3});
    BuildAdvanceUI::singleton()->show(tower.getIndexID(), tower.getLevelConfig());
    // The change of gold makes the open dialog refresh. The old picture has to leave the node
    // before the new one is added, or there would be two children.
    GetMainPlayer()->UpdateMoney(500);
    EXPECT_EQ(member("tower_talent_select", "m_pNodeBuildingModel_1").node()->getChildrenCount(), 1u);
}

TEST_F(CityDialogs, AnUnknownAreaStartsNoFight)
{
    // Area 99 is unknown, so the tap must be ignored; the dialog still standing is the sign that
    // it did not move on to a fight.
    AreaOccupyUI::singleton()->showUI(99);
    tap("unlock_home", "m_pBtnEnter");
    EXPECT_TRUE(AreaOccupyUI::singleton()->isVisible());
}
} // namespace
