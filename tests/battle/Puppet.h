// A unit whose numbers a test sets directly. It has 100 attack and no defence, so a plain hit takes exactly 100 HP.
#pragma once

#include "battle/ai/CAIBase.h"
#include "battle/units/CToy.h"
#include "data/battle/CSkillConfingMgr.h"
#include "support/battle/BattleWorld.h"

// The getters return constants or the public fields and ignore the kind of attribute asked for, so
// buffs and passive skills do not show in them. A changed field takes effect at the next call.
class Puppet : public CToy
{
public:
    static constexpr int kNone = 0; // As a registry id.

    Puppet(const BattleWorld& world, CAMP_TYPE camp, TOY_CLASS_TYPE kind);

    // Assembles an AI from the registries, as the factory does.
    void giveAI(int aiId, int attackId, int skillId = kNone, int choiceId = 1);
    // Reads the extra attribute itself, because getSpeed stays at 5 whatever slows the unit.
    bool isSlowed() const { return getExtraAttribute(ExtraAttr::Speed) < 0; }

    bool init(int, int, CAMP_TYPE, int, int) override { return true; }
    int getTypeID() const override { return typeId; }
    int getLevel() const override { return 1; }
    const char* getModelFile() const override { return nullptr; }
    TOY_CLASS_TYPE getClass() const override { return toyClass; }
    bool isTrap() const override { return toyClass == TOY_CLASS_TYPE::Trap; }
    E_RESOURCE_TYPE getResourceType() const override { return resource; }
    TOY_CLASS_TYPE doGetPreferTarget() const override { return preferred; }
    bool canBeBeatBack() const override { return true; }

    int getMaxHP(ATTR_COUNT) const override { return 1000; }
    int getDamage(ATTR_COUNT) const override { return 100; }
    int getAttackType() const override { return 0; }
    int getDefendType() const override { return 0; }
    float getSpeed(ATTR_COUNT) const override { return 5.0f; }
    int getAttackRange(ATTR_COUNT) const override { return range; }
    int getMaxAttackRange() const override { return range; }
    int getAOERadius(ATTR_COUNT) const override { return blastRadius; }
    int getAOENumber() const override { return 2; }
    int getChantTime_ms() const override { return chantTime; }
    int getCoolDownTime_ms(ATTR_COUNT) const override { return coolDown; }
    int doGetProjectileSpeed(bool) const override { return 400; }
    // The buff that isSlowed detects on a victim.
    int getTrapBuffId() const override { return fixture::kSlowBuff; }
    bool isTrapCanEffect(const CToy*) const override { return true; }

    // Adds up without a cap, so a test can read the exact sum of all changes.
    void updateRage(int delta, bool) override { rage += delta; }
    // The normal and the tactic skill share one configuration and one level, so a change to either
    // field alters both. The pointers lead into the puppet and are valid only as long as it lives.
    const skillConfing* getSkillConifg() const override { return &skill; }
    const skillLvConfing* getSkillLvConfig() const override { return &level; }
    const skillConfing* getTacticSkillConfig() const override { return &skill; }
    const skillLvConfing* getTacticSkillLvConfig() const override { return &level; }
    int getRetinueTypeID() const override { return fixture::kSwordsman; }
    int getSkillProjectile() const override { return skillProjectile; }
    int getGroundEffect() const override { return groundEffect; }

    // The one field without a default; the constructor sets it.
    TOY_CLASS_TYPE toyClass;
    TOY_CLASS_TYPE preferred = TOY_CLASS_TYPE::Any;
    E_RESOURCE_TYPE resource = E_RESOURCE_TYPE::None;
    int typeId = 0;
    // Serves as both the current and the maximum attack range.
    int range = 1;
    int blastRadius = 0;
    int chantTime = 200;
    // Ten seconds, long enough that a short test sees a single attack unless it lowers this.
    int coolDown = 10'000;
    int rage = 0;
    int skillProjectile = 0;
    int groundEffect = 0;
    skillConfing skill;
    skillLvConfing level;
};

// The ids of the AI registry.
enum AIKind
{
    // The values are looked up in the registry, and the later ones count up from here to 6.
    // Inserting or reordering entries would therefore select other AIs.
    kSoldierAI = 1,
    kTowerAI,
    kAttackingHeroAI,
    kDefendingHeroAI,
    kTrapAI,
    kSuicideAI,
};

// Puts a puppet without an AI into the battle.
Puppet& addPuppet(BattleWorld& world, CAMP_TYPE camp, TOY_CLASS_TYPE kind, const CellPos& cell, int typeId = 0);
