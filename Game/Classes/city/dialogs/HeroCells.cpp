/*
 * Fills the hero portraits of the tower and camp dialogs and passes their taps on. A cell comes
 * from createCell, gets its hero through setHeroID, and from then on answers taps with the id it
 * stored. Picture, quality and level come from HeroDataManager, while the marks depend on where
 * the hero is stationed. A cell may be handed another hero later, so the marks are switched off as
 * well as on.
 */
#include "city/dialogs/HeroCells.h"

#include "city/CityTypes.h"
#include "city/dialogs/BatteryIntoHeroUI.h"
#include "city/dialogs/HeroDefanceSelect.h"
#include "data/hero/CHeroEnterBuildingCfg.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/heroes/HeroDataManager.h"

namespace
{
constexpr const char* kCampMark = "building/img/build_menu_button_icon.plist>icon_menu_button_defense.png";
constexpr const char* kTowerMark = "building/img/build_menu_button_icon.plist>icon_menu_button_tower_talent.png";

template <class Cell>
Cell* createLoadedCell()
{
    // The constructor has already tried to load the layout, so a missing root node means that this
    // failed.
    Cell* cell = engine::make<Cell>();
    return cell->getRootNode() ? cell : nullptr;
}

// 0 for a hero that is stationed nowhere.
int typeOfStation(int heroId)
{
    const CCityHeroAttachManager* stations = BatteryIntoHeroUI::getCCityHeroAttachManager();
    return stations ? stations->getBuildTypeIDByHeroID(heroId) : 0;
}
} // namespace

void showHeroQuality(const ClientHeroInfo& hero, const Widget& frame, const Widget& stars)
{
    const MsgHeroData* record = hero.getServerHeroData();
    if (!record)
        return;
    // The quality exists only in the server's record, so for a hero without one the frame and the
    // stars stay as they were.
    ClientGlobalManager::singleton()->setHeroQuality({.quality = record->quality,
                                                      .heroType = hero.getHeroType(),
                                                      .icon = frame.node(),
                                                      .effectContainer = stars.node()});
}

BatteryHeroCellUI* BatteryHeroCellUI::createCell()
{
    return createLoadedCell<BatteryHeroCellUI>();
}

void BatteryHeroCellUI::setHeroID(int heroId, int towerIndex)
{
    // Stored before the lookup, so a tap reports this id even when the hero is unknown and the
    // portrait did not change.
    m_heroId = heroId;
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    member("m_pImg_hero_icon_1").setPicture(hero->getHeroIconPath_S());
    // Only a hero the server has sent has a level; one that is not owned leaves the label as it was.
    if (hero->getServerHeroData())
        member("m_pText_army_num_1").format(hero->getCurrentLv());
    showHeroQuality(*hero, member("m_pImgHeroQuality"), member("m_pLayerQuality"));
    member("m_pTextAddValue")
        .format(CHeroEnterBuildingCfg::singleton()->getExpByBattlePower(hero->getLvBaseFightingCapacity()));

    const int building = BatteryIntoHeroUI::getCCityHeroAttachManager()->getBuildByHeroID(heroId);
    // With towerIndex 7, a hero in building 7 is highlighted, one in building 12 is grey with a
    // type icon, and one with building 0 gets neither.
    const bool isElsewhere = building > 0 && building != towerIndex;
    member("m_pImgHeroHightLight").setVisible(building == towerIndex);
    member("m_pBtn").setGray(isElsewhere);
    member("m_pImgTypeIcon")
        .setPicture(typeOfStation(heroId) == building_type::kHeroCamp ? kCampMark : kTowerMark)
        .setVisible(isElsewhere);
}

void BatteryHeroCellUI::onCellClicked() const
{
    BatteryIntoHeroUI::singleton()->onCellClicked(m_heroId);
}

void BatteryHeroCellUI::bindController(UIMembers& members)
{
    // The id is read when the tap comes, so a cell that gets another hero needs no new handler.
    members.onTap("m_pBtn", [this] { onCellClicked(); });
    members.hide({"m_pImgHeroHightLight"});
}

HeroDefanceSelectCell* HeroDefanceSelectCell::createCell()
{
    return createLoadedCell<HeroDefanceSelectCell>();
}

void HeroDefanceSelectCell::setHeroID(bool showMarks, int heroId, bool isInCamp)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    m_heroId = heroId;
    showHeroQuality(*hero, member("m_pImgdefendercellframe"), member("m_pLayerQuality_1"));
    if (hero->isActive())
        member("m_pTextdefendercelllv").format(hero->getCurrentLv());
    setSelected(isInCamp);

    // Without showMarks the station is not even looked up: the portrait is not grey and the tower
    // icon is hidden. The camp mark above does not depend on showMarks.
    const bool isInTower = showMarks && building_type::isAdvancedTower(typeOfStation(heroId));
    member("m_pImgdefendercellicon").setPicture(hero->getHeroIconPath_S()).setGray(isInTower);
    member("m_pImgTypeIcon").setPicture(kTowerMark).setVisible(isInTower);
    member("m_pImgHeroHightLight")
        .setVisible(showMarks && heroId == HeroDefanceSelect::singleton()->getLastTappedHero());
}

void HeroDefanceSelectCell::bindController(UIMembers& members)
{
    members.onTap("m_pCClayerdefselectcell", [this] {
        // A copy: the callback reloads the list, which gives this cell another.
        if (const auto onTap = m_onTap)
            onTap(m_heroId);
    });
}
