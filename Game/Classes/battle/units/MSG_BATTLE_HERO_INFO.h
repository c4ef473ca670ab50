// One hero as the battle messages describe it.
#pragma once

#include <cstdint>

struct MSG_BATTLE_HERO_INFO
{
    std::uint8_t heroId = 0;
    std::uint8_t level = 0;
    std::uint8_t star = 0;
    std::uint8_t quality = 0;
    std::uint8_t skillLevel = 0;
    std::uint16_t tacticSkillId = 0;
    std::uint16_t passiveSkillId = 0;
    std::uint8_t soldierId = 0;
    std::uint8_t soldierLevel = 0;
    std::uint8_t soldierCount = 0;
    std::int32_t positionCode = 0; // Arena battles only.
};
