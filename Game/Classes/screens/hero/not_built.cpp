#include "core/NotBuilt.h"
#include "screens/hero/HeroStorageUI.h"

void HeroStorageUI::showUI(bool)
{
    NOT_BUILT();
}
