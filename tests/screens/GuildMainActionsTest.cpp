/*
 * Checks the guild's main screen from both ends: server frames are delivered to it, its handlers
 * are called as its buttons would call them, and the requests, tips and widget texts that follow
 * are compared with exact values. The fixture's open() delivers the player's guild, shows the
 * screen and then throws away the requests and tips this caused, so that a test counts from
 * nothing. Its sent() drains the outgoing frames and picks out one message id, which makes the
 * order of calls matter. Cases that need another layout or other tables write the files before
 * open(), so that the screen is built from them.
 */
#include "Engine/io/Files.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageReader.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildDonateCell.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/guild/GuildTechCell.h"
#include "support/CityTest.h"
#include "support/Paths.h"
#include "ui/TipUIMgr.h"
#include "ui/lists/CUITableView.h"
#include "ui/text/CUITextEditor.h"
#include "ui/widgets/CUIButton.h"

#include <climits>

using namespace testing;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kMain = "guild_main";
// Of the sample tables: the scroll (1) gives 10 and the tonic (3) 25 to the guild; the archer's badge (202) 5, the
// guardian's (203) 8. Technologies 1-3 are the war banner's levels, 4-5 the bulwark's; guild level 2 is "Company".
constexpr int kScroll = 1;
constexpr int kTonic = 3;
constexpr int kArcherBadge = 202;
constexpr int kGuardianBadge = 203;

// What open() puts into the guild frame. A test names the fields it cares about, as in `{.job =
// E_GuildJob_Leader}`, and the rest keep the values below.
struct OwnGuild
{
    // The player's own post in the guild; it decides which actions the screen allows or refuses.
    int job = E_GuildJob_Elder;
    // Counted from 1 here, while the frame counts from 0.
    int level = 1;
    int funds = 12000;
    // Ids of the technologies held, one byte each in the frame. They name a level as well: {2} is
    // the war banner at its second level.
    std::vector<int> techs{1};
};

// The sample layout of the screen with each `from` replaced by its `to`.
std::string sampleLayoutWith(const std::vector<std::pair<std::string, std::string>>& replacements)
{
    // A file that cannot be read becomes an empty text, so each replacement then reports its own
    // failure below.
    std::string layout = engine::Files::read(sampleContentFolder() + "/resource/ui/guild_main.ccbi").value_or("");
    for (const auto& [from, to] : replacements)
    {
        // The first match alone is replaced, so a `from` has to be long enough to be unique. The
        // pairs are applied in order, each to the result of the one before.
        const size_t at = layout.find(from);
        // A pattern that is not found fails the test here. Otherwise the test would run on the
        // unchanged layout and might pass for the wrong reason.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            layout.replace(at, from.size(), to);
    }
    return layout;
}

// Fills the bag, opens the screen for a chosen guild, and finds widgets, list rows and requests
// for the tests. The classes derived from it replace content files in their constructors, which
// GoogleTest runs before SetUp().
class GuildMainActionsTest : public CityTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first: the deliveries that follow go through m_server.
        CityTest::SetUp();
        // One frame of 12 bytes an item, with the count at offset 4 and the id at 8. These counts
        // are the limits that the donation tests run into, such as 24 scrolls and 8 tonics.
        for (const auto& [id, count] : {std::pair{kScroll, 24}, {kTonic, 8}, {kArcherBadge, 20}, {kGuardianBadge, 6}})
            m_server->deliver(serverFrame(2402, 12).i32(4, count).i32(8, id));
    }

    void open(const OwnGuild& guild = {})
    {
        // The frame that tells the player of his guild. Several values come back in later checks:
        // guild id 77 in the invitation, and the 1500 at offset 360 and the flag 1 at 368 as the
        // defaults of the settings.
        MessageWriter frame = serverFrame(2202, 424);
        frame.i32(4, 77).i64(8, kUserId).i64(16, 200001).text(32, 32, "Hearthguard").text(64, 256, "Warm fires");
        frame.i32(356, guild.funds).i32(360, 1500).i16(364, 12).i16(366, 20).u8(368, 1);
        // Level 1 travels as 0 and level 2 as 1.
        frame.u8(369, static_cast<uint8_t>(guild.level - 1)).u8(370, static_cast<uint8_t>(guild.job));
        // The number of technologies stands right before their ids, which begin at 372. The frame
        // of 424 bytes leaves room for 52 of them.
        frame.u8(371, static_cast<uint8_t>(guild.techs.size()));
        for (size_t each = 0; each < guild.techs.size(); ++each)
            frame.u8(372 + each, static_cast<uint8_t>(guild.techs[each]));
        m_server->deliver(frame);
        // The guild has to be delivered before this, since opening the screen already depends on
        // the player's job: an elder's screen asks for the join requests at once.
        GuildMainUI::singleton()->showUI(true);
        run(500ms);
        // Opening sends requests of its own. They are dropped here, so a test about those requests
        // cannot use open().
        m_server->takeFrames();
        TipUIMgr::singleton()->clearAllSystemTips();
    }

    static GuildMainUI& screen() { return *GuildMainUI::singleton(); }
    static Widget at(const std::string& name) { return member(kMain, name); }
    // The list is taken as the last child of its holder. A last child of another type makes the
    // reference cast throw std::bad_cast, which fails the test instead of going on with a wrong
    // node.
    static CUITableView& table(const std::string& holder)
    {
        return dynamic_cast<CUITableView&>(*at(holder).node()->getChildren().back());
    }
    // Finds the content of a row by its tag, 1020 unless another is given. The result is null when
    // the row does not exist or the tagged child is of another type.
    template <class Cell>
    static Cell* rowCell(const std::string& holder, unsigned row, int tag = 1020)
    {
        CUITableViewCell* cell = table(holder).cellAtIndex(row);
        return cell ? dynamic_cast<Cell*>(cell->getChildByTag(tag)) : nullptr;
    }
    // Donation tiles share a row and are tagged with their place in it, counted from 0. The result
    // is dereferenced unchecked, so row and place must name a tile that exists.
    static GuildDonateCell& tile(unsigned row, int place)
    {
        return *rowCell<GuildDonateCell>("m_pListDonateItemList", row, place);
    }

    // The requests sent since the last call.
    std::vector<MessageReader> sent(int id)
    {
        // Takes every waiting frame, whatever its id, and returns those that match. Frames of
        // other ids are gone afterwards: two calls in a row for different ids leave the second one
        // empty unless something was sent in between.
        std::vector<MessageReader> frames;
        for (std::string& frame : m_server->takeFrames())
        {
            // The reader is made over a view of the text, and tests use it after this function has
            // returned. The text is therefore moved into the fixture first, and the reader is
            // built on the stored string.
            m_frames.push_back(std::move(frame));
            const MessageReader reader{std::string_view(m_frames.back())};
            // The header holds the frame's length at offset 0 and its message id at 2.
            if (reader.u16(2) == id)
                frames.push_back(reader);
        }
        return frames;
    }

    static std::vector<std::string> tips() { return TipUIMgr::singleton()->standingTips(); }

    // Keeps the frames alive for the readers that sent() hands out. A deque leaves its elements
    // where they are when more are pushed; a vector would move them as it grows, and short strings
    // keep their bytes inside the object.
    std::deque<std::string> m_frames;
};

