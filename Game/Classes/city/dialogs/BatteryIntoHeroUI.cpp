/*
 * Shows one tower at a time and turns taps on heroes and slots into stationing requests. show
 * picks the tower and the number of slots, after which the controls are bound and initData draws.
 * The requests leave the picture as it is: onAttachHeroChanged redraws through
 * setBatteryIntoHeroInfo when the attach manager reports a change. The arrow buttons send nothing;
 * they move m_tower and redraw at once.
 */
#include "city/dialogs/BatteryIntoHeroUI.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "city/dialogs/BuildingPicture.h"
#include "city/dialogs/HeroCells.h"
#include "data/city/BuildConfigManager.h"
#include "data/hero/CHeroEnterBuildingCfg.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/lists/TableParts.h"

namespace
{
constexpr const char* kEmptySlotFrame = "resource/ui/icon/icon_common_frame_highlight.png";

CCityBuildManager& ownCity()
{
    return *GetMainPlayer()->GetBuildManager();
}
} // namespace

CCityHeroAttachManager* BatteryIntoHeroUI::getCCityHeroAttachManager()
{
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    return city ? city->getHeroAttachManager() : nullptr;
}

void BatteryIntoHeroUI::show(int towerIndex)
{
    // The attach manager is null without a city, so asking for it first keeps ownCity from
    // dereferencing a null pointer.
    const CCityController* tower = getCCityHeroAttachManager() ? ownCity().getBuilding(towerIndex) : nullptr;
    if (!tower)
        return;
    m_tower = towerIndex;
    // The count has to be known before the dialog opens, because bindController makes one tap
    // handler for each slot from it.
    m_slotCount = CHeroEnterBuildingCfg::singleton()->getMaxHero(tower->getBuildType());
    // A slot chosen in a larger tower would station the next hero in a place that this tower lacks.
    if (m_selectedSlot >= m_slotCount)
        m_selectedSlot = 0;
    showUI(false);
}

void BatteryIntoHeroUI::onCellClicked(int heroId)
{
    const CCityHeroAttachManager* stations = getCCityHeroAttachManager();
    const int building = stations->getBuildByHeroID(heroId);
    // Where the hero stands decides. In this tower the tap takes him out, in no building (an index
    // below 1) he is stationed at once, and in another building the player has to confirm the move
    // first.
    if (building == m_tower)
    {
        stations->requestRemoveHero(heroId);
    }
    else if (building < 1)
    {
        _enterHero(heroId);
    }
    else
    {
        CMessageBoxMgr::singleton()->askToConfirm({.info = localised("b_battery_cue")}, [this, stations, heroId] {
            // The hero is taken out of his old building before the new place is requested, so that
            // he is not asked to stand in two.
            stations->requestRemoveHero(heroId);
            _enterHero(heroId);
        });
    }
}

void BatteryIntoHeroUI::onClickHeroWin(int slot)
{
    // The slot is remembered as the place for the next hero tapped in the list, even when nobody
    // has to leave it.
    m_selectedSlot = slot;
    _emptySlot(slot);
}

void BatteryIntoHeroUI::setBatteryIntoHeroInfo()
{
    // The cells are filled for m_tower, so the list has to be refreshed with the slots whenever
    // another tower is shown.
    if (m_table)
        m_table->reloadDataInPlace();
    const CCityController* tower = ownCity().getBuilding(m_tower);
    if (!tower)
        return;
    _showTower(tower->getBuildType());
    for (int slot = 0; slot < m_slotCount; ++slot)
        _showSlot(tower->getBuildType(), slot);
}

void BatteryIntoHeroUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.localise({"m_pTextTip"});
    for (int slot = 0; slot < m_slotCount; ++slot)
        members.onTap(numbered("m_pBtn", slot + 1), [this, slot] { onClickHeroWin(slot); });
    members.onTap("m_pBtnL", [this] { _onClickLastBattery(); });
    members.onTap("m_pBtnR", [this] { _onClickNextBattery(); });
}

void BatteryIntoHeroUI::initControls()
{
    // This cell is made just to be measured. cellSizeForTable hands the size to the table, so it
    // is taken before the table exists.
    if (const BatteryHeroCellUI* sample = BatteryHeroCellUI::createCell())
        m_cellSize = sample->getContentSize();
    m_table = addTable(member("m_pListView"), this, CUIScrollView::Direction::Horizontal);
    getCCityHeroAttachManager()->RegisterListener(this);
}

void BatteryIntoHeroUI::initData()
{
    if (m_table)
        m_table->reloadData();
    setBatteryIntoHeroInfo();

    // Rebuilt from empty, or a second call would list each tower twice. Only advanced towers are
    // collected, so the arrows pass over the plain ones.
    m_towers.clear();
    for (const auto& [type, indexes] : ownCity().getAllBuildByType())
    {
        if (building_type::isAdvancedTower(type))
            m_towers.insert(m_towers.end(), indexes.begin(), indexes.end());
    }
}

void BatteryIntoHeroUI::onClose()
{
    // A closed dialog must not stay registered, or it would go on being told of changes.
    if (CCityHeroAttachManager* stations = getCCityHeroAttachManager())
        stations->UnRegisterListener(this);
}

