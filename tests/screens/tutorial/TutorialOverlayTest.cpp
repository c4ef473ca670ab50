#include "Engine/nodes/labels/LabelBMFont.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/CTutorialUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using namespace testing;

namespace
{
class TutorialOverlayTest : public UITest
{
protected:
    CTutorialUI& overlay = *CTutorialUI::singleton();
    FakeServer server;
};

TEST_F(TutorialOverlayTest, Debug)
{
    overlay.LoadCCBI("ui/tutorial_talk.ccbi");
    int taps = 0;
    overlay.setTouchTransparent(true);
    overlay.setTouchUpFunc([&] { ++taps; });
    overlay.playAnimation("welcome");
    advance(1);
    auto* label = overlay.members().find<engine::LabelBMFont>("m_pTextTalk");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getString(), "");
    tap(overlay.member("m_pTextTap"));
    EXPECT_EQ(taps, 1);
}
} // namespace
