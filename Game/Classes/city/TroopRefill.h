// What it takes to fill the troop of one of the player's heroes, as of the moment when it was asked.
#pragma once

#include "player/PlayerTypes.h"

#include <optional>

struct TextInfo;

struct TroopRefill
{
    // Empty for a hero that is unknown or leads no soldiers.
    static std::optional<TroopRefill> of(int heroId);

    bool isNeeded() const { return count < maximum; }
    // What the player lacks of the price; 0 or less when there is enough.
    int shortfall() const;
    static TextInfo title();
    TextInfo question() const;
    // Asks the server to train the missing soldiers.
    void request() const;
    // The same for every hero of a line-up team.
    static void requestForTeam(int teamId);

    int heroId = 0;
    int soldierId = 0;
    int count = 0;
    int maximum = 0;
    E_PayInfoType currency = E_Pay_None;
    int price = 0;
    bool isTraining = false;
    int secondsLeft = 0;
};
