// Dialogs that say on the log when their layout has no close button, or one of another kind, and open all the same.

#include "Engine/base/Log.h"
#include "Engine/layout/Layout.h"
#include "city/CCityBuildManager.h"
#include "city/CSelfCityManager.h"
#include "city/MSG_RESP_BUILDINFO_TEMP.h"
#include "city/dialogs/research/StrategicHouseUI.h"
#include "player/Player.h"
#include "screens/activity/AchievementUI.h"
#include "screens/activity/ActivityUI.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/bag/BagUI.h"
#include "screens/bag/ItemSellUI.h"
#include "screens/rewards/BanneretUI.h"
#include "screens/rewards/GiftUI.h"
#include "screens/rewards/TokenCheckUI.h"
#include "screens/rewards/TokenShopUI.h"
#include "screens/shop/ShopBuildSubUI.h"
#include "screens/shop/ShopCurrencySubUI.h"
#include "screens/shop/ShopProtectSubUI.h"
#include "support/UITest.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace
{
// The one text expected for all rows of the table, even those whose button is named m_pCloseButton
// in the layout.
constexpr const char* kSaid = "m_pBtnClose is nil value, binded call back function failed";

// One row of the table. ValuesIn copies the rows into the test parameters, so the fields are plain
// pointers to string literals and to functions made from lambdas without captures, which stay
// valid for the whole run.
struct Screen
{
    const char* uiName;
    const char* closeButton;
    // A function instead of a pointer to the dialog, so that filling this table at program start
    // creates no singleton before a test has set up its fixture.
    CUIDialogManager* (*dialog)();
    // How a player opens it, where that is more than showing the dialog.
    void (*show)() = nullptr;
    // For dialogs that share a layout.
    const char* testName = nullptr;
};

// uiName serves both to check that the screen is open and to replace its layout, so it has to be
// the layout's own name even where several dialogs share it.
const Screen kScreens[] = {
    {"strategic_house", "m_pCloseButton", []() -> CUIDialogManager* { return StrategicHouseUI::singleton(); }},
    {"achievement", "m_pCloseButton", []() -> CUIDialogManager* { return AchievementUI::singleton(); }},
    {"activities", "m_pCloseButton", []() -> CUIDialogManager* { return ActivityUI::singleton(); }},
    {"link", "m_pCloseButton", []() -> CUIDialogManager* { return LinkExtensionUI::singleton(); }},
    {"merit_main", "m_pBtnClose", []() -> CUIDialogManager* { return BanneretUI::singleton(); }},
    {"shop_main", "m_pCloseButton", []() -> CUIDialogManager* { return ShopUI::singleton(); }},
    {"shop_main", "m_pCloseButton", []() -> CUIDialogManager* { return ShopBuildSubUI::singleton(); },
     [] {
         // The page counts what may be built against the town hall.
         CSelfCityManager& city = *GetMainPlayer()->GetCityManager();
         // A test opens its screen twice and so comes here twice; without this check the second
         // pass would add another building on the same spot.
         if (!city.getBuildManager()->getTownhall())
             city.addBuild({.position = {60, 60}, .index = 1, .type = 1, .level = 1});
         // ShopUI brings up the page, but the test closes what the row's dialog function returns,
         // here the sub-page.
         ShopUI::showSubShop(ShopConfig::EconomyPage, true);
     },
     "shopbuildings"},
    {"shop_main", "m_pCloseButton", []() -> CUIDialogManager* { return ShopCurrencySubUI::singleton(); },
     [] { ShopUI::showSubShop(ShopConfig::GemPage, true); }, "shopgems"},
    {"shop_main", "m_pCloseButton", []() -> CUIDialogManager* { return ShopProtectSubUI::singleton(); },
     [] { ShopUI::showSubShop(ShopConfig::ShieldPage, true); }, "shopshields"},
    {"first_recharge", "m_pBtnClose", []() -> CUIDialogManager* { return GiftUI::singleton(); }},
    {"shop_token_main", "m_pCloseButton", []() -> CUIDialogManager* { return TokenShopUI::singleton(); },
     [] { TokenShopUI::singleton()->show(1); }},
    {"shop_token_check", "m_pBtnClose", []() -> CUIDialogManager* { return TokenCheckUI::singleton(); }},
    {"item_bag", "m_pCloseButton", []() -> CUIDialogManager* { return BagUI::singleton(); }},
    {"item_sell_check", "m_pCloseButton", []() -> CUIDialogManager* { return ItemSellUI::singleton(); }},
};

// Each screen in a process of its own, as the log keeps what it recorded; the close button missing, or a plain layer.
class CloseButtonsTest : public UITest, public testing::WithParamInterface<std::tuple<Screen, bool>>
{
protected:
    // Both openings of a test go through here, so the sample layout and the replaced one are shown
    // in the same way.
    void open(const Screen& screen)
    {
        if (screen.show)
            screen.show();
        else
            screen.dialog()->showUI(true);
        settle();
    }
};

// The sample layout comes first and must leave the log without the message. The other order would
// not work, as the message from the poor layout would still be recorded when its absence is
// checked.
TEST_P(CloseButtonsTest, ADialogSaysWhenItsLayoutLacksItsCloseButton)
{
    const auto& [screen, asLayer] = GetParam();
    CUIDialogManager* dialog = screen.dialog();
    // Recording starts before the first opening, or the message's absence below would prove
    // nothing.
    engine::recordLog();
    open(screen);
    EXPECT_TRUE(isOpen(screen.uiName));
    EXPECT_FALSE(engine::logContains(kSaid)) << "the sample layout has its close button";
    // The dialog must be closed before its layout is replaced, so that the second opening really
    // shows it anew.
    dialog->closeUI(true);
    settle();

    // With asLayer a node of the right name but the wrong type is found; otherwise the string is
    // empty and a search by name finds nothing.
    const std::string stand =
        asLayer ? std::string(R"(<CUILayer name=")") + screen.closeButton + R"(" size="60,60"/>)" : std::string();
    // The new layout is a bare root around that one node at most, so the dialog has to open
    // without its other members too.
    addLayout(screen.uiName, R"(<CUILayer size="100%,100%">)" + stand + "</CUILayer>");
    // Layouts already read are dropped, so that the second opening takes the one just added.
    engine::Layout::forgetAll();
    open(screen);
    EXPECT_TRUE(isOpen(screen.uiName)) << "it opens all the same";
    EXPECT_TRUE(engine::logContains(kSaid));
}

// Combine pairs each row with false and true, so the 14 rows make 28 tests.
INSTANTIATE_TEST_SUITE_P(Screens, CloseButtonsTest, testing::Combine(testing::ValuesIn(kScreens), testing::Bool()),
                         [](const testing::TestParamInfo<CloseButtonsTest::ParamType>& info) {
                             const Screen& screen = std::get<0>(info.param);
                             // gtest refuses two parameters of the same name, so of the four rows
                             // with shop_main three bring a testName.
                             std::string name = screen.testName ? screen.testName : screen.uiName;
                             // The underscores go before the suffix is added: "item_sell_check"
                             // becomes "itemsellcheck_ALayer" or "itemsellcheck_Missing".
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name + (std::get<1>(info.param) ? "_ALayer" : "_Missing");
                         });
} // namespace
