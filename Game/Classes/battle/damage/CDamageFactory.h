// Makes the common kinds of damage, filled and ready for CDamage::getTargetHurt().
#pragma once

#include "core/ChaSingleton.h"

#include <memory>
#include <vector>

class CDamage;
class CToy;
struct skillLvConfing;

enum class DamageTpye
{
    Normal = 1,
    Area = 2,
    Buff = 3,
    HpLimit = 5,
};

class CDamageFactory : public ChaSingleton<CDamageFactory>
{
public:
    // With a skill level it is that skill's hit. Null for Normal or Area without an owner, and for the other types
    // without a level.
    std::unique_ptr<CDamage> creatDamage(DamageTpye type, CToy* owner, CToy* wound, const skillLvConfing* level) const;

    // Null unless both units are given.
    std::unique_ptr<CDamage> creatBuffDamage(CToy* owner, CToy* wound, int buffId) const;

    // A combination of one damage of each type; null for no types. Its own parameters are left for the caller to fill.
    std::unique_ptr<CDamage> creatCombomDamge(CToy* owner, CToy* wound, const skillLvConfing* level,
                                              const std::vector<DamageTpye>& types) const;
};
