#include "session/arena/CArenaManager.h"

#include "Engine/io/Files.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "core/CEventCenter.h"
#include "core/app/GameLogic.h"
#include "core/audio/AudioManager.h"
#include "data/social/CArenaConfigMgr.h"
#include "data/social/CPeeragesConfig.h"
#include "data/text/TextConfigManager.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "scene/ArenaScene.h"
#include "scene/SceneManager.h"
#include "scene/effects/CSceneEffectManager.h"
#include "session/BattleMessages.h"
#include "session/CClientCheck.h"
#include "session/arena/CArenaBattleUI.h"
#include "session/screens/CInterludeUI.h"
#include "session/setup/BattleHeroes.h"
#include "session/setup/BattleSetup.h"
#include "ui/widgets/CUISprite.h"

#include <algorithm>

namespace
{
constexpr const char* ARENA_MAP_INFO_FILE = "resource/xml/arena_map.bin";
constexpr const char* kMaskMarker = "resource//ui//button//button_main_hide_friend.png";
constexpr float kMaskMarkerScale = 0.3f;
constexpr int kFightMusicId = 148;
constexpr size_t kNameSize = 44;
constexpr int kMsPerSecond = 1000;
constexpr int kRoundUpAboveMs = 400;

CToyManager& world()
{
    return *CToyManager::singleton();
}

std::uint32_t battleTime()
{
    return static_cast<std::uint32_t>(world().getBattleTime());
}

void markCell(const NormalMap& map, const CellPos& cell)
{
    CUISprite* marker = CUISprite::create(kMaskMarker);
    if (!marker)
        return;
    marker->setScale(kMaskMarkerScale);
    marker->setPosition(map.GetMapPositionByCell(0, cell.x, cell.y, /*lower*/ false));
    map.GetContainer(eMapContentLevel::Model)->addChild(marker);
}

// The guardian of an area is named by a text key; an unknown key leaves the name as it was.
void takeGuardianName(const std::string& key, std::string& name)
{
    if (const TextInfo* text = TextConfigManager::singleton()->tryGetConfig(key.c_str()))
        name = text->m_sText.str();
}

// A base that cannot be created or initialised is skipped, and the battle goes on without it.
void addBase(int typeId, int level, CAMP_TYPE camp)
{
    CBattleToyFactory* factory = CBattleToyFactory::singleton();
    auto base = factory->createToy(E_TOY_TYPE::Building, typeId, level, camp, /*underConstruction*/ false,
                                   /*arena*/ true, /*skillLevel*/ 0);
    if (!base || !base->init(typeId, level, camp, /*quality*/ 0, /*star*/ 0))
        return;
    factory->bindModel(base.get(), E_TOY_TYPE::Building);
    // The cell is copied out first, because the next line gives the base away to the world.
    const CellPos cell{base->getConfigPosX(), base->getConfigPosY()};
    world().joinToy(cell.x, cell.y, std::move(base));
}
} // namespace

CArenaManager::CArenaManager() : m_mask(engine::Files::read(ARENA_MAP_INFO_FILE).value_or(""))
{
    // The manager lives on between battles, so the mask, the listeners and the phase lengths are
    // set up once, here.
    prepareBattleWorld();

    NetMessage* net = NetMessage::Instance();
    net->RegisterListener(MsgId::BattleReply, this, &CArenaManager::onMsgBattleResp);
    net->RegisterListener(MsgId::ArenaPlayerInfo, this, &CArenaManager::onMsgPlayerInfo);
    net->RegisterListener(MsgId::DefenderHeroes, this, &CArenaManager::onMsgDefenderHero);
    net->RegisterListener(MsgId::AttackerHeroes, this, &CArenaManager::onMsgAttackerHero);
    net->RegisterListener(MsgId::BattleDataReady, this, &CArenaManager::onMsgDataReady);

    // The arena's configuration has to be loaded before this singleton is first used. Its times
    // are in seconds: 30 becomes 30000 ms.
    const ArenaBase& rules = *CArenaConfigMgr::singleton()->getArenaBase();
    m_readyMs = rules.prepareTime * kMsPerSecond;
    m_fightMs = rules.battleTime * kMsPerSecond;
}

void CArenaManager::requestBattle(BATTLE_TYPE type, std::int64_t target)
{
    sendBattleRequest(type, target, /*extra*/ 0);
}

void CArenaManager::requestFinish()
{
    sendBattleFinish(m_type, /*destroyPercent*/ 0);
}

