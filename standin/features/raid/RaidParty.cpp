/*
 * Handles the attacker's side of a raid, before and after the battle. At the start it pushes the
 * guild's flags, the equipped spells and the team that can go. Afterwards the battle's losses are
 * taken from the troops and the cast spells wear down, and each change is pushed to the client.
 */
#include "standin/features/raid/RaidParty.h"

#include "data/settings/CGlobalConfig.h"
#include "standin/features/Extort.h"
#include "standin/features/army/Squads.h"
#include "standin/features/army/Strategies.h"
#include "standin/features/raid/BattleHeroes.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr size_t kFirstRecord = 24;

MessageWriter flagList(const Account& account)
{
    // The message has room for every buff, but only those with a count above 0 are written, packed
    // from the front. Counts of 2, 0 and 1 put two ids at 24 and 28 and leave the last 4 of 36
    // bytes unused, so the reader must go by the count at 4.
    MessageWriter message(MsgId::BattleFlags, kFirstRecord + 4 * account.guildBuffs.size());
    size_t count = 0;
    for (const GuildBuff& flag : account.guildBuffs)
    {
        if (flag.count > 0)
            message.i32(kFirstRecord + 4 * count++, flag.id);
    }
    return message.i32(4, static_cast<int>(count));
}

MessageWriter spellList(const std::vector<StrategySkill*>& spells)
{
    MessageWriter message(MsgId::BattleSpells, kFirstRecord + StrategySkill::kRecordSize * spells.size());
    for (size_t i = 0; i < spells.size(); ++i)
        spells[i]->write(message, kFirstRecord + StrategySkill::kRecordSize * i);
    return message.i32(4, static_cast<int>(spells.size()));
}
} // namespace

std::vector<MSG_BATTLE_HERO_INFO> pushRaidParty(Server& server, int battleType)
{
    // A hero away on an extortion has left the team; one that the client still lists in it stays home too.
    const Extort* extort = server.feature<Extort>();
    std::vector<MSG_BATTLE_HERO_INFO> team;
    for (const int id : server.feature<Squads>()->teamFor(battleType))
    {
        const Hero* hero = server.feature<Heroes>()->find(id);
        // An id in the squad may have no hero behind it and is then passed over. Without the
        // extortion feature nobody counts as away.
        if (hero && !(extort && extort->isAway(id)))
            team.push_back(toBattleHero(*hero));
    }
    server.push(flagList(server.account()));
    // The HUD deals its cards when the heroes arrive, so the spells go first.
    server.push(spellList(server.feature<Strategies>()->equipped()));
    server.push(heroList(MsgId::AttackerHeroes, team));
    return team;
}

// Each record of 3 bytes holds the hero's id at 0 and the number of fallen at 2. Unknown heroes
// and those without losses are skipped, so no troop is pushed for them.
void buryFallenSoldiers(Server& server, const MessageReader& report)
{
    Heroes* heroes = server.feature<Heroes>();
    for (const MessageReader& entry : report.records(/*first*/ 28, /*size*/ 3, /*count*/ report.i32(24)))
    {
        Hero* hero = heroes->find(entry.u8(0));
        if (!hero || entry.u8(2) == 0)
            continue;
        // The loss is capped at the troop's size, so the count cannot drop below zero: 6 reported
        // fallen out of 4 leave 0.
        hero->troop().count -= std::min(entry.u8(2), hero->troop().count);
        heroes->pushTroop(*hero);
    }
}

void wearSpells(Server& server, const std::vector<int>& castIds)
{
    const int wear = CGlobalConfig::singleton()->geDefaultValue()->attackUseDurability;
    Strategies* strategies = server.feature<Strategies>();
    for (StrategySkill* spell : strategies->equipped())
    {
        // A spell wears once per call however often it was cast: with a wear of 5, two casts still
        // cost 5. Ids of spells that are not equipped have no effect.
        if (std::ranges::count(castIds, spell->id) == 0)
            continue;
        // Durability stops at 0: 3 left with a wear of 5 gives 0, not -2.
        spell->durability = static_cast<int8_t>(std::max(spell->durability - wear, 0));
        strategies->pushSkill(*spell);
    }
}
} // namespace standin
