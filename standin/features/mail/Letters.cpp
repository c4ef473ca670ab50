/*
 * Lays the three kinds of mail out as fixed-size records in a message, and names their fields for
 * the archive. Each write() counts its offsets from the start of its own record, so that a caller
 * can set several records one after another, kRecordSize apart.
 */
#include "standin/features/mail/Letters.h"
#include "standin/base/Archive.h"

namespace standin
{
namespace
{
constexpr size_t kNameSize = 32;
// A reward letter sends its read state as 1 or 2, where a battle report sends 0 or 1.
constexpr int kUnread = 1;
constexpr int kRead = 2;
} // namespace

void BattleReport::write(MessageWriter& message, size_t at) const
{
    message.i64(at, id).u8(at + 18, isRead).u8(at + 19, static_cast<uint8_t>(stars)).i32(at + 20, percent);
    message.i32(at + 24, gold).i32(at + 28, elixir).i64(at + 32, time).i64(at + 40, replayId);
    message.text(at + 56, kNameSize, opponent).i32(at + 92, opponentPower);
}

void ArenaReport::write(MessageWriter& message, size_t at) const
{
    // Cups, gold and elixir travel as 16 bits here, so they have to stay within -32,768 to 32,767.
    message.i16(at, static_cast<int16_t>(cups)).i16(at + 2, won);
    message.i16(at + 4, static_cast<int16_t>(gold)).i16(at + 6, static_cast<int16_t>(elixir));
    message.i32(at + 8, opponentPower).i64(at + 16, time).i64(at + 24, id).text(at + 32, kNameSize, opponent);
}

void RewardLetter::write(MessageWriter& message, size_t at) const
{
    message.i64(at, id).i32(at + 12, isRead ? kRead : kUnread).i64(at + 96, time);
    message.u8(at + 112, /*texts are keys*/ true).u8(at + 113, isClaimed);
    // The record has room for three: amounts stand at 124, 128 and 132, and a fourth would land at
    // 136, on the first item's id.
    for (size_t i = 0; i < resources.size(); ++i)
        message.u8(at + 120 + i, static_cast<uint8_t>(resources[i].first)).i32(at + 124 + 4 * i, resources[i].second);
    for (size_t i = 0; i < items.size(); ++i)
        message.i32(at + 136 + 4 * i, items[i].first).i32(at + 148 + 4 * i, items[i].second);
    message.text(at + 160, 64, titleKey).text(at + 224, 512, content);
}

// The names are the keys the values are kept under, so renaming one parts it from what was saved
// before.
void keep(Archive& archive, BattleReport& report)
{
    archive("opponent", report.opponent)("opponentPower", report.opponentPower)("stars", report.stars);
    archive("percent", report.percent)("gold", report.gold)("elixir", report.elixir)("replayId", report.replayId);
    archive("id", report.id)("time", report.time)("isRead", report.isRead);
}

void keep(Archive& archive, ArenaReport& report)
{
    archive("opponent", report.opponent)("opponentPower", report.opponentPower)("won", report.won);
    archive("cups", report.cups)("gold", report.gold)("elixir", report.elixir)("id", report.id)("time", report.time);
}

void keep(Archive& archive, RewardLetter& letter)
{
    archive("titleKey", letter.titleKey)("content", letter.content)("resources", letter.resources);
    archive("items", letter.items)("id", letter.id)("time", letter.time)("isRead", letter.isRead);
    archive("isClaimed", letter.isClaimed);
}
} // namespace standin
