/*
 * Turns game events into named tutorial states for three steps on the world map and in the home
 * areas. startup() reads what the step needs, registers listeners and calls run(); later events
 * call run() again, at once or through post(). run() keeps no script position: it looks at the
 * open windows and the player's data, derives the state that fits them and enters it through go(),
 * mostly when it differs from m_state. The attack and the occupation share lineUpState() for the
 * squad screen. UnRegistAll() posts the removal of the listeners.
 */
#include "screens/tutorial/guides/WorldMapGuides.h"

#include "city/CCityBuildManager.h"
#include "city/CityTypes.h"
#include "core/CContinualRunner.h"
#include "core/CEventCenter.h"
#include "core/Log.h"
#include "core/app/GameLogic.h"
#include "data/battle/BattleTeamCfg.h"
#include "data/city/BuildingTypeIds.h"
#include "net/NetMessage.h"
#include "player/heroes/HeroDataManager.h"
#include "player/squads/SquadMgr.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/guides/GuideHelpers.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "session/BattleType.h"
#include "session/arena/CArenaManager.h"
#include "session/screens/SquadCellUI.h"
#include "session/screens/SquadUI.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/lists/CUITableView.h"
#include "ui/lists/CUITableViewCell.h"

#include <algorithm>
#include <tinyxml.h>

using namespace tutorial_guide;

namespace
{
constexpr int kMaxArenaHeroes = 5;
constexpr int kAreaDelayFrames = 10;
constexpr int kExtortCellsPerRow = 3;

const std::string& selectPrefix()
{
    static const std::string prefix = "AtSelectHero_";
    return prefix;
}

// The line-up screen's guide: the first shown hero who is not yet in the team, or "AtSelectDone" once the team is as
// full as the hero camps allow. Empty when the guide does not apply.
std::string lineUpState(BATTLE_TYPE battleType, int teamId)
{
    // The squad window has to be open for this very battle type. The same window opened for
    // another type, or a city without a list of hero camps, gives an empty string, and the caller
    // goes on to its other states.
    const auto* squad = dynamic_cast<const SquadUI*>(CUIDialogManager::getUIByName("attack_select"));
    const CCityBuildManager* city = ownCity();
    const std::vector<int>* camps = city ? city->getIdxListByTypeID(building_type::kHeroCamp) : nullptr;
    if (!squad || squad->getBattleType() != battleType || !camps)
        return {};

    const std::vector<int>& team = SquadMgr::singleton()->getTeamInfo(teamId);
    // A zero in the team is a free slot and is not counted. With three camps and a team of {7, 0,
    // 0}, members is 1, so another hero is still wanted.
    const auto members = static_cast<size_t>(std::ranges::count_if(team, [](int heroId) { return heroId != 0; }));
    if (members < camps->size() && !team.empty())
    {
        // The cells are walked in order, at most as many as the team has entries. If cell 0 shows
        // hero 7, who is in the team, and cell 1 shows hero 9, who is not, the result is
        // "AtSelectHero_1".
        for (size_t i = 0; i < team.size(); ++i)
        {
            const SquadCellUI* cell = squad->getCellAtIdx(static_cast<int>(i));
            const HeroSquadData* hero = cell ? cell->getHeroInfo() : nullptr;
            // A cell without a hero ends the candidates. An id of 0 has to stop here, because the
            // search below would find it among the team's free slots and take it for a chosen
            // hero.
            if (!hero || hero->heroId < 1)
                break;
            if (std::ranges::find(team, hero->heroId) == team.end())
                return selectPrefix() + std::to_string(i);
        }
    }
    // Also reached when the candidates run out before the camps are filled, so the guide does not
    // point at a hero who is not there.
    return "AtSelectDone";
}
} // namespace

// ---- An attack on the world map ----

