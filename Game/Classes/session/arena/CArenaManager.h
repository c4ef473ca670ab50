// The session of an arena battle, in which two squads of heroes fight along lanes for each other's base. The player
// only places the heroes, during the ready phase; the fight then runs by itself. Nothing is recorded for a replay.
#pragma once

#include "battle/world/IToyManagerListener.h"
#include "core/CSystemEnvironment.h"
#include "core/ChaSingleton.h"
#include "core/VectorRegister.h"
#include "session/BattlePace.h"
#include "session/BattleType.h"
#include "session/SessionListeners.h"
#include "session/arena/ArenaLineUp.h"

#include <string>

class MessageReader;
struct MSG_BATTLE_HERO_INFO;

enum class eARENA_TYPE
{
    Idle = 0,
    Entered = 1, // The ready phase, and then the wait for the server to start the fight.
    Fighting = 2,
    Ended = 3,
};

class CArenaManager : public ChaSingleton<CArenaManager>,
                      public VectorRegister<IArenaListener>,
                      public IToyManagerListener,
                      public ISystemEvent
{
public:
    // An integer event that carries the lane of a hero just placed.
    static constexpr const char* kHeroPlacedEvent = "ArenaPushAttackerHero";

    CArenaManager();

    void requestBattle(BATTLE_TYPE type, std::int64_t target);
    void requestFinish();

    // Places a hero on a cell, or moves it there. Keeping to five heroes is left to the caller.
    bool pushAttackerHero(int heroId, int lane, int x, int y);
    bool isPushHero(int heroId) const { return m_lineUp.contains(heroId); }
    int getAttackHeroCount() const { return m_lineUp.size(); }
    void clearAttackHeros() { m_lineUp.clear(); }

    // Ends the ready phase, and sends the line-up.
    void onReadyToStar();
    // Surrenders, at the next tick of the fight.
    void doEndBattle() { m_endRequested = true; }
    // Leaves the session and its scene; exitBattle leaves only the session.
    void backHome();
    void exitBattle();

    // One battle tick.
    void run();

    eARENA_TYPE getCurBattleState() const { return m_state; }
    void setCurBattleState(eARENA_TYPE state) { m_state = state; }
    bool isVolid() const { return m_state != eARENA_TYPE::Idle; }
    bool isBattleEnter() const { return m_state == eARENA_TYPE::Entered; }
    bool isBattleStart() const { return m_state == eARENA_TYPE::Fighting; }
    bool isAredRacing() const { return m_type == BATTLE_TYPE::AreaArena; }
    bool isOrbitRacing() const { return m_type == BATTLE_TYPE::VenueOccupation; }
    bool isNeedReport() const { return m_battleId != 0; }
    // Whether the messages that set a battle up are taken.
    bool isMsgVolid() const { return m_expectsSetup; }
    void setMsgVolid(bool valid) { m_expectsSetup = valid; }

    // In seconds, of the ready phase or else of the fight.
    int getRemainTime() const;
    const char* getDefenderName() const { return m_defenderName.c_str(); }
    int getAttackPower() const { return m_attackPower; }
    int getDefendPower() const { return m_defendPower; }

    // An aid for map makers: marks the blocked cells in the battles that follow.
    void setDrawMask(bool draw) { m_drawMask = draw; }

    void onToyManageEvent(eEVENT event, ToyParam& param) override;
    void onHpChange(int oldHp, const CToy* toy) override;
    void onReload() override;

private:
    void onMsgBattleResp(const char* frame);
    void onMsgPlayerInfo(const char* frame);
    void onMsgDefenderHero(const char* frame);
    void onMsgAttackerHero(const char* frame);
    void onMsgDataReady(const char* frame);

    void enterBattle();
    void loadMapInfo() const;
    void _readLineUp(const MessageReader& msg);
    // False for a hero that the tables do not have.
    bool _addHero(const MSG_BATTLE_HERO_INFO& info, CAMP_TYPE camp);
    void _bindHeroModel(CToy& hero);

    void _runReadyPhase(std::uint32_t now);
    void _runFight(std::uint32_t now);
    void starBattle();
    void onBattleEnd();
    void reset();
    void dispathEvent(eARENA_EVENT event);

    // In battle time, as are the fight's start and the clock.
    std::uint32_t m_readyMs = 0;
    std::uint32_t m_fightMs = 0;
    std::string m_mask; // A byte for each cell; not 0 where it is blocked.
    bool m_drawMask = false;

    eARENA_TYPE m_state = eARENA_TYPE::Idle;
    BATTLE_TYPE m_type = BATTLE_TYPE::Arena;
    std::int64_t m_battleId = 0;
    bool m_expectsSetup = false;
    bool m_lineUpSent = false;
    bool m_endRequested = false;
    std::uint32_t m_fightStart = 0;
    ClockMark m_clock;

    ArenaLineUp m_lineUp;
    std::string m_defenderName;
    int m_attackPower = 0;
    int m_defendPower = 0;
};
