/*
 * Feeds the mail box hand-built server frames and reads what the first row of a tab then shows, or
 * what request a tap sends back. Battle reports come as message 2831, arena reports as 2717 and
 * reward mails as 2931. A test opens the box on one tab, delivers a frame and looks the row up
 * again, since a later frame may refill it. Tests that bring their own layout must add it before
 * the box opens.
 */
#include "Engine/base/Clock.h"
#include "Engine/nodes/Control.h"
#include "screens/mail/EmailCellUI.h"
#include "screens/mail/EmailUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using namespace testing;

namespace
{
class MailBoxTest : public UITest
{
protected:
    MailBoxTest()
    {
        // The writable folder is set before the mail data manager is fetched, so files written
        // from then on go to the test's own content folder.
        engine::Files::setWritablePath(m_content.path());
        EmailDataManager::singleton();
        box = EmailUI::singleton();
    }

    void open(E_MailTab tab)
    {
        EmailUI::showBattleReport(tab);
        settle();
        // Throws away what opening the box sent, so that later checks see only the requests the
        // test itself causes.
        server.takeFrames();
    }

    // The report, which is read already, is the only one and the last part of the list.
    static MessageWriter battleReport(int age)
    {
        // Offsets count from the start of the frame, and the report begins at 16, so a test that
        // writes the stars at 35 sets byte 19 of the report. The time is the present less the age:
        // 60 means a minute ago, and a negative age lies in the future.
        return serverFrame(2831, 16 + 136)
            .u8(4, 1)
            .i32(8, 1)
            .i64(16, 9)
            .u8(34, 1)
            .i64(48, engine::Clock::wallSeconds() - age);
    }

    // A read mail that is the last of the list. Its fields start at offset 8.
    static MessageWriter reward(int64_t id) { return serverFrame(2931, 8 + 736).u8(4, 1).i64(8, id).i32(20, 2); }

    // Of the first row of that tab's list.
    Widget inRow(E_MailTab tab, const std::string& name) const
    {
        // The list area holds one table for each tab in the order of the enum, so the tab's value
        // is the child index: Battle 0, Arena 1, Reward 2. The layout's names count from 1
        // instead, which makes Reward the tab with the suffix 3. A row must have been delivered
        // before this is called.
        const auto& lists = box->member("m_pListView").node()->getChildren();
        const auto* list = dynamic_cast<CUITableView*>(&*lists[static_cast<size_t>(tab)]);
        return dynamic_cast<EmailCellUI&>(*list->cellAtIndex(0)).member(name);
    }

    FakeServer server;
    EmailUI* box = nullptr;
};

using enum E_MailTab;
} // namespace

TEST_F(MailBoxTest, TellsTheAgeOfAReportInItsTwoLargestUnits)
{
    open(Battle);
    // The ages sit on both sides of each change of unit. 3599 is 59 * 60 + 59, still minutes and
    // seconds, and one second more starts the hours. 86399 is 23h 59m 59s, of which the seconds
    // are dropped rather than rounded up. A report from the future counts as new.
    const std::pair<int, const char*> cases[] = {{-500, "Just now"},    {59, "Just now"},    {60, "1m 0s ago"},
                                                 {3599, "59m 59s ago"}, {3600, "1h 0m ago"}, {86399, "23h 59m ago"},
                                                 {86400, "1d 0h ago"}};
    for (const auto& [age, text] : cases)
    {
        server.deliver(battleReport(age));
        EXPECT_EQ(inRow(Battle, "m_pTextBattleTime").text(), text);
    }
}

