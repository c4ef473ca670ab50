// The city on the screen, the own or a visited one, as scripts and the monkey see it.
#pragma once

#include "Desktop/script/Vocabulary.h"

class CCityBuildManager;
class CCityController;

namespace desktop
{
CCityBuildManager& shownCity();
// Where a tap selects the building: half a cell in from its centre, which is a corner of four cells. None when it is
// off the screen.
Spot buildingSpot(const CCityController& building);
} // namespace desktop
