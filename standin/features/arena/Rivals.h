// The other players of the arena. Their squads and their cups never change.
#pragma once

#include "battle/units/MSG_BATTLE_HERO_INFO.h"

#include <string>
#include <vector>

namespace standin
{
struct Rival
{
    // Those with the most cups first.
    static const std::vector<Rival>& all();
    // Players who have just come to the arena, the weakest first; in no ranking.
    static const std::vector<Rival>& beginners();
    // Null for an id that no rival has.
    static const Rival* find(int64_t id);
    // Holds the areas and the venues, and is in no ranking. Its name is a text key.
    static const Rival& guardian();
    // A squire who spars with those new to the arena, so that the first bout can be won; in no ranking either.
    static const Rival& sparringPartner();

    // Its heroes with their troops, on the defender's bases of the sample map.
    std::vector<MSG_BATTLE_HERO_INFO> squad() const;

    int64_t id = 0;
    std::string name;
    int cups = 0;
    int battlePower = 0;
    uint8_t heroLevel = 1;
    uint8_t heroQuality = 0;
    std::vector<uint8_t> heroIds; // The first is its figurehead.
};
} // namespace standin
