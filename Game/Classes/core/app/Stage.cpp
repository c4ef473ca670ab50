/*
 * Drives the game one frame at a time. update fires the timers and runners, reads the wall clock
 * into m_now and lets the watchdogs judge whether the session has gone stale; if it has not, the
 * due ticks run, followed by game logic and network messages. The steps after that reading measure
 * against the same m_now, so stamps set within a frame agree. Loading and updating run beside this
 * as scheduled steps that unschedule themselves when done.
 */
#include "core/app/Stage.h"

#include "Engine/base/Clock.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/input/TouchDispatcher.h"
#include "core/CContinualRunner.h"
#include "core/Log.h"
#include "core/SSTimer.h"
#include "core/app/GameLogic.h"
#include "core/app/VersionManager.h"
#include "core/audio/AudioManager.h"
#include "net/CoreRequests.h"
#include "net/NetMessage.h"
#include "platform/account/AuthManager.h"
#include "player/OtherPlayers.h"
#include "player/Player.h"
#include "scene/nodes/GameAIManager.h"
#include "session/arena/CArenaManager.h"
#include "session/legacy/VideoFileManager.h"
#include "session/raid/CBattleManager.h"
#include "session/replay/CRecordRaidManager.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/frames/AlertFrame.h"
#include "ui/frames/ExitFrame.h"

namespace
{
constexpr int kUpdatePriority = -1;
constexpr int kTouchPriority = -999;

constexpr int kPlayerTickMs = 1000;
constexpr int kBattleTickMs = 40;
constexpr int kHeartbeatMs = 30'000;
// Shorter than the heartbeat interval, so a missing answer is normally noticed before the next
// heartbeat restarts the wait.
constexpr int kHeartbeatTimeoutMs = 15'000;
constexpr int kSuspensionMs = 30'000;
constexpr int kIdleTimeoutMs = 15 * 60'000;

constexpr std::string_view kLoadStep = "loadGame";
constexpr std::string_view kUpdateStep = "updateGame";
constexpr float kUpdateStepSeconds = 0.5f;

// These bound how many entries of a cache one frame looks at.
constexpr int kTextureSweepLimit = 50;
constexpr int kTextureSweepStride = 20;
constexpr int kFrameSweepLimit = 70;
constexpr int kFrameSweepStride = 25;

float toSeconds(std::int64_t milliseconds)
{
    // The division is done in float, so a battle tick of 40 ms gives 0.04 and not 0.
    return static_cast<float>(milliseconds) / 1000;
}

// Confirming the alert logs in again.
void endSessionWith(E_AlertType alert)
{
    GameLogic::singleton()->ReloadGame();
    GameLogic::singleton()->SetConSrvStep(E_ConSrvStep::Idle, /*clearList*/ true);
    AlertFrame::singleton()->Show(alert);
}

// The result tells whether the session ran, so that calls joined with || stop at the first active
// one.
template <class Session>
bool runIfActive()
{
    Session* session = Session::singleton();
    if (!session->isVolid())
        return false;
    session->run();
    return true;
}
} // namespace

Stage::Stage()
{
    engine::KeypadDispatcher::shared().addDelegate(this);
}

void Stage::onEnter()
{
    Node::onEnter();
    engine::TouchDispatcher::shared().addDelegate(this, kTouchPriority, /*swallows*/ false);
    // Must come before _resetAllTime, which copies m_now into the stamps. With the initial 0, a
    // player already logged in would seem to have been suspended on the first frame.
    m_now = engine::Clock::wallMilliseconds();
    _resetAllTime();
    scheduleUpdate(kUpdatePriority);
}

