/*
 * The two methods here have NOT_BUILT() as their whole body.
 */
#include "core/NotBuilt.h"
#include "screens/hero/guide/HeroGuideUI.h"

void HeroGuideUI::setShardItemID(ShardType, int, int, int, int, int)
{
    NOT_BUILT();
}

void HeroGuideUI::onFullyPaidButtonClicked()
{
    NOT_BUILT();
}
