// The storage behind SSString: a counted block from a process-wide pool. It holds whole UTF-8 characters and a closing
// zero, in place when the text is short.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

class SSBaseString
{
public:
    // An empty block with one owner.
    static SSBaseString* acquire();
    // How many blocks the pool has made, every one of them kept: a test can tell that the pieces of a long text were
    // never all held at once.
    static std::size_t pooledBlocks();

    // The size of the character that begins with this byte; 0 for a byte that cannot begin one, which ends a text.
    static unsigned GetUTF8CharSize(char leadByte);

    void retain() { ++m_extraReferences; }
    void release();
    bool isShared() const { return m_extraReferences > 0; }

    // Stops at the first byte that cannot begin a character, and drops a character that is cut short.
    // The bytes may be the block's own.
    void Append(std::string_view bytes);

    const char* data() const { return m_long ? m_long.get() : m_inline; }
    unsigned size() const { return m_size; }
    unsigned length() const { return m_length; }

private:
    static constexpr unsigned kInlineCapacity = 104;

    size_t capacityFor(size_t bytes) const;

    unsigned m_length = 0;
    unsigned m_size = 0;
    int m_extraReferences = 0;
    size_t m_capacity = kInlineCapacity;
    std::unique_ptr<char[]> m_long;
    char m_inline[kInlineCapacity] = {};
};
