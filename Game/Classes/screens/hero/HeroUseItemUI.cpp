/*
 * Lets the player choose experience items from the bag, previews the levels they would bring and
 * sends the choice. setHeroID shows the hero and rebuilds the choice from the bag. Each step of a
 * count, and the automatic filling, then go through _preview, which turns the chosen experience
 * into levels and keeps the gain in m_previewGain for the next limit check. Nothing is applied to
 * the hero here: after sending, the change of the hero's data calls setHeroID, which starts over.
 */
#include "screens/hero/HeroUseItemUI.h"

#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/SkillUpgradeCell.h"
#include "ui/TipUIMgr.h"
#include "ui/actions/C9ScaleSpritePorgress.h"

#include <algorithm>

namespace
{
using Anim = C9ScaleSpritePorgress::EAnimType;

constexpr float kSecondsPerFullBar = 1.0f;
constexpr const char* kTipTooMuch = "h_exp_cue5";

// A hero without a server record counts as missing, so callers may read the record of a returned
// hero without a test.
const ClientHeroInfo* heroOf(int heroId)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    return hero && hero->getServerHeroData() ? hero : nullptr;
}

// The bag's experience items: larger Order first, then smaller id.
std::vector<FedItem> experienceItems()
{
    std::vector<const ClientItemInfo*> found;
    for (const auto& [id, item] : BagManager::singleton()->getClientItemList())
    {
        // Items without a config are left out here, so the sorting and the copying below can read
        // it unchecked.
        if (item->config && item->config->type == ItemConfig::HeroExp)
            found.push_back(item);
    }
    std::ranges::stable_sort(found, [](const ClientItemInfo* a, const ClientItemInfo* b) {
        // Items 12, 30 and 11 with orders 5, 9 and 5 come out as 30, 11, 12.
        return a->config->order != b->config->order ? a->config->order > b->config->order : a->id < b->id;
    });
    std::vector<FedItem> items;
    for (const ClientItemInfo* item : found)
        items.push_back({.itemId = item->id, .bagCount = item->count, .itemType = item->config->type});
    return items;
}
} // namespace

HeroUseItemUI::HeroUseItemUI() = default;

HeroUseItemUI::~HeroUseItemUI()
{
    // The registered callback captures this dialog and must not outlive it.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void HeroUseItemUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnUseAutoadd", [this] { onAddButtonClicked(); });
    members.onTap("m_pBtnUseFusion", [this] { onFusionButtonClicked(); });
    members.localise(
        {"m_pTextAutoadd", "m_pTextUpgrade", "m_pTextmain_button_close", "m_pUseItemInfo", "m_pUseItemTitle"});
    m_bar = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pProgress_UseItem_pos"));
    m_grid.create(members.find("m_pTableUseItem"), m_choice.items(), this,
                  [this](int operation, int itemId) { return onItemCountChanged(operation, itemId); });
}

void HeroUseItemUI::initData()
{
    const float itemWidth = m_grid.itemWidth();
    // Only whole items count: a width of 640 with items 150 wide gives 4 columns. The test keeps a
    // grid without a measured item from dividing by zero.
    m_grid.setColumns(itemWidth > 0 ? static_cast<int>(m_grid.cellSize().width / itemWidth) : 0);
    m_grid.reload();
    m_previewGain = 0;
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this, .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); }});
}

void HeroUseItemUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

// On false the three output arguments keep what the caller put in them.
bool HeroUseItemUI::_readHero(int& level, int& maxLevel, int& exp) const
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    if (!hero)
        return false;
    level = hero->getServerHeroData()->level;
    exp = hero->getServerHeroData()->exp;
    maxLevel = hero->getMaxLevel();
    return true;
}

void HeroUseItemUI::setHeroID(int heroId)
{
    // The id is kept even when the hero is missing. The other methods look it up again and stop
    // there by themselves.
    m_heroId = heroId;
    m_previewGain = 0;
    const ClientHeroInfo* hero = heroOf(heroId);
    if (!hero)
        return;
    const MsgHeroData& record = *hero->getServerHeroData();

    ClientGlobalManager::singleton()->setHeroQuality({.quality = record.quality,
                                                      .heroType = hero->getHeroType(),
                                                      .icon = members().find("m_pImgQualityBG"),
                                                      .effectContainer = members().find("m_pLayerQuality")});
    member("m_pImgUseItemIcon").setPicture(hero->getHeroIconPath_S());
    member("m_pUseItemHeroName")
        .format(hero->getHeroName())
        .setColor(ClientGlobalManager::singleton()->getHeroQualityType(hero->getHeroType()).color);
    member("m_pUseItemHeroLv").format(record.level, hero->getMaxLevel());
    member("m_pText_UseItem_Value").format(record.exp, hero->getMaxExp());
    // A duration of 0 sets the bar at once; only steps of a count are animated.
    if (m_bar)
        m_bar->progressToPercentage(0, shareOf(record.exp, hero->getMaxExp()));

    // Replaces the former choice, so after a feeding the counts match what the bag still holds.
    m_choice.items() = experienceItems();
    m_grid.reload();
    _enableFusion();
}

