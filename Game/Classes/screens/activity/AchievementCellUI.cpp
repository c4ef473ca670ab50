/*
 * Fills one reusable row of the achievement list from the player's progress and the quest tables.
 * The list index picks an achievement from ActivityManager; its id and level then pick the table
 * records that give the icon, name, target and reward. The row remembers the quest id, which the
 * reward button sends back to ActivityManager when it is tapped. Since a row passes from one index
 * to another, the reward controls are hidden first and then shown again as the new reward needs.
 */
#include "screens/activity/AchievementCellUI.h"

#include "data/items/ItemConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "data/social/CQuestConfig.h"
#include "data/text/TextConfigManager.h"
#include "player/tasks/ActivityManager.h"
#include "screens/bag/ItemCellUI.h"

#include <algorithm>

namespace
{
constexpr int kItemKind = 3;
constexpr int kLastItemKind = 5;

// The item kinds run from 2 to 5.
bool isItemKind(int kind)
{
    return kind > RewardTriple::KindCommonIcon && kind <= kLastItemKind;
}

// A label whose own key has no text keeps what it shows.
template <class... Arguments>
void formatIfKnown(const Widget& label, const Arguments&... arguments)
{
    if (TextConfigManager::singleton()->tryGetConfig(label.ownKey()))
        label.format(arguments...);
}
} // namespace

AchievementCellUI* AchievementCellUI::createAchievementCell()
{
    auto* cell = engine::make<AchievementCellUI>();
    return cell->loadLayout(SC_CCB_FILE_PATH) ? cell : nullptr;
}

// The handler reads m_questId when the tap comes, not when it is bound, so a reused row collects
// the achievement that it shows now.
void AchievementCellUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnGetReward", [this] { getAchievementReward(); });
    members.localise({"m_pTextGetReward"});
}

void AchievementCellUI::setAchievementCellByIdx(int index)
{
    // Hidden before the first possible return, or a row that gets no data would keep the reward of
    // its former achievement.
    members().hide({"m_pLayerReward_1", "m_pImgRewardTypeIcon", "m_pTextRewardValue"});
    const Widget oddBackground = member("m_pImgBg_01");
    const Widget evenBackground = member("m_pImgBg_02");
    if (oddBackground && evenBackground)
    {
        // The stripes alternate: index 0 shows m_pImgBg_02 and index 1 shows m_pImgBg_01. If
        // either picture is missing, neither is touched.
        oddBackground.setVisible(index % 2 != 0);
        evenBackground.setVisible(index % 2 == 0);
    }

    const ActivityManager::QuestList& achievements = ActivityManager::singleton()->getAchievements();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. An entry of the list may also be null.
    if (index < 0 || static_cast<size_t>(index) >= achievements.size() || !achievements[index])
        return;
    const ClientQuestData& achievement = *achievements[index];
    m_questId = achievement.id;
    m_cellIndex = index;
    const CQuestConfig* quests = CQuestConfig::singleton();
    const QuestLvCfg* level = quests->getQuestLvCfg(achievement.id, achievement.level);
    const QuestCfg* quest = quests->getQuestCfg(achievement.id);
    if (!level || !quest)
        return;

    member("m_pImgAchievementType").setPicture(quest->icon);
    if (const Widget name = member("m_pTextAchievementName"))
    {
        // The style of the label's own key, the words of the level's.
        TextInfo line = *TextConfigManager::singleton()->getConfig(name.ownKey());
        line.m_sText = textOf(level->tid);
        name.setText(line);
    }
    // Progress beyond the target is cut for the text: 12 of 10 reads as 10 of 10.
    const unsigned shown = std::min(achievement.progress, static_cast<unsigned>(level->progress));
    formatIfKnown(member("m_pTextAchievementPro"), static_cast<int>(shown), level->progress);

    const RewardTriple& reward = level->reward1;
    // A currency reward uses the icon and value pair, an item reward the framed layer. A reward of
    // another kind shows neither, but the bar and the button are still set.
    if (reward.kind == RewardTriple::KindCommonIcon)
    {
        const Widget icon = member("m_pImgRewardTypeIcon").show();
        if (const AttributeData* look = UICommonIconConfig::singleton()->getUIIconByID(reward.id))
            icon.setPicture(look->icon);
        formatIfKnown(member("m_pTextRewardValue").show(), static_cast<unsigned>(reward.count));
    }
    else if (isItemKind(reward.kind))
    {
        members().show({"m_pLayerReward_1", "m_pImgItemIcon_1", "m_pTextItemNum_1", "m_pImgActivtyQuality1"});
        formatIfKnown(member("m_pTextItemNum_1"), static_cast<unsigned>(reward.count));
        // Mended: every item kind gets its icon and frame, where a reused row would keep another reward's pictures.
        ItemCellUI::setItemQuality(member("m_pImgActivtyQuality1").node(), reward.id,
                                   ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
        const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(reward.id);
        if (item)
            member("m_pImgItemIcon_1").setPicture(item->iconFile);
        // An item reward without its record leaves the bar and the button as they were.
        else if (reward.kind == kItemKind)
            return;
    }

    // A target of zero counts as done, which also avoids a division by zero. With 3 of 10 the bar
    // gets 0.3.
    const float done =
        level->progress == 0 ? 1.0f : static_cast<float>(achievement.progress) / static_cast<float>(level->progress);
    member("m_pImgAchievementPro").setProgress(done);
    // Set on each fill in both directions, so a reused row does not inherit an enabled button.
    member("m_pBtnGetReward").setEnabled(achievement.state == ClientQuestData::kCollectable);
}

void AchievementCellUI::getAchievementReward()
{
    ActivityManager::singleton()->onRequestGetReward(m_questId);
}
