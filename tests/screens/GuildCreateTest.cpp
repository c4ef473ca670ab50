/*
 * Drives the guild dialog, the rows of join requests and the guild's flag shop through a fake
 * server. The tests deliver frames built field by field, act through handlers or button events,
 * and check the widgets, the lists and the requests sent back. Guild pages fill the join list or
 * the search results, and the guild chosen for preview decides which member pages and notices are
 * accepted. Numbers given to the readers and writers are byte offsets; a request has its length at
 * 0, its type at 2 and a running number at 4. Requests from opening the dialog are dropped, so a
 * test reads what its own steps send.
 */
#include "Engine/base/Director.h"
#include "Engine/layout/Layout.h"
#include "Engine/nodes/Control.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageReader.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/BuyGuildBufferUI.h"
#include "screens/guild/GuildCheckCell.h"
#include "screens/guild/GuildCreateUI.h"
#include "screens/guild/PreviewGuildCell.h"
#include "support/CityTest.h"
#include "ui/TipUIMgr.h"
#include "ui/lists/CUITableView.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUITextEditor.h"
#include "ui/widgets/CUIButton.h"

#include <climits>

using namespace testing;
using namespace std::chrono_literals;

namespace
{
// The id does not fit in 32 bits and its bytes all differ, so a cut or a swapped byte order would
// show in the requests.
constexpr int64_t kUser = 0x0102030405;

// A page of guilds to join (kind 2) or found by a search (3), with the ids, named "G<id>", of flag 1.
MessageWriter guildPage(int kind, int page, const std::vector<int>& ids)
{
    // 32 bytes a row cover two length prefixes of 2 bytes, 24 bytes of numbers and a name of up to
    // 4 bytes, which is enough for ids up to 999.
    MessageWriter message = serverFrame(2208, 28 + 32 * ids.size());
    message.i32(12, kind).i32(16, page).i32(20, 40).i32(24, static_cast<int>(ids.size()));
    // Rows have no fixed size, since the name's length varies, so the position is carried along
    // from row to row.
    size_t at = 28;
    for (const int id : ids)
    {
        const std::string name = "G" + std::to_string(id);
        message.prefixedText(at, name).prefixedText(at + 2 + name.size(), "");
        // Two prefixes and the name are passed: for "G5" in the first row the numbers start at 28
        // + 4 + 2 = 34 and the next row at 58.
        at += 4 + name.size();
        message.i32(at, id).i32(at + 4, 3).i32(at + 8, 900).i32(at + 12, 1200).i32(at + 16, 500);
        // 7 of 20 members, which the rows show as "7/20"; the 500 written at 16 is their power
        // limit. The byte at 20 is left as the writer made it.
        message.u8(at + 21, 7).u8(at + 22, 20).u8(at + 23, 1);
        at += 24;
    }
    return message;
}

// The rows are all alike, as the tests count the members and check which guild they are put under.
// The guild stands once in the header and not in the rows.
MessageWriter memberPage(int guildId, int page, int count)
{
    // 2 bytes of length and the one letter, then 24 bytes of numbers.
    constexpr size_t kRowSize = 3 + 24; // With the name "M".
    MessageWriter message = serverFrame(2204, 32 + kRowSize * static_cast<size_t>(count));
    message.i32(12, 30).i32(16, page).i32(20, guildId).i32(24, count);
    // The member's id is at 11, that is 8 bytes after the 3 of the name.
    for (size_t at = 32; at < 32 + kRowSize * static_cast<size_t>(count); at += kRowSize)
        message.prefixedText(at, "M").i64(at + 11, 7);
    return message;
}

// Each test starts with the dialog open and no requests on record. A test that changes the layout
// or the state calls open() again for the same start.
class GuildCreateTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        open();
    }

    void open()
    {
        GuildCreateUI::singleton()->showUI(true);
        // The wait comes before the frames are taken, so that requests sent during the opening are
        // dropped as well.
        run(500ms);
        m_server->takeFrames();
    }

    static GuildCreateUI& dialog() { return *GuildCreateUI::singleton(); }
    static Widget at(const std::string& name) { return member("guild_create", name); }
    static CUITextEditor& editor(const std::string& name) { return *at(name).as<CUITextEditor>(); }

    // The table is the last child of its holder, so the holder must have one. Casting to a
    // reference throws if that child is something else, which fails the test at once.
    static CUITableView& table(const std::string& holder)
    {
        return dynamic_cast<CUITableView&>(*at(holder).node()->getChildren().back());
    }

    // The requests sent since the last call.
    std::vector<MessageReader> sent()
    {
        // The readers are made from views of these strings, so the member keeps them. Use a result
        // only until the next call, which replaces the strings.
        m_frames = m_server->takeFrames();
        std::vector<MessageReader> frames;
        for (const std::string& frame : m_frames)
            frames.emplace_back(std::string_view(frame));
        return frames;
    }

    static std::vector<std::string> tips() { return TipUIMgr::singleton()->standingTips(); }

    std::vector<std::string> m_frames;
};
} // namespace

