// A figure that leaves the town hall, strolls to three buildings and goes home again, where it waits unseen.
#pragma once

#include "city/figures/CCityNPC.h"

class CCityNPCVillager : public CCityNPC
{
public:
    CCityNPCVillager(CCityBuildManager* city, int homeIndex);

    void setOff();
    void setTarget(int buildIndex);
    void findNewTarget();
    bool isIdle() const { return m_state == State::AtHome; }

    void run() override;
    void onTargetArrived() override;
    void onIdle() override;

private:
    enum class State
    {
        Choosing,
        SettingOff,
        WalkingToBuilding,
        WalkingHome,
        Pausing,
        AtHome,
    };

    // 0 when the draw falls on a kind of building that is not visited.
    int _drawBuilding() const;
    RCalc_Vector _drawSpotNear(const CCityController& building) const;

    State m_state = State::AtHome;
    int m_visits = 0;
    int m_homeIndex;
    int m_targetIndex = 0;
    uint32_t m_pauseStartMs = 0;
};

// The villagers' own generator, which starts alike in every process.
uint32_t myrand();
