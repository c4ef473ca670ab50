// One city, the player's own or a visited one: its buildings by index, the cells that they take, its figures, the
// selection and the building queue. Placing a new building is in CCityBuildManagerPlacement.cpp, and the locked home
// areas are in CCityBuildManagerAreas.cpp.
//
// The server numbers its buildings from 1. What only the client has (the ghost of a new building, battle cars, the
// placeholders of locked areas) has a negative index. A call for an index without a building does nothing.
#pragma once

#include "Engine/base/Geometry.h"
#include "battle/SceneType.h"
#include "city/CityTypes.h"
#include "core/CContinualRunner.h"
#include "core/CellPos.h"
#include "core/DelayCaller.h"
#include "core/GameReloadManager.h"
#include "player/PlayerTypes.h"
#include "ui/frames/FrameManager.h"

#include <list>
#include <map>
#include <optional>
#include <set>

class BaseScene;
class CCityAreaPlaceholderController;
class CCityController;
class CCityHeroAttachManager;
class CCityMapManager;
class CCityNPCBuilder;
class CCityNPCManager;
class CityRoutes;
struct AreaBuildInfo;
struct BuildConfig;
struct BuildConfigLV;
struct BuildPosition;
struct MSG_BATTLE_HERO_INFO;
struct MSG_RESP_BUILDINFO_TEMP;
struct RCalc_Vector;

class CCityBuildManager : public IContinualRunner, public IGameReloaded, public IFrameListener
{
public:
    using Buildings = std::map<int, std::unique_ptr<CCityController>>;
    using HeroInfoSource = std::function<const MSG_BATTLE_HERO_INFO*(int heroId)>;
    using IndexCallback = std::function<void(int index)>;

    explicit CCityBuildManager(eSceneType scene);
    ~CCityBuildManager() override;

    eSceneType getSceneType() const { return m_scene; }
    CCityMapManager* getMapManager() const { return m_map.get(); }
    CCityNPCManager* getNPCManager() const { return m_figures.get(); }
    CCityHeroAttachManager* getHeroAttachManager() const { return m_heroAttachment.get(); }
    void setGetHeroInfoFunc(const HeroInfoSource& source) { m_heroInfoSource = source; }
    const MSG_BATTLE_HERO_INFO* getHeroInfo(int heroId) const;

    // Looking buildings up
    CCityController* getBuilding(int index) const;
    CCityController* getBuilding(int x, int y) const;
    int getBuildingID(int x, int y) const;
    // The index of the building on or next to the cell, or 0.
    int findBuildingID(int x, int y) const;
    // Of the own city only.
    CCityController* getTownhall() const;
    const Buildings& getAllBuild() const { return m_buildings; }
    const std::map<int, std::vector<int>>& getAllBuildByType() const { return m_indexesByType; }
    // Null when the city has none of the type.
    const std::vector<int>* getIdxListByTypeID(int type) const;
    // The first tower type also counts the towers that were advanced from it.
    int getBuildNumByID(int type) const;
    int getMaxBuildLV(int type) const;

    // What the server reports
    // Null for a type or level that the tables lack. The caller runs onSync().
    CCityController* addBuild(const MSG_RESP_BUILDINFO_TEMP& record);
    void syncAllBuild();
    void upgradeBuild(int index, int seconds);
    void upgradeComplete(int index);
    void cancelUpgrade(int index);
    void changeBuildType(int index, int type, int level);
    void removeBuilding(int index);
    void doRemoveWeed(int index, int seconds);
    void removeWeedDone(int index, int reward);
    void onResourceChanged(E_UpdatePlayerType type, int oldValue, int newValue);
    // Null when the landing strip has no place for another.
    CCityController* addBattleCar(int campIndex);
    void RegisterBuildUpgradeDoneCallback(const void* owner, const IndexCallback& callback);
    void UnRegisterBuildUpgradeDoneCallback(const void* owner) { m_upgradeDoneCallbacks.erase(owner); }

    // Selection and touches
    // The building that is being placed, else the selected one, else null.
    CCityController* getSelectedBuild() const;
    // 0 clears the selection.
    void setSelectedBuild(int index);
    void setOnSelectedBuildChangedFunc(const IndexCallback& callback) { m_onSelectionChanged = callback; }
    void showAllBuildNotice(bool show);
    // The buildings whose bubbles are offered each touch.
    void registerBuildForEvent(int index) { m_buildingsForEvents.insert(index); }
    void unregisterBuildForEvent(int index) { m_buildingsForEvents.erase(index); }
    void forEachBuildForEvent(const std::function<void(CCityController*)>& visit) const;

    // The buildings that builders work on, the next to finish first
    const std::list<int>& getBuildingQueue() const { return m_queue; }
    void requestBuildingQueue(int index, int seconds);
    void releaseBuildingQueue(int index);

    // Placing a new building
    // Puts a ghost of the type near the cell. False for an unknown type, or while the last one awaits its answer.
    bool readyForBuild(int type, int x, int y);
    void sureToBuild();
    // A ghost that awaits its answer goes only by force.
    bool giveupToBuild(bool force);
    // x and y are as in a BuildPosition. False when there is no ghost of that type.
    bool replaceFakeBuild(int index, int type, int seconds, int x, int y);
    void drawPlacableArea(bool show);