void TutFunc_DoOrbitAttack::startup(TiXmlElement* step)
{
    // Both ids are read before the listeners are registered, since the handlers compare against
    // them. A missing attribute ends startup() with nothing registered.
    if (step->QueryIntAttribute("area", &m_area) == TIXML_NO_ATTRIBUTE)
    {
        LOG_SERIOUS("Tutorial-DoOrbitAttack: lost attribute 'area'");
        return;
    }
    if (step->QueryIntAttribute("venue", &m_venue) == TIXML_NO_ATTRIBUTE)
    {
        LOG_SERIOUS("Tutorial-DoOrbitAttack: lost attribute 'venue'");
        return;
    }
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    NetMessage* net = NetMessage::Instance();
    net->RegisterListener(MsgId::WorldMapComplete, this, [this](const char*) { post([this] { run(); }); });
    net->RegisterListener(MsgId::PveVenue, this, [this](const char*) { post([this] { run(); }); });
    using IntEvent = std::function<void(const int&)>;
    // The three menu events share onMenu() and differ in the target: the unlock menu is compared
    // with the step's area, the other two with its venue.
    CEventCenter::Register("OrbitUnlockMenuShowed", this,
                           IntEvent([this](const int& id) { onMenu(kUnlockMenu, id, m_area); }));
    CEventCenter::Register("OrbitPVEMenuShowed", this,
                           IntEvent([this](const int& id) { onMenu(kPveMenu, id, m_venue); }));
    CEventCenter::Register("OrbitPVPMenuShowed", this,
                           IntEvent([this](const int& id) { onMenu(kPvpMenu, id, m_venue); }));
    // The kind is cleared before run(), which would otherwise still take the menu for an open one.
    CEventCenter::Register("OrbitMenuClosed", this, std::function<void()>([this] {
                               m_menuKind = kNoMenu;
                               run();
                           }));
    for (const char* event : {SquadMgr::kMemberAddedEvent, SquadMgr::kMemberRemovedEvent})
        CEventCenter::Register(event, this, std::function<void()>([this] { post([this] { run(); }); }));
    FrameManager::singleton()->RegListener(this);

    // The flags and the team id must be set before run(), which reads m_returned and hands
    // m_teamId to lineUpState(). m_menuKind keeps its value across starts.
    m_ended = false;
    m_returned = false;
    m_teamId = BattleTeamCfg::singleton()->getTeamID(static_cast<int>(BATTLE_TYPE::MapLevel));
    run();
}

void TutFunc_DoOrbitAttack::onMenu(MenuKind kind, int id, int target)
{
    // A menu for another target counts as no menu. With m_area 3, an unlock menu for area 5 stores
    // kNoMenu, and run() falls back to the states of the bare map.
    m_menuKind = id == target ? kind : kNoMenu;
    run();
}

void TutFunc_DoOrbitAttack::run()
{
    // Leaves the current state alone when it is wanted again, so a burst of events does not
    // restart it. The direct calls of go() further down do restart theirs.
    const auto enter = [this](const std::string& wanted) {
        if (wanted != m_state)
            go(wanted);
    };
    // The first test that matches decides, so the order matters. Without the map window the answer
    // is "AtMain", even when the venue has been taken.
    const auto* map = dynamic_cast<const OrbitMapUI*>(CUIDialogManager::getUIByName("orbit_main"));
    if (!map)
        return enter("AtMain");
    const OrbitVenue* venue = OrbitMapManager::singleton()->getVenue(m_venue);
    // m_returned is a latch: once the venue has been seen Held or Occupied, a later change of its
    // state does not lead the guide back to the attack. A venue without a record counts as not
    // taken.
    if (m_returned ||
        (venue && (venue->state == OrbitVenue::State::Held || venue->state == OrbitVenue::State::Occupied)))
    {
        m_returned = true;
        return enter("AtReturned");
    }
    if (const std::string lineUp = lineUpState(BATTLE_TYPE::MapLevel, m_teamId); !lineUp.empty())
        return enter(lineUp);
    // The confirmation and the menus replay their state's first child at every event while they are open.
    if (isOpen("orbit_attack_check"))
        return go("AtEnsure");
    // The menu bar is checked too, because m_menuKind alone may be left from an earlier run while
    // no menu is up.
    if (map->getMenuBar() && m_menuKind == kUnlockMenu)
        return go("AtAreaMenu");
    if (map->getMenuBar() && (m_menuKind == kPveMenu || m_menuKind == kPvpMenu))
        return go("AtVenueMenu");
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(m_area);
    if (!area)
    {
        LOG_SERIOUS("Tutotrial-DoOrbitAttack: no such AreaID %d", m_area);
        return;
    }
    enter(area->locked ? "AtOrbit" : "AtAreaUnlocked");
}