void CArenaManager::onMsgBattleResp(const char* frame)
{
    const BattleReply reply{MessageReader(frame)};
    // Replies for raids and PvE battles arrive here too and belong to other sessions. A refused
    // battle changes nothing.
    if (!isArenaType(reply.type) || reply.error != 0)
        return;
    m_type = reply.type;
    CInterludeUI::singleton()->playStart();
    // The HUD has to be listening before the game state changes.
    CArenaBattleUI::singleton();
    m_battleId = reply.battleId;
    // Opens the set-up: from here on player info, defenders and the closing message are accepted.
    // enterBattle() calls reset(), which leaves this flag alone.
    m_expectsSetup = true;
    enterBattle();
    dispathEvent(eARENA_EVENT::Entered);
}

void CArenaManager::enterBattle()
{
    reset();
    // The scene that a lost connection has left behind no longer marks its bases.
    if (GameLogic::singleton()->GetState() != E_Game_State::Arena)
        SceneManager::GetInstance()->DeleteArenaScene();
    world().RegListener(this);
    // Set before the game state, because the HUD asks the session during that change whether it
    // should open.
    m_state = eARENA_TYPE::Entered;
    GameLogic::singleton()->SetGameState(E_Game_State::Arena);
    // Comes last, as it reads the map of the arena scene and uses that scene without a check.
    loadMapInfo();
}

// Blocks the cells that the mask marks with a non-zero byte, within both the map's area and the
// battle grid. Without a map or its area nothing is blocked.
void CArenaManager::loadMapInfo() const
{
    const NormalMap* map = SceneManager::GetInstance()->GetArenaScene()->GetMapLayer();
    const AreaInfo* area = map ? map->GetAreaInfo(0) : nullptr;
    if (!area)
        return;
    for (int x = 0; x < std::min<int>(area->cellX, kGridSize); ++x)
    {
        for (int y = 0; y < std::min<int>(area->cellY, kGridSize); ++y)
        {
            // Mask files have rows of CellY bytes, not of CellX. The cells past the end of a short one are free.
            const size_t index = x + y * area->cellY;
            if (index >= m_mask.size() || m_mask[index] == 0)
                continue;
            CMapManager::singleton()->setMask({x, y}, CMapManager::kBlockedWeight);
            if (m_drawMask)
                markCell(*map, {x, y});
        }
    }
}

void CArenaManager::onMsgPlayerInfo(const char* frame)
{
    if (!m_expectsSetup)
        return;
    const MessageReader msg(frame);
    const std::string name = msg.text(4, kNameSize);
    // In a fight for an area the text field holds a key and not a name. reset() has cleared the
    // name, so an unknown key leaves it empty.
    if (isAredRacing())
        takeGuardianName(name, m_defenderName);
    else
        m_defenderName = opponentName(name);
    // The powers have to be known before the heroes arrive, since _addHero() picks each hero's
    // peerage by them.
    m_attackPower = msg.i32(48);
    m_defendPower = msg.i32(52);

    addBase(/*typeId*/ msg.u8(56), /*level*/ msg.u8(58), CAMP_TYPE::Attacker);
    addBase(/*typeId*/ msg.u8(57), /*level*/ msg.u8(59), CAMP_TYPE::Defender);
    world().setDefenderAliveCount(1);
    // Placed before the PlayerInfo event, at which the HUD redraws its list and count.
    _readLineUp(msg);

    CInterludeUI::singleton()->playEnd();
    dispathEvent(eARENA_EVENT::PlayerInfo);
}

void CArenaManager::_readLineUp(const MessageReader& msg)
{
    // Each record has the form that ArenaLineUp::toMessage() writes: the hero id in the first byte
    // and the position code at 4. The count is at 60, ahead of the first record.
    for (const MessageReader& entry : msg.records(/*first*/ 64, /*size*/ 8, /*count*/ msg.u8(60)))
    {
        const ArenaPosition position = ArenaPosition::fromCode(entry.i32(4));
        pushAttackerHero(/*heroId*/ entry.u8(0), position.lane, position.cell.x, position.cell.y);
    }
}

void CArenaManager::onMsgDefenderHero(const char* frame)
{
    if (!m_expectsSetup)
        return;
    for (const MSG_BATTLE_HERO_INFO& info : readBattleHeroes(MessageReader(frame)))
        _addHero(info, CAMP_TYPE::Defender);
}

