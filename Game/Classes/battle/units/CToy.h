// The base of every battle unit ("toy"): its place, HP, AI, pending damages and modifiers, and the rules for being
// hurt, dying and coming back. The world owns a unit once it has joined. Its register holds the enemies that target it.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/IModel.h"
#include "battle/buffs/CBuffManager.h"
#include "battle/buffs/CExtraAttrManager.h"
#include "battle/skills/CPassiveSkillManager.h"
#include "battle/world/CCoordinate.h"
#include "core/VectorRegister.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

class CAIBase;
class CBattleToyFactory;
class CCorps;
class CDamage;
class CMapManager;
class CToyManager;
class IMedicinal;
class IMovementState;
struct FightRageAddRules;
struct MSG_BATTLE_HERO_INFO;
struct PeeragesData;
struct PitEffectData;
struct skillConfing;
struct skillLvConfing;

class CToy : public VectorRegister<CToy>
{
public:
    static constexpr int kNoLane = -1;
    static constexpr int kNoType = -1;       // As an attack or defence type.
    static constexpr int kNoProjectile = -1; // As a projectile speed: the hit lands at once.

    CToy();
    ~CToy() override;

    // Looks the unit up in its tables; false when it is not there. Only heroes use the quality and the star.
    virtual bool init(int typeId, int level, CAMP_TYPE camp, int quality, int star) = 0;
    virtual bool setBaseInfo(const MSG_BATTLE_HERO_INFO*) { return false; }
    virtual bool setBaseInfo(const PitEffectData*) { return false; }
    virtual void onEnterScence();
    void onInformation();

    // One battle step.
    void run();

    // Wiring and identity.
    void setToyManager(CToyManager* world) { m_world = world; }
    CToyManager* getToyManager() const { return m_world; }
    void setMapManager(CMapManager* map) { m_map = map; }
    CMapManager* getMapManager() const { return m_map; }
    void setToyFactory(CBattleToyFactory* factory) { m_factory = factory; }
    CBattleToyFactory* getToyFactory() const { return m_factory; }

    // The running id, given when the unit joins.
    void setID(int id) { m_id = id; }
    int getID() const { return m_id; }
    void setCamp(CAMP_TYPE camp) { m_camp = camp; }
    CAMP_TYPE getCamp() const { return m_camp; }

    // The server's index of the building or hero.
    void setIndexId(std::uint16_t indexId) { m_indexId = indexId; }
    std::uint16_t getIndexId() const { return m_indexId; }
    void setArenaRoads(int lane) { m_arenaLane = lane; }
    int getArenaRoads() const { return m_arenaLane; }
    void setArenaToy(bool arena) { m_arenaToy = arena; }
    bool isArenaToy() const { return m_arenaToy; }

    // A unit never belongs to a squad: it keeps neither a squad nor a number there, so every member is number 0.
    void setCorps(CCorps*) {}
    CCorps* getCorps() const { return nullptr; }
    void setCorpsId(int) {}
    int getCorpsId() const { return 0; }

    // Under construction.
    void setDoBuilding(bool underConstruction) { m_underConstruction = underConstruction; }
    bool isDoBuilding() const { return m_underConstruction; }
    void setStorage(int amount) { m_storage = amount; }
    int getStorage() const { return m_storage; }
    void setExp(int exp) { m_exp = exp; }
    int getExp() const { return m_exp; }
    void setMaxExp(int exp) { m_maxExp = exp; }
    int getmaxExp() const { return m_maxExp; }

    // What kind of unit it is.
    static bool isCityCenter(int typeId);
    virtual int getTypeID() const = 0;
    virtual int getLevel() const = 0;
    virtual TOY_CLASS_TYPE getClass() const { return TOY_CLASS_TYPE::None; }
    virtual bool isBuilding() const { return false; }

    // Of a building: whether the raid can be won while it stands.
    virtual bool isNonNormalBuilding() const { return true; }
    virtual bool isTower() const { return false; }
    virtual bool isWall() const { return false; }
    virtual bool isTrap() const { return false; }
    virtual bool isMirror() const { return false; }
    virtual bool isVisible() const { return true; }
    bool isBowman() const;
    virtual int getStar() const { return 0; }
    virtual int getQuality() const { return 0; }
    virtual int getHeroType() const { return 0; }

    // Its numbers.
    virtual int getMaxHP(ATTR_COUNT count) const = 0;
    virtual int getDamage(ATTR_COUNT) const { return 0; }
    virtual int getDefendValueForDamage(ATTR_COUNT) const { return 0; }
    virtual int getCoolDownTime_ms(ATTR_COUNT) const { return 0; }
    virtual int getChantTime_ms() const { return 0; }