TEST_F(GuildMainActionsTest, TheDonationSendsTheChosenItemsPackedAndKeepsTheChoiceUntilTheTabChanges)
{
    open();
    screen().onTabelTypeChanged(GuildMainUI::Table_Donate);
    run(100ms);
    EXPECT_FALSE(at("m_pTextdonate_hint_none").isVisible());
    EXPECT_TRUE(at("m_pLayerTip").isVisible());
    EXPECT_EQ(at("m_pTextDonateGetValue").text(), "0");

    // Nothing is chosen yet, so the button gives a tip and no request goes out.
    screen().onDonateButtonClicked();
    EXPECT_THAT(tips(),
                ElementsAre(TextConfigManager::singleton()->getConfig("g_donate_hint_nonething")->m_sText.view()));
    EXPECT_THAT(sent(2231), IsEmpty());

    // The tiles stand in item order: scroll, tonic, archer's badge, guardian's badge. The badge of the archer stays
    // at 0 between two that are chosen.
    for (int tap = 0; tap < 3; ++tap)
        tile(0, 0).onAddItemButtonClicked();
    // Place 3 is the guardian's badge, worth 8 each. Two taps add 16 to the scrolls' 30.
    tile(0, 3).onAddItemButtonClicked();
    tile(0, 3).onAddItemButtonClicked();
    EXPECT_EQ(at("m_pTextDonateGetValue").text(), "46") << "3 x 10 + 2 x 8";
    // One badge fewer takes 8 off the total: 46 - 8 = 38.
    tile(0, 3).onCutdownItemButtonClicked();
    EXPECT_EQ(at("m_pTextDonateGetValue").text(), "38");
    // A tile with a choice shows chosen and held, while one without shows the held count alone, as
    // the "x24" further down.
    EXPECT_EQ(tile(0, 0).member("m_pTextDonateNum").text(), "3 / 24");
    // The tonic at place 1 has nothing chosen, so there is nothing to take away and its minus
    // button is hidden.
    EXPECT_FALSE(tile(0, 1).member("m_pBtnCutdown").isVisible());
    // More than the bag holds is refused.
    screen().onDonateItemChanged(kTonic, 9);
    // The bag holds 8 tonics. Accepting 9 would have added 9 x 25 = 225, so an unchanged 38 shows
    // that the whole change was refused, not cut down to 8.
    EXPECT_EQ(at("m_pTextDonateGetValue").text(), "38");

    screen().onDonateButtonClicked();
    screen().onDonateButtonClicked();
    const std::vector<MessageReader> donations = sent(2231);
    ASSERT_EQ(donations.size(), 2u) << "the choice stays after sending";
    for (const MessageReader& donation : donations)
    {
        // The length is fixed at 92 bytes: 12 before the pairs, then room for ten pairs of id and
        // count at 8 bytes each.
        EXPECT_EQ(donation.u16(0), 92);
        // The number of pairs in use, which leaves out items chosen 0 times.
        EXPECT_EQ(donation.i32(8), 2);
        // The pairs are packed: the guardian's badge follows the scroll directly at offset 20,
        // with no gap for the tonic or the archer's badge between them.
        EXPECT_EQ(std::tuple(donation.i32(12), donation.i32(16), donation.i32(20), donation.i32(24)),
                  std::tuple(kScroll, 3, kGuardianBadge, 1));
        // The first unused pair begins here and is zero.
        EXPECT_EQ(donation.i32(28), 0);
    }

    // Leaving the tab and coming back clears the choice, so the button has nothing to send again.
    screen().onTabelTypeChanged(GuildMainUI::Table_Tech);
    screen().onTabelTypeChanged(GuildMainUI::Table_Donate);
    run(100ms);
    EXPECT_EQ(tile(0, 0).member("m_pTextDonateNum").text(), "x24");
    screen().onDonateButtonClicked();
    EXPECT_THAT(sent(2231), IsEmpty());
}

