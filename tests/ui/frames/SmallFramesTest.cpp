// The older message, create-role, settings, language, invite and shade frames on layouts of the test.

#include "OlderFrameTest.h"
#include "core/app/Language.h"
#include "data/legacy/StaticDB.h"
#include "data/settings/UrlConfig.h"
#include "net/MessageReader.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "support/FakeJava.h"
#include "support/FakeServer.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/AlertFrame.h"
#include "ui/frames/CreateRoleFrame.h"
#include "ui/frames/InviteFrame.h"
#include "ui/frames/LangFrame.h"
#include "ui/frames/MsgInfoFrame.h"
#include "ui/frames/SettingFrame.h"
#include "ui/frames/ShadeFrame.h"

using testing::ElementsAre;

namespace
{

// The three tip labels state no Y, so the message frame places them itself. Only the third states
// a colour, which the first test then expects on all three lines.
constexpr const char* kMessages = R"(<Layout Name="msg" W="1024" H="768">
    <Canvas Name="MsgInfoCanvas" W="600" H="90" X="212" Y="300">
        <Label Name="TipLabel_1" W="600" H="30" FSize="20"/>
        <Label Name="TipLabel_2" W="600" H="30" FSize="20"/>
        <Label Name="TipLabel_3" W="600" H="30" FSize="20" Color="255,200,0"/>
    </Canvas>
    <Canvas Name="BulletinCanvas" W="800" H="40" X="112" Top="0">
        <ListBox Name="InfoListBox" W="800" H="40" ScrollViewDir="0">
            <Template Name="Row" W="800" H="40"><Label Name="LabelBulletin" W="400" H="40" FSize="20"/></Template>
        </ListBox>
    </Canvas>
</Layout>)";

// Keeps a shown message frame behind g_pMsgInfoFrame for the length of a test, because other
// frames report to the player through that global: the create-role test reads its complaint from
// this frame. The text table is filled before that frame is shown, so the captions are there at
// the first lookup.
class SmallFramesTest : public OlderFrameTest
{
protected:
    SmallFramesTest()
    {
        for (const auto& [id, text] : std::initializer_list<std::pair<unsigned, const char*>>{{1, "OK"},
                                                                                              {70, "Your name"},
                                                                                              {71, "Enter a name"},
                                                                                              {1701, "Settings"},
                                                                                              {34074, "Forum"},
                                                                                              {34096, "Bind"},
                                                                                              {34098, "Change"},
                                                                                              {34110, "Guest"},
                                                                                              {36047, "Invite"}})
            StaticDB::singleton()->AddTextInfo(id, text);
        messages.Show();
        g_pMsgInfoFrame = &messages;
        advance();
    }
    // This body runs before the member messages is destroyed, so the global is cleared while the
    // frame still exists and is not left pointing at a dead one.
    ~SmallFramesTest() override { g_pMsgInfoFrame = nullptr; }

    WithLayout<MsgInfoFrame> messages{addFrame("MsgInfo.xml", kMessages)};
};

// Four messages meet three labels. The newest stands at y 0 and the older ones 30 apart above it:
// four at 0, three at 30, two at 60. A label keeps its text and moves, which is why TipLabel_1
// ends with the fourth message.
TEST_F(SmallFramesTest, EachMessageTakesTheOldestLineAndPushesTheOthersUp)
{
    for (const char* text : {"one", "two", "three", "four"})
        messages.ShowMsg(text);
    std::vector<std::pair<std::string, float>> lines;
    for (int n = 1; n <= 3; ++n)
    {
        const auto* label = messages.control<D_Label>("MsgInfoCanvas.TipLabel_" + std::to_string(n));
        lines.emplace_back(label->GetText(), label->getPositionY());
        EXPECT_EQ(label->GetColor(), (engine::Color3{255, 200, 0}));
    }
    // The first line held "one" and took "four".
    EXPECT_THAT(lines, ElementsAre(std::pair("four", 0.0f), std::pair("two", 60.0f), std::pair("three", 30.0f)));

    messages.Close();
    messages.Show();
    EXPECT_EQ(messages.text("MsgInfoCanvas.TipLabel_1"), "");
}

