/*
 * Keeps one claimable flag, which two messages deliver in different widths, and has both screens
 * that depend on it refreshed after each.
 */
#include "player/gifts/BanneretManager.h"

#include "screens/hud/MainUI.h"
#include "screens/rewards/BanneretUI.h"

void BanneretManager::init()
{
    listen(MsgId::PeerageRewardResult, &BanneretManager::onRespBanneretReward);
    listen(MsgId::PeerageRewardFlag, &BanneretManager::onRespUpdateRewardFlag);
}

void BanneretManager::onRespBanneretReward(const MessageReader& msg)
{
    _setRewardFlag(msg.i32(4) != 0);
}

void BanneretManager::onRespUpdateRewardFlag(const MessageReader& msg)
{
    _setRewardFlag(msg.u8(4) != 0);
}

void BanneretManager::_setRewardFlag(bool isClaimable)
{
    // Stored before the screens are told, so that they find the new value if they ask for it.
    m_isRewardClaimable = isClaimable;
    BanneretUI::singleton()->refreshRewardBtnState();
    MainUI::singleton()->setBanneretTipNum();
}