void BatteryIntoHeroUI::onAttachHeroChanged(int, int, int)
{
    if (isVisible())
        setBatteryIntoHeroInfo();
}

CUITableViewCell* BatteryIntoHeroUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* cell = table->reuseCell<BatteryHeroCellUI>();
    const std::vector<int>& heroIds = HeroDataManager::singleton()->getActiveHeroIDList();
    if (index < heroIds.size())
        cell->setHeroID(heroIds[index], m_tower);
    return cell;
}

unsigned BatteryIntoHeroUI::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned>(HeroDataManager::singleton()->getActiveHeroIDList().size());
}

void BatteryIntoHeroUI::_showTower(int type)
{
    const BuildConfigManager& buildings = *BuildConfigManager::singleton();
    // The level in the title is looked up for the building type, not for this one tower, and the
    // picture uses the record of level 1 whatever the tower's level.
    if (const BuildConfig* config = buildings.getConfig(type))
        member("m_pTextTitle").format(textOf(config->nameId), ownCity().getMaxBuildLV(type));
    showBuildingPicture(member("m_pNodeBuildModel"), buildings.getConfig(type, 1));
}

void BatteryIntoHeroUI::_showSlot(int type, int slot)
{
    const int heroId = getCCityHeroAttachManager()->getHeroAt(m_tower, slot);
    const ClientHeroInfo* hero = nullptr;
    if (heroId != CCityHeroAttachManager::kNoHero)
    {
        // Drawing moves the selection to an occupied slot. With slots 0 and 2 taken, the loop over
        // the slots ends with 2 selected; with none taken the selection stays.
        m_selectedSlot = slot;
        hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    }
    _showSlotHero(slot + 1, hero);
    // An empty slot counts as power 0, so its level line and bar are still drawn.
    const unsigned power = hero ? hero->getLvBaseFightingCapacity() : 0;
    _showSlotLevel(type, slot + 1, CHeroEnterBuildingCfg::singleton()->getExpByBattlePower(power));
}

void BatteryIntoHeroUI::_showSlotHero(int number, const ClientHeroInfo* hero)
{
    const Widget icon = member(numbered("m_pImgTalentIcon_", number));
    const Widget frame = member(numbered("m_pImgQuality_", number));
    // Hidden before the check below, so that an empty slot does not keep the stars of the hero who
    // left.
    const Widget stars = member(numbered("m_pLayerQuality_", number)).hide();
    // A layout without the slot's icon shows the slot as empty, whoever holds it.
    const bool isShown = hero && icon;
    icon.setVisible(isShown);
    if (!isShown)
    {
        frame.setPicture(kEmptySlotFrame);
        return;
    }
    icon.setPicture(hero->getHeroIconPath_S());
    member(numbered("m_pTextHeroLv_", number)).format(hero->getCurrentLv());
    showHeroQuality(*hero, frame, stars);
}

void BatteryIntoHeroUI::_showSlotLevel(int type, int number, unsigned experience)
{
    const CHeroEnterBuildingCfg& table = *CHeroEnterBuildingCfg::singleton();
    // The experience gives the level of the place, and that level gives the record with its text
    // and the experience it needs.
    const HET_LvCfg* level = table.getHET_LvCfg(type, number, table.getPosLv(type, number, experience));
    if (!level)
        return;
    member(numbered("m_pTextInfo_", number)).format(textOf(level->tid));
    member(numbered("m_pTextPro_", number)).format(experience, level->exp);
    // Mended: a level that needs no experience is full, where the bare division gives no number for 0 / 0.
    const float share = level->exp > 0 ? static_cast<float>(experience) / static_cast<float>(level->exp) : 1;
    member(numbered("m_pImgPro_", number)).setProgress(share);
}

void BatteryIntoHeroUI::_stepThroughTowers(int step)
{
    const auto shown = std::ranges::find(m_towers, m_tower);
    if (shown == m_towers.end())
        return;
    // The count is added so that a step back from the first tower stays in range: with 3 towers,
    // (0 - 1 + 3) % 3 = 2, the last one. A step on from the last gives (2 + 1 + 3) % 3 = 0.
    const auto count = std::ssize(m_towers);
    m_tower = m_towers[(shown - m_towers.begin() + step + count) % count];
    setBatteryIntoHeroInfo();
}

// All of the tower's heroes leave, not only the one in the selected slot.
void BatteryIntoHeroUI::_enterHero(int heroId)
{
    if (const std::vector<int>* heroes = getCCityHeroAttachManager()->getHeroByBuildID(m_tower))
    {
        // The places are emptied before the new hero is requested. In the other order, the request
        // to empty his slot would come after his own.
        for (int slot = 0; slot < std::ssize(*heroes); ++slot)
            _emptySlot(slot);
    }
    CCityHeroAttachManager::requestAttachHero(heroId, m_tower, CCityHeroAttachManager::towerPlaceCode(m_selectedSlot));
}

void BatteryIntoHeroUI::_emptySlot(int slot) const
{
    using Stations = CCityHeroAttachManager;
    // A place is cleared by attaching kNoHero to it. A slot that is already empty sends no
    // request.
    if (getCCityHeroAttachManager()->getHeroAt(m_tower, slot) != Stations::kNoHero)
        Stations::requestAttachHero(Stations::kNoHero, m_tower, Stations::towerPlaceCode(slot));
}