void TutFunc_DoOrbitAttack::onGameStateChange()
{
    // Coming home ends the step only after run() has seen the venue taken. m_ended is set before
    // the post, so a second state change in between does not queue another "End".
    if (!m_returned || m_ended || GameLogic::singleton()->GetState() != E_Game_State::OwnCity)
        return;
    m_ended = true;
    post([this] {
        if (m_state != "End")
            go("End");
    });
}

void TutFunc_DoOrbitAttack::UnRegistAll()
{
    // Posted, so that a listener whose call led here is not removed in the middle of that call.
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        NetMessage::Instance()->UnregisterListener(this);
        FrameManager::singleton()->UnRegListener(this);
        CEventCenter::UnRegister(this);
    });
}

// ---- Occupying a home area ----

void TutFunc_DoAreaOccupy::startup(TiXmlElement* step)
{
    if (step->QueryIntAttribute("area_id", &m_areaId) == TIXML_NO_ATTRIBUTE)
    {
        LOG_SERIOUS("Tutorial-DoAreaOccupy: no attribute 'area_id'");
        return;
    }
    // The step's XML decides whether the battle is guided: without an "AtEnterBattle" child, arena
    // events are not listened to and run() skips the arena states.
    const bool hasBattleState = step->FirstChildElement("AtEnterBattle") != nullptr;
    GameReloadManager::sharedManager()->Register(this);
    if (hasBattleState)
        CArenaManager::singleton()->RegListener(this);
    CEventCenter::Register(city_event::kAreaPlaceUpdated, this, std::function<void()>([this] { run(); }));
    CEventCenter::Register(CArenaManager::kHeroPlacedEvent, this,
                           std::function<void(const int&)>([this](const int&) { run(); }));
    for (const char* event : {SquadMgr::kMemberAddedEvent, SquadMgr::kMemberRemovedEvent})
        CEventCenter::Register(event, this, std::function<void()>([this] { post([this] { run(); }); }));
    CUIDialogManager::registerUIEvent(this);
    FrameManager::singleton()->RegListener(this);

    // run() reads these fields, so they are set first. Raising m_entries also voids an "AtMain"
    // still pending from before this start.
    m_ended = false;
    m_teamId = BattleTeamCfg::singleton()->getTeamID(static_cast<int>(BATTLE_TYPE::AreaPve));
    m_hasBattleState = hasBattleState;
    ++m_entries;
    run();
}

void TutFunc_DoAreaOccupy::enter(const std::string& name)
{
    ++m_entries;
    go(name);
}

void TutFunc_DoAreaOccupy::run()
{
    const auto enterIfNew = [this](const std::string& wanted) {
        if (wanted != m_state)
            enter(wanted);
    };
    const CCityBuildManager* city = ownCity();
    if (!city)
        return;
    // With m_areaId 4, a next area of 5 and a current area of 4 give the first "End" with m_ended
    // still false. When the current area becomes 5, enter() is called directly, since enterIfNew()
    // would refuse a state that is already current.
    if (city->getNextAreaID() > m_areaId)
    {
        // The area is won: "End" runs its children once now, and again when the current area passes it too.
        if (city->getCurrentAreaID() > m_areaId)
        {
            m_ended = true;
            return enter("End");
        }
        return enterIfNew("End");
    }
    if (const std::string lineUp = lineUpState(BATTLE_TYPE::AreaPve, m_teamId); !lineUp.empty())
        return enterIfNew(lineUp);
    if (m_hasBattleState && isOpen("arena_battle"))
    {
        const CArenaManager* arena = CArenaManager::singleton();
        if (arena->isBattleStart())
            return enterIfNew("AtBattleStart");
        // The goal is the number of active heroes, capped at five. With seven heroes, four placed
        // ones give "AtEnterBattle" and five give "AtBattleReady"; with three heroes, three are
        // enough.
        const int heroes =
            std::min(static_cast<int>(HeroDataManager::singleton()->getActiveHeroIDList().size()), kMaxArenaHeroes);
        return enterIfNew(arena->getAttackHeroCount() < heroes ? "AtEnterBattle" : "AtBattleReady");
    }
    if (isOpen("unlock_home"))
        return enterIfNew("AtOccupy");

    // "AtMain" belongs to the player's own scene. In another scene the current state simply stays.
    SceneManager* scenes = SceneManager::GetInstance();
    if (scenes->GetCurScene() != static_cast<BaseScene*>(scenes->GetSelfScene()))
        return;
    // A late "AtMain" is dropped once the step has ended or moved on; it would otherwise replay over the next one.
    const unsigned entries = m_entries;
    // Two runs may both schedule this with entries at 5. The first to fire enters "AtMain" and
    // raises the count to 6, so the second finds 5 outdated and does nothing.
    CContinualRunner::DelayFrameCall(
        [this, entries] {
            if (entries == m_entries && !m_ended && m_state != "AtMain")
                enter("AtMain");
        },
        kAreaDelayFrames);
}

