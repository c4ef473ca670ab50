// The strategy house: the way to the strategy skills. A bubble tells of a free slot in the skill bar.
#pragma once

#include "city/controllers/CCityController.h"
#include "player/strategy/StrategicHousMgr.h"

class CCityStrategyHouseController : public CCityController, public ISkillBarDataListener
{
public:
    void onSync() override;
    void onDisplayMenuBar(MenuEntries& entries) override;
    void onSkillBarDataChanged() override { updateNotice(); }
    void updateNotice();
};