TEST_F(GuildMainActionsTest, TheSettingsSendTheValueAsTheEditorReadsIt)
{
    open({.job = E_GuildJob_Leader});
    screen().onEditButtonClicked();
    auto& value = *at("m_pTextValue").as<CUITextEditor>();
    auto& slogan = *at("m_pTextGuildInfoValue").as<CUITextEditor>();
    slogan.setString("Stand fast");

    // Pairs of the text typed and the number expected in the request. An empty field falls back to
    // the 1500 that open() delivered, leading blanks are skipped, and numbers beyond the range of
    // int stop at its ends.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 1500},    // the guild's own value
        {"  42x", 42}, // to the first character that is not a digit
        {"x5", 0},     // not a number at all
        {"-7", -7},    {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& [text, expected] : cases)
    {
        value.setString(text);
        screen().onResetGuildInfoButtonClicked();
        // Read inside the loop, so that each case sees the one request it caused.
        const std::vector<MessageReader> edits = sent(2223);
        ASSERT_EQ(edits.size(), 1u) << text;
        // In this request the value stands at offset 16, the flag's id in one byte at 20 and the
        // slogan right after it at 21.
        EXPECT_EQ(edits[0].i32(16), expected) << text;
        EXPECT_EQ(edits[0].u8(20), 1) << "the guild's own flag";
        EXPECT_EQ(edits[0].text(21, 256), "Stand fast");
    }
}

TEST_F(GuildMainActionsTest, TheEditorsTakeDigitsForTheValueAndTheHintGoesWithTheSlogansFirstCharacter)
{
    open({.job = E_GuildJob_Leader});
    screen().onEditButtonClicked();
    auto* value = at("m_pTextValue").as<CUITextEditor>();
    auto* slogan = at("m_pTextGuildInfoValue").as<CUITextEditor>();
    value->setString("");
    // The return value is a veto: true keeps the text out of the editor and false lets it in.
    EXPECT_TRUE(screen().onTextFieldInsertText(value, "a"));
    EXPECT_FALSE(screen().onTextFieldInsertText(value, "7"));
    EXPECT_FALSE(screen().onTextFieldInsertText(value, "7a")) << "a paste with a digit goes in whole";
    // A line break holds no digit, so the number's editor refuses it as well.
    EXPECT_TRUE(screen().onTextFieldInsertText(value, "\n"));

    // 21 characters are the limit of this editor, so a further digit is refused although it is a
    // digit.
    value->setString(std::string(21, '1'));
    EXPECT_TRUE(screen().onTextFieldInsertText(value, "1")) << "at its limit";

    slogan->setString("");
    at("m_pTextInputTip_2").show();
    // The question comes before the text goes in. The slogan is still empty at this moment, and
    // accepting its first character is what hides the hint.
    EXPECT_FALSE(screen().onTextFieldInsertText(slogan, "é"));
    EXPECT_FALSE(at("m_pTextInputTip_2").isVisible());
    // The test sets the text itself, because calling the handler directly does not change the
    // editor.
    slogan->setString("é");
    // The character about to go is the only one left, so the hint returns. It takes two bytes in
    // UTF-8, yet it counts as one character.
    EXPECT_FALSE(screen().onTextFieldDeleteBackward(slogan, "é"));
    EXPECT_TRUE(at("m_pTextInputTip_2").isVisible());
    // 85 characters of three bytes fill the 255 bytes; the count is of characters.
    std::string full;
    for (int each = 0; each < 84; ++each)
        full += "€";
    slogan->setString(full);
    // 84 characters are 252 bytes; this one brings them to exactly 255 and is still let in.
    EXPECT_FALSE(screen().onTextFieldInsertText(slogan, "€"));
}

TEST_F(GuildMainActionsTest, TheInvitationPostsAnEndedLineToTheWorldOrSaysThatThePlayerCannotPay)
{
    open({.job = E_GuildJob_Leader});
    // The invitation costs 100 gold.
    GetMainPlayer()->SetMoney(99);
    // 99 is one short of the price: confirming gives the tip and sends nothing.
    screen().onInviteMsgSureBtnClicked(eMessageBoxEvent::Confirm);
    EXPECT_THAT(sent(1012), IsEmpty());
    EXPECT_THAT(tips(), ElementsAre(TextConfigManager::singleton()->getConfig("g_sc_hint_moneyless")->m_sText.view()));

    // Exactly the price is enough. Cancelling comes first, to show that the answer in the box
    // decides and not the money alone.
    GetMainPlayer()->SetMoney(100);
    screen().onInviteMsgSureBtnClicked(eMessageBoxEvent::Cancel);
    EXPECT_THAT(sent(1012), IsEmpty());
    screen().onInviteMsgSureBtnClicked(eMessageBoxEvent::Confirm);
    const std::vector<MessageReader> lines = sent(1012);
    ASSERT_EQ(lines.size(), 1u);
    // 136 bytes: the text field covers 68 to 131 and four more bytes follow it.
    EXPECT_EQ(lines[0].u16(0), 136);
    // The sender, -1 at offset 16, and the guild's id 77 as open() delivered it.
    EXPECT_EQ(std::tuple(lines[0].i64(8), lines[0].i64(16), lines[0].i32(24), lines[0].i32(28)),
              std::tuple(kUserId, int64_t{-1}, 77, 3));
    EXPECT_EQ(lines[0].text(68, 64), TextConfigManager::singleton()->getConfig("g_worldinivt_info")->m_sText.view());
    // Offset 131 is the last byte of the text field, so a shorter text must leave it zero.
    EXPECT_EQ(lines[0].u8(131), 0) << "zero-filled after the text";
}

