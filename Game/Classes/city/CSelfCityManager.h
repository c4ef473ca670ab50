// Runs the player's own city.
#pragma once

#include <cstdint>
#include <map>

class CCityBuildManager;

class CSelfCityManager
{
public:
    void focusTownHall();
    void Init();
    CCityBuildManager* getBuildManager();
    const std::map<int, int64_t>& getUpgradingBuilds() const;
};
