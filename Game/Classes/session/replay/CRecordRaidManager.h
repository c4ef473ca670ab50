// The session that plays a recorded raid or PvE battle again. It never talks to the game server: it builds both sides
// from the recorded messages as the raid session did, and then does each recorded action at its frame. The battle world
// is deterministic, so the rest follows.
#pragma once

#include "core/CSystemEnvironment.h"
#include "session/BattlePace.h"
#include "session/SessionListeners.h"
#include "session/replay/CVideoManager.h"
#include "session/replay/ReplayHead.h"
#include "session/setup/BattleSetup.h"

enum class eRECORD_TYPE
{
    Idle = 0,    // Also while a download is awaited.
    Entered = 1, // The records are being delivered.
    Playing = 2,
    Ended = 3,
};

class CRecordRaidManager : public ChaSingleton<CRecordRaidManager>,
                           public IVideoListener,
                           public VectorRegister<IRecordListener>,
                           public ISystemEvent
{
public:
    CRecordRaidManager();

    // Downloads a battle behind the interlude, and plays it.
    void requestReport(std::int64_t battleId);
    // Both play a file from the game's resources. Nothing happens when it is missing.
    void readLocalVideo(const char* path);
    void tutorialRecord(const char* path);
    // Plays the last one again.
    void replay();

    void backHome();
    // Leaves the scene and the game state as they are.
    void exit();

    // One battle tick: as many steps as the speed says.
    void run();
    void addRate();
    int getRate() const { return getBattleSpeed(); }
    // Whole seconds of the recording still to come, but 1 while there is any of it.
    int getRemainTime() const;

    bool isVolid() const { return m_state != eRECORD_TYPE::Idle; }
    bool isDoRun() const { return m_state == eRECORD_TYPE::Playing; }
    bool isTutorial() const { return m_isTutorial; }
    BATTLE_TYPE getBattleType() const { return m_type; }
    bool isRaidBattle() const { return isRaidType(m_type); }
    const char* getPlayerName() const { return m_playerName.c_str(); }
    const ToyList& getAttackerInfo() const { return m_setup.army().heroes(); }
    bool isHeroLay(int slot) const { return m_setup.army().isHeroLay(slot); }

    void onUpdateMsg(MsgId id, std::string_view bytes) override;
    void onFinish(bool ok) override;
    void onReload() override;

private:
    void onMsgClient(const MessageReader& record);
    void onMsgBattleResp(const MessageReader& msg);
    void _onBattleMessage(MsgId id, const MessageReader& msg);
    void onMsgAction(const MessageReader& msg);
    void onActionEndBattle(const MSG_ACTION_INFO& info);

    void enter();
    void play();
    void _step();
    void runAction();
    void onEndBattle();
    void reset();
    void dispathEvent(eRECORD_EVENT event) const { notifyListeners(&IRecordListener::onRecordEvent, event); }

    eRECORD_TYPE m_state = eRECORD_TYPE::Idle;
    bool m_expectsRecords = false; // From an accepted battle reply to the end of the file.
    int m_battlesInFile = 0;       // Accepted battle replies of the file being read.
    bool m_isRestLeftOut = false;  // The file holds too many: the records after the last accepted battle are ignored.
    bool m_isTutorial = false;
    std::string m_localFile; // Empty for a download.

    ReplayHead m_head;
    BATTLE_TYPE m_type = BATTLE_TYPE::None;
    std::int64_t m_battleId = 0;
    std::string m_playerName;
    BattleSetup m_setup;

    std::vector<MSG_ACTION_INFO> m_actions; // In the order of the file, without the end.
    size_t m_nextAction = 0;
    int m_endFrame = 0;
    ClockMark m_clock;
};