TEST_F(GuildMainActionsTest, DisbandingNeedsTheMasterAloneAndImpeachingTellsAtOnce)
{
    open({.job = E_GuildJob_Leader});
    screen().onAccuseButtonClicked();
    ASSERT_EQ(sent(2241).size(), 1u);
    // The tip stands although the server has answered nothing.
    EXPECT_EQ(tips().size(), 1u);

    // Before the member list has come, the list is empty and the box opens.
    screen().onDisbandButtonClicked();
    // Gives the message box time to open before its button is looked for and tapped.
    run(300ms);
    ASSERT_TRUE(member("message_box_2", "m_pBtnEnter").isVisible());
    tap("message_box_2", "m_pBtnEnter");
    run(300ms);
    const std::vector<MessageReader> leaving = sent(2225);
    ASSERT_EQ(leaving.size(), 1u);
    // The master's own id stands in both places: the request comes from him and concerns himself.
    EXPECT_EQ(std::pair(leaving[0].i64(8), leaving[0].i64(16)), std::pair(kUserId, kUserId));
}

TEST_F(GuildMainActionsTest, TheTechnologiesListLearnedOnesFirstAndTheDetailFollowsTheJob)
{
    open({.job = E_GuildJob_Elder, .level = 1, .funds = 3999, .techs = {4}});
    screen().onTabelTypeChanged(GuildMainUI::Table_Tech);
    run(100ms);
    // The level, the bulwark that the guild holds, then the war banner at its first level.
    ASSERT_EQ(screen().numberOfCellsInTableView(&table("m_pLayerTechList")), 3u);
    // The guild's level keeps the first row whatever technologies the guild holds.
    EXPECT_EQ(rowCell<GuildTechCell>("m_pLayerTechList", 0)->getTechType(), TechType_GuildLevel);
    // Technology 4 comes before 1 here because the guild holds it; by id alone the war banner
    // would be first.
    EXPECT_EQ(rowCell<GuildTechCell>("m_pLayerTechList", 1)->getTechID(), 4);
    EXPECT_EQ(rowCell<GuildTechCell>("m_pLayerTechList", 2)->getTechID(), 1);

    // An elder may not upgrade; the war banner's second level asks for guild level 1, which the guild has.
    screen().onTechUpgrade(1, TechType_Skill);
    // The level would allow this upgrade, so the disabled button and the tip come from the elder's
    // job alone.
    EXPECT_FALSE(at("m_pBtnUpgradeTech").as<CUIButton>()->isEnabled());
    EXPECT_EQ(at("m_pTextScLvUpTip").text(),
              TextConfigManager::singleton()->getConfig("g_sc_hint_powerless")->m_sText.format(SSString()).view());
    // The detail takes the place of the list.
    EXPECT_FALSE(at("m_pLayerTechList").isVisible());

    // A starting flag: the elder is told that he may not, before anything about the price.
    rowCell<GuildTechCell>("m_pLayerTechList", 2)->onBuyBuffBtnClicked();
    EXPECT_THAT(tips(), ElementsAre(TextConfigManager::singleton()->getConfig("g_sc_hint_powerless")->m_sText.view()));
    // The refusal ends the action: one tip and no request.
    EXPECT_THAT(sent(2229), IsEmpty());
}

TEST_F(GuildMainActionsTest, AnOfficerIsToldOfTheLevelAndThePriceAndUpgradesWhatHeCanPay)
{
    open({.job = E_GuildJob_Assistant, .level = 1, .funds = 4000, .techs = {2}});
    // The war banner's third level needs the guild's level 2.
    screen().onTechUpgrade(2, TechType_Skill);
    // An assistant has the right to upgrade, so here it is the guild's level that disables the
    // button, and the tip names the level needed.
    EXPECT_FALSE(at("m_pBtnUpgradeTech").as<CUIButton>()->isEnabled());
    EXPECT_THAT(at("m_pTextScLvUpTip").text(), HasSubstr("Company"));
    // 4000 is just enough for the price of 4000: the plain key, and the request goes.
    EXPECT_EQ(at("m_pTextUpgradeCost").text(), "4000");
    // The handler is called directly, past the disabled button, to try the price at its edge:
    // funds of 4000 against a price of 4000.
    screen().onUpgradeTechButtonClicked();
    ASSERT_EQ(sent(2234).size(), 1u);

    // The guild's level: 5000 for the next, one more than the guild has.
    screen().onTechUpgrade(1, TechType_GuildLevel);
    // The button depends on job and level, not on the funds. The price of 5000 is checked at the
    // click, which then gives a tip and sends nothing.
    EXPECT_TRUE(at("m_pBtnUpgradeTech").as<CUIButton>()->isEnabled());
    EXPECT_FALSE(at("m_pTextScLvUpTip").isVisible());
    screen().onUpgradeTechButtonClicked();
    EXPECT_THAT(sent(2234), IsEmpty());
    EXPECT_THAT(tips(), ElementsAre(TextConfigManager::singleton()->getConfig("g_sc_hint_moneyless")->m_sText.view()));
}

