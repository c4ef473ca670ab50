// The own-guild screen's technology tab: the guild's level and its technologies, and the detail of one with the
// upgrade that the master and the assistants may pay from the guild's wealth.
#include "screens/guild/GuildMainUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildRows.h"
#include "screens/guild/GuildTechCell.h"
#include "ui/TipUIMgr.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

#include <optional>
#include <set>

namespace
{
// The text of a key, or none for no key.
SSString textOrNone(const std::string& key)
{
    return key.empty() ? SSString() : textOf(key);
}
} // namespace

// The guild's level, then the technologies that it holds at their levels, then each other technology at its first.
void GuildMainUI::_guildTechInfoChanged(const MySelfGuildInfo& info)
{
    // Entry 0 must stay the guild's level, because _tableCellTechList tells the kind of a row by
    // its index alone. Example: a guild of level 3 holds technology 102 of group 1, and group 2
    // starts at 201; the list becomes 3, 102, 201.
    const CorpsConfig& rules = *CorpsConfig::singleton();
    m_vecTechId.clear();
    m_vecTechId.push_back(info.level);
    std::set<int> learned;
    for (const auto& [id, stock] : info.techs)
    {
        m_vecTechId.push_back(id);
        // Groups are remembered, not ids, so that a technology held at a higher level is not
        // listed a second time at its first.
        if (const CorpSkillInfo* tech = rules.getCorpSkillInfoByID(id))
            learned.insert(tech->groupId);
    }
    for (const auto& [group, levels] : rules.getAllSkillInfo())
    {
        if (!learned.contains(group) && !levels.empty())
            m_vecTechId.push_back(levels.begin()->first);
    }
    // Reloaded only after the list is complete, as the rows are filled from it by index.
    if (m_pTableTech)
        m_pTableTech->reloadData();
}

CUITableViewCell* GuildMainUI::_tableCellTechList(CUITableViewCell* cell, unsigned index)
{
    // An index past the list leaves the cell as it came.
    if (!cell || index >= m_vecTechId.size())
        return cell;
    const TechTypeEnum kind = index == 0 ? TechType_GuildLevel : TechType_Skill;
    const int id = m_vecTechId[index];
    bool isNew = false;
    GuildTechCell* row = guild_rows::rowCell<GuildTechCell>(
        cell, m_sizeTechCell, [&] { return GuildTechCell::createCell(static_cast<int>(index), id, kind); }, isNew);
    if (!row)
        return cell;
    // A new row was already filled by createCell and lacks just the callback. A reused row has its
    // callback and needs the new record.
    if (isNew)
        row->setCallBack(this, [this](int techId, int techKind) { onTechUpgrade(techId, techKind); });
    else
        row->setGuildTechID(static_cast<int>(index), id, kind);
    return cell;
}

