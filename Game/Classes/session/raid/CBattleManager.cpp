/*
 * Runs a raid or PvE battle from the request to the report of its result. An accepted reply opens
 * the scene and calls enterBattle; set-up messages then fill m_setup until the data-ready message
 * clears m_expectsSetup and starts the battle world. From there run takes the battle through
 * scouting, fight and end, and a delayed report follows. m_state holds the phase, listeners hear
 * of changes through dispathEvent, and the reply, set-up and ready messages are also saved for the
 * replay.
 */
#include "session/raid/CBattleManager.h"

#include "battle/world/CToyManager.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "core/app/VersionManager.h"
#include "core/audio/AudioManager.h"
#include "data/text/UserNameConfig.h"
#include "data/world/PveLevelConfigMgr.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "scene/BattleScene.h"
#include "scene/SceneManager.h"
#include "scene/effects/CSceneEffectManager.h"
#include "session/BattleMessages.h"
#include "session/BattleView.h"
#include "session/CClientCheck.h"
#include "session/raid/ForceOffer.h"
#include "session/replay/CVideoManager.h"
#include "session/replay/ReplayHead.h"
#include "session/result/CBattleReusltUIMgr.h"
#include "session/screens/CBattleUI.h"
#include "session/screens/CInterludeUI.h"
#include "session/screens/SquadUI.h"
#include "session/setup/BattleHeroes.h"
#include "ui/TipUIMgr.h"
#include "ui/text/Localised.h"

#include <algorithm>

namespace
{
constexpr std::uint32_t kScoutingMs = 30'000;
constexpr std::uint32_t kFightMs = 180'000;
constexpr int kFastestSpeed = 2;
constexpr int kFightMusicId = 146;
constexpr int kReportDelayMs = 1; // The step in which the battle ends has to finish first.
constexpr float kKeepShowing = -1;

// A set-up message, and what the screens are told once it has been read.
struct SetupMessage
{
    MsgId id;
    std::optional<eBATTLE_EVENT> event;
};

// init registers a listener for each row, and _onSetupMessage looks the row up again without
// testing the result, so a message sent to that handler needs a row here. A row without an event
// is still read and recorded.
constexpr SetupMessage kSetupMessages[] = {
    {MsgId::TargetPlayerInfo, eBATTLE_EVENT::PlayerInfo},
    {MsgId::BattlePveLevel, eBATTLE_EVENT::PlayerInfo},
    {MsgId::HeroesInBases, std::nullopt},
    {MsgId::BattleTrapEffects, std::nullopt},
    {MsgId::HeroesInTowers, std::nullopt},
    {MsgId::DefenderBuildings, eBATTLE_EVENT::BuildingsPlaced},
    {MsgId::DefenderHeroes, std::nullopt},
    {MsgId::BattleFlags, eBATTLE_EVENT::FlagsReady},
    {MsgId::BattleSpells, std::nullopt},
    {MsgId::AttackerHeroes, eBATTLE_EVENT::AttackersReady},
};

BattleScene* battleScene()
{
    return SceneManager::GetInstance()->GetBattleScene();
}

void record(const MessageReader& msg)
{
    CVideoManager::singleton()->saveMsg(msg.id(), msg.bytes());
}
} // namespace

CBattleManager::CBattleManager()
{
    init();
}

void CBattleManager::init()
{
    NetMessage* net = NetMessage::Instance();
    net->RegisterListener(MsgId::BattleReply, this, &CBattleManager::onMsgBattleResp);
    for (const SetupMessage& message : kSetupMessages)
        net->RegisterListener(message.id, this, &CBattleManager::_onSetupMessage);
    net->RegisterListener(MsgId::BattleDataReady, this, &CBattleManager::onMsgDataReady);
}

void CBattleManager::applyForBattle(BATTLE_TYPE type, std::int64_t target, int extra)
{
    const auto openLineUp = [=] { SquadUI::singleton()->OpenUI(type, target, extra); };
    if (lacksForceFor(type))
        offerForceRefill(openLineUp);
    else
        openLineUp();
}

void CBattleManager::requestBattle(BATTLE_TYPE type, std::int64_t target, int extra)
{
    sendBattleRequest(type, target, extra);
    m_state = eBATTLE_TYPE::Idle;
}

