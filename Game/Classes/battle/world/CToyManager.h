// The battle world. It owns the units, moves them on in fixed steps, answers their questions about each other and tells
// the session what happens. There is one for the whole process; each battle reuses it through init, reset and start.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/skills/CRageSKillManger.h"
#include "battle/spells/CMedicinalManger.h"
#include "battle/world/CAutoAllotManage.h"
#include "battle/world/CFrameDelayCall.h"
#include "battle/world/CRaidCalculate.h"
#include "battle/world/IToyManagerListener.h"
#include "core/ChaSingleton.h"
#include "core/VectorRegister.h"

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <vector>

class CBattleTimer;
class CConsortiaFlag;
class CCorps;
class CDamage;
class CMapManager;
class CRaidRandom;

struct ToyManagerParam
{
    CBattleTimer* timer = nullptr;
    CRaidRandom* random = nullptr;
    CMapManager* map = nullptr;
};

class CToyManager : public ChaSingleton<CToyManager>, public VectorRegister<IToyManagerListener>
{
public:
    using ToysByClass = std::map<TOY_CLASS_TYPE, ToyList>;
    using ToysByType = std::map<int, ToyList>;

    CToyManager();
    ~CToyManager() override;

    // Set-up and stepping.
    void init(const ToyManagerParam& param);
    void setBattleTimer(CBattleTimer* timer) { m_timer = timer; }
    void setRandom(CRaidRandom* random) { m_random = random; }
    void setMapManager(CMapManager* map) { m_map = map; }
    CMapManager* getMapManager() const { return m_map; }
    const CRaidRandom* getRandom() const { return m_random; }

    // Destroys all that the last battle left.
    void reset();

    // Sets the clock to 0 and reseeds the random source.
    void start();
    void resetBattleTime();

    // One step is trigger(), which moves the clock, and then run().
    void trigger();
    void run();

    // In ms; -1 without a clock.
    int getBattleTime() const;
    int getBattleFrame() const;

    // Every random decision of the simulation is made here: a roll between a and b inclusive.
    int getRandomInt(int a, int b);

    // Units.
    // Puts the unit into the battle and answers with it. Dead or alive, it stays valid until reset().
    CToy* joinToy(int x, int y, std::unique_ptr<CToy> toy);

    // The unit joins half a second later, at the cell given to its setPreparePos().
    void delayJoin(std::unique_ptr<CToy> toy);

    // The setting is only kept: recorded battles depend on the half second.
    void setDelayJoinTime(int ms) { m_joinDelaySetting = ms; }
    void addReliveList(CToy* toy, std::uint32_t time, int hp);
    void addDamage(std::unique_ptr<CDamage> damage);
    void doRethinkToys();

    // CAMP_TYPE::None gives the buildings that do not count for the battle's end.
    // The lists grow when a unit joins: walk them by index if that can happen meanwhile.
    const ToyList& getToyList(CAMP_TYPE camp) const;
    const ToyList& getHeros() const { return m_heroes; }
    const ToyList& getDestroyBuild() const { return m_destroyedBuildings; }
    CToy* getHeroToyByID(int id) const;

    // These answer null when the camp has no such units.
    const ToyList* getToysByClass(CAMP_TYPE camp, TOY_CLASS_TYPE toyClass) const;
    const ToyList* getToyBySoliderType(CAMP_TYPE camp, int typeId) const;
    const ToysByClass* getMapByCamp(CAMP_TYPE camp) const;
    const ToysByType* getSoldierTypeMap(CAMP_TYPE camp) const;

    static CAMP_TYPE getEnemyCamp(CAMP_TYPE camp);

    // The counts that end the battle. The session sets them when it has built both sides.
    int getAttackerAliveCount() const { return m_attackerAliveCount; }
    int getDefenderAliveCount() const { return m_defenderAliveCount; }
    void setAttackerAliveCount(int count) { m_attackerAliveCount = count; }
    void setDefenderAliveCount(int count) { m_defenderAliveCount = count; }

    // What the units report.
    void onToyDead(CToy* toy);
    void onHpChange(int oldHp, const CToy* toy);
    void onRageChange(int oldRage, const CToy* toy);
    void onChangePos(CToy* toy, const CellPos& oldCell);
    void dispathEvent(eEVENT event, ToyParam param);

    // The attackers' shared rage.
    CRageSKillManger& getRageSkillManager() { return m_rageSkills; }
    void registerRageListen(IRageEvent* listener);
    void addRage(int rage) { m_rageSkills.addRage(rage); }
    bool heroToCastSkill(int heroId) { return m_rageSkills.castSkill(heroId); }
    bool rageSkillToCast(int heroId) { return heroToCastSkill(heroId); }

    // Strategy spells.
    CMedicinalManger& getMedicinalManager() { return m_spells; }
    void addMedicinal(const StrategyConfig* config, const StrategyUpgradeData* upgrade);
    void pushMedicinalIntoBattle(int strategyId, const CellPos& cell);
    void pushIntoDelayMedicinal(int strategyId, int frame, const CellPos& cell);
    void pushSkillMedicinalIntoBattle(std::unique_ptr<IMedicinal> spell, const CellPos& cell);