TEST_F(GuildCreateTest, OpensOnTheJoinTabAndTheSearchTabStartsAfresh)
{
    EXPECT_EQ(dialog().getTableType(), GuildCreateUI::Label_Join);
    EXPECT_TRUE(at("m_pImgTabHightLight_1").isVisible());
    EXPECT_FALSE(at("m_pImgTabNormal_1").isVisible());
    EXPECT_TRUE(at("m_pLayerGuildList").isVisible());
    EXPECT_FALSE(at("m_pLayerCreate").isVisible() || at("m_pLayerSearch").isVisible());

    dialog().onTableTypeChanged(GuildCreateUI::Label_Search);
    // A page of kind 3 goes to the search results, which gives the next two steps something to
    // keep or to clear.
    m_server->deliver(guildPage(3, 0, {5, 6}));
    editor("m_pTextSearchInput").setString("G");
    dialog().onTableTypeChanged(GuildCreateUI::Label_Search);
    EXPECT_EQ(dialog().getSearchResults().size(), 2u) << "the shown tab stays as it is";

    // Leaving the tab and coming back is what clears the results, the typed text and the tip.
    dialog().onTableTypeChanged(GuildCreateUI::Label_Join);
    dialog().onTableTypeChanged(GuildCreateUI::Label_Search);
    EXPECT_TRUE(dialog().getSearchResults().empty());
    EXPECT_EQ(editor("m_pTextSearchInput").getString(), "");
    EXPECT_EQ(at("m_pTextSearchTip").text(), "Type a part of a guild's name.");

    // Another tab on closing, and the first one again on opening.
    GuildCreateUI::singleton()->closeUI(true);
    run(100ms);
    // The dialog was closed on the search tab, so the join tab seen next must come from the
    // opening.
    open();
    EXPECT_EQ(dialog().getTableType(), GuildCreateUI::Label_Join);
}

TEST_F(GuildCreateTest, ASearchSendsTheNameCutAt31BytesAndSaysWhenNothingIsFound)
{
    dialog().onTableTypeChanged(GuildCreateUI::Label_Search);
    // 15 two-byte letters and one more: the 31st byte is the first half of the 16th letter.
    const std::string name = "ääääääääääääääää";
    editor("m_pTextSearchInput").setString(name);
    dialog().onSearchGuildButtonClicked();

    const std::vector<MessageReader> requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // A header of 24 bytes and a name field of 32, of which the last byte stays zero.
    EXPECT_EQ(requests[0].u16(0), 56);
    EXPECT_EQ(requests[0].u16(2), 2207);
    EXPECT_EQ(requests[0].i64(8), kUser);
    EXPECT_EQ(requests[0].i32(16), 3);
    EXPECT_EQ(requests[0].i32(20), 0);
    // The cut goes by bytes and may split a letter: the 16 letters take 32 bytes, and 31 of them
    // are sent.
    EXPECT_EQ(requests[0].text(24, 32), name.substr(0, 31));
    EXPECT_EQ(requests[0].u8(55), 0);
    // The tip repeats the name as typed, without the cut.
    EXPECT_THAT(at("m_pTextSearchTip").text(), HasSubstr(name));

    m_server->deliver(guildPage(3, 0, {}));
    EXPECT_EQ(at("m_pTextSearchTip").text(), "No guild has such a name.");
    // The ranking's kinds are the rank screen's.
    m_server->deliver(guildPage(1, 0, {8}));
    // A page of kind 1 must touch neither list, although its frame has the same type and form.
    EXPECT_TRUE(dialog().getSearchResults().empty());
    EXPECT_TRUE(dialog().getGuildList().empty());
}

