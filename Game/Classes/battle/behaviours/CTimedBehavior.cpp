/*
 * Measures a behaviour's age as the difference between two readings of the battle clock, and
 * reaches the AI and the world through the host.
 */
#include "battle/behaviours/CTimedBehavior.h"

#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"

void CTimedBehavior::restartTimer()
{
    m_enterTime = now();
}

int CTimedBehavior::elapsed() const
{
    return now() - m_enterTime;
}

CAIBase& CTimedBehavior::ai() const
{
    return *m_host->getAI();
}

CToyManager& CTimedBehavior::world() const
{
    return *m_host->getToyManager();
}

void CTimedBehavior::playFace(const char* face) const
{
    if (m_host && m_host->getModel())
        m_host->getModel()->changeFace(face, IModel::kKeepDirection);
}

int CTimedBehavior::now() const
{
    // Without a host in a world the clock reads 0.
    return m_host && m_host->getToyManager() ? world().getBattleTime() : 0;
}
