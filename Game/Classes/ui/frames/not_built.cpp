#include "core/NotBuilt.h"
#include "ui/frames/GameFrame.h"

void GameFrame::SetShopNum(int)
{
    NOT_BUILT();
}
