// The guild building: the way into the guild screens, and the room for the guild's troops.
#pragma once

#include "city/controllers/CCityController.h"

class CCityGuildController : public CCityController
{
public:
    void onDisplayMenuBar(MenuEntries& entries) override;
    void onDisplayInfoUI(InfoRows& rows) override;
    void onDisplayUpgradeUI(UpgradeRows& rows) override;
};
