#include "core/NotBuilt.h"
#include "screens/recruit/RecruitUI.h"

void RecruitUI::showUI(bool)
{
    NOT_BUILT();
}