// A pass carries the label by the strip's width plus the text's own width in a time of 30, so it
// enters at x 800 and leaves fully past x 0. Two passes end at 60, and the checks at 15, 31 and 61
// fall in the first pass, in the second and after the last.
TEST_F(SmallFramesTest, ABulletinScrollsItsPassesAndAnEmptyOneStopsIt)
{
    const D_Control* strip = messages.control("BulletinCanvas");
    // The test appends no row: Data(0) is one the message frame made itself.
    const auto* label = static_cast<D_Label*>(
        messages.control<D_ListBox>("BulletinCanvas.InfoListBox")->Data(0)->GetControl("LabelBulletin"));
    EXPECT_FALSE(strip->isVisible());

    // The server's bulletin runs twice, from the right edge of the strip past its left edge.
    GetMainPlayer()->Server_RespGmBulletin(serverFrame(1, 4 + 8).text(4, 8, "Welcome").data());
    EXPECT_EQ(label->GetText(), "Welcome");
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(label->getPositionX(), 800);
    advance(15);
    // The text width is taken from the label because it depends on the font. Half of the whole
    // distance is gone at 15.
    const float halfway = 800 - (800 + label->getFontContentSize().width) / 2;
    EXPECT_NEAR(label->getPositionX(), halfway, 2);
    // Time 15 + 16 = 31 is 1 into the second pass, so the label has started over from 800 and
    // covered one thirtieth of the distance.
    advance(16);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_NEAR(label->getPositionX(), 800 - (800 + label->getFontContentSize().width) / 30, 2) << "the second pass";
    advance(30);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(messages.IsBulletinPlaying());

    messages.ShowBulletin("Again", 5);
    // 10 is a third of a pass, so the label is caught in mid-run and the stop below cannot be
    // confused with a natural end.
    advance(10);
    const float stopped = label->getPositionX();
    messages.ShowBulletin("", 5);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(messages.GetBulletinTimes(), 0);
    advance(5);
    EXPECT_EQ(label->getPositionX(), stopped);
}

TEST_F(SmallFramesTest, TheCreateRoleFrameSendsTheNameCutToItsFieldAndAsksForOneWhenEmpty)
{
    constexpr const char* kLayout = R"(<Layout Name="createRole" W="600" H="300">
        <Canvas Name="CanvasMain" W="600" H="300">
            <Label Name="TxtLabel" W="600" H="60" Y="220" FSize="24"/>
            <EditBox Name="NameEditBox" W="400" H="50" X="100" Y="120"/>
            <Canvas Name="CanvsOK" W="200" H="60" X="200" Y="20" Touch="1"><Label Name="Label" W="200" H="60"/></Canvas>
        </Canvas>
    </Layout>)";
    FakeServer server;
    // The id needs 33 bits, so a request that carried it through a 32-bit value would fail the i64
    // check below.
    GetMainPlayer()->SetUserId(0x123456789);
    WithLayout<CreateRoleFrame> frame(addFrame("createRole.xml", kLayout));
    frame.Show();
    advance(0.5f);
    // The 600 x 300 frame is centred across a screen of 1024 x 768, (1024 - 600) / 2 = 212, and
    // stands near its top: y grows upwards, so 768 - 448 - 300 = 20 stay free above it.
    EXPECT_EQ(frame.layout()->GetPosition(), engine::Point(212, 448));
    EXPECT_EQ(frame.text("CanvasMain.TxtLabel"), "Your name");
    EXPECT_EQ(frame.text("CanvasMain.CanvsOK.Label"), "OK");

    tapControl(frame.control("CanvasMain.CanvsOK"));
    EXPECT_TRUE(server.takeFrames().empty());
    EXPECT_EQ(messages.text("MsgInfoCanvas.TipLabel_1"), "Enter a name");

    // 37 characters for a field of 32, so the request keeps the name up to the K of Keeper.
    const std::string name = "Sir Reginald of the Long Name, Keeper";
    frame.control<D_EditBox>("CanvasMain.NameEditBox")->SetText(name.c_str());
    tapControl(frame.control("CanvasMain.CanvsOK"));
    const std::vector<std::string> frames = server.takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    const MessageReader request(frames[0].data());
    // The parts add up to the size: 8 bytes ahead of the id, with the number 1000 at offset 2,
    // then 8 of user id, 32 of name and 8 zero bytes give 56. The name fills its field to the last
    // byte, so there is no terminator inside it.
    EXPECT_EQ(request.size(), 56u);
    EXPECT_EQ(request.u16(2), 1000);
    EXPECT_EQ(request.i64(8), 0x123456789);
    EXPECT_EQ(request.bytes(16, 32), name.substr(0, 32));
    EXPECT_EQ(request.bytes(48, 8), std::string(8, '\0'));
}

