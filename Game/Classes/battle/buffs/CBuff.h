// A timed modifier of one unit, owned by that unit's buff manager, and the factory that makes it from the buff table.
#pragma once

#include "battle/buffs/AttrTable.h"
#include "core/ChaSingleton.h"

#include <memory>

class IBuffMaster;
struct buffInfo;

class CBuff
{
public:
    // Percentages are taken of the host's base values.
    CBuff(const buffInfo& config, CToy& host);

    // Adds to the attribute.
    void setAttr(ExtraAttr attr, int value) { m_attrs.add(attr, value); }

    // Replaces the attribute.
    void updateAttr(ExtraAttr attr, int value) { m_attrs.set(attr, value); }
    int getAttr(ExtraAttr attr) const { return m_attrs.get(attr); }
    const BuffAttrs& getAttrs() const { return m_attrs; }

    int getTypeID() const;

    // In ms; 0 or less never expires.
    int getDuration() const { return m_duration; }
    void setDuration(int ms) { m_duration = ms; }
    int getStartTime() const { return m_startTime; }

    const IBuffMaster* getMaster() const { return m_master; }
    void setMaster(const IBuffMaster* master);
    void setHost(CToy& host) { m_host = &host; }

    // For the manager.
    void onEnter(int battleTime);
    void onExit();
    void run(int elapsed);

private:
    const buffInfo& m_config;
    CToy* m_host;
    const IBuffMaster* m_master = nullptr;
    BuffAttrs m_attrs;
    int m_duration;
    int m_startTime = 0;
    int m_ticksDone = 0;
    unsigned m_effectHandle = 0;
};

class CBuffFactory : public ChaSingleton<CBuffFactory>
{
public:
    // Null without a host, or when the table has no such row.
    std::unique_ptr<CBuff> create(int buffId, CToy* host) const;
};
