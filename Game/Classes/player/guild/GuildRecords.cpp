/*
 * Fills the guild records from server messages by reading fixed byte offsets, with texts as
 * fixed-size slots. A reply overwrites the own guild in place, and its flag id also picks a
 * picture from the flag table.
 */
#include "player/guild/GuildRecords.h"

#include "data/social/CorpsConfig.h"
#include "net/MessageReader.h"

#include <algorithm>

AuthUserInfo::AuthUserInfo(const MessageReader& record)
    : name(record.text(0, MySelfGuildInfo::kNameSize)), userId(record.i64(32)), battlePower(record.i32(40)),
      figure(record.i32(44))
{
}

void MySelfGuildInfo::assign(const MessageReader& msg)
{
    guildId = msg.i32(4);
    ownUserId = msg.i64(8);
    leaderId = msg.i64(16);
    battlePower = msg.u64(24);
    name = msg.text(32, kNameSize);
    slogan = msg.text(64, kSloganSize);
    leaderName = msg.text(320, kNameSize);
    figureA = msg.i32(352);
    funds = msg.i32(356);
    entryRequirement = msg.i32(360);
    memberCount = msg.i16(364);
    memberMax = msg.i16(366);
    setFlagID(msg.u8(368));
    // The wire counts from 0: a byte of 0 becomes level 1.
    level = msg.u8(369) + 1;
    ownJob = msg.u8(370);

    constexpr int kMaxTechs = 40;
    techs.clear();
    // Capped at 40 one-byte ids, which end at 372 + 40 = 412, where byteA begins; a larger count
    // would read later fields as techs.
    for (const MessageReader tech : msg.records(/*first*/ 372, /*size*/ 1, std::min<int>(msg.u8(371), kMaxTechs)))
        techs.emplace(tech.u8(0), 0);

    activeBuffId = 0;
    activeBuffValue = 0;
    byteA = msg.u8(412);
    byteB = msg.u8(413);
    shortC = msg.i16(414);
    figureD = msg.i32(416);
    ranking = msg.i32(420);
}

void MySelfGuildInfo::setFlagID(int id)
{
    flagId = id;
    if (const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(id))
        flagPicture = flag->imageIcon;
}
