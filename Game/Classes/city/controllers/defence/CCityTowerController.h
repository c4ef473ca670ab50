// A tower in the city: it shows its range while it is selected, and turns to a new heading now and then.
#pragma once

#include "city/controllers/CCityController.h"
#include "core/DelayCaller.h"
#include "scene/models/CBuildFocusCircle.h"

class CCityTowerController : public CCityController
{
public:
    void onSync() override;
    void onSelect() override;
    void onUnselect() override;
    void tryMoveTo(int x, int y) override;

    void onDisplayMenuBar(MenuEntries& entries) override;
    void onDisplayInfoUI(InfoRows& rows) override;
    void onDisplayUpgradeUI(UpgradeRows& rows) override;

    // Turns, and sets the time of the next turn.
    void doChangeDirection();

private:
    void _showRange();

    CBuildFocusCircle m_circle;
    DelayCallerPtr m_nextTurn;
};

// The tower that neither takes a hero nor evolves.
class CCityATMController : public CCityTowerController
{
public:
    void onDisplayMenuBar(MenuEntries& entries) override { CCityController::onDisplayMenuBar(entries); }
};