bool HeroUseItemUI::_preview(float& share)
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    if (!m_bar || !hero || !_readHero(level, maxLevel, exp))
        return false;

    // The hero's own experience is added to that of the chosen items, as both count towards the
    // next level. The gain is limited to the levels left: a hero of level 10 with a maximum of 30
    // can gain at most 20.
    const LevelPreview preview = previewLevels(level, exp + _getPreviewExp(), maxLevel - level,
                                               [hero](int at) { return hero->getMaxExpByLeven(at); });
    m_previewGain = preview.gain;
    member("m_pText_UseItem_Value").format(preview.value, preview.need);
    member("m_pUseItemHeroLv").format(level + preview.gain, maxLevel);
    share = shareOf(preview.value, preview.need);
    return true;
}

bool HeroUseItemUI::onItemCountChanged(int operation, int itemId)
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    if (!hero || !_readHero(level, maxLevel, exp))
        return false;

    const int levelsLeft = maxLevel - level;
    if (operation == SkillUpgradeCell::kAdd)
    {
        // The limit is tested before the count changes, so the item that first passes the end is
        // still accepted. With 1000 needed, 100 owned and 800 chosen, an item of 300 may be added.
        // The total is then 1200, and once the preview stands at the maximum level the next one is
        // refused. Taking items away is never refused here.
        const int64_t toTheEnd = needOfLevels(level, maxLevel, [hero](int at) { return hero->getMaxExpByLeven(at); });
        if (m_previewGain > levelsLeft || (m_previewGain == levelsLeft && _getPreviewExp() + exp >= toTheEnd))
        {
            TipUIMgr::singleton()->showSystemTip(kTipTooMuch);
            return false;
        }
    }

    if (FedItem* item = m_choice.find(itemId))
    {
        Anim anim = Anim::RiseWithWraps;
        if (operation == SkillUpgradeCell::kAdd)
        {
            // Together with the lower bound below, this keeps the chosen count between 0 and what
            // the bag holds.
            item->chosen = std::min(item->chosen + 1, item->bagCount);
        }
        else if (operation == SkillUpgradeCell::kCutDown)
        {
            item->chosen = std::max(item->chosen - 1, 0);
            anim = Anim::FallWithWraps;
        }

        // Read before _preview overwrites it, since the bar needs the difference in levels: from 2
        // to 5 gives 3, and a step back from 5 to 4 gives -1.
        const int before = m_previewGain;
        float share = 0;
        if (_preview(share))
            m_bar->progressToPercentage(kSecondsPerFullBar, share, anim, static_cast<float>(m_previewGain - before),
                                        C9ScaleSpritePorgress::kUnset);
    }
    _enableFusion();
    return true;
}

void HeroUseItemUI::onAddButtonClicked()
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    if (!hero || !_readHero(level, maxLevel, exp) || m_previewGain > maxLevel - level)
        return;

    // The need is counted from the start of the present level, so the hero's own experience has to
    // be added to the chosen one before comparing.
    const int64_t target = needOfLevels(level, maxLevel, [hero](int at) { return hero->getMaxExpByLeven(at); });
    if (_getPreviewExp() + exp >= target || m_choice.items().empty())
        return;
    // The filter accepts each kind of item in the list. When the filling reports false, the
    // preview and the grid are left as they were.
    if (!m_choice.fillUpTo(exp, target, [](const FedItem&) { return true; }))
        return;

    float share = 0;
    // Set without animation, as many items may have been added in one go.
    if (_preview(share))
        m_bar->progressToPercentage(0, share);
    m_grid.reloadInPlace();
    _enableFusion();
}

void HeroUseItemUI::onFusionButtonClicked()
{
    // The same test as in _enableFusion, so an empty choice sends nothing even if this is called
    // without the button.
    if (_getPreviewExp() > 0)
        m_choice.send(MsgId::FeedHeroExperience, m_heroId);
}

void HeroUseItemUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    // Refilling also discards what was chosen so far, so changes to other heroes must not get
    // through.
    if (isVisible() && hero && hero->getID() == m_heroId)
        setHeroID(m_heroId);
}

// The state follows from the chosen experience alone, so this has to run after each change to the
// choice.
void HeroUseItemUI::_enableFusion() const
{
    member("m_pBtnUseFusion").setEnabled(_getPreviewExp() > 0, /*grayWhenDisabled*/ true);
}
