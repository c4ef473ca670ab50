/*
 * Keeps one unit's buffs and the sums of their attributes in step. addBuff adds a buff's
 * attributes to m_totals and _remove subtracts them, so every way out of the list has to go
 * through _remove. run, called as the battle advances, drops expired buffs and ticks the others
 * until the host dies.
 */
#include "battle/buffs/CBuffManager.h"

#include "battle/buffs/CBuff.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"

#include <algorithm>

CBuffManager::CBuffManager(CToy& host) : m_host(host) {}

CBuffManager::~CBuffManager()
{
    // Removal stops the effects on the host's model, so the host must still be usable here.
    clean();
}

void CBuffManager::addBuff(std::unique_ptr<CBuff> buff, const IBuffMaster* master)
{
    const CToyManager* world = m_host.getToyManager();
    if (!buff || !world || world->getBattleTime() == 0)
        return;
    buff->setMaster(master);
    // onEnter stuns and animates the host, so the host has to be set before it.
    buff->setHost(m_host);
    buff->onEnter(world->getBattleTime());
    m_totals.addAll(buff->getAttrs(), +1);
    m_buffs.push_back(std::move(buff));
}

void CBuffManager::delBuff(int buffId, const IBuffMaster* master)
{
    if (!master)
        return;
    const auto found = std::ranges::find_if(
        m_buffs, [&](const auto& buff) { return buff->getMaster() == master && buff->getTypeID() == buffId; });
    if (found != m_buffs.end())
        _remove(found);
}

void CBuffManager::run()
{
    const CToyManager* world = m_host.getToyManager();
    if (!world)
        return;
    for (auto entry = m_buffs.begin(); entry != m_buffs.end();)
    {
        CBuff& buff = **entry;
        const int elapsed = world->getBattleTime() - buff.getStartTime();
        // The comparison is strict: a buff of 3000 ms still runs at 3000, so a tick due at that
        // moment is paid.
        if (buff.getDuration() > 0 && elapsed > buff.getDuration())
        {
            entry = _remove(entry);
        }
        else
        {
            buff.run(elapsed);
            ++entry;
        }

        // Checked after each buff, since any tick may kill. The return is needed because `entry`
        // is no longer valid once the list is emptied.
        if (m_host.isDead())
        {
            m_host.slain(/*killer*/ nullptr); // This empties the list.
            return;
        }
    }
}

void CBuffManager::clean()
{
    while (!m_buffs.empty())
        _remove(m_buffs.begin());
}

CBuffManager::Buffs::iterator CBuffManager::_remove(Buffs::iterator buff)
{
    (*buff)->onExit();
    m_totals.addAll((*buff)->getAttrs(), -1);
    return m_buffs.erase(buff);
}
