/*
 * Compares what stands in the own city with the limits of a town hall level. Callers pass in the
 * level, so the same count can be tested against the present level or a later one, as
 * nextLevelWithRoom does. Without a city the counts are zero and there is no level.
 */
#include "screens/shop/BuildAllowance.h"

#include "city/CCityBuildManager.h"
#include "city/CityTypes.h"
#include "city/controllers/CCityController.h"
#include "data/city/TimeBuildConfig.h"
#include "player/Player.h"
#include "player/arena/CArenaDataManager.h"

#include <algorithm>

namespace build_allowance
{
namespace
{
// Null until the own city has been made, which a battle started straight from the login road can precede.
const CCityBuildManager* ownCity()
{
    return GetMainPlayer()->GetBuildManager();
}
} // namespace

const BuildConfigLV* townHallLevel()
{
    const CCityBuildManager* city = ownCity();
    const CCityController* townHall = city ? city->getTownhall() : nullptr;
    return townHall ? townHall->getLevelConfig() : nullptr;
}

int built(int type)
{
    const CCityBuildManager* city = ownCity();
    return city ? city->getBuildNumByID(type) : 0;
}

int allowed(int type, const BuildConfigLV& townHall)
{
    const auto entry = townHall.numberOfBuildings.find(type);
    return entry != townHall.numberOfBuildings.end() ? entry->second : 0;
}

int roomFor(int type, const BuildConfigLV& townHall)
{
    return std::max(allowed(type, townHall) - built(type), 0);
}

const BuildConfigLV* nextLevelWithRoom(int type, const BuildConfigLV& townHall)
{
    const BuildConfigLV* level = &townHall;
    // Starts one level up, so the given level is not tested. With 2 built and limits of 2, 2 and 3
    // at levels 4, 5 and 6, level 4 leads to 6.
    do
        level = townHall.building->GetConfigByLV(level->level + 1);
    while (level && roomFor(type, *level) == 0);
    return level;
}

bool isUnearnedTrophy(int type)
{
    if (type < building_type::kFirstTrophy || type > building_type::kLastTrophy)
        return false;
    const int rank = CArenaDataManager::singleton()->getLastRank();
    // Without a rank every trophy counts as unearned.
    return rank <= 0 || TimeBuildConfig::singleton()->getBuildingId(rank) != type;
}
} // namespace build_allowance
