/*
 * Shows one soldier kind of a hero and turns taps into requests or dialogs. The cell keeps just
 * the two ids and looks the records up again at each fill and tap, so it stores no pointer into
 * the hero data. Taps do not touch the display themselves; it follows when a data change reaches
 * the listeners, which run setSoldierID again.
 */
#include "screens/hero/HeroSoldierCell.h"

#include "data/hero/SoldierConfigManager.h"
#include "net/MessageWriter.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/MercenaryUpgradeUI.h"
#include "screens/hero/guide/HeroGuideUI.h"
#include "ui/TipUIMgr.h"
#include "ui/widgets/CUIButton.h"

namespace
{
ClientHeroInfo* heroOf(int heroId)
{
    return HeroDataManager::singleton()->getHeroInfoByID(heroId);
}

const SoldierInfo* soldierOf(int heroId, int soldierId)
{
    const ClientHeroInfo* hero = heroOf(heroId);
    return hero ? hero->getSoldierByID(soldierId) : nullptr;
}

// Unlocking and choosing share this layout: the hero id at offset 8 and the soldier id at 12, in a
// message of 16 bytes.
void sendSoldierRequest(MsgId id, int heroId, int soldierId)
{
    MessageWriter(id, 16).i32(8, heroId).i32(12, soldierId).send();
}
} // namespace

HeroSoldierCell::HeroSoldierCell()
{
    setTouchEnabled(true);
}

HeroSoldierCell::~HeroSoldierCell()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

HeroSoldierCell* HeroSoldierCell::createSoldierCell(int soldierId, int heroId, engine::Node* parent)
{
    HeroSoldierCell* cell = engine::make<HeroSoldierCell>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setSoldierID(soldierId, heroId);
    if (parent)
        parent->addChild(cell);
    // Both callbacks hold the bare cell pointer, so they must not outlive it; the destructor
    // withdraws them by owner.
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = cell,
         .onHero = [cell](const ClientHeroInfo* hero) { cell->onHeroDataChanged(hero); },
         .onSoldier = [cell](int id, const SoldierInfo* soldier) { cell->onSoldierDataChanged(id, soldier); }});
    return cell;
}

void HeroSoldierCell::bindController(UIMembers& members)
{
    if (auto* upgrade = members.find<CUIButton>("m_pBtnUpgrade"))
        members.onTap(upgrade, [this] { onSoldierUpgradBtnClicked(); });
    if (auto* addStone = members.find<CUIButton>("m_pBtnAddStone"))
        members.onTap(addStone, [this] { onAddStoneButtonClicked(); });
    members.onTap("m_pBtnSoldierIcon", [this] { onSoldierIconClicked(); });
    members.localise({"m_pTextSoilderChip"});
}

void HeroSoldierCell::setSoldierID(int soldierId, int heroId)
{
    // The ids are stored before any check, so that a cell that cannot be filled yet is filled by a
    // later change of the same hero.
    m_soldierId = soldierId;
    m_heroId = heroId;
    const ClientHeroInfo* hero = heroOf(heroId);
    const SoldierInfo* soldier = hero && hero->isActive() ? hero->getSoldierByID(soldierId) : nullptr;
    // A hero that leads nobody also ends the fill below, since the marks compare this soldier with
    // the led one.
    const SoldierInfo* led = hero ? hero->getActiveSoldier() : nullptr;
    if (!soldier || !led)
        return;

    const bool isLed = led->getSoldierID() == soldierId;
    member("m_pImgSelect").setVisible(isLed);
    member("m_pActiveBackground").setVisible(isLed);
    member("m_pNormalBackground").setVisible(!isLed);

    const int owned = soldier->getCurrentShardCount();
    const int needed = soldier->getUpgradeItemNeedCount();
    member("m_pTextSoldierLv").format(soldier->getSoldierLv());
    member("m_pTextStoneValue").format(owned, needed);
    member("m_pTextSoldierName").format(soldier->getSoldierName());
    // Exactly one of the two buttons shows: 30 of 30 shards offers the upgrade, 29 of 30 the way
    // to more shards.
    member("m_pBtnUpgrade").setVisible(owned >= needed);
    member("m_pBtnAddStone").setVisible(owned < needed);

    if (soldier->getSoldierConfig())
    {
        member("m_pImgSoldierIcon").setPicture(soldier->getSoldierIcon_S());
        CUIButton::setGray(!soldier->isActive(), member("m_pBtnSoldierIcon").node());
    }
}

// Not narrowed to one soldier: which cell is marked as led depends on the hero, so each cell of
// that hero has to refill.
void HeroSoldierCell::onHeroDataChanged(const ClientHeroInfo* hero)
{
    if (hero && hero->getID() == m_heroId)
        setSoldierID(m_soldierId, m_heroId);
}

void HeroSoldierCell::onSoldierDataChanged(int heroId, const SoldierInfo* soldier)
{
    if (soldier && heroId == m_heroId && soldier->getSoldierID() == m_soldierId)
        setSoldierID(m_soldierId, m_heroId);
}

void HeroSoldierCell::onSoldierUpgradBtnClicked()
{
    const SoldierInfo* soldier = soldierOf(m_heroId, m_soldierId);
    if (!soldier)
        return;
    // Level 0 means not unlocked yet, so the tap asks for the unlock. Above that, a configuration
    // for the next level decides: at level 20 with none for 21, only the tip appears. Shards are
    // not counted here; setSoldierID shows the button only when they suffice.
    const int level = soldier->getSoldierLv();
    if (level == 0)
        return sendSoldierRequest(MsgId::UnlockSoldier, m_heroId, m_soldierId);
    if (SoldierConfigManager::singleton()->GetConfig(m_soldierId, level + 1))
    {
        MercenaryUpgradeUI* upgrade = MercenaryUpgradeUI::singleton();
        upgrade->showUI(false);
        upgrade->setSoldierID(m_soldierId, m_heroId);
        return;
    }
    TipUIMgr::singleton()->showSystemTip(localised(MercenaryUpgradeUI::h_soilder_cue3, soldier->getSoldierName()));
}

void HeroSoldierCell::onAddStoneButtonClicked()
{
    const SoldierInfo* soldier = soldierOf(m_heroId, m_soldierId);
    if (!soldier)
        return;
    HeroGuideUI* guide = HeroGuideUI::singleton();
    guide->showUI(false);
    guide->setShardItemID(HeroGuideUI::ShardType::Soldier, soldier->getShardItemID(), m_heroId, m_soldierId,
                          soldier->getCurrentShardCount(), soldier->getUpgradeItemNeedCount());
}

void HeroSoldierCell::onSoldierIconClicked()
{
    const ClientHeroInfo* hero = heroOf(m_heroId);
    const SoldierInfo* soldier = hero ? hero->getSoldierByID(m_soldierId) : nullptr;
    if (!soldier)
        return;
    if (!soldier->isActive())
        return TipUIMgr::singleton()->showSystemTip("error_37");
    // Choosing the soldier already led would change nothing, so no request goes out.
    const SoldierInfo* led = hero->getActiveSoldier();
    if (!led || led->getSoldierID() == m_soldierId)
        return;
    sendSoldierRequest(MsgId::ChooseSoldier, m_heroId, m_soldierId);
}