void TutFunc_DoAreaOccupy::onArena(eARENA_EVENT event)
{
    // Other arena events do not move the guide; the placing of heroes arrives through
    // kHeroPlacedEvent instead.
    if (event == eARENA_EVENT::PlayerInfo || event == eARENA_EVENT::FightBegan)
        run();
}

void TutFunc_DoAreaOccupy::UnRegistAll()
{
    // Raised at once and not in the posted block, so a delayed "AtMain" that falls due before the
    // listeners are gone is already void.
    ++m_entries;
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        FrameManager::singleton()->UnRegListener(this);
        CArenaManager::singleton()->UnRegListener(this);
        CEventCenter::UnRegister(this);
    });
}

// ---- The first extortion ----

bool TutFunc_DoExtort::isDone()
{
    // One exhausted copy is enough. An empty map gives false, so a player without copies has not
    // finished the step.
    return std::ranges::any_of(SharkManager::singleton()->getSharkMap(),
                               [](const auto& copy) { return !copy.second.canExtort(); });
}

void TutFunc_DoExtort::startup(TiXmlElement* /*step*/)
{
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    m_ended = false;
    // An extortion made before the step began completes it straight away: the tutorial moves on,
    // and the reward and selection events are not subscribed to.
    if (isDone())
    {
        m_ended = true;
        CTutorialManager::singleton()->Next();
        return;
    }
    NetMessage::Instance()->RegisterListener(MsgId::ExtortReward, this,
                                             [this](const char*) { post([this] { run(); }); });
    CEventCenter::Register("OrbitSharkHeroSelected", this, std::function<void()>([this] { post([this] { run(); }); }));
    run();
}

void TutFunc_DoExtort::run()
{
    // The windows are tested from the hero selection back towards the map, so the innermost open
    // one names the state.
    std::string wanted;
    if (isDone())
    {
        m_ended = true;
        wanted = "End";
    }
    else if (CUIDialogManager* select = CUIDialogManager::getUIByName("orbit_shark_select"))
    {
        wanted = "AtSelectDone";
        engine::Node* node = nullptr;
        engine::Node* parent = nullptr;
        float x = 0;
        float y = 0;
        const CUITableView* table = nullptr;
        // The table is taken as the first child of the parent of "m_pListView". If the lookup or
        // the cast fails, table stays null, no cell is examined and "AtSelectDone" stands.
        if (select->getController(node, parent, "m_pListView", 0, x, y) && parent && parent->getChildrenCount() > 0)
            table = dynamic_cast<const CUITableView*>(parent->getChildren().front().get());
        const CUITableViewCell* row = table ? table->cellAtIndex(0) : nullptr;
        const int cells = row ? std::min(row->getChildrenCount(), kExtortCellsPerRow) : 0;
        for (int i = 0; i < cells; ++i)
        {
            const auto* cell = dynamic_cast<const CBaseUIManager*>(row->getChildren()[i].get());
            const engine::Node* chosen = cell ? cell->members().probe("m_pImgdefenderplay") : nullptr;
            // A hidden "m_pImgdefenderplay" means that the hero is not chosen yet. If it shows in
            // cell 0 and is hidden in cell 1, the state is "AtSelectHero_1". A cell without this
            // member is passed over.
            if (chosen && !chosen->isVisible())
            {
                wanted = selectPrefix() + std::to_string(i);
                break;
            }
        }
    }
    else if (isOpen("orbit_shark_venue_info"))
        wanted = "AtSharkUI";
    else if (isOpen("orbit_main"))
        wanted = "AtOrbit";
    else
        wanted = "AtMain";
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoExtort::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        NetMessage::Instance()->UnregisterListener(this);
        CEventCenter::UnRegister(this);
    });
}