// It may follow the message that closes the set-up, so it asks only for a session.
void CArenaManager::onMsgAttackerHero(const char* frame)
{
    if (!isVolid())
        return;
    int aliveCount = 0;
    for (const MSG_BATTLE_HERO_INFO& info : readBattleHeroes(MessageReader(frame)))
    {
        // Only heroes who really joined are counted, each with his soldiers: two heroes with 10
        // and 8 soldiers make 20.
        if (_addHero(info, CAMP_TYPE::Attacker))
            aliveCount += 1 + info.soldierCount;
    }
    clearAttackHeros();
    world().setAttackerAliveCount(aliveCount);
    starBattle();
}

// Creates one unit, dresses it for its side and hands it to the world. False when the camp is full
// or the hero cannot be created, so that the caller does not count him.
bool CArenaManager::_addHero(const MSG_BATTLE_HERO_INFO& info, CAMP_TYPE camp)
{
    // A null list is treated as a camp without heroes.
    if (const ToyList* heroes = world().getToysByClass(camp, TOY_CLASS_TYPE::Hero);
        heroes && heroes->size() >= kMostHeroesOfACamp)
        return false;
    const bool attacks = camp == CAMP_TYPE::Attacker;
    const ArenaPosition coded = ArenaPosition::fromCode(info.positionCode);
    // Only a defender's position goes through swapped(); an attacker stands where the code says.
    const ArenaPosition position = attacks ? coded : coded.swapped();
    auto hero = createBattleHero(info, camp, /*arena*/ true);
    if (!hero)
        return false;

    if (attacks)
        takeOwnExperience(*hero);
    const int power = attacks ? m_attackPower : m_defendPower;
    if (const PeeragesData* peerage = CPeeragesConfig::singleton()->getPeeragesDataByPower(power))
        hero->setPeeragesData(peerage);
    hero->setArenaRoads(position.lane);
    _bindHeroModel(*hero);
    // Everything set on the hero has to come before this line, which moves him into the world.
    world().joinToy(position.cell.x, position.cell.y, std::move(hero));
    return true;
}

// The player's heroes keep the models that have stood in for them.
void CArenaManager::_bindHeroModel(CToy& hero)
{
    ModelPtr preview = hero.getCamp() == CAMP_TYPE::Attacker ? m_lineUp.takeModel(hero.getTypeID()) : nullptr;
    if (!preview)
        return CBattleToyFactory::singleton()->bindModel(&hero, E_TOY_TYPE::Hero);
    // The hero takes the raw pointer over; takeModel() has already removed the entry, so the
    // line-up cannot delete the model later.
    hero.bindModel(preview.release());
    hero.onBindModel();
}

void CArenaManager::onMsgDataReady(const char* frame)
{
    // The same message completes the data of other kinds of battle, so its type is checked as well
    // as the flag.
    if (!m_expectsSetup || !isArenaType(readDataReadyType(MessageReader(frame))))
        return;
    // From here on late player info and defenders are ignored, while the attackers may still come.
    m_expectsSetup = false;
    CInterludeUI::singleton()->playEnd();
    starBattle();
    dispathEvent(eARENA_EVENT::DataReady);
}

bool CArenaManager::pushAttackerHero(int heroId, int lane, int x, int y)
{
    if (!m_lineUp.place(heroId, {.lane = lane, .cell = {x, y}}))
        return false;
    // Sent only for a hero who has a model, with the lane and not the hero as its value.
    CEventCenter::Dispatch(kHeroPlacedEvent, lane);
    return true;
}

void CArenaManager::onReadyToStar()
{
    // The button can still be pressed just after the time has run out; a second line-up would double the heroes.
    if (std::exchange(m_lineUpSent, true))
        return;
    dispathEvent(eARENA_EVENT::Clock);
    // Goes out even when nobody has been placed, since the countdown ends here as well. Until a
    // message starts the fight, run() then does nothing, because m_lineUpSent is set.
    m_lineUp.toMessage().send();
    CClientCheck::singleton()->sendActionMsg(BATTLE_ACTION::FightBegins);
    world().resetBattleTime();
}

void CArenaManager::run()
{
    // After the end neither branch applies, and the world stands still until the session is left.
    if (isBattleStart())
        _runFight(battleTime());
    else if (isBattleEnter() && !m_lineUpSent)
        _runReadyPhase(battleTime());
}

// The clock moves, but no unit does.
void CArenaManager::_runReadyPhase(std::uint32_t now)
{
    // Running out of time has the same effect as the start button.
    if (now >= m_readyMs)
        return onReadyToStar();
    if (m_clock.advance(now))
        dispathEvent(eARENA_EVENT::Clock);
    world().trigger();
}

