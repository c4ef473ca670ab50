#include "city/CCityBuildManager.h"

#include "city/CCityHeroAttachManager.h"
#include "city/CCityMapManager.h"
#include "city/CityRoutes.h"
#include "city/CitySounds.h"
#include "city/MSG_RESP_BUILDINFO_TEMP.h"
#include "city/controllers/troops/CCityBattleCarController.h"
#include "city/figures/CCityNPCBuilder.h"
#include "city/figures/CCityNPCManager.h"
#include "core/Log.h"
#include "data/city/BuildConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "scene/BaseScene.h"
#include "scene/SceneManager.h"
#include "scene/models/CBuildModel.h"
#include "screens/hud/MainUI.h"
#include "session/screens/CInterludeUI.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr int kBattleCarIndexBase = -100;
constexpr int kInterludeAfterReloadMs = 1000;
constexpr const char* kRewardTextLayout = "resource/building/e_b_varia_num.ccbi";
// A city has no more buildings than its grid has cells. Lists that name new buildings without end would otherwise
// build every one of them, each with its model.
constexpr size_t kMostBuildings = kGridSize * kGridSize;
// The sample tables hold a few dozen building ids; a list naming far more kinds than that is named only so far.
constexpr size_t kMostUnknownKindsNamed = 256;

// The cells that a tap tries, in this order.
constexpr CellPos kTapOffsets[] = {{0, 0},  {0, 1},  {1, 0}, {-1, 0}, {0, -1}, {0, 2}, {2, 0},
                                   {-2, 0}, {0, -2}, {0, 3}, {3, 0},  {-3, 0}, {0, -3}};

template <class Action>
void forEachModel(const CCityBuildManager::Buildings& buildings, const Action& action)
{
    for (const auto& [index, building] : buildings)
    {
        if (CBuildModel* model = building->getModel())
            std::invoke(action, model);
    }
}

void reportQueueLength(int before, int now)
{
    MainUI::singleton()->onPlayerAttributeChanged(E_UpdatePlayerType::BuildingQueue, before, now);
}

} // namespace

CCityBuildManager::CCityBuildManager(eSceneType scene)
    : m_scene(scene), m_map(std::make_unique<CCityMapManager>()), m_figures(std::make_unique<CCityNPCManager>()),
      m_heroAttachment(std::make_unique<CCityHeroAttachManager>()), m_routes(std::make_unique<CityRoutes>())
{
}

// The controllers call back as they go, so they go while every member is still there.
CCityBuildManager::~CCityBuildManager()
{
    clear();
}

const MSG_BATTLE_HERO_INFO* CCityBuildManager::getHeroInfo(int heroId) const
{
    return m_heroInfoSource ? m_heroInfoSource(heroId) : nullptr;
}

CCityController* CCityBuildManager::getBuilding(int index) const
{
    const auto found = m_buildings.find(index);
    return found == m_buildings.end() ? nullptr : found->second.get();
}

CCityController* CCityBuildManager::getBuilding(int x, int y) const
{
    return getBuilding(getBuildingID(x, y));
}

int CCityBuildManager::getBuildingID(int x, int y) const
{
    return m_map->getID(x, y);
}

int CCityBuildManager::findBuildingID(int x, int y) const
{
    for (const CellPos offset : kTapOffsets)
    {
        const CellPos cell{x + offset.x, y + offset.y};
        if (!route_grid::contains(cell.x, cell.y))
            continue;
        const int index = getBuildingID(cell.x, cell.y);
        if (index == CCityMapManager::kFree)
            continue;
        // Mended: the landing strip's -1 is also the index of a building of server index 0, which a tap on the strip
        // would select wherever it stands. The strip still ends the search, as any marked cell does.
        if (index == CCityMapManager::kReserved)
        {
            const CCityController* building = getBuilding(index);
            return building && building->getArea().contains(cell) ? index : CCityMapManager::kFree;
        }
        return index;
    }
    return CCityMapManager::kFree;
}

CCityController* CCityBuildManager::getTownhall() const
{
    return getBuilding(m_townHallIndex);
}

const std::vector<int>* CCityBuildManager::getIdxListByTypeID(int type) const
{
    const auto found = m_indexesByType.find(type);
    return found == m_indexesByType.end() ? nullptr : &found->second;
}

