/*
 * Keeps the bytes of texts in counted blocks that circulate between a process-wide pool and their
 * holders. A block leaves the pool through acquire, grows through Append, and goes back when
 * release finds no extra reference. Append writes in place, so a holder must check isShared first,
 * as SSString does.
 */
#include "core/text/SSBaseString.h"

#include "core/ChaSingleton.h"
#include "core/SSStack.h"

#include <algorithm>
#include <bit>

namespace
{
// Hands out blocks from chunks that it never gives back.
class CBSHeap : public ChaSingleton<CBSHeap>
{
public:
    SSBaseString* take()
    {
        if (m_free.empty())
            addChunk();
        return m_free.pop();
    }

    void giveBack(SSBaseString* block) { m_free.push_back(block); }

    std::size_t blocks() const { return static_cast<std::size_t>(m_chunks.size()) * kChunkBlocks; }

private:
    static constexpr int kChunkBlocks = 2048;

    void addChunk()
    {
        auto chunk = std::make_unique<SSBaseString[]>(kChunkBlocks);
        for (int i = 0; i < kChunkBlocks; ++i)
            m_free.push_back(&chunk[i]);
        m_chunks.push_back(std::move(chunk));
    }

    SSStack<SSBaseString*> m_free;
    SSStack<std::unique_ptr<SSBaseString[]>> m_chunks;
};
} // namespace

SSBaseString* SSBaseString::acquire()
{
    return CBSHeap::singleton()->take();
}

std::size_t SSBaseString::pooledBlocks()
{
    return CBSHeap::singleton()->blocks();
}

unsigned SSBaseString::GetUTF8CharSize(char leadByte)
{
    const auto byte = static_cast<unsigned char>(leadByte);
    if (byte < 0x80)
        return byte == 0 ? 0 : 1;
    // The run of leading one bits is the size: 0xE2 is 11100010 and gives 3. Followers (0x80 to
    // 0xBF), 0xC0, 0xC1, 0xFE and 0xFF give 0.
    return byte >= 0xC2 && byte <= 0xFD ? std::countl_one(byte) : 0;
}

void SSBaseString::release()
{
    if (isShared())
    {
        --m_extraReferences;
        return;
    }
    // The block must go back as new, since acquire hands it out as it is; a large capacity left
    // beside the inline buffer would let Append write past its end.
    m_length = 0;
    m_size = 0;
    m_capacity = kInlineCapacity;
    m_long.reset();
    m_inline[0] = '\0';
    CBSHeap::singleton()->giveBack(this);
}

void SSBaseString::Append(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    size_t whole = 0;
    while (whole < bytes.size())
    {
        const unsigned characterSize = GetUTF8CharSize(bytes[whole]);
        if (characterSize == 0 || whole + characterSize > bytes.size())
            break;
        whole += characterSize;
        ++m_length;
    }

    std::unique_ptr<char[]> outgrown; // Kept until the copy is done, as the bytes may lie in it.
    const size_t needed = m_size + whole + 1;
    if (needed > m_capacity)
    {
        m_capacity = capacityFor(needed);
        auto buffer = std::make_unique<char[]>(m_capacity);
        std::copy_n(data(), m_size, buffer.get());
        outgrown = std::exchange(m_long, std::move(buffer));
    }
    char* const text = m_long ? m_long.get() : m_inline;
    std::copy_n(bytes.data(), whole, text + m_size);
    m_size += whole;
    text[m_size] = '\0';
}

size_t SSBaseString::capacityFor(size_t bytes) const
{
    constexpr size_t kSpareBytes = 16;
    constexpr size_t kLargestStep = 4'000'000;
    // An inline text of 100 bytes that gains 10 needs 111 and gets 127; once long, a need of 128
    // gets 256.
    return bytes + (m_long ? std::min(bytes, kLargestStep) : kSpareBytes);
}
