// The percentage by which each attack type's damage is scaled against each defence type (attr_restriction.xml).
#pragma once

#include <vector>

class CAttrRestrictionConfig
{
public:
    static CAttrRestrictionConfig* singleton();
    // Destroys the instance; the next `singleton()` loads the table again.
    static void release();
    void read();

    // 0 outside the matrix.
    int getRestricition(int attackType, int defendType) const;

private:
    std::vector<std::vector<int>> m_percentByAttackType;
};
