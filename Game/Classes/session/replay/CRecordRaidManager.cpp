#include "session/replay/CRecordRaidManager.h"

#include "battle/world/CToyManager.h"
#include "core/Log.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "core/app/VersionManager.h"
#include "net/MessageReader.h"
#include "scene/SceneManager.h"
#include "session/BattleMessages.h"
#include "session/BattleView.h"
#include "session/arena/CArenaManager.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/CInterludeUI.h"
#include "session/screens/CRecordRaidUI.h"
#include "ui/TipUIMgr.h"

#include <algorithm>

namespace
{
constexpr int kFastestSpeed = 4;
constexpr int kMsPerSecond = 1000;
// A replay holds one battle, and each battle of a file builds its town (up to a thousand buildings) in the frame that
// reads the file: a damaged 10 MB one held some 4,000 battles and took half a minute. Eight full towns take 0.5 s.
constexpr int kMostBattlesInAFile = 8;

CToyManager& world()
{
    return *CToyManager::singleton();
}

// A download outlives its interlude and its login. By the time it completes, the player may be logged out, or in
// somebody else's town.
bool isTooLateForReplay()
{
    const E_Game_State state = GameLogic::singleton()->GetState();
    const bool isLoggedOut = state == E_Game_State::Login || state == E_Game_State::Loading;
    // Between two opponents the raid session is idle, but holds the world.
    const bool isRaiding = CBattleManager::singleton()->isVolid() || state == E_Game_State::Raid;
    return isLoggedOut || isRaiding || state == E_Game_State::Visit || CArenaManager::singleton()->isVolid();
}
} // namespace

CRecordRaidManager::CRecordRaidManager()
{
    CVideoManager::singleton()->RegListener(this);
}

void CRecordRaidManager::requestReport(std::int64_t battleId)
{
    m_isTutorial = false;
    m_localFile.clear();
    CInterludeUI::singleton()->playStart();
    m_state = eRECORD_TYPE::Idle;
    CVideoManager::singleton()->requestDownload(battleId);
}

void CRecordRaidManager::readLocalVideo(const char* path)
{
    if (!path)
        return;
    m_localFile = path;
    CVideoManager::singleton()->readLocalVideo(m_localFile);
}

void CRecordRaidManager::tutorialRecord(const char* path)
{
    m_isTutorial = true;
    readLocalVideo(path);
}

void CRecordRaidManager::replay()
{
    if (m_battleId == 0)
        return backHome();

    CBattleManager::singleton()->reset();
    m_setup.reset();
    closeBattleScene();
    GameLogic::singleton()->SetGameState(E_Game_State::AttackAgain);
    if (m_localFile.empty())
        requestReport(m_battleId);
    else
        CVideoManager::singleton()->readLocalVideo(m_localFile);
}

void CRecordRaidManager::onUpdateMsg(MsgId id, std::string_view bytes)
{
    if (isTooLateForReplay() || m_isRestLeftOut)
        return;
    // The record's length bounds every read, whatever length the frame in it claims.
    const MessageReader record(bytes);
    if (id == ReplayHead::kRecordId)
        onMsgClient(record);
    else if (id == MsgId::BattleReply)
        onMsgBattleResp(record);
    else if (m_expectsRecords)
        _onBattleMessage(id, record);
}

void CRecordRaidManager::onMsgClient(const MessageReader& record)
{
    if (const ReplayHead head = ReplayHead::read(record); isRaidAndPveType(head.type))
        m_head = head;
}

void CRecordRaidManager::onMsgBattleResp(const MessageReader& msg)
{
    const BattleReply reply(msg);
    if (!isRaidAndPveType(reply.type))
        return;
    if (++m_battlesInFile > kMostBattlesInAFile)
    {
        LOG_WARNING("The replay of battle %lld holds more than %d battles: the rest of it is left out.",
                    static_cast<long long>(m_battleId), kMostBattlesInAFile);
        m_isRestLeftOut = true;
        m_expectsRecords = false;
        return;
    }
    m_type = reply.type;
    m_battleId = reply.battleId;
    SceneManager::GetInstance()->InitBattleScene(kRaidMapId); // Also for a PvE battle.
    m_expectsRecords = true;
    enter();
}

void CRecordRaidManager::enter()
{
    reset();
    // The HUD shows itself when it finds the session under way at a change of the game state.
    m_state = eRECORD_TYPE::Entered;
    CRecordRaidUI::singleton();
    GameLogic::singleton()->SetGameState(E_Game_State::RaidReplay);
    dispathEvent(eRECORD_EVENT::Entered);
}

