/*
 * Gives three BagUI methods placeholder bodies, each of which invokes NOT_BUILT.
 */
#include "core/NotBuilt.h"
#include "screens/bag/BagUI.h"

void BagUI::showUI(bool)
{
    NOT_BUILT();
}

int BagUI::getCurrentShowType() const
{
    NOT_BUILT();
    return 0;
}

void BagUI::onShowTypeChanged(int)
{
    NOT_BUILT();
}
