// Makes strategy spells by the kind that the strategy table names.
#pragma once

#include "battle/spells/IMedicinal.h"
#include "core/ChaSingleton.h"

#include <memory>

enum class MedicinalKind
{
    EnemyBuff = 1,
    OwnBuff = 2,
    LastingOwnBuff = 3,
    AirRaid = 4,
    ForceToGo = 5,
    KillTraps = 6,
    SeeTraps = 7,
};

class CMedicinalFactory : public ChaSingleton<CMedicinalFactory>
{
public:
    // Null for an unknown kind.
    std::unique_ptr<IMedicinal> createMedicinal(MedicinalKind kind, int buffId, int radius, int lastTime,
                                                CAMP_TYPE camp, TOY_CLASS_FOR_AI targetType) const;
};
