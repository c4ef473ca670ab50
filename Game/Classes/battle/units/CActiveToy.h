// A soldier: deployed by the attacker, released by a hero or a trap, or on guard for the defender.
#pragma once

#include "battle/units/CWalkingToy.h"

struct SoldierConfig;
struct SoldierConfigLV;

// The factory creates a soldier blank, and init() then ties it to its rows. It holds no numbers of
// its own beyond what the base classes keep.
class CActiveToy : public CWalkingToy
{
public:
    // Returns false when the type or the level is not in the table.
    bool init(int typeId, int level, CAMP_TYPE camp, int, int) override;
    void onEnterScence() override;

    int getTypeID() const override;
    int getLevel() const override;
    TOY_CLASS_TYPE getClass() const override { return TOY_CLASS_TYPE::Soldier; }

    int getMaxHP(ATTR_COUNT count) const override;
    int getDamage(ATTR_COUNT count) const override;
    int getDefendValueForDamage(ATTR_COUNT count) const override;
    int getCoolDownTime_ms(ATTR_COUNT count) const override;
    int getChantTime_ms() const override;
    float getSpeed(ATTR_COUNT count) const override;
    int getAttackRange(ATTR_COUNT count) const override;
    int getAttackType() const override;
    int getDefendType() const override;
    // The skill flag makes no difference to a soldier.
    int doGetProjectileSpeed(bool skill) const override;
    TOY_CLASS_TYPE doGetPreferTarget() const override;
    ALTITUDE_TYPE doGetAltitude() const override;
    ALTITUDE_TYPE doGetTargetAltudeType() const override;
    int getPatrolRaidus() const override;

    // These return pointers into the table rows, or null before a successful lookup.
    const char* getModelFile() const override;
    const char* getIconFileR() const override;
    const char* getIconFileS() const override;
    int getProjectileTitle() const override;
    int getHitEffect() const override;
    int getGroundEffect() const override;
    int getDeadEffect() const override;
    int getAttackSound() const override;
    int getHitSound() const override;
    int getDeadSound() const override;
    int getBirthSound() const override;

    // A soldier has no title, target bias, cast pose, attack count, head priority, entry flight or buff of its own.
    virtual int getModelTitle() const { return 0; }
    virtual int doGetPreferTargetMod() const { return 0; }
    virtual int getIsCastIdle() const { return 0; }
    virtual int getAttackCount() const { return 0; }
    virtual int getHeadPriority() const { return 0; }
    virtual int getEnterFlay() const { return 0; }
    using CWalkingToy::addBuff;
    // An overload declared here would hide the inherited addBuff() functions, which is why the
    // using-declaration is needed. This one does nothing with its number and returns 0.
    virtual int addBuff(int) { return 0; }

private:
    // The row for the type, borrowed from the config manager. It can be set while m_config is
    // null, when the type is known but the level is not.
    const SoldierConfig* m_kind = nullptr;
    // The row for the level within m_kind. init() reports success by this pointer.
    const SoldierConfigLV* m_config = nullptr;
};