    // The raid's result.
    const CRaidCalculate& getRaidCalculate() const { return m_raid; }
    void initBattleSelectFlag(bool appointed) { m_raid.init(appointed); }
    const LootRecords& getResource(E_RESOURCE_TYPE type) const { return m_raid.getResource(type); }
    int getLostTotal(E_RESOURCE_TYPE type) const { return m_raid.getLostTotal(type); }
    int getDestroyPercent() const { return m_raid.getDestroyPercent(); }
    bool isCityCenterDestroy() const { return m_raid.isCityCenterDestroy(); }

    // Bonuses of a whole camp. The flag stays the session's.
    void addAllBattlePass(CAMP_TYPE camp, ExtraAttr attr, int value);
    int getAllBattlePass(CAMP_TYPE camp, ExtraAttr attr) const;
    void joinConsortiaFlag(int x, int y, CConsortiaFlag* flag);

    // Arena squads, not owned.
    const std::vector<CCorps*>& getCorps() const { return m_corps; }
    void pushCorps(CCorps* corps);

    // The building that squads turn on when no enemy squad is left. No kind of battle has one.
    CToy* getHome(CAMP_TYPE) const { return nullptr; }

    // Queries. They append to `out`, and find living units only unless they say otherwise.
    // Up to radius 15 this searches a diamond of cells, and beyond that a square.
    void getTargetInRadiusOptimize(const CMapManager* map, CAMP_TYPE camp, ALTITUDE_TYPE altitude, short radius,
                                   const CellPos& centre, ToysByDistance& out, bool withTraps) const;

    // The camp's units within `radius` by their own measure of distance.
    void getTargetInRadiusByMap(const CMapManager* map, CAMP_TYPE camp, ALTITUDE_TYPE altitude, short radius,
                                const CellPos& centre, ToysByDistance& out, bool withTraps) const;

    // The camp's units that stand in the cells of getCellPosInRadius().
    void getTargetsInRadius(const CMapManager* map, CAMP_TYPE camp, ALTITUDE_TYPE altitude, short radius,
                            const CellPos& centre, ToysByDistance& out, bool withTraps) const;

    // The cells with |dx| + |dy| <= radius, row by row, each row from its middle outward.
    void getCellPosInRadius(const CMapManager* map, short radius, const CellPos& centre,
                            std::vector<CellPos>& out) const;

    void getTargetStraight(const CellPos& from, const CellPos& to, int width, int length,
                           std::deque<CellPos>& out) const;
    void getTargetInStraight(CAMP_TYPE camp, const CellPos& from, const CellPos& to, int width, int length,
                             ToysByDistance& out, bool withTraps) const;
    void getLinePoints(CToy* from, CToy* to, int count, int spacing, std::vector<CellPos>& out) const;

    // Up to `count` units: the heroes by rising HP, then the soldiers by rising HP.
    void getTragetsByHp(CAMP_TYPE camp, int count, ToyList& out) const;
    void getHeroInRadius(const CellPos& centre, int radius, ToyList& out) const;
    void getHeroInRadius(const CellPos& centre, int radius, CAMP_TYPE camp, ToyList& out) const;

    // The lane's units, dead ones too, and then one more entry: the camp's last building off the lane, or null.
    void getArenaToyByRoad(int lane, CAMP_TYPE camp, ToyList& out) const;

    // Dead copies too.
    void getMyMirrors(const CToy* hero, ToyList& out) const;
    bool isAllDead(CAMP_TYPE camp, TOY_CLASS_TYPE toyClass) const;

    // Replaces a cell that a building blocks by an attack point of that building.
    bool getOkCell(CellPos& cell) const;

private:
    struct Camp
    {
        ToyList toys;
        ToysByClass byClass;
        ToysByType soldiersByType;
        std::map<ExtraAttr, int> battlePass;
    };

    struct PendingRelive
    {
        CToy* toy;
        std::uint32_t time;
    };

    struct PendingJoin
    {
        std::unique_ptr<CToy> toy;
        std::uint32_t time;
    };

    Camp& _camp(CAMP_TYPE camp);
    const Camp& _camp(CAMP_TYPE camp) const;
    std::uint32_t _now() const;
    void _enlist(CToy* toy);
    bool _runCamp(CAMP_TYPE camp);
    void _countDeath(const CToy& toy);

    void initToySkill(const CToy& hero);
    void deadAddRage(const CToy& toy);
    void runAreaDamage();
    void runReliveList();
    void onRelive(CToy& toy);
    void runDelayJoin();

    CBattleTimer* m_timer = nullptr;
    CRaidRandom* m_random = nullptr;
    CMapManager* m_map = nullptr;

    std::vector<std::unique_ptr<CToy>> m_joinedToys;
    std::array<Camp, 3> m_camps;
    ToyList m_heroes;
    ToyList m_destroyedBuildings;
    CAutoAllotManage m_ids;
    int m_attackerAliveCount = 0;
    int m_defenderAliveCount = 0;

    std::list<std::unique_ptr<CDamage>> m_areaDamages; // Grows while it is walked.
    std::vector<PendingRelive> m_pendingRelives;
    std::vector<PendingJoin> m_pendingJoins;
    int m_joinDelaySetting = 0;
    std::vector<CCorps*> m_corps;

    CFrameDelayCall m_frameCalls;
    CRageSKillManger m_rageSkills{*this, m_frameCalls};
    CRaidCalculate m_raid{*this};
    CMedicinalManger m_spells{*this};
};
