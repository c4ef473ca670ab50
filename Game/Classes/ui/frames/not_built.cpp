/*
 * Hands the base frame the layout DungenMain.xml on construction, then runs NOT_BUILT.
 */
#include "core/NotBuilt.h"
#include "ui/frames/DungenMainFrame.h"

DungenMainFrame::DungenMainFrame() : FormBase("DungenMain.xml")
{
    NOT_BUILT();
}
