/*
 * Decodes three kinds of server record into plain structs, each field taken from a fixed byte
 * offset. The names and offsets must match the sender's layout, and nothing here checks the values
 * read.
 */
#include "player/mail/MailRecords.h"

#include "net/MessageReader.h"

namespace
{

constexpr size_t kNameSize = 32;

} // namespace

BattleReportData BattleReportData::read(const MessageReader& record)
{
    // The last name ends the record: 104 plus kNameSize gives 136, which is kWireSize.
    return {.id = record.i64(0),
            .isRead = record.u8(18) != 0,
            .stars = record.u8(19),
            .destroyedPercent = record.i32(20),
            .goldLost = record.i32(24),
            .elixirLost = record.i32(28),
            .time = record.i64(32),
            .replayId = record.i64(40),
            .attackerName = record.text(56, kNameSize),
            .attackerPower = record.i32(92),
            .secondName = record.text(104, kNameSize)};
}

MailData MailData::read(const MessageReader& record)
{
    MailData mail;
    mail.id = record.i64(0);
    mail.state = record.i32(12);
    mail.firstName = record.text(24, kNameSize);
    mail.secondName = record.text(64, kNameSize);
    mail.time = record.i64(96);
    mail.isSystem = record.u8(112) != 0;
    mail.isClaimed = record.u8(113) != 0;
    // Resource ids are single bytes, the other numbers four. For place 2 the resource is read at
    // 122 and 132, the item at 144 and 156, so the last count ends at 160, where the title begins.
    for (size_t place = 0; place < mail.resources.size(); ++place)
    {
        mail.resources[place] = {record.u8(120 + place), record.i32(124 + 4 * place)};
        mail.items[place] = {record.i32(136 + 4 * place), record.i32(148 + 4 * place)};
    }
    mail.title = record.text(160, 64);
    mail.content = record.text(224, 512);
    return mail;
}

ArenaReportInfo ArenaReportInfo::read(const MessageReader& record)
{
    // Only exactly 1 counts as a win; any other value reads as not won.
    return {.cups = record.i16(0),
            .won = record.i16(2) == 1,
            .gold = record.i16(4),
            .elixir = record.i16(6),
            .opponentPower = record.i32(8),
            .time = record.i64(16),
            .id = record.i64(24),
            .opponentName = record.text(32, kNameSize)};
}
