/*
 * Launches the game with fake Java and server ends and checks the login screen, the wait overlay
 * and the dialog for naming a role. Input goes through the engine's touch, key and text
 * dispatchers, so a tap reaches whatever lies at that point, as it would in play. Time moves only
 * through frame and run, and some effects of a server frame show at the next game frame, not on
 * delivery. Layouts and Java answers that a test replaces are set before the launch.
 */
#include "Engine/input/Ime.h"
#include "Engine/input/Keypad.h"
#include "Engine/input/TouchDispatcher.h"
#include "core/app/GameLogic.h"
#include "data/settings/UrlConfig.h"
#include "player/Player.h"
#include "screens/login/CreateRoleUI.h"
#include "screens/login/LoadingUI.h"
#include "screens/login/LoginUI.h"
#include "screens/notices/CAnnounceUI.h"
#include "support/Hex.h"
#include "support/LaunchedGame.h"
#include "ui/TipUIMgr.h"
#include "ui/frames/FrameManager.h"

namespace
{
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Touches the centre of the widget's bounds in world coordinates. The assertion leaves just this
// function, so after a missing widget the calling test still goes on, already marked as failed.
void tap(const Widget& widget)
{
    ASSERT_TRUE(widget);
    const engine::Point centre = widget.node()->worldBoundingBox().centre();
    engine::TouchDispatcher::shared().touchBegan(0, centre);
    engine::TouchDispatcher::shared().touchEnded(0, centre);
}

using FirstScreen = LaunchedGame;

TEST_F(FirstScreen, StaysThroughShowsReloadsAndTheBackKey)
{
    launchConnected();
    LoginUI* login = LoginUI::singleton();
    // A weak reference does not keep the tree alive, so the comparison at the end fails if the
    // screen was torn down and built again.
    const engine::WeakRef<engine::Node> tree = login->getRootNode();

    login->showUI(false);
    GameLogic::singleton()->ReloadGame();
    engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
    run(1s);

    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->getRootNode(), tree.get());
}

TEST_F(FirstScreen, ShowsThePercentageInEitherModeAndStaysInLoadingModeBackAtTheFirstState)
{
    launchConnected();
    LoginUI* login = LoginUI::singleton();
    // The fraction is cut off, not rounded: 37.9 shows as 37%.
    login->onSetLoadPercent(37.9f);
    EXPECT_EQ(login->member("m_pTextPro").text(), "37%");

    FrameManager::singleton()->SetGameState(E_Game_State::Loading);
    login->onSetLoadPercent(100);
    // Going back to the login state must not undo the loading mode: the percentage and the hint
    // stay, and the status line stays hidden.
    FrameManager::singleton()->SetGameState(E_Game_State::Login);
    EXPECT_EQ(login->member("m_pTextPro").text(), "100%");
    EXPECT_TRUE(login->member("m_pTextPro").isVisible());
    EXPECT_TRUE(login->member("m_pTextLoginHint").isVisible());
    EXPECT_FALSE(login->member("m_pTextLoginInfo").isVisible());
}

TEST_F(FirstScreen, LeavesALabelOfAnotherKindAsTheLayoutHasIt)
{
    // CCLabelTTF is not the kind of label that the screen fills, so texts set from code must pass
    // these three by without an error.
    m_content.write("resource/ui/login.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextPro" text="Layout percent" fontSize="20"/>
        <CCLabelTTF name="m_pTextLoginInfo" text="Layout status" fontSize="20"/>
        <CCLabelTTF name="m_pTextLoginHint" text="Layout tip" fontSize="20"/>
    </CUILayer></layout>)");
    launchConnected();
    LoginUI* login = LoginUI::singleton();
    login->setLoginTips("l_login_info_500");
    login->onSetLoadPercent(50);

    for (const auto& [name, text] : {std::pair{"m_pTextPro", "Layout percent"},
                                     {"m_pTextLoginInfo", "Layout status"},
                                     {"m_pTextLoginHint", "Layout tip"}})
    {
        EXPECT_EQ(login->member(name).text(), text) << name;
        EXPECT_TRUE(login->member(name).isVisible()) << name;
    }
    // With its usual label the status line is hidden in loading mode; one of another kind is left
    // visible.
    login->onEnterLoading();
    EXPECT_TRUE(login->member("m_pTextLoginInfo").isVisible());
    EXPECT_EQ(login->member("m_pTextLoginHint").text(), "Layout tip");
}

TEST_F(FirstScreen, TheSupportLinkNamesTheAccountAndTheDevice)
{
    // The ampersand shows how the device is escaped. It becomes &amp; in the address, while the
    // player's name is percent-encoded: the space as %20, & as %26 and % as %25.
    m_java.answer("getDeviceInfo", "Tab&Co");
    launchConnected();
    GetMainPlayer()->SetName("a b&%n");
    frame();

    tap(LoginUI::singleton()->member("m_pBtnChat"));

    EXPECT_THAT(m_java.takeCalls(),
                Contains(EndsWith("openUrl(chat?k=secret&u=4328719365&n=a%20b%26%25n&d=Tab&amp;Co)")));
}

