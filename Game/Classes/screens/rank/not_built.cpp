/*
 * Four methods of RankUI, each with a body that is solely NOT_BUILT.
 */
#include "core/NotBuilt.h"
#include "screens/rank/RankUI.h"

void RankUI::refreshArenaRank()
{
    NOT_BUILT();
}

void RankUI::refreshSelfArenaRank(int)
{
    NOT_BUILT();
}

void RankUI::showUI(bool)
{
    NOT_BUILT();
}

void RankUI::clkTab(int)
{
    NOT_BUILT();
}
