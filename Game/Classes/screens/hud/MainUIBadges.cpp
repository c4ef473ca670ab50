// The HUD's badges, which tell the player where something is waiting.
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Sprite.h"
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
#include "ui/layout/WidgetKinds.h"

namespace
{

// Above this share of its limit, the world map's income counts as waiting to be collected.
constexpr float kIncomeWorthCollecting = 0.6f;

int countWorldMapNews()
{
    const bool hasIncome = OrbitMapManager::singleton()->getIncomePercent() > kIncomeWorthCollecting;
    return OrbitMapUI::singleton()->getMailNum() + (hasIncome ? 1 : 0);
}

// Adds up what each shop page offers, leaving out the ornaments so that they never raise the
// badge.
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

// The count labels are bitmap-font labels, the count bubbles and the peerage pictures sprites.
Widget countLabel(const Widget& label)
{
    return ofKind<engine::LabelBMFont>(label);
}

Widget picture(const Widget& sprite)
{
    return ofKind<engine::Sprite>(sprite);
}

} // namespace

// Puts the badges in their resting state before any count is known: bubbles hidden and the first
// of each icon pair shown. It also saves the count pattern and the two label styles that the
// setters use later.
void MainUI::_bindBadges(UIMembers& members)
{
    members.show({"m_pImgMailBoxIcon_1", "m_pImgActivitiesIcon_1"});
    members.hide({"m_pImgMailBoxIcon_2", "m_pImgActivitiesIcon_2"});
    for (const char* name : {"m_pImgMailBoxBubble", "m_pImgChatBubble", "m_pImgActivitiesBubble",
                             "m_pImgAchievementBubble", "m_pImgBossdomBubble"})
        picture(members.find(name)).hide();
    for (const char* name : {"m_pTextChatTipNum", "m_pTextBossdomNum"})
        countLabel(members.find(name)).hide();
    // Without a mail count label the pattern stays the one of the last layout that had one.
    if (const Widget mail = countLabel(members.find("m_pTextMailTipNum")))
        m_sTipNumTid = mail.hide().ownKey();
    m_shopCount.initFromNode(members.find("m_label_b_all"));
    m_giftCount.initFromNode(members.find("m_pTextGiftNum"));
}

// Pulls the present counts from their managers, which makes up for the updates that some setters
// drop while the HUD is hidden.
void MainUI::_fillBadges()
{
    setBanneretIcon();
    setBanneretTipNum();
    setMailTipNum(EmailDataManager::singleton()->getUnReadMailNum());
    // No count is passed here; the activity manager is asked to see to its own badge.
    ActivityManager::singleton()->setTip();
    setOrbitTipNum(countWorldMapNews());
    _updateGiftIcon();
}

// The mail, chat and world-map counts share the mail count's pattern.
void MainUI::_showCount(std::string_view bubble, std::string_view label, int count)
{
    picture(member(bubble)).setVisible(count > 0);
    // The text is set even for a count of 0, but the label is hidden then, so the zero is not
    // seen.
    countLabel(member(label)).setVisible(count > 0).setTextKey(m_sTipNumTid, count);
}

void MainUI::setMailTipNum(int count)
{
    // An update to a hidden HUD can be dropped, as _fillBadges asks for the unread count again.
    if (!isVisible())
        return;
    _showCount("m_pImgMailBoxBubble", "m_pTextMailTipNum", count);
    // Exactly one of the two icons shows: the first for 0 mails, the second for 3.
    member("m_pImgMailBoxIcon_1").setVisible(count <= 0);
    member("m_pImgMailBoxIcon_2").setVisible(count > 0);
}

void MainUI::setChatTipNum(int count)
{
    // _fillBadges does not restore the chat count, so one that arrives while the HUD is hidden has
    // to be sent again by the caller.
    if (isVisible())
        _showCount("m_pImgChatBubble", "m_pTextChatTipNum", count);
}

// Sets the badge whether or not the HUD is visible.
void MainUI::setOrbitTipNum(int count)
{
    _showCount("m_pImgBossdomBubble", "m_pTextBossdomNum", count);
}

void MainUI::setActivityTipNum(int count)
{
    if (!isVisible())
        return;
    picture(member("m_pImgActivitiesBubble")).setVisible(count > 0);
    member("m_pImgActivitiesIcon_2").setVisible(count > 0);
    member("m_pImgActivitiesIcon_1").setVisible(count <= 0);
    // Uses the label's format() and not the shared pattern in m_sTipNumTid, so this badge does not
    // depend on the mail label.
    countLabel(member("m_pTextActivitiesTipNum")).format(count);
}

void MainUI::setAchievementTipNum(int count)
{
    if (!isVisible())
        return;
    picture(member("m_pImgAchievementBubble")).setVisible(count > 0);
    countLabel(member("m_pTextAchievementTipNum")).format(count);
}

void MainUI::setBanneretTipNum()
{
    if (!isVisible())
        return;
    const bool hasReward = BanneretManager::singleton()->getRewardFalg();
    member("m_pImgMeritBubble").setVisible(hasReward);
    // The manager gives only a yes or no, so the badge reads 1 whenever a reward is waiting.
    countLabel(member("m_pTextMeritTipNum")).setVisible(hasReward).format(1);
}

// The peerage follows from battle power alone. If none matches, showPeerage leaves the icon and
// frame as they are.
void MainUI::setBanneretIcon()
{
    showPeerage(picture(member("m_pImgMeritIcon")), picture(member("m_sprite_frame")),
                GetMainPlayer()->GetBattlePower());
}

void MainUI::_updateGiftIcon()
{
    const GiftManager& gifts = *GiftManager::singleton();
    const int count = gifts.getAvailableCount();
    // The effect and the bubble have separate conditions: with a count of 0 but getAvailable()
    // true, the effect plays without a number.
    member("m_pNodeEffect").setVisible(count > 0 || gifts.getAvailable());
    member("m_pImgGiftBubble").setVisible(count > 0);
    m_giftCount.apply(std::to_string(count).c_str());
}

// Counts the whole offer again on each call. At 0 only the bubble is hidden and the label keeps
// its old number, which the next count above 0 replaces before the bubble shows.
void MainUI::updateShopTip()
{
    const int count = countBuildingsOnOffer();
    if (count > 0)
        TextInfo::apply(m_shopCount.style, m_shopCount.label.get(), std::to_string(count).c_str());
    member("m_sprite_b_all").setVisible(count > 0);
}
