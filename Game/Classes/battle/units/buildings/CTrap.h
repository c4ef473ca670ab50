// A hidden trap. It watches a round band of cells and may hold soldiers to release. To the world it is no building:
// it is not looted and need not be destroyed.
#pragma once

#include "battle/units/CellWatch.h"
#include "battle/units/buildings/CBuilding.h"
#include "battle/world/CCell.h"

class CTrap : public CBuilding, public ICellListener
{
public:
    using CBuilding::setBaseInfo;

    bool init(int typeId, int level, CAMP_TYPE camp, int, int) override;

    // Applies the defender's trap science.
    bool setBaseInfo(const PitEffectData* science) override;
    void onEnterScence() override;

    TOY_CLASS_TYPE getClass() const override { return TOY_CLASS_TYPE::Trap; }
    bool isTrap() const override { return true; }
    bool isBuilding() const override { return false; }
    bool isNeedLeaveEndPoint() const override { return false; }
    int getAttackRange(ATTR_COUNT) const override { return 1; }
    int getChantTime_ms() const override { return m_chantTime; }
    int getAOERadius(ATTR_COUNT) const override { return m_aoeRadius; }
    int getSoldierTotalNum() const override { return m_soldierTotal; }

    // For a trap that releases soldiers, this is their type id.
    int getTrapBuffId() const override { return m_buffId; }

    bool isInScanRange(const CellPos& cell) const;
    void onJoin(CToy* toy, const CellPos& cell) override;
    void onLeave(CToy* toy, const CellPos& cell) override;

private:
    void _watchRange();
    void onInitBattleAttr();

    CellWatch m_watch{*this};
    int m_minRangeSquared = 0;
    int m_maxRangeSquared = 0;
    int m_buffId = 0;
    int m_chantTime = 0;
    int m_aoeRadius = 0;
    int m_soldierTotal = 0;
    int m_soldierHpBonus = 0;
};
