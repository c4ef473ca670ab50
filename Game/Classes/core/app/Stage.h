// The one node of the game's scene, and its frame driver: it runs the timers, the player and battle ticks, the
// heartbeat and the message layer, and watches for a session that has gone stale. The map of the current scene is its
// child.
#pragma once

#include "Engine/input/Keypad.h"
#include "Engine/input/Touch.h"
#include "Engine/nodes/Node.h"
#include "core/ChaSingleton.h"

#include <cstdint>

class Stage : public engine::Node,
              public engine::KeypadDelegate,
              public engine::TouchDelegate,
              public ChaSingleton<Stage>
{
public:
    Stage();

    // Each starts its step, which then runs until it reports that it is done: the loading, and the version update.
    void LoadGame();
    void UpdateGame();

    // Whether frames receive and send messages.
    void SetListenNet(bool listening) { m_listening = listening; }
    // The server has been heard from, so no heartbeat is pending any more.
    void SetRequestActive() { m_heartbeatPending = false; }
    // The heartbeat's answer: the same, and the server time it carries is not used here.
    void SetServerTime(unsigned /*serverTime*/) { m_heartbeatPending = false; }
    // The message layer tells when the heartbeat actually leaves, which may be frames after it was queued.
    void SetHeartbeatSent() { m_heartbeatSentStamp = m_now; }

    // Whether unused textures and sprite frames are dropped, a few a frame. Battles switch it off.
    void setResourceRelease(bool release) { m_releaseResources = release; }
    bool isReleaseResource() const { return m_releaseResources; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void keyBackClicked() override;

private:
    // True when one of them has ended the session.
    bool _runWatchdogs();
    void _runTicks();
    // Restarts the stamp once the interval has passed, or when the clock was set back, and gives true then; after a
    // set-back only when `whenSetBack` says so, so that only the player tick runs at once and the others start over.
    bool _isDue(std::int64_t& stamp, int intervalMs, bool whenSetBack) const;
    void _updatePlayer(float seconds);
    void _battleAI(float seconds);
    void _finishFrame(float seconds);
    void _resetAllTime();
    void _stopLoadGame();

    bool m_listening = false;
    bool m_releaseResources = true;
    bool m_heartbeatPending = false;
    bool m_reconnectPending = false;

    // Milliseconds of wall time, which unlike the steady clock goes on while the phone sleeps.
    std::int64_t m_now = 0;
    std::int64_t m_frameStamp = 0;
    std::int64_t m_heartbeatStamp = 0;
    std::int64_t m_heartbeatSentStamp = 0; // Its answer is awaited from then.
    std::int64_t m_touchStamp = 0;
    std::int64_t m_playerTickStamp = 0;
    std::int64_t m_battleTickStamp = 0;
};