int CCityBuildManager::getBuildNumByID(int type) const
{
    const int lastType = type == building_type::kFirstTower ? building_type::kLastAdvancedTower : type;
    int count = 0;
    for (const auto& [listedType, indexes] : m_indexesByType)
    {
        if (listedType >= type && listedType <= lastType)
            count += static_cast<int>(indexes.size());
    }
    return count;
}

int CCityBuildManager::getMaxBuildLV(int type) const
{
    int highest = 0;
    for (const auto& [index, building] : m_buildings)
    {
        if (building->getBuildType() == type)
            highest = std::max(highest, building->getLevel());
    }
    return highest;
}

CCityController* CCityBuildManager::addBuild(const MSG_RESP_BUILDINFO_TEMP& record)
{
    const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(record.type, record.level);
    if (!level)
    {
        if (_isNewUnknown(m_namedUnknown, record.type, record.level))
            LOG_ERROR("invalid build config id=%d lv=%d", record.type, record.level);
        return nullptr;
    }

    const int index = record.index == 0 ? kNoBuildingIndex : record.index;
    if (m_buildings.size() >= kMostBuildings && !m_buildings.contains(index))
    {
        if (!std::exchange(m_saidFull, true))
            LOG_ERROR("The city holds %zu buildings already: building %d and the next are left out.",
                      m_buildings.size(), index);
        return nullptr;
    }
    const bool isHome = m_scene == eSceneType::Home;
    const int storage = isHome && record.type == building_type::kHeroCamp ? _numberCamp(index) : record.storage;
    _dropReplaced(index);
    if (isHome && record.type == building_type::kTownHall)
        m_townHallIndex = index;

    CCityController& building = _addServerBuilding(index, *level, record.busySeconds, record.position);
    building.setStorage(storage);
    requestBuildingQueue(index, record.busySeconds);
    return &building;
}

bool CCityBuildManager::_isNewUnknown(UnknownKinds& named, int id, int level)
{
    if (named.contains({id, level}))
        return false;
    if (named.size() >= kMostUnknownKindsNamed)
    {
        if (!std::exchange(m_saidMoreUnknown, true))
            LOG_ERROR("More than %zu kinds of building that the tables lack: the next are left out unnamed.",
                      kMostUnknownKindsNamed);
        return false;
    }
    named.emplace(id, level);
    return true;
}

// A camp that the server sends again keeps its number.
int CCityBuildManager::_numberCamp(int index)
{
    const CCityController* known = getBuilding(index);
    return known && known->getBuildType() == building_type::kHeroCamp ? known->getStorage() : ++m_campCount;
}

CCityController& CCityBuildManager::_addServerBuilding(int index, const BuildConfigLV& level, int seconds,
                                                       const BuildPosition& position)
{
    const int type = level.building->id;
    CCityController& building = _add(CCityController::CreateController(type), index, level, seconds, position.cell());
    building.initExtraPosition(position.extra().x, position.extra().y);
    addBuildForStatistic(type, index);
    return building;
}

// The building is in the city before its init(), which may send a builder to it.
CCityController& CCityBuildManager::_add(std::unique_ptr<CCityController> controller, int index,
                                         const BuildConfigLV& level, int seconds, CellPos cell)
{
    CCityController& building = *(m_buildings[index] = std::move(controller));
    building.setIndexID(index);
    building.initPosition(cell.x, cell.y);
    // Routes still whole take the new building's cells before the builder that it may send looks for its way, as
    // routes made anew would hold it; made anew for each building, a list of thousands cost the square of them.
    if (m_routesValid && level.building)
        m_routes->block(*level.building, building.getCommittedCell());
    building.init(&level, seconds, this);
    // Whole now, routes hold this building: taken above, or made anew during init() with it already in the city.
    const bool routesWhole = m_routesValid;
    // Through setMapAreaID, so that the figures' routes do not lead through a building that came after them.
    setMapAreaID(index, cell.x, cell.y, level.building->width, level.building->height);
    m_routesValid = routesWhole;
    return building;
}

// The old building goes whole, its cells and its place in the queue too: one that moved would keep its old cells taken.
void CCityBuildManager::_dropReplaced(int index)
{
    if (m_queued.contains(index))
        releaseBuildingQueue(index);
    removeBuilding(index);
}