// The settings page with every row, and the account page.
std::string settingsLayout(const std::string& skip = {})
{
    std::string rows;
    int y = 0;
    for (const char* name : {"ForumCanvs", "EmailCanvs", "MusicCanvs", "SoundCanvs", "LangCanvs", "LiveSupportCanvs",
                             "TermsServiceCanvs", "PrivacyPalicyCanvs", "SubMitBugCanvs", "GCMCanvs"})
    {
        // The position is advanced further down, inside the row's text, so a skipped row leaves no
        // gap: without EmailCanvs, MusicCanvs moves from 135 to 90.
        if (name == skip)
            continue;
        // The rows share one set of children, whether or not a row needs them all. The leading
        // std::string is needed because two character pointers cannot be added with +.
        rows += std::string(R"(<Canvas Name=")") + name + R"(" W="300" H="40" Y=")" + std::to_string(y += 45) +
                R"(" Touch="1"><Label Name="TxtLabel" W="200" H="40"/><Label Name="LangLabel" W="100" H="40" X="200"/>
                <Canvas Name="BtnCanvs" W="60" H="40" X="240" Touch="1"/></Canvas>)";
    }
    std::string menu;
    for (int n = 1; n <= 4; ++n)
        menu += R"(<Canvas Name="Canvas_)" + std::to_string(n) + R"(" W="200" H="40" Y=")" + std::to_string(n * 45) +
                R"(" Touch="1"><Label Name="Label" W="200" H="40"/></Canvas>)";
    return R"(<Layout Name="setting" W="800" H="600">
        <Label Name="TitleLabel" W="300" H="40" X="250" Top="10" FSize="24"/>
        <Image Name="CloseImg" W="50" H="50" Right="0" Top="0" Touch="1"/>
        <Image Name="BackImg" W="50" H="50" Top="0" Touch="1"/>
        <Canvas Name="MainCanvas" W="800" H="540">)" +
           rows + R"(
            <Canvas Name="QuvCanvs" W="400" H="100" X="400">
                <Label Name="IdLabel" W="200" H="30"/>
                <Canvas Name="BindCanvs" W="200" H="40" Y="40" Touch="1"><Label Name="TxtLabel" W="200" H="40"/></Canvas>
                <Canvas Name="ChangeCanvs" W="200" H="40" X="200" Y="40" Touch="1"><Label Name="TxtLabel" W="200" H="40"/></Canvas>
            </Canvas>
        </Canvas>
        <Canvas Name="CanvasEmailMenu" W="200" H="200" X="600" Y="300">)" +
           menu + R"(</Canvas>
        <Canvas Name="AccountBindCanvas" W="800" H="540">
            <ListBox Name="ListBoxAccountBind" W="600" H="400" X="100" ScrollViewDir="1">
                <Template Name="Row" W="600" H="60">
                    <Canvas Name="ItemCanvas" W="600" H="60" Touch="1"/><Label Name="LabelName" W="600" H="60"/>
                </Template>
            </ListBox>
        </Canvas>
    </Layout>)";
}

