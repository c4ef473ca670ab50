// Every manager of server-fed data, and the screens that listen beside them, for the tests that treat them all alike.
#pragma once

#include "core/app/FeatureManagers.h"
#include "player/arena/CArenaDataManager.h"
#include "player/gifts/GiftManager.h"

// As the game's start-up makes them: those of the login, then the two that the first load steps add.
inline void createAllManagers()
{
    createFeatureManagers();
    GiftManager::singleton();
    CArenaDataManager::singleton();
}