// The tip and the price are filled only in bitmap-font labels: a layout with TrueType ones keeps its own texts there.
TEST_F(GuildMainActionsTest, TheTipAndThePriceAreFilledOnlyInBitmapFontLabels)
{
    // Both replacements change the kind of label and keep its name, so the screen still finds a
    // node under that name.
    m_content.write("resource/ui/guild_main.ccbi",
                    sampleLayoutWith({{R"(<label name="m_pTextUpgradeCost" text="g_tech_cost" style="left")",
                                       R"(<CCLabelTTF name="m_pTextUpgradeCost" text="g_tech_cost" fontSize="20")"},
                                      {R"(<note name="m_pTextScLvUpTip" text="g_tech_tip" style="left")",
                                       R"(<CCLabelTTF name="m_pTextScLvUpTip" text="g_tech_tip" fontSize="20")"}}));
    open({.job = E_GuildJob_Assistant, .level = 1, .funds = 4000, .techs = {2}});
    // Makes sure that the changed layout is the one in use; with the sample's labels the checks
    // below would mean nothing.
    ASSERT_FALSE(at("m_pTextUpgradeCost").as<engine::LabelBMFont>());
    // The texts are read before the detail opens, to be compared with what stands there
    // afterwards.
    const std::string cost = at("m_pTextUpgradeCost").text();
    const std::string tip = at("m_pTextScLvUpTip").text();

    // The war banner's third level needs the guild's level 2: the tip is shown, with the layout's text.
    screen().onTechUpgrade(2, TechType_Skill);
    EXPECT_EQ(at("m_pTextUpgradeCost").text(), cost);
    // 4000 is the price that a bitmap-font label shows for this same upgrade.
    EXPECT_NE(at("m_pTextUpgradeCost").text(), "4000");
    EXPECT_EQ(at("m_pTextScLvUpTip").text(), tip);
    // Showing and filling are separate: the tip appears although its text is not replaced.
    EXPECT_TRUE(at("m_pTextScLvUpTip").isVisible());
    // The first four take the text alone.
    EXPECT_FALSE(at("m_pTextUpgradeTechName").text().empty());
}

// A node of another kind under a label's name is no label of the screen's: the technology detail leaves it alone.
TEST_F(GuildMainActionsTest, ANodeThatIsNoLabelIsNeitherFilledNorShownAsOne)
{
    // The name now belongs to a plain node, which has no text to fill.
    m_content.write("resource/ui/guild_main.ccbi",
                    sampleLayoutWith({{R"(<note name="m_pTextScLvUpTip" text="g_tech_tip" style="left")",
                                       R"(<CCNode name="m_pTextScLvUpTip")"}}));
    open({.job = E_GuildJob_Assistant, .level = 1, .funds = 4000, .techs = {2}});
    // The guild's next level is open to an assistant, which would hide the tip.
    screen().onTechUpgrade(1, TechType_GuildLevel);
    // Still visible, so the detail did not even hide it, as it does with a label in the same
    // situation.
    EXPECT_TRUE(at("m_pTextScLvUpTip").isVisible());
}

TEST_F(GuildMainActionsTest, TheDonationTotalIsShownOnlyInABitmapFontLabel)
{
    m_content.write(
        "resource/ui/guild_main.ccbi",
        sampleLayoutWith({{R"(<heading name="m_pTextDonateGetValue" text="g_donate_gain_value" style="left golden")",
                           R"(<CCLabelTTF name="m_pTextDonateGetValue" text="g_donate_gain_value" fontSize="20")"}}));
    open();
    screen().onTabelTypeChanged(GuildMainUI::Table_Donate);
    // In a bitmap-font label three scrolls would show 3 x 10 = 30.
    screen().onDonateItemChanged(kScroll, 3);
    EXPECT_EQ(at("m_pTextDonateGetValue").text(), "g_donate_gain_value");
}

// Those who may answer requests to join are sent them when the screen opens, with or without the tab's button.
TEST_F(GuildMainActionsTest, JoinRequestsAreAskedForWithoutTheirTabButton)
{
    // The button gets another name, so the screen finds none for the requests' tab.
    m_content.write("resource/ui/guild_main.ccbi",
                    sampleLayoutWith({{R"(<guildTab name="m_pBtnTabCheck")", R"(<guildTab name="m_pBtnTabOther")"}}));
    // The opening is done by hand: open() would discard the very request that is counted here. An
    // elder is among those who may answer requests to join.
    MessageWriter frame = serverFrame(2202, 424);
    m_server->deliver(frame.i32(4, 77).i64(8, kUserId).u8(370, static_cast<uint8_t>(E_GuildJob_Elder)));
    // Drops what was sent before the screen opened, so that the count belongs to the opening.
    m_server->takeFrames();
    screen().showUI(true);
    run(500ms);
    EXPECT_EQ(sent(2209).size(), 1u);
}

