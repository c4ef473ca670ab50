// Every manager of server-fed data, for the tests that treat them all alike.
#pragma once

#include "player/bag/BagManager.h"
#include "player/gifts/BanneretManager.h"
#include "player/gifts/GiftManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/squads/SquadMgr.h"
#include "player/strategy/StrategicHousMgr.h"
#include "player/traps/TrapScienceManager.h"

// In the order of the game's start-up, which is also the order in which they are reset.
inline void createAllManagers()
{
    HeroDataManager::singleton();
    BagManager::singleton();
    BanneretManager::singleton();
    TrapScienceManager::singleton();
    StrategicHousMgr::singleton();
    SquadMgr::singleton();
    GiftManager::singleton();
}
