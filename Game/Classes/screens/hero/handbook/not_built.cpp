/*
 * The tab and return handlers here have NOT_BUILT() as their whole body.
 */
#include "core/NotBuilt.h"
#include "screens/hero/handbook/HeroPictorialUI.h"

void HeroPictorialUI::_clkTab(int)
{
    NOT_BUILT();
}

void HeroPictorialUI::_clkReturn()
{
    NOT_BUILT();
}