// A layout that lacks a list's holder, or gives one of another kind, or an editor without its frame: the rest is
// bound all the same. The requests' list takes any node; the others only a layer.
TEST_F(GuildMainActionsTest, TheBindingBuildsWhatItsLayoutHolds)
{
    // One build covers several changes: a list holder and the slogan's frame under other names,
    // two holders turned into plain nodes, and a TrueType caption. The requests' holder has a
    // child, so its closing tag is replaced along with its opening one.
    m_content.write(
        "resource/ui/guild_main.ccbi",
        sampleLayoutWith({{R"(<listHolder name="m_pLayerFree")", R"(<listHolder name="m_pLayerFreeGone")"},
                          {R"(<CUILayer name="m_pTextGuildInfoFather")", R"(<CUILayer name="m_pTextGuildInfoBox")"},
                          {R"(<listHolder name="m_pListMember")", R"(<CCNode name="m_pListMember")"},
                          {R"(<listHolder name="m_pLayerCheck" size="900,500" pos="40,32">)",
                           R"(<CCNode name="m_pLayerCheck" size="900,500" pos="40,32">)"},
                          {R"(scale="0.85"/>
            </listHolder>)",
                           R"(scale="0.85"/>
            </CCNode>)"},
                          {R"(<formCaption name="m_pTextGuildNameCreate" text="g_set_name")",
                           R"(<CCLabelTTF name="m_pTextGuildNameCreate" text="g_set_name" fontSize="20")"}}));
    open({.job = E_GuildJob_Leader});
    // Looks through the children instead of using table(), which expects a list to be there. A
    // missing holder simply gives false.
    const auto hasList = [](const std::string& holder) {
        const engine::Node* node = at(holder).node();
        return node && std::ranges::any_of(node->getChildren(), [](const auto& child) {
                   return dynamic_cast<const CUITableView*>(child.get()) != nullptr;
               });
    };
    // The node exists under its new name, but the screen looks for the old one and puts no list
    // into it.
    EXPECT_FALSE(hasList("m_pLayerFreeGone"));
    // A plain node is not enough for the member list, while the requests' list in the loop below
    // accepts one.
    EXPECT_FALSE(hasList("m_pListMember"));
    for (const char* holder :
         {"m_pLayerCheck", "m_pLayerCharge", "m_pLayerTechList", "m_pListDonateRank", "m_pListDonateItemList"})
        EXPECT_TRUE(hasList(holder)) << holder;

    const auto* slogan = at("m_pTextGuildInfoValue").as<CUITextEditor>();
    const auto* value = at("m_pTextValue").as<CUITextEditor>();
    ASSERT_TRUE(slogan && value);
    // Without its frame the slogan's editor is left as the layout made it: neither the limit of
    // 255 nor the delegate is set.
    EXPECT_NE(slogan->getLengthLimit(), 255);
    EXPECT_EQ(slogan->getDelegate(), nullptr);
    // The value's editor still has its frame, so it is set up in full in spite of the slogan's.
    EXPECT_EQ(value->getLengthLimit(), 21);
    EXPECT_EQ(value->getPreferredSize(), engine::Size(220, 50)) << "its frame's size";
    // A TrueType caption keeps its layout's text.
    EXPECT_EQ(at("m_pTextGuildNameCreate").text(), "g_set_name");
}

TEST_F(GuildMainActionsTest, ATileCountsUpToWhatTheBagHoldsAtTheTap)
{
    // The tile starts with 7 chosen, one below the 8 tonics that SetUp() put into the bag.
    GuildDonateCell* tile = GuildDonateCell::createCell(kTonic, 7);
    ASSERT_TRUE(tile);
    std::vector<int> reports;
    int owner = 0;
    // The address of a local int serves as the owner, since the test needs no more than a pointer
    // that is not null. A report for another item would show up as -1.
    tile->onSetTouchCallBack(&owner, [&](int itemId, int count) { reports.push_back(itemId == kTonic ? count : -1); });
    tile->onAddItemButtonClicked();
    // The second tap is at the limit: the count stays at 8 and no report is made, which is why the
    // list below has one 8.
    tile->onAddItemButtonClicked();
    EXPECT_EQ(tile->getSelectedCount(), 8) << "the bag holds 8";
    // The bag is asked at the tap, not when the tile is made, so the existing tile can go on to 9.
    m_server->deliver(serverFrame(2402, 12).i32(4, 9).i32(8, kTonic));
    tile->onAddItemButtonClicked();
    EXPECT_THAT(reports, ElementsAre(8, 9));

    // Another item that the bag lacks changes nothing; a null owner keeps the callback but stops the reports.
    tile->setItem(999, 1);
    EXPECT_EQ(std::pair(tile->getItemId(), tile->getSelectedCount()), std::pair(kTonic, 9));
    tile->onSetTouchCallBack(nullptr, [&](int, int) { reports.push_back(-2); });
    tile->onCutdownItemButtonClicked();
    EXPECT_EQ(tile->getSelectedCount(), 8);
    // Still the two reports of 8 and 9: the count went down, but the new callback was not called.
    EXPECT_EQ(reports.size(), 2u);
}

