// The casting of a skill: chant, pick the targets, launch the damage, spend the rage, and tell the AI that it is over.
// The skills differ in how they pick and in what they launch.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/behaviours/CTimedBehavior.h"

#include <cstdint>
#include <memory>

class CDamage;

class CSkillBaseBehavior : public CTimedBehavior
{
public:
    BehaviorType getType() const override { return BehaviorType::Skill; }
    void setTarget(CToy* target) override { m_target = target; }
    void setSkillLvConfig(const skillLvConfing* level) override { m_level = level; }
    void onEnter() override;
    void run() override;

    // The rage that a cast costs: the level's, 0 without one.
    int getRage() const;
    const skillLvConfing* getHostSkillLvConfig() const { return m_level; }
    // The unit that the skill's damage is aimed at.
    virtual CToy* getWoundedToy() const { return m_target; }

protected:
    // As a flight time: nothing was launched.
    static constexpr int kNoFlight = -1;

    // The steps of a firing. They run only with a host, a target and a level.
    // A search that finds nobody keeps the AI's target.
    virtual void changeTarget() {}
    // Launches the skill's damage and answers with its flight time.
    virtual int castSkillDamage();
    // The unfilled damage; null for a skill that has none.
    virtual std::unique_ptr<CDamage> doCreateDamage();
    // Adjusts a damage that has just been filled for `victim`.
    virtual void doOnInitDamage(CDamage& /*damage*/, CToy& /*victim*/) {}

    bool canFire() const { return m_target && m_level; }
    bool isChantOver() const { return m_target && hasLasted(m_chantTime); }
    void startChant();
    // Fills the damage with the skill's numbers, sends it to the victim and answers with its flight time.
    int castSkill(std::unique_ptr<CDamage> damage, CToy& victim);
    // Fills the damage with the skill's numbers for `victim`; false when the damage refuses them.
    bool doIniDamage(CDamage& damage, CToy& victim);
    // As doIniDamage, answering with the damage's flight time, or kNoFlight.
    int skillDamageInit(CDamage& damage, CToy& victim);
    // Sends a filled damage on its way and answers with its flight time, or kNoFlight without host or level.
    int hurtTarget(std::unique_ptr<CDamage> damage);
    // The host's skill animation and sound.
    void toyDoSkill() const;
    void createProjectile(CToy* to, int flightMs) const;
    void changeDirection() const;
    void decRage();
    CAMP_TYPE enemyCamp() const;
    // The level's buff, as a damage.
    std::unique_ptr<CDamage> createBuff() const;

    CToy* m_target = nullptr;
    const skillLvConfing* m_level = nullptr;

private:
    void reallyAttack();

    int16_t m_chantTime = 0;
    bool m_lastCastWasFree = false;
};
