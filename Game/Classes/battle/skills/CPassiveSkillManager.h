// The sum of a unit's passive skills. Skills are never taken back one by one.
#pragma once

#include "battle/buffs/AttrTable.h"
#include "battle/buffs/IAttrManager.h"
#include "battle/skills/CPassiveSkill.h"

#include <memory>
#include <vector>

class CPassiveSkillManager final : public IAttrManager
{
public:
    void init(CToy* host) { m_host = host; }
    // Keeps the skill and adds its values to the totals.
    void addSkill(std::unique_ptr<CPassiveSkill> skill);
    int getAttr(ExtraAttr attr) const override { return m_totals.get(attr); }

    // The buffs that the unit's normal hits put on their target.
    const std::vector<int>& getAttackBuffLst() const { return m_attackBuffs; }
    TOY_CLASS_TYPE getPreferTarget() const { return m_preferTarget; }
    // Destroys the skills and forgets the attack buffs; the totals and the preferred target stay as they are.
    void clean();

private:
    std::vector<std::unique_ptr<CPassiveSkill>> m_skills;
    std::vector<int> m_attackBuffs;
    PassiveAttrs m_totals;
    CToy* m_host = nullptr;
    TOY_CLASS_TYPE m_preferTarget = TOY_CLASS_TYPE::Any;
};
