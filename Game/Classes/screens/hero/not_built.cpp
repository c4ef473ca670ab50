/*
 * Bodies for the hero list, hero selection and hero upgrade dialogs that consist of NOT_BUILT(),
 * followed by a neutral result where a value must be returned. The two destructors are the
 * exception and are defaulted.
 */
#include "Engine/layout/TimelinePlayer.h"
#include "core/NotBuilt.h"
#include "screens/hero/HeroSelectUI.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/hero/HeroUpgradeUI.h"
#include "ui/actions/C9ScaleSpritePorgress.h"

void HeroStorageUI::showUI(bool)
{
    NOT_BUILT();
}

// Defaulted in a source file that includes the TimelinePlayer and C9ScaleSpritePorgress headers,
// so both types are complete where the members are destroyed.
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

// Returns false and leaves the node and float references untouched, so a caller may read them only
// after a true result.
bool HeroStorageUI::getController(engine::Node*&, engine::Node*&, const char*, int, float&, float&)
{
    NOT_BUILT();
    return false;
}

// The empty list means that a caller's loop over it runs zero times.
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

// Returns a new, empty cell rather than null, so the caller has a cell to work with.
CUITableViewCell* HeroStorageUI::tableCellAtIndex(CUITableView*, unsigned)
{
    NOT_BUILT();
    return CUITableViewCell::create();
}

// With 0 cells there is no valid index to ask tableCellAtIndex for.
unsigned HeroStorageUI::numberOfCellsInTableView(CUITableView*)
{
    NOT_BUILT();
    return 0;
}

void HeroStorageUI::_checkHeroNeedTreanSoldier()
{
    NOT_BUILT();
}

// False again, with the output references left as the caller set them.
bool HeroStorageUI::_tileTarget(int, engine::Node*&, engine::Node*&, float&, float&) const
{
    NOT_BUILT();
    return false;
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

// Like the hero list, this hands out an empty cell and not null.
CUITableViewCell* HeroSelectUI::tableCellAtIndex(CUITableView*, unsigned)
{
    NOT_BUILT();
    return CUITableViewCell::create();
}

// Reports an empty list, in keeping with the empty cell above.
unsigned HeroSelectUI::numberOfCellsInTableView(CUITableView*)
{
    NOT_BUILT();
    return 0;
}

// Defaulted here for the same reason as the one of HeroStorageUI: the included headers complete
// the types.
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
