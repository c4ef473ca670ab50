/*
 * Keeps the damage ratios as whole thousandths in an 8 by 8 grid, attack type by defence type, and
 * works out skill parameters. The first `Instance` call fills the grid through `LoadRatio`, and
 * `GetAttackRatio` then reads only from it. `CallFunction` uses neither grid nor table: it works
 * on the skill row and the two numbers it is given.
 */
#include "data/legacy/ParaManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"
#include "data/legacy/StaticDB.h"

#include <cmath>

namespace
{
enum SkillFunction : unsigned short
{
    Nothing = 0,
    ScaleFirst = 1,
    ScaleSecond = 2,
    KeepFirst = 3,
};

// Truncates (2.01 gives 2009) and keeps the low 16 bits.
std::uint16_t toThousandths(double ratio)
{
    const double thousandths = ratio * 1000;
    // The remainder is taken before the cast because converting a double beyond 16 bits is
    // undefined: 70 gives 70000, kept as 4464. Negative numbers and NaN fail the first test and
    // give 0.
    return thousandths > 0 && std::isfinite(thousandths) ? static_cast<std::uint16_t>(std::fmod(thousandths, 65536))
                                                         : 0;
}

int scaleBySkill(const T_SkillInfo* info, int value)
{
    // Multiplies before dividing, so 15 at 50 percent is 750 / 100, which truncates to 7.
    return value * fieldOrZero(info, &T_SkillInfo::percent) / 100;
}
} // namespace

ParaManager* ParaManager::Instance()
{
    return loadedOnce(&ParaManager::LoadRatio);
}

void ParaManager::Release()
{
    releaseLoaded<ParaManager>();
}

void ParaManager::LoadRatio()
{
    // A pair that the table leaves out must read 0, also on a reload.
    m_thousandths = {};
    const TableFile file("cc_data/AttackRatio.xml");
    for (const TableRow& row : file.root().children())
    {
        // A negative number wraps to a huge unsigned one, so the single upper-bound test below
        // rejects it too.
        const auto attackType = static_cast<unsigned>(row.integer("AttackType"));
        for (const TableRow& cell : row.children())
        {
            const auto defenceType = static_cast<unsigned>(cell.integer("DefenseType"));
            if (attackType < TypeCount && defenceType < TypeCount)
                m_thousandths[attackType][defenceType] = toThousandths(cell.real("Ratio"));
        }
    }
}

float ParaManager::GetAttackRatio(unsigned char attackType, unsigned char defenceType) const
{
    if (attackType >= TypeCount || defenceType >= TypeCount)
        return 0;
    return static_cast<float>(m_thousandths[attackType][defenceType] * 0.001);
}

int ParaManager::CallFunction(unsigned short id, const T_SkillInfo* info, int a, int b) const
{
    switch (id)
    {
    case ScaleFirst:
        return scaleBySkill(info, a);
    case ScaleSecond:
        return scaleBySkill(info, b);
    case KeepFirst:
        return a;
    case Nothing:
    default:
        return 0;
    }
}
