/*
 * Pairs the load function of each table manager listed with the XML files it reads and the title
 * of the box that a missing file brings up. A row holds a callable, made by a small template from
 * a pointer to the load method, and a list of sources, mostly built by a helper that completes the
 * path. Nothing is loaded while the list is built; a table is read when a caller runs its row's
 * callable.
 */
#include "support/AllTables.h"

#include "data/battle/BattleTeamCfg.h"
#include "data/battle/CAttrRestrictionConfig.h"
#include "data/battle/CBattleAIConfig.h"
#include "data/battle/CBuffConfig.h"
#include "data/battle/CPassivityConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/battle/EffectConfigManager.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/city/AreaDivideConfigMgr.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/PitConfigMgr.h"
#include "data/city/TimeBuildConfig.h"
#include "data/hero/CHeroEnterBuildingCfg.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/items/CFateConfigManager.h"
#include "data/items/GiftConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/ItemNavigate.h"
#include "data/items/ShopConfigManager.h"
#include "data/items/SignConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "data/legacy/ParaManager.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "data/social/CArenaConfigMgr.h"
#include "data/social/CPeeragesConfig.h"
#include "data/social/CQuestConfig.h"
#include "data/social/CorpsConfig.h"
#include "data/text/TextConfigManager.h"
#include "data/text/UserNameConfig.h"
#include "data/world/InvadeConfigMgr.h"
#include "data/world/OrbitConfigMgr.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"

namespace
{
// Table is deduced from the member pointer, so a row names just the method. That method must take
// no arguments and return void, and Table needs a default constructor that can be reached from
// here. CPassivityConfig has a lambda instead, since its row constructs the object and calls no
// load method.
template <class Table>
std::function<void()> loader(void (Table::*load)())
{
    // The pointer is captured by value, so the callable outlives this call. Each run makes a new
    // temporary and destroys it when the load returns, so no members carry over from one run to
    // the next.
    return [load] { (Table().*load)(); };
}

// Takes the bare file name: "hero_expand" becomes "resource/xml/hero_expand.xml". A file in
// another folder must have its path written out in the row, as AttackRatio.xml has.
TableSource xml(const std::string& name, const std::string& boxTitle = "")
{
    // Path first, then title, in the order of TableSource's fields; both are strings, so a swap
    // would still compile.
    return {"resource/xml/" + name + ".xml", boxTitle};
}
} // namespace

// A path is no unique key: player_init is a source of both HeroExConfigMgr and ItemConfigMgr. Nor
// does a title always name its manager: attr_restriction has "SoldierConfigManager", and
// "loadItemConfig" stands for several files. A new row therefore needs the title that its box
// really shows.
const std::vector<TableManager>& allTableManagers()
{
    // Built once, on the first call, and kept to the end of the program, so references to it and
    // its rows stay valid. One load may read several files with different titles: OrbitConfigMgr
    // lists four, and the last, bossdom_pvp, has none.
    static const std::vector<TableManager> managers = {
        {loader(&TextConfigManager::initialize), {xml("text")}},
        {loader(&UserNameConfig::loadConfig), {xml("username")}},
        {loader(&UrlConfig::loadConfig), {xml("url")}},
        {loader(&ServiceConfig::loadConfig), {xml("service")}},
        {loader(&CGlobalConfig::init), {xml("global", "CGlobalConfig")}},
        {loader(&ClientGlobalManager::Initialize), {xml("clientglobal")}},
        {loader(&SoldierConfigManager::init), {xml("soldier")}},
        {loader(&HeroConfigManager::Initialize), {xml("hero")}},
        {loader(&HeroExConfigMgr::init),
         {xml("hero_expand", "HeroExConfigMgr"), xml("hero_weight", "HeroExConfigMgr"), xml("player_init")}},
        {loader(&CHeroEnterBuildingCfg::loadConfig), {xml("hero_enter_building")}},
        {loader(&CSkillConfingMgr::init), {xml("strategic_skill"), xml("skill")}},
        {loader(&StrategyConfigMgr::loadStrategyConfig), {xml("strategic", "loadItemConfig")}},
        {loader(&CBuffConfig::init), {xml("buff", "CBuffConfig")}},
        {loader(&CAttrRestrictionConfig::read), {xml("attr_restriction", "SoldierConfigManager")}},
        {loader(&CBattleAIConfig::Initialize), {xml("battle_ai")}},
        {loader(&BattleTeamCfg::loadTeamConfig), {xml("team", "BattleTeamCfg")}},
        {loader(&EffectConfigManager::initialize), {xml("effect")}},
        {[] { CPassivityConfig(); }, {xml("passivity")}},
        {loader(&BuildConfigManager::initialize), {xml("building")}},
        {loader(&TimeBuildConfig::loadTimeBuildConfig), {xml("build_attadd", "TimeBuildConfig")}},
        {loader(&AreaDivideConfigMgr::init), {xml("area_divide", "loadItemConfig")}},
        {loader(&PitConfigMgr::init), {xml("pit_science", "loadItemConfig")}},
        {loader(&ShopConfigManager::init), {xml("shop_config")}},
        {loader(&ItemConfigMgr::init), {xml("item", "loadItemConfig"), xml("box"), xml("player_init")}},
        {loader(&ItemNavigate::initialize), {xml("item_navigate")}},
        {loader(&UICommonIconConfig::loadUICommonIconConfig), {xml("ui_common_icon", "UICommonIconConfig")}},
        {loader(&SignConfigMgr::loadSignConfig), {xml("sign", "loadSignConfig")}},
        {loader(&GiftConfigManager::init), {xml("expense_gift")}},
        {loader(&CFateConfigManager::init), {xml("fate", "CFateConfigManager")}},
        {loader(&CQuestConfig::loadConfig), {xml("quest", "CPeeragesConfig")}},
        {loader(&CArenaConfigMgr::init), {xml("arena", "CRacingConfigMgr")}},
        {loader(&CorpsConfig::loadConfig), {xml("corps")}},
        {loader(&CPeeragesConfig::loadPeeragesConfig), {xml("banneret", "CPeeragesConfig")}},
        {loader(&OrbitConfigMgr::init),
         {xml("bossdom", "OrbitConfigMgr"), xml("bossdom_earnings", "loadBossdomEarnings"),
          xml("bossdom_map", "loadBossdomMap"), xml("bossdom_pvp")}},
        {loader(&PveLevelConfigMgr::init), {xml("scenes", "OrbitConfigMgr")}},
        {loader(&SharkConfig::loadSharkConfig), {xml("shark", "loadSharkConfig")}},
        {loader(&InvadeConfigMgr::loadInvadeConfig), {xml("invade", "loadInvadeConfig")}},
        {loader(&ParaManager::LoadRatio), {{"cc_data/AttackRatio.xml", ""}}},
    };
    return managers;
}
