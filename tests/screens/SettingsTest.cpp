/*
 * Drives the settings dialog and the account list by taps and direct calls, then checks what comes
 * out: links handed to the fake Java side, requests caught by the fake server, and where nodes
 * stand. The screens are singletons and take time to open and close, so the tests call settle()
 * before they rely on the result.
 */
#include "Engine/base/Director.h"
#include "Engine/base/Log.h"
#include "Engine/layout/Layout.h"
#include "core/audio/AudioManager.h"
#include "data/settings/UrlConfig.h"
#include "platform/account/AuthManager.h"
#include "screens/settings/GoogleAccountCellUI.h"
#include "screens/settings/GoogleAccountUI.h"
#include "screens/settings/SystemSettingUI.h"
#include "support/FakeJava.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using namespace testing;

namespace
{
class SettingsTest : public UITest
{
protected:
    SettingsTest()
    {
        UrlConfig::singleton()->loadConfig();
        // The key and the device name both hold characters that would break a query string if they
        // were passed on raw.
        AuthManager::singleton()->SetAccessKey("k&y");
        java.answer("getDeviceInfo", "Pixel 7 & Co");
        settings = SystemSettingUI::singleton();
        settings->showUI(true);
        settle();
        // Calls made while the dialog opened are dropped, so a test sees just those its own taps
        // cause.
        java.takeCalls();
    }

    FakeJava java;
    FakeServer server;
    SystemSettingUI* settings = nullptr;
};
} // namespace

// Values from the device and the account go into the configured pattern encoded, in its order.
TEST_F(SettingsTest, TheFeedbackPageGetsEveryValueEncoded)
{
    tap("setting", "m_pBtnCoupleback");
    // The device name changes twice: "Pixel 7 & Co" becomes "Pixel7&amp;Co", then percent encoding
    // turns & into %26 and ; into %3B. The key just has its & encoded.
    EXPECT_THAT(java.takeCalls(),
                Contains("url.openUrl(http://support.example/feedback?key=k%26y&device=Pixel7%26amp%3BCo"
                         "&version=1.2.0&lang=2)"));
    settle();
    EXPECT_FALSE(isOpen("setting"));
}

TEST_F(SettingsTest, EachSwitchTellsTheServer)
{
    tap("setting", "m_pBtnMusic");
    tap("setting", "m_pBtnMusic");
    tap("setting", "m_pBtnSound");
    // After the request number come two integers, low byte first: 3 for music or 2 for sound, then
    // the new state. Music goes off and on again, so it ends on, while the effects stay off.
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("1120: 03000000 00000000", "1120: 03000000 01000000", "1120: 02000000 00000000"));
    EXPECT_TRUE(AudioManager::singleton()->isMusicOn());
    EXPECT_FALSE(AudioManager::singleton()->areEffectsOn());
}

// A menu that would stand past the window's right edge ends at it.
TEST_F(SettingsTest, AMenuStaysInsideTheWindow)
{
    // The sample layout keeps its menus clear of the edge, so the button is moved up to it.
    engine::Node* help = member("setting", "m_pBtnHelp").node();
    ASSERT_TRUE(help);
    // A node that ignores its anchor is placed by its lower left corner, so its anchor counts as
    // 0.
    const float anchorX = help->isIgnoreAnchorPointForPosition() ? 0 : help->getAnchorPoint().x;
    // Positions are relative to the parent, so the window's edge is converted into the parent's
    // space first.
    const float edge = help->getParent()->convertToNodeSpace({engine::Director::shared().getWinSize().width, 0}).x;
    // The part right of the anchor is width * (1 - anchorX): a button 100 wide anchored at 0.5 is
    // put 50 short of the edge.
    help->setPositionX(edge - help->getContentSize().width * (1 - anchorX));
    tap("setting", "m_pBtnHelp");
    const engine::Node* menu = settings->getRootNode()->getChildByTag(SystemSettingUI::SC_MENU_UI_TAG);
    ASSERT_TRUE(menu);
    const engine::Point corner = menu->convertToWorldSpace({menu->getContentSize().width, 0});
    EXPECT_NEAR(corner.x, engine::Director::shared().getWinSize().width, 0.5);

    // Another control's menu takes its place.
    tap("setting", "m_pBtnOther");
    // The old menu may be destroyed by now, so its pointer is compared but must not be followed.
    EXPECT_NE(settings->getRootNode()->getChildByTag(SystemSettingUI::SC_MENU_UI_TAG), menu);
}