void GuildMainUI::onTechUpgrade(int id, int kind)
{
    // Kept for onUpgradeTechButtonClicked, which has no arguments and upgrades whatever was opened
    // here last.
    m_nUpgradeTechId = id;
    m_eUpgradeTechType = kind;
    const MySelfGuildInfo& guild = GuildDataManager::singleton()->getPlayerGuildInfo();
    const CorpsConfig& rules = *CorpsConfig::singleton();
    const bool isOfficer = guild.ownJob == E_GuildJob_Leader || guild.ownJob == E_GuildJob_Assistant;

    bool mayUpgrade = isOfficer;
    int price = 0;
    std::string icon, nameKey, kindKey, effectKey, infoKey, levelKey;
    if (kind == TechType_GuildLevel)
    {
        if (const CorpInfo* level = rules.getCorpInfoByID(id))
        {
            // Upgrading needs a record for the next level; without one the button disappears
            // instead of being disabled.
            Widget(m_pBtnUpgradeTech).setVisible(rules.getCorpInfoByID(id + 1) != nullptr);
            icon = level->imageIcon;
            nameKey = level->nameId;
            price = level->upgradeMoney;
            infoKey = level->textId;
            effectKey = level->effectValueTid;
            kindKey = level->effectNameTid;
        }
    }
    else if (kind == TechType_Skill)
    {
        if (const CorpSkillInfo* tech = rules.getCorpSkillInfoByID(id))
        {
            // The levels of a technology have consecutive ids within a group. From 102 the next is
            // 103, and if the group has no 103, then 102 is its top level.
            const CorpSkillInfo* next = rules.getCorpSkillInfoByGroupAndID(tech->groupId, id + 1);
            Widget(m_pBtnUpgradeTech).setVisible(next != nullptr);
            // The requirement is read from the next level's record, not the current one. If that
            // asks for guild level 5 and the guild has 4, the button is disabled even for the
            // leader, and the tip names level 5.
            if (next && next->frontId > guild.level)
            {
                mayUpgrade = false;
                if (const CorpInfo* needed = rules.getCorpInfoByID(next->frontId))
                    levelKey = needed->nameId;
            }
            icon = tech->imageIcon;
            nameKey = tech->nameId;
            // This is the price of the next level; costMoney in the same record is the price of
            // starting the flag, which GuildTechCell shows.
            price = tech->upgradeMoney;
            effectKey = tech->effectValueTid;
            kindKey = tech->effectNameTid;
            infoKey = tech->textId;
        }
    }

    // onUpgradeTechButtonClicked does not test rank or guild level, so this state has to be set on
    // every opening.
    if (m_pBtnUpgradeTech)
        m_pBtnUpgradeTech->setEnabled(mayUpgrade, true);
    const SSString none;
    _formatLabel("m_pTextTechType", textOrNone(kindKey), none, none);
    _formatLabel("m_pTextUpgradeAddValue", textOrNone(effectKey), none, none);
    _formatLabel("m_pTextTechUpgradeInfo", textOrNone(infoKey), none, none);
    _formatLabel("m_pTextUpgradeTechName", textOrNone(nameKey), none, none);

    // The tip and the price are filled only in bitmap-font labels; another kind keeps the layout's text.
    if (const auto tip = m_mapLabelInfo.find("m_pTextScLvUpTip"); tip != m_mapLabelInfo.end())
    {
        const Widget label(tip->second.m_pLabel);
        // Rank goes first: a member without it gets the rank tip even if the guild's level is too
        // low as well.
        if (!mayUpgrade && label.as<engine::LabelBMFont>())
            label.setTextKey(isOfficer ? SC_TECH_LV_UP_TIPS_TID_1 : SC_TECH_LV_UP_TIPS_TID_2, textOrNone(levelKey));
        label.setVisible(!mayUpgrade);
    }
    if (const auto cost = m_mapLabelInfo.find("m_pTextUpgradeCost"); cost != m_mapLabelInfo.end())
    {
        // A price above the funds takes the text entry whose key ends in "_red". A price equal to
        // the funds keeps the plain one, in line with the check made on the tap.
        const std::string key = cost->second.m_strText + (price > guild.funds ? "_red" : "");
        if (const Widget label(cost->second.m_pLabel); label.as<engine::LabelBMFont>())
            label.setTextKey(key, price);
    }
    CUISprite::initWithFile(m_pImgUpgradeTechIcon, icon);

    // The list gives way to the detail only after all its labels are filled.
    Widget(m_pLayerTechList).hide();
    Widget(m_pLayerTechInfo).show();
    Widget(m_pMainBacklayer).show();
}

// The button is off for those who may not upgrade, and hidden at the top level: only the price is checked here.
void GuildMainUI::onUpgradeTechButtonClicked()
{
    // Read again at the tap, since the funds may have changed after the detail was opened.
    const MySelfGuildInfo& guild = GuildDataManager::singleton()->getPlayerGuildInfo();
    const CorpsConfig& rules = *CorpsConfig::singleton();
    // Empty means that no record was found, which differs from a price of 0; the funds are
    // compared only when there is a price.
    std::optional<int> price;
    if (m_eUpgradeTechType == TechType_GuildLevel)
    {
        if (const CorpInfo* level = rules.getCorpInfoByID(m_nUpgradeTechId))
            price = level->upgradeMoney;
    }
    else if (m_eUpgradeTechType == TechType_Skill)
    {
        if (const CorpSkillInfo* tech = rules.getCorpSkillInfoByID(m_nUpgradeTechId))
            price = tech->upgradeMoney;
    }
    if (price && guild.funds < *price)
    {
        TipUIMgr::singleton()->showSystemTip("g_sc_hint_moneyless");
        return;
    }
    // Sends the id of the level held now, not of the one wanted. The screen is left as it is here;
    // the list is rebuilt when _guildTechInfoChanged runs.
    MessageWriter(MsgId::UpgradeGuildTech, 24)
        .i64(8, GetMainPlayer()->GetUserId())
        .u32(16, static_cast<uint32_t>(m_eUpgradeTechType))
        .i32(20, m_nUpgradeTechId)
        .send();
}
