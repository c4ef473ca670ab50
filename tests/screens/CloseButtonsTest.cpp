// Dialogs that say on the log when their layout has no close button, or one of another kind, and open all the same.

#include "Engine/base/Log.h"
#include "Engine/layout/Layout.h"
#include "city/dialogs/research/StrategicHouseUI.h"
#include "screens/activity/AchievementUI.h"
#include "screens/activity/ActivityUI.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/rewards/BanneretUI.h"
#include "support/UITest.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace
{
constexpr const char* kSaid = "m_pBtnClose is nil value, binded call back function failed";

struct Screen
{
    const char* uiName;
    const char* closeButton;
    CUIDialogManager* (*dialog)();
};

const Screen kScreens[] = {
    {"strategic_house", "m_pCloseButton", []() -> CUIDialogManager* { return StrategicHouseUI::singleton(); }},
    {"achievement", "m_pCloseButton", []() -> CUIDialogManager* { return AchievementUI::singleton(); }},
    {"activities", "m_pCloseButton", []() -> CUIDialogManager* { return ActivityUI::singleton(); }},
    {"link", "m_pCloseButton", []() -> CUIDialogManager* { return LinkExtensionUI::singleton(); }},
    {"merit_main", "m_pBtnClose", []() -> CUIDialogManager* { return BanneretUI::singleton(); }},
};

// Each screen in a process of its own, as the log keeps what it recorded; the close button missing, or a plain layer.
class CloseButtonsTest : public UITest, public testing::WithParamInterface<std::tuple<Screen, bool>>
{
protected:
    void open(CUIDialogManager* dialog)
    {
        dialog->showUI(true);
        settle();
    }
};

TEST_P(CloseButtonsTest, ADialogSaysWhenItsLayoutLacksItsCloseButton)
{
    const auto& [screen, asLayer] = GetParam();
    CUIDialogManager* dialog = screen.dialog();
    engine::recordLog();
    open(dialog);
    EXPECT_TRUE(isOpen(screen.uiName));
    EXPECT_FALSE(engine::logContains(kSaid)) << "the sample layout has its close button";
    dialog->closeUI(true);
    settle();

    const std::string stand =
        asLayer ? std::string(R"(<CUILayer name=")") + screen.closeButton + R"(" size="60,60"/>)" : std::string();
    addLayout(screen.uiName, R"(<CUILayer size="100%,100%">)" + stand + "</CUILayer>");
    engine::Layout::forgetAll();
    open(dialog);
    EXPECT_TRUE(isOpen(screen.uiName)) << "it opens all the same";
    EXPECT_TRUE(engine::logContains(kSaid));
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseButtonsTest, testing::Combine(testing::ValuesIn(kScreens), testing::Bool()),
                         [](const testing::TestParamInfo<CloseButtonsTest::ParamType>& info) {
                             std::string name = std::get<0>(info.param).uiName;
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name + (std::get<1>(info.param) ? "_ALayer" : "_Missing");
                         });
} // namespace