TEST_F(GuildCreateTest, ALaterPageOfGuildsComesBelowWithTheContentOffsetPutBack)
{
    m_server->deliver(guildPage(2, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The table makes its cells in a frame, so cellAtIndex is asked after one.
    frame();
    CUITableView& list = table("m_pLayerGuildList");
    // The row is a child of the table's cell, found by the tag 1024.
    const auto* first = dynamic_cast<PreviewGuildCell*>(list.cellAtIndex(0)->getChildByTag(1024));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->member("m_pTextPlayerName").text(), "G1");
    EXPECT_EQ(first->member("m_pTextMemberNum").text(), "7/20");
    EXPECT_EQ(first->member("m_pTextFightLimint").text(), "500");

    // The list is moved away from where it rests, or an offset that was merely reset could pass
    // for one that was kept.
    list.setContentOffset({0, list.getContentOffset().y + 100});
    const float height = list.getContentSize().height;
    const engine::Point offset = list.getContentOffset();
    m_server->deliver(guildPage(2, 1, {11, 12, 13}));
    // Three guilds more make the content three rows taller.
    EXPECT_FLOAT_EQ(list.getContentSize().height - height, 3 * dialog().cellSizeForTable(&list).height);
    // The same offset: the width did not change, and the height is not counted.
    EXPECT_EQ(list.getContentOffset(), offset);
    EXPECT_EQ(dialog().getGuildList().size(), 13u);

    // A page below the first adds its rows without reloading the list.
    m_server->deliver(guildPage(2, -1, {14}));
    EXPECT_EQ(dialog().getGuildList().size(), 14u);
    // The data now has 14 guilds, but the content is still as tall as 13 rows: the first ten and
    // the three of page 1.
    EXPECT_EQ(list.getContentSize().height, height + 3 * dialog().cellSizeForTable(&list).height);

    // A first page replaces them.
    m_server->deliver(guildPage(2, 0, {20}));
    // Page 0 starts the list over, so one guild remains of the 14.
    ASSERT_EQ(dialog().getGuildList().size(), 1u);
    EXPECT_EQ(dialog().getGuildList()[0]->guildId, 20);
}

TEST_F(GuildCreateTest, APreviewTakesOnlyItsGuildsMembersAndNotice)
{
    m_server->deliver(guildPage(2, 0, {4, 5}));
    frame();
    // Cell 1 is the second row, guild 5; guild 4 is there to be the wrong one in the frames below.
    const auto* row = dynamic_cast<PreviewGuildCell*>(table("m_pLayerGuildList").cellAtIndex(1)->getChildByTag(1024));
    ASSERT_TRUE(row);
    // The row's view button asks for both lists of its guild.
    row->member("m_pBtnCheck").as<engine::Control>()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    const std::vector<MessageReader> requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].u16(2), 2203);
    // The request for members carries the guild at 20, while the one for the notice below has it
    // at 16.
    EXPECT_EQ(std::tuple(requests[0].i32(16), requests[0].i32(20), requests[0].i32(24)), std::tuple(0, 5, 0));
    EXPECT_EQ(requests[1].u16(2), 2205);
    EXPECT_EQ(requests[1].u16(0), 24);
    EXPECT_EQ(requests[1].i32(16), 5);
    // Consecutive numbers show that the two requests went out one after the other with nothing
    // between them.
    EXPECT_EQ(requests[1].u32(4), requests[0].u32(4) + 1);
    EXPECT_EQ(dialog().getSelectPreviewConsortiaID(), 5);

    // An answer for a guild that is not being previewed must not open the page.
    m_server->deliver(memberPage(4, 0, 3));
    EXPECT_FALSE(at("m_playerPreviewInfo").isVisible()) << "another guild's";
    m_server->deliver(memberPage(5, 0, 3));
    EXPECT_TRUE(at("m_playerPreviewInfo").isVisible());
    EXPECT_FALSE(at("m_pLayerGuildList").isVisible());
    EXPECT_TRUE(at("m_pCreateBacklayer").isVisible());
    // A second page is added to the first: 3 and 2 make 5 members.
    m_server->deliver(memberPage(5, 1, 2));
    ASSERT_EQ(dialog().getPreviewMembers().size(), 5u);
    // The rows written by memberPage hold no guild, so the id on the last member comes from the
    // page's header.
    EXPECT_EQ(dialog().getPreviewMembers()[4]->guildId, 5);

    // A notice that fills its frame to the end, with no closing zero.
    const std::string notice(40, 'n');
    // The frame is 96 bytes long and the notice takes its last 40, so the frame's length has to
    // end the text.
    m_server->deliver(serverFrame(2206, 56 + notice.size()).i32(4, 5).bytes(56, notice));
    // The name and the member count come from the guild's row in the join list; the frames for
    // members and notice are given neither.
    EXPECT_EQ(at("m_pTextGuildName").text(), "G5");
    EXPECT_EQ(at("m_pTextValue_3").text(), "7/20 members");
    EXPECT_EQ(at("m_pTextSlogan").text(), notice);
    // Another guild's notice arriving late must not replace the text on the page.
    m_server->deliver(serverFrame(2206, 64).i32(4, 4).text(56, 8, "other"));
    EXPECT_EQ(at("m_pTextSlogan").text(), notice);

    // Going back hides the preview and its back layer and shows the join list again.
    dialog().onBackButtonClicked();
    EXPECT_FALSE(at("m_playerPreviewInfo").isVisible());
    EXPECT_TRUE(at("m_pLayerGuildList").isVisible());
    EXPECT_FALSE(at("m_pCreateBacklayer").isVisible());
}

