/*
 * Lets the player feed bag items to a hero's skill and previews the result before anything is
 * sent. setTargetSkillID loads the skill and the list of food. Each change of the choice, by hand
 * or by auto-add, updates m_chosenExp, and _preview turns it into m_previewGain, from which the
 * name, the description and the bar are drawn. Sending does not touch the choice; the hero's
 * changed data comes back through the listener, which loads everything anew.
 */
#include "screens/hero/HeroAutoSkillUpgradeUI.h"

#include "core/CEventCenter.h"
#include "core/audio/AudioManager.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/items/ItemConfigMgr.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/SkillUpgradeCell.h"
#include "ui/TipUIMgr.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/text/Localised.h"

#include <algorithm>

namespace
{
using Anim = C9ScaleSpritePorgress::EAnimType;

constexpr float kSecondsPerFullBar = 1.0f;
constexpr const char* kTipTooMuch = "h_autoskill_cue3";
// The experience line once the skill is at its highest level.
constexpr const char* kAtHighestLevel = "b_strategy_des6";
constexpr uint16_t kFedSound = 143;

const ClientHeroInfo* heroOf(int heroId)
{
    // A hero without server data counts as none, so callers may use getServerHeroData() of the
    // result without a test.
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    return hero && hero->getServerHeroData() ? hero : nullptr;
}

NeedOfLevel needOfSkill(int skillId)
{
    // The id is captured by value, so the returned function stays valid after this call.
    return [skillId](int level) { return CSkillConfingMgr::singleton()->getSkillUpgradeExp(skillId, level); };
}

// The bag's skill items, then the shards of heroes; each kind by smaller Order, then smaller id.
std::vector<FedItem> skillFood()
{
    std::vector<const ClientItemInfo*> found;
    for (const auto& [id, item] : BagManager::singleton()->getClientItemList())
    {
        const ItemConfig* config = item->config;
        // Items worth 0 are left out, as feeding them would add nothing.
        if (config && (config->type == ItemConfig::SkillExp || config->type == ItemConfig::HeroShard) &&
            config->value > 0)
            found.push_back(item);
    }
    std::ranges::stable_sort(found, [](const ClientItemInfo* a, const ClientItemInfo* b) {
        const bool aSkill = a->config->type == ItemConfig::SkillExp;
        const bool bSkill = b->config->type == ItemConfig::SkillExp;
        if (aSkill != bSkill)
            return aSkill;
        // The id settles equal orders, so the result does not depend on the order of the bag's own
        // list.
        return a->config->order != b->config->order ? a->config->order < b->config->order : a->id < b->id;
    });

    std::vector<FedItem> items;
    for (const ClientItemInfo* item : found)
    {
        HeroDataManager* heroes = HeroDataManager::singleton();
        // Only shards lead to a hero. The type stays 0 where none is found, and auto-add compares
        // this type with that of the hero being fed.
        const ClientHeroInfo* owner = heroes->getHeroInfoByID(heroes->getHeroIDByHeroClipItemID(item->id));
        items.push_back({.itemId = item->id,
                         .bagCount = item->count,
                         .heroType = owner ? owner->getHeroType() : 0,
                         .itemType = item->config->type});
    }
    return items;
}
} // namespace

HeroAutoSkillUpgradeUI::HeroAutoSkillUpgradeUI() = default;

HeroAutoSkillUpgradeUI::~HeroAutoSkillUpgradeUI()
{
    // The listener captures this, so it must also go when the dialog is destroyed without onClose.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void HeroAutoSkillUpgradeUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnUpgrade", [this] { onSkillUpgradeButtonClicked(); });
    members.onTap("m_pBtnAutoadd", [this] { onAutoAddButtonClicked(); });
    members.localise({"m_pTextAddItem", "m_pTextSkillPrompt", "m_pTextSkillType", "m_pTextSKillIntro", "m_pTextUpgrade",
                      "m_pTextmain_button_close", "m_pTextAutoadd", "m_pTextSkillWake"});
    m_bar = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pImgExp"));
    m_grid.setColumns(SC_EATCH_ITEM_CELL_COUNT);
    // The grid is given the list once, here. Later code assigns into m_choice.items() and just
    // calls a reload.
    m_grid.create(members.find("m_pTableViewRoot"), m_choice.items(), this,
                  [this](int operation, int itemId) { return onItemCountChanged(operation, itemId); });
}

void HeroAutoSkillUpgradeUI::initData()
{
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this, .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); }});
    m_grid.reload();
    m_previewGain = 0;
}

void HeroAutoSkillUpgradeUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

// The outputs are written only when the result is true. Level and experience are the hero's real
// ones, without the preview.
bool HeroAutoSkillUpgradeUI::_readSkill(int& level, int& maxLevel, int& exp) const
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    if (!hero)
        return false;
    level = hero->getServerHeroData()->skillLevel;
    exp = hero->getServerHeroData()->skillExp;
    maxLevel = CSkillConfingMgr::singleton()->getSkillMaxLv(m_skillId);
    return true;
}