// Whatever its layout says, a tile's layout stands with its lower left corner on the tile's.
TEST_F(GuildMainActionsTest, ATilesLayoutStandsAtTheTilesCorner)
{
    // Position and anchor are both set to something other than zero, so that the zeros below can
    // come from the tile alone.
    m_content.write("resource/ui/guild_donate_cell.ccbi", R"(<layout>
        <CCNode size="140,164" pos="30,40" ignoreAnchor="false" anchor="0.5,0.5"/></layout>)");
    GuildDonateCell* tile = GuildDonateCell::createCell(kTonic, 0);
    ASSERT_TRUE(tile && tile->getRootNode());
    EXPECT_EQ(tile->getRootNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(tile->getRootNode()->getAnchorPoint(), engine::Point(0, 0));
    // The tile takes its size from its layout's root.
    EXPECT_EQ(tile->getContentSize(), engine::Size(140, 164));
}

TEST_F(GuildMainActionsTest, EachFlagListLaysOutItsOwnFlagsAndAChosenFlagIsSaved)
{
    open({.job = E_GuildJob_Leader});
    const CorpsConfig& rules = *CorpsConfig::singleton();
    // Brings up the flag layer by hand; onFlagSelected() below has to turn these two round again.
    at("m_pLayerCreate").hide();
    at("m_pLayerFlag").show();
    for (const auto& [holder, cashType] :
         {std::pair{"m_pLayerFree", CorpFlagInfo::Free}, {"m_pLayerCharge", CorpFlagInfo::Paid}})
    {
        CUITableView& list = table(holder);
        list.reloadData();
        const size_t flags = rules.getFlagInfoByCashType(cashType).size();
        ASSERT_EQ(screen().numberOfCellsInTableView(&list), 1u) << holder << ": all flags of a kind fit one row";
        const CUITableViewCell* row = list.cellAtIndex(0);
        ASSERT_NE(row, nullptr);
        size_t shown = 0;
        for (size_t slot = 0; slot < flags; ++slot)
        {
            // A flag's button is tagged with its slot, counted from 0. A missing button counts as
            // not shown, so the comparison below catches missing and hidden ones alike.
            const engine::Node* button = row->getChildByTag(static_cast<int>(slot));
            shown += button && button->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shown, flags) << holder;
    }

    // A flag's button shows its picture at the picture's own size, whatever the flag's scale.
    CorpFlagInfo halved = *rules.getCorpFlagInfoByID(1);
    // Changed on a copy, so the shared table of flags keeps its scale.
    halved.iconScale = 0.5f;
    const CUIButton* button = screen().createFlagNode(&halved, nullptr);
    ASSERT_TRUE(button && button->getBackground());
    EXPECT_FLOAT_EQ(button->getBackground()->getScale(), 1);
    EXPECT_FLOAT_EQ(button->getContentSize().width, button->getBackground()->getContentSize().width);

    // No flag has the id 999. The choice is ignored, but the player still gets back to the layer
    // he came from.
    screen().onFlagSelected(999);
    EXPECT_FALSE(at("m_pLayerFlag").isVisible()) << "an unknown flag closes the layer all the same";
    EXPECT_TRUE(at("m_pLayerCreate").isVisible());
    screen().onResetGuildInfoButtonClicked();
    // Flag 5 is chosen between the two saves. Both requests are read together afterwards, the
    // unknown flag's first.
    screen().onFlagSelected(5);
    screen().onResetGuildInfoButtonClicked();
    const std::vector<MessageReader> edits = sent(2223);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0].u8(20), 1) << "the guild's own flag, for an unknown one";
    EXPECT_EQ(edits[1].u8(20), 5);
}
// Buying and starting share one button. What it does follows from the last offer delivered: which
// technology is on sale and how many are left.
TEST_F(GuildMainActionsTest, ATechnologysButtonBuysItsFlagWhileOnOfferAndStartsItAgainOnceSoldOut)
{
    open({.job = E_GuildJob_Leader, .level = 1, .funds = 0, .techs = {2}});
    screen().onTabelTypeChanged(GuildMainUI::Table_Tech);
    // The war banner's second level is on offer with 3 left.
    m_server->deliver(serverFrame(2212, 24).i32(16, 2).i32(20, 3));
    run(100ms);
    // Row 0 is the guild's level. The war banner is held and comes first after it, then the
    // bulwark.
    GuildTechCell* banner = rowCell<GuildTechCell>("m_pLayerTechList", 1);
    GuildTechCell* bulwark = rowCell<GuildTechCell>("m_pLayerTechList", 2);
    ASSERT_TRUE(banner && bulwark);
    EXPECT_EQ(banner->member("m_pTextBtn_1").text(), "Buy");
    EXPECT_THAT(banner->member("m_pTextTechNum").text(), HasSubstr("3"));
    // While the banner's flag is on sale, another technology cannot start its own.
    bulwark->onBuyBuffBtnClicked();
    EXPECT_THAT(tips(), ElementsAre(TextConfigManager::singleton()->getConfig("g_sc_hint_othersell")->m_sText.view()));

    // Sold out: it starts again with its own stock of 8, though the guild has no wealth.
    TipUIMgr::singleton()->clearAllSystemTips();
    m_server->deliver(serverFrame(2212, 24).i32(16, 2).i32(20, 0));
    run(100ms);
    // The row is looked up again instead of reusing the earlier pointer, since a new offer may
    // have rebuilt the list.
    banner = rowCell<GuildTechCell>("m_pLayerTechList", 1);
    EXPECT_EQ(banner->member("m_pTextBtn_1").text(), "Start");
    banner->onBuyBuffBtnClicked();
    const std::vector<MessageReader> starts = sent(2229);
    ASSERT_EQ(starts.size(), 1u);
    // Technology 2 with its full stock of 8; the sold-out offer's 0 is not carried over.
    EXPECT_EQ(std::tuple(starts[0].i32(16), starts[0].i32(20), starts[0].i32(24)), std::tuple(0, 2, 8));
    EXPECT_THAT(tips(), IsEmpty());
}

