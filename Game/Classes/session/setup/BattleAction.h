// One thing that the attacker did, as the action log sends it and as a replay reads it back.
#pragma once

#include "core/CellPos.h"

#include <span>
#include <vector>

class MessageReader;
class MessageWriter;

enum class BATTLE_ACTION
{
    FightBegins = 1,
    DeployHero = 2,
    HeroSkill = 3,
    CastSpell = 4,
    PlaceFlag = 5,
    BattleEnds = 6,
};

// What an action does not carry is 0.
struct MSG_ACTION_INFO
{
    BATTLE_ACTION action{};
    int frame = 0; // It takes effect before this frame's step.
    CellPos cell{};
    int heroTypeId = 0;
    int id = 0; // The hero's tactic skill, the spell's strategy or the flag's guild skill.
};

MessageWriter writeActionLog(std::span<const MSG_ACTION_INFO> actions);
std::vector<MSG_ACTION_INFO> readActionLog(const MessageReader& msg);
