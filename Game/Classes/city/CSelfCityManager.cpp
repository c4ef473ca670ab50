#include "city/CSelfCityManager.h"

#include "city/CCityBuildManager.h"
#include "screens/tutorial/CTutorialManager.h"

CSelfCityManager::CSelfCityManager() = default;
CSelfCityManager::~CSelfCityManager() = default;

void CSelfCityManager::Init()
{
    CTutorialManager::singleton()->Initialize();
}
