// The older battle model's registry of battle objects: who belongs to which camp, whom a unit attacks, which enemies a
// barrack sees, when a trap fires, and when a fallen object is freed. The battle records are owned here.
#pragma once

#include "Engine/base/Geometry.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>

class Building;
class Hero;
class IMap;
class INode;
class NodeArea;
class PlayerBase;

enum E_Game_Camp_State : std::uint8_t
{
    E_Camp_Attacker = 0,
    E_Camp_Defender = 1,
};

// What a battle object is configured with; a trap reads its trigger range.
struct T_BattleConfig
{
    std::uint8_t triggerRange = 0;
};

struct srt_BattleVar
{
    static constexpr std::int8_t kHero = -4;
    static constexpr std::int8_t kSoldier = -3;
    static constexpr std::int8_t kDefence = 1;
    static constexpr std::uint8_t kDeleteAlways = 0x10;

    INode* node = nullptr;
    srt_BattleVar* target = nullptr;
    srt_BattleVar* link = nullptr;
    const T_BattleConfig* config = nullptr;
    std::int8_t category = -1;
    float multipliers[4] = {1, 1, 1, 1};
    std::uint8_t flags = 0;
    std::int32_t attack = 0;
    std::int32_t maxHP = 0;
    std::int32_t hp = 0;
    std::int16_t damage = 0;
    std::uint8_t camp = E_Camp_Attacker;
    std::uint32_t deletedAt = 0;
    // What the battle recorder keeps of the unit: its object guid, where its node last was in whole points, and two
    // bytes that go into its setup entry.
    std::uint16_t guid = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t setupByte = 0;
    std::uint8_t kindByte = 0;

    bool isLiving() const { return hp - damage > 0; }
    bool isStanding() const { return hp != damage; }
};

// The lists of one camp.
struct srt_BattleSort
{
    std::map<Building*, std::set<srt_BattleVar*>> barracks;
    std::map<srt_BattleVar*, Building*> soldiers;
    std::map<srt_BattleVar*, Building*> heroes;
    std::set<srt_BattleVar*> fortifications;
    std::set<srt_BattleVar*> walls;
    srt_BattleVar* landMaxAttack = nullptr;
    srt_BattleVar* landMaxHP = nullptr;
    srt_BattleVar* airMaxAttack = nullptr;
    srt_BattleVar* airMaxHP = nullptr;

    void clear();
};

// One attacker's question: whom to attack.
struct T_PolicyParameter
{
    static constexpr std::uint8_t kGround = 0x01;
    static constexpr std::uint8_t kAir = 0x02;
    static constexpr std::uint8_t kSoldiers = 0x01;
    static constexpr std::uint8_t kBuildings = 0x02;
    static constexpr std::uint8_t kHeroes = 0x04;

    INode* attacker = nullptr;
    std::uint8_t targetKinds = 0;
    std::uint8_t policy = 0;
    std::uint8_t minRange = 0;
    std::uint8_t maxRange = 0;
    std::uint8_t flags = 0; // Of policy 0; 0 means all kinds
};

using BattleUnitMap = std::map<srt_BattleVar*, Building*>;

class GameBattlePolicy
{
public:
    // The level data of the hero bound to a building.
    struct _BindHeroLevelInfo_
    {
        srt_BattleVar* buffed = nullptr;
        std::int16_t percent = 0;
    };

    static GameBattlePolicy* Instance();
    static void Release();

    // The map that cells and distances are taken on.
    void setCurrMap(IMap* map);

    srt_BattleVar* addBattleINode(INode* node);
    void addBattleBuilding(E_Game_Camp_State camp, srt_BattleVar* record);
    void addBattleWall(E_Game_Camp_State camp, srt_BattleVar* record);
    void addBattleSoldier(E_Game_Camp_State camp, Building* barrack, srt_BattleVar* record);
    void addBattleHero(E_Game_Camp_State camp, Building* building, srt_BattleVar* record);
    void addTrapObject(E_Game_Camp_State camp, srt_BattleVar* record);
    void delTrapObject(E_Game_Camp_State camp, srt_BattleVar* record);

    BattleUnitMap* getHumanList(E_Game_Camp_State camp) { return &sortOf(camp).soldiers; }
    BattleUnitMap* getHeroList(E_Game_Camp_State camp) { return &sortOf(camp).heroes; }
    std::set<srt_BattleVar*>* getFortification(E_Game_Camp_State camp) { return &sortOf(camp).fortifications; }
    std::set<srt_BattleVar*>* getWallList(E_Game_Camp_State camp) { return &sortOf(camp).walls; }
    std::map<Building*, std::set<srt_BattleVar*>>* getBarrack() { return &m_sorts[E_Camp_Attacker].barracks; }
    std::set<srt_BattleVar*>* getTrapObject(E_Game_Camp_State) { return &m_traps; }
    int getTrapObjectNum(E_Game_Camp_State) const { return static_cast<int>(m_traps.size()); }
    int getBuildingNum(E_Game_Camp_State camp) const;
    int getObjectNum(E_Game_Camp_State camp) const;
    srt_BattleVar* GetBattleVar(Hero* hero) const;
    Building* GetBarrackFromSoldier(E_Game_Camp_State camp, srt_BattleVar* record) const;

