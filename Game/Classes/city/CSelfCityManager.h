// Keeps the player's own city in step with the server's building messages, and takes its models down while another
// scene is shown. The main Player owns the only one.
#pragma once

#include "core/GameReloadManager.h"
#include "ui/frames/FrameManager.h"

#include <cstdint>
#include <map>
#include <memory>

class CCityBuildManager;
class CCityController;
struct MSG_BATTLE_HERO_INFO;
struct MSG_RESP_BUILDINFO_TEMP;

class CSelfCityManager : public IFrameListener, public IGameReloaded
{
public:
    CSelfCityManager();
    ~CSelfCityManager() override;

    // Before every login.
    void Init();
    CCityBuildManager* getBuildManager() const { return m_city.get(); }
    // One of the player's heroes as a camp shows it, or null. The record is overwritten by the next call.
    static const MSG_BATTLE_HERO_INFO* getHeroInfo(int heroId);

    // The building list.
    void handleMessage(const char* frame);
    CCityController* addBuild(const MSG_RESP_BUILDINFO_TEMP& record);
    // The highest home area that the player has unlocked.
    void syncAreaID(int areaId);
    void focusTownHall();
    void addSceneUI();

    // By building index, the wall-clock second at which its construction or upgrade is due.
    const std::map<int, int64_t>& getUpgradingBuilds() const { return m_upgrading; }
    void dispatchUpgradingEvent();

    void onGameStateChange() override;
    void OnGameReloaded() override;

private:
    void _finishCity();
    void _noteUpgrade(int index, int seconds);
    void _forgetUpgrade(int index);

    void _onBuildStarted(const char* frame);
    void _onUpgradeComplete(const char* frame);
    void _onUpgradeCancelled(const char* frame);
    void _onCollected(const char* frame);
    void _onRemovalStarted(const char* frame);
    void _onRemovalDone(const char* frame);
    void _onRepairDone(const char* frame);
    void _onBuildingAdded(const char* frame);
    void _onTimeLimitedValues(const char* frame);
    void _onTimeLimitedGone(const char* frame);

    std::map<int, int64_t> m_upgrading;
    // While a list of buildings is read: whether an upgrade was noted, to be announced once the list is in. Announced
    // at each, the notifications were worked out and written again for every busy building of the list.
    bool m_readingList = false;
    bool m_upgradeNoted = false;
    std::unique_ptr<CCityBuildManager> m_city;
    bool m_modelsUnloaded = false;
};