// Twelve items that the guild takes: item 1 gives 5 a piece, the others 2.
class GuildDonationTest : public GuildMainActionsTest
{
protected:
    // Replaces the whole item table before SetUp() runs. The badges 202 and 203 are not in it, so
    // although the base still delivers them, they give no tiles.
    GuildDonationTest()
    {
        std::string items = "<Items>";
        for (int id = 1; id <= 12; ++id)
            items += "<Item Id=\"" + std::to_string(id) + "\" IconFile=\"ui/symbol/task.png\" ClanDonate=\"" +
                     (id == 1 ? "5" : "2") + "\"/>";
        m_content.write("resource/xml/item.xml", items + "</Items>");
    }
};

TEST_F(GuildDonationTest, ElevenChosenItemsGoInTwoDonationsOfTenAndOne)
{
    // Two tiles to a row.
    m_content.write("resource/ui/guild_main.ccbi",
                    sampleLayoutWith({{R"(<listHolder name="m_pListDonateItemList" size="900,370")",
                                       R"(<listHolder name="m_pListDonateItemList" size="300,370")"}}));
    for (int id = 2; id <= 12; ++id)
        m_server->deliver(serverFrame(2402, 12).i32(4, 4).i32(8, id));
    open();
    screen().onTabelTypeChanged(GuildMainUI::Table_Donate);
    run(100ms);
    // Item 1 of the sample bag (24 of them), and items 2 to 12.
    EXPECT_EQ(screen().numberOfCellsInTableView(&table("m_pListDonateItemList")), 6u);
    screen().onDonateItemChanged(1, 3);
    screen().onDonateItemChanged(2, 4);
    EXPECT_EQ(at("m_pTextDonateGetValue").text(), "23") << "3 x 5 + 4 x 2";
    // A negative count is refused as a whole: item 2 stays at 4 instead of dropping to 0, which
    // would have shown 15.
    screen().onDonateItemChanged(2, -1);
    EXPECT_EQ(at("m_pTextDonateGetValue").text(), "23") << "below none is refused";

    // All but item 4.
    for (int id = 5; id <= 12; ++id)
        screen().onDonateItemChanged(id, 1);
    // Chosen last but sent third: the pairs follow the order of the items, not that of the
    // choices. Items 1 to 3 and 5 to 12 make eleven.
    screen().onDonateItemChanged(3, 2);
    screen().onDonateButtonClicked();
    const std::vector<MessageReader> donations = sent(2231);
    ASSERT_EQ(donations.size(), 2u);
    EXPECT_EQ(donations[0].u16(0), 92);
    EXPECT_EQ(donations[1].u16(0), 92);
    // A request holds ten pairs at most, so items 1 to 3 and 5 to 11 fill the first and item 12
    // goes alone in the second.
    EXPECT_EQ(std::pair(donations[0].i32(8), donations[1].i32(8)), std::pair(10, 1));
    EXPECT_EQ(std::tuple(donations[0].i32(12 + 8 * 3), donations[0].i32(16 + 8 * 3)), std::tuple(5, 1))
        << "the fourth pair is item 5's";
    EXPECT_EQ(std::tuple(donations[1].i32(12), donations[1].i32(16)), std::tuple(12, 1));
    // The nine unused pairs, from offset 20 to the end at 92. Anything left over from the first
    // request would show here.
    for (size_t field = 20; field < 92; field += 4)
        EXPECT_EQ(donations[1].i32(field), 0) << field;
    EXPECT_NE(donations[0].u32(4), donations[1].u32(4)) << "each its own sequence id";
}

// Gives the invitation a text of 70 characters, six more than its field of 64 bytes holds.
class LongInvitationTest : public GuildMainActionsTest
{
protected:
    LongInvitationTest()
    {
        // This replaces the whole table of texts, so a test of this class cannot look up other
        // texts, such as those of the tips.
        m_content.write("resource/xml/text.xml", R"(<texts><group>
            <text Id="g_worldinivt_info" t="0123456789012345678901234567890123456789012345678901234567890123456789"/>
            </group></texts>)");
    }
};

TEST_F(LongInvitationTest, TheInvitationTextFillsItsWholeField)
{
    open({.job = E_GuildJob_Leader});
    GetMainPlayer()->SetMoney(100);
    screen().onInviteMsgSureBtnClicked(eMessageBoxEvent::Confirm);
    const std::vector<MessageReader> lines = sent(1012);
    ASSERT_EQ(lines.size(), 1u);
    // The text is cut at 64 characters and uses the field to its last byte, with no terminating
    // zero inside it.
    EXPECT_EQ(lines[0].text(68, 64), "0123456789012345678901234567890123456789012345678901234567890123");
    // The four bytes after the field stay zero, so the long text did not run over into them.
    EXPECT_EQ(lines[0].u32(132), 0u);
}
} // namespace
