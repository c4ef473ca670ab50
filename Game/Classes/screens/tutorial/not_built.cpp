#include "core/NotBuilt.h"
#include "screens/tutorial/CTutorialManager.h"

void CTutorialManager::CheckAndLaunch()
{
    NOT_BUILT();
}