TEST_F(GuildCreateTest, EachFlagListCountsItsRowsWithItsOwnWidth)
{
    // The sample's four free and three special flags, each list a row of 11 places.
    EXPECT_EQ(dialog().getFreeFlagsPerRow(), 11u);
    EXPECT_EQ(dialog().getChargeFlagsPerRow(), 11u);
    // Four flags on a row of 11 places round up to one row; the three special ones do the same.
    EXPECT_EQ(dialog().getFreeFlagRows(), 1u);
    EXPECT_EQ(dialog().getChargeFlagRows(), 1u);
    EXPECT_EQ(dialog().getSelectedFlagId(), 1) << "the free flag of the lowest id";

    dialog().onTableTypeChanged(GuildCreateUI::Label_Create);
    dialog().onSelectFlagButtonClicked();
    // The flag lists get their cells in this frame, before the first one is looked at.
    frame();
    const CUITableViewCell* special = table("m_pLayerCharge").cellAtIndex(0);
    ASSERT_TRUE(special);
    int shown = 0;
    for (int place = 0; place < 11; ++place)
    {
        // A flag's tag is its place in the row. A place without a flag may have no node or a
        // hidden one, and both count as not shown.
        const engine::Node* flag = special->getChildByTag(place);
        shown += flag && flag->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
    // The form scales a flag's picture by the flag's own scale.
    CorpFlagInfo halved = *CorpsConfig::singleton()->getCorpFlagInfoByID(1);
    halved.iconScale = 0.5f;
    const CUIButton* button = dialog().createFlagNode(&halved, nullptr);
    ASSERT_TRUE(button && button->getBackground());
    EXPECT_FLOAT_EQ(button->getBackground()->getScale(), 0.5f);

    EXPECT_EQ(at("m_pTextCreate").text(), "Found  5000");
    // Choosing a flag adds its price, here 1000 on top of 5000, and returns from the flag list to
    // the form.
    dialog().onFlagSelected(6);
    EXPECT_EQ(dialog().getSelectedFlagId(), 6);
    EXPECT_EQ(at("m_pTextCreate").text(), "Found  6000");
    EXPECT_TRUE(at("m_pLayerCreate").isVisible());
    EXPECT_FALSE(at("m_pLayerFlag").isVisible());
    // An unknown id is ignored: the flag chosen before stays.
    dialog().onFlagSelected(99);
    EXPECT_EQ(dialog().getSelectedFlagId(), 6) << "a flag that the table lacks";

    // Opening again starts over with the first free flag and the price without a flag.
    open();
    EXPECT_EQ(dialog().getSelectedFlagId(), 1);
    EXPECT_EQ(at("m_pTextCreate").text(), "Found  5000");
}

TEST_F(GuildCreateTest, FoundingNeedsANameAndSendsTheFormWithItsValueClamped)
{
    dialog().onTableTypeChanged(GuildCreateUI::Label_Create);
    // With no name the form stops at a tip and nothing reaches the server.
    dialog().onCreateGuildButtonClicked();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(tips(), Contains("Give your guild a name."));

    struct Case
    {
        std::string value;
        int sent;
    };
    // The value is read up to the first character that is no digit, so "12ab" gives 12. An empty
    // field gives 0, and 45 nines stop at INT_MAX instead of overflowing.
    for (const auto& [value, expected] : {Case{"12ab", 12}, Case{"", 0}, Case{std::string(45, '9'), INT_MAX}})
    {
        // The whole form is filled in on each pass, so that no case depends on what the one before
        // left in the fields.
        editor("m_pTextInput").setString("Lantern");
        editor("m_pTextGuildInfoValue").setString("Lights on the hill.");
        editor("m_pTextValue").setString(value);
        dialog().onFlagSelected(5);
        dialog().onCreateGuildButtonClicked();
        const std::vector<MessageReader> requests = sent();
        ASSERT_EQ(requests.size(), 1u) << value;
        const MessageReader& request = requests[0];
        // 16 bytes of header, 32 of name, 256 of description and 4 of value reach offset 308,
        // where the flag's byte opens the last 4.
        EXPECT_EQ(request.u16(0), 312);
        EXPECT_EQ(request.u16(2), 2215);
        EXPECT_EQ(request.i64(8), kUser);
        EXPECT_EQ(request.text(16, 32), "Lantern");
        EXPECT_EQ(request.text(48, 256), "Lights on the hill.");
        EXPECT_EQ(request.i32(304), expected) << value;
        EXPECT_EQ(request.u8(308), 5);
    }
}

TEST_F(GuildCreateTest, TheFieldsCountCharactersAndTheValueTakesDigitsOnly)
{
    dialog().onTableTypeChanged(GuildCreateUI::Label_Create);
    CUITextEditor& value = editor("m_pTextValue");
    value.setString("");
    // The handler answers true to refuse a text and false to let it in.
    EXPECT_TRUE(dialog().onTextFieldInsertText(&value, "a"));
    // A text is let in as soon as it contains a digit; the letters that come with it are dealt
    // with when the value is read for sending.
    EXPECT_FALSE(dialog().onTextFieldInsertText(&value, "a1")) << "one digit is enough";
    EXPECT_TRUE(dialog().onTextFieldInsertText(&value, "\n"));

    CUITextEditor& name = editor("m_pTextInput");
    EXPECT_TRUE(at("m_pTextInputTip_1").isVisible());
    // The hint goes away in the handler itself: nothing has been put into the editor by this
    // direct call.
    EXPECT_FALSE(dialog().onTextFieldInsertText(&name, "Ærø"));
    EXPECT_FALSE(at("m_pTextInputTip_1").isVisible());
    name.setString("x");
    // Deleting the last character lets the hint return, although the editor still holds the "x"
    // during the call.
    EXPECT_FALSE(dialog().onTextFieldDeleteBackward(&name, "x"));
    EXPECT_TRUE(at("m_pTextInputTip_1").isVisible());
    // Seven letters of three bytes fill the name's 21 bytes; the count in characters refuses none of them.
    name.setString("");
    EXPECT_FALSE(dialog().onTextFieldInsertText(&name, "龍龍龍龍龍龍龍"));
}

TEST_F(GuildCreateTest, TheFoundingsAnswerTipsItsErrorAndIgnoresUnknownOnes)
{
    // Code 7 has no message of its own, so neither a tip appears nor does the dialog close.
    m_server->deliver(serverFrame(2216, 328).u32(4, 7));
    EXPECT_THAT(tips(), IsEmpty());
    EXPECT_TRUE(dialog().isVisible());
    // A known error tips its text and leaves the form open, so the player can try another name.
    m_server->deliver(serverFrame(2216, 328).u32(4, 1));
    EXPECT_THAT(tips(), ElementsAre("Another guild has that name."));
    EXPECT_TRUE(dialog().isVisible());
}

// The rows of join requests

TEST_F(GuildCreateTest, AJoinRequestRowAlternatesItsBackgroundAndAnswersWithTheListAfter)
{
    GuildCheckCell* row = GuildCheckCell::createCell();
    ASSERT_TRUE(row);
    AuthUserInfo applicant;
    applicant.name = "Wren";
    applicant.userId = 77;
    applicant.battlePower = 0;
    for (const int index : {0, 1, 2})
    {
        // Rows 1 and 2 pass no request, which must still set the background: the first picture for
        // odd rows, the second for even ones.
        row->setAuthUserInfo(index, index == 0 ? &applicant : nullptr);
        EXPECT_EQ(row->member("m_pImgBg_01").isVisible(), index == 1) << index;
        EXPECT_EQ(row->member("m_pImgBg_02").isVisible(), index != 1) << index;
    }
    EXPECT_EQ(row->member("m_pTextPlayerName").text(), "Wren") << "a null request keeps the applicant";
    // A power of zero is written as a figure and not left out.
    EXPECT_EQ(row->member("m_pTextFightValue").text(), "0");

    // Sends the touch event to the control, so the binding between button and row is tested along
    // with the handler.
    const auto press = [row](const char* button) {
        row->member(button).as<engine::Control>()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    };
    std::vector<MenuItemUserInfo> tapped;
    // A callback bound without an owner is not called, even though the function itself is valid.
    row->bindCellCallback(nullptr, [&](const MenuItemUserInfo& info) { tapped.push_back(info); });
    press("m_pBtnRoot");
    EXPECT_THAT(tapped, IsEmpty()) << "without an owner";
    row->bindCellCallback(this, [&](const MenuItemUserInfo& info) { tapped.push_back(info); });
    press("m_pBtnRoot");
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0].kind, MenuItemUserInfo::Kind::Applicant);
    EXPECT_EQ(std::tuple(tapped[0].name, tapped[0].userId), std::tuple(std::string("Wren"), int64_t{77}));
    const engine::Size size = row->getContentSize();
    // The point handed over is the middle of the row in world coordinates, which the member menu
    // uses for its place.
    EXPECT_EQ(tapped[0].worldCentre, row->convertToWorldSpace({size.width / 2, size.height / 2}));

    m_server->takeFrames();
    // The two buttons send the same request and differ in its last number: 1 accepts, 0 rejects.
    for (const int decision : {1, 0})
    {
        press(decision ? "m_pBtnAccept" : "m_pBtnReject");
        const std::vector<MessageReader> requests = sent();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(std::tuple(requests[0].u16(0), requests[0].u16(2)), std::tuple(32, 2221));
        EXPECT_EQ(std::tuple(requests[0].i64(8), requests[0].i64(16), requests[0].i32(24)),
                  std::tuple(kUser, int64_t{77}, decision));
        // The list of requests is asked for right after the answer, from 0 on, with the next
        // running number.
        EXPECT_EQ(std::tuple(requests[1].u16(0), requests[1].u16(2), requests[1].i32(16)), std::tuple(24, 2209, 0));
        EXPECT_EQ(requests[1].u32(4), requests[0].u32(4) + 1);
    }
}

