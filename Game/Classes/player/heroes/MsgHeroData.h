// The server's record of one hero that the player owns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class MessageReader;

struct MsgHeroData
{
    static constexpr size_t kWireSize = 88;
    static constexpr size_t kMaxSoldiers = 16;
    static constexpr uint16_t kNoBuilding = 0;

    struct Soldier
    {
        uint8_t id = 0;
        uint8_t level = 0;
        uint8_t count = 0;
    };

    static MsgHeroData read(const MessageReader& record);
    // The run of 8-bit and the run of 16-bit fields, which messages place at different offsets.
    void readAttributes(const MessageReader& bytes, const MessageReader& words);

    uint8_t heroId = 0;
    uint8_t star = 0;
    uint8_t quality = 0;
    uint8_t skillLevel = 0; // Of the hero's automatic skill.
    uint8_t level = 0;
    uint8_t activeSoldierId = 0;
    uint8_t force = 0;
    // Each of the two skill slots also has the skill that the last reset offered in its place.
    uint16_t leadSkillId = 0;
    uint16_t newLeadSkillId = 0;
    uint16_t perksSkillId = 0; // The talent: a row of CPassivityConfig.
    uint16_t newPerksSkillId = 0;
    uint16_t skillExp = 0;
    uint16_t buildingId = kNoBuilding;
    uint32_t exp = 0;
    std::vector<Soldier> soldiers;
    // Bytes that the client does not read: their meaning is the server's, and the screens may read them here.
    std::array<uint8_t, 2> unreadAt7{};
    std::array<uint8_t, 2> unreadAt22{};
    std::array<uint8_t, 12> unreadAt28{};
};
