// The two forms of a replay file. The plain one is a run of records: u16 message id, u16 length, the bytes. The packed
// one, named ".gz" though it is not gzip, is a run of chunks: u32 length, then one zlib stream of a piece of the plain
// file. Neither has a head or an end mark, and both are streamed, so a file of any length is safe to read; a plain file
// is kept to a size far above any replay's, so that a small packed one cannot unpack to fill the disk.
#pragma once

#include "net/MsgId.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace replay_file
{
inline constexpr const char* kPackedSuffix = ".gz";
inline constexpr size_t kMostPlainBytes = 64 << 20;

using RecordHandler = std::function<void(MsgId id, std::string_view bytes)>;

std::string makeRecord(MsgId id, std::string_view bytes);

// Hands over the records up to the first damage: one that is too long or cut short. False when there was any.
bool readRecords(std::istream& plain, size_t maxLength, const RecordHandler& onRecord);

// Both may have written part of their output when they fail. Unpacking fails, and says so with the name, where the
// plain file would grow past its bound.
bool pack(std::istream& plain, std::ostream& packed);
bool unpack(std::istream& packed, std::ostream& plain, std::string_view name);
bool unpack(std::istream& packed, std::ostream& plain);
} // namespace replay_file