TEST_F(GuildCreateTest, AJoinRequestRowStandsOnItsCornerAndFillsOnlyLabelsOfTheirKind)
{
    // Placed by its centre, the name a bitmap-font label and the figure a TTF one: neither is filled.
    m_content.write("resource/ui/guild_check_cell.ccbi", R"(<layout>
  <CUILayer size="300,60" ignoreAnchor="false" anchor="0.5,0.5" pos="100,50">
    <CCLabelTTF name="m_pTextFightValue" text="g_check_cell_fight" fontSize="18"/>
    <label name="m_pTextPlayerName" text="g_check_cell_name"/>
    <CCLabelTTF name="m_pTextAccept" text="g_check_accept" fontSize="18"/>
    <label name="m_pTextReject" text="g_check_accept"/>
  </CUILayer></layout>)");
    // The row's layout may have been read before, so it is dropped to make the one just written
    // count.
    engine::Layout::forgetAll();
    GuildCheckCell* row = GuildCheckCell::createCell();
    ASSERT_TRUE(row);
    // createCell puts the root's anchor and position at zero, whatever the layout says, here the
    // centre at 100,50, and takes over its size.
    EXPECT_EQ(row->getRootNode()->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(row->getRootNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(row->getContentSize(), engine::Size(300, 60));
    AuthUserInfo applicant;
    applicant.name = "Wren";
    applicant.battlePower = 12;
    row->setAuthUserInfo(0, &applicant);
    // The figure and the name have swapped label kinds in this layout, so both keep the keys they
    // were written with.
    EXPECT_EQ(row->member("m_pTextFightValue").text(), "g_check_cell_fight");
    EXPECT_EQ(row->member("m_pTextPlayerName").text(), "g_check_cell_name");
    EXPECT_EQ(row->member("m_pTextAccept").text(), "g_check_accept");
    // The two captions have the same key, but the bitmap-font one alone is translated.
    EXPECT_EQ(row->member("m_pTextReject").text(), "Accept");

    m_content.write("resource/ui/guild_check_cell.ccbi", "<layout><CUILayer");
    engine::Layout::forgetAll();
    // A layout that cannot be read gives no row at all, so callers must check for null.
    EXPECT_EQ(GuildCheckCell::createCell(), nullptr);
}

// The guild's flag shop

TEST_F(GuildCreateTest, TheFlagShopOpensASlotPerStepOfTheHallAndBuysOnePiece)
{
    const CCityController& hall = addBuilding({.type = 5, .level = 2});
    // The 12000 written at 356 is what the shop later shows in its third figure.
    m_server->deliver(serverFrame(2202, 424).i32(4, 77).i64(8, kUser).i32(356, 12000).u8(370, 4));
    // War banners of levels 1 to 3 held, and the first on sale with four pieces left.
    GuildDataManager& guild = *GuildDataManager::singleton();
    // 3, 1 and 2 pieces make the 6 of "6/15" below.
    for (const auto& [id, count] : {std::pair{1, 3}, {2, 1}, {3, 2}})
        guild.onSetConsortiaBufNum(id, count);
    // Stock frames name the flag at 16 and the pieces left for sale at 20.
    m_server->deliver(serverFrame(2212, 24).i32(16, 1).i32(20, 4));
    // Whatever was sent so far is dropped, so the purchase below stands alone.
    m_server->takeFrames();

    BuyGuildBufferUI& shop = *BuyGuildBufferUI::singleton();
    shop.show(hall.getIndexID(), true);
    run(500ms);
    ASSERT_TRUE(shop.isVisible());
    const auto shown = [](const std::string& name) { return member("guild_flag", name); };
    // Level 2 lists two steps: two open slots, the third locked and grey.
    EXPECT_EQ(shown("m_pTextFlagValue_1").text(), "x3");
    EXPECT_EQ(shown("m_pTextFlagName_2").text(), "War Banner");
    EXPECT_EQ(shown("m_pTextFlagValue_2").text(), "x1");
    // Slots count from 0 and the names in the layout from 1, so slot 2 is the widget ending in _3.
    EXPECT_TRUE(shop.getSlot(2).m_bLocked);
    EXPECT_TRUE(shown("m_pImgLock_3").isVisible());
    EXPECT_FALSE(shown("m_pTextFlagValue_3").isVisible());
    EXPECT_EQ(shown("m_pTextTxt_1").text(), "4");
    EXPECT_EQ(shown("m_pTextTxt_2").text(), "6/15") << "all pieces held, of the hall's capacity";
    EXPECT_EQ(shown("m_pTextTxt_3").text(), "12000");
    EXPECT_THAT(shown("m_pTextCost").text(), HasSubstr("50"));

    shop.onFlagButtonClicked(2);
    EXPECT_FALSE(shown("m_pLayerFlagInfo").isVisible()) << "a locked slot";
    // The second slot is open, so its info page takes the place of the main one until the back
    // button.
    shop.onFlagButtonClicked(1);
    EXPECT_TRUE(shown("m_pLayerFlagInfo").isVisible());
    EXPECT_FALSE(shown("m_pLayerFlagMain").isVisible());
    EXPECT_EQ(shown("m_pTextUpgradeAddValue").text(), "-10%");
    shop.onBackButtonClicked();
    EXPECT_TRUE(shown("m_pLayerFlagMain").isVisible());

    shop.onBuyButtonClicked();
    const std::vector<MessageReader> requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::tuple(requests[0].u16(0), requests[0].u16(2), requests[0].i64(8)), std::tuple(32, 2229, kUser));
    EXPECT_EQ(std::tuple(requests[0].i32(16), requests[0].i32(20), requests[0].i32(24)), std::tuple(1, 1, 1));

    // Bought: one more held, one fewer for sale.
    m_server->deliver(serverFrame(2230, 32).i32(16, 1).i32(20, 1).i32(24, 1).i32(28, 3));
    EXPECT_EQ(shown("m_pTextFlagValue_1").text(), "x4");
    EXPECT_EQ(shown("m_pTextTxt_1").text(), "3");
    EXPECT_EQ(shown("m_pTextTxt_2").text(), "7/15");

    m_server->deliver(serverFrame(2212, 24).i32(16, 1).i32(20, 0));
    shop.onBuyButtonClicked();
    // With a stock of zero the click sends nothing, yet the button stays in sight.
    EXPECT_THAT(sent(), IsEmpty()) << "none left";
    EXPECT_TRUE(shown("m_pBtnBuy").isVisible());
}

TEST_F(GuildCreateTest, AMemberMenuOpensForAnotherGuildsMemberInsideTheWindowAndReplacesTheLastOne)
{
    engine::Node* root = dialog().getRootLayer();
    ASSERT_TRUE(root);
    MenuItemUserInfo info;
    info.name = "Breric";
    info.kind = MenuItemUserInfo::Kind::OtherMember;
    // Counts by tag, so that a second menu left beside the first would be noticed.
    const auto menus = [root] {
        return std::ranges::count_if(root->getChildren(), [](const engine::Node* child) {
            return child->getTag() == GuildCreateUI::SC_MENU_UI_TAG;
        });
    };

    // The kind says another guild's member, so it is the player's own id that prevents the menu
    // here.
    info.userId = kUser;
    dialog().onCellClicked(info);
    EXPECT_EQ(menus(), 0) << "the player's own row";
    info.userId = 9;
    info.kind = MenuItemUserInfo::Kind::OwnMember;
    dialog().onCellClicked(info);
    EXPECT_EQ(menus(), 0) << "only for members of another guild";

    info.kind = MenuItemUserInfo::Kind::OtherMember;
    // The first point lies near the window's lower left corner, the second far beyond its upper
    // right one. One menu after both clicks means that the second replaced the first.
    info.worldCentre = {2, 2};
    dialog().onCellClicked(info);
    info.worldCentre = {5000, 5000};
    dialog().onCellClicked(info);
    ASSERT_EQ(menus(), 1);
    const engine::Node* menu = root->getChildByTag(GuildCreateUI::SC_MENU_UI_TAG);
    const engine::Size window = engine::Director::shared().getWinSize();
    const engine::Point corner = menu->convertToWorldSpace({0, 0});
    const engine::Size size = menu->getContentSize();
    // The menu is pushed back until its right and top edges meet those of the window.
    EXPECT_FLOAT_EQ(corner.x, window.width - size.width);
    EXPECT_FLOAT_EQ(corner.y, window.height - size.height);

    // The pointer to the menu can still be used after this call, because the node stays among the
    // root's children.
    dialog().removeMenuUIChild();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menus(), 1) << "hidden, not removed";
}

