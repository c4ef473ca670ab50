#include "Engine/layout/TimelinePlayer.h"
#include "core/NotBuilt.h"
#include "screens/hero/HeroSelectUI.h"
#include "screens/hero/HeroSoldierCell.h"
#include "screens/hero/HeroStorageCell.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/hero/HeroUpgradeUI.h"
#include "screens/hero/MercenaryUpgradeUI.h"
#include "screens/hero/SkillUpgradeCell.h"
#include "ui/actions/C9ScaleSpritePorgress.h"

void HeroStorageUI::showUI(bool)
{
    NOT_BUILT();
}

HeroStorageUI::~HeroStorageUI() = default;

void HeroStorageUI::onTreanSoldierButtonClicked()
{
    NOT_BUILT();
}

void HeroStorageUI::onRestoreVPButtonClicked()
{
    NOT_BUILT();
}

void HeroStorageUI::onHeroDataChanged(const ClientHeroInfo*)
{
    NOT_BUILT();
}

void HeroStorageUI::onSoldierDataChanged(int, const SoldierInfo*)
{
    NOT_BUILT();
}

bool HeroStorageUI::getController(engine::Node*&, engine::Node*&, const char*, int, float&, float&)
{
    NOT_BUILT();
    return false;
}

std::vector<int> HeroStorageUI::heroOrder()
{
    NOT_BUILT();
    return {};
}

void HeroStorageUI::bindController(UIMembers&)
{
    NOT_BUILT();
}

void HeroStorageUI::initData()
{
    NOT_BUILT();
}

void HeroStorageUI::onClose()
{
    NOT_BUILT();
}

CUITableViewCell* HeroStorageUI::tableCellAtIndex(CUITableView*, unsigned)
{
    NOT_BUILT();
    return CUITableViewCell::create();
}

unsigned HeroStorageUI::numberOfCellsInTableView(CUITableView*)
{
    NOT_BUILT();
    return 0;
}

void HeroStorageUI::_checkHeroNeedTreanSoldier()
{
    NOT_BUILT();
}

bool HeroStorageUI::_tileTarget(int, engine::Node*&, engine::Node*&, float&, float&) const
{
    NOT_BUILT();
    return false;
}

HeroStorageCell::HeroStorageCell()
{
    NOT_BUILT();
}

HeroStorageCell::~HeroStorageCell() = default;

HeroStorageCell* HeroStorageCell::createHeroStorageCell(engine::Node*, int, int)
{
    NOT_BUILT();
    return nullptr;
}

void HeroStorageCell::setHeroID(int heroId)
{
    NOT_BUILT();
    m_heroId = heroId;
}

void HeroStorageCell::onHeroStorageCellClicked()
{
    NOT_BUILT();
}

void HeroStorageCell::onHeroDataChanged(const ClientHeroInfo*)
{
    NOT_BUILT();
}

void HeroStorageCell::bindController(UIMembers&)
{
    NOT_BUILT();
}

void HeroStorageCell::_showGrowthEffect(const ClientHeroInfo&)
{
    NOT_BUILT();
}

void HeroStorageCell::_useSelectedItem(const ClientHeroInfo*)
{
    NOT_BUILT();
}

void HeroStorageCell::_stopRepeating() const
{
    NOT_BUILT();
}

DivideCellNode::DivideCellNode()
{
    NOT_BUILT();
}

DivideCellNode* DivideCellNode::createCell(engine::Node*)
{
    NOT_BUILT();
    return nullptr;
}

void DivideCellNode::bindController(UIMembers&)
{
    NOT_BUILT();
}

void HeroSelectUI::bindController(UIMembers&)
{
    NOT_BUILT();
}

void HeroSelectUI::initData()
{
    NOT_BUILT();
}

void HeroSelectUI::onClose()
{
    NOT_BUILT();
}

CUITableViewCell* HeroSelectUI::tableCellAtIndex(CUITableView*, unsigned)
{
    NOT_BUILT();
    return CUITableViewCell::create();
}