TEST_F(MailBoxTest, ShowsWhatARaidCost)
{
    open(Battle);
    // The name looks like a placeholder followed by a text key, yet it has to appear letter for
    // letter: a player's name is not looked up or formatted. The cost is sent as a positive 150
    // and gets its minus sign in the row.
    server.deliver(battleReport(0).u8(35, /*stars*/ 2).i32(36, 57).i32(40, 150).text(72, 32, "{1}mail_box_title"));
    EXPECT_EQ(inRow(Battle, "m_pTextPlayerName").text(), "{1}mail_box_title");
    EXPECT_EQ(inRow(Battle, "m_pTextDamagePer").text(), "57%");
    EXPECT_EQ(inRow(Battle, "m_pTextMoney").text(), "-150");
    EXPECT_EQ(inRow(Battle, "m_pTextMailDefResult").text(), textOf("mail_box_def_result_fail").str());
    // Two stars light the icons up to number 2 and leave the third hidden.
    EXPECT_TRUE(inRow(Battle, "m_pImgStarIcon2").isVisible());
    EXPECT_FALSE(inRow(Battle, "m_pImgStarIcon3").isVisible());
    EXPECT_TRUE(inRow(Battle, "m_pImgBg_02").isVisible());
}

TEST_F(MailBoxTest, ATabAppearsOnlyWithItsAnswer)
{
    open(Arena);
    tap("mail_box", "m_pBtn_tab_03");
    // The tap alone changes nothing: the arena tab stays lit until the reward list arrives below.
    EXPECT_TRUE(member("mail_box", "m_pImgTabHightLight_2").isVisible());
    server.deliver(reward(0));
    EXPECT_TRUE(member("mail_box", "m_pImgTabHightLight_3").isVisible());
    EXPECT_TRUE(member("mail_box", "m_pImgTabNormal_2").isVisible());
}

TEST_F(MailBoxTest, ATabOutsideTheThreeIsKeptAndShowsNothing)
{
    open(Battle);
    // The three tabs have the values 0 to 2, so 3 is the first one outside. The calls below must
    // cope with it, send nothing and light no tab.
    box->onShowTypeChanged(static_cast<E_MailTab>(3));
    box->onShowEmailData();
    box->refreshUI();
    EXPECT_TRUE(server.takeFrames().empty());
    for (const char* normal : {"m_pImgTabNormal_1", "m_pImgTabNormal_2", "m_pImgTabNormal_3"})
        EXPECT_TRUE(member("mail_box", normal).isVisible()) << normal;
}

TEST_F(MailBoxTest, WithoutAListAreaTheTabsKeepTheLookOfTheLayout)
{
    // This layout has the tabs but no m_pListView, so inRow cannot be used here. The position
    // formula puts tab 1 210 to the left of the middle, tab 2 in the middle and tab 3 210 to the
    // right.
    addLayout("mail_box", R"(<CUILayer size="100%,100%">
        <repeat var="tab" from="1" to="3">
            <touchArea name="m_pBtn_tab_0$tab" size="200,54" pos="50%+($tab-2)*210,50%">
                <CCScale9Sprite name="m_pImgTabNormal_$tab" frame="ui/kit/button_plain.png" insets="18" style="fill"/>
                <CCScale9Sprite name="m_pImgTabHightLight_$tab" frame="ui/kit/button_gold.png" insets="18"
                                style="fill" visible="false"/>
            </touchArea>
        </repeat>
    </CUILayer>)");
    open(Reward);
    server.deliver(reward(0));
    ASSERT_TRUE(isOpen("mail_box"));
    for (const char* normal : {"m_pImgTabNormal_1", "m_pImgTabNormal_2", "m_pImgTabNormal_3"})
        EXPECT_TRUE(member("mail_box", normal).isVisible()) << normal;
    // With a list area, this answer would have lit the third tab.
    EXPECT_FALSE(member("mail_box", "m_pImgTabHightLight_3").isVisible());
}