TEST_F(GuildCreateTest, TheButtonsCallWhatTheyNameAndTheApplicationNamesThePreviewedGuild)
{
    const auto press = [](const char* name) {
        at(name).as<engine::Control>()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    };
    // The dialog opens on the join tab, so that button comes last; pressed first, it would change
    // nothing and prove nothing.
    for (const auto& [button, tab] : {std::pair{"m_pTabBtnCreate", GuildCreateUI::Label_Create},
                                      {"m_pTabBtnSearch", GuildCreateUI::Label_Search},
                                      {"m_pTabBtnJoin", GuildCreateUI::Label_Join}})
    {
        press(button);
        EXPECT_EQ(dialog().getTableType(), tab) << button;
    }
    // The loop ended on the join tab, and the flag buttons belong to the form for creating a
    // guild.
    press("m_pTabBtnCreate");
    for (const char* button : {"m_pBtnGuildIFlag", "m_pBtnSelect"})
    {
        press(button);
        EXPECT_TRUE(at("m_pLayerFlag").isVisible()) << button;
        // Back from the flag list leads to the form, which also readies the second pass.
        press("m_pBtnBack");
        EXPECT_TRUE(at("m_pLayerCreate").isVisible()) << button;
    }

    // Four different bytes, so that a wrong byte order in the application would show.
    dialog().onSetSelectPreviewConsortiaID(0x01020304);
    // Requests from the tabs pressed above are dropped before the one that is checked.
    m_server->takeFrames();
    press("m_pBtnPreview");
    const std::vector<MessageReader> requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::tuple(requests[0].u16(0), requests[0].u16(2), requests[0].i64(8)), std::tuple(24, 2219, kUser));
    EXPECT_EQ(std::tuple(requests[0].i32(16), requests[0].i32(20)), std::tuple(0x01020304, 0));
}

