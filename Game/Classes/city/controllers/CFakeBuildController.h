// The ghost of a building that the player is placing. It takes no cells, and has a confirm and a give-up button in
// place of a menu. Its index is minus its building type.
#pragma once

#include "city/controllers/CCityController.h"

class CFakeBuildController : public CCityController
{
public:
    void onSelect() override;
    bool canUnselect() override { return false; }
    void applyNewPos() override {} // A ghost is never committed by a drag.
    void onSync() override;
    void onDisplayMenuBar(MenuEntries&) override {}
    void onResourceChanged(E_UpdatePlayerType, int, int) override {}

private:
    void _confirm();
};
