// A blast. It waits in the world's list and then gives each unit within its radius a hit of its own.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/damage/CDamage.h"
#include "core/CellPos.h"

#include <memory>

class CAreaDamage : public CDamage
{
public:
    static constexpr int kNoLimit = -1;

    // The owner's own blast, around `target` and against its camp.
    bool autoSpecialDamageParam(CToy* owner, CToy* target) override;
    // The owner's own blast, around itself and against the enemy.
    bool autoSpecialDamageParam(CToy* owner);
    // The blast of the owner's skill, around itself or on a fixed cell.
    bool autoSkillDamageParam(CToy* owner);
    bool autoSkillDamageParam(CToy* owner, const CellPos& cell);

    // Takes the radius and the number of victims from a skill level.
    void setReachOf(const skillLvConfing& level);
    void setBeatBack(bool beatBack) { m_beatBack = beatBack; }
    void setTargetAltitudeType(ALTITUDE_TYPE altitudes) { m_targetAltitudeType = altitudes; }
    void setDamageRedius(int radius) { m_damageRedius = static_cast<int16_t>(radius); }
    void setCellPos(const CellPos& cell) { m_cellPos = cell; }
    void setTargetCamp(CAMP_TYPE camp) { m_targetCamp = camp; }
    void setHurtNum(int limit) { m_hurtNum = limit; }
    const CellPos& getCellPos() const { return m_cellPos; }
    int getDamageRedius() const { return m_damageRedius; }
    CAMP_TYPE getTargetCamp() const { return m_targetCamp; }
    int getHurtNum() const { return m_hurtNum; }

protected:
    void handOver(std::unique_ptr<CDamage> self) override;
    void doCalculateDamage() override {}
    void onTriggered() override;
    virtual std::unique_ptr<CDamage> createChildDamage() const;

private:
    void takeBlastOf(CToy* owner);
    void hurtTargets();

    ALTITUDE_TYPE m_targetAltitudeType = ALTITUDE_TYPE::All;
    int16_t m_damageRedius = -1;
    bool m_beatBack = false;
    CellPos m_cellPos = kNoCell;
    CAMP_TYPE m_targetCamp = CAMP_TYPE::None;
    int m_hurtNum = kNoLimit;
};

// A blast that also carries a buff, or only the buff.
class CAreaCombomDamage final : public CAreaDamage
{
public:
    void setBuffId(int buffId) { m_buffId = buffId; }
    void setHurt(bool hurt) { m_hurt = hurt; }

protected:
    std::unique_ptr<CDamage> createChildDamage() const override;

private:
    int m_buffId = 0;
    bool m_hurt = true;
};
