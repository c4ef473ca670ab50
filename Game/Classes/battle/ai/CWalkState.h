// Walks a unit along its AI's path, cell by cell, for as long as the AI is in a walking state.
#pragma once

#include "battle/ai/CWalkSimulator.h"
#include "battle/ai/IMovementState.h"

class CWalkState final : public IMovementState, private IChangeCoordinate
{
public:
    void doRrun() override;
    void setPath(CellPath& path) override;
    void clearPath() override;
    void setHost(CToy* host) override;
    void setFallBack(bool fallBack) override { m_fallBack = fallBack; }

    // In cells per millisecond. Every step of a walk takes the host's own speed again.
    void setSpeed_MS(float speed) { m_simulator.setSpeed(speed); }
    void useHostSpeed();
    void setCoordinate(int x, int y);

private:
    void doChangeCoordinate(float x, float z, float y) override;
    void doChangeAtan(float heading) override;
    void doGetCoordinate(float& x, float& z, float& y) const override;

    float hostSpeed() const;
    bool hasCellsLeft() const { return m_path && !m_path->empty(); }
    bool isLeaveEndPoint();
    void takeNextCell();

    CWalkSimulator m_simulator;
    CellPath* m_path = nullptr;
    CToy* m_host = nullptr;
    int m_checkFrame = 0;
    bool m_fallBack = false;
};
