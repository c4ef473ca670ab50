// Every manager of server-fed data, for the tests that treat them all alike.
#pragma once

#include "player/arena/CArenaDataManager.h"
#include "player/bag/BagManager.h"
#include "player/friends/FriendManager.h"
#include "player/gifts/BanneretManager.h"
#include "player/gifts/GiftManager.h"
#include "player/guild/GuildDataManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/mail/EmailDataManager.h"
#include "player/recruit/RecruitDataManager.h"
#include "player/squads/SquadMgr.h"
#include "player/strategy/StrategicHousMgr.h"
#include "player/tasks/ActivityManager.h"
#include "player/tokens/TokenShopManager.h"
#include "player/traps/TrapScienceManager.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"

// In the order of the game's start-up, which is also the order in which they are reset.
inline void createAllManagers()
{
    HeroDataManager::singleton();
    BagManager::singleton();
    RecruitDataManager::singleton();
    EmailDataManager::singleton();
    BanneretManager::singleton();
    ActivityManager::singleton();
    TrapScienceManager::singleton();
    StrategicHousMgr::singleton();
    SquadMgr::singleton();
    FriendManager::singleton();
    GuildDataManager::singleton();
    OrbitMapManager::singleton();
    TokenShopManager::singleton();
    SharkManager::singleton();
    CArenaDataManager::singleton();
    GiftManager::singleton();
}
