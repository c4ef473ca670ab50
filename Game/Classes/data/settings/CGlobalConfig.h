// The game-wide rules: battle radii and rage, force, prices and times (global.xml).
#pragma once

#include "core/CellPos.h"
#include "data/TableTypes.h"
#include "data/battle/FightRageAddRules.h"

#include <vector>

// A declaration is enough, because this header only passes rows by reference.
class TableRow;

// Filled by position from the "hero_fight" element, so moving a field here means changing the
// order in `_loadBattleRule` as well.
struct HeroFightConfig
{
    int revengeCryRadius = 0; // within it a unit answers an attack on a neighbour
    int triggerRadius = 0;
    int callRadius = 0; // within it a defending hero calls others out
};

// The attributes of the "Ragefight" element, all 0 when the table has none. `readRage` names the
// fields in this order, and the two have to be changed together.
struct GlobalRage
{
    int rangeMaxHand = 0;
    int rageTime = 0;
    int rageNormalAttack = 0;
    int rageUnderArmy = 0;
    int rageUnderBuilding = 0;
    int rageUnderHero = 0;
    int rageUnderHeroSkill = 0;
    int rageUnderTrap = 0;
    int rageKillHero = 0;
    int rageKillArmy = 0;
    int rageKillBuilding = 0;
    int rageAtkBegin = 0;
};

// Mixes two kinds of value: those taken from any element that carries the attribute, where a later
// element overrides an earlier one, and those that belong to one named element. A number that no
// element gives stays 0.
struct GlobalDefaultValue
{
    int strategyFree = 0;
    int talentFree = 0;
    // Taken from the attribute on any element, unlike `strategyCostElement`; the same holds for
    // `talentCost` and `talentCostElement`.
    NumberValue strategyCost;
    NumberValue talentCost;

    int forceMax = 0;
    int attackUseForce = 0;
    int deadUseForce = 0;
    int heroUpAddForce = 0;
    int normalReplySec = 0; // seconds between two refills of force
    int normalReplyForce = 0;
    int replyForceGem = 0; // gem price of a refill
    int gemReplyForce = 0; // force that a bought refill gives
    int renovateGem = 0;
    int heroForceRenew = 0;
    // What `getBattleForce` answers for battle type 3; `forceRaid` is its answer for type 2.
    int forcePve = 0;
    int forceRaid = 0;
    int forceTrial = 0;

    // "bd" is the world map's venue business.
    int bdFreezeMaxTime = 0;
    int bdResetTime = 0;
    int bdResetCost = 0;
    int bdUnfreezeCost = 0;
    int bdBusinessTime = 0;
    int bdBusinessPercent = 0;
    int bdBusinessLvWeight = 0;
    int bdBusinessBuildWeight = 0;
    float coolTimeLv = 0;
    float coolTimeNumber = 0;
    int bdBusinessRewardGem = 0;
    float bossdomBubbleUp = 0;
    float bossdomBubbleDown = 0;

    int bossdomShopRefreshTime = 0;
    int arenaShopRefreshTime = 0;
    int durabilityMax = 0;
    int attackUseDurability = 0;
    int freeSlotHonor = 0;
    int gemSlotHonor = 0;
    int gemTenSlotHonor = 0;
    int baseBlackmail = 0;
    int maxBlackmail = 0;
    // "MainLv" of the element "Link". `googleStarMainLv` comes from an attribute of the same name
    // on "GoogleStar".
    NumberValue linkMainLv;
    // A later element with the attribute replaces the whole list; nothing is appended.
    std::vector<int> arenaHero;
    NumberValue talentCostElement;   // of the element "Talent_Cost" alone
    NumberValue strategyCostElement; // of the element "Strategy_Cost" alone
    // The area comes from x, y, w and h of "Push_Arena", and `joinDelayTime` from "delayTime" of
    // the same element.
    Rangle pushArena;
    int joinDelayTime = 0;
    NumberValue disableTime; // the quiet hours of notifications
    int offSpaceTime = 0;
    int newsSpaceTime = 0;
    NumberValue googleStarMainLv;
    int googleStarMuteTime = 0;
    // Read from the attribute "Stone".
    int againCost = 0;
};

// One shared instance holds all the rules. The pointers and references that its getters return
// lead into that instance, so they must not be kept across `release()`.
class CGlobalConfig
{
public:
    static CGlobalConfig* singleton();
    // Destroys the instance; the next `singleton()` loads the table again.
    static void release();
    // Does not reset the members first: called again on a live instance, it keeps the old value
    // wherever the table gives none.
    void init();

    const HeroFightConfig* getHeroFightConfig() const { return &m_heroFight; }
    const GlobalRage* getGlobalRage() const { return &m_rage; }
    const FightRageAddRules* getFightRageAddRules() const { return &m_rageAddRules; }
    // A constant of the class, which the table cannot change.
    int getMaxRage() const { return MaxRage; }
    int getHeroPatrol() const { return m_heroPatrol; }
    int getSoldierPatrol() const { return m_soldierPatrol; }
    int getBattleRandom() const { return m_battleRandom; }
    int getBattleAppoint() const { return m_battleAppoint; }
    int getSpeedCoefficient() const { return m_speedCoefficient; }
    int getDefendNum() const { return m_defendNum; }

    // Gives the whole record, and with it the fields that have no getter of their own, such as
    // `forceTrial`.
    const GlobalDefaultValue* geDefaultValue() const { return &m_values; }
    // A copy of the value read from any element, not of `strategyCostElement`.
    NumberValue getStrategyCost() const { return m_values.strategyCost; }
    NumberValue getTalentCost() const { return m_values.talentCost; }
    int getReplyForceGem() const { return m_values.replyForceGem; }
    // Returns 0 for a battle type that costs no force.
    int getBattleForce(int battleType) const;
    const Rangle& getPushArena() const { return m_values.pushArena; }
    int getJoinDelayTime() const { return m_values.joinDelayTime; }
    NumberValue getGoogleStarBuilding() const { return m_values.googleStarMainLv; }
    int getNeedMutetime() const { return m_values.googleStarMuteTime; }
    const NumberValue* getDisabletime() const { return &m_values.disableTime; }
    int getOffspacetime() const { return m_values.offSpaceTime; }
    int getNewsspacetime() const { return m_values.newsSpaceTime; }
    int getAgainCost() const { return m_values.againCost; }

private:
    static constexpr int MaxRage = 100;

    // Takes one element and looks at its name, so it has to be called for each child of the root.
    void _loadBattleRule(const TableRow& row);

    HeroFightConfig m_heroFight;
    FightRageAddRules m_rageAddRules;
    GlobalRage m_rage;
    // Both patrol values stay 1 when the table has no "patrol_raidus" element.
    int m_heroPatrol = 1;
    int m_soldierPatrol = 1;
    int m_battleRandom = 0;
    int m_battleAppoint = 0;
    int m_speedCoefficient = 0;
    int m_defendNum = 0;
    GlobalDefaultValue m_values;
};