    // In cells per second.
    virtual float getSpeed(ATTR_COUNT) const { return 0.0f; }
    virtual int getAttackRange(ATTR_COUNT) const { return 0; }
    virtual int getMinAttackRange() const { return 0; }
    virtual int getMaxAttackRange() const { return 0; }
    virtual int getAOERadius(ATTR_COUNT) const { return 0; }
    virtual int getAOENumber() const { return 0; }
    virtual int getAttackType() const { return kNoType; }
    virtual int getDefendType() const { return kNoType; }
    virtual int doGetProjectileSpeed(bool /*skill*/) const { return kNoProjectile; }
    virtual TOY_CLASS_TYPE doGetPreferTarget() const { return TOY_CLASS_TYPE::Any; }
    virtual ALTITUDE_TYPE doGetAltitude() const { return ALTITUDE_TYPE::Ground; }
    virtual ALTITUDE_TYPE doGetTargetAltudeType() const { return ALTITUDE_TYPE::All; }
    bool isCanAttackAltitude(const CToy* target) const;
    bool canStrike(const CToy& target) const { return sharesAltitude(doGetTargetAltudeType(), target.doGetAltitude()); }
    virtual bool isBeatBackEnemy() const { return false; }
    virtual bool canBeBeatBack() const { return false; }
    virtual int getPatrolRaidus() const { return 1; }
    int getRevengecryRadius() const;
    int getTriggerRadius() const;
    virtual int getDefenseWeight() const { return 0; }
    virtual E_RESOURCE_TYPE getResourceType() const { return E_RESOURCE_TYPE::None; }
    virtual int getTrapBuffId() const { return 0; }
    virtual bool isTrapCanEffect(const CToy*) const { return false; }

    // Its place.
    // The cell at which a unit given to CToyManager::delayJoin() will join.
    void setPreparePos(int x, int y) { m_pos = {x, y}; }

    // Moves the unit, its model and its place in the grid.
    void setCoordinate(const CCoordinate& coordinate);

    // Where the unit entered its cell: moves inside a cell are not stored.
    const CCoordinate& getCoordinate() const { return m_coordinate; }
    const CellPos& getPos() const { return m_pos; }
    void setDefendPos(int x, int y) { m_defendPos = {x, y}; }
    CellPos getDefendPos() const;
    CellPos getMyAltarPos() const;
    virtual int getConfigPosX() const { return 0; }
    virtual int getConfigPosY() const { return 0; }

    // How many cells the unit reaches out from its own.
    virtual int getBody() const { return 0; }
    virtual CellPos getFocusPoint() const { return m_pos; }
    virtual int getDistance(const CellPos& cell) const;
    virtual int getAttackDistance(const CellPos& cell) const { return getDistance(cell); }

    // The cell that `attacker` should walk to in order to strike this unit.
    virtual bool getAttackPoint(const CToy* attacker, CellPos& out) const;

    // Its AI and movement.
    void bindMyAI(std::unique_ptr<CAIBase> ai);
    CAIBase* getAI() const { return m_ai.get(); }
    void setActive(bool active);
    void activate() { setActive(true); }

    // Whether the unit has entered the battle and runs. This stays true after its death.
    bool isAlive() const { return m_active; }

    // Active and not dead.
    bool isLiving() const { return m_active && !isDead(); }
    void changeMovementState(IMovementState* state);
    void onUnderAttack(CToy* attacker);
    void noticeTargetDead(CToy* target);
    void onRevengecry(CToy* attacker);
    void doClearChoiceAndRethink();
    void doAiRethink() { doClearChoiceAndRethink(); }
    void errorToIdle();
    virtual bool isNeedLeaveEndPoint() const;
    void setForceRevengecry(bool force) { m_forceRevengecry = force; }
    bool isForceRevengecry() const { return m_forceRevengecry; }

    // The spell that is sending the unit somewhere.
    void setMedinal(IMedicinal* spell) { m_spell = spell; }
    IMedicinal* getMedinal() const { return m_spell; }

    void addEnemy(CToy* enemy);
    void removeEnemy(CToy* enemy);

    // HP, death and return.
    int getHp() const { return m_hp; }
    void setHp(int hp);
    bool isDead() const { return m_hp <= 0; }
    bool isInvincible() const { return m_buffs.isInvincible(); }
    void addHP(int delta);
    void addHurt(std::unique_ptr<CDamage> damage);
    void clearAllDamages();
    void calculateDamage();

    // These queue a damage on the unit itself.
    void hurtMyself(int value, bool magic);
    void hurtMyselfWithDefend(int value, bool magic);
    void healMyself(int value);
    void flyToDie();

    void slain(CToy* killer);
    void killSelf();
    void setKillSelf(bool killedSelf) { m_killedSelf = killedSelf; }
    bool getIsKillSelf() const { return m_killedSelf; }
    void setReliveHp(int hp) { m_reliveHp = hp; }
    void relive();
    bool isHasRelive() const { return m_hasRelived; }