void Stage::onExit()
{
    engine::TouchDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

bool Stage::onTouchBegan(engine::Touch* /*touch*/)
{
    // Reads the clock itself because touches arrive outside update, when m_now still holds the
    // last frame's time.
    m_touchStamp = engine::Clock::wallMilliseconds();
    return false;
}

void Stage::keyBackClicked()
{
    if (!CUIDialogManager::closeTopLevelDialog())
        ExitFrame::singleton()->Show(E_ExitFrameType::Quit);
}

void Stage::LoadGame()
{
    schedule(kLoadStep, 0, [this](float) {
        if (GameLogic::singleton()->LoadGame())
            unschedule(kLoadStep);
    });
}

void Stage::UpdateGame()
{
    // Each call unpacks at most one file, and one more call is needed to finish: ten files take
    // eleven calls, about 5.5 seconds.
    schedule(kUpdateStep, kUpdateStepSeconds, [this](float) {
        if (VersionManager::singleton()->UpdateFile())
            unschedule(kUpdateStep);
    });
}

void Stage::update(float seconds)
{
    SSTimer::sharedInstance()->update();
    CContinualRunner::run();
    m_now = engine::Clock::wallMilliseconds();

    if (_runWatchdogs())
    {
        // Without new stamps the same gap or wait would trip a watchdog again on the next frame.
        // The early return also skips this frame's messages.
        _resetAllTime();
        _stopLoadGame();
        return;
    }

    if (GetMainPlayer()->IsLogined())
        _runTicks();
    else
        _resetAllTime();
    // Runs whether or not a player is logged in, so messages are handled during the login as well.
    _finishFrame(seconds);
}

bool Stage::_runWatchdogs()
{
    // Tested before the login check, so the reconnect does not depend on the player still being
    // logged in. The exchange clears the flag, so one suspension reconnects once.
    if (std::exchange(m_reconnectPending, false))
    {
        GameLogic::singleton()->reconectToServer();
        return true;
    }
    if (!GetMainPlayer()->IsLogined())
        return false;

    // Also widens the heartbeat's limit below: after a gap of 10 s the wait ends 25 s after
    // sending, not 15 s.
    const std::int64_t frameGap = m_now - m_frameStamp;
    // Has to precede the idle check: after 20 minutes asleep both limits have passed, and this
    // branch logs in again without an alert.
    if (frameGap >= kSuspensionMs)
    {
        LOG_INFO("No frame for %lld ms: the game logs in again.", static_cast<long long>(frameGap));
        GameLogic::singleton()->ReloadGame();
        m_reconnectPending = true;
        return true;
    }
    // No answer can have been read during the gap, so it does not count. The wait counts from when the heartbeat left
    // and not from when it was queued: one queued behind a request before a long gap was otherwise taken for lost.
    if (m_heartbeatPending && m_now - m_heartbeatSentStamp >= frameGap + kHeartbeatTimeoutMs)
    {
        LOG_WARNING("Nothing came from the server for %lld ms after the heartbeat (the last frame took %lld ms), with "
                    "%zu requests unsent: the session ends.",
                    static_cast<long long>(m_now - m_heartbeatSentStamp), static_cast<long long>(frameGap),
                    NetMessage::Instance()->queuedMessages());
        endSessionWith(E_AlertType::ConnectionLost);
        return true;
    }
    if (m_now - m_touchStamp >= kIdleTimeoutMs)
    {
        LOG_INFO("No touch for %lld ms: the session ends.", static_cast<long long>(m_now - m_touchStamp));
        NetMessage::Instance()->CloseConnect();
        endSessionWith(E_AlertType::IdleTooLong);
        return true;
    }
    return false;
}

void Stage::_runTicks()
{
    // The elapsed time is taken first because _isDue moves the stamp to m_now, after which the
    // difference would be 0.
    if (const float seconds = toSeconds(m_now - m_playerTickStamp);
        _isDue(m_playerTickStamp, kPlayerTickMs, /*whenSetBack*/ true))
    {
        _updatePlayer(seconds);
        VideoFileManager::Instance()->RequestReupload();
    }
    if (_isDue(m_heartbeatStamp, kHeartbeatMs, /*whenSetBack*/ false))
    {
        LOG_INFO("Heartbeat, behind %zu queued requests.", NetMessage::Instance()->queuedMessages());
        // Both are set before the request, so that a notice from the message layer while it is
        // being queued is not overwritten. The sent time is provisional until SetHeartbeatSent
        // corrects it.
        m_heartbeatPending = true;
        m_heartbeatSentStamp = m_now;
        RequestActive();
    }
    if (const float seconds = toSeconds(m_now - m_battleTickStamp);
        _isDue(m_battleTickStamp, kBattleTickMs, /*whenSetBack*/ false))
        _battleAI(seconds);
}

bool Stage::_isDue(std::int64_t& stamp, int intervalMs, bool whenSetBack) const
{
    const bool setBack = m_now < stamp;
    if (!setBack && m_now - stamp < intervalMs)
        return false;
    // Set to the present and not to the old stamp plus the interval, so missed ticks are not made
    // up: 100 ms after the last battle tick, one tick runs with 0.1 s, not two.
    stamp = m_now;
    return !setBack || whenSetBack;
}

void Stage::_updatePlayer(float seconds)
{
    GetMainPlayer()->Update(seconds);
    switch (GameLogic::singleton()->GetState())
    {
    case E_Game_State::Raid:
    case E_Game_State::RaidReplay:
    case E_Game_State::WatchDefence:
        GetChoosePlayer()->Update(seconds);
        break;
    case E_Game_State::Pve:
    case E_Game_State::PveReplay:
        GetDungePlayer()->Update(seconds);
        break;
    default:
        break;
    }
}

void Stage::_battleAI(float seconds)
{
    // At most one session runs per tick, in this order of preference; the city runs only when none
    // is active.
    const bool sessionRan =
        runIfActive<CBattleManager>() || runIfActive<CArenaManager>() || runIfActive<CRecordRaidManager>();
    if (!sessionRan)
        GetMainPlayer()->doCityRun();
    GameAIManager::Instance()->AI(seconds);
}

void Stage::_finishFrame(float seconds)
{
    GameLogic::singleton()->Update();
    // m_now was read near the frame's start, so the next gap includes the work done in this frame.
    m_frameStamp = m_now;
    AuthManager::singleton()->HearbeatBindAccount(seconds);
    if (m_listening)
        NetMessage::Instance()->NetMessageProcess();
    if (m_releaseResources)
    {
        engine::TextureCache::shared().autoRemoveUnusedTexture(kTextureSweepLimit, kTextureSweepStride);
        engine::SpriteFrameCache::shared().autoRemoveUnusedSpriteFrames(kFrameSweepLimit, kFrameSweepStride);
    }
}

// Needs a current m_now. It leaves m_reconnectPending alone, so a reconnect ordered by the
// suspension check survives until the next frame.
void Stage::_resetAllTime()
{
    m_frameStamp = m_heartbeatStamp = m_heartbeatSentStamp = m_touchStamp = m_playerTickStamp = m_battleTickStamp =
        m_now;
    m_heartbeatPending = false;
}

void Stage::_stopLoadGame()
{
    // Only the loading step is removed; an update that is being unpacked goes on.
    unschedule(kLoadStep);
    AudioManager::singleton()->StopAllBackgroundAudio();
    AudioManager::singleton()->StopAllEffectAudio();
}
