// A unit's fixed extras for the whole battle: peerage rank, trap science, a mirror copy's share.
#pragma once

#include "battle/buffs/AttrTable.h"
#include "battle/buffs/IAttrManager.h"

class CExtraAttrManager final : public IAttrManager
{
public:
    void addAttr(ExtraAttr attr, int value) { m_attrs.add(attr, value); }
    int getAttr(ExtraAttr attr) const override { return m_attrs.get(attr); }

private:
    BuffAttrs m_attrs;
};
