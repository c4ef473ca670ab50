#include "core/NotBuilt.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/hero/HeroStorageUI.h"

void HeroStorageUI::showUI(bool)
{
    NOT_BUILT();
}

void HeroInfoUI::showUI(bool)
{
    NOT_BUILT();
}

void HeroInfoUI::setHeroID(int, bool)
{
    NOT_BUILT();
}