unsigned HeroSelectUI::numberOfCellsInTableView(CUITableView*)
{
    NOT_BUILT();
    return 0;
}

HeroUpgradeUI::~HeroUpgradeUI() = default;

void HeroUpgradeUI::setHeroID(int)
{
    NOT_BUILT();
}

void HeroUpgradeUI::onUpgradeButtonClicked()
{
    NOT_BUILT();
}

void HeroUpgradeUI::onHeroDataChanged(const ClientHeroInfo*)
{
    NOT_BUILT();
}

void HeroUpgradeUI::bindController(UIMembers&)
{
    NOT_BUILT();
}

void HeroUpgradeUI::initData()
{
    NOT_BUILT();
}

void HeroUpgradeUI::onClose()
{
    NOT_BUILT();
}

void HeroUpgradeUI::_fillCurrentStar(const ClientHeroInfo&, int)
{
    NOT_BUILT();
}

void HeroUpgradeUI::_fillNextStar(const ClientHeroInfo&, int)
{
    NOT_BUILT();
}

void HeroUpgradeUI::_fillConditions(const ClientHeroInfo&)
{
    NOT_BUILT();
}

void HeroUpgradeUI::_fillHighestStar()
{
    NOT_BUILT();
}

void HeroUpgradeUI::_celebrate(const ClientHeroInfo&)
{
    NOT_BUILT();
}

void HeroUpgradeUI::_sendUpgrade() const
{
    NOT_BUILT();
}

MercenaryUpgradeUI::MercenaryUpgradeUI()
{
    NOT_BUILT();
}

MercenaryUpgradeUI::~MercenaryUpgradeUI() = default;

void MercenaryUpgradeUI::setSoldierID(int, int)
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::onUpgradeButtonClicked()
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::onRespUpgradeSoldier(const char*)
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::onSoldierDataChanged(int, const SoldierInfo*)
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::bindController(UIMembers&)
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::initData()
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::onClose()
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::_celebrate()
{
    NOT_BUILT();
}

void MercenaryUpgradeUI::_sendUpgrade(long long) const
{
    NOT_BUILT();
}

HeroSoldierCell::HeroSoldierCell()
{
    NOT_BUILT();
}

HeroSoldierCell::~HeroSoldierCell() = default;

HeroSoldierCell* HeroSoldierCell::createSoldierCell(int, int, engine::Node*)
{
    NOT_BUILT();
    return nullptr;
}

void HeroSoldierCell::setSoldierID(int soldierId, int heroId)
{
    NOT_BUILT();
    m_soldierId = soldierId;
    m_heroId = heroId;
}

void HeroSoldierCell::onHeroDataChanged(const ClientHeroInfo*)
{
    NOT_BUILT();
}

void HeroSoldierCell::onSoldierDataChanged(int, const SoldierInfo*)
{
    NOT_BUILT();
}

void HeroSoldierCell::onSoldierUpgradBtnClicked()
{
    NOT_BUILT();
}

void HeroSoldierCell::onAddStoneButtonClicked()
{
    NOT_BUILT();
}

void HeroSoldierCell::onSoldierIconClicked()
{
    NOT_BUILT();
}

void HeroSoldierCell::bindController(UIMembers&)
{
    NOT_BUILT();
}

SkillUpgradeCell::SkillUpgradeCell()
{
    NOT_BUILT();
}

SkillUpgradeCell* SkillUpgradeCell::createCell(int, int, engine::Node*)
{
    NOT_BUILT();
    return nullptr;
}

void SkillUpgradeCell::setItemID(int itemId, int)
{
    NOT_BUILT();
    m_itemId = itemId;
}

void SkillUpgradeCell::setClickItemListener(void*, const ClickListener&)
{
    NOT_BUILT();
}

void SkillUpgradeCell::onAddItemButtonClicked()
{
    NOT_BUILT();
}

void SkillUpgradeCell::onCutDownItemButtonClicked()
{
    NOT_BUILT();
}

void SkillUpgradeCell::bindController(UIMembers&)
{
    NOT_BUILT();
}
