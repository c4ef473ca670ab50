// One building of a city: its model, level, place and running upgrade, and what the player can do with it. The special
// kinds derive from it and register for their building types; the city's CCityBuildManager owns them all.
#pragma once

#include "Engine/base/Geometry.h"
#include "city/CityTypes.h"
#include "core/CellPos.h"
#include "core/SSString.h"
#include "player/PlayerTypes.h"
#include "scene/models/tMenuBarInfo.h"

#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

class CBuildModel;
class CCityBuildManager;
class CCityNPCBuilder;
enum class eModelFlag;
struct BuildConfig;
struct BuildConfigLV;

class CCityController
{
public:
    using MenuEntries = std::vector<tMenuBarInfo>;
    // Caption and value.
    using InfoRows = std::vector<std::pair<SSString, std::string>>;
    // Caption, present value and increase.
    using UpgradeRows = std::vector<std::tuple<SSString, std::string, std::string>>;

    // A type that no kind has registered for gets a plain controller.
    static std::unique_ptr<CCityController> CreateController(int type);

    CCityController();
    CCityController(const CCityController&) = delete;
    CCityController& operator=(const CCityController&) = delete;
    virtual ~CCityController();

    // `seconds` are those left of an upgrade, or when negative of a repair. Set the index and the position first.
    virtual void init(const BuildConfigLV* level, int seconds, CCityBuildManager* manager);
    virtual void initExtraPosition(int /*x*/, int /*y*/) {}
    void initPosition(int x, int y);
    void setIndexID(int index) { m_index = index; }
    // After the building was made, or made again, from the server's data.
    virtual void onSync();
    virtual void onEnter();
    // Once per city tick.
    virtual void run() {}

    virtual void onSelect();
    virtual bool canSelect() { return true; }
    virtual void onUnselect();
    virtual bool canUnselect() { return true; }

    // Drags the model to a cell. Only applyNewPos() moves the building itself.
    virtual void tryMoveTo(int x, int y);
    virtual void applyNewPos();
    virtual bool isMovable() { return true; }
    bool canPlace(int x, int y) const;
    // Makes a wanted corner even, and keeps the building inside the buildable cells.
    bool fixBuildPos(int& x, int& y) const;
    // Whether a touch at that screen point grabs the building for dragging.
    bool isTouched(const engine::Point& point);

    virtual void onDisplayMenuBar(MenuEntries& entries);
    virtual void onDisplayInfoUI(InfoRows& rows);
    // Only for a building that has a next level.
    virtual void onDisplayUpgradeUI(UpgradeRows& rows);
    virtual void showTitle();
    void showMenu();
    // The bubble shows only while the building is neither busy, nor being repaired, nor selected.
    void displayNotice();

    // With `builderAtSite` the builder is there already, and does not walk over from the town hall.
    virtual void onUpgrading(int seconds, bool builderAtSite);
    // Without `levelUp` the upgrade was cancelled.
    virtual void onUpgradeDone(bool levelUp);
    virtual void onRepairDone();
    virtual void doRemoving(int seconds);
    virtual void onRemoved();
    // The menu's actions.
    void doUpgrade();
    void doFinishUpgrade();
    void doCancelUpgrade();

    // What the value means is up to the kind of building.
    virtual void setStorage(int value);
    virtual void onResourceChanged(E_UpdatePlayerType type, int oldValue, int current);

    // Attached figures go when the building goes.
    void addNPC(int id);
    void detachNPC(int id) { m_figures.erase(id); }
    void clearNPC();

    int getIndexID() const { return m_index; }
    // These three are null, and the next two 0, before init().
    const BuildConfigLV* getLevelConfig() const { return m_level; }
    const BuildConfig* getBuildConfig() const;
    CBuildModel* getModel() const { return m_model.get(); }
    int getBuildType() const;
    int getLevel() const;
    // Null at the highest level.
    const BuildConfigLV* getNextLevelConfig() const;
    // Where the model stands, which differs from where the building does only during a drag.
    CellPos getCell() const { return m_cell; }
    CellPos getCommittedCell() const { return m_committedCell; }
    // The cells of the building at its committed place.
    Rangle getArea() const;
    // The middle of the model, in cells.
    engine::Point getCentre() const;
    bool isBusy() const { return m_busy; }
    // In citySeconds().
    int getBusyEndTime() const { return m_busyEndTime; }
    int getSecondsLeft() const { return m_busyEndTime - citySeconds(); }
    bool isSelected() const { return m_selected; }
    int getStorage() const { return m_storage; }
    bool isVisitOnly() const;

    static void addNormalInfoUIVector(InfoRows& rows, const char* key, int value);
    static void addNormalInfoUIVector(InfoRows& rows, const char* key, const char* value);
    static void addNormalUpgradeUIVector(UpgradeRows& rows, const char* key, int current, int next);

protected:
    // An entry without a price; "info" stands for the frame "icon_menu_button_info.png" of the menu's sheet.
    static tMenuBarInfo menuEntry(const std::string& icon, const char* textKey, std::function<void()> onClick);
    // Prices it in gems, gold or elixir. It warns when the player lacks the gold or elixir.
    static tMenuBarInfo withPrice(tMenuBarInfo entry, E_PayInfoType currency, int price);
    // Prices it at the level's gold, or else at its elixir.
    static tMenuBarInfo withPriceOf(tMenuBarInfo entry, const BuildConfigLV& level);

    // Replaces the model by one of the present level, at the present cell.
    void makeModel(eModelFlag flags);
    void playGroundEffect(int effectId);
    void hideMenu();
    void showTextBubble(const char* textKey);
    void hideBubble();

    int m_index = 0;
    const BuildConfigLV* m_level = nullptr;
    CCityBuildManager* m_manager = nullptr;
    std::unique_ptr<CBuildModel> m_model;
    CellPos m_committedCell;
    CellPos m_cell;

    bool m_busy = false;
    int m_busyEndTime = 0;
    bool m_repairing = false;
    bool m_selected = false;

    int m_storage = -1;
    std::uint32_t m_storageTime = 0; // In SSTimer's milliseconds.

    std::set<int> m_figures;
    int m_builderId = 0;

private:
    enum class Ground
    {
        Plain,
        Free,
        Blocked,
    };

    void _placeModel();
    void _showGround(Ground ground);
    void _abandonDrag();
    void _endDrag();
    bool _standsFree() const { return canPlace(m_cell.x, m_cell.y); }
    void _startRepair(int seconds);
    bool _beBusyFor(int seconds);
    void _runProgress(int secondsLeft, int totalSeconds);
    void _hideTimers();
    void _levelUp(const BuildConfigLV& next);
    void _announceLevel();
    void _refreshMenu();
    void _showInfo();
    void _callBuilder(bool atSite);
    void _sendBuilderHome();
    CCityNPCBuilder* _findBuilder() const;

    Ground m_ground = Ground::Plain;
};

// Registers a kind of controller, as a constant of its source file:
//     const BuildControllerAutoRegister kGuild(building_type::kGuild, makeController<CCityGuildController>);
class BuildControllerAutoRegister
{
public:
    using Creator = std::unique_ptr<CCityController> (*)();
    // Asked for the types without a creator; gives null for one that is not its own.
    using Fallback = std::unique_ptr<CCityController> (*)(int type);

    // The first creator of a type stays.
    BuildControllerAutoRegister(int type, Creator creator);
    BuildControllerAutoRegister(std::initializer_list<int> types, Creator creator);
    explicit BuildControllerAutoRegister(Fallback fallback);
};

template <class Controller>
std::unique_ptr<CCityController> makeController()
{
    return std::make_unique<Controller>();
}