    // Cells
    // Reserves the landing strip.
    void InitMap();
    void setMapAreaID(int id, int x, int y, int w, int h);
    void moveCameraTo(CellPos cell, float seconds) const;
    // Glides the camera just far enough that a box of the window, such as a building's menu, lies clear of the HUD.
    void keepClearOfHud(const engine::Rect& box) const;
    // 0 where a figure can stand, else -1.
    int checkBlock(int x, int y);
    void getPath(int fromX, int fromY, float toX, float toY, SSList<RCalc_Vector>& out);

    // Builders
    // Makes a builder, who stays until he is handed back or the city is cleared.
    CCityNPCBuilder& addBuilder();
    size_t getBuilderCount() const;
    // He goes in the next frame, so he may ask for it himself.
    void removeBuilder(CCityNPCBuilder* builder);

    // Home areas. The current one is the lowest that shows as locked; the next is the lowest that is locked.
    int getCurrentAreaID() const { return m_currentArea; }
    int getNextAreaID() const { return m_nextArea; }
    // Whether the town hall is high enough to fight for the area.
    bool checkAreaUnlocked(int area) const;
    void syncAreaPlaceholder(int unlocked, bool notice);
    // The placeholders of the areas won fall after the next change of the game state.
    void updateAreaPlaceholder(int unlocked);
    void updatePlaceholderGround();
    void reqOccupyArea(int area);

    // The models go while another scene is shown
    void unloadAllModel();
    void reloadAllModel();
    bool isAllBuildUnloaded() const { return m_modelsUnloaded; }

    void onEnter();
    void clear();
    void onContinualRun() override;
    void OnGameReloaded() override;
    void onGameStateChange() override;

private:
    using UnknownKinds = std::set<std::pair<int, int>>; // Building ids and levels.
    bool _isNewUnknown(UnknownKinds& named, int id, int level);
    BaseScene* _getScene() const;
    CCityController& _add(std::unique_ptr<CCityController> controller, int index, const BuildConfigLV& level,
                          int seconds, CellPos cell);
    CCityController& _addServerBuilding(int index, const BuildConfigLV& level, int seconds,
                                        const BuildPosition& position);
    int _numberCamp(int index);
    void _dropReplaced(int index);
    void _freeCells(const CCityController& building);
    void addBuildForStatistic(int type, int index) { m_indexesByType[type].push_back(index); }
    void removeBuildForStatistic(int type, int index);
    void _unselect(int index);
    void _select(CCityController& building);
    static void _refreshUpgradeTip(CCityController& building);
    CityRoutes& _currentRoutes();

    void _requestNewBuilding(bool finishesQueueHead);
    void _endPlacement();
    void _continueChain(const BuildConfig& building, CellPos placed);
    CellPos _nextChainCell(const BuildConfig& building, CellPos placed) const;

    void _addPlaceholder(int area, const AreaBuildInfo& block);
    std::vector<CCityAreaPlaceholderController*> _placeholdersOf(int area) const;
    void _markCurrentArea();
    void _demolishPlaceholder(CCityController& placeholder);
    void _updateAreaPlaceholder(int next);

    eSceneType m_scene;
    std::unique_ptr<CCityMapManager> m_map;
    std::unique_ptr<CCityNPCManager> m_figures;
    std::unique_ptr<CCityHeroAttachManager> m_heroAttachment;
    std::unique_ptr<CityRoutes> m_routes;
    bool m_routesValid = false;
    HeroInfoSource m_heroInfoSource;

    Buildings m_buildings;
    bool m_saidFull = false; // That the city has no room for another building.
    // The building ids and levels, sent or of the area table, that the tables lack and that were named in this city:
    // each once, up to a bound, where each list sent again named each of its records again.
    UnknownKinds m_namedUnknown;
    UnknownKinds m_namedUnknownPlaceholders;
    bool m_saidMoreUnknown = false;
    bool m_saidTooManyPlaceholders = false; // That the area table lays more placeholders than the city takes.
    std::map<int, std::vector<int>> m_indexesByType;
    int m_townHallIndex = 0;
    int m_campCount = 0; // Hero camps and battle cars take their numbers from it.
    std::list<int> m_queue;
    // Where each index stands in m_queue, so that finding or taking out one does not walk the queue.
    std::multimap<int, std::list<int>::iterator> m_queued;
    std::set<int> m_builderIds;
    size_t m_buildersAfterSweep = 1; // how many were left by the last sweep of those gone
    std::map<const void*, IndexCallback> m_upgradeDoneCallbacks;
    bool m_modelsUnloaded = false;

    int m_selectedIndex = 0;
    IndexCallback m_onSelectionChanged;
    std::set<int> m_buildingsForEvents;

    std::unique_ptr<CCityController> m_ghost;
    bool m_buildRequestPending = false;
    // Where the last building of a chain went.
    std::optional<CellPos> m_chainCell;
    bool m_placeableAreaShown = false;

    // The indexes of each locked area's placeholders.
    std::map<int, std::vector<int>> m_placeholders;
    int m_currentArea = 0;
    int m_nextArea = 0;
    DelayCallerPtr m_areaUpdate;
};