// The support link has room for 1023 characters and the notice's forum address for 511; the rest is cut off.
TEST_F(FirstScreen, TheSupportAndForumAddressesAreCutToTheirRoom)
{
    launchConnected();
    // The key's place comes after 2000 letters, beyond the cut, so the address opened holds
    // nothing but the letter.
    g_strLiveChatSupportUrl = std::string(2000, 'c') + "?k=%s";
    g_strForumUrl = std::string(2000, 'f') + "?k=%s";
    const auto openedAddress = [this] {
        // Taking the calls empties the record, so the second check cannot find the first address.
        // The 9 is the eight characters of "openUrl(" and the closing bracket.
        for (const std::string& call : m_java.takeCalls())
            if (const size_t at = call.find("openUrl("); at != std::string::npos)
                return call.substr(at + 8, call.size() - at - 9);
        return std::string();
    };

    tap(LoginUI::singleton()->member("m_pBtnChat"));
    EXPECT_EQ(openedAddress(), std::string(1023, 'c'));

    LoginUI::singleton()->closeUI(true);
    CAnnounceUI::singleton()->show(eAnnounceType::Maintenance);
    run(1s);
    tap(CAnnounceUI::singleton()->member("m_pBtnForum"));
    EXPECT_EQ(openedAddress(), std::string(511, 'f'));
}

class WaitOverlay : public LaunchedGame
{
protected:
    WaitOverlay() { launchConnected(); }

    // Members are initialised before the constructor's body, so this reference is bound before the
    // game is launched and relies on the launch keeping the same overlay.
    LoadingUI& m_overlay = *LoadingUI::singleton();
};

TEST_F(WaitOverlay, GivesUpThirtySecondsAfterItsLastStart)
{
    m_overlay.playStart();
    frame(20s);
    // The second start begins the thirty seconds anew: 49 seconds after the first start, but 29
    // after this one, the overlay still shows.
    m_overlay.playStart();
    frame(29s);
    EXPECT_TRUE(m_overlay.isVisible());

    frame(1s);
    EXPECT_FALSE(m_overlay.isVisible());
    EXPECT_EQ(alertText(), textOf("error_36"));
}

TEST_F(WaitOverlay, EndsQuietlyByTheBackKeyOrTheAwaitedReply)
{
    m_overlay.playStart();
    frame();
    engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
    // Waiting beyond thirty seconds proves that the ended wait raises no alert later.
    frame(31s);

    m_overlay.playStart(MsgId::ChargeSucceeded);
    m_overlay.playStart(MsgId::HeartbeatReply);
    // After both starts, frame 1007 does not end the wait but 1004 does, and then at the next game
    // frame, which is why the overlay is still visible right after the delivery.
    m_server->deliver(serverFrame(1007));
    frame();
    m_server->deliver(serverFrame(1004));
    EXPECT_TRUE(m_overlay.isVisible());
    frame();
    EXPECT_FALSE(m_overlay.isVisible());

    frame(31s);
    EXPECT_EQ(alertText(), "");
}

class NameDialog : public LaunchedGame
{
protected:
    NameDialog()
    {
        enterCity();
        m_dialog.showUI(true);
        frame();
        m_server->takeRequests();
        // Tapping the name's layer gives the text field the input; text typed through the
        // dispatcher would not reach it otherwise.
        tap(m_dialog.member("m_pLayerIntitle"));
    }

    static void type(const std::string& text) { engine::ImeDispatcher::shared().insertText(text); }
    std::string name() const { return m_dialog.member("m_pTextIntitle").as<CUITextEditor>()->getString(); }
    // Needs at least one tip on show, because back() has no defined result on an empty list.
    static std::string lastTip() { return TipUIMgr::singleton()->standingTips().back(); }

    CreateRoleUI& m_dialog = *CreateRoleUI::singleton();
};

TEST_F(NameDialog, CountsCharactersButSendsWholeOnesWithin32Bytes)
{
    // The field takes 12 characters and refuses as a whole an insertion that would exceed them: 10
    // + 3 is too many, 10 + 2 fits, and then one more does not.
    type("€€€€€€€€€€");
    type("abc");
    type("€€");
    type("a");
    EXPECT_EQ(name(), "€€€€€€€€€€€€");

    tap(m_dialog.member("m_pBtnEnter"));
    // A euro sign takes three bytes in UTF-8, so ten make 30 and an eleventh would pass 32. Of the
    // ten zero bytes, two fill up the name. The first two words are the bytes of 4328719365, the
    // number in the support link, lowest first.
    EXPECT_THAT(m_server->takeRequests(),
                ElementsAre("1000: 05040302 01000000 " + toHex("€€€€€€€€€€" + std::string(10, '\0'))));
}

TEST_F(NameDialog, StaysOpenUntilANameIsAccepted)
{
    // An empty name is turned down by the dialog itself, without a request.
    tap(m_dialog.member("m_pBtnEnter"));
    EXPECT_EQ(lastTip(), textOf("o_found_e_2"));
    EXPECT_THAT(m_server->takeRequests(), testing::IsEmpty());

    m_server->deliver(serverFrame(1001, 52).u8(16, 3));
    EXPECT_EQ(lastTip(), textOf("o_found_e_3"));
    // A result without a text of its own, such as 200, falls back to the general one.
    m_server->deliver(serverFrame(1001, 52).u8(16, 200));
    EXPECT_EQ(lastTip(), textOf("o_found_e_1"));
    EXPECT_TRUE(m_dialog.isVisible());

    // No name was typed, so the player's name can come only from the reply, which holds it in the
    // 32 bytes from offset 20.
    m_server->deliver(serverFrame(1001, 52).text(20, 32, "Rowan"));
    EXPECT_STREQ(GetMainPlayer()->GetName(), "Rowan");
    EXPECT_FALSE(m_dialog.isVisible());
}
} // namespace
