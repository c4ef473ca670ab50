/*
 * Draws one hero as a tile and reacts to a tap on it. Two settings steer both: the manager type
 * says which list the tile serves, and the show type, worked out by setHeroID for storage tiles,
 * says whether the hero is owned, ready to summon or still short of shards. Picker tiles use the
 * bag's selected item instead, repeatedly while held. Data changes go through setHeroID too, so a
 * refill and a first fill take the same path.
 */
#include "screens/hero/HeroStorageCell.h"

#include "Engine/layout/TimelinePlayer.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroEffects.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/hero/guide/HeroGuideUI.h"
#include "ui/TipUIMgr.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/lists/CUITableViewCell.h"
#include "ui/widgets/CUIButton.h"

namespace
{
// A held picker tile uses one item after another: the first after this, then every interval.
constexpr int kRepeatDelayMs = 450;
constexpr int kRepeatIntervalMs = 80;
// How fast the picker's bar runs: seconds for a whole bar.
constexpr float kBarSecondsPerFull = 0.5f;

// 0 when nothing is needed or had: a share, never NaN or infinite.
float shareOf(int part, int whole)
{
    // The cast comes before the division, since 30 / 120 in whole numbers would be 0 and not 0.25.
    // Nothing caps the result here: 150 of 100 gives 1.5.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

std::string starName(int number)
{
    return numbered("m_pImgStar_Light_", number);
}
} // namespace

HeroStorageCell::HeroStorageCell()
{
    setTouchEnabled(true);
}

HeroStorageCell::~HeroStorageCell()
{
    // createHeroStorageCell registers no listener; the picker does so for its tiles, with a
    // callback that holds a bare pointer. Withdrawing it here keeps that callback from reaching a
    // dead tile.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

HeroStorageCell* HeroStorageCell::createHeroStorageCell(engine::Node* parent, int heroId, int managerType)
{
    HeroStorageCell* cell = engine::make<HeroStorageCell>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    // The type goes first because setHeroID reads it to choose the bar, the background and the
    // repeat.
    cell->setManagerType(managerType);
    cell->setHeroID(heroId);
    if (parent)
        parent->addChild(cell);
    return cell;
}

void HeroStorageCell::putInColumn(CUITableViewCell* column, int slot, int rows, const engine::Size& columnSize)
{
    // Slot 0 is the top tile and each next one sits a tile height lower, measured at the bottom
    // edge: two tiles of 150 in a column of 300 stand at 150 and 0.
    const float height = getContentSize().height;
    setAnchorPoint({0.5f, 0});
    setPosition(
        {columnSize.width / 2, columnSize.height + (columnSize.height - rows * height) / 2 - (slot + 1) * height});
    ignoreAnchorPointForPosition(false);
    column->addChild(this, slot, slot);
}

void HeroStorageCell::bindController(UIMembers& members)
{
    if (auto* root = members.find<CUIButton>("m_pCellRoot"))
        members.onTap(root, [this] { onHeroStorageCellClicked(); });
    members.localise({"m_pLockHeroTxt"});
    m_progress = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pProgress_Xp_fg_pos"));
}

void HeroStorageCell::setHeroID(int heroId)
{
    // Compared further down to tell a refill of the same hero from a tile that now shows another
    // one.
    const int previousId = m_heroId;
    m_heroId = heroId;
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero || !hero->getHeroConfigData())
        return;
    // This can be null. The quality icon then gets 0, and the stars and the level text are
    // skipped.
    const MsgHeroData* record = hero->getServerHeroData();
    const bool isOwned = hero->isActive();

    for (const char* ownedOnly : {"m_pLayerHeroAp", "m_pHeroListFrame", "m_pLayerLvInfo"})
        member(ownedOnly).setVisible(isOwned);
    member("m_ImgHeroIcon").setPicture(hero->getHeroConfigData()->iconFileS).setGray(!isOwned);
    ClientGlobalManager::singleton()->setHeroQuality({.quality = record ? record->quality : 0,
                                                      .heroType = hero->getHeroType(),
                                                      .icon = member("m_ImgHeroQualityIcon").node(),
                                                      .effectContainer = member("m_pLayerQuality").node()});

    float fraction = 0;
    const Widget barText = member("m_pText_Xp_Value");
    if (m_managerType == kStorage)
    {
        if (isOwned)
        {
            m_showType = kOwned;
            if (record)
            {
                fraction = shareOf(hero->getCurrentExp(), hero->getMaxExp());
                barText.setTextKey(SC_HERO_EXP_TID, hero->getCurrentExp(), hero->getMaxExp());
            }
        }
        else
        {
            // Until the hero is owned the bar counts shards: 20 of 80 fills a quarter. The text
            // for a summonable hero carries no numbers.
            m_showType = hero->isCanBeCalling() ? kSummonable : kCollecting;
            fraction = shareOf(hero->getShardCount(), hero->getNeedShardCount());
            if (m_showType == kSummonable)
                barText.setTextKey(SC_HERO_RECRUIT_TID, "", "");
            else
                barText.setTextKey(SC_HERO_CLIP_TID, hero->getShardCount(), hero->getNeedShardCount());
        }
        member("m_pProgress_Xp_layer").setVisible(m_showType != kOwned);
    }
    else if (m_managerType == kSelect)
    {
        fraction = shareOf(hero->getCurrentExp(), hero->getMaxExp());
        barText.setTextKey(SC_HERO_EXP_TID, hero->getCurrentExp(), hero->getMaxExp());
        member("m_pProgress_Xp_layer").show();
    }
    member("m_pLayerHeroStar").setVisible(m_managerType == kStorage && m_showType == kOwned);
    member("m_pLockHeroTxt").setVisible(m_showType == kCollecting);
    // Picker tiles always have this background, storage tiles only while the hero is not owned.
    member("m_pNormalBackground")
        .setVisible(m_showType == kOwned ? m_managerType == kSelect
                                         : m_managerType == kStorage || m_managerType == kSelect);
    // Mended: a quality of 0 left the stars as they were, so a reused tile showed the stars of its last hero.
    if (record && record->quality <= SC_STAR_COUNT)
    {
        for (int star = 1; star <= SC_STAR_COUNT; ++star)
            member(starName(star)).setVisible(star <= record->quality);
    }

    _showGrowthEffect(*hero);

    if (m_progress)
    {
        // Only a picker tile refilled with the same hero runs its bar. Going from level 5 to 7
        // hands the bar 2 gained levels along with the new share. In the other case the run is
        // stopped before the share is set, so that one begun for the last hero does not go on in
        // this tile.
        if (heroId == previousId && m_managerType == kSelect)
        {
            const int levelsGained = hero->getCurrentLv() - hero->getLastLv();
            m_progress->progressToPercentage(kBarSecondsPerFull, fraction,
                                             C9ScaleSpritePorgress::EAnimType::RiseWithWraps,
                                             static_cast<float>(levelsGained));
        }
        else
        {
            m_progress->stopUpdatePercentage();
            m_progress->setPercentage(fraction);
        }
    }

    if (record)
        member("m_pTextHeroLv").format(static_cast<int>(record->level), "");
    member("m_pTextHeroName").format(hero->getHeroName(), "");
    member("m_pTextHeroAp").format(hero->getLvBaseFightingCapacity(), "");
    const SoldierInfo* led = hero->getActiveSoldier();
    if (const SoldierConfig* soldier = led ? led->getSoldierConfig() : nullptr)
        member("m_pSoldierType").setPicture(soldier->iconFileR);
    // Each fill of a picker tile also turns the repeat on again after _stopRepeating has turned it
    // off.
    if (auto* root = member("m_pCellRoot").as<CUIButton>())
        root->setTimeHit(m_managerType == kSelect, kRepeatIntervalMs, kRepeatDelayMs);
}

void HeroStorageCell::_showGrowthEffect(const ClientHeroInfo& hero)
{
    const Widget holder = member("m_pNodeEffect");
    if (!holder)
        return;
    // There are two separate ways to grow: enough shards below the top quality, or the level limit
    // reached below the top star. At 40 of 40 shards the first holds whatever the level.
    const bool canTakeQuality = hero.getShardCount() >= hero.getNeedShardCount() && !hero.isQualityMax();
    const bool canTakeStar = hero.getCurrentLv() >= hero.getMaxLevel() && !hero.isStarMax();
    const bool isShown = m_managerType == kStorage && m_showType == kOwned && (canTakeQuality || canTakeStar);
    holder.setVisible(isShown);
    m_effectTimeline = nullptr;
    // Cleared at each fill, because a refilled tile would otherwise pile one effect on another.
    holder.node()->removeAllChildren();
    if (isShown)
        m_effectTimeline = hero_effects::addEffect(holder.node(), SC_GROWTH_EFFECT_ID);
}

void HeroStorageCell::onHeroStorageCellClicked()
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
    if (m_managerType == kSelect)
        return _useSelectedItem(hero);
    if (m_managerType != kStorage)
        return;
    // Acts on the state of the last fill, so the tap matches what the tile shows.
    switch (m_showType)
    {
    case kOwned:
        HeroInfoUI::singleton()->showUI(false);
        HeroInfoUI::singleton()->setHeroID(m_heroId, true);
        break;
    case kCollecting:
        if (hero)
        {
            HeroGuideUI* guide = HeroGuideUI::singleton();
            guide->showUI(false);
            guide->setShardItemID(HeroGuideUI::ShardType::Hero, hero->getShardItemID(), m_heroId, /*soldier*/ 0,
                                  hero->getShardCount(), hero->getNeedShardCount());
            if (const HeroConfig* config = hero->getHeroConfigData())
                guide->setModlePath(config->bodyFile.c_str());
        }
        break;
    case kSummonable:
        MessageWriter(MsgId::SummonHero, 12).i32(8, m_heroId).send();
        break;
    default:
        break;
    }
}

