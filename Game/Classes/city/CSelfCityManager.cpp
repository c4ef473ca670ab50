#include "city/CSelfCityManager.h"

#include "screens/tutorial/CTutorialManager.h"

void CSelfCityManager::Init()
{
    CTutorialManager::singleton()->Initialize();
}
