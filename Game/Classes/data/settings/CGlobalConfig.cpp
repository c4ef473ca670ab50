/*
 * Reads the global rules table in one pass on the first `singleton()` call and keeps the values in
 * members that the getters hand out. Each child element of the root goes through the same five
 * readers. Two of them pick elements by name, while the other three take their attributes from
 * whichever element carries them. The order of elements in the table therefore matters when two of
 * them give the same attribute.
 */
#include "data/settings/CGlobalConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// The two values of BATTLE_TYPE that cost force.
constexpr int kRaidBattle = 2;
constexpr int kWorldMapBattle = 3;

// The initialisers have to stay in the order in which `GlobalRage` declares its fields, or this
// does not compile. The whole record is replaced, so a second "Ragefight" element leaves nothing
// of the first.
GlobalRage readRage(const TableRow& row)
{
    return {
        .rangeMaxHand = row.integer("RangeMaxHand"),
        .rageTime = row.integer("RageTime"),
        .rageNormalAttack = row.integer("RageNormalAttack"),
        .rageUnderArmy = row.integer("RageUnderArmy"),
        .rageUnderBuilding = row.integer("RageUnderBuilding"),
        .rageUnderHero = row.integer("RageUnderHero"),
        .rageUnderHeroSkill = row.integer("RageUnderHeroSkill"),
        .rageUnderTrap = row.integer("RageUnderTrap"),
        .rageKillHero = row.integer("RageKillHero"),
        .rageKillArmy = row.integer("RageKillArmy"),
        .rageKillBuilding = row.integer("RageKillBuilding"),
        .rageAtkBegin = row.integer("RageATKBegin"),
    };
}

// Handles the attributes whose names mean something only inside their own element, such as
// "MainLv", which both "GoogleStar" and "Link" carry. Other elements pass through without effect.
void readNamedElement(const TableRow& row, GlobalDefaultValue& values)
{
    if (row.name() == "Strategy_Cost")
    {
        // The attribute has the same name as its element. `readOtherValues` sees this row too and
        // reads the same attribute into `strategyCost`, so that field and this one can both be
        // filled from here.
        row.read("Strategy_Cost", values.strategyCostElement);
    }
    else if (row.name() == "Talent_Cost")
    {
        row.read("Talent_Cost", values.talentCostElement);
    }
    else if (row.name() == "Push_Arena")
    {
        values.pushArena = {row.integer("x"), row.integer("y"), row.integer("w"), row.integer("h")};
        values.joinDelayTime = row.integer("delayTime");
    }
    else if (row.name() == "GoogleStar")
    {
        row.read("MainLv", values.googleStarMainLv);
        values.googleStarMuteTime = row.integer("time");
    }
    else if (row.name() == "Link")
    {
        row.readExactly("MainLv", values.linkMainLv);
    }
    else if (row.name() == "Push")
    {
        row.read("Disabletime", values.disableTime);
        values.offSpaceTime = row.integer("Offspacetime");
        values.newsSpaceTime = row.integer("Newsspacetime");
    }
}

// Runs on every element, so it relies on `read` leaving a field alone when the row lacks the
// attribute; otherwise each later element would wipe the values found before it.
void readForceValues(const TableRow& row, GlobalDefaultValue& values)
{
    row.read("ForceMax", values.forceMax);
    row.read("AttackUseForce", values.attackUseForce);
    row.read("DeadUseForce", values.deadUseForce);
    row.read("HeroUpAddForce", values.heroUpAddForce);
    row.read("NormalReplySec", values.normalReplySec);
    row.read("NormalReplyForce", values.normalReplyForce);
    row.read("ForcePve", values.forcePve);
    row.read("ForceRaid", values.forceRaid);
    row.read("ForceTrial", values.forceTrial);
    row.read("HeroForceRenew", values.heroForceRenew);
    row.read("ReplyForceGem", values.replyForceGem);
    row.read("GemReplyForce", values.gemReplyForce);
}