TEST_F(MailBoxTest, ARecycledRowKeepsNothingOfItsLastMail)
{
    open(Reward);
    // Mail 5 fills everything that the next mail lacks: an icon, an item and a content text. It is
    // not a system mail, so "a,b" is shown as it is and not split into a key and its value.
    server.deliver(reward(5).u8(121, /*claimed*/ 1).u8(128, 2).i32(144, 1).text(168, 64, "Hi").text(232, 512, "a,b"));
    EXPECT_EQ(inRow(Reward, "m_pTextContent").text(), "a,b");
    EXPECT_TRUE(inRow(Reward, "m_pImgReward1").isVisible());
    EXPECT_TRUE(inRow(Reward, "m_pLayerIcon_1").isVisible());
    tap(inRow(Reward, "m_pBtnGet"));
    // The mail is claimed already, so the tap sends no request.
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // The tables have neither the icon, the item nor the content key of the next.
    constexpr int64_t kWideId = 0x1'8000'0001;
    server.deliver(serverFrame(2934, 16).i64(8, 5));
    // In a system mail the content is a text key followed by its values after a comma. This key is
    // unknown, so the label must become empty; "a,b" would be left over from mail 5. Icon 99 and
    // item 9999 must likewise hide their pictures.
    server.deliver(reward(kWideId).u8(120, /*system*/ 1).u8(128, 99).i32(144, 9999).text(232, 512, "no_such_key,1"));
    EXPECT_EQ(inRow(Reward, "m_pTextContent").text(), "");
    EXPECT_FALSE(inRow(Reward, "m_pImgReward1").isVisible());
    EXPECT_FALSE(inRow(Reward, "m_pLayerIcon_1").isVisible());
    tap(inRow(Reward, "m_pBtnGet"));
    // The request carries only the low 32 bits of the id, widened again with their sign.
    // 0x180000001 is cut to 0x80000001, which is negative as a signed number, so the upper word
    // becomes ffffffff. The bytes of each word are listed lowest first.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2936: 01000080 ffffffff"));
}

