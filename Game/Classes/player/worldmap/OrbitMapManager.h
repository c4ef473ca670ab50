// The client's picture of the world map: areas that unlock in turn, the venues in them, their income and the mail about
// fights over them. The map screen names the areas and venues while it builds; this manager then draws their tiles.
#pragma once

#include "core/CSystemEnvironment.h"
#include "core/app/GameLogic.h"
#include "player/DataManager.h"
#include "player/worldmap/OrbitRecords.h"
#include "ui/frames/CPopWindowManager.h"

#include <optional>
#include <set>
#include <utility>

class OrbitMapManager : public DataManager<OrbitMapManager>, public ISystemEvent, public ILogicRunner, public IPopWindow
{
public:
    void init();
    void onReload() override;

    // The map screen calls these when it opens and closes. The first opening of a login asks for the whole map.
    void enter();
    void exit();

    // An area comes before its venues. Ids that the tables lack are ignored.
    void addArea(int areaId, engine::Node* layer, const std::vector<CUIButton*>& buttons);
    void addVenue(int areaId, int venueId, CUIButton* button);
    // Redraws the locked areas.
    void refreshAllArea();

    OrbitArea* getArea(int areaId);
    OrbitVenue* getVenue(int venueId);
    // The last area before the first locked one.
    int getCurArea() const;
    int getMailCount() const { return static_cast<int>(m_mails.size()); }
    const OrbitMailData* getMailInfo(int index) const;
    // The mail box names the unnamed opponents of the stored mails.
    OrbitMailData* getMailInfo(int index)
    {
        return std::as_const(*this).getMailInfo(index) ? &m_mails[index] : nullptr;
    }
    // The server reports no stars of the map's stages.
    int getStarCount() const { return 0; }
    // How full the income store is, as a fraction in steps of 0.01.
    float getIncomePercent() const;
    // The number of venues that the server last counted as held, which sizes the income store.
    int getHeldVenueCount() const { return m_heldVenueCount; }
    // How many of the areas' different unlocking powers the battle power reaches.
    int getAreaBpRange(int power) const;
    // 1 for a much stronger player, -1 for a much weaker one, else 0.
    int getBpDisparity(int power) const;

    void reqOrbitMapInfo();
    void reqUnlockArea(int areaId);
    void reqEnterLevel(int venueId);
    void reqOccupyVenue(int venueId);
    void reqResetVenue(int venueId, bool payWithGems);
    void reqQueryIncome();
    void reqGainIncome();
    void reqAllMail();
    void reqClearMail();

    void Run() override;
    void onPopWindow() override;
    bool isWinVisible() override;

    // Runs once, in place of scrolling home, when the map's data has arrived.
    std::function<void()> m_fnLoadEnd;

private:
    struct Income
    {
        int waiting = 0;
        int capacity = 0;
    };

    void _onUnlockedAreas(const MessageReader& msg);
    void _onAreaUnlocked(const MessageReader& msg);
    void _onOccupiedVenues(const MessageReader& msg);
    void _onVenueOccupied(const MessageReader& msg);
    void _onVenueHeld(const MessageReader& msg);
    void _onPveVenues(const MessageReader& msg);
    void _onPveVenue(const MessageReader& msg);
    void _onIncome(const MessageReader& msg);
    void _onIncomeCollected(const MessageReader& msg);
    void _onHeldCount(const MessageReader& msg);
    void _onAllMail(const MessageReader& msg);
    void _onNewMail(const MessageReader& msg);
    void _onUnreadMail(const MessageReader& msg);
    void _onMapComplete(const MessageReader& msg);
    void onSharkInfoChanged(const std::vector<int>& venueIds);

    void _registerTextSources();
    // Of one resource, or of any for E_Pay_None.
    int _heldVenueCount(int resource) const;
    int _reachableVenueCount() const;
    int _incomePerHour(int resource) const;

    void _loadEnd();
    void _unlock(OrbitArea& area);
    void _occupy(const MessageReader& record);
    void _setVenueState(int venueId, OrbitVenue::State state);
    void _readIncome(const MessageReader& msg);
    void _announceIncome();
    void _countDown();
    void _refreshArea(OrbitArea& area, bool withVenues);
    void _refreshVenue(OrbitVenue& venue);
    void _playLightningFX();

    std::map<int, OrbitArea> m_areas;
    std::map<int, OrbitVenue> m_venues;
    std::vector<OrbitMailData> m_mails;
    // Each venue once, so that a second occupation record does not count it down twice as fast.
    std::set<int> m_coolingVenues;
    std::set<int> m_powerBands;
    Income m_gold;
    Income m_elixir;
    int m_heldVenueCount = 0;
    bool m_loaded = false;
    engine::WeakRef<engine::Node> m_lightning;

    // Of SSTimer::getTimeCountMS
    uint32_t m_lastRunMs = 0;
    uint32_t m_lastLightningMs = 0;
    std::optional<uint32_t> m_lastQueryMs;
};