CCityController* CCityBuildManager::addBattleCar(int campIndex)
{
    const ClientBattleCarConfig* place = ClientGlobalManager::singleton()->GetBattleCarConfig(++m_campCount);
    const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(building_type::kBattleCar, 1);
    if (!place || !level)
        return nullptr;
    return &_add(std::make_unique<CCityBattleCarController>(campIndex), kBattleCarIndexBase - m_campCount, *level,
                 /*seconds*/ 0, {place->x, place->y});
}

void CCityBuildManager::syncAllBuild()
{
    for (const auto& [index, building] : m_buildings)
        building->onSync();
    m_buildRequestPending = false;
    m_modelsUnloaded = false;
    GameReloadManager::sharedManager()->Register(this);
}

void CCityBuildManager::upgradeBuild(int index, int seconds)
{
    CCityController* building = getBuilding(index);
    if (!building)
        return;
    building->onUpgrading(seconds, /*builderAtSite*/ false);
    _refreshUpgradeTip(*building);
    requestBuildingQueue(index, seconds);
}

void CCityBuildManager::upgradeComplete(int index)
{
    CCityController* building = getBuilding(index);
    if (!building)
        return;
    releaseBuildingQueue(index);
    building->onUpgradeDone(/*levelUp*/ true);
    _refreshUpgradeTip(*building);

    // A copy, as the callbacks register and leave.
    for (const auto& [owner, callback] : std::map(m_upgradeDoneCallbacks))
    {
        if (callback && m_upgradeDoneCallbacks.contains(owner))
            callback(index);
    }
}

void CCityBuildManager::cancelUpgrade(int index)
{
    CCityController* building = getBuilding(index);
    if (!building)
        return;
    if (const bool isBuildingSite = building->getLevel() < 1; isBuildingSite)
    {
        removeBuilding(index);
    }
    else
    {
        building->onUpgradeDone(/*levelUp*/ false);
        _refreshUpgradeTip(*building);
    }
    releaseBuildingQueue(index);
}

void CCityBuildManager::changeBuildType(int index, int type, int level)
{
    CCityController* building = getBuilding(index);
    const BuildConfigLV* newLevel = BuildConfigManager::singleton()->getConfig(type, level);
    if (!building || !newLevel)
        return;
    removeBuildForStatistic(building->getBuildType(), index);
    addBuildForStatistic(type, index);
    building->init(newLevel, /*seconds*/ 0, this);
    building->onSync();
    _refreshUpgradeTip(*building);
}

void CCityBuildManager::_refreshUpgradeTip(CCityController& building)
{
    building.onResourceChanged(E_UpdatePlayerType::Gold, 0, GetMainPlayer()->GetMoney());
    building.onResourceChanged(E_UpdatePlayerType::Elixir, 0, GetMainPlayer()->GetCrystal());
}

void CCityBuildManager::removeBuilding(int index)
{
    _unselect(index);
    unregisterBuildForEvent(index);
    const Buildings::node_type removed = m_buildings.extract(index);
    if (!removed)
        return;
    removeBuildForStatistic(removed.mapped()->getBuildType(), index);
    _freeCells(*removed.mapped());
    InitMap();
}

void CCityBuildManager::_freeCells(const CCityController& building)
{
    const Rangle area = building.getArea();
    m_map->setAreaID(CCityMapManager::kFree, building.getIndexID(), area.x, area.y, area.w, area.h);
    // Or figures would walk round a building that is gone.
    m_routesValid = false;
}

void CCityBuildManager::removeBuildForStatistic(int type, int index)
{
    const auto indexes = m_indexesByType.find(type);
    if (indexes == m_indexesByType.end())
        return;
    std::erase(indexes->second, index);
    if (indexes->second.empty())
        m_indexesByType.erase(indexes);
}

void CCityBuildManager::doRemoveWeed(int index, int seconds)
{
    _unselect(index);
    if (CCityController* weed = getBuilding(index))
        weed->doRemoving(seconds);
}

void CCityBuildManager::removeWeedDone(int index, int reward)
{
    CCityController* weed = getBuilding(index);
    if (!weed)
        return;
    _unselect(index);
    if (reward > 0)
    {
        const TextInfo* style = TextConfigManager::singleton()->tryGetConfig("b_collect_drug");
        weed->getModel()->raiseTextWithEffect(kRewardTextLayout, std::to_string(reward).c_str(), style);
        playSound(CitySound::WeedReward);
    }
    weed->onRemoved();
    removeBuilding(index);
}