// The zoom is kept here because this path goes on to the next opponent without exitBattle.
void CBattleManager::requestNextBattle()
{
    MessageWriter(MsgId::NextOpponent, 12).i32(8, static_cast<int>(m_type)).send();
    _keepZoom();
    m_state = eBATTLE_TYPE::Idle;
}

// The destroy percent is read at the time of this call, so the world must still hold the finished
// battle.
void CBattleManager::requestFinish()
{
    sendBattleFinish(m_type, CToyManager::singleton()->getDestroyPercent());
}

void CBattleManager::requestGemFightForce()
{
    MessageWriter(MsgId::BuyForce).send();
}

void CBattleManager::requestGemFightSoldier()
{
    MessageWriter(MsgId::BuyFightSoldiers).send();
}

void CBattleManager::onMsgBattleResp(const char* frame)
{
    const MessageReader msg(frame);
    const BattleReply reply(msg);
    if (!isRaidAndPveType(reply.type))
        return;
    if (reply.error != 0)
        return _showRefusal(reply);

    CBattleReusltUIMgr::singleton()->closeUI(true);
    CInterludeUI::singleton()->playStart();
    m_type = reply.type;
    m_battleId = reply.battleId;
    // The reset inside enterBattle leaves the level and the name alone, so both can be set before
    // it.
    _choosePveLevel(reply.subLevelId);
    // The HUD has to be listening before the game state changes.
    CBattleUI::singleton();
    if (const BattleScene* scene = SceneManager::GetInstance()->InitBattleScene(isPve() ? kPveMapId : kRaidMapId))
        m_minRunZoom = scene->getRunMinZoomScale();

    // The recorder is emptied and named before anything is saved. The replay opens with the
    // ReplayHead, then this reply, then the set-up messages as they arrive.
    CVideoManager* recorder = CVideoManager::singleton();
    recorder->reset();
    recorder->setVideoName(m_battleId);
    m_expectsSetup = true;
    enterBattle();
    const ReplayHead head{.clientVersion = VersionManager::singleton()->GetVersionNumber(), .type = m_type};
    recorder->saveMsg(ReplayHead::kRecordId, head.bytes());
    record(msg);
}

void CBattleManager::_showRefusal(const BattleReply& reply)
{
    const std::string keyPrefix = isRaidType(reply.type) ? "f_i_raid_" : "f_i_pve_";
    TipUIMgr::singleton()->showSystemTip(keyPrefix + std::to_string(reply.error));
    // An attack again that the server refuses would leave the result dialog with no button that works.
    CBattleReusltUIMgr::singleton()->onBattleRefused();
}

// A PvE battle takes the opponent's name from its level; for a raid the level is null and the name
// comes with TargetPlayerInfo.
void CBattleManager::_choosePveLevel(int subLevelId)
{
    m_pveLevel = isPve() ? PveLevelConfigMgr::singleton()->getSubLevelConfig(subLevelId) : nullptr;
    if (m_pveLevel)
        m_playerName = textOf(m_pveLevel->nameId).str();
}

// The reset comes first so that listeners of Entered do not meet values of the last battle, and
// the state is set before they are told.
void CBattleManager::enterBattle()
{
    reset();
    CToyManager::singleton()->RegListener(this);
    m_state = eBATTLE_TYPE::Entered;
    GameLogic::singleton()->SetGameState(isRaidBattle() ? E_Game_State::Raid : E_Game_State::Pve);
    dispathEvent(eBATTLE_EVENT::Entered);
}

// Messages outside the time between an accepted reply and data-ready are dropped. The event goes
// out last, so listeners find the message already read into m_setup.
void CBattleManager::_onSetupMessage(const char* frame)
{
    if (!frame || !m_expectsSetup)
        return;
    const MessageReader msg(frame);
    m_setup.read(msg.id(), msg);
    if (msg.id() == MsgId::TargetPlayerInfo)
        onMsgPlayerInfo(msg);
    if (msg.id() == MsgId::AttackerHeroes)
    {
        for (CToy* hero : getAttackerInfo())
            takeOwnExperience(*hero);
    }

    record(msg);
    if (const auto event = std::ranges::find(kSetupMessages, msg.id(), &SetupMessage::id)->event)
        dispathEvent(*event);
}

