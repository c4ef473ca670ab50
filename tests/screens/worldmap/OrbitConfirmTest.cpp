#include "screens/worldmap/OrbitConfirmUI.h"

#include <gtest/gtest.h>

// Scripts and the tutorial wait for the attack confirmation by this name.
TEST(OrbitConfirm, IsNamedAfterTheAttackCheckLayout)
{
    EXPECT_STREQ(OrbitConfirmUI::singleton()->getUIName(), "orbit_attack_check");
}
