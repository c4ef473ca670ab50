// A building that stands in a locked home area, whose id is its storage value. The first of the next area to unlock
// carries a bubble: a lock, or the guardian to fight once the town hall is high enough.
#pragma once

#include "city/controllers/CCityController.h"

class CCityAreaPlaceholderController : public CCityController
{
public:
    ~CCityAreaPlaceholderController() override;

    void init(const BuildConfigLV* level, int seconds, CCityBuildManager* manager) override;
    void onSync() override;
    bool canSelect() override { return false; }
    void setStorage(int areaId) override;

    // From its first call on, it runs again after every finished upgrade.
    void updateNotice();
    // The ground of an area that can be unlocked looks like any other.
    void showUnlockedGround() {}

private:
    bool _showGuardian(int heroId);
};