void CCityBuildManager::onResourceChanged(E_UpdatePlayerType type, int oldValue, int newValue)
{
    if (type != E_UpdatePlayerType::Gold && type != E_UpdatePlayerType::Elixir)
        return;
    for (const auto& [index, building] : m_buildings)
        building->onResourceChanged(type, oldValue, newValue);
}

void CCityBuildManager::RegisterBuildUpgradeDoneCallback(const void* owner, const IndexCallback& callback)
{
    m_upgradeDoneCallbacks[owner] = callback;
}

CCityController* CCityBuildManager::getSelectedBuild() const
{
    return m_ghost ? m_ghost.get() : getBuilding(m_selectedIndex);
}

void CCityBuildManager::setSelectedBuild(int index)
{
    if (index == m_selectedIndex)
        return;
    if (CCityController* previous = getBuilding(m_selectedIndex))
        previous->onUnselect();
    m_selectedIndex = 0;

    if (CCityController* building = getBuilding(index))
        _select(*building);
    if (m_onSelectionChanged)
        m_onSelectionChanged(m_selectedIndex);
}

void CCityBuildManager::_select(CCityController& building)
{
    if (building.canSelect())
    {
        m_selectedIndex = building.getIndexID();
        building.onSelect();
        AudioManager::singleton()->PlayEffect(static_cast<std::uint16_t>(building.getBuildConfig()->chooseSound));
    }
    // Only a placeholder refuses, and it keeps its area as its storage value.
    else if (building.getStorage() == m_currentArea && m_currentArea == m_nextArea)
    {
        reqOccupyArea(m_currentArea);
    }
}

void CCityBuildManager::_unselect(int index)
{
    if (index == m_selectedIndex)
        setSelectedBuild(0);
}

void CCityBuildManager::showAllBuildNotice(bool show)
{
    if (CBuildModel::setAllNoticeVisible(show) == show)
        return;
    forEachModel(m_buildings, [](CBuildModel* model) { model->setNoticeVisible(true); });
}

void CCityBuildManager::forEachBuildForEvent(const std::function<void(CCityController*)>& visit) const
{
    for (const int index : std::set(m_buildingsForEvents))
    {
        if (CCityController* building = getBuilding(index))
            visit(building);
    }
}

void CCityBuildManager::requestBuildingQueue(int index, int seconds)
{
    if (seconds <= 0)
        return;
    const int endTime = citySeconds() + seconds;
    const auto endsNoSooner = [this, endTime](int queued) {
        const CCityController* building = getBuilding(queued);
        return building && building->getBusyEndTime() >= endTime;
    };
    m_queued.emplace(index, m_queue.insert(std::ranges::find_if(m_queue, endsNoSooner), index));

    const int length = static_cast<int>(m_queue.size());
    reportQueueLength(length - 1, length);
}

void CCityBuildManager::releaseBuildingQueue(int index)
{
    // The first place of the index in the queue goes; an index queued twice is looked for along the queue.
    if (auto [first, last] = m_queued.equal_range(index); first != last)
    {
        const auto place = std::next(first) == last ? first->second : std::ranges::find(m_queue, index);
        m_queued.erase(std::ranges::find(first, last, place, [](const auto& entry) { return entry.second; }));
        m_queue.erase(place);
    }

    const int length = static_cast<int>(m_queue.size());
    reportQueueLength(length + 1, length);
}

// The battle cars that are parked there keep their cells, or they could not be tapped any more.
void CCityBuildManager::InitMap()
{
    const Rangle& strip = CGlobalConfig::singleton()->getPushArena();
    // Only free cells: the battle cars park in the strip, and after a removal they must still answer a tap.
    m_map->setAreaID(CCityMapManager::kReserved, CCityMapManager::kFree, strip.x, strip.y, strip.w, strip.h);
}

void CCityBuildManager::setMapAreaID(int id, int x, int y, int w, int h)
{
    m_map->setAreaID(id, x, y, w, h);
    m_routesValid = false;
}