TEST_F(SmallFramesTest, SettingsRowsShowWhatTheLanguageOffers)
{
    // What the page offers per language number: 2 shows the three kinds of row, 1 lacks live
    // support, 7 lacks them all. The accounts flag stands for both the bind and the change button,
    // which come and go together in these cases.
    struct Case
    {
        char language;
        bool liveSupport, privacy, accounts;
    };
    for (const Case& edition : {Case{2, true, true, true}, Case{1, false, true, true}, Case{7, false, false, false}})
    {
        g_Lang = edition.language;
        WithLayout<SettingFrame> settings(addFrame("setting.xml", settingsLayout()));
        settings.Show();
        // g_Lang holds the number itself, and streaming a char of value 2 or 7 would put a control
        // character into the failure message, hence the digits as text.
        const char* language = edition.language == 7 ? "7" : edition.language == 1 ? "1" : "2";
        EXPECT_EQ(settings.shown("MainCanvas.LiveSupportCanvs"), edition.liveSupport) << language;
        EXPECT_EQ(settings.shown("MainCanvas.PrivacyPalicyCanvs"), edition.privacy) << language;
        EXPECT_EQ(settings.shown("MainCanvas.QuvCanvs.BindCanvs"), edition.accounts) << language;
        EXPECT_EQ(settings.shown("MainCanvas.QuvCanvs.ChangeCanvs"), edition.accounts) << language;
        EXPECT_FALSE(settings.shown("MainCanvas.ForumCanvs")) << "no forum address";
        EXPECT_FALSE(settings.shown("MainCanvas.EmailCanvs"));
        EXPECT_FALSE(settings.shown("MainCanvas.GCMCanvs"));
        // Hidden rows still get their captions: the forum row is not shown, yet its label is
        // filled.
        EXPECT_EQ(settings.text("MainCanvas.ForumCanvs.TxtLabel"), "Forum");
        EXPECT_EQ(settings.text("MainCanvas.QuvCanvs.BindCanvs.TxtLabel"), "Bind");
    }
    g_Lang = 2;

    // Binding ends at the first missing row: the rows after the e-mail row keep their layout.
    g_Lang = 7;
    // Language 7 hides the privacy row in the full layout above. Here it stays visible because
    // binding stops at the absent EmailCanvs, before it gets to the privacy row. The support menu
    // is bound all the same, as the tag on Canvas_4 shows: the layout gives it none.
    WithLayout<SettingFrame> partial(addFrame("setting_partial.xml", settingsLayout("EmailCanvs")));
    partial.Show();
    EXPECT_TRUE(partial.shown("MainCanvas.PrivacyPalicyCanvs"));
    EXPECT_EQ(partial.control("CanvasEmailMenu.Canvas_4")->getTag(), 3);
    // The language is a global that outlives the test, and the language list test below starts
    // from 2.
    g_Lang = 2;
}

