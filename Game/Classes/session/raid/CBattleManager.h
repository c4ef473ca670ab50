// The session of a raid or a PvE battle, from the request to the way home. It builds the battle from the server's
// messages, steps it, and turns the player's taps into logged actions. A tap only queues: the world changes at the
// start of the next step, so that a replay can do the same at the same frame. That half is in CBattleManagerDeploy.cpp.
#pragma once

#include "Engine/base/Geometry.h"
#include "battle/units/LayChoice.h"
#include "battle/world/IToyManagerListener.h"
#include "core/CSystemEnvironment.h"
#include "core/ChaSingleton.h"
#include "core/DelayCaller.h"
#include "core/VectorRegister.h"
#include "session/BattlePace.h"
#include "session/BattleType.h"
#include "session/SessionListeners.h"
#include "session/setup/BattleSetup.h"

#include <optional>
#include <string>

struct BattleReply;
struct SubLevelConfig;

enum class eBATTLE_TYPE
{
    Idle = 0,    // Also while a request waits for its answer.
    Entered = 1, // The set-up messages are arriving.
    Scouting = 2,
    Fighting = 3,
    Ended = 4,
};

class PlayerBase;

class CBattleManager : public ChaSingleton<CBattleManager>,
                       public VectorRegister<IBattleListener>,
                       public IToyManagerListener,
                       public ISystemEvent
{
public:
    CBattleManager();

    // Opens the line-up screen, after an offer of force if the player is short of it.
    void applyForBattle(BATTLE_TYPE type, std::int64_t target, int extra);
    void requestBattle(BATTLE_TYPE type, std::int64_t target, int extra);
    void requestNextBattle();
    void requestFinish();
    void requestGemFightForce();
    void requestGemFightSoldier();

    // One battle tick: as many steps as the speed says.
    void run();
    void addRate();
    int getRate() const { return getBattleSpeed(); }
    // Whole seconds left to scout or to fight, as of the last clock event.
    int getRemainTime() const;

    // The next step ends the battle.
    void doEndBattle() { m_endRequested = true; }
    void backHome();
    // Leaves the scene and the game state as they are.
    void exitBattle();
    // Destroys the battle's units; the state and what is known of the opponent stay.
    void reset();

    eBATTLE_TYPE getCurBattleState() const { return m_state; }
    void setCurBattleState(eBATTLE_TYPE state) { m_state = state; }
    bool isVolid() const { return m_state != eBATTLE_TYPE::Idle; }
    bool isBattleStart() const { return m_state == eBATTLE_TYPE::Scouting || isBattleVolid(); }
    bool isBattleVolid() const { return m_state == eBATTLE_TYPE::Fighting; }
    // Whether the fight has begun, so that the player can no longer just leave.
    bool isNeedOver() const { return isBattleVolid() || isBattleEnd(); }
    bool isBattleEnd() const { return m_state == eBATTLE_TYPE::Ended; }
    // Whether set-up messages are expected.
    bool isMsgVolid() const { return m_expectsSetup; }
    void setMsgValid(bool valid) { m_expectsSetup = valid; }
    bool isNeedReport() const { return m_battleId != 0; }

    BATTLE_TYPE getBattleType() const { return m_type; }
    bool isRaidBattle() const { return isRaidType(m_type); }
    bool isPve() const { return isPveType(m_type); }
    bool isRaidPvpType() const { return m_type == BATTLE_TYPE::Raid; }
    bool isNormalRaid() const { return isRaidPvpType(); }
    bool isOrbitRaidType() const { return m_type == BATTLE_TYPE::VenueRaid; }
    bool isOrbitPveType() const { return m_type == BATTLE_TYPE::MapLevel; }

    // The opponent. In a PvE battle the name is the level's.
    const char* getPlayerName() const { return m_playerName.c_str(); }
    std::int64_t getTargetUerId() const { return m_targetUserId; }
    int getBattlePower() const { return m_battlePower; }
    // Null outside PvE, and for a level that the tables lack.
    const SubLevelConfig* getCurPveConfig() const { return m_pveLevel; }

    // The attacker's heroes by slot, the spells and the flags. All are gone after reset().
    const ToyList& getAttackerInfo() const { return m_setup.army().heroes(); }
    bool isHeroLay(int slot) const { return m_setup.army().isHeroLay(slot); }
    const std::vector<CLIENT_STRATEGY_DATA>& getStragyInfo() const { return m_setup.army().spells(); }
    // What is left of the cool-down, in ms. It means nothing while the spell's cast time is 0.
    unsigned getStrageCd(const CLIENT_STRATEGY_DATA& spell) const;
    CConsortiaFlag* getConsortiaFlag(int index) const { return m_setup.army().flag(index); }
    const CellPos& getCityCenterCell() const { return m_setup.city().getCityCenterCell(); }

    // Each is offered the fractional cell of a tap, and tells whether it took it for what the HUD has selected.
    bool pushHero(const engine::Point& tap);
    bool pushStragySkill(const engine::Point& tap);
    bool pushConsortiaFlag(const engine::Point& tap);

    // The same for a given slot or index.
    bool queueHero(int slot, const CellPos& cell);
    bool queueSpell(int index, const CellPos& cell);
    bool queueFlag(int index, const CellPos& cell);
    bool pushSkill(CToy* hero);
    // Sends a hero of the line-up, taken from the deploy queue, into the battle: its ground effect and sound, and it
    // joins the world half a second of battle time later. A hero that is not waiting to enter is left alone.
    void playEnterScence(CToy* hero);
    // The battle is worth keeping as a replay.
    void onCreateRecord() { m_worthRecording = true; }

    // A hero from outside the line-up, for the attacker or for the defender.
    bool pushSoldier(int heroId, int level, int x, int y);
    bool pushDefendHero(int heroId, int level, int x, int y);
    // Puts a level-1 gold store of the defender at cell (0, 0), at once.
    void test();
    // Keeps the two players of the battle until the next reset; nothing in the game asks for them.
    void setCurPlayer(PlayerBase* attacker, PlayerBase* defender)
    {
        m_attackerPlayer = attacker;
        m_defenderPlayer = defender;
    }

    void onToyManageEvent(eEVENT event, ToyParam& param) override;
    void onHpChange(int oldHp, const CToy* toy) override;
    void onRageChange(int oldRage, const CToy* toy) override;
    void onToyDead(const CToy* toy) override;
    void onReload() override;

private:
    struct PendingSpell
    {
        unsigned index;
        CellPos cell;
    };

    void init();
    void onMsgBattleResp(const char* frame);
    void _showRefusal(const BattleReply& reply);
    void _choosePveLevel(int subLevelId);
    void enterBattle();
    void _onSetupMessage(const char* frame);
    void onMsgPlayerInfo(const MessageReader& msg);
    void onMsgDataReady(const char* frame);
    void _openCamera();
    void _keepZoom();

    bool _isOver(std::uint32_t now) const;
    void _step(std::uint32_t now);
    void onVolidBattle();
    void onBattleEnd();
    void _report();
    void dispathEvent(eBATTLE_EVENT event, ToyParam* param = nullptr);

    bool _queueExtraHero(int heroId, int level, CAMP_TYPE camp, const CellPos& cell);
    void _onDeployment();
    void runDoSoldier();
    void runDoSkill();
    void runDoConsortia();
    void runDoStragy();
    void _coolDown(CLIENT_STRATEGY_DATA& spell, unsigned index);
    void _castPendingSpell(CLIENT_STRATEGY_DATA& spell);

    eBATTLE_TYPE m_state = eBATTLE_TYPE::Idle;
    PlayerBase* m_attackerPlayer = nullptr;
    PlayerBase* m_defenderPlayer = nullptr;
    BATTLE_TYPE m_type = BATTLE_TYPE::None;
    std::int64_t m_battleId = 0;
    bool m_expectsSetup = false;
    BattleSetup m_setup;

    std::string m_playerName;
    std::int64_t m_targetUserId = 0;
    int m_battlePower = 0;
    const SubLevelConfig* m_pveLevel = nullptr;

    std::uint32_t m_fightStart = 0;
    ClockMark m_clock;
    bool m_endRequested = false;
    bool m_worthRecording = false; // A hero, a spell or a flag has been used.
    DelayCallerPtr m_pendingReport;

    CLayChoiceLine m_deployLine;
    ToyList m_deployQueue;
    std::map<int, CToy*> m_skillQueue; // By running id.
    std::optional<PendingSpell> m_pendingSpell;
    CConsortiaFlag* m_pendingFlag = nullptr;

    float m_keptZoom = 1; // The zoom at which the player left the last battle.
    float m_minRunZoom = 0;
};