CityRoutes& CCityBuildManager::_currentRoutes()
{
    if (!std::exchange(m_routesValid, true))
    {
        m_routes->reset();
        for (const auto& [index, building] : m_buildings)
        {
            if (const BuildConfig* config = building->getBuildConfig())
                m_routes->block(*config, building->getCommittedCell());
        }
    }
    return *m_routes;
}

int CCityBuildManager::checkBlock(int x, int y)
{
    const auto isBuildable = [](int coordinate) {
        return coordinate >= CCityMapManager::kFirstBuildCell && coordinate < CCityMapManager::kBuildCellsEnd;
    };
    return isBuildable(x) && isBuildable(y) ? _currentRoutes().getWeight(x, y) : route_grid::kBlocked;
}

void CCityBuildManager::getPath(int fromX, int fromY, float toX, float toY, SSList<RCalc_Vector>& out)
{
    _currentRoutes().getPath({fromX, fromY}, {toX, toY}, out);
}

CCityNPCBuilder& CCityBuildManager::addBuilder()
{
    // Those who went with the building that they were attached to; once the list has doubled since the last sweep, so
    // that a city of thousands of busy buildings does not walk every builder for each new one.
    if (m_builderIds.size() >= 2 * m_buildersAfterSweep)
    {
        std::erase_if(m_builderIds, [this](int id) { return !m_figures->GetNPC(id); });
        m_buildersAfterSweep = std::max<size_t>(m_builderIds.size(), 1);
    }

    auto* builder = m_figures->spawn<CCityNPCBuilder>(this);
    m_builderIds.insert(builder->getID());
    return *builder;
}

size_t CCityBuildManager::getBuilderCount() const
{
    return std::ranges::count_if(m_builderIds, [this](int id) { return m_figures->GetNPC(id) != nullptr; });
}

void CCityBuildManager::removeBuilder(CCityNPCBuilder* builder)
{
    if (!builder || !m_builderIds.contains(builder->getID()))
        return;
    CContinualRunner::PostUserEvent([this, id = builder->getID()] {
        if (auto* arrived = m_figures->GetNPC<CCityNPCBuilder>(id))
            arrived->detach();
        m_figures->RemoveNPC(id);
        m_builderIds.erase(id);
    });
}

void CCityBuildManager::unloadAllModel()
{
    if (!std::exchange(m_modelsUnloaded, true))
        forEachModel(m_buildings, &CBuildModel::unload);
}

void CCityBuildManager::reloadAllModel()
{
    if (std::exchange(m_modelsUnloaded, false))
        forEachModel(m_buildings, &CBuildModel::reload);
    // In any case: a building list that came in between has cleared the flag, and the interlude is up all the same.
    DelayCaller::callOnce([] { CInterludeUI::singleton()->playEnd(); }, kInterludeAfterReloadMs);
}

void CCityBuildManager::onEnter()
{
    for (const auto& [index, building] : m_buildings)
        building->onEnter();
}

void CCityBuildManager::onContinualRun()
{
    m_figures->run();
    for (const auto& [index, building] : m_buildings)
        building->run();
}

void CCityBuildManager::clear()
{
    giveupToBuild(/*force*/ true);
    // A selected index left over would make the first tap on the next building of that index do nothing.
    setSelectedBuild(0);

    std::exchange(m_buildings, {});
    m_saidFull = false;
    m_namedUnknown.clear();
    m_namedUnknownPlaceholders.clear();
    m_saidMoreUnknown = false;
    m_saidTooManyPlaceholders = false;
    m_townHallIndex = 0;
    m_indexesByType.clear();
    m_queue.clear();
    m_queued.clear();
    m_placeholders.clear();
    m_areaUpdate = nullptr;
    m_upgradeDoneCallbacks.clear();
    // The next city, a visited one above all, must not find this one's cells taken or its routes.
    m_map->clear();
    m_routesValid = false;

    for (const int id : std::exchange(m_builderIds, {}))
        m_figures->RemoveNPC(id);
    m_buildersAfterSweep = 1;
}

void CCityBuildManager::OnGameReloaded()
{
    m_campCount = 0;
    m_placeableAreaShown = false;
    clear();
    if (BaseScene* scene = _getScene())
        scene->showPlaceArea(nullptr, /*durationMs*/ 0);
}

BaseScene* CCityBuildManager::_getScene() const
{
    return SceneManager::GetInstance()->GetSpecifyScene(m_scene);
}