TEST_F(SmallFramesTest, TheAccountPageListsTheDevicesAccountsAndBindsOrChangesToTheChosenOne)
{
    FakeJava java;
    // Semicolons separate the accounts; the double one in the middle must not turn into a blank
    // row, so two names are expected.
    java.answer("getGmail", std::string("ann@mail;;bob@mail"));
    WithLayout<SettingFrame> settings(addFrame("setting.xml", settingsLayout()));
    settings.Show();
    EXPECT_EQ(settings.text("TitleLabel"), "");
    settings.SetFrameTab(E_SettingFrameTab_Setting);
    EXPECT_EQ(settings.text("TitleLabel"), "Settings");
    EXPECT_TRUE(settings.shown("MainCanvas"));
    EXPECT_FALSE(settings.shown("BackImg"));

    auto* list = settings.control<D_ListBox>("AccountBindCanvas.ListBoxAccountBind");
    const auto names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < list->Count(); ++i)
            out.push_back(static_cast<D_Label*>(list->Data(i)->GetControl("LabelName"))->GetText());
        return out;
    };
    const auto choose = [&](int row) {
        tapControl(list->Data(row)->GetControl("ItemCanvas"));
        advance();
    };

    settings.SetFrameTab(E_SettingFrameTab_Bind);
    EXPECT_EQ(settings.text("TitleLabel"), "Bind");
    EXPECT_FALSE(settings.shown("MainCanvas"));
    EXPECT_TRUE(settings.shown("AccountBindCanvas"));
    EXPECT_TRUE(settings.shown("BackImg"));
    EXPECT_THAT(names(), ElementsAre("ann@mail", "bob@mail"));
    // Choosing a row asks first. The alert's value tells the tab, not the row: row 1 under Bind
    // gives 0, row 0 under Change gives 1. The test does not answer the alert but calls
    // DoAccountBind itself.
    choose(1);
    EXPECT_THAT(AlertFrame::singleton()->GetValues(), ElementsAre(0));
    EXPECT_EQ(AlertFrame::singleton()->GetOwner(), &settings);
    // Drops the calls recorded so far, so what is found next was made by DoAccountBind.
    java.takeCalls();
    settings.DoAccountBind();
    EXPECT_THAT(java.takeCalls(), testing::Contains("col.getGoogleToken(bob@mail)"));

    // A new tab forgets the chosen account; otherwise a choice made for binding would carry over
    // into a change.
    settings.SetFrameTab(E_SettingFrameTab_Change);
    EXPECT_EQ(settings.text("TitleLabel"), "Change");
    EXPECT_EQ(settings.GetSelectedAccount(), nullptr);
    EXPECT_THAT(names(), ElementsAre("Guest", "ann@mail", "bob@mail"));
    choose(0);
    EXPECT_THAT(AlertFrame::singleton()->GetValues(), ElementsAre(1));
    java.takeCalls();
    settings.DoAccountBind();
    EXPECT_THAT(java.takeCalls(), testing::Not(testing::Contains(testing::HasSubstr("getGoogleToken"))))
        << "the guest account needs no token";
    // Row 1 was bob@mail under Bind; with the guest in front it is ann@mail here.
    choose(1);
    AuthManager::singleton()->SetAccountOp(E_AccountOp::None); // the bind above still waits for its token
    settings.DoAccountBind();
    EXPECT_THAT(java.takeCalls(), testing::Contains("col.getGoogleToken(ann@mail)"));
}

TEST_F(SmallFramesTest, TheSupportMenuOpensTheLiveChatAndTheBindRowGoesOnceBound)
{
    FakeJava java;
    g_strLiveChatSupportUrl = "http://chat.example";
    WithLayout<SettingFrame> settings(addFrame("setting.xml", settingsLayout()));
    settings.Show();
    // ElementsAre below demands exactly one call, so those made while the frame was built and
    // shown are taken out first.
    java.takeCalls();
    tapControl(settings.control("CanvasEmailMenu.Canvas_2"));
    EXPECT_THAT(java.takeCalls(), ElementsAre("InvokeHelper.browserToJump(http://chat.example)"));

    // The call looks at the account's state: the button stays while the account is unbound and
    // goes once it is bound.
    settings.UnDisplayBindCanvs();
    EXPECT_TRUE(settings.shown("MainCanvas.QuvCanvs.BindCanvs"));
    AuthManager::singleton()->SetBound(true);
    settings.UnDisplayBindCanvs();
    EXPECT_FALSE(settings.shown("MainCanvas.QuvCanvs.BindCanvs"));
}

