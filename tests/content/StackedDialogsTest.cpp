// A dialog that opens over another hides the other's title and close button behind its own window, so that the player
// sees one of each.
#include "Engine/base/Director.h"
#include "support/UITest.h"

#include <gmock/gmock.h>

#include <string>

namespace
{

constexpr double kRim = 0.05;

class StackedDialogsTest : public UITest
{
protected:
    // The share of the node's box in which the two pictures differ.
    static double differenceWithin(const engine::Image& one, const engine::Image& other, const Widget& widget)
    {
        const engine::Rect box = widget.node()->worldBoundingBox();
        const float pixelsPerPoint = static_cast<float>(one.width()) / engine::Director::shared().getWinSize().width;
        int pixels = 0;
        int differing = 0;
        // Pictures are top row first; design points have y up.
        for (int y = static_cast<int>(box.minY() * pixelsPerPoint); y < box.maxY() * pixelsPerPoint; ++y)
        {
            for (int x = static_cast<int>(box.minX() * pixelsPerPoint); x < box.maxX() * pixelsPerPoint; ++x)
            {
                const int row = one.height() - 1 - y;
                if (!one.contains(x, row))
                    continue;
                ++pixels;
                differing += one.at(x, row) != other.at(x, row);
            }
        }
        return pixels ? static_cast<double>(differing) / pixels : 0;
    }
};

} // namespace

TEST_F(StackedDialogsTest, TheUpperDialogHidesTheTitleAndTheCloseButtonBelow)
{
    // Each second dialog opens from the first, which stays open under it; close names the lower one's close button.
    struct Stack
    {
        std::string lower;
        std::string upper;
        const char* close = "m_pCloseButton";
    };
    const Stack stacks[] = {
        {"hero_list_01", "hero_info"},
        {"arena_match", "shop_token_main"},
        {"item_bag", "hero_guide"},
        {"hero_list_01", "hero_guide"},
        {"hero_info", "hero_guide"},
        {"orbit_shark_select", "orbit_shark_check"},
        {"arena_match", "arena_league"},
        {"item_bag", "hero_list_02"},
        {"hero_info", "hero_useitem"},
        {"hero_info", "hero_auto_skill_upgrade"},
        {"hero_info", "hero_perks_skill_reset"},
        {"setting", "binding_account", "m_pBtnClose"},
    };
    for (const auto& [lower, upper, close] : stacks)
    {
        SCOPED_TRACE(upper + " over " + lower);
        PlainDialog below("ui/" + lower + ".ccbi");
        PlainDialog top("ui/" + upper + ".ccbi");
        below.showUI(true);
        top.showUI(true);
        settle();
        const engine::Image stacked = screenshot();
        for (const char* name : {"m_pTextTitle", close})
        {
            // Hidden behind the upper window, it is not missed when it goes; a close button under one on the same spot
            // only tints the rim of its antialiased edge, a fiftieth of its box.
            const Widget hidden = member(lower, name);
            ASSERT_TRUE(hidden) << name;
            hidden.node()->setVisible(false);
            EXPECT_LT(differenceWithin(stacked, screenshot(), hidden), kRim) << name << " shows through";
            hidden.node()->setVisible(true);
        }
        top.closeUI(true);
        below.closeUI(true);
        settle();
    }
}