void CArenaManager::_runFight(std::uint32_t now)
{
    // A time before the start is tested first, because the unsigned difference would wrap to a
    // huge value. With a start at 2000 and a length of 180000, the fight ends at 182000.
    if (m_endRequested || now < m_fightStart || now - m_fightStart >= m_fightMs)
        return onBattleEnd();
    if (m_clock.advance(now))
        dispathEvent(eARENA_EVENT::Clock);
    stepBattleWorld();
}

int CArenaManager::getRemainTime() const
{
    // Counts from the last beat of the clock and not from the present moment, so the value changes
    // only when the screens are told.
    const int left = static_cast<int>((isBattleEnter() ? m_readyMs : m_fightMs) - m_clock.time());
    // Beats come slightly late, and rounding hides it: 30000 less a beat at 1016 leaves 28984,
    // shown as 29. A rest of 28300 gives 28.
    return left / kMsPerSecond + (left % kMsPerSecond > kRoundUpAboveMs ? 1 : 0);
}

// Two messages start the fight. When both come, the second sets the clock and the random source back.
void CArenaManager::starBattle()
{
    world().start();
    world().doRethinkToys();
    // Read after the world has started, and given to the clock too, so that both count from the
    // same moment.
    m_fightStart = battleTime();
    m_clock.reset(m_fightStart);
    AudioManager::singleton()->StopAllBackgroundAudio();
    AudioManager::singleton()->PlayBackground(kFightMusicId, /*loop*/ true);
    SceneManager::GetInstance()->GetArenaScene()->onStart();
    // Switches run() over to the fight, and is set before the listeners hear of it.
    m_state = eARENA_TYPE::Fighting;
    dispathEvent(eARENA_EVENT::FightBegan);
}

void CArenaManager::onBattleEnd()
{
    // A fallen base and the time limit can both lead here; the first one sends the finish, later
    // calls do nothing.
    if (m_state == eARENA_TYPE::Ended)
        return;
    CClientCheck::singleton()->sendActionMsg(BATTLE_ACTION::BattleEnds);
    requestFinish();
    m_state = eARENA_TYPE::Ended;
}

void CArenaManager::backHome()
{
    // Leaving makes the session idle before the game state changes, so the HUD closes on that
    // change.
    exitBattle();
    SceneManager::GetInstance()->DeleteArenaScene();
    // m_type outlives exitBattle() and still picks the way: a venue occupation returns to the
    // world map, the other two arena kinds to the city.
    GameLogic::singleton()->SetGameState(returnsToWorldMap(m_type) ? E_Game_State::WorldMap : E_Game_State::OwnCity);
}

void CArenaManager::exitBattle()
{
    reset();
    world().UnRegListener(this);
    m_state = eARENA_TYPE::Idle;
    m_expectsSetup = false;
}

// Serves both entering and leaving, so it clears only what belongs to a single battle. The type,
// the state and m_expectsSetup are left to the callers; clearing the flag here would make a battle
// just granted ignore its own set-up.
void CArenaManager::reset()
{
    m_endRequested = false;
    m_lineUpSent = false;
    m_fightStart = 0;
    m_clock.reset();
    m_defenderName.clear();
    clearBattleWorld();
    clearAttackHeros();
    CSceneEffectManager::sharedManager()->clearCache();
}

void CArenaManager::onReload()
{
    // Without a running session there is nothing to leave, and the world is not cleared under
    // another kind of battle.
    if (isVolid())
        exitBattle();
}

// The death of the last attacker ends nothing: the defenders still have to bring the base down.
void CArenaManager::onToyManageEvent(eEVENT event, ToyParam& param)
{
    if (event != eEVENT::BattleOver)
        return;
    // The event carries its reason in the first value of the parameter. The fall of either side's
    // base ends the fight; other reasons are passed over.
    const auto reason = static_cast<BattleOverReason>(param.first);
    if (reason == BattleOverReason::DefenderBuildingsDestroyed || reason == BattleOverReason::AttackerBuildingDestroyed)
        onBattleEnd();
}

void CArenaManager::onHpChange(int oldHp, const CToy* toy)
{
    notifyListeners(&IArenaListener::onHpChange, oldHp, toy);
}

void CArenaManager::dispathEvent(eARENA_EVENT event)
{
    notifyListeners(&IArenaListener::onArena, event);
}
