// The trap workshop: the way to the trap sciences.
#pragma once

#include "city/controllers/CCityController.h"

class CCityTrapResearchController : public CCityController
{
public:
    void onDisplayMenuBar(MenuEntries& entries) override;
};
