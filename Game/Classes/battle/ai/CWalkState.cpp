/*
 * Drives a CWalkSimulator along the path that the AI lends it and writes the result back to the
 * host. Each doRrun aims the simulator at the front cell and advances it; the simulator calls back
 * into doChangeCoordinate, and only then is the host's cell compared with the one aimed at.
 * Reached cells are popped from the AI's own path, and the AI hears of the end through onArrived.
 * setHost must come before the walk, and clearPath before the path goes away.
 */
#include "battle/ai/CWalkState.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"

namespace
{

constexpr int kFramesBetweenEndChecks = 25;
// Host speeds count per second, the simulator's per millisecond: 5 becomes 0.005.
constexpr float kMsPerSecond = 1000.0f;

} // namespace

void CWalkState::doRrun()
{
    if (!m_path || !m_host || !m_host->getAI() || !m_host->getAI()->isWalking())
        return;
    if (m_path->empty())
    {
        m_host->getAI()->onArrived();
        return;
    }

    // A copy: entering a cell can spring a trap that clears or replaces the path.
    const CellPos next = m_path->front();
    // The speed must be fresh before the packet, which is refused at a speed near zero and uses
    // the speed to time the leg.
    useHostSpeed();
    m_simulator.recievedWalkPacket(next);
    m_simulator.drawRoute();

    // drawRoute has moved the host by now and may have changed the path. The cell is therefore
    // taken only if the path still begins with it; otherwise a cell of a new path would be lost.
    if (m_host->isNeedLeaveEndPoint() && isLeaveEndPoint())
        m_host->getAI()->onArrived();
    else if (m_host->getCoordinate().getCell() == next && hasCellsLeft() && m_path->front() == next)
        takeNextCell();
}

void CWalkState::setPath(CellPath& path)
{
    // Only the address is kept, so the path must outlive the walk or be released by clearPath.
    m_path = &path;
    if (m_host && m_host->getToyManager())
        m_checkFrame = m_host->getToyManager()->getBattleFrame();
}

void CWalkState::clearPath()
{
    m_path = nullptr;
    // Resetting to the fine position stops the unit where it is, even between two cells, instead
    // of pulling it onto a cell.
    m_simulator.resetCoordinate(m_simulator.getCurCoordinate_float());
}

void CWalkState::setHost(CToy* host)
{
    if (!host)
        return;
    // hostSpeed reads m_host, so the host is set before init.
    m_host = host;
    m_simulator.init(hostSpeed(), host->getCoordinate().getCell(), host->getToyManager());
    m_simulator.setChangeObjectCoordinateManager(this);
}

void CWalkState::useHostSpeed()
{
    m_simulator.setSpeed(hostSpeed());
}

void CWalkState::setCoordinate(int x, int y)
{
    m_simulator.resetCoordinate(WalkPacket{x, y});
}

void CWalkState::doChangeCoordinate(float x, float /*z*/, float y)
{
    m_host->setCoordinate(CCoordinate(x, y));
}

void CWalkState::doChangeAtan(float heading)
{
    if (m_host->getModel() && !m_fallBack)
        m_host->getModel()->setDirection(heading);
}

void CWalkState::doGetCoordinate(float& x, float& /*z*/, float& y) const
{
    x = m_host->getCoordinate().getFineX();
    y = m_host->getCoordinate().getFineY();
}

float CWalkState::hostSpeed() const
{
    return m_host ? m_host->getSpeed(ATTR_COUNT::Battle) / kMsPerSecond : 0.0f;
}

// Whether walking on is pointless. About once a second, that includes a target that has moved out of reach of the end.
bool CWalkState::isLeaveEndPoint()
{
    if (!hasCellsLeft() || !m_host->getToyManager())
        return true;
    const int frame = m_host->getToyManager()->getBattleFrame();
    if (frame - m_checkFrame <= kFramesBetweenEndChecks)
        return false;
    m_checkFrame = frame;
    const CToy* const target = m_host->getAI()->getTarget();
    // Measured from the path's last cell, not from the host: with a range of 3 and the target 5
    // away from that cell, walking on would not bring it into reach. Without a target the walk
    // goes on.
    return target && m_host->getAttackRange(ATTR_COUNT::Battle) < target->getDistance(m_path->back());
}

void CWalkState::takeNextCell()
{
    m_path->pop_front();
    if (m_path->empty())
    {
        m_host->getAI()->onArrived();
        return;
    }
    // Starting the next leg at once keeps the simulator moving; the same packet on the next step
    // is then ignored.
    m_simulator.recievedWalkPacket(m_path->front());
    if (m_host->getMapManager()->getWeights(m_path->front()) > CMapManager::kFreeWeight)
        m_host->getAI()->onJump();
}
