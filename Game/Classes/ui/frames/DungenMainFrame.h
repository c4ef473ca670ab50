// The older dungeon-selection frame, on layout "DungenMain.xml": the dungeon groups, the dungeons of one group with
// their rewards, and an attack button. Made on first use.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/frames/FormBase.h"

class DungenMainFrame : public FormBase, public ChaSingleton<DungenMainFrame>
{
public:
    DungenMainFrame();
};
