// The record of a battle that the server checks: the log of the player's actions, each stamped with its battle frame,
// and the report at the end. The log also goes into the replay.
#pragma once

#include "core/ChaSingleton.h"
#include "session/BattleType.h"
#include "session/setup/BattleAction.h"

#include <array>

class CConsortiaFlag;
class CToy;

class CClientCheck : public ChaSingleton<CClientCheck>
{
public:
    // Sends the start or the end of the fight, on its own.
    void sendActionMsg(BATTLE_ACTION action);
    // Sends what has been pushed, even if that is nothing.
    void sendActionMsg();

    // A push that fills the message sends it.
    void pushActionMsg(BATTLE_ACTION action, int x, int y, const CToy* hero);
    void pushActionMsg(BATTLE_ACTION action, int x, int y, int id);
    void pushFlagMsg(int x, int y, const CConsortiaFlag* flag);

    // Reports the heroes of both sides and, unless they fought in an arena, the destroyed buildings and the loot.
    void doRaidResultCheck(BATTLE_TYPE type);

private:
    static constexpr size_t kMaxActions = 30;

    void _push(MSG_ACTION_INFO info);

    std::array<MSG_ACTION_INFO, kMaxActions> m_actions{};
    size_t m_count = 0;
};