void HeroStorageCell::_useSelectedItem(const ClientHeroInfo* hero)
{
    BagManager* bag = BagManager::singleton();
    const ClientItemInfo* item = bag->getCurrentSelectedItem();
    // The item is looked up anew at each repeat, so a held tile notices when the count has reached
    // 0.
    if (item && item->count > 0)
    {
        if (!item->config || !hero || item->config->type != ItemConfig::HeroExp)
            return;
        if (hero->getCurrentLv() < hero->getMaxLevel())
        {
            MessageWriter(MsgId::UseItem, 20).i32(8, m_heroId).i32(12, item->id).i32(16, /*count*/ 1).send();
            return;
        }
        // Without the stop below, a held tile would raise this tip again at every repeat.
        TipUIMgr::singleton()->showSystemTip(localised("h_itemuse_cue2", hero->getHeroName()));
        return _stopRepeating();
    }
    // The item may be gone from the bag by now, so its name comes from the configuration of the
    // selected id.
    if (const ItemConfig* config = ItemConfigMgr::singleton()->getItemConfig(bag->getCurrentSelectedItemID()))
    {
        TipUIMgr::singleton()->showSystemTip(localised("h_itemuse_cue3", textOf(config->nameId)));
        _stopRepeating();
    }
}

void HeroStorageCell::_stopRepeating() const
{
    if (auto* root = member("m_pCellRoot").as<CUIButton>())
        root->setTimeHit(false, kRepeatIntervalMs, kRepeatDelayMs);
}

void HeroStorageCell::onHeroDataChanged(const ClientHeroInfo* hero)
{
    // Passing the tile's own id back lets setHeroID see the same hero, which is what makes a
    // picker tile's bar run. A null hero counts as a change to any of them.
    if (!hero || !isVisible() || hero->getID() == m_heroId)
        setHeroID(m_heroId);
}

DivideCellNode::DivideCellNode()
{
    setTouchEnabled(false);
}

// The node passed in is not taken as parent; the caller adds the cell itself.
DivideCellNode* DivideCellNode::createCell(engine::Node*)
{
    DivideCellNode* cell = engine::make<DivideCellNode>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(false);
    return cell;
}

void DivideCellNode::bindController(UIMembers& members)
{
    members.localise({"m_pText_Cell_Tip"});
}