TEST_F(GuildCreateTest, TheListsAnswerNothingForATableNotTheirs)
{
    // The dialog is this table's source, but the table is none of those it made, so there are no
    // rows, no size and no cell for it.
    CUITableView* other = CUITableView::create(&dialog(), {100, 100});
    EXPECT_EQ(dialog().numberOfCellsInTableView(other), 0u);
    EXPECT_EQ(dialog().cellSizeForTable(other), engine::Size(0, 0));
    EXPECT_EQ(dialog().tableCellAtIndex(other, 0), nullptr);
}

TEST_F(GuildCreateTest, LabelsOfAnotherKindKeepTheirLayoutExceptOnThePreviewPageWhereTheyTakeTheTextAlone)
{
    // A coloured key with a placeholder, on TTF labels that have their own colour.
    m_content.write("resource/ui/guild_create.ccbi", R"(<layout><CUILayer size="100%,100%">
  <CCNode name="m_pLayerPreview"><CUILayer name="m_pLayerGuildList" size="400,300"/></CCNode>
  <CCNode name="m_pLayerSearch">
    <CCNode name="m_pLayerSearchList" size="400,300"/>
    <CUITextEditor name="m_pTextSearchInput"/>
    <CCLabelTTF name="m_pTextSearchTip" text="h_heroguide_name" color="#102030" fontSize="18"/>
  </CCNode>
  <CCNode name="m_playerPreviewInfo">
    <label name="m_pTextGuildName" text="h_heroguide_name"/>
    <CCLabelTTF name="m_pTextSlogan" text="h_heroguide_name" color="#102030" fontSize="18"/>
    <CUILayer name="m_pLayerPreviewList" size="300,300"/>
  </CCNode>
  <CCLabelTTF name="m_pTextTitle" text="g_create_title" fontSize="18"/>
  <CCNode name="m_pCreateBacklayer"/>
</CUILayer></layout>)");
    engine::Layout::forgetAll();
    // The dialog is opened again, as the one from SetUp still has the sample layout.
    open();
    // The same colour as #102030 in the layout above, so a label that was recoloured would differ
    // from it.
    constexpr engine::Color3 kLayoutColour{0x10, 0x20, 0x30};
    EXPECT_EQ(at("m_pTextTitle").text(), "g_create_title") << "only bitmap-font captions are translated";
    // No frame: the editor keeps its defaults; no layer: no table, and the search's answer has nowhere to go.
    EXPECT_EQ(editor("m_pTextSearchInput").getLengthLimit(), -1);
    EXPECT_EQ(editor("m_pTextSearchInput").getDelegate(), nullptr);
    // The holder is a plain node here and not a CUILayer, so no table is put into it.
    EXPECT_TRUE(at("m_pLayerSearchList").node()->getChildren().empty());

    dialog().onTableTypeChanged(GuildCreateUI::Label_Search);
    editor("m_pTextSearchInput").setString("abc");
    dialog().onSearchGuildButtonClicked();
    m_server->deliver(guildPage(3, 0, {}));
    // Neither the search nor its empty answer writes to a tip that is a TTF label: it keeps the
    // key from the layout.
    EXPECT_EQ(at("m_pTextSearchTip").text(), "h_heroguide_name");
    EXPECT_EQ(at("m_pTextSearchTip").as<engine::LabelTTF>()->getColor(), kLayoutColour);

    dialog().onTableTypeChanged(GuildCreateUI::Label_Join);
    m_server->deliver(guildPage(2, 0, {5}));
    // The guild is chosen directly instead of through its row's button; the notice is accepted
    // because the ids match.
    dialog().onSetSelectPreviewConsortiaID(5);
    // A notice longer than the field that the founding form sends, up to its zero byte.
    const std::string notice(300, 'n');
    // 300 letters exceed the 256 bytes of the form's field, so no fixed size may limit the
    // reading. Four more bytes follow them in the frame and must not appear in the text.
    m_server->deliver(serverFrame(2206, 56 + notice.size() + 4).i32(4, 5).bytes(56, notice));
    // On the preview page the text is replaced even on a TTF label, while its colour stays the
    // layout's own.
    EXPECT_EQ(at("m_pTextSlogan").text(), notice);
    EXPECT_EQ(at("m_pTextSlogan").as<engine::LabelTTF>()->getColor(), kLayoutColour);
    EXPECT_EQ(at("m_pTextGuildName").text(), "G5");
    EXPECT_EQ(at("m_pTextGuildName").as<engine::LabelBMFont>()->getColor(), engine::Color3(0xf6, 0xc3, 0x43))
        << "a bitmap-font label takes its key's colour";
}
