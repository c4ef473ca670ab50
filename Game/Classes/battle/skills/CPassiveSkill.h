// A passive skill: modifiers worked out once from a table row and a unit's base values, and kept for the whole battle.
#pragma once

#include "battle/buffs/AttrTable.h"
#include "core/ChaSingleton.h"

#include <memory>

struct PassivitySkillInfo;

class CPassiveSkill
{
public:
    void init(const PassivitySkillInfo* info, const CToy* toy);

    // Adds to the attribute.
    void setAttr(ExtraAttr attr, int value) { m_attrs.add(attr, value); }
    int getAttr(ExtraAttr attr) const { return m_attrs.get(attr); }

private:
    PassiveAttrs m_attrs;
    const PassivitySkillInfo* m_info = nullptr; // The table's row, which the table owns.
};

class CPassiveSkillFactory : public ChaSingleton<CPassiveSkillFactory>
{
public:
    // Null when the table has no such row.
    std::unique_ptr<CPassiveSkill> create(int passiveId, const CToy* toy) const;
};
