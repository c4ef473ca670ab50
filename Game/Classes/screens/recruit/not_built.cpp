/*
 * Gives RouletteUI::showUI a body that does nothing but invoke NOT_BUILT().
 */
#include "core/NotBuilt.h"
#include "screens/recruit/RouletteUI.h"

void RouletteUI::showUI(bool)
{
    NOT_BUILT();
}