    // The cell may be null; policies 5 and 255 take the wall standing on it.
    srt_BattleVar* getAttackNode(E_Game_Camp_State camp, const T_PolicyParameter* parameter, const engine::Point* cell);
    srt_BattleVar* getBaseSoldier(INode* attacker, const BattleUnitMap& soldiers, std::uint8_t kinds, int minRange,
                                  int maxRange, int* best);
    srt_BattleVar* getHeroNode(INode* attacker, E_Game_Camp_State camp, std::uint8_t kinds, int minRange, int maxRange,
                               int* best);
    srt_BattleVar* getBuildingNode(INode* attacker, E_Game_Camp_State camp, int maxRange, int* best);
    srt_BattleVar* getWallNode(INode* attacker, E_Game_Camp_State camp, int maxRange, const engine::Point* cell);
    srt_BattleVar* getResourceNode(INode* attacker, E_Game_Camp_State camp, int maxRange);
    srt_BattleVar* getDefendNode(INode* attacker, E_Game_Camp_State camp, int maxRange);
    srt_BattleVar* getSoldierMinHP(INode* attacker, const BattleUnitMap& soldiers, std::uint8_t kinds, int maxRange,
                                   int* best);
    srt_BattleVar* getHeroMinHP(INode* attacker, E_Game_Camp_State camp, std::uint8_t kinds, int maxRange, int* best);
    srt_BattleVar* getMaxAttackNode(INode* attacker, const BattleUnitMap& soldiers, std::uint8_t kinds, int maxRange,
                                    int* best);

    void getLandMaxHP(E_Game_Camp_State camp);
    void getAirMaxHP(E_Game_Camp_State camp);
    void getLandMaxAttack(E_Game_Camp_State camp);
    void getAirMaxAttack(E_Game_Camp_State camp);
    srt_BattleVar* getMaxHP(E_Game_Camp_State camp) const;
    srt_BattleVar* getMaxAttack(E_Game_Camp_State camp) const;
    void delMaxHP(srt_BattleVar* record);
    void delMaxAttack(srt_BattleVar* record);

    void addAlertBarrack(Building* barrack, std::uint8_t radius);
    std::map<srt_BattleVar*, Building*>* getBarrackFoeman(Building* barrack) { return &m_foemen[barrack]; }
    void addAlertFoeman(Building* foe, srt_BattleVar* record);
    void BarrackAlert(Building* barrack);
    void clearAlertFoeman();

    bool getTrapDetonate(srt_BattleVar* trap, std::uint8_t x, std::uint8_t y) const;

    _BindHeroLevelInfo_* GetBuildingBindHero(srt_BattleVar* record) { return &m_boundBuildings[record]; }
    void BuildingCastBuffer(srt_BattleVar* record, bool remove);
    void BuildingBindHero(srt_BattleVar*, int, PlayerBase*) {}

    void deleteINode(srt_BattleVar* record);
    // Once per battle frame; true when a wall left a wall list.
    bool dealDeletedObject(int now);
    bool delBattleSort(srt_BattleVar* record);
    void TruncateBattleVar(srt_BattleVar* record);

    void battleCompleted();

    const std::set<srt_BattleVar*>& allObjects() const { return m_objects; }

private:
    GameBattlePolicy();
    ~GameBattlePolicy();

    srt_BattleSort& sortOf(E_Game_Camp_State camp) { return m_sorts[camp == E_Camp_Attacker ? 0 : 1]; }
    const srt_BattleSort& sortOf(E_Game_Camp_State camp) const { return m_sorts[camp == E_Camp_Attacker ? 0 : 1]; }
    engine::Point cellOf(INode* node) const;
    void pickMost(E_Game_Camp_State camp, int layer, bool byAttack, srt_BattleVar* srt_BattleSort::*slot);
    // When the record holds the land or the air slot, the slot is chosen again without it.
    void forgetMost(srt_BattleVar* record, bool byAttack, srt_BattleVar* srt_BattleSort::*land,
                    srt_BattleVar* srt_BattleSort::*air);
    void releaseBuff(_BindHeroLevelInfo_& entry, float factor);
    void forget(srt_BattleVar* record);

    static GameBattlePolicy* m_This;

    std::set<srt_BattleVar*> m_objects;
    std::map<Building*, int> m_alertBarracks;
    std::map<Building*, std::map<srt_BattleVar*, Building*>> m_foemen;
    std::set<srt_BattleVar*> m_traps;
    srt_BattleSort m_sorts[2];
    std::map<srt_BattleVar*, _BindHeroLevelInfo_> m_boundBuildings;
    std::list<srt_BattleVar*> m_pending;
    std::list<srt_BattleVar*> m_deleted;
    NodeArea* m_area = nullptr;
};