// The claim's result marks the mail and tells of it; the row shows it when the mail comes again.
TEST_F(MailBoxTest, AClaimedRowChangesOnlyWhenItsMailComesAgain)
{
    open(Reward);
    server.deliver(reward(5));
    // Looks the button up anew at each call, so it reads the row as it is at that moment.
    const auto claimable = [this] { return inRow(Reward, "m_pBtnGet").as<engine::Control>()->isEnabled(); };
    tap(inRow(Reward, "m_pBtnGet"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("2936: 05000000 00000000"));

    // The result names mail 5 at offset 8 and carries a 1 at offset 16. It changes the stored mail
    // but does not refill the row, so the button stays enabled.
    server.deliver(serverFrame(2937, 24).i64(8, 5).u8(16, 1));
    EXPECT_TRUE(EmailDataManager::singleton()->getRewardEmailDataByIdx(0)->isClaimed);
    EXPECT_TRUE(claimable());

    server.deliver(reward(5).u8(121, /*claimed*/ 1));
    EXPECT_FALSE(claimable());
}

TEST_F(MailBoxTest, TheTutorialFindsAReplayButtonOnlyWhileItIsThere)
{
    open(Battle);
    server.deliver(battleReport(0));
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    EXPECT_TRUE(box->getController(node, parent, "cell", 0, x, y));
    EXPECT_EQ(node, inRow(Battle, "m_pBtnPlay").node());
    // Only one report was delivered, so there is no cell 1 to find.
    EXPECT_FALSE(box->getController(node, parent, "cell", 1, x, y));

    box->closeUI(true);
    advance();
    EXPECT_TRUE(box->getRootNode()) << "it always closes with the animation";
    // The dialog's nodes are still there while it closes, but the lookup must already refuse them.
    EXPECT_FALSE(box->getController(node, parent, "cell", 0, x, y));
}

// Each is of another kind than the row fills: they keep what their layout shows.
TEST_F(MailBoxTest, AReportRowFillsOnlyMembersOfTheirOwnKind)
{
    // The player's name is a bitmap-font label here and the other texts are TTF ones, each the
    // opposite of what the row writes to.
    m_content.write("resource/ui/mail_box_cell_log.ccbi", R"(<layout><CUILayer size="800,100">
        <label name="m_pTextPlayerName" text="mail_box_amount"/>
        <label name="m_pImgStarIcon1" text="mail_box_amount"/>
        <CCLabelTTF name="m_pTextPower" text="mail_box_amount" fontSize="20"/>
        <CCLabelTTF name="m_pTextDamagePer" text="mail_box_amount" fontSize="20"/>
        <CCLabelTTF name="m_pTextBattleTime" text="mail_box_amount" fontSize="20"/>
        <CCLabelTTF name="m_pTextMoney" text="mail_box_amount" fontSize="20"/>
        <CCLabelTTF name="m_pTextMailDefResult" text="mail_box_amount" fontSize="20"/>
    </CUILayer></layout>)");
    open(Battle);
    server.deliver(battleReport(0).i32(36, 57).i32(40, 150).text(72, 32, "Bob"));
    for (const char* name : {"m_pTextPlayerName", "m_pTextPower", "m_pTextDamagePer", "m_pTextBattleTime",
                             "m_pTextMoney", "m_pTextMailDefResult"})
        EXPECT_EQ(inRow(Battle, name).text(), "mail_box_amount") << name;
    // The report has no stars, so a sprite under this name would have been hidden.
    EXPECT_TRUE(inRow(Battle, "m_pImgStarIcon1").isVisible());
}

TEST_F(MailBoxTest, ARewardRowFillsOnlyLabelsOfTheirOwnKind)
{
    m_content.write("resource/ui/mail_box_cell_reward.ccbi", R"(<layout><CUILayer size="800,100">
        <label name="m_pTextTitle" text="mail_box_amount"/>
        <label name="m_pTextContent" text="mail_box_amount"/>
        <CCLabelTTF name="m_pTextReward1" text="mail_box_amount" fontSize="20"/>
        <CCNode name="m_pLayerIcon_1">
            <CCLabelTTF name="m_pTextItemNum_1" text="mail_box_item_count" fontSize="20"/>
        </CCNode>
    </CUILayer></layout>)");
    open(Reward);
    // The frame has a text for the title and one for the content, so unchanged labels show that
    // the row passed them over and not that there was nothing to write.
    server.deliver(reward(5).u8(128, 2).i32(132, 70).i32(144, 1).i32(156, 4).text(168, 64, "Hi").text(232, 512, "a"));
    for (const char* name : {"m_pTextTitle", "m_pTextContent", "m_pTextReward1"})
        EXPECT_EQ(inRow(Reward, name).text(), "mail_box_amount") << name;
    EXPECT_EQ(inRow(Reward, "m_pTextItemNum_1").text(), "mail_box_item_count");
}

// Only a result of 1 is a win.
TEST_F(MailBoxTest, AnArenaReportShowsItsSignedFiguresAndAWinOnlyForResultOne)
{
    open(Arena);
    // 2 is among the results to show that a value other than zero is not enough for a win.
    for (int result : {1, 0, 2})
    {
        // The record takes 64 bytes after the first 8, so the 32 bytes of the name, from 40 to 72,
        // close the frame.
        server.deliver(serverFrame(2717, 8 + 64)
                           .u8(4, 1)
                           .i16(8, /*cups*/ -3)
                           .i16(10, result)
                           .i16(12, /*gold*/ -40)
                           .i16(14, /*elixir*/ 7)
                           .i32(16, /*power*/ 1234)
                           .i64(24, engine::Clock::wallSeconds())
                           .i64(32, /*id*/ 77)
                           .text(40, 32, "Ann"));
        // Asks for the redraw directly, so that the row read below shows the result of this pass.
        box->onShowEmailData();
        EXPECT_EQ(inRow(Arena, "m_pImgWarResultWin").isVisible(), result == 1) << result;
        EXPECT_EQ(inRow(Arena, "m_pImgWarResultFail").isVisible(), result != 1) << result;
    }
    // Negative figures keep their minus, and a positive one gets no plus.
    EXPECT_EQ(inRow(Arena, "m_pTextCup").text(), "-3");
    EXPECT_EQ(inRow(Arena, "m_pTextMoney").text(), "-40");
    EXPECT_EQ(inRow(Arena, "m_pTextMagic").text(), "7");
    EXPECT_EQ(inRow(Arena, "m_pTextPower").text(), "1234");
    EXPECT_EQ(inRow(Arena, "m_pTextPlayerName").text(), "Ann");
}