    // Modifiers.
    bool addBuff(int buffId, const IBuffMaster* master);
    bool addBuff(std::unique_ptr<CBuff> buff, const IBuffMaster* master);
    void delBuff(int buffId, const IBuffMaster* master) { m_buffs.delBuff(buffId, master); }
    void addExtraAttr(ExtraAttr attr, int value) { m_extraAttrs.addAttr(attr, value); }
    void addAttrManager(const IAttrManager* manager);
    int getExtraAttribute(ExtraAttr attr) const;

    // The extra that raises the base maximum HP, damage, defence, cool-down or speed by `percent`.
    int getPercentOfBase(ExtraAttr attr, int percent) const;

    // Rolls against a chance attribute; a chance of 0 or less draws nothing.
    bool isExtraAttributActive(ExtraAttr chance) const;

    // A roll of 0 to 99.
    int getRate() const;
    int getHealSelfHpAtAttck() const;
    bool addPassiveSkill(int passiveId);
    virtual bool addPassiveByHero(int /*slot*/, int /*heroPower*/) { return false; }
    const std::vector<int>& getAttackBuffLst() const { return m_passives.getAttackBuffLst(); }
    TOY_CLASS_TYPE getExtraChgPreferTarget() const { return m_passives.getPreferTarget(); }
    void setPeeragesData(const PeeragesData* peerage);
    const PeeragesData* getPeeragesData() const { return m_peerage; }
    void setEventBuffId(TOY_EVENT event, int buffId);
    void onToyEvent(TOY_EVENT event);

    // Rage and skills, which heroes have.
    virtual void updateRage(int /*delta*/, bool /*initial*/) {}
    virtual void clearRage() {}
    virtual int getCurRage() const { return 0; }
    virtual int getMaxRage() const { return 0; }
    virtual const FightRageAddRules* getRageRule() const { return nullptr; }
    virtual bool isCanCastSkill() const { return false; }

    // A raid's attackers share one rage bar; everybody else fills their own.
    bool usesSharedRage() const { return m_camp == CAMP_TYPE::Attacker && !m_arenaToy; }

    // What the next cast takes from the attackers' shared rage.
    virtual int getSkillRage() const;
    virtual void addSkillCount() {}
    virtual const skillConfing* getSkillConifg() const { return nullptr; }
    virtual const skillLvConfing* getSkillLvConfig() const { return nullptr; }
    virtual const skillConfing* getTacticSkillConfig() const { return nullptr; }
    virtual const skillLvConfing* getTacticSkillLvConfig() const { return nullptr; }
    virtual int getSkillCoolDownFrame() const { return 0; }
    bool isProcessSkill() const;
    void setProcessSkill(bool inProgress) { m_processSkill = inProgress; }

    // Mirror copies.
    virtual void setHasMirror(bool) {}
    virtual bool getIsHasMirror() const { return false; }
    virtual void setLiveTime(int /*ms*/) {}
    virtual void setMirrorBase(const CToy* /*hero*/) {}
    virtual void createMirrLayQueue(const CToy* /*around*/, std::vector<CellPos>&) {}

    // The troop of a hero or a trap.
    // The hero or trap that released this unit, or the hero that it is a copy of.
    CToy* getHostToy() const { return m_host; }
    void setHostToy(CToy* host) { m_host = host; }
    bool addMySoldier(std::unique_ptr<CToy> soldier);

    // All its soldiers, whether or not they have joined the battle.
    const ToyList& getMyTroop() const { return m_troop; }
    unsigned getMySoldierCount() const { return static_cast<unsigned>(m_troop.size()); }
    CToy* getMySoldier(unsigned index) const;
    CToy* getRetinueToy() const { return getMySoldier(0); }
    CToy* getAnyArmyToy() const { return getMySoldier(0); }

    // Gives up a soldier so that it can join the battle; null if it already has. It stays in the troop.
    std::unique_ptr<CToy> takeMySoldier(unsigned index);

    // Destroys the soldiers that have not joined, and forgets the troop.
    void clearMyRemainSoldier();
    void createRetinues(int typeId, int level, int count, CAMP_TYPE camp);
    int getRetinueNum() const { return m_retinueNum; }
    virtual int getRetinueTypeID() const { return 0; }
    virtual int getRetinueLevel() const { return 0; }
    virtual int getSoldierTotalNum() const { return 0; }

    // How many of its soldiers have been released.
    unsigned getPopSolider() const { return m_releasedSoldiers; }
    void setPopSolider(unsigned released) { m_releasedSoldiers = released; }
    virtual int getInAutoArmyoutRadius() const { return 0; }
    virtual int getOutAutoArmyoutRadius() const { return 0; }
    virtual void createLayQueue(const CToy* /*around*/, std::vector<CellPos>&) {}
    void addDeadSoldier();
    void decDeadSoldier();
    int getDeadSoldier() const { return m_deadSoldiers; }

