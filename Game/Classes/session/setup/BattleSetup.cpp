/*
 * Connects the battle's shared managers before a fight, sorts incoming setup messages between the
 * city and the attacker's army, and clears everything afterwards. prepareBattleWorld must run
 * before units are created, since it gives the factory its world and map.
 */
#include "session/setup/BattleSetup.h"

#include "battle/units/CBattleToyFactory.h"
#include "battle/world/CBattleTimer.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CRaidRandom.h"
#include "battle/world/CToyManager.h"
#include "data/settings/CGlobalConfig.h"
#include "data/text/TextConfigManager.h"

void prepareBattleWorld()
{
    CToyManager* world = CToyManager::singleton();
    CMapManager* map = CMapManager::singleton();
    world->init({.timer = &g_BattleTimer, .random = &g_Random, .map = map});
    CBattleToyFactory::singleton()->init(world, map);
    map->setPushArena(CGlobalConfig::singleton()->getPushArena());
    world->setDelayJoinTime(CGlobalConfig::singleton()->getJoinDelayTime());
}

void clearBattleWorld()
{
    CToyManager::singleton()->reset();
    CMapManager::singleton()->reset();
}

std::string opponentName(std::string name)
{
    const TextInfo* nameless = name.empty() ? TextConfigManager::singleton()->tryGetConfig("i_player_nemo") : nullptr;
    // A name that is not empty comes back unchanged. An empty one is replaced by the configured
    // text, or stays empty if that text is missing.
    return nameless ? nameless->m_sText.str() : name;
}

void BattleSetup::read(MsgId id, const MessageReader& msg)
{
    switch (id)
    {
    case MsgId::HeroesInBases:
        return m_city.onMsgEnterHeroBase(msg);
    case MsgId::HeroesInTowers:
        return m_city.onMsgEnterFireTower(msg);
    case MsgId::BattleTrapEffects:
        return m_city.onMsgPitInfo(msg);
    case MsgId::DefenderBuildings:
        return m_city.onMsgBuildInfo(msg);
    case MsgId::DefenderHeroes:
        return m_city.onMsgDefenderHero(msg);
    case MsgId::AttackerHeroes:
        return m_army.onMsgAttackerHero(msg);
    case MsgId::BattleSpells:
        return m_army.onMsgStrategySkill(msg);
    case MsgId::BattleFlags:
        return m_army.onMsgConsortia(msg);
    // Other message ids are ignored, so a caller may pass any message through here.
    default:
        return;
    }
}

void BattleSetup::reset()
{
    // The world goes first because it still refers to units and flags that the next two calls
    // destroy.
    clearBattleWorld();
    m_city.clear();
    m_army.clear();
}
