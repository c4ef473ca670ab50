// What it takes to make one of the player's strategy skills intact again, as of the moment when it was asked.
#pragma once

#include <optional>

struct StrategyRepair
{
    // Empty for an empty slot, a skill that the server has not named, and a level that the table lacks.
    static std::optional<StrategyRepair> of(int skillId);
    // Asks the server to repair all skills of the bar.
    static void requestForEquipped();

    bool isNeeded() const;

    int durability = 0; // Percent.
    int currency = 0;   // An E_PayInfoType.
    int price = 0;
};