TEST_F(SettingsTest, TheAccountListIsCutAtEachHash)
{
    GoogleAccountUI* accounts = GoogleAccountUI::singleton();
    // Empty names are kept wherever they fall, so two hashes give three names. The empty text is
    // the exception: it gives no names, not one empty name.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a#b", {"a", "b"}}, {"a#b#", {"a", "b", ""}}, {"#a", {"", "a"}}, {"a##b", {"a", "", "b"}}, {"", {}}};
    for (const auto& [text, names] : cases)
    {
        accounts->setAccountInfos(text);
        EXPECT_EQ(accounts->getAccountNames(), names) << text;
    }
}

TEST_F(SettingsTest, AccountRowsStandCentredInTheirCellsAndStayWhileTheScreenCloses)
{
    GoogleAccountUI* accounts = GoogleAccountUI::singleton();
    accounts->setAccountInfos("a#b");
    accounts->showGoogleUI(ACCOUNT_TYPE::Bind);
    settle();
    engine::Node* holder = member("binding_account", "m_pLayerListView").node();
    ASSERT_EQ(holder->getChildrenCount(), 1);
    // Casting to a reference throws if the child is no table, so the test can't run on with a bad
    // pointer.
    auto& list = dynamic_cast<CUITableView&>(*holder->getChildren().at(0));
    // The list is 568 wide and a row of the sample layout 78 high.
    const engine::Node* row = list.cellAtIndex(1)->getChildByTag(1);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(row->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // Half of 568 by 78, which puts the row's centre on the cell's centre.
    EXPECT_EQ(row->getPosition(), engine::Point(284, 39));
    // A row made for a parent stands over it at z-order 200.
    const engine::Ref<engine::Node> parent = engine::make<engine::Node>();
    const GoogleAccountCellUI* made = GoogleAccountCellUI::createGoogleAccountCell(parent.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getParent(), parent.get());
    EXPECT_EQ(made->getZOrder(), 200);

    // Closing resets the selection from 1 to 0 at once, but the nodes live on until the animation
    // ends, and the list must still hand out cells during that time. One frame is too short for
    // the animation to finish.
    accounts->setSelectAccount(1);
    accounts->closeUI(true);
    EXPECT_EQ(accounts->getSelectAccount(), 0);
    advance();
    EXPECT_TRUE(accounts->getRootNode()) << "it always closes with the animation";
    EXPECT_EQ(holder->getChildrenCount(), 1);
    EXPECT_NE(list.cellAtIndex(0), nullptr);
    settle();
    EXPECT_FALSE(isOpen("binding_account"));
}

TEST_F(SettingsTest, AnAccountLayoutWithoutItsCloseButtonSaysSo)
{
    const char* said = "m_pBtnClose is nil value, binded call back function failed";
    // Recording has to start before the screen opens, since the message is logged while it is
    // being set up.
    engine::recordLog();
    GoogleAccountUI* accounts = GoogleAccountUI::singleton();
    accounts->setAccountInfos("a#b");
    accounts->showGoogleUI(ACCOUNT_TYPE::Bind);
    settle();
    // Checked before the layout changes, so that the message found later must come from the
    // missing button.
    EXPECT_FALSE(engine::logContains(said)) << "the sample layout has its close button";
    accounts->closeUI(false);
    settle();

    m_content.write("resource/ui/binding_account.ccbi",
                    R"(<layout><CUILayer size="100%,100%"><CUILayer name="m_pLayerListView" size="568,340"/>)"
                    "</CUILayer></layout>");
    // Layouts already loaded are dropped, or the second opening could still be built from the one
    // with the button.
    engine::Layout::forgetAll();
    accounts->showGoogleUI(ACCOUNT_TYPE::Switch);
    settle();
    EXPECT_TRUE(isOpen("binding_account")) << "it opens all the same";
    EXPECT_TRUE(engine::logContains(said));
}
