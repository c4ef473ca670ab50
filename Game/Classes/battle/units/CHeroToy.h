// A hero in battle. It has rage and a skill, on the attacking side a tactic too, and may lead a troop of soldiers
// that it releases around itself over its first steps.
#pragma once

#include "battle/units/CWalkingToy.h"
#include "battle/units/LayChoice.h"
#include "battle/units/LayTroop.h"

struct HeroConfig;
struct HeroConfigQty;
struct HeroConfigStar;

// How a hero's troop is released: an attacker's inside the deploy area, a defender's anywhere.
enum class E_LAY_TROOP
{
    // No formation or pacing is made in this mode.
    None = 0,
    Attack = 1,
    Defend = 2,
};

// Create it through the factory, then call init(), setBaseInfo() and onEnterScence() in that
// order, as each builds on what the one before has stored.
class CHeroToy : public CWalkingToy
{
public:
    using CWalkingToy::setBaseInfo;

    // Returns false unless the hero, its quality and its star are all in the tables.
    bool init(int heroId, int level, CAMP_TYPE, int quality, int star) override;

    // Gives the hero its skills and its troop.
    bool setBaseInfo(const MSG_BATTLE_HERO_INFO* info) override;
    // Lays out the troop's cells, releases the first soldiers and shows the level and rage bars.
    void onEnterScence() override;
    // Takes effect when the release formation is next made.
    virtual void setLayTroop(E_LAY_TROOP mode) { m_layMode = mode; }

    const HeroConfig* getBaseConfig() const { return m_config; }
    int getTypeID() const override;
    int getLevel() const override { return m_level; }
    TOY_CLASS_TYPE getClass() const override { return TOY_CLASS_TYPE::Hero; }
    int getStar() const override;
    int getQuality() const override;
    int getHeroType() const override;

    int getMaxHP(ATTR_COUNT count) const override;
    int getDamage(ATTR_COUNT count) const override;
    int getDefendValueForDamage(ATTR_COUNT count) const override;
    int getCoolDownTime_ms(ATTR_COUNT count) const override;
    int getChantTime_ms() const override;
    float getSpeed(ATTR_COUNT count) const override;
    int getAttackRange(ATTR_COUNT count) const override;
    int getAttackType() const override;
    int getDefendType() const override;
    int doGetProjectileSpeed(bool skill) const override;
    TOY_CLASS_TYPE doGetPreferTarget() const override;
    ALTITUDE_TYPE doGetAltitude() const override;
    ALTITUDE_TYPE doGetTargetAltudeType() const override;
    int getPatrolRaidus() const override;
    int getBody() const override { return 1; }

    // The change is relative and the result is kept within the bar. Pass initial as true to set
    // rage without starting the timer that yields rage over time.
    void updateRage(int delta, bool initial) override;
    // Sets the value directly, so the model's bar and the world are not informed, and the rage
    // timer keeps running.
    void clearRage() override { m_rage = 0; }
    int getCurRage() const override { return m_rage; }
    int getMaxRage() const override;
    const FightRageAddRules* getRageRule() const override { return m_rageRule; }
    // True when the hero has a skill level row and its rage has reached the maximum.
    bool isCanCastSkill() const override;
    int getSkillRage() const override;
    // Moves getSkillRage() on to the next cost in the list.
    void addSkillCount() override { ++m_castCount; }
    const skillConfing* getSkillConifg() const override { return m_skill; }
    const skillLvConfing* getSkillLvConfig() const override { return m_skillLevel; }
    // The tactic rows are null for a defender.
    const skillConfing* getTacticSkillConfig() const override { return m_tactic; }
    const skillLvConfing* getTacticSkillLvConfig() const override { return m_tacticLevel; }
    int getSkillCoolDownFrame() const override;

    void setHasMirror(bool hasMirror) override { m_hasMirror = hasMirror; }
    bool getIsHasMirror() const override { return m_hasMirror; }
    // Appends nothing to m_layCells: the result goes to the caller's list, and the hero's own
    // formation is not used.
    void createMirrLayQueue(const CToy* around, std::vector<CellPos>& out) override;

    int getRetinueTypeID() const override { return m_retinueTypeId; }
    // Returns the level of the hero from the battle message, not the level its soldiers were
    // created with.
    int getRetinueLevel() const override { return m_retinueLevel; }
    // The inner and outer radius are the same for a hero.
    int getInAutoArmyoutRadius() const override { return kTroopRadius; }
    int getOutAutoArmyoutRadius() const override { return kTroopRadius; }
    void createLayQueue(const CToy* around, std::vector<CellPos>& out) override;

    void onBindModel() override;
    void onSkillSuc() override;

    const char* getModelFile() const override;
    const char* getIconFileR() const override;
    const char* getIconFileS() const override;
    int getProjectileTitle() const override;
    int getSkillProjectile() const override;
    int getHitEffect() const override;
    int getSkillHitEffect() const override;
    int getTraicEffect() const override;
    int getGroundEffect() const override;
    int getGroundSkillEffect() const override;
    int getDeadEffect() const override;
    int getAttackSound() const override;
    int getHitSound() const override;
    int getDeadSound() const override;
    int getBirthSound() const override;
    int getSkillSound() const override;
    int getStrategySound() const override;

protected:
    // Continues the release begun on entry, and drops the pacing when the last soldier is out.
    void runPopSolider() override;
    // Rage over time depends on this being called repeatedly. Uneven calls do no harm, as the gain
    // follows elapsed battle time.
    void onRun() override { runRage(); }

private:
    static constexpr int kTroopRadius = 10;

    // Needs a model and both skill rows.
    void _showSkillName() const;
    void onCreateLayTroop();
    void onInitRage();
    void doPopSolider();
    void runRage();

    // The three rows narrow down step by step: by hero, then by quality, then by star as well.
    // They and the rows below are borrowed from the config managers, so the hero must not delete
    // them.
    const HeroConfig* m_config = nullptr;
    const HeroConfigQty* m_quality = nullptr;
    const HeroConfigStar* m_star = nullptr;
    // Null before init(), and then the maximum and the rage gained over time both read as 0.
    const FightRageAddRules* m_rageRule = nullptr;
    // The automatic skill, loaded by setBaseInfo() and not by init().
    const skillConfing* m_skill = nullptr;
    const skillLvConfing* m_skillLevel = nullptr;
    const skillConfing* m_tactic = nullptr;
    const skillLvConfing* m_tacticLevel = nullptr;

    int m_level = 0;
    // Attack and health at this level before extras, computed by init().
    int m_damage = 0;
    int m_maxHp = 0;
    float m_moveSpeed = 0.0f;

    // Stays between 0 and getMaxRage() after each updateRage().
    int m_rage = 0;
    int m_rageTime = 0; // Battle time up to which rage has been gained; 0 until the rage first changes.
    // Serves as an index into the skill's cost list. It may run past the end, where the last cost
    // is used.
    unsigned m_castCount = 0;
    bool m_hasMirror = false;

    int m_retinueTypeId = 0;
    int m_retinueLevel = 0;
    E_LAY_TROOP m_layMode = E_LAY_TROOP::None;
    // Decides the cells for the troop. Like m_pacing, it is null for a hero without one.
    std::unique_ptr<ILayChoice> m_formation;
    // Decides how many soldiers each step releases. It is reset when the whole troop is out, while
    // m_formation stays.
    std::unique_ptr<ILayTroopWay> m_pacing;
    // Filled on entry and then handed to the pacing at each release step, so it must live as long
    // as the release goes on.
    std::vector<CellPos> m_layCells;
};
