// Moves a fine position in a straight line towards one cell at a time, on the battle clock. Owned by a CWalkState.
#pragma once

#include "core/CellPos.h"

class CCoordinateValidator;
class CToyManager;

using WalkPacket = CellPos;

struct WalkPacket_float
{
    float x = 0;
    float y = 0;
};

// The leg being walked.
struct WalkSynPacket
{
    WalkPacket destination;
    int remainingMs = 0;
};

// Receives the simulator's results. z is the height, which is always 0.
class IChangeCoordinate
{
public:
    virtual void doChangeCoordinate(float x, float z, float y) = 0;
    virtual void doChangeAtan(float heading) = 0;
    virtual void doGetCoordinate(float& x, float& z, float& y) const = 0;

protected:
    ~IChangeCoordinate() = default;
};

class CWalkSimulator
{
public:
    // Speeds are in cells per millisecond. Without a world the simulator does nothing.
    void init(float speed, const WalkPacket& start, const CToyManager* world);
    void setSpeed(float speed) { m_speed = speed; }
    void setChangeObjectCoordinateManager(IChangeCoordinate* receiver) { m_receiver = receiver; }
    // Kept for whoever walks the unit; the simulator itself asks it nothing.
    void setCoordinateValidator(CCoordinateValidator* validator) { m_validator = validator; }

    // Ends the leg and stands at the point.
    void resetCoordinate(const WalkPacket& cell);
    void resetCoordinate(WalkPacket_float position);

    // Starts a leg, unless it is the one being walked.
    void recievedWalkPacket(const WalkPacket& destination);
    // Shortens the leg to the cell that is reached after `ms`.
    void timingMove(unsigned ms);
    // Advances to the present battle time and reports the new position.
    void drawRoute();

    WalkPacket getCurCoordinate() const;
    const WalkPacket_float& getCurCoordinate_float() const { return m_position; }
    const WalkSynPacket& getCurSynPacket() const { return m_leg; }

private:
    void createWalkSynPacket();
    WalkPacket_float positionAfter(float distance) const;

    const CToyManager* m_world = nullptr;
    IChangeCoordinate* m_receiver = nullptr;
    CCoordinateValidator* m_validator = nullptr;
    WalkPacket_float m_position;
    WalkSynPacket m_leg;
    float m_speed = 0;
    float m_heading = 0;
    double m_headingCos = 0;
    double m_headingSin = 0;
    float m_remainingDistance = 0;
    int m_lastUpdateTime = 0;
    bool m_moving = false;
};
