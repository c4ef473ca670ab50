// Both sides of a raid or PvE battle, built from the server's set-up messages. The raid session feeds its own from the
// connection, and the replay session another from the recorded frames.
#pragma once

#include "net/MsgId.h"
#include "session/setup/AttackerArmy.h"
#include "session/setup/DefenderCity.h"

#include <string>

// Gives the battle world its clock, its random source and its map. Every session does so before its first battle.
void prepareBattleWorld();

// Destroys what the last battle left in the world and on its map.
void clearBattleWorld();

// The name, or the word for a nameless player when it is empty.
std::string opponentName(std::string name);

class BattleSetup
{
public:
    BattleSetup() { prepareBattleWorld(); }

    // Any message but those that describe the two sides is ignored.
    void read(MsgId id, const MessageReader& msg);

    // Clears the battle world too.
    void reset();

    AttackerArmy& army() { return m_army; }
    const AttackerArmy& army() const { return m_army; }
    const DefenderCity& city() const { return m_city; }

private:
    DefenderCity m_city;
    AttackerArmy m_army;
};
