#include "core/NotBuilt.h"
#include "screens/rewards/BanneretUI.h"
#include "screens/rewards/GiftUI.h"
#include "screens/rewards/TokenShopUI.h"

void BanneretUI::setPlayerBanneretData()
{
    NOT_BUILT();
}

void BanneretUI::refreshRewardBtnState()
{
    NOT_BUILT();
}

void GiftUI::showUI(bool)
{
    NOT_BUILT();
}

void BanneretUI::showUI(bool)
{
    NOT_BUILT();
}

void TokenShopUI::show(int)
{
    NOT_BUILT();
}
