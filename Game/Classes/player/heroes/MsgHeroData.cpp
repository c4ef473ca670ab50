/*
 * Decodes one fixed-size hero record into a MsgHeroData by byte offsets. read hands the record to
 * readAttributes twice, as bytes from its start and as 16-bit words from byte 10, then adds the
 * soldiers, the experience and the raw bytes.
 */
#include "player/heroes/MsgHeroData.h"

#include "net/MessageReader.h"

#include <algorithm>

MsgHeroData MsgHeroData::read(const MessageReader& record)
{
    MsgHeroData hero;
    hero.readAttributes(record, record.part(10));
    // The count byte can say up to 255, but bytes 40 to 87 have room for 16 entries of 3 bytes.
    const auto soldierCount = std::min<int64_t>(record.u8(9), kMaxSoldiers);
    for (const MessageReader entry : record.records(/*first*/ 40, /*size*/ 3, soldierCount))
        hero.soldiers.push_back({.id = entry.u8(0), .level = entry.u8(1), .count = entry.u8(2)});
    hero.exp = record.u32(24);
    const auto keep = [&record](auto& bytes, size_t offset) {
        for (size_t index = 0; index < bytes.size(); ++index)
            bytes[index] = record.u8(offset + index);
    };
    keep(hero.unreadAt7, 7);
    keep(hero.unreadAt22, 22);
    keep(hero.unreadAt28, 28);
    return hero;
}

void MsgHeroData::readAttributes(const MessageReader& bytes, const MessageReader& words)
{
    heroId = bytes.u8(0);
    star = bytes.u8(1);
    quality = bytes.u8(2);
    skillLevel = bytes.u8(3);
    level = bytes.u8(4);
    activeSoldierId = bytes.u8(5);
    force = bytes.u8(6);

    leadSkillId = words.u16(0);
    newLeadSkillId = words.u16(2);
    perksSkillId = words.u16(4);
    newPerksSkillId = words.u16(6);
    skillExp = words.u16(8);
    buildingId = words.u16(10);
}