// For an anonymous opponent a random name replaces the one sent; if getRandName gives null, the
// name in the message is used.
void CBattleManager::onMsgPlayerInfo(const MessageReader& msg)
{
    const bool anonymous = msg.u8(112) != 0;
    const char* alias = anonymous ? UserNameConfig::singleton()->getRandName() : nullptr;
    m_playerName = opponentName(alias ? alias : msg.text(4, 44));
    m_targetUserId = msg.i64(48);
    m_battlePower = msg.i32(68);
}

// Clearing m_expectsSetup makes a repeated ready message do nothing. The interlude ends only after
// the world runs and listeners have handled Started.
void CBattleManager::onMsgDataReady(const char* frame)
{
    const MessageReader msg(frame);
    if (!m_expectsSetup || !isRaidAndPveType(readDataReadyType(msg)))
        return;
    m_expectsSetup = false;
    CToyManager::singleton()->start();
    m_state = eBATTLE_TYPE::Scouting;
    if (BattleScene* scene = battleScene())
        scene->ShowDefenseView(kKeepShowing);
    record(msg);
    dispathEvent(eBATTLE_EVENT::Started);
    CInterludeUI::singleton()->playEnd();
    _openCamera();
}

// A player who left the last battle zoomed far out gets that view again.
void CBattleManager::_openCamera()
{
    BattleScene* scene = battleScene();
    if (scene && m_keptZoom < m_minRunZoom)
        scene->runZoom(0, m_keptZoom);
    else
        playOpeningCamera();
}

void CBattleManager::_keepZoom()
{
    if (const BattleScene* scene = battleScene())
        m_keptZoom = scene->getCurZoomScale();
}

// At speed 2 one call makes up to two steps. isBattleStart is tested again before each, since a
// step can end the battle.
void CBattleManager::run()
{
    for (int step = 0; step < getBattleSpeed() && isBattleStart(); ++step)
    {
        const auto now = static_cast<std::uint32_t>(CToyManager::singleton()->getBattleTime());
        if (_isOver(now))
            onBattleEnd();
        else
            _step(now);
    }
}

// A fight begun at 12,000 ms is over at 192,000 ms. A clock that reads earlier than m_fightStart
// ends it too; that case is tested first because the unsigned subtraction would wrap.
bool CBattleManager::_isOver(std::uint32_t now) const
{
    return m_endRequested || (isBattleVolid() && (now < m_fightStart || now - m_fightStart >= kFightMs));
}

void CBattleManager::_step(std::uint32_t now)
{
    if (m_state == eBATTLE_TYPE::Scouting && now >= kScoutingMs)
        onVolidBattle();
    if (m_clock.advance(now))
        dispathEvent(eBATTLE_EVENT::Clock);
    runDoSoldier();
    runDoSkill();
    runDoConsortia();
    runDoStragy();
    stepBattleWorld();
}

void CBattleManager::addRate()
{
    doubleBattleSpeed(kFastestSpeed);
}

// Whole seconds, rounded toward zero: with the fight begun at 12,000 and the clock at 72,500,
// 192,000 - 72,500 = 119,500 ms give 119. The cast to int comes before the division, so a clock
// just past the deadline gives 0 or a small negative number, not a huge one.
int CBattleManager::getRemainTime() const
{
    const std::uint32_t deadline = isBattleVolid() ? m_fightStart + kFightMs : kScoutingMs;
    return static_cast<int>(deadline - m_clock.time()) / 1000;
}

// _isOver measures from m_fightStart once the fight is on, so the start is set before the state.
// Resource release stays off until onBattleEnd or exitBattle turns it on again.
void CBattleManager::onVolidBattle()
{
    MessageWriter(MsgId::StartFight, 12).i32(8, static_cast<int>(m_type)).send();
    CClientCheck::singleton()->sendActionMsg(BATTLE_ACTION::FightBegins);
    m_fightStart = static_cast<std::uint32_t>(CToyManager::singleton()->getBattleTime());
    AudioManager::singleton()->StopAllBackgroundAudio();
    AudioManager::singleton()->PlayBackground(kFightMusicId, /*loop*/ true);
    m_state = eBATTLE_TYPE::Fighting;
    dispathEvent(eBATTLE_EVENT::FightBegan);
    Stage::singleton()->setResourceRelease(false);
}

