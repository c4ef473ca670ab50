// The figure that walks from the town hall to a building site, works at changing spots beside it, and walks home.
#pragma once

#include "city/figures/CCityNPC.h"
#include "core/DelayCaller.h"

class CCityNPCBuilder : public CCityNPC
{
public:
    // It starts at the town hall's door.
    explicit CCityNPCBuilder(CCityBuildManager* city);

    // Index 0 sends it home.
    void goWorkFor(int buildIndex);
    // On arrival it is handed to CCityBuildManager::removeBuilder.
    void goHome();
    // Leaves the figures of its host.
    void detach();
    bool isWorking() const { return m_state == State::WalkingToWork || m_state == State::Working; }

    void run() override;
    void onTargetArrived() override;
    void onIdle() override;
    void onHostMoved() override;

private:
    enum class State
    {
        AtHome,
        WalkingHome,
        WalkingToWork,
        Working,
    };

    // The two sides of a building that face the viewer, by the axis that they run along.
    enum class Side
    {
        AlongX,
        AlongY,
    };

    void _attachTo(CCityController& building);
    RCalc_Vector _drawWorkSpot(const CCityController& site) const;

    State m_state = State::AtHome;
    Side m_side = Side::AlongX;
    uint32_t m_workStartMs = 0;
    int m_homeIndex = 1;
    DelayCallerPtr m_giveUpWalking;
};
