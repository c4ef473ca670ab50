/*
 * Gives three BanneretUI methods bodies that consist solely of NOT_BUILT().
 */
#include "core/NotBuilt.h"
#include "screens/rewards/BanneretUI.h"

void BanneretUI::setPlayerBanneretData()
{
    NOT_BUILT();
}

void BanneretUI::refreshRewardBtnState()
{
    NOT_BUILT();
}

void BanneretUI::showUI(bool)
{
    NOT_BUILT();
}
