// Which hero is stationed in which place of which camp or tower, for one city. Its CCityBuildManager owns it; only the
// own city's follows the server.
#pragma once

#include "core/GameReloadManager.h"

#include <map>
#include <vector>

class ICityHeroAttachManagerListener
{
public:
    virtual ~ICityHeroAttachManagerListener() = default;
    // After a full list, all three are -1.
    virtual void onAttachHeroChanged(int buildIndex, int place, int heroId) = 0;
};

class CCityHeroAttachManager : public IGameReloaded
{
public:
    static constexpr int kNoHero = -1;
    static constexpr int kNoBuilding = -1;

    // Messages name a place, which counts from 0, by a code.
    static constexpr int campPlaceCode(int place) { return place + 1; }
    static constexpr int towerPlaceCode(int place) { return place + kFirstTowerCode; }
    static constexpr int placeOfCode(int code)
    {
        return code >= kFirstTowerCode && code <= kLastTowerCode ? code - kFirstTowerCode : code - 1;
    }

    ~CCityHeroAttachManager() override;

    void initMsg();
    // Asks the server for a change. kNoHero empties the place.
    static void requestAttachHero(int heroId, int buildIndex, int placeCode);
    // Asks it to empty the place in the own city where the hero stands, if any.
    void requestRemoveHero(int heroId) const;

    // The former holder of the place leaves. A hero that stands elsewhere must be removed first.
    void attachHero(int buildIndex, int place, int heroId);
    void removeByHeroID(int heroId);
    void clear();

    // Hero ids by place, kNoHero for an empty one; null when the building has no entry.
    const std::vector<int>* getHeroByBuildID(int buildIndex) const;
    // kNoHero for an empty place.
    int getHeroAt(int buildIndex, int place) const;
    int getBuildByHeroID(int heroId) const;
    // The type of that building in the player's own city, or 0.
    int getBuildTypeIDByHeroID(int heroId) const;

    void RegisterListener(ICityHeroAttachManagerListener* listener) { m_listeners.addUnique(listener); }
    void UnRegisterListener(ICityHeroAttachManagerListener* listener) { m_listeners.remove(listener); }

    void handleSyncEnterData(const char* frame);
    void handleEnterData(const char* frame);
    void OnGameReloaded() override { clear(); }

private:
    static constexpr int kFirstTowerCode = 10;
    static constexpr int kLastTowerCode = 20;

    void _notify(int buildIndex, int place, int heroId);

    std::map<int, std::vector<int>> m_heroesByBuilding;
    std::map<int, int> m_buildingByHero;
    SSList<ICityHeroAttachManagerListener*> m_listeners;
};