void HeroAutoSkillUpgradeUI::setTargetSkillID(int skillId, int heroId)
{
    m_skillId = skillId;
    m_heroId = heroId;
    // Goes back to 0 together with m_chosenExp below, because the new list no longer holds the
    // earlier choice.
    m_previewGain = 0;
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    const CSkillConfingMgr* skills = CSkillConfingMgr::singleton();
    if (!_readSkill(level, maxLevel, exp) || !skills->getSkillLvConfig(skillId, level) ||
        !skills->getSkillConfig(skillId))
        return;

    m_chosenExp = 0;
    // The bag is read again, so after an upgrade the used items drop out and the counts are
    // current.
    m_choice.items() = skillFood();
    member("m_pTextAddItem").setVisible(!m_choice.items().empty());
    member("m_pTextSkillPrompt").setVisible(m_choice.items().empty());

    _showName(level);
    _setSkillInfo(skillId, level);
    const int64_t need = skills->getSkillUpgradeExp(skillId, level);
    if (level >= maxLevel)
        member("m_pTextSkillValue").setTextKey(kAtHighestLevel, exp, need);
    else
        member("m_pTextSkillValue").format(exp, need);
    // A duration of 0 sets the bar at once; only changes of the choice made by hand are animated.
    if (m_bar)
        m_bar->progressToPercentage(0, shareOf(exp, need));
    member("m_pImgSkillIcom").setPicture(skills->getSkillConfig(skillId)->icon);

    m_grid.reload();
    _enableUpgrade();
}

void HeroAutoSkillUpgradeUI::_showName(int level)
{
    // The level is passed in because callers also show a previewed one; the highest level comes
    // from the config.
    const skillConfing* skill = CSkillConfingMgr::singleton()->getSkillConfig(m_skillId);
    if (skill)
        member("m_pTextSkillName")
            .format(textOf(skill->nameId.str()), level, CSkillConfingMgr::singleton()->getSkillMaxLv(m_skillId));
}

void HeroAutoSkillUpgradeUI::_setSkillInfo(int skillId, int level)
{
    const CSkillConfingMgr* skills = CSkillConfingMgr::singleton();
    const skillLvConfing* row = skills->getSkillLvConfig(skillId, level);
    if (!row)
        return;
    member("m_pTextSkillInfo").format(textOf(row->infoTid.str()));

    const skillConfing* skill = skills->getSkillConfig(skillId);
    if (!skill)
        return;
    SSString traits;
    // Each trait gets a prefix for reached or not reached, then its line. A trait of level 5 is
    // not reached at 4 and is reached at 5. Since callers pass the previewed level, a trait
    // changes its look before the upgrade is paid.
    for (const auto& [unlockLevel, trait] : skill->characters)
    {
        traits += textOf(level >= unlockLevel ? h_autoskill_character_get : h_autoskill_character_red);
        traits += formatted(h_autoskill_character, unlockLevel, textOf(trait.text)).m_sText;
    }
    member("m_pTextSkillWakeInfo").setText(traits);
}

// Needs m_chosenExp to be up to date and leaves the gained levels in m_previewGain. False, without
// a bar or the hero's data, leaves the outputs and the display untouched, so callers may use m_bar
// after a true result.
bool HeroAutoSkillUpgradeUI::_preview(bool& capped, float& share)
{
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    if (!m_bar || !_readSkill(level, maxLevel, exp))
        return false;

    // Capped one level short of the highest: the last level is reached by filling its predecessor's bar.
    const LevelPreview preview = previewLevels(level, exp + m_chosenExp, maxLevel - level - 1, needOfSkill(m_skillId));
    // With the skill at level 7 and the highest at 10, the limit passed above is 10 - 7 - 1 = 2,
    // so the preview ends at level 9.
    m_previewGain = preview.gain;
    capped = preview.capped;
    share = shareOf(preview.value, preview.need);
    member("m_pTextSkillValue").format(preview.value, preview.need);
    return true;
}

