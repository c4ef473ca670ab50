// A source of a unit's extra attributes.
#pragma once

#include "battle/BattleTypes.h"

class IAttrManager
{
public:
    virtual ~IAttrManager() = default;

    virtual int getAttr(ExtraAttr attr) const = 0;
};