TEST_F(SmallFramesTest, TheLanguageListGreysTheCurrentLanguageAndATapSwitchesToAnother)
{
    constexpr const char* kLayout = R"(<Layout Name="lang" W="400" H="600">
        <Canvas Name="CloseCanvs" W="50" H="50" Right="0" Top="0" Touch="1"/>
        <ListBox Name="LangListBox" W="400" H="540" ScrollViewDir="1">
            <Template Name="Row" W="400" H="40">
                <Canvas Name="ItemCanvs" W="400" H="40" Touch="1"><Label Name="LangLabel" W="400" H="40"/></Canvas>
            </Template>
        </ListBox>
    </Layout>)";
    for (const char* picture : {LangFrame::kCurrentBackground, LangFrame::kOtherBackground})
        m_content.write(std::string("resource/") + picture, "");
    T_LangInfo french;
    french.id = 3;
    StaticDB::singleton()->AddLangInfo(french);
    WithLayout<LangFrame> languages(addFrame("lang.xml", kLayout));
    languages.Show();
    advance();
    auto* list = languages.control<D_ListBox>("LangListBox");
    ASSERT_EQ(list->Count(), LangFrame::kLanguages);
    const auto item = [&](int row) { return list->Data(row)->GetControl("ItemCanvs"); };
    std::vector<std::string> labels;
    for (int row = 0; row < 4; ++row)
    {
        labels.push_back(static_cast<D_Label*>(list->Data(row)->GetControl("ItemCanvs.LangLabel"))->GetText());
        // The tag is the language number, row + 1, and links a tap to g_Lang: row 2 carries 3.
        EXPECT_EQ(item(row)->getTag(), row + 1);
    }
    // Rows copy no text, so the others stay empty.
    EXPECT_THAT(labels, ElementsAre("CN", "EN", "FR", ""));
    // With g_Lang at 2, row 1 is the current language; it takes no touch, so it cannot be chosen
    // again.
    EXPECT_EQ(item(1)->GetBackgroundFile(), LangFrame::kCurrentBackground);
    EXPECT_FALSE(item(1)->IsTouchEnable());
    EXPECT_EQ(item(2)->GetBackgroundFile(), LangFrame::kOtherBackground);

    tapControl(item(2));
    EXPECT_EQ(g_Lang, 3);
    EXPECT_EQ(item(2)->GetBackgroundFile(), LangFrame::kCurrentBackground);
    EXPECT_FALSE(item(2)->IsTouchEnable());
    EXPECT_EQ(item(1)->GetBackgroundFile(), LangFrame::kOtherBackground);
    EXPECT_TRUE(item(1)->IsTouchEnable());

    tapControl(languages.control("CloseCanvs"));
    EXPECT_FALSE(languages.IsShow());
    g_Lang = 2;
}

TEST_F(SmallFramesTest, ClosingTheInviteFrameBringsBackItsOwner)
{
    constexpr const char* kInvite = R"(<Layout Name="invite" W="500" H="300">
        <Label Name="TitleLabel" W="300" H="40" X="100" Top="0"/>
        <Image Name="CloseImg" W="50" H="50" Right="0" Top="0" Touch="1"/>
        <EditBox Name="ContentEdit" W="400" H="100" X="50" Y="100" FSize="16"/>
        <Canvas Name="SubMitCanvas" W="200" H="60" X="150" Y="20" Touch="1"><Label Name="NumLabel" W="60" H="60"/></Canvas>
    </Layout>)";
    // The owner is shown and closed first, so it is hidden when the invite frame opens and its
    // return is the invite frame's doing.
    WithLayout<FormBase> owner(addFrame("owner.xml", R"(<Layout Name="owner" W="100" H="100"/>)"));
    owner.Show();
    owner.Close();
    WithLayout<InviteFrame> invite(addFrame("InviteFrame.xml", kInvite));
    invite.Show(&owner);
    advance(0.5f);
    EXPECT_EQ(invite.text("TitleLabel"), "Invite");
    EXPECT_EQ(invite.text("SubMitCanvas.NumLabel"), "0");
    auto* box = invite.control<D_EditBox>("ContentEdit");
    box->SetText("see you in the keep");
    invite.Close();
    invite.Show(&owner);
    EXPECT_EQ(box->GetText(), "");

    tapControl(invite.control("CloseImg"));
    EXPECT_FALSE(invite.IsShow());
    EXPECT_TRUE(owner.IsShow());
}

TEST_F(SmallFramesTest, TheShadeTakesEveryTouch)
{
    WithLayout<ShadeFrame> shade(addFrame(
        "shade.xml",
        R"(<Layout Name="shade" W="1024" H="768"><Canvas Name="CanvasMain" W="1024" H="768" Touch="1"/></Layout>)"));
    // This tap, with the shade built but not shown, reaches the map and sets the count to 1. That
    // gives the later check its meaning: two more taps, one of them near a corner, leave it at 1.
    tap({500, 500});
    EXPECT_EQ(touchesOnMap(), 1);
    shade.Show();
    advance();
    tap({500, 500});
    tap({10, 700});
    EXPECT_EQ(touchesOnMap(), 1);
}

} // namespace