bool HeroAutoSkillUpgradeUI::onItemCountChanged(int operation, int itemId)
{
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    if (!_readSkill(level, maxLevel, exp))
        return false;

    const int levelsLeft = maxLevel - level;
    if (operation == SkillUpgradeCell::kAdd)
    {
        const int64_t toTheEnd = needOfLevels(level, maxLevel - 1, needOfSkill(m_skillId));
        // At the highest level levelsLeft is 0, so a gain of 0 already refuses. Below it the gain
        // stops one short, and the experience decides whether the last bar is full: at 8 of 10, a
        // gain of 1 refuses only once the total reaches toTheEnd. The test runs before the item is
        // counted, so the item that overfills the bar is still taken and the next one is refused.
        if (m_previewGain >= levelsLeft || (m_previewGain == levelsLeft - 1 && getExpAddValue() + exp >= toTheEnd))
        {
            TipUIMgr::singleton()->showSystemTip(kTipTooMuch);
            return false;
        }
    }

    if (FedItem* item = m_choice.find(itemId))
    {
        // An item that has left the bag since the list was built keeps its count, and nothing is
        // redrawn.
        if (!BagManager::singleton()->getClientItemInfoByID(itemId))
            return true;
        Anim anim = Anim::RiseWithWraps;
        if (operation == SkillUpgradeCell::kAdd)
        {
            // The count stays between 0 and the number in the bag: with 3 in the bag, a fourth add
            // leaves 3.
            item->chosen = std::min(item->chosen + 1, item->bagCount);
        }
        else if (operation == SkillUpgradeCell::kCutDown)
        {
            item->chosen = std::max(item->chosen - 1, 0);
            anim = Anim::FallWithWraps;
        }

        // Must come before _preview, which reads this total.
        m_chosenExp = getExpAddValue();
        // Saved first, because _preview overwrites the gain and the bar needs the difference: from
        // 1 to 3 it is 2.
        const int before = m_previewGain;
        bool capped = false;
        float share = 0;
        if (_preview(capped, share))
        {
            m_bar->progressToPercentage(kSecondsPerFullBar, share, anim, static_cast<float>(m_previewGain - before),
                                        C9ScaleSpritePorgress::kUnset);
            _showName(level + m_previewGain);
        }
        _setSkillInfo(m_skillId, level + m_previewGain);
    }
    _enableUpgrade();
    // Sent last, when the count, the total and the button already agree.
    CEventCenter::Dispatch(kItemAddedEvent);
    return true;
}

void HeroAutoSkillUpgradeUI::onAutoAddButtonClicked()
{
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    const ClientHeroInfo* hero = heroOf(m_heroId);
    if (!hero || !_readSkill(level, maxLevel, exp) || m_previewGain >= maxLevel - level)
        return;

    // Counted from the start of the current level, so the experience that the skill already has is
    // added to the choice wherever it is compared with this target.
    const int64_t target = needOfLevels(level, maxLevel - 1, needOfSkill(m_skillId));
    if (getExpAddValue() + exp >= target || m_choice.items().empty())
        return;
    const int heroType = hero->getHeroType();
    // Skill items are taken freely, but shards only from heroes of a lower type: for a hero of
    // type 3, shards of type 2 pass and those of type 3 do not. Choosing by hand has no such
    // filter.
    const bool changed = m_choice.fillUpTo(exp, target, [heroType](const FedItem& item) {
        return item.itemType == ItemConfig::SkillExp || item.heroType < heroType;
    });
    if (!changed)
        return;

    m_chosenExp = getExpAddValue();
    bool capped = false;
    float share = 0;
    if (_preview(capped, share))
    {
        m_bar->progressToPercentage(0, share);
        // The preview ends one level short, so a capped one adds that level to the name: at 8 of
        // 10 with a gain of 1, it shows 8 + 1 + 1 = 10.
        _showName(level + m_previewGain + (capped ? 1 : 0));
    }
    _setSkillInfo(m_skillId, level + m_previewGain);
    m_grid.reloadInPlace();
    _enableUpgrade();
}

void HeroAutoSkillUpgradeUI::onSkillUpgradeButtonClicked()
{
    // The same condition enables the button. The message is given the hero's id, not the skill's.
    if (getExpAddValue() > 0)
        m_choice.send(MsgId::UpgradeSkillByItems, m_heroId);
}

void HeroAutoSkillUpgradeUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    // Any report about this hero reloads the dialog and drops the current choice, whatever caused
    // the change; reports about other heroes are ignored.
    if (!hero || hero->getID() != m_heroId)
        return;
    setTargetSkillID(m_skillId, m_heroId);
    AudioManager::singleton()->PlayEffect(kFedSound, false);
}

bool HeroAutoSkillUpgradeUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index,
                                           float& x, float& y)
{
    // Only "cell" is answered here, with the index picking the grid cell; other names go to the
    // base class.
    if (std::string_view(name) != "cell")
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    engine::Node* cell = index >= 0 ? m_grid.cellOf(static_cast<unsigned>(index)) : nullptr;
    if (!cell || !m_grid.table())
        return false;
    engine::Node* container = m_grid.table()->getContainer();
    const engine::Size size = cell->getContentSize();
    // Goes through world space, so the result is right however deep the cell sits below the
    // container. For a cell of 100 by 80, the point converted is (50, 40).
    const engine::Point centre =
        container->convertToNodeSpace(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
    // The container is given as both node and parent, so x and y are in its coordinates.
    node = parent = container;
    x = centre.x;
    y = centre.y;
    return true;
}

void HeroAutoSkillUpgradeUI::_enableUpgrade() const
{
    // Every path that changes the choice must end here, or the button would keep the state of the
    // former total.
    member("m_pBtnUpgrade").setEnabled(getExpAddValue() > 0, /*grayWhenDisabled*/ true);
}
