#include "screens/worldmap/OrbitConfirmUI.h"

#include <gtest/gtest.h>

// Scripts and the tutorial wait for the attack confirmation by this name.
TEST(OrbitConfirm, IsNamedAfterTheAttackCheckLayout)
{
    EXPECT_STREQ(OrbitConfirmUI::singleton()->getUIName(), "orbit_attack_check");
}

// The two largest units of the challenge time, each whole; none once it has run out.
TEST(OrbitConfirm, ChallengeTimeShowsItsTwoLargestUnits)
{
    const std::pair<int, const char*> cases[] = {
        {86400, "1d0h"}, {90061, "1d1h"}, {86399, "23h59m"}, {3600, "1h0m"}, {3599, "59m59s"},
        {60, "1m0s"},    {59, "59s"},     {1, "1s"},         {0, ""},        {-5, ""},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formatChallengeCoolDown(seconds), text) << seconds;
}