// The quoted names are lookup keys and have to match the table letter for letter, unusual
// spellings such as "BDReseteTime" and "BoosdomBobbleUP" included. The field names are free to
// differ.
void readWorldMapValues(const TableRow& row, GlobalDefaultValue& values)
{
    row.read("BDFreezeMaxTime", values.bdFreezeMaxTime);
    row.read("BDReseteTime", values.bdResetTime);
    row.read("BDReseteCost", values.bdResetCost);
    row.read("BDUnfreezeCost", values.bdUnfreezeCost);
    row.read("BDBusinessTime", values.bdBusinessTime);
    row.read("BDBusinessPercent", values.bdBusinessPercent);
    row.read("BDBusinessLvWeight", values.bdBusinessLvWeight);
    row.read("BDBusinessBuildWeight", values.bdBusinessBuildWeight);
    row.read("CoolTimeLV", values.coolTimeLv);
    row.read("CoolTimeNumber", values.coolTimeNumber);
    row.read("BDBusinessRewardGem", values.bdBusinessRewardGem);
    row.read("BossdomShopRefreshTime", values.bossdomShopRefreshTime);
    row.read("BaseBlackmail", values.baseBlackmail);
    row.read("MaxBlackmail", values.maxBlackmail);
    row.read("BoosdomBobbleUP", values.bossdomBubbleUp);
    row.read("BoosdomBobbleDown", values.bossdomBubbleDown);
}

void readOtherValues(const TableRow& row, GlobalDefaultValue& values)
{
    row.read("Strategy_Free", values.strategyFree);
    row.read("Talent_Free", values.talentFree);
    row.readExactly("Strategy_Cost", values.strategyCost);
    row.readExactly("Talent_Cost", values.talentCost);
    row.read("RenovateGem", values.renovateGem);
    row.read("Stone", values.againCost);
    row.read("ArenaShopRefreshTime", values.arenaShopRefreshTime);
    row.read("DurabilityMax", values.durabilityMax);
    row.read("AttackUseDurability", values.attackUseDurability);
    row.read("FreeSlotHonor", values.freeSlotHonor);
    row.read("GemSlotHonor", values.gemSlotHonor);
    row.read("GemTenSlotHonor", values.gemTenSlotHonor);
    // The list is assigned rather than read into the field, so without this test an element that
    // lacks the attribute would replace a list found earlier.
    if (row.has("ArenaHero"))
        values.arenaHero = row.integers("ArenaHero");
}
} // namespace

CGlobalConfig* CGlobalConfig::singleton()
{
    return loadedOnce(&CGlobalConfig::init);
}

void CGlobalConfig::release()
{
    releaseLoaded<CGlobalConfig>();
}

void CGlobalConfig::init()
{
    const TableFile file("resource/xml/global.xml", "CGlobalConfig");
    for (const TableRow& row : file.root().children())
    {
        // A row handled here still goes on to the other readers, so a "Ragefight" element could
        // also carry a force price.
        _loadBattleRule(row);
        readNamedElement(row, m_values);

        // These count on an element of any name; the last to give one wins.
        readForceValues(row, m_values);
        readWorldMapValues(row, m_values);
        readOtherValues(row, m_values);
    }
}

// Fills the battle members that lie outside `m_values`. An element that the table leaves out keeps
// the member's starting value, which for the two patrol values is 1.
void CGlobalConfig::_loadBattleRule(const TableRow& row)
{
    if (row.name() == "hero_fight")
    {
        // The braces fill the fields by position, so this order has to follow `HeroFightConfig`:
        // revenge cry, trigger, call.
        m_heroFight = {row.integer("revengecry_radius"), row.integer("trigger_radius"), row.integer("call_radius")};
    }
    else if (row.name() == "Ragefight")
    {
        m_rage = readRage(row);
    }
    else if (row.name() == "patrol_raidus")
    {
        m_heroPatrol = row.integer("hero");
        m_soldierPatrol = row.integer("soldier");
        // The lower-case "random" of this element is not the "Random" of "Rob_Resource", which
        // goes to `m_battleRandom`.
        m_defendNum = row.integer("random");
    }
    else if (row.name() == "Rob_Resource")
    {
        m_battleRandom = row.integer("Random");
        m_battleAppoint = row.integer("Appoint");
    }
    else if (row.name() == "speed_coefficient")
    {
        m_speedCoefficient = row.integer("value");
    }
}

// With `forceRaid` 6 and `forcePve` 4, type 2 costs 6, type 3 costs 4 and any other type costs 0.
// `forceTrial` plays no part here.
int CGlobalConfig::getBattleForce(int battleType) const
{
    if (battleType == kRaidBattle)
        return m_values.forceRaid;
    return battleType == kWorldMapBattle ? m_values.forcePve : 0;
}
