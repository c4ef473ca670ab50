// One hit from an owner to a wounded unit. It waits out its flight time in the wounded unit's pending list, then works
// out its value and raises all that follows from it. The other kinds of damage override steps of that sequence.
#pragma once

#include "battle/BattleTypes.h"

#include <cstdint>
#include <memory>

class CToyManager;
struct skillLvConfing;

struct DamageParam
{
    bool magic = false; // A skill's hit: no stun, critical or life steal.
    std::int16_t numberLimit = 1;
    int percent = 0; // Added to 100 in the formula's last factor.
    float ratio = 1.0f;
    int addValue = 0;
    int damageValue = 0; // The owner's attack.
    int remainTime = -1; // ms until it triggers.
    int defendValue = 0;
    int defendFactor = 1;
    int baseDenominator = 0;
    CToy* owner = nullptr;
    CToy* wound = nullptr;
};

class CDamage
{
public:
    CDamage() = default;
    CDamage(const CDamage&) = delete;
    CDamage& operator=(const CDamage&) = delete;
    virtual ~CDamage() = default;

    // Hands a filled damage to the list that will run it. Null is ignored.
    static void getTargetHurt(std::unique_ptr<CDamage> damage);

    // The ms that a projectile needs for `distance` cells; 0 for a speed below 1.
    static int flightTime(int distance, int projectileSpeed);

    // Filling.
    void init(const DamageParam* param);
    virtual bool autoCreateNormalDamageParam(CToy* owner, CToy* wound);
    virtual bool autoCreateSkillDamageParam(CToy* owner, CToy* wound, const skillLvConfing* level);
    virtual bool autoSpecialDamageParam(CToy* /*owner*/, CToy* /*wound*/) { return true; }
    void setMagic(bool magic) { m_param.magic = magic; }
    void setEvent(bool event) { m_event = event; }
    void setRageEffect(bool rageEffect) { m_rageEffect = rageEffect; }
    void setRemainTime(int ms) { m_param.remainTime = ms; }
    void setDamageWound(CToy* wound) { m_param.wound = wound; }
    void setDamagerPercent(int percent) { m_param.percent = percent; }

    // The HP that the hit takes; negative heals.
    int getCalDamageValue() const { return m_calDamageValue; }
    void setCalDamageValue(int value) { m_calDamageValue = value; }

    const DamageParam& getParam() const { return m_param; }
    int getDamageValue() const { return m_param.damageValue; }
    int getRemainTime() const { return m_param.remainTime; }
    CToy* getDamageOwner() const { return m_param.owner; }
    CToy* getDamageWound() const { return m_param.wound; }
    bool isMagic() const { return m_param.magic; }

    // For the holder.
    // Counts down or triggers, never both in one step.
    void run();
    void doTriggered();
    bool getTriggered() const { return m_param.remainTime <= 0; }

    // Whether it is used up.
    bool getBlankOut() const { return m_blankOut; }
    virtual bool doStillTriggerAfterDead() const { return false; }

protected:
    // Gives `self`, which is this damage, to its holder: the wounded unit's pending list.
    virtual void handOver(std::unique_ptr<CDamage> self);

    // The trigger sequence, in its order.
    virtual void doCalculateDamage();
    virtual void onNormalEvent();
    virtual void onPassivityEvent();
    virtual void hurtTareget();
    virtual void wounderEvent();
    virtual void doRange();
    virtual void doThreaten();
    virtual void onTriggered() {}
    virtual void doEffect();

    // Finds the world through the owner or the wounded unit, and starts the count-down from now.
    void initPrivateParam();

    DamageParam m_param;
    CToyManager* m_toyManager = nullptr;

private:
    void _aim(CToy& owner, CToy& wound, bool skill);

    bool isMiss() const;
    void onVertigoEvent();
    void onCrticalEvent();
    void onAddBuff();
    void healOwner();
    void decWounderRage();
    void onRebound();
    void reboundAllDamage();
    void defendWoundRage();
    void attackWoundRage();
    void defendOwnerRage();

    int m_lastTime = 0;
    int m_calDamageValue = 0;
    bool m_blankOut = false;
    bool m_missed = false;
    bool m_event = true;
    bool m_rageEffect = true;
};
