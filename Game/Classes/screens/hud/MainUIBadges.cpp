// The HUD's badges, which tell the player where something is waiting.
#include "Engine/nodes/labels/LabelBMFont.h"
#include "player/Player.h"
#include "player/gifts/BanneretManager.h"
#include "player/gifts/GiftManager.h"
#include "player/mail/EmailDataManager.h"
#include "player/tasks/ActivityManager.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/hud/MainUI.h"
#include "screens/hud/PeerageMedal.h"
#include "screens/shop/ShopUI.h"
#include "screens/worldmap/OrbitMapUI.h"

namespace
{

// Above this share of its limit, the world map's income counts as waiting to be collected.
constexpr float kIncomeWorthCollecting = 0.6f;

int countWorldMapNews()
{
    const bool hasIncome = OrbitMapManager::singleton()->getIncomePercent() > kIncomeWorthCollecting;
    return OrbitMapUI::singleton()->getMailNum() + (hasIncome ? 1 : 0);
}

int countBuildingsOnOffer()
{
    int count = 0;
    for (const ShopConfig& page : ShopConfigManager::singleton()->getPages())
    {
        if (page.type != ShopConfig::OrnamentPage)
            count += ShopUI::getAvailableBuilds(page);
    }
    return count;
}

} // namespace

void MainUI::_bindBadges(UIMembers& members)
{
    members.show({"m_pImgMailBoxIcon_1", "m_pImgActivitiesIcon_1"});
    members.hide({"m_pImgMailBoxIcon_2", "m_pImgMailBoxBubble", "m_pTextMailTipNum", "m_pImgChatBubble",
                  "m_pTextChatTipNum", "m_pImgActivitiesIcon_2", "m_pImgActivitiesBubble", "m_pImgAchievementBubble",
                  "m_pImgBossdomBubble", "m_pTextBossdomNum"});
    m_shopCount.initFromNode(members.find("m_label_b_all"));
    m_giftCount.initFromNode(members.find("m_pTextGiftNum"));
}

void MainUI::_fillBadges()
{
    setBanneretIcon();
    setBanneretTipNum();
    setMailTipNum(EmailDataManager::singleton()->getUnReadMailNum());
    ActivityManager::singleton()->setTip();
    setOrbitTipNum(countWorldMapNews());
    _updateGiftIcon();
}

// The mail, chat and world-map counts share the mail count's pattern.
void MainUI::_showCount(std::string_view bubble, std::string_view label, int count)
{
    members().setVisible({bubble, label}, count > 0);
    member(label).setTextKey(member("m_pTextMailTipNum").ownKey(), count);
}

void MainUI::setMailTipNum(int count)
{
    if (!isVisible())
        return;
    _showCount("m_pImgMailBoxBubble", "m_pTextMailTipNum", count);
    member("m_pImgMailBoxIcon_1").setVisible(count <= 0);
    member("m_pImgMailBoxIcon_2").setVisible(count > 0);
}

void MainUI::setChatTipNum(int count)
{
    if (isVisible())
        _showCount("m_pImgChatBubble", "m_pTextChatTipNum", count);
}

void MainUI::setOrbitTipNum(int count)
{
    _showCount("m_pImgBossdomBubble", "m_pTextBossdomNum", count);
}

void MainUI::setActivityTipNum(int count)
{
    if (!isVisible())
        return;
    members().setVisible({"m_pImgActivitiesBubble", "m_pImgActivitiesIcon_2"}, count > 0);
    member("m_pImgActivitiesIcon_1").setVisible(count <= 0);
    member("m_pTextActivitiesTipNum").format(count);
}

void MainUI::setAchievementTipNum(int count)
{
    if (!isVisible())
        return;
    member("m_pImgAchievementBubble").setVisible(count > 0);
    member("m_pTextAchievementTipNum").format(count);
}

void MainUI::setBanneretTipNum()
{
    if (!isVisible())
        return;
    members().setVisible({"m_pImgMeritBubble", "m_pTextMeritTipNum"}, BanneretManager::singleton()->getRewardFalg());
    member("m_pTextMeritTipNum").format(1);
}

void MainUI::setBanneretIcon()
{
    showPeerage(member("m_pImgMeritIcon"), member("m_sprite_frame"), GetMainPlayer()->GetBattlePower());
}

void MainUI::_updateGiftIcon()
{
    const GiftManager& gifts = *GiftManager::singleton();
    const int count = gifts.getAvailableCount();
    member("m_pNodeEffect").setVisible(count > 0 || gifts.getAvailable());
    member("m_pImgGiftBubble").setVisible(count > 0);
    m_giftCount.apply(std::to_string(count).c_str());
}

void MainUI::updateShopTip()
{
    const int count = countBuildingsOnOffer();
    if (count > 0)
        TextInfo::apply(m_shopCount.style, m_shopCount.label.get(), std::to_string(count).c_str());
    member("m_sprite_b_all").setVisible(count > 0);
}
