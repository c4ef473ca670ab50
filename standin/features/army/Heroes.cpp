/*
 * Holds the account's heroes, rates their strength and writes them into the messages that the
 * client reads. A scenario fills the map of heroes, the archive keeps it, and login sends it out
 * as a list. After that, other features find a hero here, change it in place and call the push
 * that matches the change. The pushes for a single hero also refresh the account's battle power,
 * so a change that is not pushed leaves that number stale until the next one.
 */
#include "standin/features/army/Heroes.h"

#include "data/battle/CPassivityConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "standin/base/Archive.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace standin
{
namespace
{
// The fixed part of a record takes 40 bytes and each troop 3, so the remaining 48 bytes have room
// for 16 troops.
constexpr size_t kRecordSize = 88;
constexpr size_t kListHeadSize = 24;
constexpr size_t kHeroesPerFrame = 11;
constexpr uint8_t kFullForce = 100;

// What a veteran has beyond a freshly summoned hero; the fields that are not named here keep the
// values of Hero::summoned.
struct Veteran
{
    int id;
    uint8_t star;
    uint8_t quality;
    uint8_t level;
    uint8_t skillLevel;
    uint8_t soldierLevel;
};

// The talent of the passive skill table that gives nothing: a new player's first heroes, and every hero who joins
// later, find theirs at the first reset.
constexpr uint16_t kUntriedTalent = 161;

constexpr Veteran kVeterans[] = {
    {.id = 1, .star = 2, .quality = 2, .level = 12, .skillLevel = 3, .soldierLevel = 3},
    {.id = 2, .star = 2, .quality = 1, .level = 11, .skillLevel = 2, .soldierLevel = 2},
    {.id = 3, .star = 1, .quality = 1, .level = 10, .skillLevel = 2, .soldierLevel = 2},
    {.id = 4, .star = 1, .quality = 1, .level = 9, .skillLevel = 1, .soldierLevel = 2},
    {.id = 5, .star = 1, .quality = 0, .level = 7, .skillLevel = 1, .soldierLevel = 1},
    {.id = 6, .star = 0, .quality = 0, .level = 4, .skillLevel = 1, .soldierLevel = 1},
};

// A whole record and the attribute message hold the same run of 8-bit fields and of 16-bit ones, at other offsets.
void writeAttributes(MessageWriter& message, size_t bytes, size_t words, const Hero& hero)
{
    // Takes 7 bytes from the first offset and 12 from the second, so the two runs must not
    // overlap. In the attribute message they fill 4 to 10 and 12 to 23, and the experience follows
    // at 24.
    message.u8(bytes, hero.id).u8(bytes + 1, hero.star).u8(bytes + 2, hero.quality).u8(bytes + 3, hero.skillLevel);
    message.u8(bytes + 4, hero.level).u8(bytes + 5, hero.soldierId).u8(bytes + 6, hero.force);
    message.u16(words, hero.leadSkillId).u16(words + 2, hero.newLeadSkillId);
    message.u16(words + 4, hero.talentId).u16(words + 6, hero.newTalentId).u16(words + 8, hero.skillExp);
    message.u16(words + 10, hero.buildingId);
}

void writeRecord(MessageWriter& message, size_t start, const Hero& hero)
{
    writeAttributes(message, start, start + 10, hero);
    // The number of troops sits in the gap between the two runs, at 9, and tells the reader how
    // many of the entries from 40 on are in use.
    message.u8(start + 9, static_cast<uint8_t>(hero.troops.size())).i32(start + 24, hero.exp);
    size_t entry = start + 40;
    for (const auto& [soldierId, troop] : hero.troops)
    {
        message.u8(entry, soldierId).u8(entry + 1, troop.level).u8(entry + 2, troop.count);
        entry += 3;
    }
}

// Named to sort before the city, whose scenario puts the heroes into their camps.
const Feature::Registration<Heroes> registration("army");
} // namespace

// Leaves the troop's count to the caller, since the full size depends on levels that callers may
// still change. The talent is the table's own; Heroes::summon and the beginners' scenario replace
// it afterwards.
Hero Hero::summoned(const HeroConfig& config)
{
    Hero hero;
    hero.id = static_cast<uint8_t>(config.id);
    hero.force = kFullForce;
    hero.leadSkillId = static_cast<uint16_t>(config.strategy);
    hero.talentId = static_cast<uint16_t>(config.talent);
    hero.soldierId = static_cast<uint8_t>(config.baseSoldier.first);
    hero.troop().level = static_cast<uint8_t>(config.baseSoldier.second);
    return hero;
}

// The sum of what the soldier's level allows and what the hero's level adds, for example 20 + 8 =
// 28. Set both levels before asking. The hero's id must be in the table, as the row is used
// without a test.
uint8_t Hero::fullTroopSize() const
{
    const int expType = HeroConfigManager::singleton()->GetConfig(id)->expType;
    return static_cast<uint8_t>(SoldierConfigManager::singleton()->getSoldierMaxSoldier(soldierId, troop().level) +
                                HeroExConfigMgr::singleton()->getHeroMaxSoldier(expType, level, soldierId));
}

// Its level by what the quality gives for each level and for the speed of its star, its automatic skill by the
// quality, and its talent, its troop's level and its stars as the tables rate them.
unsigned Hero::fightingCapacity() const
{
    const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(id);
    const HeroConfigQty* rates = config ? config->GetHeroQty(quality) : nullptr;
    // A hero without a row for its quality counts as nothing, and does not stop the sum over the
    // account.
    if (!rates)
        return 0;
    const HeroExConfigMgr& growth = *HeroExConfigMgr::singleton();
    const int speedCoefficient = growth.getSpeedCoefficient();
    // Only whole steps of speed count: a speed of 130 with a coefficient of 50 gives rank 2. The
    // test keeps a coefficient of zero from being a divisor.
    const int speedRank = speedCoefficient != 0 ? growth.getMoveSpeed(id, star) / speedCoefficient : 0;
    const skillLvConfing* skill = CSkillConfingMgr::singleton()->getSkillLvConfig(config->autoSkill, skillLevel);
    const PassivitySkillInfo* talent = CPassivityConfig::singleton()->getPassivityInfo(talentId);
    // Looked up with find, so that a hero without the troop it should lead merely adds nothing for
    // its soldiers. The number of soldiers plays no part, so losses do not lower the power.
    const auto led = troops.find(soldierId);
    const SoldierConfigLV* soldier =
        led == troops.end() ? nullptr : SoldierConfigManager::singleton()->GetConfig(soldierId, led->second.level);

    // With a quality ratio of 1.5, a level ratio of 10, rank 2 and a speed ratio of 4, each level
    // is worth 1.5 * 10 + 2 * 4 = 23, and a hero of level 10 starts from 230.
    const float perLevel = rates->quaRatio * rates->lvRatio + static_cast<float>(speedRank) * rates->spdRatio;
    float capacity = static_cast<float>(level) * perLevel;
    capacity += rates->quaRatio * static_cast<float>(skill ? skill->fightPower : 0);
    capacity += static_cast<float>(talent ? talent->fightingPower : 0);
    capacity += static_cast<float>(soldier ? soldier->power : 0);
    capacity += static_cast<float>(growth.getStarCoefficient() * star);
    constexpr auto kMost = static_cast<float>(std::numeric_limits<unsigned>::max());
    // Converting a float outside the range of unsigned is undefined, so both ends are cut off
    // first. The largest unsigned rounds up to 2^32 as a float, which is itself out of range;
    // hence the comparison includes equality.
    return capacity <= 0       ? 0u
           : capacity >= kMost ? std::numeric_limits<unsigned>::max()
                               : static_cast<unsigned>(capacity);
}

void keep(Archive& archive, Troop& troop)
{
    archive("level", troop.level)("count", troop.count);
}

void keep(Archive& archive, Hero& hero)
{
    archive("id", hero.id)("star", hero.star)("quality", hero.quality)("skillLevel", hero.skillLevel);
    archive("level", hero.level)("force", hero.force)("leadSkillId", hero.leadSkillId);
    archive("newLeadSkillId", hero.newLeadSkillId)("talentId", hero.talentId)("newTalentId", hero.newTalentId);
    archive("skillExp", hero.skillExp)("buildingId", hero.buildingId)("exp", hero.exp);
    archive("soldierId", hero.soldierId)("troops", hero.troops);
}

// The battle power goes out with the role at login, from the heroes as they stand.
void Heroes::install()
{
    server().atLogin(LoginPhase::Tutorials, [this] { account().balances[Balance::BattlePower] = battlePower(); });
    server().atLogin(LoginPhase::Features, [this] { pushList(); });
}

// Counts all the heroes of the account, not just a squad. The wide sum is capped because a single
// hero's capacity can already exceed an int.
int Heroes::battlePower() const
{
    long long sum = 0;
    for (const auto& [id, hero] : m_heroes)
        sum += hero.fightingCapacity();
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// Sends nothing while the power is unchanged, so several pushes in a row for one change report it
// only once.
void Heroes::tellBattlePower()
{
    if (const int power = battlePower(); power != server().balance(Balance::BattlePower))
        server().setBalance(Balance::BattlePower, power);
}

void Heroes::loadScenario(Scenario scenario)
{
    const GlobalDefaultValue& rules = *CGlobalConfig::singleton()->geDefaultValue();
    freeLeadRolls = rules.strategyFree;
    freeTalentRolls = rules.talentFree;
    if (scenario == Scenario::Veteran)
    {
        addVeterans();
    }
    else
    {
        for (const std::string& id : HeroExConfigMgr::singleton()->getInitHero())
        {
            // An id that the table lacks gives null and is skipped.
            if (Hero* hero = add(std::atoi(id.c_str())))
                hero->talentId = kUntriedTalent;
        }
    }
    // Comes last because the size of a troop depends on the levels of hero and soldier, which
    // addVeterans sets only after a hero has been added.
    for (auto& [id, hero] : m_heroes)
        hero.troop().count = hero.fullTroopSize();
}

// The battle power is not kept, as it follows from the heroes and is reckoned anew at login.
void Heroes::keep(Archive& archive)
{
    archive("heroes", m_heroes)("freeLeadRolls", freeLeadRolls)("freeTalentRolls", freeTalentRolls);
}

void Heroes::addVeterans()
{
    for (const Veteran& veteran : kVeterans)
    {
        Hero* hero = add(veteran.id);
        if (!hero)
            continue;
        hero->star = veteran.star;
        hero->quality = veteran.quality;
        hero->level = veteran.level;
        hero->skillLevel = veteran.skillLevel;
        hero->troop().level = veteran.soldierLevel;
    }
}

// An id that is already there is overwritten with a fresh hero, so callers check with find first
// if progress may be lost. Returns null, and adds nothing, for an id that the table lacks.
Hero* Heroes::add(int id)
{
    const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(id);
    return config ? &(m_heroes[id] = Hero::summoned(*config)) : nullptr;
}

// A hero who joins later finds its talent at its first reset too.
Hero* Heroes::summon(int id)
{
    // Tells the client nothing; the caller follows up with pushHero.
    Hero* hero = add(id);
    if (hero)
    {
        hero->troop().count = hero->fullTroopSize();
        hero->talentId = kUntriedTalent;
    }
    return hero;
}

Hero* Heroes::find(int id)
{
    const auto found = m_heroes.find(id);
    return found == m_heroes.end() ? nullptr : &found->second;
}

void Heroes::gainExperience(Hero& hero, int exp)
{
    const HeroExConfigMgr* growth = HeroExConfigMgr::singleton();
    const int levelType = HeroConfigManager::singleton()->GetConfig(hero.id)->lvType;
    const HeroStarLV* star = growth->getHeroStarLV(levelType, hero.star);
    // Reads the hero's level at each call, so the cost changes as the loop below raises it.
    const auto needed = [&] { return growth->getHeroUpgradeExp(levelType, hero.level); };

    hero.exp += exp;
    // The cost is taken off before the level rises, so it is that of the level being left. With
    // 250 gathered at level 3, and costs of 100 and then 120, the hero ends at level 5 with 30
    // over. The star's limit stops the climb.
    for (; star && hero.level < star->maxLvl && hero.exp >= needed(); ++hero.level)
        hero.exp -= needed();
    // Matters at the star's limit, where experience can pile up: what exceeds the cost of one
    // level is lost.
    hero.exp = std::min(hero.exp, needed());
    pushAttributes(hero);
}

// Splits the list over several messages, with the iterator running on from one to the next: 25
// heroes go out as 11, 11 and 3. A full message takes 24 + 11 * 88 = 992 bytes. An account without
// heroes sends none.
void Heroes::pushList()
{
    auto next = m_heroes.begin();
    for (size_t left = m_heroes.size(); left > 0;)
    {
        const size_t count = std::min(left, kHeroesPerFrame);
        MessageWriter message(MsgId::HeroList, kListHeadSize + count * kRecordSize);
        message.u8(4, static_cast<uint8_t>(freeLeadRolls)).u8(5, static_cast<uint8_t>(freeTalentRolls));
        message.u8(6, static_cast<uint8_t>(count));
        for (size_t index = 0; index < count; ++index, ++next)
            writeRecord(message, kListHeadSize + index * kRecordSize, next->second);
        server().push(message);
        left -= count;
    }
}

// For a hero that the client does not have yet: the whole record with all its troops, where
// pushAttributes leaves the troops out.
void Heroes::pushHero(const Hero& hero)
{
    MessageWriter message(MsgId::HeroInfo, 8 + kRecordSize);
    writeRecord(message, 8, hero);
    server().push(message);
    tellBattlePower();
}

void Heroes::pushAttributes(const Hero& hero)
{
    MessageWriter message(MsgId::HeroAttributes, 28);
    writeAttributes(message, 4, 12, hero);
    server().push(message.i32(24, hero.exp));
    tellBattlePower();
}

// Reports only the soldiers that the hero leads now, and leaves its other troops out.
void Heroes::pushTroop(const Hero& hero)
{
    const Troop& troop = hero.troop();
    server().push(MessageWriter(MsgId::HeroSoldier, 8)
                      .u8(4, hero.id)
                      .u8(5, hero.soldierId)
                      .u8(6, troop.level)
                      .u8(7, troop.count));
    tellBattlePower();
}

void Heroes::pushFreeRolls()
{
    server().push(MessageWriter(MsgId::HeroFreeResets, 8)
                      .u8(4, static_cast<uint8_t>(freeLeadRolls))
                      .u8(5, static_cast<uint8_t>(freeTalentRolls)));
}
} // namespace standin