void CRecordRaidManager::_onBattleMessage(MsgId id, const MessageReader& msg)
{
    switch (id)
    {
    case MsgId::TargetPlayerInfo:
        m_playerName = opponentName(msg.text(4, 44));
        break;
    case MsgId::BattleDataReady:
        if (isRaidAndPveType(readDataReadyType(msg)))
            dispathEvent(eRECORD_EVENT::DataReady);
        break;
    case MsgId::BattleActions:
        onMsgAction(msg);
        break;
    default:
        m_setup.read(id, msg);
        break;
    }
}

void CRecordRaidManager::onMsgAction(const MessageReader& msg)
{
    for (const MSG_ACTION_INFO& info : readActionLog(msg))
    {
        if (info.action == BATTLE_ACTION::BattleEnds)
            onActionEndBattle(info);
        else
            m_actions.push_back(info);
    }
}

void CRecordRaidManager::onActionEndBattle(const MSG_ACTION_INFO& info)
{
    m_endFrame = info.frame;
    playOpeningCamera();
    dispathEvent(eRECORD_EVENT::Clock);
}

void CRecordRaidManager::onFinish(bool ok)
{
    m_battlesInFile = 0;
    m_isRestLeftOut = false;
    if (isTooLateForReplay())
        return;
    // Another version may fight by other rules. A file that held no battle reply of a raid has built nothing to
    // play, so it fails as a damaged one does rather than end at once as if it had been played.
    const bool isOfThisVersion = m_head.clientVersion == VersionManager::singleton()->GetVersionNumber();
    if (ok && m_state == eRECORD_TYPE::Entered && isOfThisVersion)
    {
        play();
    }
    else
    {
        backHome();
        TipUIMgr::singleton()->showSystemTip("error_38");
    }
    m_expectsRecords = false;
    CInterludeUI::singleton()->playEnd();
}

void CRecordRaidManager::play()
{
    m_nextAction = 0;
    world().start();
    m_state = eRECORD_TYPE::Playing;
    Stage::singleton()->setResourceRelease(false);
}

void CRecordRaidManager::run()
{
    for (int step = 0; step < getBattleSpeed() && isDoRun(); ++step)
    {
        // The end frame itself is played, which is one step more than the live battle had.
        if (world().getBattleFrame() > m_endFrame)
            onEndBattle();
        else
            _step();
    }
}

void CRecordRaidManager::_step()
{
    if (m_clock.advance(static_cast<std::uint32_t>(world().getBattleTime())))
        dispathEvent(eRECORD_EVENT::Clock);
    runAction();
    stepBattleWorld();
}

void CRecordRaidManager::runAction()
{
    const int frame = world().getBattleFrame();
    while (m_nextAction < m_actions.size() && m_actions[m_nextAction].frame <= frame)
        m_setup.army().play(m_actions[m_nextAction++]);
}

void CRecordRaidManager::onEndBattle()
{
    m_state = eRECORD_TYPE::Ended;
    dispathEvent(eRECORD_EVENT::Clock);
    Stage::singleton()->setResourceRelease(true);
    dispathEvent(eRECORD_EVENT::Ended);
}

void CRecordRaidManager::addRate()
{
    doubleBattleSpeed(kFastestSpeed);
}

int CRecordRaidManager::getRemainTime() const
{
    // Signed, a mend: an end stamped before the timer ran (frame -1) would read as some 49 days to come unsigned.
    const std::int64_t left = std::int64_t{m_endFrame} * kBattleStepMs - world().getBattleTime();
    return left > 0 ? std::max(static_cast<int>(left / kMsPerSecond), 1) : 0;
}

void CRecordRaidManager::backHome()
{
    exit();
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
}

void CRecordRaidManager::exit()
{
    // Playback that is cut short has not switched it back on.
    if (isDoRun())
        Stage::singleton()->setResourceRelease(true);
    reset();
    m_head = {};
    m_expectsRecords = false;
    m_localFile.clear();
}

void CRecordRaidManager::onReload()
{
    if (isVolid())
        exit();
}

void CRecordRaidManager::reset()
{
    m_state = eRECORD_TYPE::Idle;
    m_clock.reset();
    m_endFrame = 0;
    m_actions.clear();
    resetBattleSpeed();
    m_setup.reset();
}
