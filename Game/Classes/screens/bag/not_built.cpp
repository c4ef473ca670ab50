#include "core/NotBuilt.h"
#include "screens/bag/BagUI.h"

void BagUI::showUI(bool)
{
    NOT_BUILT();
}