// Reached from run, when time is up or an end is requested, and from the world's BattleOver event;
// the test at the top lets the work happen once.
void CBattleManager::onBattleEnd()
{
    if (isBattleEnd())
        return;
    CClientCheck::singleton()->sendActionMsg(BATTLE_ACTION::BattleEnds);
    m_pendingReport = DelayCaller::callOnce([this] { _report(); }, kReportDelayMs);
    // The replay is written before listeners hear of the end, because exitBattle resets the
    // recorder.
    if (isRaidPvpType() && m_worthRecording)
    {
        CVideoManager::singleton()->writeVideo();
        CVideoManager::singleton()->requestZipFile();
    }
    m_state = eBATTLE_TYPE::Ended;
    dispathEvent(eBATTLE_EVENT::Ended);
    Stage::singleton()->setResourceRelease(true);
}

void CBattleManager::_report()
{
    if (isRaidBattle() || isOrbitPveType())
        CClientCheck::singleton()->doRaidResultCheck(m_type);
    requestFinish();
}

// exitBattle leaves m_type alone, so the destination can still be chosen by it afterwards.
void CBattleManager::backHome()
{
    exitBattle();
    closeBattleScene();
    GameLogic::singleton()->SetGameState(returnsToWorldMap(m_type) ? E_Game_State::WorldMap : E_Game_State::OwnCity);
}

// The zoom is read first, while the scene is still open; backHome closes it after this call.
// Clearing m_expectsSetup makes late set-up messages go unheeded.
void CBattleManager::exitBattle()
{
    _keepZoom();
    m_pveLevel = nullptr;
    reset();
    CVideoManager::singleton()->reset();
    CToyManager::singleton()->UnRegListener(this);
    m_state = eBATTLE_TYPE::Idle;
    m_expectsSetup = false;
    // A fight that was cut short has not switched it back on.
    Stage::singleton()->setResourceRelease(true);
}

// Runs on entering and on leaving a battle. Listeners are told first, while the old values are
// still there. The type, battle id, state, m_expectsSetup, opponent's name and PvE level are not
// touched here, so a caller that wants them changed does it itself.
void CBattleManager::reset()
{
    notifyListeners(&IBattleListener::onBattleReset);
    m_attackerPlayer = nullptr;
    m_defenderPlayer = nullptr;
    m_endRequested = false;
    m_worthRecording = false;
    m_fightStart = 0;
    m_clock.reset();
    m_battlePower = 0;
    resetBattleSpeed();

    m_deployLine.reset();
    m_deployQueue.clear();
    m_skillQueue.clear();
    m_pendingSpell.reset();
    m_pendingFlag = nullptr;
    m_setup.reset();
    CSceneEffectManager::sharedManager()->clearCache();
}

void CBattleManager::onReload()
{
    // The next connection knows nothing of this battle.
    m_pendingReport = nullptr;
    // Waiting for the next opponent, the session is idle but still listens to the battle world, which an arena fight
    // after the reload shares: its end would be taken for the end of a raid.
    if (isVolid() || CToyManager::singleton()->listeners().contains(this))
        exitBattle();
}

void CBattleManager::onToyManageEvent(eEVENT event, ToyParam& param)
{
    switch (event)
    {
    // Other reasons are ignored here; time running out is found by _isOver in run instead.
    case eEVENT::BattleOver:
        if (const auto reason = static_cast<BattleOverReason>(param.first);
            reason == BattleOverReason::AttackersDead || reason == BattleOverReason::DefenderBuildingsDestroyed)
            onBattleEnd();
        break;
    case eEVENT::StarGained:
        dispathEvent(eBATTLE_EVENT::StarGained, &param);
        break;
    case eEVENT::ResourceLooted:
        dispathEvent(eBATTLE_EVENT::ResourceLooted, &param);
        break;
    case eEVENT::DestroyPercent:
        dispathEvent(eBATTLE_EVENT::DestroyPercent, &param);
        break;
    }
}

void CBattleManager::onHpChange(int oldHp, const CToy* toy)
{
    notifyListeners(&IBattleListener::onHpChange, oldHp, toy);
}

void CBattleManager::onRageChange(int oldRage, const CToy* toy)
{
    notifyListeners(&IBattleListener::onRageChange, oldRage, toy);
}

void CBattleManager::onToyDead(const CToy* toy)
{
    notifyListeners(&IBattleListener::onToyDead, toy);
}

void CBattleManager::dispathEvent(eBATTLE_EVENT event, ToyParam* param)
{
    notifyListeners(&IBattleListener::onBattle, event, param);
}
