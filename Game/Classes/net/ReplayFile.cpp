/*
 * Both directions work piece by piece through one or two reused buffers, so memory use does not
 * grow with the file. Packing cuts the plain stream at fixed sizes without regard to records, so a
 * record may span two chunks and readRecords needs the unpacked stream. An end of the stream
 * between records or chunks is a normal end; inside one it is damage.
 */
#include "net/ReplayFile.h"

#include "core/Log.h"
#include "net/MessageReader.h"

#include <zlib.h>

#include <istream>
#include <ostream>

namespace replay_file
{
namespace
{
constexpr size_t kRecordHeadSize = 4;
constexpr size_t kChunkHeadSize = 4;
constexpr size_t kPieceSize = 81920;
// Also the size of the output buffers. It exceeds kPieceSize because data that does not compress
// grows a little in zlib.
constexpr size_t kMaxChunkSize = 102400; // Packed or unpacked.

std::string littleEndian(size_t value, size_t width)
{
    std::string bytes;
    for (size_t byte = 0; byte < width; ++byte)
        bytes += static_cast<char>(value >> (8 * byte));
    return bytes;
}

// Peeking finds the end before a head is read, so a clean end is not taken for a head cut short.
bool isAtEnd(std::istream& in)
{
    return in.peek() == std::istream::traits_type::eof();
}

// False when the stream ends first; the buffer then holds what there was.
bool read(std::istream& in, size_t size, std::string& buffer)
{
    buffer.resize(size);
    in.read(buffer.data(), static_cast<std::streamsize>(size));
    buffer.resize(static_cast<size_t>(in.gcount()));
    return buffer.size() == size;
}

MessageReader fieldsOf(std::string_view bytes)
{
    return MessageReader(bytes);
}

Bytef* zlibBytes(std::string& buffer)
{
    return reinterpret_cast<Bytef*>(buffer.data());
}
} // namespace

// Three bytes under id 2661 begin with 65 0A 03 00.
std::string makeRecord(MsgId id, std::string_view bytes)
{
    return littleEndian(static_cast<size_t>(id), 2) + littleEndian(bytes.size(), 2) + std::string(bytes);
}

bool readRecords(std::istream& plain, size_t maxLength, const RecordHandler& onRecord)
{
    std::string buffer;
    while (!isAtEnd(plain))
    {
        if (!read(plain, kRecordHeadSize, buffer))
            return false;
        // The id and length are taken out first, because reading the body overwrites the same
        // buffer. The view given to onRecord is likewise valid only during the call.
        const auto id = static_cast<MsgId>(fieldsOf(buffer).u16(0));
        const size_t length = fieldsOf(buffer).u16(2);
        if (length > maxLength || !read(plain, length, buffer))
            return false;
        onRecord(id, buffer);
    }
    return !plain.bad();
}

bool pack(std::istream& plain, std::ostream& packed)
{
    std::string piece;
    std::string chunk(kMaxChunkSize, '\0');
    while (!isAtEnd(plain))
    {
        // A short read is simply the last piece: 100000 bytes make pieces of 81920 and 18080.
        read(plain, kPieceSize, piece);
        // zlib takes the buffer's room in this variable and returns the packed size in it, so it
        // is set anew for each piece.
        uLongf size = chunk.size();
        if (compress2(zlibBytes(chunk), &size, zlibBytes(piece), piece.size(), Z_BEST_COMPRESSION) != Z_OK)
            return false;
        packed << littleEndian(size, kChunkHeadSize) << std::string_view(chunk).substr(0, size);
    }
    return !plain.bad() && packed.flush();
}

bool unpack(std::istream& packed, std::ostream& plain, std::string_view name)
{
    std::string chunk;
    std::string piece(kMaxChunkSize, '\0');
    for (size_t written = 0; !isAtEnd(packed);)
    {
        if (!read(packed, kChunkHeadSize, chunk))
            return false;
        const size_t length = fieldsOf(chunk).u32(0);
        if (length > kMaxChunkSize || !read(packed, length, chunk))
            return false;
        uLongf size = piece.size();
        if (uncompress(zlibBytes(piece), &size, zlibBytes(chunk), chunk.size()) != Z_OK)
            return false;
        // Counted before writing, so the output never passes the bound, even by one chunk.
        if ((written += size) > kMostPlainBytes)
        {
            LOG_ERROR("The replay %.*s unpacks to more than %zu bytes: it is not kept.", static_cast<int>(name.size()),
                      name.data(), kMostPlainBytes);
            return false;
        }
        plain << std::string_view(piece).substr(0, size);
    }
    return !packed.bad() && plain.flush();
}

bool unpack(std::istream& packed, std::ostream& plain)
{
    return unpack(packed, plain, "without a name");
}
} // namespace replay_file
