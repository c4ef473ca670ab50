// The arena building: the way to the arena screen. A bubble tells that challenges are left.
#pragma once

#include "city/controllers/CCityController.h"
#include "player/arena/CArenaDataManager.h"

class CCityArenaController : public CCityController, public IArenaDataListener
{
public:
    ~CCityArenaController() override;

    void onSync() override;
    void onDisplayMenuBar(MenuEntries& entries) override;
    void onArenaDataChanged() override { refreshNotice(); }
    void refreshNotice();
};