    // What it shows and plays.
    // Takes over the caller's reference.
    void bindModel(IModel* model) { m_model.reset(model); }
    IModel* getModel() const { return m_model.get(); }
    // What a tactic asks of the unit when it starts.
    IModel* doTratic() const { return getModel(); }
    virtual void onBindModel() {}
    void updateModelHp();
    virtual void doChangeDirection(const CToy* target);
    virtual void doAttack();
    void doSkill();
    virtual void onSkillSuc() {}
    void doHit(const CToy* target, bool skill) const;
    virtual void onHit(int hpChange, bool showText, const CToy* attacker);
    void onMiss();
    virtual void onGround(float x, float y, bool skill);
    void playEnterEffect() const { playEnterSound(); }
    void playEnterSound() const;
    void playFocusEffect() const;
    void playReliveEffect() const;

    // Files are null, and effect and sound ids 0, where the unit has none.
    virtual const char* getModelFile() const = 0;
    virtual const char* getIconFileR() const { return nullptr; }
    virtual const char* getIconFileS() const { return nullptr; }
    virtual int getProjectileTitle() const { return 0; }
    virtual int getSkillProjectile() const { return 0; }
    virtual int getAttackEffect() const { return 0; }
    virtual int getHitEffect() const { return 0; }
    virtual int getSkillHitEffect() const { return 0; }
    virtual int getBeHitEffectEx() const { return 0; }
    virtual int getTraicEffect() const { return 0; }
    virtual int getGroundEffect() const { return 0; }
    virtual int getGroundSkillEffect() const { return 0; }
    virtual int getDeadEffect() const { return 0; }
    virtual int getAttackSound() const { return 0; }
    virtual int getHitSound() const { return 0; }
    virtual int getDeadSound() const { return 0; }
    virtual int getBirthSound() const { return 0; }
    virtual int getSkillSound() const { return 0; }
    virtual int getStrategySound() const { return 0; }

protected:
    virtual void runPopSolider() {}
    virtual void onRun() {}
    virtual void onHpChange(int oldHp);
    virtual void onDead();
    virtual void onAddEnemy(CToy*) {}

    // From a configured value to the one that `count` asks for.
    int withExtra(int base, ExtraAttr attr, ATTR_COUNT count) const;
    int damageFrom(int base, ATTR_COUNT count) const;
    float speedFrom(float base, ATTR_COUNT count) const;
    TOY_CLASS_TYPE preferTargetFrom(int configured) const;

    // The direction from the unit's cell to the target's focus point.
    float headingTo(const CToy& target) const;

    // Effect 0 plays nothing.
    void playModelEffect(int effectId, eEffectType where) const;

private:
    int _shareWithMirrors(int delta);
    void _fireHpEvents();
    void _queueOwnDamage(std::unique_ptr<CDamage> damage, bool magic);
    void _queueFixedDamage(int value, bool magic);
    void _showDeath();
    void _rollRelive();

    CToyManager* m_world = nullptr;
    CMapManager* m_map = nullptr;
    CBattleToyFactory* m_factory = nullptr;
    ModelPtr m_model; // Before the buffs, which stop their effects on it when they are destroyed.
    std::unique_ptr<CAIBase> m_ai;
    IMovementState* m_movement = nullptr;
    IMedicinal* m_spell = nullptr;

    int m_id = 0;
    CAMP_TYPE m_camp = CAMP_TYPE::None;
    std::uint16_t m_indexId = 0;
    int m_arenaLane = kNoLane;
    int m_storage = 0;
    int m_exp = 0;
    int m_maxExp = 0;

    CCoordinate m_coordinate;
    CellPos m_pos = kNoCell;
    CellPos m_defendPos = kNoCell;

    int m_hp = 0;
    int m_reliveHp = 0;
    std::list<std::unique_ptr<CDamage>> m_damages; // Newest first; grows at the front while it is walked.

    CBuffManager m_buffs{*this};
    CExtraAttrManager m_extraAttrs;
    CPassiveSkillManager m_passives;
    std::vector<const IAttrManager*> m_otherAttrManagers;
    std::map<TOY_EVENT, int> m_eventBuffs;
    const PeeragesData* m_peerage = nullptr;

    CToy* m_host = nullptr;
    ToyList m_troop;
    std::vector<std::unique_ptr<CToy>> m_waitingSoldiers; // Parallel to the troop; null once released.
    int m_retinueNum = 0;
    unsigned m_releasedSoldiers = 0;
    int m_deadSoldiers = 0;

    bool m_active = false;
    bool m_underConstruction = false;
    bool m_arenaToy = false;
    bool m_forceRevengecry = false;
    bool m_processSkill = false;
    bool m_killedSelf = false;
    bool m_flownToDeath = false;
    bool m_hasRelived = false;
};
