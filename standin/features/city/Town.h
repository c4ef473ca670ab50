// The towns of other players, which the account can visit and raid. They are made anew each time, so they never change.
#pragma once

#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "standin/features/city/Building.h"

struct SubLevelConfig;

namespace standin
{
struct Town
{
    // A croft that a new player can take, a lightly held hamlet, which the veteran's heroes overrun, and a fortress.
    static Town croft();
    static Town hamlet();
    static Town fortress();
    // Every other player has a town too: the first three those above, the rest one made from the player's id.
    static Town ofPlayer(int64_t playerId);
    // A town of its own for each id, with its own layout, defences and heroes; a beginner's is the smallest.
    static Town generated(int64_t playerId);
    // The players who have just begun, with a town like a new player's: one watchtower and no walls. Their heroes are
    // out, so that a new player's one hero can take it.
    static constexpr int64_t kFirstBeginnerId = 210000;
    static constexpr int kBeginnerCount = 8;
    // The land of a PvE stage, held by the hamlet's heroes; the first land's boss by Gorrim's gang, the others by the
    // fortress's heroes.
    static Town wilds(const SubLevelConfig& stage);

    // Its owner, heroes, buildings and the heroes' camps, as a visit has them.
    void push(Server& server) const;
    void pushOwner(Server& server) const;
    // All that fights a raider. Each message builds on those before it.
    void pushDefences(Server& server) const;

    int64_t ownerId = 0;
    std::string ownerName;
    int battlePower = 0;
    int homeAreaId = 0;
    std::vector<Building> buildings;
    // Each stands in one of the hero camps, in their order.
    std::vector<MSG_BATTLE_HERO_INFO> heroes;
    int trapScienceLevel = 0;
    int garrisonPower = 0; // Of the hero in each tower; 0 for none.
};
} // namespace standin
